/*
 * Shows a modal list of the files in one folder and lets the user load or delete the selected one.
 * The constructor builds the controls, connects them and fills the list through refresh. load
 * hands the selected name to the callback it was given and closes the dialog, while deleteMap asks
 * first, removes the file and keeps the dialog open. Both get the name from selectedName, where an
 * empty string means that nothing is selected.
 */
#include "frmload.h"

#include "core/runtime.h"
#include "ui/dialogs.h"
#include "ui/fontwarmup.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tarrow {

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, bool smallFont)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (smallFont) {
        QFont f(kit::installedFamily(QStringLiteral("Arial")));
        // setPointSizeF, because setPointSize takes whole points only and would lose the quarter.
        f.setPointSizeF(8.25);
        b->setFont(f);
    }
    return b;
}

} // namespace

frmLoad::frmLoad(const QString &mapsDir, Loader drawMap, QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_mapsDir(mapsDir), m_drawMap(std::move(drawMap))
{
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Load File"));
    setModal(true);
    // Closing only hides the dialog, so its controls can still be read afterwards; the object
    // lives until its owner or creator deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(kit::twipsToPixels(4170), kit::twipsToPixels(6180));

    Label1 = new QLabel(QStringLiteral("Please choose a map file to load:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Command1 = button(this, "Command1", QStringLiteral("Load"), false);
    Command1->setDefault(true);
    Command2 = button(this, "Command2", QStringLiteral("Delete Map"), true);
    Command3 = button(this, "Command3", QStringLiteral("Refresh"), true);
    Command4 = button(this, "Command4", QStringLiteral("Close"), false);

    auto *g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(Command4, 1, 0);
    g->addWidget(Command3, 1, 1);
    g->addWidget(Command2, 1, 2);
    g->addWidget(File1, 2, 0, 1, 3);
    g->addWidget(Command1, 3, 0, 1, 3);
    g->setRowStretch(2, 1);

    connect(Command1, &QPushButton::clicked, this, &frmLoad::load);
    connect(File1, &QListWidget::itemDoubleClicked, this, &frmLoad::load);
    connect(Command2, &QPushButton::clicked, this, &frmLoad::deleteMap);
    connect(Command3, &QPushButton::clicked, this, &frmLoad::refresh);
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    kit::useDesktopEnterKey(this);
    refresh();
}

void frmLoad::refresh()
{
    File1->clear();
    // Gives bare file names without subfolders, sorted regardless of case. deleteMap joins such a
    // name to m_mapsDir again to reach the file.
    const QStringList names = QDir(m_mapsDir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    File1->addItems(names);
}

QString frmLoad::selectedName() const
{
    const QList<QListWidgetItem *> items = File1->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void frmLoad::load()
{
    const QString name = selectedName();
    // Calling an empty std::function would throw, so a missing callback is skipped like a missing
    // selection. The dialog closes in either case.
    if (!name.isEmpty() && m_drawMap)
        m_drawMap(name);
    accept();
}

void frmLoad::deleteMap()
{
    const QString name = selectedName();
    if (!name.isEmpty()) {
        const auto answer = kit::msgBox(this, QStringLiteral("Are you want to delete ") + name + QStringLiteral(" ?"),
                                        QMessageBox::Yes | QMessageBox::No, kit::MsgIcon::None,
                                        QStringLiteral("Sure?"));
        if (answer == QMessageBox::Yes) {
            QFile file(QDir(m_mapsDir).filePath(name));
            if (!file.remove())
                kit::errorBox(this, QStringLiteral("The map \"%1\" could not be deleted: %2").arg(name, file.errorString()));
        }
    }
    // Runs after a refusal or a failed removal too, so the list shows what the folder holds now;
    // the selection is lost with the old entries.
    refresh();
}

} // namespace tarrow
