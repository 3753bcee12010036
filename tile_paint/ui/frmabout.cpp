/*
 * Shows the about window: a title scrolling through a text line, a drawn picture and a Back button
 * over a striped background. The constructor builds the controls, formLoad() paints the background
 * once into an image, and paintEvent() only copies it. Back hides the form without unloading it,
 * so the timer goes on running.
 */
#include "frmabout.h"

#include "core/runtime.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace quillon {

// The blanks let the title slide in and out. With 20 + 15 + 20 = 55 characters and one removed
// every 30 ms, a round takes about 1.65 seconds.
const QString frmAbout::FullTitle = QString(20, u' ') + QStringLiteral("Quillon Pro 2.1") + QString(20, u' ');

frmAbout::frmAbout(QWidget *owner)
    : FormDialog(owner, QStringLiteral("frmAbout"), QStringLiteral("About Quillon Pro 2.1"), 3360, 2475)
{
    txtScroll = new QLineEdit(this);
    txtScroll->setObjectName(QStringLiteral("txtScroll"));
    txtScroll->setReadOnly(true);
    txtScroll->setGeometry(0, 0, width(), 22);

    const int w = kit::twipsToPixels(2160), h = kit::twipsToPixels(1440);
    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    img1->setScaledContents(true);
    img1->setPixmap(QPixmap::fromImage(aboutPicture()));
    // Centres the picture in the space left between the 22 pixels of the text line and the 26 of
    // the button.
    img1->setGeometry((width() - w) / 2, 22 + (height() - 22 - 26 - h) / 2, w, h);

    cmdBack = new QPushButton(QStringLiteral("Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(0, height() - 26, width(), 26);
    connect(cmdBack, &QPushButton::clicked, this, &QDialog::reject);

    timScroll = new QTimer(this);
    timScroll->setObjectName(QStringLiteral("timScroll"));
    timScroll->setInterval(30);
    connect(timScroll, &QTimer::timeout, this, &frmAbout::timScrollTimer);

    formLoad();
    timScroll->start();
}

void frmAbout::formLoad()
{
    Banner = FullTitle;
    m_drawn = QImage(size(), QImage::Format_RGB32);
    m_drawn.fill(Qt::white);
    QPainter p(&m_drawn);
    const long long last = kit::roundHalfEven(2.0 * height());
    for (long long x = 0; x <= last; ++x) {
        // The column number is used as a BGR colour, so red grows from 0 to 255 and column 256
        // starts again near black.
        p.setPen(kit::colourFromBgr(uint32_t(x)));
        p.drawLine(int(x), 0, int(x), 2 * width());
    }
}

void frmAbout::timScrollTimer()
{
    // Refilling before the removal keeps remove() from working on an empty text; the blank line is
    // shown for one tick first.
    if (Banner.isEmpty())
        Banner = FullTitle;
    Banner.remove(0, 1);
    txtScroll->setText(Banner);
}

void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_drawn);
}

QImage aboutPicture()
{
    // 48 by 32 pixels, stretched by the image box: a row of grass and stone tiles under a
    // blue sky, and a white quill across them.
    QImage img(48, 32, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 48, 20, QColor(120, 170, 230));
    for (int i = 0; i < 6; ++i) {
        const QColor c = i % 2 ? QColor(60, 140, 60) : QColor(150, 150, 140);
        p.fillRect(i * 8, 20, 8, 12, c);
        p.setPen(c.darker(140));
        // drawRect() covers one pixel more than the size given, so 7 by 11 outlines the full 8 by
        // 12 tile.
        p.drawRect(i * 8, 20, 7, 11);
    }
    QPainterPath quill;
    quill.moveTo(10, 28);
    quill.cubicTo(18, 14, 30, 6, 42, 3);
    quill.cubicTo(36, 12, 26, 22, 12, 27);
    quill.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 90), 0.8));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(quill);
    p.drawLine(QPointF(8, 31), QPointF(12, 26));
    return img;
}

} // namespace quillon
