/*
 * Paints the program's pictures in code with QPainter, each into a QImage made for the call.
 * Window backgrounds are opaque: a vertical gradient, faint lines over it, then the bevel on top.
 * The player's background is kept after its first drawing, while the other pictures are painted
 * anew at every call. The folder and the note start from a cleared, transparent image, and the
 * program icon reuses the note.
 */
#include "backgrounds.h"

#include "skins.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace mp3 {

QImage builtinBackground(BackgroundOf window, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    switch (window) {
    case BackgroundOf::Player:
        g.setColorAt(0.0, QColor(0x4a, 0x52, 0x60));
        g.setColorAt(0.5, QColor(0x2b, 0x30, 0x3a));
        g.setColorAt(1.0, QColor(0x16, 0x19, 0x20));
        break;
    case BackgroundOf::Equalizer:
        g.setColorAt(0.0, QColor(0x3a, 0x40, 0x4c));
        g.setColorAt(1.0, QColor(0x12, 0x14, 0x1a));
        break;
    case BackgroundOf::Playlist:
        g.setColorAt(0.0, QColor(0x20, 0x24, 0x2c));
        g.setColorAt(1.0, QColor(0x08, 0x09, 0x0c));
        break;
    }
    p.fillRect(img.rect(), g);
    // Fine brushed lines and a bevel, so the controls sit on something.
    p.setPen(QColor(255, 255, 255, 14));
    // Every third row gets a line at alpha 14 of 255, so the gradient stays visible through them.
    for (int y = 0; y < size.height(); y += 3)
        p.drawLine(0, y, size.width(), y);
    drawBevel(p, size, QColor(255, 255, 255, 60), QColor(0, 0, 0, 160));
    return img;
}

void drawBevel(QPainter &p, QSize size, const QColor &light, const QColor &dark)
{
    p.setPen(light);
    p.drawLine(0, 0, size.width() - 1, 0);
    p.drawLine(0, 0, 0, size.height() - 1);
    // The dark edges come second, so they lie over the light ones where both meet, at the top
    // right and bottom left corners.
    p.setPen(dark);
    p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
}

const QImage &playerBackground()
{
    // Initialising a function-local static is thread-safe: a caller arriving during the drawing
    // waits for it, and the reference stays valid until the program exits.
    static const QImage background = builtinBackground(BackgroundOf::Player, skinPictureSize(BackgroundOf::Player));
    return background;
}

QImage aboutPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x08, 0x0c, 0x28));
    sky.setColorAt(1.0, QColor(0x00, 0x00, 0x00));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    // Scatters 60 stars by fixed multipliers, so the sky is the same each time. At 450x300, star
    // 10 lands at x 970 % 450 = 70, y 530 % 200 = 130, with alpha 60 + 310 % 150 = 70. Width must
    // be at least 1 and height at least 2, as both moduli have to be non-zero.
    for (int i = 0; i < 60; ++i) {
        const int x = (i * 97) % size.width(), y = (i * 53) % (size.height() * 2 / 3);
        p.setBrush(QColor(255, 255, 255, 60 + (i * 31) % 150));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }
    const QPointF centre(size.width() * 0.74, size.height() * 0.74);
    const double r = size.height() * 0.24;
    p.setBrush(QColor(0x10, 0x10, 0x14));
    p.drawEllipse(centre, r, r);
    p.setBrush(Qt::NoBrush);
    // Grooves start at 0.45 of the radius, clear of the orange label, which ends at 0.3.
    for (double g = r * 0.45; g < r; g += 3) {
        p.setPen(QColor(255, 255, 255, 22));
        p.drawEllipse(centre, g, g);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x80, 0x00));
    p.drawEllipse(centre, r * 0.3, r * 0.3);
    return img;
}

QImage folderPicture(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(QPen(QColor(0x80, 0x50, 0x00), 1));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    QPainterPath tab;
    tab.moveTo(w * 0.2, h * 0.3);
    tab.lineTo(w * 0.4, h * 0.3);
    tab.lineTo(w * 0.45, h * 0.4);
    tab.lineTo(w * 0.8, h * 0.4);
    tab.lineTo(w * 0.8, h * 0.8);
    tab.lineTo(w * 0.2, h * 0.8);
    tab.closeSubpath();
    p.drawPath(tab);
    return img;
}

QImage notePicture(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before shapes are blended in.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x40, 0xC0));
    p.drawEllipse(QPointF(w * 0.42, h * 0.72), w * 0.1, h * 0.12);
    // The stem ends at 0.72 of the height, level with the head's centre, and overlaps the head's
    // right edge (0.52 of the width), so the two join without a gap.
    p.drawRect(QRectF(w * 0.5, h * 0.2, w * 0.04, h * 0.52));
    QPainterPath flag;
    flag.moveTo(w * 0.54, h * 0.2);
    flag.lineTo(w * 0.68, h * 0.38);
    flag.lineTo(w * 0.54, h * 0.34);
    flag.closeSubpath();
    p.drawPath(flag);
    return img;
}

QImage programIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x16, 0x19, 0x20), 1));
    p.setBrush(QColor(0xFF, 0x80, 0x00));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    // Enlarged to 40 and shifted by -6, the note loses only transparent margin: its head's centre
    // comes to x 0.42 * 40 - 6 = 10.8.
    const QImage note = notePicture(QSize(32, 32)).scaled(40, 40);
    p.drawImage(-6, -6, note);
    return img;
}

} // namespace mp3
