/*
 * Shows Qt's own file and colour dialogs, taking input from the object's public members and
 * writing the choice back to them. ShowOpen and ShowSave share showFile, which turns Filter into
 * Qt's name filters through nameFilters. Members change only after OK, so a cancelled show leaves
 * the earlier values in place.
 */
#include "commondialog.h"

#include "core/runtime.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QWidget>

namespace kit {

namespace {

// "*.bmp;*.jpg" is one list of patterns that all apply; the dialog separates them by blanks.
QString patternList(const QString &patterns)
{
    QStringList parts = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &p : parts)
        p = p.trimmed();
    // Trimming can leave empty parts that the split did not skip: "*.bmp; ;*.jpg" has a blank
    // middle part and must end as "*.bmp *.jpg".
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

} // namespace

CommonDialog::CommonDialog(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

QStringList CommonDialog::nameFilters(const QString &filter)
{
    QStringList out;
    if (filter.trimmed().isEmpty())
        return out;
    if (!filter.contains(QLatin1Char('|'))) {
        const QString patterns = patternList(filter);
        if (!patterns.isEmpty())
            out << patterns;
        return out;
    }
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Pairs of description and pattern; a description left without a pattern shows nothing.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = patternList(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
        if (description.isEmpty())
            out << patterns;
        else if (description.endsWith(shown))   // "lis Files (*.lis)" already shows it
            out << description;
        else
            out << description + QLatin1Char(' ') + shown;
    }
    return out;
}

CommonDialog::Result CommonDialog::ShowOpen()
{
    return showFile(false);
}

CommonDialog::Result CommonDialog::ShowSave()
{
    return showFile(true);
}

CommonDialog::Result CommonDialog::showFile(bool save)
{
    QFileDialog dlg(m_owner);
    dlg.setObjectName(save ? QStringLiteral("kitSaveDialog") : QStringLiteral("kitOpenDialog"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Callers decide about overwriting: some refuse, some overwrite without asking.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, and so does opening with AcceptMissingFile; otherwise the dialog
    // insists on a file that exists.
    dlg.setFileMode(save || AcceptMissingFile ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setWindowTitle(!DialogTitle.isEmpty() ? DialogTitle
                       : save                 ? tr("Save As")
                                              : tr("Open"));

    const QStringList filters = nameFilters(Filter);
    if (!filters.isEmpty())
        dlg.setNameFilters(filters);

    // Start in the folder of the given name, else where this dialog was last used.
    QString folder = m_lastFolder;
    QString name = FileName;
    if (!FileName.isEmpty()) {
        const QFileInfo fi(FileName);
        // A bare name has no folder of its own and QFileInfo would resolve it against the current
        // directory, so only a name with a slash may replace the last used folder.
        if (FileName.contains(QLatin1Char('/')) && fi.absoluteDir().exists())
            folder = fi.absolutePath();
        name = fi.fileName();
    }
    if (!folder.isEmpty())
        dlg.setDirectory(folder);
    if (!name.isEmpty())
        dlg.selectFile(name);

    // Returning before the assignments below is what keeps FileName, FileTitle and the remembered
    // folder unchanged on a cancel.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return CancelError ? Result::Cancelled : Result::Closed;

    const QFileInfo chosen(dlg.selectedFiles().constFirst());
    FileName = chosen.absoluteFilePath();
    FileTitle = chosen.fileName();
    m_lastFolder = chosen.absolutePath();
    return Result::Ok;
}

CommonDialog::Result CommonDialog::ShowColor()
{
    QColorDialog dlg(m_owner);
    dlg.setObjectName(QStringLiteral("kitColorDialog"));
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    // The mask clears the top byte, leaving just the three colour bytes of 0x00BBGGRR; the same
    // mask is applied to the result.
    dlg.setCurrentColor(colourFromBgr(Color & 0x00FFFFFFu));
    if (dlg.exec() != QDialog::Accepted)
        return CancelError ? Result::Cancelled : Result::Closed;
    Color = bgrFromColour(dlg.selectedColor()) & 0x00FFFFFFu;
    return Result::Ok;
}

} // namespace kit
