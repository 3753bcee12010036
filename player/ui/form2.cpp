#include "form2.h"

#include "core/links.h"
#include "module1.h"
#include "ui/openaddress.h"
#include "core/runtime.h"
#include "widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace mp3 {

namespace {
constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Red = 0x0000FF;
} // namespace

Form2::Form2(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("FrmMp3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setBackColour(this, 0x000000);
    setFixedSize(kit::twipsToPixels(4995), kit::twipsToPixels(5835));

    Label1 = new QLabel(
        QStringLiteral("Below Are Some Good Mp3 Sites Ihave found WhileSurfing the net."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(0, 0, 4995, 255));
    Label1->setFont(kitFont(QStringLiteral("MS Sans Serif"), 7));
    setBackColour(Label1, Blue);
    setForeColour(Label1, 0xFFFFFF);
    Label1->installEventFilter(this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(120, 480, 4695, 4455));
    setBackColour(Picture1, 0xFFFFFF);
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);

    const QFont linkFont = kitFont(QStringLiteral("Times New Roman"), 9.75, false, false, true);
    for (size_t i = 0; i < links.size(); ++i) {
        const LinkEntry &entry = linkTable()[i];
        auto *l = new QLabel(entry.text, Picture1);
        l->setObjectName(entry.label);
        l->setGeometry(twips(120, 120 + 360 * int(i), 4455, 255));
        l->setFont(linkFont);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        links[i] = l;
    }
    ResetLinkColors();

    Label13 = new QLabel(QStringLiteral(" EXIT"), this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(twips(1920, 5040, 975, 375));
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setFont(kitFont(QStringLiteral("MS Sans Serif"), 12));
    setBackColour(Label13, 0x404040);
    setForeColour(Label13, 0x0080FF);
    Label13->installEventFilter(this);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twips(0, 5580, 4995, 255));
    useSystemColours(Picture2);
    Picture2->setAutoFillBackground(true);
    Label4 = new QLabel(QStringLiteral("Select Link to Visit"), Picture2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(4, 0, Picture2->width() - 8, Picture2->height());
    useSystemColours(Label4);
}

void Form2::ResetLinkColors()
{
    for (QLabel *l : links)
        setForeColour(l, Blue);
}

void Form2::mousePressEvent(QMouseEvent *e)
{
    if (!childAt(e->position().toPoint()))
        Module1::DragForm(this, this, e);
}

bool Form2::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (watched == Label1 && t == QEvent::MouseButtonPress) {
        Module1::DragForm(this, Label1, static_cast<QMouseEvent *>(e));
        return true;
    }
    if (watched == Label13 && t == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() == Qt::LeftButton && Label13->rect().contains(me->position().toPoint()))
            close();
        return true;
    }
    if (watched == Picture1 && t == QEvent::MouseMove) {
        ResetLinkColors();
        return false;
    }
    for (size_t i = 0; i < links.size(); ++i) {
        if (watched != links[i])
            continue;
        if (t == QEvent::MouseButtonPress) {
            // Opened on the press, by any button; the desktop says nothing we could show.
            kit::openAddress(QUrl(linkTable()[i].address));
            return true;
        }
        if (t == QEvent::MouseMove) {
            Label4->setText(linkTable()[i].description);
            setForeColour(links[i], Red);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace mp3
