#include "frmabout.h"

#include "core/backgrounds.h"
#include "module1.h"
#include "core/runtime.h"
#include "widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace mp3 {

frmAbout::frmAbout(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kit::twipsToPixels(4455), kit::twipsToPixels(3300));
    m_background = aboutPicture(size());

    Label1 = new QLabel(QStringLiteral("MP3 Player Adapted For Tessaly"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips(240, 360, 3855, 1695));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(kitFont(QStringLiteral("MS Sans Serif"), 13.5, true));
    setForeColour(Label1, 0xFFFFFF);
    // The text takes its presses, so they do not drag the box.
    Label1->setAttribute(Qt::WA_NoMousePropagation);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(240, 2400, 855, 255));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, m_background);
}

void frmAbout::mousePressEvent(QMouseEvent *e)
{
    if (!childAt(e->position().toPoint()))
        Module1::DragForm(this, this, e);
}

} // namespace mp3
