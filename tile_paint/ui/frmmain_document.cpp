// The main toolbar's commands on the picture as a whole: New, Open, Save, Paste, Undo.
#include "frmmain.h"

#include "core/bitmapfile.h"
#include "core/clipboardpicture.h"
#include "core/pictureloader.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

namespace quillon {

void frmMain::ctlToolBarButtonClick(const QString &key)
{
    if (key == u"cmNew")
        fileNew();
    else if (key == u"cmOpen")
        fileOpen();
    else if (key == u"cmSave")
        fileSave();
    else if (key == u"cmCopy")
        item(QStringLiteral("mnuCopy"))->trigger();
    else if (key == u"cmCut")
        item(QStringLiteral("mnuCut"))->trigger();
    else if (key == u"cmPaste")
        editPaste();
    else if (key == u"cmProps")
        popUp(QStringLiteral("mnuProps"));
    else if (key == u"cmUndo")
        editUndo();
    else if (key == u"cmPrint")
        showPrintDialog();
}

QString cannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The picture \"%1\" could not be opened.\n%2").arg(path, reason);
}

void reportDamagedPicture(QWidget *parent, const QString &path, const QString &damage)
{
    kit::msgBox(parent,
                QStringLiteral("The picture \"%1\" is damaged; it was opened as far as it could be read.\n%2")
                    .arg(path, damage),
                QMessageBox::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Error"));
}

void frmMain::fileNew()
{
    m_misc.clearCanvas();
}

// A cancel ends the command whether the dialog reports it or keeps its old name.
static bool chosenFile(kit::CommonDialog::Result r, const kit::CommonDialog &dlg, QString *path)
{
    if (r != kit::CommonDialog::Result::Ok)
        return false;
    *path = dlg.FileName;
    return !path->isEmpty();
}

// The dialogs start at the picture last opened or saved (the command line's included),
// offering its name; before any, in the kit's Images folder, where the map editor takes its
// pictures from.
void frmMain::placeFileDialog()
{
    const QString last = !m_lastPicture.isEmpty() ? m_lastPicture : m_misc.CurFile;
    const QFileInfo file(last);
    if (!last.isEmpty() && file.absoluteDir().exists())
        m_ctlCommDiag->FileName = QDir::cleanPath(file.absoluteFilePath());
    else
        m_ctlCommDiag->FileName = m_paths.dataDir(QStringLiteral("Images")); // a folder: no name
}

void frmMain::fileOpen()
{
    m_ctlCommDiag->Filter = QStringLiteral("*.bmp;*.jpg;*.gif;*.wmf;*.cur;*.ico");
    placeFileDialog();
    QString path;
    if (!chosenFile(m_ctlCommDiag->ShowOpen(), *m_ctlCommDiag, &path))
        return;
    if (!FileExists(path)) {
        kit::msgBox(this, QStringLiteral("File doesn't exist."), QMessageBox::Ok, kit::MsgIcon::Critical,
                    QStringLiteral("Error"));
        return;
    }
    // Decoded whole before anything changes; a file that cannot be read changes nothing.
    QString why, damage;
    const auto picture = loadPicture(path, &why, &damage);
    if (!picture) {
        kit::msgBox(this, cannotOpenMessage(path, why), QMessageBox::Ok, kit::MsgIcon::Critical,
                    QStringLiteral("Error"));
        return;
    }
    m_lastPicture = path;
    m_misc.IsBitmap = startsAsBitmap(path);
    m_misc.CurFile = path;
    m_misc.picMain.setPicture(*picture);
    ResetScrollBars();
    m_misc.SaveUndo();
    if (!damage.isEmpty())
        reportDamagedPicture(this, path, damage);
}

void frmMain::fileSave()
{
    m_ctlCommDiag->Filter = QStringLiteral("*.bmp");
    placeFileDialog();
    QString path;
    if (!chosenFile(m_ctlCommDiag->ShowSave(), *m_ctlCommDiag, &path))
        return;
    path = bitmapName(path);
    if (FileExists(path)) {
        kit::msgBox(this, QStringLiteral("The File already exist!"), QMessageBox::Ok, kit::MsgIcon::Critical,
                    QStringLiteral("Error"));
        return;
    }
    QString why;
    if (!writeBitmap(m_misc.pictureWithoutFrame(), path, &why))
        kit::errorBox(this, QStringLiteral("The picture could not be saved as \"%1\": %2").arg(path, why));
    else
        m_lastPicture = path;
}

void frmMain::editPaste()
{
    QString why;
    const auto picture = clipboardPicture(QGuiApplication::clipboard()->mimeData(), &why);
    if (!picture) {
        if (!why.isEmpty())
            kit::errorBox(this, QStringLiteral("The picture on the clipboard could not be pasted.\n") + why);
        return;
    }
    m_misc.picMain.setPicture(*picture);
    ResetScrollBars();
}

void frmMain::editUndo()
{
    m_misc.picMain.copyPictureFrom(m_misc.picUndo);
}

} // namespace quillon
