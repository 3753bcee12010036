/*
 * Paints the banner and the window icon with QPainter, so no image files are needed. Both are
 * built back to front, later shapes covering earlier ones. The banner's title, figure and tiles
 * are placed from the width and height asked for, while the icon is drawn once per size. QPixmap
 * needs the application object to exist before either is called.
 */
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace npc {

namespace {

// A small figure with a speech scroll: an NPC with something to say.
void drawFigure(QPainter &p, QRectF r)
{
    // All measures are tenths of the height; the width is not consulted. For the banner's 80 by 96
    // box u is 9.6, so the body reaches 6.8 u, about 65 pixels, and stays inside.
    const qreal u = r.height() / 10;
    p.setPen(QPen(QColor(40, 30, 20), u * 0.3));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(r.left() + 3 * u, r.top() + 0.5 * u, 2.6 * u, 2.6 * u));
    p.setBrush(QColor(60, 120, 70));
    QPainterPath body;
    body.moveTo(r.left() + 4.3 * u, r.top() + 3.2 * u);
    body.lineTo(r.left() + 1.8 * u, r.top() + 9.5 * u);
    body.lineTo(r.left() + 6.8 * u, r.top() + 9.5 * u);
    body.closeSubpath();
    p.drawPath(body);
}

} // namespace

QPixmap bannerPicture(int width, int height)
{
    QPixmap pix(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(28, 44, 92));
    sky.setColorAt(1, QColor(70, 120, 160));
    p.fillRect(pix.rect(), sky);

    // A strip of tiles along the bottom, the kind of map an NPC lives on.
    const int tile = 24;
    // The last tile may run past the right edge, where the pixmap clips it. Tiles alternate from
    // dark at x 0 to light at 24 and dark again at 48.
    for (int x = 0; x < width; x += tile) {
        const bool dark = (x / tile) % 2 == 0;
        p.fillRect(QRect(x, height - tile, tile, tile), dark ? QColor(64, 120, 56) : QColor(84, 146, 70));
        p.fillRect(QRect(x, height - tile - 6, tile, 6), QColor(120, 96, 60));
    }
    // The box ends at the top of the tiles, but the body stops at 91.2 of its 96 pixels, so the
    // feet stand within the 6 pixel strip.
    drawFigure(p, QRectF(width - 150, height - tile - 96, 80, 96));

    p.setPen(QColor(250, 244, 220));
    QFont title(QStringLiteral("DejaVu Serif"));
    // Integer division: a height of 168 gives a 56 pixel title and an 18 pixel subtitle. Below 9
    // the subtitle's size would be 0, which QFont does not accept.
    title.setPixelSize(height / 3);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(24, 12, width - 48, height / 2), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Fennick"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(height / 9);
    p.setFont(sub);
    p.setPen(QColor(210, 226, 240));
    p.drawText(QRect(28, height / 2 + 4, width - 56, height / 6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("NPC script editor"));
    return pix;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pix(size, size);
        // A new pixmap's contents are undefined, so it is cleared to keep the corners outside the
        // rounded sheet transparent.
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(250, 240, 200));
        p.setPen(QPen(QColor(120, 90, 40), size / 16.0));
        p.drawRoundedRect(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8), size * 0.1, size * 0.1);
        p.setPen(QPen(QColor(0, 0, 255), size / 12.0));
        p.drawLine(QPointF(size * 0.25, size * 0.35), QPointF(size * 0.6, size * 0.35));
        p.setPen(QPen(QColor(255, 0, 0), size / 12.0));
        p.drawLine(QPointF(size * 0.25, size * 0.55), QPointF(size * 0.75, size * 0.55));
        p.setPen(QPen(QColor(0, 0, 0), size / 12.0));
        p.drawLine(QPointF(size * 0.25, size * 0.75), QPointF(size * 0.5, size * 0.75));
        // The painter has to let go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pix);
    }
    return icon;
}

} // namespace npc
