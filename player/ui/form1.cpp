#include "form1.h"

#include "core/folderfiles.h"
#include "core/runtime.h"
#include "frmlist.h"
#include "frmmain.h"
#include "ui/dialogs.h"
#include "widgets.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace mp3 {

Form1::Form1(frmMain &main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Add Dir"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kit::twipsToPixels(4590), kit::twipsToPixels(4680));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twips(120, 120, 4335, 315));
    for (const QFileInfo &d : QDir::drives())
        Drive1->addItem(d.absoluteFilePath());

    Dir1 = new FolderList(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twips(120, 540, 4335, 3255));

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(120, 3960, 1455, 375));
    Command2 = new QPushButton(QStringLiteral("CANCEL"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips(3000, 3960, 1455, 375));
    // The focused button takes Enter, as in a dialog.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);

    // Each showing starts at the process's current folder.
    Dir1->setPath(QDir::currentPath());
    connect(Drive1, &QComboBox::currentTextChanged, this, [this](const QString &drive) {
        Dir1->setPath(drive);   // a drive that cannot be read leaves the list where it was
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        addFolderFiles();
        close();
    });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Form1::addFolderFiles()
{
    const QString folder = Dir1->path();
    File1->clear();
    File1->addItems(mp3FilesIn(folder));
    if (File1->count() == 0) {
        kit::msgBox(this, QStringLiteral("No files were found in specific folder"),
                    QMessageBox::Ok, kit::MsgIcon::None, QStringLiteral("Error"));
        return;
    }
    frmList *list = m_main.playlist();
    for (int i = 0; i < File1->count(); ++i) {
        File1->setCurrentRow(i);
        const QString name = File1->item(i)->text();
        list->List_Add(list->List1, name);
        list->List_Add(list->List2, joinFolderFile(folder, name));
    }
}

} // namespace mp3
