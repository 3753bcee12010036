#include "picturebox.h"

#include "core/floodfill.h"
#include "core/runtime.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quillon {

namespace {

// On and off lengths of the one-pixel line styles 1..4 (dash, dot, dash-dot, dash-dot-dot).
const std::vector<int> &stylePattern(int style)
{
    static const std::vector<int> none;
    static const std::vector<int> patterns[] = {
        {6, 3}, {1, 2}, {6, 2, 1, 2}, {6, 2, 1, 2, 1, 2},
    };
    if (style >= 1 && style <= 4)
        return patterns[style - 1];
    // Style 0 and the styles above 4 have no pattern; callers take the empty list as a solid line.
    return none;
}

// The points of a circle outline (as its eight octants give them) in their order along the
// circle, each once, starting at the rightmost point and going on through the lower half.
std::vector<QPoint> alongCircle(const std::vector<QPoint> &octants)
{
    // circlePoints adds eight points a step, so n is its step count. A radius of 0 gives one point
    // and so n = 0; circle calls this only when there is more than one point.
    const size_t n = octants.size() / 8;
    std::vector<QPoint> out;
    out.reserve(octants.size());
    auto add = [&](QPoint p) {
        if (out.empty() || out.back() != p)
            out.push_back(p);
    };
    for (int o = 0; o < 8; ++o) {
        // Octants 0, 2, 4, 6 run in the order they were made; 1, 3, 5, 7 the other way.
        for (size_t k = 0; k < n; ++k) {
            // Walking the odd octants backwards makes each octant start where the one before it
            // ended. Radius 2 has n = 2: octant 0 gives (2,0), (2,1), octant 1 gives (1,2), (0,2),
            // and octant 2 starts at (0,2) again, which add drops.
            const size_t i = (o % 2 == 0) ? k : n - 1 - k;
            add(octants[i * 8 + size_t(o)]);
        }
    }
    // The last octant ends on the starting point again, which add cannot notice as it compares
    // neighbours only; left in, that point would use up two steps of a dash pattern.
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    return out;
}

double squaredDistanceToSegment(QPoint p, QPoint a, QPoint b)
{
    const double vx = b.x() - a.x(), vy = b.y() - a.y(), vv = vx * vx + vy * vy;
    const double px = p.x() - a.x(), py = p.y() - a.y();
    const double s = vv > 0 ? std::clamp((px * vx + py * vy) / vv, 0.0, 1.0) : 0.0;
    const double qx = px - s * vx, qy = py - s * vy;
    return qx * qx + qy * qy;
}

// A flattened curve with every run of points that lies within half a pixel of one
// straight segment replaced by that segment (a spike that turns back keeps its tip).
std::vector<QPoint> straightened(const std::vector<QPoint> &path)
{
    std::vector<QPoint> out{path.front()};
    size_t a = 0;
    auto near = [&](size_t e) {
        for (size_t q = a + 1; q < e; ++q)
            if (squaredDistanceToSegment(path[q], path[a], path[e]) > 0.25)
                return false;
        return true;
    };
    while (a + 1 < path.size()) {
        size_t e = a + 1;
        while (e + 1 < path.size() && near(e + 1))
            ++e;
        out.push_back(path[e]);
        a = e;
    }
    return out;
}

} // namespace

// Walks a line style's on and off lengths pixel by pixel; the solid style is always on.
struct PictureBox::Dashes
{
    explicit Dashes(const std::vector<int> &p) : pattern(p), left(p.empty() ? 0 : p[0]) {}
    // Whether the next pixel is drawn; moves on by one pixel.
    bool next()
    {
        if (pattern.empty())
            return true;
        const bool on = seg % 2 == 0;
        if (--left == 0) {
            seg = (seg + 1) % pattern.size();
            left = pattern[seg];
        }
        return on;
    }
    const std::vector<int> &pattern;
    size_t seg = 0;
    int left;
};

PictureBox::PictureBox(uint32_t backColor, uint32_t foreColor, QObject *parent)
    : QObject(parent), m_foreColor(foreColor), m_backColor(backColor)
{
}

QRgb PictureBox::toRgb(uint32_t bgr)
{
    if (kit::isSystemColour(bgr))
        return kit::colourFromBgr(bgr).rgb() | 0xFF000000u;
    // Red and blue trade places: 0x000000FF, red in BGR, becomes 0xFFFF0000.
    return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

void PictureBox::setSize(int w, int h)
{
    w = std::max(0, w);
    h = std::max(0, h);
    if (w == m_w && h == m_h)
        return;
    QImage next;
    if (w > 0 && h > 0) {
        next = QImage(w, h, QImage::Format_RGB32);
        if (next.isNull()) // no memory for it: keep the old picture
            return;
        next.fill(toRgb(m_backColor));
        if (!m_img.isNull()) {
            const int cw = std::min(w, m_w), ch = std::min(h, m_h);
            for (int y = 0; y < ch; ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(m_img.constScanLine(y)), cw,
                            reinterpret_cast<QRgb *>(next.scanLine(y)));
        }
    }
    m_img = next;
    m_w = w;
    m_h = h;
    Q_EMIT sizeChanged(size());
    Q_EMIT changed(QRect(0, 0, m_w, m_h));
}

void PictureBox::setPicture(const QImage &picture)
{
    QImage next;
    if (!picture.isNull()) {
        if (picture.hasAlphaChannel()) {
            next = QImage(picture.size(), QImage::Format_RGB32);
            next.fill(toRgb(m_backColor));
            QPainter p(&next);
            p.drawImage(0, 0, picture);
        } else {
            next = picture.convertToFormat(QImage::Format_RGB32);
        }
    }
    m_img = next;
    // size() reads m_w and m_h, which still hold the old size although m_img is already replaced.
    const QSize old = size();
    m_w = m_img.width();
    m_h = m_img.height();
    if (old != size())
        Q_EMIT sizeChanged(size());
    Q_EMIT changed(QRect(0, 0, m_w, m_h));
    Q_EMIT pictureAssigned();
}

void PictureBox::copyPictureFrom(const PictureBox &other)
{
    const QImage &src = other.image();
    if (src.isNull() || m_img.size() != src.size() || m_img.format() != src.format()
        || m_img.bytesPerLine() != src.bytesPerLine()) {
        setPicture(src.copy()); // a picture of its own, so neither box copies later
        // A null image can still have a size such as 0 by 5; setPicture left this box at 0 by 0,
        // so the size is taken over separately.
        if (src.isNull())
            setSize(other.width(), other.height());
        return;
    }
    uchar *dst = m_img.bits();
    std::copy_n(src.constBits(), src.sizeInBytes(), dst);
    Q_EMIT changed(QRect(0, 0, m_w, m_h));
    Q_EMIT pictureAssigned();
}

void PictureBox::clearPicture()
{
    if (!m_img.isNull())
        m_img.fill(toRgb(m_backColor));
    Q_EMIT changed(QRect(0, 0, m_w, m_h));
}

int32_t PictureBox::point(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_img.isNull())
        return Invalid;
    // toBgr drops the alpha byte, so a real pixel lies in 0 to 0xFFFFFF and cannot be mistaken for
    // Invalid.
    return int32_t(toBgr(reinterpret_cast<const QRgb *>(m_img.constScanLine(y))[x]));
}

void PictureBox::applyPixel(QRgb *px, QRgb colour) const
{
    // Inverting ignores the colour. The complement clears the alpha byte too, so it is set again:
    // 0xFFFF0000 becomes 0xFF00FFFF. Modes other than Invert all store the colour.
    if (m_drawMode == Invert)
        *px = ~*px | 0xFF000000u;
    else
        *px = colour;
}

void PictureBox::plot(const Points &pts, uint32_t colour)
{
    if (m_img.isNull() || pts.empty())
        return;
    const QRgb c = toRgb(colour);
    const Points *use = &pts;
    Points unique;
    if (m_drawMode == Invert) { // each pixel may be turned once only
        unique = pts;
        // Sorting brings equal points together, as std::unique removes neighbours only; a point
        // inverted twice would return to its old colour.
        std::sort(unique.begin(), unique.end(), [](QPoint a, QPoint b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        use = &unique;
    }
    // The bounds start inside out, so maxX stays -1 when every point is clipped and no signal goes
    // out.
    int minX = m_w, minY = m_h, maxX = -1, maxY = -1;
    for (const QPoint &p : *use) {
        if (p.x() < 0 || p.y() < 0 || p.x() >= m_w || p.y() >= m_h)
            continue;
        applyPixel(reinterpret_cast<QRgb *>(m_img.scanLine(p.y())) + p.x(), c);
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (maxX >= 0)
        Q_EMIT changed(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
}

void PictureBox::setPixel(int x, int y, uint32_t colour)
{
    plot(Points{QPoint(x, y)}, colour);
}

template <typename Draw>
void PictureBox::widePen(const QRect &bounds, Draw draw, uint32_t colour)
{
    // The shape is drawn into a mask first, so every pixel under the pen is changed once.
    const QRect area = bounds.intersected(QRect(0, 0, m_w, m_h));
    if (area.isEmpty() || m_img.isNull())
        return;
    QImage mask(area.size(), QImage::Format_Grayscale8);
    if (mask.isNull())
        return;
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.translate(-area.left(), -area.top());
        draw(p);
    }
    applyMask(mask.constBits(), mask.bytesPerLine(), area, colour);
}

void PictureBox::applyMask(const uchar *mask, qsizetype stride, const QRect &area, uint32_t colour)
{
    const QRgb c = toRgb(colour);
    for (int y = 0; y < area.height(); ++y) {
        const uchar *m = mask + y * stride;
        QRgb *row = reinterpret_cast<QRgb *>(m_img.scanLine(area.top() + y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (m[x])
                applyPixel(row + x, c);
    }
    Q_EMIT changed(area);
}

void PictureBox::pset(int x, int y, uint32_t colour)
{
    if (m_drawWidth <= 1) {
        setPixel(x, y, colour);
        return;
    }
    // The round pen's footprint, w pixels across both ways, centred where a line's end cap
    // is: on the pixel's centre for an odd width, on its lower right corner for an even one
    // (where the rasteriser puts the wide pen's band).
    const int w = m_drawWidth;
    const double centre = (w % 2 == 0) ? 1.0 : 0.5, r2 = (w / 2.0) * (w / 2.0);
    // Only the part of the footprint on the picture is listed: a pen far wider than the
    // picture costs no more than the picture.
    auto clip = [](int at, int lo, int hi, int side, int &from, int &to) {
        from = int(std::max<long long>(lo, -static_cast<long long>(at)));
        to = int(std::min<long long>(hi, static_cast<long long>(side) - 1 - at));
        return from <= to;
    };
    int dyFrom, dyTo, dxFrom, dxTo;
    if (!clip(y, -(w - 1) / 2, w / 2, m_h, dyFrom, dyTo) || !clip(x, -(w - 1) / 2, w / 2, m_w, dxFrom, dxTo))
        return;
    Points pts;
    for (int dy = dyFrom; dy <= dyTo; ++dy)
        for (int dx = dxFrom; dx <= dxTo; ++dx) {
            const double ox = dx + 0.5 - centre, oy = dy + 0.5 - centre;
            if (ox * ox + oy * oy <= r2)
                pts.emplace_back(x + dx, y + dy);
        }
    plot(pts, colour);
}

void PictureBox::linePoints(Points &out, int x1, int y1, int x2, int y2, bool withEnd,
                            Dashes &dashes) const
{
    // Bresenham; the pattern runs on from where the dashes stand.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    const long long steps = std::max<long long>(dx, -dy);
    for (long long i = 0; i <= steps; ++i) {
        if (i == steps && !withEnd)
            break;
        if (dashes.next() && x >= 0 && y >= 0 && x < m_w && y < m_h)
            out.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void PictureBox::linePoints(Points &out, int x1, int y1, int x2, int y2, bool withEnd,
                            bool styled) const
{
    Dashes dashes(stylePattern(styled ? m_drawStyle : 0));
    linePoints(out, x1, y1, x2, y2, withEnd, dashes);
}

void PictureBox::line(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (m_drawWidth <= 1) {
        Points pts;
        linePoints(pts, x1, y1, x2, y2, false, true);
        plot(pts, colour);
        return;
    }
    // The line style plays no part for wide pens: the stroke is solid, its round caps reaching
    // half the width past both ends.
    const int w = m_drawWidth;
    const QRect bounds = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                               QPoint(std::max(x1, x2), std::max(y1, y2))).adjusted(-w, -w, w, w);
    widePen(bounds, [&](QPainter &p) {
        QPen pen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    }, colour);
}

// Fills rows in a fill style: 0 covers all, 1 nothing, and the others ask fillStyleCovers with
// picture coordinates. With isCircle the centre and radius count, otherwise the two corners, both
// included.
void PictureBox::fillSpans(int cx, int cy, int r, bool isCircle, int x1, int y1, int x2, int y2,
                           uint32_t colour, int style)
{
    if (m_img.isNull() || style == 1)
        return;
    const QRgb c = toRgb(colour);
    QRect touched;
    auto span = [&](int y, int l, int rr) {
        if (y < 0 || y >= m_h)
            return;
        l = std::max(l, 0);
        rr = std::min(rr, m_w - 1);
        if (l > rr)
            return;
        QRgb *row = reinterpret_cast<QRgb *>(m_img.scanLine(y));
        for (int x = l; x <= rr; ++x)
            if (style == 0 || kit::fillStyleCovers(style, x, y))
                applyPixel(row + x, c);
        touched |= QRect(l, y, rr - l + 1, 1);
    };
    if (isCircle) {
        for (int dy = -r; dy <= r; ++dy) {
            // Radius 5 at dy = 3 gives sqrt(16), so the row runs from cx - 4 to cx + 4.
            const int half = int(std::floor(std::sqrt(double(r) * r - double(dy) * dy)));
            span(cy + dy, cx - half, cx + half);
        }
    } else {
        // Clamping keeps the loop near the picture even for huge boxes; rows -1 and m_h may
        // remain, and span drops them.
        const int top = std::max(std::min(y1, y2), -1), bottom = std::min(std::max(y1, y2), m_h);
        for (int y = top; y <= bottom; ++y)
            span(y, std::min(x1, x2), std::max(x1, x2));
    }
    if (!touched.isNull())
        Q_EMIT changed(touched);
}

void PictureBox::filledBox(int x1, int y1, int x2, int y2, uint32_t colour)
{
    fillSpans(0, 0, 0, false, x1, y1, x2, y2, colour, 0);
    if (m_drawWidth > 1) { // a wide pen's outline reaches past the corners
        // Style 1 makes box skip its inside, which is filled already and would otherwise take
        // m_fillColor.
        const int save = m_fillStyle;
        m_fillStyle = 1;
        box(x1, y1, x2, y2, colour);
        m_fillStyle = save;
    }
}

void PictureBox::box(int x1, int y1, int x2, int y2, uint32_t colour)
{
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    if (m_fillStyle != 1 && r - l >= 2 && b - t >= 2)
        fillSpans(0, 0, 0, false, l + 1, t + 1, r - 1, b - 1, m_fillColor, m_fillStyle);
    if (m_drawWidth <= 1) {
        // Each outline pixel once, so an inverting outline drawn twice leaves no trace.
        Points pts;
        // Rows take the corners and columns leave them out: a box from (0,0) to (3,3) gives 4 + 4
        // + 2 + 2 = 12 points. A flat box is one row, and a box one pixel wide skips the right
        // side.
        linePoints(pts, l, t, r, t, true, true);
        if (b > t) {
            linePoints(pts, l, b, r, b, true, true);
            if (b - t >= 2) {
                linePoints(pts, l, t + 1, l, b - 1, true, true);
                if (r > l)
                    linePoints(pts, r, t + 1, r, b - 1, true, true);
            }
        }
        plot(pts, colour);
        return;
    }
    const int w = m_drawWidth;
    widePen(QRect(QPoint(l, t), QPoint(r, b)).adjusted(-w, -w, w, w), [&](QPainter &p) {
        QPen pen(Qt::white, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (l == r || t == b)
            p.drawLine(QPointF(l + 0.5, t + 0.5), QPointF(r + 0.5, b + 0.5));
        else
            p.drawRect(QRectF(l + 0.5, t + 0.5, r - l, b - t));
    }, colour);
}

// Midpoint circle: each step adds one point per octant, in the fixed order alongCircle relies on.
// Points repeat on the axes and, where x equals y, on the diagonals. Radius 2 takes two steps,
// giving 16 points of which 12 differ.
void PictureBox::circlePoints(Points &out, int cx, int cy, int r) const
{
    if (r <= 0) {
        out.emplace_back(cx, cy);
        return;
    }
    int x = r, y = 0, err = 1 - r;
    while (x >= y) {
        const QPoint o[] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
        for (const QPoint &d : o)
            out.emplace_back(cx + d.x(), cy + d.y());
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

void PictureBox::circle(int cx, int cy, double radius, uint32_t colour)
{
    const double limit = 1e6; // far beyond any picture; keeps the arithmetic finite
    const int r = int(kit::roundHalfEven(std::min(std::abs(radius), limit)));
    // Skip circles far outside the picture without walking them.
    if (cx + r + m_drawWidth < 0 || cy + r + m_drawWidth < 0 || cx - r - m_drawWidth > m_w
        || cy - r - m_drawWidth > m_h)
        return;
    if (m_fillStyle != 1 && r >= 1) {
        if (m_drawWidth <= 1) {
            // The inside reaches the outline on every row, and never past it.
            Points outline;
            circlePoints(outline, cx, cy, r);
            std::vector<std::pair<int, int>> spans(size_t(2 * r + 1), {INT_MAX, INT_MIN});
            for (const QPoint &p : outline) {
                auto &s = spans[size_t(p.y() - (cy - r))];
                s.first = std::min(s.first, p.x());
                s.second = std::max(s.second, p.x());
            }
            for (int i = 0; i < 2 * r + 1; ++i)
                if (spans[size_t(i)].first <= spans[size_t(i)].second)
                    fillSpans(0, 0, 0, false, spans[size_t(i)].first, cy - r + i, spans[size_t(i)].second,
                              cy - r + i, m_fillColor, m_fillStyle);
        } else {
            fillSpans(cx, cy, r, true, 0, 0, 0, 0, m_fillColor, m_fillStyle);
        }
    }
    if (m_drawWidth <= 1) {
        Points pts;
        circlePoints(pts, cx, cy, r);
        const std::vector<int> &pattern = stylePattern(m_drawStyle);
        if (!pattern.empty() && pts.size() > 1) {
            // The line style runs along the outline, from its rightmost point onwards.
            Points ordered = alongCircle(pts);
            pts.clear();
            Dashes dashes(pattern);
            for (const QPoint &p : ordered)
                if (dashes.next())
                    pts.push_back(p);
        }
        std::erase_if(pts, [&](QPoint p) { return p.x() < 0 || p.y() < 0 || p.x() >= m_w || p.y() >= m_h; });
        plot(pts, colour);
        return;
    }
    const int w = m_drawWidth;
    widePen(QRect(cx - r - w, cy - r - w, 2 * (r + w) + 1, 2 * (r + w) + 1), [&](QPainter &p) {
        p.setPen(QPen(Qt::white, w));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(cx + 0.5, cy + 0.5), r, r);
    }, colour);
}

void PictureBox::bezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, uint32_t colour)
{
    // Flattened into short segments, about two pixels of the control polygon each.
    auto dist = [](QPoint a, QPoint b) { return std::hypot(double(b.x() - a.x()), double(b.y() - a.y())); };
    const double length = dist(p0, p1) + dist(p1, p2) + dist(p2, p3);
    const int steps = int(std::clamp(std::ceil(length / 2), 1.0, 1024.0));
    Points path{p0};
    for (int k = 1; k <= steps; ++k) {
        const double t = double(k) / steps, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        const QPoint p(int(kit::roundHalfEven(a * p0.x() + b * p1.x() + c * p2.x() + d * p3.x())),
                       int(kit::roundHalfEven(a * p0.y() + b * p1.y() + c * p2.y() + d * p3.y())));
        if (p != path.back())
            path.push_back(p);
    }
    path = straightened(path);
    if (m_drawWidth <= 1) {
        // The line style runs on along the whole curve; its last point is left out, as
        // with a line.
        Dashes dashes(stylePattern(m_drawStyle));
        Points pts;
        for (size_t i = 1; i < path.size(); ++i)
            linePoints(pts, path[i - 1].x(), path[i - 1].y(), path[i].x(), path[i].y(), false, dashes);
        plot(pts, colour);
        return;
    }
    widePolyline(path, colour);
}

void PictureBox::widePolyline(const Points &path, uint32_t colour)
{
    // Every pixel within half the pen width of a segment: round ends and joins.
    const int w = m_drawWidth;
    int l = path[0].x(), r = l, t = path[0].y(), b = t;
    for (const QPoint &p : path) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    const QRect area = QRect(QPoint(l, t), QPoint(r, b)).adjusted(-w, -w, w, w).intersected(QRect(0, 0, m_w, m_h));
    if (area.isEmpty() || m_img.isNull())
        return;
    std::vector<uchar> mask(size_t(area.width()) * size_t(area.height()), 0);
    const double reach = w / 2.0, reach2 = reach * reach;
    const int pad = int(std::ceil(reach));
    auto stamp = [&](QPoint a, QPoint e) {
        const QRect box = QRect(QPoint(std::min(a.x(), e.x()), std::min(a.y(), e.y())),
                                QPoint(std::max(a.x(), e.x()), std::max(a.y(), e.y())))
                              .adjusted(-pad, -pad, pad, pad)
                              .intersected(area);
        for (int y = box.top(); y <= box.bottom(); ++y) {
            uchar *row = mask.data() + size_t(y - area.top()) * size_t(area.width()) - area.left();
            for (int x = box.left(); x <= box.right(); ++x)
                if (squaredDistanceToSegment(QPoint(x, y), a, e) <= reach2)
                    row[x] = 1;
        }
    };
    if (path.size() == 1)
        stamp(path[0], path[0]);
    for (size_t i = 1; i < path.size(); ++i)
        stamp(path[i - 1], path[i]);
    applyMask(mask.data(), area.width(), area, colour);
}

void PictureBox::paintPicture(const QImage &src, int x, int y, bool invertSource)
{
    if (m_img.isNull() || src.isNull())
        return;
    // The conversion and inversion work on s, so src stays as it is. The drawing mode does not
    // matter here.
    QImage s = src.convertToFormat(QImage::Format_RGB32);
    if (invertSource)
        s.invertPixels();
    QPainter p(&m_img);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, s);
    p.end();
    Q_EMIT changed(QRect(QPoint(x, y), s.size()).intersected(QRect(0, 0, m_w, m_h)));
    if (QRect(QPoint(x, y), s.size()).contains(QRect(0, 0, m_w, m_h)))
        Q_EMIT pictureAssigned(); // painted over whole, as New does
}

QImage PictureBox::copyArea(const QRect &area) const
{
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(toRgb(m_backColor));
    if (!m_img.isNull()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), m_img, area);
    }
    return out;
}

} // namespace quillon
