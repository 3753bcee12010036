/*
 * Turns a table of small vector drawings, keyed by button name, into toolbar icons at several
 * pixel sizes. A request for an icon looks its key up in a cache of finished images, and the first
 * use of that cache runs every drawing once per size. Both the table and the cache are
 * function-local statics, built on first use and not changed afterwards, so later calls just read
 * them. Drawing goes into QImage and may run off the GUI thread, while the conversion to QPixmap
 * is left to the moment a QIcon is requested.
 */
#include "toolicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QImage>
#include <QPixmap>

#include <array>

#include <cmath>
#include <functional>
#include <map>

namespace quillon {

namespace {

// Every icon is drawn on a 16 by 16 grid; coordinates are pixel centres.
using Draw = std::function<void(QPainter &)>;

// The drawings share these colours and derive shades from them with lighter() and darker(), so
// changing one alters several icons at once.
const QColor Ink(30, 30, 30);
const QColor Paper(250, 250, 245);
const QColor Blue(40, 90, 200);
const QColor Red(200, 40, 40);
const QColor Yellow(240, 200, 40);
const QColor Green(40, 150, 60);
const QColor Grey(130, 130, 130);

// Replaces the whole pen but leaves the brush alone, so a drawing sets its fill separately. The
// square cap extends a line by half its width at both ends, which makes a line between two pixel
// centres cover both end pixels.
void pen(QPainter &p, const QColor &c, double w = 1.0)
{
    QPen q(c, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(q);
}

// The sheet is a rectangle with its top right corner cut off from (10.5, 1.5) to (13.5, 4.5). The
// fold is a polyline because that is never filled. Pen and brush are left changed for the caller.
void page(QPainter &p)
{
    pen(p, Ink);
    p.setBrush(Paper);
    QPolygonF sheet({{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}});
    p.drawPolygon(sheet);
    p.drawPolyline(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
}

// With the brush cleared, the two ellipses stay open rings.
void scissors(QPainter &p)
{
    pen(p, Ink);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4.5, 1.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(11.5, 1.5), QPointF(5.5, 10.5));
    pen(p, Red, 1.5);
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
}

// The entries run later, from render(), each time on a new painter, so they need not restore the
// pen or brush they change. They must keep to the 16-unit grid, since render() does the scaling.
// Being a map, the table is ordered by key and not by the order written here.
const std::map<QString, Draw> &drawings()
{
    static const std::map<QString, Draw> all = {
        {QStringLiteral("cmNew"), [](QPainter &p) {
             page(p);
             pen(p, Yellow, 1.5);
             p.drawLine(QPointF(6, 8), QPointF(11, 8));
             p.drawLine(QPointF(8.5, 5.5), QPointF(8.5, 10.5));
         }},
        {QStringLiteral("cmOpen"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Yellow.darker(115));
             p.drawPolygon(QPolygonF({{1.5, 3.5}, {5.5, 3.5}, {6.5, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {1.5, 13.5}}));
             p.setBrush(Yellow);
             p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {1.5, 13.5}}));
         }},
        {QStringLiteral("cmSave"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Blue);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(Grey.lighter(140));
             p.drawRect(QRectF(3.5, 9.5, 9, 5));
             // fillRect() ignores the current pen and brush, so this patch has no outline. Whole
             // numbers are pixel edges here: it covers columns 9 and 10, rows 2 to 5.
             p.fillRect(QRectF(9, 2, 2, 4), Ink);
         }},
        {QStringLiteral("cmCopy"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Paper);
             p.drawRect(QRectF(1.5, 1.5, 8, 10));
             p.setBrush(Blue.lighter(170));
             p.drawRect(QRectF(6.5, 4.5, 8, 10));
             pen(p, Blue);
             for (double y : {7.5, 9.5, 11.5})
                 p.drawLine(QPointF(8.5, y), QPointF(12.5, y));
         }},
        {QStringLiteral("cmCut"), [](QPainter &p) { scissors(p); }},
        {QStringLiteral("cmPaste"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(QColor(170, 120, 60));
             p.drawRect(QRectF(2.5, 2.5, 10, 12));
             p.setBrush(Grey.lighter(150));
             p.drawRect(QRectF(5.5, 1.5, 4, 3));
             p.setBrush(Paper);
             p.drawRect(QRectF(7.5, 6.5, 7, 8));
         }},
        {QStringLiteral("cmProps"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Paper);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             // The three lines sit at y = 4.5, 8 and 11.5 with widths 1, 2 and 3. They therefore
             // span y 4 to 5, 7 to 9 and 10 to 13, which are whole pixel rows at size 16.
             for (int i = 0; i < 3; ++i) {
                 const double y = 4.5 + 3.5 * i;
                 pen(p, Ink, 1.0 + i);
                 p.drawLine(QPointF(4, y), QPointF(12, y));
             }
         }},
        {QStringLiteral("cmUndo"), [](QPainter &p) {
             QPen q(Blue, 2.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
             p.setPen(q);
             p.setBrush(Qt::NoBrush);
             // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
             // o'clock. This one starts at 180 degrees, the left edge, and the negative span takes
             // it clockwise over the top to the lower right. The arrowhead below is centred on x =
             // 3.5, where the arc starts.
             p.drawArc(QRectF(3.5, 4.5, 10, 9), 180 * 16, -250 * 16);
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawPolygon(QPolygonF({{0.5, 8.5}, {6.5, 8.5}, {3.5, 12.5}}));
         }},
        {QStringLiteral("cmPrint"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 1.5, 7, 5));
             p.setBrush(Grey.lighter(130));
             p.drawRect(QRectF(1.5, 6.5, 13, 6));
             p.setBrush(Paper);
             p.drawRect(QRectF(4.5, 10.5, 7, 4));
             p.fillRect(QRectF(12, 8, 1.5, 1.5), Green);
         }},
        {QStringLiteral("cmPencil"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Yellow);
             p.drawPolygon(QPolygonF({{11.5, 1.5}, {14.5, 4.5}, {5.5, 13.5}, {2.5, 10.5}}));
             p.setBrush(Paper);
             p.drawPolygon(QPolygonF({{2.5, 10.5}, {5.5, 13.5}, {1.5, 14.5}}));
         }},
        {QStringLiteral("cmStar"), [](QPainter &p) {
             pen(p, Ink);
             const QPointF c(2.5, 13.5);
             // Five rays fan out from the lower left corner at 0, 22.5, 45, 67.5 and 90 degrees.
             // The sine is subtracted because y grows downwards: i = 4 ends at (2.5, 1.5),
             // straight up.
             for (int i = 0; i < 5; ++i) {
                 const double a = (i * 22.5) * M_PI / 180.0;
                 p.drawLine(c, QPointF(2.5 + 12 * std::cos(a), 13.5 - 12 * std::sin(a)));
             }
         }},
        {QStringLiteral("cmVertLine"), [](QPainter &p) {
             // A line of width 2 is centred on a pixel edge, not a pixel centre, so that it fills
             // columns 7 and 8 completely.
             pen(p, Ink, 2);
             p.drawLine(QPointF(8, 2), QPointF(8, 14));
         }},
        {QStringLiteral("cmHorzLine"), [](QPainter &p) {
             pen(p, Ink, 2);
             p.drawLine(QPointF(2, 8), QPointF(14, 8));
         }},
        {QStringLiteral("cmDiagLineRL"), [](QPainter &p) {
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(13, 3), QPointF(3, 13));
         }},
        {QStringLiteral("cmDiagLineLR"), [](QPainter &p) {
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(3, 3), QPointF(13, 13));
         }},
        {QStringLiteral("cmCross"), [](QPainter &p) {
             pen(p, Ink, 2);
             p.drawLine(QPointF(2, 8), QPointF(14, 8));
             p.drawLine(QPointF(8, 2), QPointF(8, 14));
         }},
        {QStringLiteral("cmDiagCross"), [](QPainter &p) {
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(3, 3), QPointF(13, 13));
             p.drawLine(QPointF(13, 3), QPointF(3, 13));
         }},
        {QStringLiteral("cmPolygon"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Green.lighter(160));
             p.drawPolygon(QPolygonF({{2.5, 6.5}, {8.5, 1.5}, {14.5, 5.5}, {11.5, 14.5}, {4.5, 12.5}}));
         }},
        {QStringLiteral("cmGetCol"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Grey.lighter(140));
             p.drawPolygon(QPolygonF({{9.5, 3.5}, {12.5, 6.5}, {5.5, 13.5}, {2.5, 14.5}, {3.5, 11.5}}));
             p.setBrush(Red);
             p.drawEllipse(QPointF(12.5, 3.5), 2.5, 2.5);
         }},
        {QStringLiteral("cmErase"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(QColor(240, 150, 170));
             p.drawPolygon(QPolygonF({{6.5, 3.5}, {14.5, 3.5}, {9.5, 12.5}, {1.5, 12.5}}));
             p.setBrush(Paper);
             p.drawPolygon(QPolygonF({{4.5, 7.5}, {12.5, 7.5}, {9.5, 12.5}, {1.5, 12.5}}));
         }},
        {QStringLiteral("cmInsertText"), [](QPainter &p) {
             QPen q(Ink, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
             p.setPen(q);
             p.drawLine(QPointF(3, 3), QPointF(13, 3));
             p.drawLine(QPointF(8, 3), QPointF(8, 14));
             pen(p, Ink);
             p.drawLine(QPointF(5.5, 14.5), QPointF(10.5, 14.5));
         }},
        {QStringLiteral("cmBrush"), [](QPainter &p) {
             pen(p, QColor(150, 90, 40), 2);
             p.drawLine(QPointF(13, 2), QPointF(8, 8));
             // Without a pen the blob and the one-unit drops keep their exact size; an outline
             // would widen them on all sides.
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawEllipse(QPointF(6, 10), 3, 3);
             p.setBrush(Ink);
             for (const QPointF &d : {QPointF(2.5, 13.5), QPointF(5.5, 14.5), QPointF(1.5, 10.5), QPointF(9.5, 14.5)})
                 p.drawRect(QRectF(d, QSizeF(1, 1)));
         }},
        {QStringLiteral("cmStLine"), [](QPainter &p) {
             pen(p, Ink, 1.5);
             p.drawLine(QPointF(2, 12), QPointF(14, 4));
             // The end boxes are centred on the line's ends, (2, 12) and (14, 4), and must be
             // drawn after it so that their fill hides the line inside them.
             p.setBrush(Paper);
             pen(p, Ink);
             p.drawRect(QRectF(0.5, 10.5, 3, 3));
             p.drawRect(QRectF(12.5, 2.5, 3, 3));
         }},
        {QStringLiteral("cmFillRgn"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Grey.lighter(150));
             p.drawPolygon(QPolygonF({{2.5, 7.5}, {7.5, 2.5}, {13.5, 8.5}, {8.5, 13.5}}));
             // The blue triangle shares three corners with the outlined shape and is painted over
             // its lower half without a pen of its own.
             p.setPen(Qt::NoPen);
             p.setBrush(Blue);
             p.drawPolygon(QPolygonF({{2.5, 7.5}, {13.5, 8.5}, {8.5, 13.5}}));
             p.drawEllipse(QPointF(14, 13), 1.5, 2);
         }},
        {QStringLiteral("cmCircRect"), [](QPainter &p) {
             pen(p, Ink);
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1.5, 1.5, 8, 8));
             p.setBrush(Red.lighter(150));
             p.drawEllipse(QPointF(10.5, 10.5), 4.5, 4.5);
         }},
    };
    return all;
}

// The length of this array also sets how many images are stored per key, and the two are matched
// by index.
constexpr std::array<int, 3> IconSizes = {16, 24, 32};

// Pen widths scale along with the coordinates: at size 24 the factor is 1.5, so a pen of width 1
// becomes 1.5 pixels wide.
QImage render(const Draw &draw, int size)
{
    QImage px(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting or the unpainted
    // parts would show garbage.
    px.fill(Qt::transparent);
    QPainter p(&px);
    // At 16 one grid unit is one pixel and the lines stay crisp without smoothing. At 24 a
    // coordinate such as 1.5 lands on 2.25, between pixel centres, so the edges are smoothed.
    p.setRenderHint(QPainter::Antialiasing, size != 16);
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    return px;
}

using IconImages = std::map<QString, std::array<QImage, IconSizes.size()>>;

// Images, not pixmaps, so that they can be drawn away from the GUI thread.
const IconImages &iconImages()
{
    // The language runs this initialiser once, and a second thread arriving meanwhile blocks until
    // it has finished, so no separate lock is needed.
    static const IconImages all = [] {
        IconImages images;
        for (const auto &[key, draw] : drawings())
            for (size_t i = 0; i < IconSizes.size(); ++i)
                images[key][i] = render(draw, IconSizes[i]);
        return images;
    }();
    return all;
}

} // namespace

// Called for its side effect of filling the cache; the returned reference is dropped, and repeated
// calls draw nothing more.
void drawToolIcons()
{
    iconImages();
}

// Call this on the GUI thread, because QPixmap belongs there. If the cache is still empty, the
// call draws all icons first. The key must match exactly, including case; an unknown one gives a
// null icon.
QIcon toolIcon(const QString &key)
{
    const auto &all = iconImages();
    const auto it = all.find(key);
    if (it == all.end())
        return {};
    // All the sizes go into one QIcon, which lets Qt pick the best match for the size a button
    // asks for.
    QIcon icon;
    for (const QImage &image : it->second)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// Reads the table alone, so it does not trigger any drawing. The keys come out in sorted order,
// with cmBrush first although cmNew heads the table.
QStringList toolIconKeys()
{
    QStringList keys;
    for (const auto &kv : drawings())
        keys << kv.first;
    return keys;
}

} // namespace quillon
