/*
 * Paints the player's four facing figures with QPainter and hands them out by sprite index.
 * drawFigure makes one 32 by 32 picture for a facing, and playerFigures keeps the four finished
 * pictures in a function-local static. The frmGraphics constructor copies them into slots 30 to 33
 * of its own array, which Player reads behind a bounds check. The other slots stay null images.
 */
#include "frmgraphics.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tarrow {

namespace {

enum class Facing { Up, Left, Down, Right };

// A small figure in a green tunic, seen from the back, the side or the front.
QImage drawFigure(Facing facing)
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(30, 24, 20), skin(240, 200, 160), hair(110, 60, 25), tunic(40, 140, 60),
        boots(70, 45, 30), belt(200, 170, 60);
    p.setPen(QPen(outline, 1));

    // Shadow under the feet.
    p.setBrush(QColor(0, 0, 0, 70));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(8, 27, 16, 4));
    p.setPen(QPen(outline, 1));

    const bool side = facing == Facing::Left || facing == Facing::Right;
    // Mirrors the side views about x = 16, the middle of the picture: the arm spans 18 to 22
    // facing right and 10 to 14 facing left. The front and back views never read it.
    const int dir = facing == Facing::Left ? -1 : 1;

    // Legs and boots.
    p.setBrush(boots);
    if (side) {
        p.drawRect(QRectF(12 - dir, 23, 4, 6));
        p.drawRect(QRectF(16 + dir, 23, 4, 6));
    } else {
        p.drawRect(QRectF(11, 23, 4, 6));
        p.drawRect(QRectF(17, 23, 4, 6));
    }
    // Body.
    p.setBrush(tunic);
    p.drawRoundedRect(QRectF(side ? 10 : 8, 14, side ? 12 : 16, 11), 3, 3);
    p.setBrush(belt);
    p.drawRect(QRectF(side ? 10 : 8, 20, side ? 12 : 16, 2));
    // Arms.
    p.setBrush(skin);
    if (side) {
        p.drawEllipse(QRectF(dir > 0 ? 18 : 10, 17, 4, 5));
    } else {
        p.drawEllipse(QRectF(5, 16, 4, 6));
        p.drawEllipse(QRectF(23, 16, 4, 6));
    }
    // Head.
    p.setBrush(skin);
    p.drawEllipse(QRectF(9, 2, 14, 13));
    p.setBrush(hair);
    QPainterPath cap;
    switch (facing) {
    case Facing::Up:
        p.drawEllipse(QRectF(9, 2, 14, 12));
        break;
    case Facing::Down:
        cap.moveTo(9, 8);
        cap.cubicTo(9, 0, 23, 0, 23, 8);
        cap.lineTo(20, 6);
        cap.lineTo(12, 6);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(outline);
        p.drawEllipse(QRectF(12.5, 8.5, 2, 2.5));
        p.drawEllipse(QRectF(17.5, 8.5, 2, 2.5));
        p.setPen(QPen(QColor(170, 80, 70), 1));
        p.drawLine(QPointF(14.5, 12.5), QPointF(17.5, 12.5));
        break;
    case Facing::Left:
    case Facing::Right: {
        // Hair over the back of the head, the eye and nose toward the front.
        const double back = dir > 0 ? 9 : 23;
        // Facing right, the curve runs from x = 9 over the head to 32 - 9 = 23, then returns by
        // (16, 6) to (13, 11). Facing left, the same steps start at 23, end the curve at 9 and
        // come down at (19, 11).
        cap.moveTo(back, 9);
        cap.cubicTo(back, 0, 32 - back, 0, 32 - back, 6);
        cap.lineTo(16, 6);
        cap.lineTo(16 - dir * 3, 11);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setPen(Qt::NoPen);
        p.setBrush(outline);
        p.drawEllipse(QRectF(dir > 0 ? 18.5 : 11.5, 8.5, 2, 2.5));
        p.setBrush(skin);
        p.setPen(QPen(outline, 1));
        p.drawEllipse(QRectF(dir > 0 ? 21.5 : 8.5, 9.5, 2.5, 2.5));
        break;
    }
    }
    return img;
}

} // namespace

const std::array<QImage, 4> &playerFigures()
{
    // The order of this list decides the sprite index: the constructor copies it as it stands, so
    // swapping two entries would turn the player the wrong way.
    static const std::array<QImage, 4> figures = {drawFigure(Facing::Up), drawFigure(Facing::Left),
                                                  drawFigure(Facing::Down), drawFigure(Facing::Right)};
    return figures;
}

frmGraphics::frmGraphics()
{
    const auto &figures = playerFigures();
    std::copy(figures.begin(), figures.end(), m_player.begin() + 30);
}

QImage frmGraphics::Player(int index) const
{
    // The test comes before the cast, because a negative index cast to size_t would become a huge
    // one. Both -1 and 40 give a null image.
    if (index < 0 || index >= PlayerSprites)
        return {};
    return m_player[static_cast<size_t>(index)];
}

} // namespace tarrow
