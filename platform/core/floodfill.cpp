#include "floodfill.h"

#include <vector>

namespace kit {

bool fillStyleCovers(int style, int x, int y)
{
    const int mx = x & 7, my = y & 7;
    switch (style) {
    case 0: return true;
    case 2: return my == 0;
    case 3: return mx == 0;
    case 4: return ((mx + my) & 7) == 7;
    case 5: return mx == my;
    case 6: return mx == 0 || my == 0;
    case 7: return mx == my || ((mx + my) & 7) == 7;
    default: return false;
    }
}

qint64 surfaceFill(QImage &image, int x, int y, QRgb target, QRgb fill, int style)
{
    const int w = image.width(), h = image.height();
    if (x < 0 || y < 0 || x >= w || y >= h)
        return 0;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    const QRgb want = target & 0x00FFFFFFu;
    auto row = [&](int yy) { return reinterpret_cast<QRgb *>(image.scanLine(yy)); };
    if ((row(y)[x] & 0x00FFFFFFu) != want)
        return 0;
    if (style == 1)
        return 0; // a transparent fill paints nothing

    std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
    auto matches = [&](const QRgb *r, int xx, int yy) {
        return !seen[size_t(yy) * size_t(w) + size_t(xx)] && (r[xx] & 0x00FFFFFFu) == want;
    };
    const QRgb paint = fill | 0xFF000000u;
    qint64 visited = 0;
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        QRgb *r = row(sy);
        if (!matches(r, sx, sy))
            continue;
        int l = sx, rr = sx;
        while (l > 0 && matches(r, l - 1, sy))
            --l;
        while (rr + 1 < w && matches(r, rr + 1, sy))
            ++rr;
        uint8_t *s = &seen[size_t(sy) * size_t(w)];
        for (int xx = l; xx <= rr; ++xx) {
            s[xx] = 1;
            if (style == 0 || fillStyleCovers(style, xx, sy))
                r[xx] = paint;
        }
        visited += rr - l + 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb *nr = row(ny);
            bool inRun = false;
            for (int xx = l; xx <= rr; ++xx) {
                const bool m = matches(nr, xx, ny);
                if (m && !inRun)
                    stack.emplace_back(xx, ny);
                inRun = m;
            }
        }
    }
    return visited;
}

} // namespace kit
