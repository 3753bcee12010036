/*
 * Flood-fills a 4-connected region run by run. surfaceFill pops a seed from an explicit stack,
 * widens it to the whole horizontal run of the target colour, paints that run and pushes a seed
 * for each matching stretch in the rows above and below. Painted or marked pixels stop matching,
 * and that is what ends the loop. fillStyleCovers decides which cells of the 8 by 8 pattern take
 * the fill colour.
 */
#include "floodfill.h"

#include <algorithm>
#include <vector>

namespace kit {

bool fillStyleCovers(int style, int x, int y)
{
    const int mx = x & 7, my = y & 7;
    switch (style) {
    case 0: return true;
    case 2: return my == 0;
    case 3: return mx == 0;
    // For example (1, 6) and (2, 5) both sum to 7, so one step right goes one row up.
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
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    const QRgb want = (target & 0x00FFFFFFu) | 0xFF000000u;
    uchar *bits = image.bits(); // detaches once, here
    const qsizetype bpl = image.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<QRgb *>(bits + bpl * yy); };
    if ((row(y)[x] | 0xFF000000u) != want)
        return 0;
    if (style == 1)
        return 0; // a transparent fill paints nothing

    const QRgb paint = fill | 0xFF000000u;
    // A visited pixel either takes a colour that no longer matches, or keeps its colour
    // and is marked by clearing its (unused) alpha byte until the fill is done. So each
    // pixel is visited once whatever the colours and the pattern.
    const bool marks = style != 0 || paint == want;
    // One byte per pattern row, bit px for column px: style 2 gives 0xFF in row 0 and 0 in the
    // others, style 3 gives 0x01 in all eight.
    uint8_t pattern[8];
    for (int py = 0; py < 8; ++py) {
        pattern[py] = 0;
        for (int px = 0; px < 8; ++px)
            if (fillStyleCovers(style, px, py))
                pattern[py] |= uint8_t(1u << px);
    }
    auto matches = [&](const QRgb *r, int xx) { return r[xx] == want; };
    int top = y, bottom = y;
    qint64 visited = 0;
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        QRgb *r = row(sy);
        // A run can be pushed from more than one neighbouring run; by the time the later seed is
        // popped its pixel no longer matches, so it is dropped here.
        if (!matches(r, sx))
            continue;
        int l = sx, rr = sx;
        while (l > 0 && matches(r, l - 1))
            --l;
        while (rr + 1 < w && matches(r, rr + 1))
            ++rr;
        if (marks) {
            const uint8_t p = pattern[sy & 7];
            for (int xx = l; xx <= rr; ++xx)
                r[xx] = ((p >> (xx & 7)) & 1) ? (paint & 0x00FFFFFFu) : (r[xx] & 0x00FFFFFFu);
        } else {
            std::fill(r + l, r + rr + 1, paint);
        }
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
        visited += rr - l + 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb *nr = row(ny);
            bool inRun = false;
            // Scanning stays within l..rr because a diagonal step does not connect; a stretch that
            // reaches further is widened when its own seed is popped.
            for (int xx = l; xx <= rr; ++xx) {
                const bool m = matches(nr, xx);
                if (m && !inRun)
                    stack.emplace_back(xx, ny);
                inRun = m;
            }
        }
    }
    // Restores the alpha byte that served as the mark, over whole rows because the runs themselves
    // are not remembered.
    if (marks) {
        for (int yy = top; yy <= bottom; ++yy) {
            QRgb *r = row(yy);
            for (int xx = 0; xx < w; ++xx)
                r[xx] |= 0xFF000000u;
        }
    }
    return visited;
}

} // namespace kit
