/*
 * Paints the program's banner and icon in code, so no image files are needed. bannerPicture works
 * from back to front: sky, clouds, hills, grass, shadow, villager, speech bubble and text. That
 * order matters, because each layer covers what is already there. The villager comes from a table
 * of characters, and the grass from a generator with a fixed start value.
 */
#include "artwork.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace npc {

namespace {

// A villager as the map's sprites are drawn: one character a pixel, outlined and shaded.
constexpr const char *Villager[] = {
    "....HHHH....",
    "...HHHHHH...",
    "..HHSSSSHH..",
    "..HSSSSSSH..",
    "..SSESSESS..",
    "..SSSSSSSS..",
    "...SSMMSS...",
    "....SSSS....",
    "...TTTTTT...",
    "..TTTTTTTT..",
    ".TTTTTTTTTT.",
    ".TTTTTTTTTT.",
    ".SBBBGBBBBS.",
    "..PPPPPPPP..",
    "..PPP..PPP..",
    "..PPP..PPP..",
    "..KKK..KKK..",
    ".KKKK..KKKK.",
};
// Every row of the table must have this many characters; a shorter one would be read past its end.
constexpr int VillagerWidth = 12;
constexpr int VillagerHeight = int(sizeof(Villager) / sizeof(Villager[0]));

// The dot never gets here, as the sprite code sorts it out first. A new letter in the table needs
// a case of its own, or its colour is invalid.
QColor villagerColour(char c)
{
    switch (c) {
    case 'H': return QColor(110, 62, 30);    // hair
    case 'S': return QColor(238, 192, 150);  // skin
    case 'E': return QColor(30, 30, 40);     // eyes
    case 'M': return QColor(196, 120, 100);  // mouth
    case 'T': return QColor(46, 104, 176);   // tunic
    case 'B': return QColor(92, 60, 30);     // belt
    case 'G': return QColor(226, 190, 60);   // buckle
    case 'P': return QColor(70, 64, 58);     // trousers
    case 'K': return QColor(58, 36, 22);     // boots
    default: return {};
    }
}

// The sprite at `scale` screen pixels a sprite pixel, with a one-pixel dark outline and the
// right-hand edge of every part a shade darker.
QImage villagerSprite(int scale)
{
    // Two more in each direction leave room for the outline on all sides.
    const int w = VillagerWidth + 2, h = VillagerHeight + 2;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // Everything outside the table counts as empty, so the neighbour checks below need no bounds
    // checks of their own.
    const auto at = [](int x, int y) {
        return x >= 0 && y >= 0 && x < VillagerWidth && y < VillagerHeight ? Villager[y][x] : '.';
    };
    for (int y = -1; y <= VillagerHeight; ++y) {
        for (int x = -1; x <= VillagerWidth; ++x) {
            const char c = at(x, y);
            if (c != '.') {
                QColor col = villagerColour(c);
                // A part ends where the next character differs: in the belt row SBBBGBBBBS, the B
                // before G is darkened. Eyes and buckle are one pixel wide and would be darkened
                // entirely, so they are left out.
                if (at(x + 1, y) != c && c != 'E' && c != 'G')
                    col = col.darker(125);
                img.setPixelColor(x + 1, y + 1, col);
            } else if (at(x - 1, y) != '.' || at(x + 1, y) != '.' || at(x, y - 1) != '.' || at(x, y + 1) != '.') {
                // Only the four direct neighbours count, so outer corners stay open. The two-pixel
                // gap between the legs is filled completely.
                img.setPixelColor(x + 1, y + 1, QColor(24, 18, 14));
            }
        }
    }
    // The fast mode repeats pixels without blending, which keeps hard square edges. At scale 5, 14
    // by 20 becomes 70 by 100.
    return img.scaled(w * scale, h * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A small repeatable noise, so the picture is the same at every start.
struct Noise
{
    quint32 state = 12345;
    // Returns 0 to n - 1, and n must be above 0. The upper half of the state is used because the
    // low bits of such a generator repeat quickly. The first next(24) moves the state to
    // 3554416254, whose upper half 54236 gives 20.
    int next(int n)
    {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % quint32(n));
    }
};

// tile must be larger than 6, or the ranges for the blades of grass reach 0.
void drawGround(QPainter &p, int width, int top, int tile)
{
    Noise n;
    // The last tile may stick out on the right: a width of 772 takes 33 tiles, with 4 pixels of
    // the last one visible.
    for (int x = 0; x < width; x += tile) {
        const QRect cell(x, top, tile, tile);
        p.fillRect(cell, QColor(70, 132, 58));
        for (int k = 0; k < 14; ++k) {
            const QPoint at(x + n.next(tile), top + n.next(tile));
            p.fillRect(QRect(at, QSize(2, 2)), n.next(2) ? QColor(58, 112, 48) : QColor(92, 158, 72));
        }
        p.setPen(QPen(QColor(112, 178, 84), 1));
        for (int k = 0; k < 5; ++k) {
            const int bx = x + 2 + n.next(tile - 4), by = top + 4 + n.next(tile - 6);
            p.drawLine(bx, by, bx + n.next(3) - 1, by - 3);
        }
    }
    // The edge where the grass meets the sky's hills.
    p.fillRect(QRect(0, top - 3, width, 3), QColor(52, 96, 44));
}

void drawHills(QPainter &p, int width, int base)
{
    QPainterPath far;
    far.moveTo(0, base);
    // The curve passes through the end points but only leans towards the control point: 52 above
    // the base gives a hill about 31 high.
    far.quadTo(width * 0.2, base - 52, width * 0.45, base - 18);
    far.quadTo(width * 0.7, base - 64, width, base - 26);
    far.lineTo(width, base);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 86, 110));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, base);
    near.quadTo(width * 0.35, base - 30, width * 0.6, base - 8);
    near.quadTo(width * 0.85, base - 34, width, base - 12);
    near.lineTo(width, base);
    near.closeSubpath();
    p.setBrush(QColor(44, 98, 70));
    p.drawPath(near);
}

void drawCloud(QPainter &p, QPointF at, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The two ellipses are translucent, so the cloud is denser where they overlap.
    p.drawEllipse(QRectF(at.x(), at.y(), size * 1.6, size * 0.7));
    p.drawEllipse(QRectF(at.x() + size * 0.4, at.y() - size * 0.3, size, size * 0.8));
}

// A speech bubble whose lines are coloured as the script box colours keywords.
void drawSpeech(QPainter &p, QRectF r, QPointF tail)
{
    QPainterPath bubble;
    bubble.addRoundedRect(r, 8, 8);
    QPainterPath point;
    // The tail starts one pixel inside the right edge, so that united() merges both shapes and no
    // line crosses between them. Its tip therefore belongs to the right of the bubble.
    point.moveTo(r.right() - 1, r.bottom() - 30);
    point.lineTo(tail);
    point.lineTo(r.right() - 1, r.bottom() - 14);
    point.closeSubpath();
    bubble = bubble.united(point);
    p.setPen(QPen(QColor(24, 18, 14), 2));
    p.setBrush(QColor(252, 248, 236));
    p.drawPath(bubble);
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(40, 40, 40)};
    const qreal lengths[] = {0.55, 0.8, 0.4};
    // A bubble 58 high gives lines of 14, each with a bar 7 high in its middle.
    const qreal line = (r.height() - 16) / 3;
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(r.left() + 10, r.top() + 8 + i * line + line * 0.25,
                                 (r.width() - 20) * lengths[i], line * 0.5),
                          2, 2);
    }
}

} // namespace

// Needs a running QGuiApplication, as every QPixmap does.
QPixmap bannerPicture(int width, int height)
{
    QPixmap pix(width, height);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(28, 44, 92));
    sky.setColorAt(1, QColor(86, 136, 176));
    // A new pixmap has undefined content, so the sky must cover all of it.
    p.fillRect(pix.rect(), sky);
    drawCloud(p, QPointF(width * 0.42, height * 0.16), 46);
    drawCloud(p, QPointF(width * 0.64, height * 0.30), 34);

    // The kind of map an NPC lives on: hills, and a row of grass tiles.
    const int tile = 24;
    const int ground = height - tile;
    drawHills(p, width, ground);
    // Smoothing would blur the small squares of grass and the sprite; it is switched on again for
    // the bubble.
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGround(p, width, ground, tile);

    const int scale = 5;
    const QImage villager = villagerSprite(scale);
    // Holds the sprite's left edge and the level of its soles. A banner of 772 by 168 gives 622
    // and 150, so the sprite starts at 622, 50.
    const QPoint feet(width - 150, ground + 6);
    const QPoint spriteAt(feet.x(), feet.y() - villager.height());
    // Drawn before the villager, so that the boots stand on the shadow.
    p.fillRect(QRect(feet.x() + scale, feet.y() - 4, villager.width() - 2 * scale, 6), QColor(0, 0, 0, 60));
    p.drawImage(spriteAt, villager);
    p.setRenderHint(QPainter::Antialiasing, true);
    drawSpeech(p, QRectF(spriteAt.x() - 132, spriteAt.y() - 6, 120, 58),
               QPointF(spriteAt.x() + 2, spriteAt.y() + 44));

    p.setPen(QColor(250, 244, 220));
    QFont title(QStringLiteral("DejaVu Serif"));
    // Sizes in pixels keep the text in proportion to the banner at any screen resolution.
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
    // Each size is drawn afresh with pens in proportion, not scaled from one picture: the border
    // is 1 pixel wide at 16 and 3 at 48.
    for (int size : {16, 32, 48}) {
        QPixmap pix(size, size);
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
        // Painting must be finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pix);
    }
    return icon;
}

} // namespace npc
