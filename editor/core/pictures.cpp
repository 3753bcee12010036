/*
 * Draws the program icon and five decoration pictures with QPainter. The icon is painted anew at
 * each call, while decorationPicture paints all five decorations at its first call and hands out
 * the kept images afterwards. The functions behind it each start from canvas and paint back to
 * front, so the order of the drawing calls decides what covers what. The icon and the landscape
 * also use floorTile, whose pictures are scaled into the rectangles given.
 */
#include "pictures.h"

#include "tiles.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

#include <cmath>

namespace tarrow {

QImage programIcon()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // four tiles of the palette under a pencil
    p.drawImage(QRect(2, 2, 14, 14), floorTile(1));
    p.drawImage(QRect(16, 2, 14, 14), floorTile(3));
    p.drawImage(QRect(2, 16, 14, 14), floorTile(9));
    p.drawImage(QRect(16, 16, 14, 14), floorTile(5));
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 28, 28));
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    p.drawLine(QPointF(2, 16), QPointF(30, 16));
    p.setPen(QPen(QColor(250, 200, 40), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(29, 5), QPointF(13, 21));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.drawLine(QPointF(13, 21), QPointF(10, 24));
    return img;
}

namespace {

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be filled before anything is painted over
    // it.
    img.fill(Qt::transparent);
    return img;
}

QImage warpPicture()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 20, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(2, 2, 44, 44));
    QPainterPath spiral;
    spiral.moveTo(24, 24);
    for (int i = 1; i < 200; ++i) {
        // The radius grows with the angle. The last step, i = 199, gives a = 23.88 radians, about
        // 3.8 turns, and r = 19.9, so the line stays inside the disc of radius 22.
        const double a = i * 0.12, r = i * 0.1;
        spiral.lineTo(24 + r * std::cos(a), 24 + r * std::sin(a));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 230, 60), 2.2));
    p.drawPath(spiral);
    return img;
}

QImage characterPicture()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 20), 1));
    p.setBrush(QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(14, 20, 20, 20), 5, 5);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(16, 5, 16, 16));
    p.setBrush(QColor(120, 70, 30));
    // Angles count sixteenths of a degree, so 180 * 16 is the upper half of the ellipse, y 3 to 9.
    // Drawn after the head, it covers the top of it.
    p.drawChord(QRectF(15, 3, 18, 12), 0, 180 * 16);
    p.setBrush(QColor(60, 50, 40));
    p.drawRect(QRectF(16, 40, 6, 6));
    p.drawRect(QRectF(26, 40, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(20, 12, 2, 2));
    p.drawEllipse(QRectF(26, 12, 2, 2));
    return img;
}

QImage signpostPicture()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 45, 20), 1));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(21, 18, 6, 28));
    p.setBrush(QColor(200, 160, 100));
    p.drawRoundedRect(QRectF(4, 6, 40, 16), 3, 3);
    p.setPen(QPen(QColor(90, 60, 30), 1.5));
    p.drawLine(QPointF(9, 11), QPointF(36, 11));
    p.drawLine(QPointF(9, 16), QPointF(30, 16));
    return img;
}

QImage landscapePicture()
{
    QImage img = canvas(96, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(190, 220, 250));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QRectF(68, 6, 14, 14));
    p.setBrush(QColor(110, 110, 130));
    QPolygonF hills;
    hills << QPointF(0, 44) << QPointF(22, 18) << QPointF(40, 36) << QPointF(58, 14) << QPointF(96, 44);
    p.drawPolygon(hills);
    // x takes 0, 32 and 64 but y only 40, as 72 is past the edge; the image cuts the tiles off at
    // y = 64. They come after the hills to cover their base at y = 44.
    for (int x = 0; x < 96; x += 32)
        for (int y = 40; y < 64; y += 32)
            p.drawImage(QRect(x, y, 32, 32), floorTile(1));
    p.drawImage(QRect(32, 40, 32, 32), floorTile(4));
    p.drawImage(QRect(70, 32, 24, 24), floorTile(6));
    return img;
}

QImage compassPicture()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 60, 30), 2));
    p.setBrush(QColor(240, 225, 180));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    p.setPen(Qt::NoPen);
    // Both needles share the edge from (19, 24) to (29, 24), so they meet at the dial's centre.
    QPolygonF north;
    north << QPointF(24, 6) << QPointF(29, 24) << QPointF(19, 24);
    QPolygonF south;
    south << QPointF(24, 42) << QPointF(29, 24) << QPointF(19, 24);
    p.setBrush(QColor(200, 40, 40));
    p.drawPolygon(north);
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(south);
    return img;
}

} // namespace

QImage decorationPicture(Decoration which)
{
    // In the order of the enumeration.
    static const std::array<QImage, 5> pictures = {warpPicture(), characterPicture(),
                                                   signpostPicture(), landscapePicture(),
                                                   compassPicture()};
    const auto i = static_cast<size_t>(which);
    // A value outside the enumeration gives a null image; a negative one turns into a huge size_t
    // and fails the same test.
    return i < pictures.size() ? pictures[i] : QImage();
}

} // namespace tarrow
