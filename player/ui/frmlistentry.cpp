/*
 * Builds a small frameless window with a caption, a text box and a label that works as the "OK"
 * button through eventFilter(). The caller fills Text1 after construction.
 */
#include "frmlistentry.h"

#include "core/runtime.h"
#include "widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace mp3 {

frmListEntry::frmListEntry(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmListEntry"));
    // Closing also deletes the window, so a pointer to it must not be used once "OK" has been
    // clicked.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kit::twipsToPixels(5280), kit::twipsToPixels(750));

    Label1 = new QLabel(QStringLiteral("PlayList Entry"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(15, 15, 5250, 255));
    Label1->setFont(kitFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setBackColour(Label1, 0xC00000);
    setForeColour(Label1, 0xFFFFFF);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 360, 4320, 285));

    Label2 = new QLabel(QStringLiteral("OK"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twips(4560, 360, 600, 285));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(kitFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setBackColour(Label2, 0x808080);
    Label2->installEventFilter(this);
}

void frmListEntry::paintEvent(QPaintEvent *)
{
    // The fixed single border of the window.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size: in a window of
    // 100 by 50, only 99 by 49 keeps the right and lower edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool frmListEntry::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        // The label gets the release even when the pointer has left it, so sliding off before
        // letting go cancels the click.
        if (me->button() == Qt::LeftButton && Label2->rect().contains(me->position().toPoint()))
            close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mp3
