/*
 * Paints the built-in floor tiles in memory with QPainter and hands them out as pictures. drawTile
 * maps a tile code to a drawing routine, and that routine usually lays a ground texture first and
 * then shapes over it, taking its random choices from one Noise object seeded with the code.
 * Because that object is passed by reference through the helpers, adding or removing a draw from
 * it changes what is painted afterwards in the same tile, but not in other tiles. floorTiles
 * paints the whole set on its first call and keeps it, and floorTile looks a single picture up in
 * that list.
 */
#include "tiles.h"

#include "cellcodes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>

namespace tarrow {

namespace {

// A small repeatable generator, so each tile looks the same on every run.
class Noise
{
public:
    // Multiplying by a large odd number spreads neighbouring codes far apart, so tiles 1 and 2 do
    // not start alike. Code 1 gives 2654435761 + 12345 = 2654448106. The arithmetic is unsigned,
    // so larger codes simply wrap round.
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}
    uint32_t next()
    {
        // An xorshift step: the state is mixed with shifted copies of itself and is also the
        // result. A state of zero would stay zero for good; the seeds 1 to 31 do not lead there.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // Both ends are included: range(-3, 3) takes next() % 7, which is 0 to 6, and moves it to -3
    // to 3. hi must not be below lo, since hi = lo - 1 would divide by zero.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }

private:
    uint32_t m_state;
};

QColor shade(const QColor &c, int d)
{
    // QColor treats components outside 0 to 255 as invalid, so each one is clamped. Shading (100,
    // 62, 32) by -60 gives (40, 2, 0), not a blue of -28. The result is opaque, whatever alpha c
    // had.
    return QColor(std::clamp(c.red() + d, 0, 255), std::clamp(c.green() + d, 0, 255),
                  std::clamp(c.blue() + d, 0, 255));
}

// Base colour with a per-pixel grain.
void grain(QImage &img, const QColor &base, int spread, Noise &n)
{
    // Overwrites the whole tile and takes one number from the generator per pixel, so it has to
    // come before the shapes that should stay visible.
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            img.setPixelColor(x, y, shade(base, n.range(-spread, spread)));
}

void dots(QImage &img, const QColor &c, int count, int size, Noise &n)
{
    // The painter ends with this function. An image can have only one active painter, so callers
    // run such helpers to the end before they open a painter of their own.
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < count; ++i)
        p.drawRect(n.range(0, TileSize - size), n.range(0, TileSize - size), size, size);
}

void blades(QImage &img, const QColor &c, int count, int length, Noise &n)
{
    QPainter p(&img);
    p.setPen(QPen(c, 1));
    for (int i = 0; i < count; ++i) {
        // Starting y at length keeps the tip, y - length, at 0 or lower down the tile. The tip may
        // lean one pixel past the left or right edge, where the painter clips it.
        const int x = n.range(0, TileSize - 1), y = n.range(length, TileSize - 1);
        p.drawLine(x, y, x + n.range(-1, 1), y - length);
    }
}

void grass(QImage &img, const QColor &base, Noise &n)
{
    // The ground comes first because it replaces every pixel. The longer light blades follow, then
    // the shorter dark ones, which may cross them.
    grain(img, base, 10, n);
    blades(img, shade(base, 45), 26, 3, n);
    blades(img, shade(base, -35), 14, 2, n);
}

void bricks(QImage &img, const QColor &brick, const QColor &mortar, int bw, int bh, Noise &n)
{
    img.fill(mortar);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int row = 0; row * bh < TileSize; ++row) {
        // Odd rows move by half a brick to give the usual bond. With bw 16 the bricks start at -16
        // in even rows and at -8 in odd ones; starting left of the tile fills the half brick at
        // its edge.
        const int offset = (row % 2) ? bw / 2 : 0;
        for (int x = -bw + offset; x < TileSize; x += bw) {
            const QColor c = shade(brick, n.range(-18, 18));
            p.setBrush(c);
            // The brick is inset by one pixel on each side, so the mortar filled in before shows
            // as a joint two pixels wide between neighbours. A 16 by 8 brick paints 14 by 6
            // pixels.
            p.drawRect(x + 1, row * bh + 1, bw - 2, bh - 2);
            p.setBrush(shade(c, 30));
            // A one-pixel lighter line along the top edge makes the brick look raised.
            p.drawRect(x + 1, row * bh + 1, bw - 2, 1);
        }
    }
}

void planks(QImage &img, const QColor &wood, int width, bool horizontal, Noise &n)
{
    grain(img, wood, 8, n);
    QPainter p(&img);
    for (int i = 0; i * width < TileSize; ++i) {
        const QColor c = shade(wood, n.range(-20, 20));
        const QRect band = horizontal ? QRect(0, i * width, TileSize, width) : QRect(i * width, 0, width, TileSize);
        // The last line of the band is left out for the dark seam drawn next. With width 8,
        // horizontal plank 1 covers rows 8 to 15: rows 8 to 14 get the colour and row 15 the seam.
        p.fillRect(band.adjusted(0, 0, horizontal ? 0 : -1, horizontal ? -1 : 0), c);
        p.setPen(shade(wood, -60));
        if (horizontal)
            p.drawLine(0, band.bottom(), TileSize - 1, band.bottom());
        else
            p.drawLine(band.right(), 0, band.right(), TileSize - 1);
        // grain streaks and a nail or two
        p.setPen(shade(c, -22));
        for (int k = 0; k < 3; ++k) {
            // The streak's place b skips the plank's first line and its seam: 1 to 6 for width 8,
            // 1 to 2 for width 4. A width below 3 would leave range() with no values. Streaks
            // running past the tile's end are clipped.
            const int a = n.range(0, TileSize - 8), b = n.range(1, width - 2);
            if (horizontal)
                p.drawLine(a, band.top() + b, a + n.range(4, 10), band.top() + b);
            else
                p.drawLine(band.left() + b, a, band.left() + b, a + n.range(4, 10));
        }
    }
}

void water(QImage &img, const QColor &base, const QColor &wave, Noise &n)
{
    grain(img, base, 6, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(wave, 1.2));
    for (int i = 0; i < 5; ++i) {
        // Each wave has its own strip of height, from 3 to 5 for the first to 27 to 29 for the
        // fifth, so they spread over the tile instead of bunching up.
        const double x = n.range(0, 22), y = 3 + i * 6 + n.range(0, 2);
        QPainterPath path(QPointF(x, y));
        // Two joined curves make one wave 12 pixels long, a crest and then a trough. A quadratic
        // curve gets only halfway to its control point, so the offset of 3 gives a swing of 1.5
        // pixels.
        path.quadTo(x + 3, y - 3, x + 6, y);
        path.quadTo(x + 9, y + 3, x + 12, y);
        p.drawPath(path);
    }
}

void tiledFloor(QImage &img, const QColor &a, const QColor &b, const QColor &grout, int cell, Noise &n)
{
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x) {
            // Cells alternate like a chessboard. With cell 8, pixel (9, 3) lies in cell (1, 0),
            // whose sum is odd, so it takes colour b.
            const bool odd = ((x / cell) + (y / cell)) % 2;
            QColor c = shade(odd ? b : a, n.range(-5, 5));
            // Grout runs along the left and top line of a cell only. Where cell divides the tile
            // size, as 8 and 16 do, tiles laid side by side then get single grout lines and not
            // double ones.
            if (x % cell == 0 || y % cell == 0)
                c = grout;
            img.setPixelColor(x, y, c);
        }
}

void stones(QImage &img, const QColor &stone, const QColor &gap, int count, int minR, int maxR, Noise &n)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        const int r = n.range(minR, maxR);
        const int x = n.range(0, TileSize - 1), y = n.range(0, TileSize - 1);
        const QColor c = shade(stone, n.range(-20, 20));
        p.setPen(QPen(gap, 1));
        p.setBrush(c);
        // Stones are slightly flattened ellipses, and later ones cover earlier ones. Centres may
        // lie on the border, where the stone is cut off.
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(c, 35));
        // The highlight sits up and to the left, as if lit from there. For r = 6 it is moved by 2
        // pixels each way and has radii 2 and 1.5.
        p.drawEllipse(QPointF(x - r / 3.0, y - r / 3.0), r / 3.0, r / 4.0);
    }
}

void roundTree(QImage &img, Noise &n)
{
    grass(img, QColor(72, 140, 56), n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The shapes go from back to front: a translucent shadow that lets the grass show through, the
    // trunk, then three ever lighter and smaller crowns. Only the grass uses the generator here.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QRectF(6, 22, 22, 8));
    p.setBrush(QColor(105, 70, 35));
    p.drawRect(14, 18, 5, 10);
    p.setBrush(QColor(25, 85, 30));
    p.drawEllipse(QRectF(3, 1, 26, 22));
    p.setBrush(QColor(45, 120, 45));
    p.drawEllipse(QRectF(7, 3, 16, 13));
    p.setBrush(QColor(80, 160, 70));
    p.drawEllipse(QRectF(10, 5, 7, 5));
}

void pineTree(QImage &img, Noise &n)
{
    grass(img, QColor(95, 150, 70), n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(14, 24, 4, 7);
    const QColor greens[] = {QColor(20, 70, 40), QColor(30, 90, 50), QColor(40, 110, 60)};
    for (int i = 0; i < 3; ++i) {
        // The three tiers start at y 1, 7 and 13 and are 12 high, so each lower and wider one
        // covers the bottom half of the tier above. The last ends at y 25, just over the top of
        // the trunk at 24.
        const double top = 1 + i * 6, half = 7 + i * 3.5;
        QPolygonF tri;
        tri << QPointF(16, top) << QPointF(16 + half, top + 12) << QPointF(16 - half, top + 12);
        p.setBrush(greens[i]);
        p.drawPolygon(tri);
    }
}

void boulder(QImage &img, Noise &n)
{
    grass(img, QColor(80, 145, 60), n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(QColor(120, 120, 118));
    // drawPolygon joins the last point back to the first, so the outline needs no closing point.
    QPolygonF rock;
    rock << QPointF(3, 26) << QPointF(5, 12) << QPointF(12, 5) << QPointF(22, 4) << QPointF(29, 12)
         << QPointF(30, 25) << QPointF(24, 30) << QPointF(8, 30);
    p.drawPolygon(rock);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(165, 165, 160));
    p.drawEllipse(QRectF(9, 8, 11, 7));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.drawLine(17, 16, 22, 24);
    p.drawLine(22, 24, 26, 22);
}

void hedge(QImage &img, Noise &n)
{
    grain(img, QColor(30, 80, 30), 8, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Overlapping leaf clumps in varied greens hide most of the ground; the berries follow so that
    // they stay on top.
    for (int i = 0; i < 22; ++i) {
        p.setBrush(shade(QColor(45, 115, 40), n.range(-25, 25)));
        const int x = n.range(0, 28), y = n.range(0, 28);
        p.drawEllipse(QRectF(x - 3, y - 3, 9, 8));
    }
    p.setBrush(QColor(200, 30, 40));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QRectF(n.range(3, 28), n.range(3, 28), 2.5, 2.5));
}

void cliff(QImage &img, Noise &n)
{
    grain(img, QColor(105, 90, 78), 12, n);
    QPainter p(&img);
    p.setPen(QPen(QColor(55, 45, 40), 1));
    for (int i = 0; i < 6; ++i) {
        int x = n.range(0, 31), y = 0;
        // A crack wanders down from the top edge. Each step goes 3 to 7 pixels lower, so the loop
        // ends after 5 to 11 pieces, and x may drift outside the tile, where nothing is painted.
        while (y < TileSize) {
            const int nx = x + n.range(-3, 3), ny = y + n.range(3, 7);
            p.drawLine(x, y, nx, ny);
            x = nx;
            y = ny;
        }
    }
    p.setPen(QPen(QColor(150, 135, 120), 1));
    for (int i = 0; i < 4; ++i) {
        const int y = n.range(2, 30);
        p.drawLine(0, y, n.range(6, 14), y);
    }
}

void logWall(QImage &img, Noise &n)
{
    // Four upright planks of width 8 serve as logs. The ellipses below are 4 wide and start 2
    // pixels in, which centres one on each log, so both numbers depend on this width.
    planks(img, QColor(100, 62, 32), 8, false, n);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 35, 15));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(i * 8 + 2, 2, 4, 4));
    p.fillRect(0, 14, TileSize, 3, QColor(70, 45, 20));
}

void flowers(QImage &img, Noise &n)
{
    grass(img, QColor(90, 170, 70), n);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    const QColor petals[] = {QColor(230, 60, 70), QColor(250, 220, 60), QColor(245, 245, 245), QColor(200, 90, 220)};
    for (int i = 0; i < 10; ++i) {
        const int x = n.range(2, 28), y = n.range(2, 28);
        // The remainder walks through the four petal colours, so ten flowers use the first two
        // colours three times and the others twice.
        p.setBrush(petals[i % 4]);
        // Two crossing bars of three pixels form the flower, and the centre pixel is then painted
        // over. Positions from 2 to 28 keep the whole cross inside the tile.
        p.drawRect(x - 1, y, 3, 1);
        p.drawRect(x, y - 1, 1, 3);
        p.setBrush(QColor(250, 180, 40));
        p.drawRect(x, y, 1, 1);
    }
}

void carpet(QImage &img, Noise &n)
{
    grain(img, QColor(160, 30, 45), 6, n);
    QPainter p(&img);
    p.setPen(QPen(QColor(225, 185, 60), 2));
    // Without a brush only the outlines are painted, so the grain stays visible inside the border
    // and the diamond.
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, 25, 25);
    p.setPen(QPen(QColor(225, 185, 60), 1));
    QPolygon diamond;
    diamond << QPoint(16, 8) << QPoint(24, 16) << QPoint(16, 24) << QPoint(8, 16);
    p.drawPolygon(diamond);
}

void marble(QImage &img, Noise &n)
{
    tiledFloor(img, QColor(226, 226, 232), QColor(214, 214, 222), QColor(170, 170, 180), 16, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(175, 175, 190), 0.8));
    for (int i = 0; i < 4; ++i) {
        // The start, control and end points all lie inside the tile, and a Bezier curve stays
        // within the hull of its points, so the veins do not run off the edge.
        QPainterPath vein(QPointF(n.range(0, 31), n.range(0, 31)));
        vein.cubicTo(n.range(0, 31), n.range(0, 31), n.range(0, 31), n.range(0, 31), n.range(0, 31), n.range(0, 31));
        p.drawPath(vein);
    }
}

void herringbone(QImage &img, Noise &n)
{
    img.fill(QColor(120, 80, 60));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int by = 0; by < TileSize; by += 8)
        for (int bx = 0; bx < TileSize; bx += 8) {
            p.setBrush(shade(QColor(195, 120, 80), n.range(-20, 20)));
            // Blocks of 8 pixels alternate in direction: block (0, 0) gets two upright bars and
            // block (8, 0) two lying ones. The bars leave gaps through which the darker fill shows
            // as joints.
            if (((bx + by) / 8) % 2)
                p.drawRect(bx, by + 1, 7, 3), p.drawRect(bx, by + 5, 7, 2);
            else
                p.drawRect(bx + 1, by, 3, 7), p.drawRect(bx + 5, by, 2, 7);
        }
}

void blueTiles(QImage &img, Noise &n)
{
    tiledFloor(img, QColor(70, 110, 175), QColor(95, 140, 200), QColor(220, 225, 235), 8, n);
}

void bridge(QImage &img, Noise &n)
{
    planks(img, QColor(190, 150, 95), 4, true, n);
    QPainter p(&img);
    // The side beams are painted over the ends of the planks, in columns 0 to 2 and 29 to 31. The
    // nails at columns 5 and 26 sit just inside them.
    p.fillRect(0, 0, 3, TileSize, QColor(90, 60, 30));
    p.fillRect(29, 0, 3, TileSize, QColor(90, 60, 30));
    p.setPen(QColor(60, 40, 20));
    for (int y = 2; y < TileSize; y += 8) {
        p.drawPoint(5, y);
        p.drawPoint(26, y);
    }
}

void dunes(QImage &img, Noise &n)
{
    grain(img, QColor(232, 182, 100), 6, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 140, 70), 1.5));
    for (int i = 0; i < 4; ++i) {
        const double y = 4 + i * 8;
        QPainterPath ridge(QPointF(0, y));
        // Each ridge leaves the right edge at the height where it enters on the left, so ridges
        // run on unbroken across neighbouring dune tiles.
        ridge.cubicTo(8, y - 4, 20, y + 4, 32, y);
        p.drawPath(ridge);
    }
}

void swamp(QImage &img, Noise &n)
{
    water(img, QColor(55, 100, 85), QColor(95, 140, 120), n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const QPointF c(n.range(5, 26), n.range(5, 26));
        p.setBrush(QColor(70, 160, 60));
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 30 and spanning 300 degrees leaves a notch of 60 degrees on the right side
        // of the leaf.
        p.drawPie(QRectF(c.x() - 5, c.y() - 4, 10, 8), 30 * 16, 300 * 16);
    }
}

void deadTree(QImage &img, Noise &n)
{
    grain(img, QColor(140, 110, 70), 10, n);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pens of 3, 2 and 1 pixels taper the tree from trunk to twigs, and the round caps smooth the
    // joints between lines.
    p.setPen(QPen(QColor(70, 55, 45), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 30, 16, 12);
    p.setPen(QPen(QColor(70, 55, 45), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(16, 18, 7, 9);
    p.drawLine(16, 15, 25, 6);
    p.drawLine(16, 12, 14, 2);
    p.setPen(QPen(QColor(70, 55, 45), 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(7, 9, 4, 10);
    p.drawLine(25, 6, 29, 7);
    p.drawLine(21, 10, 23, 14);
}

void castleWall(QImage &img, Noise &n)
{
    bricks(img, QColor(85, 85, 100), QColor(40, 40, 50), 16, 10, n);
    QPainter p(&img);
    // The top five rows are covered first, hiding the bricks there, and the battlements are set on
    // that strip. They are 6 wide and start at 1, 11, 21 and 31, the last one cut off by the edge.
    p.fillRect(0, 0, TileSize, 5, QColor(40, 40, 50));
    for (int x = 0; x < TileSize; x += 10)
        p.fillRect(x + 1, 0, 6, 5, QColor(110, 110, 125));
}

QImage drawTile(int code)
{
    // A new QImage holds undefined pixels, so it is filled before anything is drawn on it.
    QImage img(TileSize, TileSize, QImage::Format_RGB32);
    img.fill(Qt::black);
    // A fresh generator per tile makes the picture depend on the code alone, not on which tiles
    // were painted before.
    Noise n(static_cast<uint32_t>(code));
    switch (code) {
    case 1: grass(img, QColor(70, 150, 60), n); break;
    case 2: bricks(img, QColor(130, 130, 130), QColor(70, 70, 70), 16, 8, n); break;
    case 3: water(img, QColor(40, 95, 205), QColor(170, 210, 255), n); break;
    case 4:
        grain(img, QColor(150, 110, 62), 12, n);
        dots(img, QColor(115, 80, 45), 12, 2, n);
        break;
    case 5:
        grain(img, QColor(228, 205, 135), 9, n);
        dots(img, QColor(200, 175, 110), 14, 1, n);
        break;
    case 6: roundTree(img, n); break;
    case 7: planks(img, QColor(175, 122, 70), 8, true, n); break;
    case 8: boulder(img, n); break;
    case 9: bricks(img, QColor(170, 62, 45), QColor(205, 195, 175), 12, 6, n); break;
    case 10: water(img, QColor(18, 38, 120), QColor(70, 100, 190), n); break;
    case 11: hedge(img, n); break;
    case 12: pineTree(img, n); break;
    case 13: cliff(img, n); break;
    case 14: logWall(img, n); break;
    case 15: flowers(img, n); break;
    case 16:
        // The dark ground is what shows between the stones drawn next, so it acts as the joints of
        // the paving.
        grain(img, QColor(90, 90, 85), 6, n);
        stones(img, QColor(155, 155, 145), QColor(70, 70, 65), 16, 4, 6, n);
        break;
    case 17:
        grain(img, QColor(38, 105, 38), 10, n);
        blades(img, QColor(70, 150, 60), 30, 6, n);
        break;
    case 18: tiledFloor(img, QColor(205, 205, 192), QColor(160, 160, 150), QColor(120, 120, 112), 8, n); break;
    case 19:
        grain(img, QColor(212, 182, 112), 8, n);
        stones(img, QColor(150, 145, 140), QColor(110, 100, 90), 7, 1, 2, n);
        break;
    case 20: carpet(img, n); break;
    case 21:
        grain(img, QColor(120, 86, 52), 12, n);
        stones(img, QColor(140, 130, 120), QColor(80, 60, 40), 5, 2, 4, n);
        break;
    case 22: marble(img, n); break;
    case 23: herringbone(img, n); break;
    case 24:
        grain(img, QColor(165, 170, 72), 12, n);
        blades(img, QColor(200, 190, 100), 24, 3, n);
        break;
    case 25:
        grain(img, QColor(150, 140, 126), 22, n);
        dots(img, QColor(95, 90, 85), 30, 1, n);
        dots(img, QColor(200, 195, 185), 20, 1, n);
        break;
    case 26: blueTiles(img, n); break;
    case 27: bridge(img, n); break;
    case 28: dunes(img, n); break;
    case 29: swamp(img, n); break;
    case 30: deadTree(img, n); break;
    case 31: castleWall(img, n); break;
    // A code without a case gives a null image. Raising FloorTileCount therefore needs a new case
    // here as well, or the list would hold a null picture.
    default: return {};
    }
    return img;
}

} // namespace

const QList<QImage> &floorTiles()
{
    // The static is initialised once, by the lambda called on the spot. The returned reference
    // stays valid for the rest of the run.
    static const QList<QImage> tiles = [] {
        QList<QImage> list;
        for (int code = 1; code <= FloorTileCount; ++code)
            list.append(drawTile(code));
        return list;
    }();
    return tiles;
}

QImage floorTile(int code)
{
    // The check comes before the lookup because at() needs a valid index. Code 1 is element 0 and
    // code 31 is element 30.
    if (code < 1 || code > FloorTileCount)
        return {};
    return floorTiles().at(code - 1);
}

} // namespace tarrow
