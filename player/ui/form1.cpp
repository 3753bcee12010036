#include "form1.h"

#include "core/folderfiles.h"
#include "core/runtime.h"
#include "frmlist.h"
#include "frmmain.h"
#include "module1.h"
#include "ui/dialogs.h"
#include "widgets.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QListWidget>
#include <QPushButton>

namespace mp3 {

Form1::Form1(frmMain &main)
    : QWidget(&main, Qt::Window | Qt::FramelessWindowHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Add Dir"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window draws its own caption and border: a window manager puts its minimize,
    // maximize and close buttons on any frame it draws, whatever the window asks for.
    const int border = 1;
    const int captionHeight = kit::twipsToPixels(300);
    setFixedSize(kit::twipsToPixels(4590) + 2 * border,
                 kit::twipsToPixels(4680) + captionHeight + 2 * border);
    m_caption = new QLabel(windowTitle(), this);
    m_caption->setGeometry(border, border, width() - 2 * border, captionHeight);
    m_caption->setIndent(kit::twipsToPixels(90));
    m_caption->setAutoFillBackground(true);
    QPalette captionColours = m_caption->palette();
    captionColours.setColor(QPalette::Window, captionColours.color(QPalette::Highlight));
    captionColours.setColor(QPalette::WindowText, captionColours.color(QPalette::HighlightedText));
    m_caption->setPalette(captionColours);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->installEventFilter(this);
    auto *client = new QWidget(this);
    client->setGeometry(border, border + captionHeight, width() - 2 * border,
                        height() - captionHeight - 2 * border);

    Drive1 = new QComboBox(client);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twips(120, 120, 4335, 315));
    for (const QFileInfo &d : QDir::drives())
        Drive1->addItem(d.absoluteFilePath());

    Dir1 = new FolderList(client);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twips(120, 540, 4335, 3255));

    File1 = new QListWidget(client);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();

    Command1 = new QPushButton(QStringLiteral("OK"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(120, 3960, 1455, 375));
    Command2 = new QPushButton(QStringLiteral("CANCEL"), client);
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

bool Form1::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_caption && e->type() == QEvent::MouseButtonPress) {
        Module1::DragForm(this, m_caption, static_cast<QMouseEvent *>(e));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Form1::paintEvent(QPaintEvent *)
{
    // The fixed single border.
    QPainter p(this);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Form1::addFolderFiles()
{
    const QString folder = Dir1->path();
    File1->clear();
    File1->addItems(mp3FilesIn(folder));
    if (File1->count() == 0) {
        kit::msgBox(this, QStringLiteral("No files were found in specific folder"),
                    QMessageBox::Ok, kit::MsgIcon::None, QStringLiteral("Error"));
        // Leaves before playlist() is called, since that call would create the playlist window if
        // there is none.
        return;
    }
    frmList *list = m_main.playlist();
    for (int i = 0; i < File1->count(); ++i) {
        File1->setCurrentRow(i);
        const QString name = File1->item(i)->text();
        // Both lists get their entry in the same pass, so row n of List1 and row n of List2 stay
        // the same track.
        list->List_Add(list->List1, name);
        list->List_Add(list->List2, joinFolderFile(folder, name));
    }
}

} // namespace mp3
