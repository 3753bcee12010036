#include "filters.h"

#include "rnd.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace quillon {

namespace {

// Channel values of a canvas pixel (0xAARRGGBB in the image).
inline int red(QRgb p) { return int((p >> 16) & 0xFF); }
inline int green(QRgb p) { return int((p >> 8) & 0xFF); }
inline int blue(QRgb p) { return int(p & 0xFF); }

// The composition: a channel above 255 counts as 255 (the formulas give none below 0).
inline uint32_t capped(int v) { return uint32_t(v > 255 ? 255 : v); }
inline QRgb compose(int r, int g, int b) { return 0xFF000000u | (capped(r) << 16) | (capped(g) << 8) | capped(b); }

// The whole 0x00BBGGRR value of a pixel, and the pixel shown for such a value.
inline int32_t valueOf(QRgb p) { return int32_t(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF)); }
inline QRgb pixelOf(uint32_t bgr) { return 0xFF000000u | ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

// n / d rounded to the nearest integer, a half to the even one (d > 0). The formulas that
// divide whole numbers in double precision give exactly this: no quotient lies close
// enough to a half for the double's error to matter.
template <typename T> constexpr T divRound(T n, T d)
{
    T q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && (q & 1)))
        ++q;
    return q;
}

// round() of a value known to be at least 0 and far below 2^52, half to even.
inline int roundUp0(double v) { return int((v + 0x1p52) - 0x1p52); }

struct Pass
{
    QImage &img;
    int iw, ih;     // the image
    int w, h;       // the working size: the bounds of the loops
    int xe, ye;     // the part of both
    const Progress &progress;
    PixelArray &pixelData;
    uchar *bits;
    qsizetype bpl;

    QRgb *row(int y) const { return reinterpret_cast<QRgb *>(bits + y * bpl); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < iw && y < ih; }
};

// The columns first..last of a pass, handed to `body` a strip at a time (filters whose
// result does not depend on the order within a strip), with the bar told each column's
// value once its strip is done, and 0 at the end.
template <typename Body> void columns(const Pass &p, int first, int last, int strip, Body body)
{
    for (long long x0 = first; x0 <= last; x0 += strip) {
        const int x1 = int(std::min<long long>(last, x0 + strip - 1));
        body(int(x0), x1);
        if (p.progress)
            for (int x = int(x0); x <= x1; ++x)
                p.progress(progressAfterColumn(x, p.w));
    }
    if (p.progress)
        p.progress(0);
}

// In a strip, rows top to bottom and columns left to right visit every pixel after its
// left, upper and upper-left neighbours and before its right and lower ones, as the
// column-by-column pass does; only a neighbour down and to the left would differ.
constexpr int Strip = 64;

// Point filters, handed a row's part of a strip at a time.
template <typename F> void segmentPass(Pass &p, F f)
{
    columns(p, 0, p.w - 1, Strip, [&](int x0, int x1) {
        x1 = std::min(x1, p.xe - 1);
        if (x1 >= x0)
            for (int y = 0; y < p.ye; ++y)
                f(p.row(y) + x0, x1 - x0 + 1);
    });
}

template <typename F> void pointPass(Pass &p, F f)
{
    segmentPass(p, [&](QRgb *px, int n) {
        for (int i = 0; i < n; ++i)
            px[i] = f(px[i]);
    });
}

// Filters that read whole values of the four or eight neighbours, down-left included:
// column by column, with the previous (filtered), current and next column in buffers that
// hold -1 above and below the picture and for columns outside it.
template <typename Kernel> void columnPass(Pass &p, Kernel kernel)
{
    const size_t n = size_t(std::max(p.ih, 0)) + 2;
    std::vector<int32_t> a(n, -1), b(n, -1), c(n, -1);
    int32_t *prev = a.data() + 1, *cur = b.data() + 1, *next = c.data() + 1;
    auto load = [&](int32_t *col, int x) {
        for (int y = 0; y < p.ih; ++y)
            col[y] = x < p.iw ? valueOf(p.row(y)[x]) : -1;
    };
    if (p.xe > 0)
        load(cur, 0);
    columns(p, 0, p.w - 1, 1, [&](int x, int) {
        if (x >= p.xe)
            return; // nothing of the image left to write
        load(next, x + 1);
        for (int y = 0; y < p.ye; ++y) {
            // Later reads see what the canvas holds.
            cur[y] = int32_t(shownColour(kernel(prev + y, cur + y, next + y)));
            p.row(y)[x] = pixelOf(uint32_t(cur[y]));
        }
        std::swap(prev, cur);
        std::swap(cur, next);
    });
}

void emboss(Pass &p)
{
    columns(p, 0, p.w - 1, Strip, [&](int x0, int x1) {
        x1 = std::min(x1, p.xe - 1);
        for (int y = 0; y < p.ye; ++y) {
            QRgb *px = p.row(y);
            const QRgb *below = y + 1 < p.ih ? p.row(y + 1) : nullptr; // not filtered yet
            for (int x = x0; x <= x1; ++x) {
                int nr = -1, ng = 0, nb = 0; // -1 outside, split
                if (below && x + 1 < p.iw) {
                    const QRgb q = below[x + 1];
                    nr = red(q), ng = green(q), nb = blue(q);
                }
                const QRgb c = px[x];
                px[x] = compose(std::abs(red(c) - nr + 128), std::abs(green(c) - ng + 128),
                                std::abs(blue(c) - nb + 128));
            }
        }
    });
}

void sharpen(Pass &p)
{
    auto channel = [](int c, int n) {
        const int v = divRound(3 * c - n, 2); // (c - n) * 0.5 + c
        return v < 0 ? 0 : v;
    };
    columns(p, 1, p.w - 1, Strip, [&](int x0, int x1) {
        x1 = std::min(x1, p.xe - 1);
        for (int y = 1; y < p.ye; ++y) {
            QRgb *px = p.row(y);
            const QRgb *above = p.row(y - 1); // already filtered
            for (int x = x0; x <= x1; ++x) {
                const QRgb c = px[x], n = above[x - 1];
                px[x] = compose(channel(red(c), red(n)), channel(green(c), green(n)), channel(blue(c), blue(n)));
            }
        }
    });
}

void diffuse(Pass &p)
{
    // floor(rnd * 5 - 2), in exact arithmetic: rnd * 5 is exact in double precision.
    auto offset = [] { return int(double(Rnd::next()) * 5.0) - 2; };
    // The channel split of what the canvas holds at (x, y); outside it -1 splits into -1, 0, 0.
    auto at = [&](int x, int y, int shift) {
        if (!p.inside(x, y))
            return shift == 16 ? 1 : 0; // |-1| for red
        return int((p.row(y)[x] >> shift) & 0xFF);
    };
    columns(p, 2, p.w - 3, 1, [&](int x, int) {
        for (int y = 2; y <= p.h - 3; ++y) {
            const int a = offset(), b = offset(), d = offset();
            if (!p.inside(x, y))
                continue; // the draws are made all the same
            p.row(y)[x] = compose(at(x, y + a, 16), at(x + b, y, 8), at(x + d, y + d, 0));
        }
    });
}

void rects(Pass &p)
{
    columnPass(p, [](const int32_t *prev, const int32_t *cur, const int32_t *next) {
        const int32_t s = cur[-1] + cur[1] + prev[0] + next[0];
        return divRound(4 * std::abs(cur[0]) - std::abs(s), 4); // |c| - |s| / 4
    });
}

void crazyLines(Pass &p)
{
    columnPass(p, [](const int32_t *prev, const int32_t *cur, const int32_t *next) {
        const int32_t s = prev[-1] + prev[0] + prev[1] + cur[-1] + cur[1] + next[-1] + next[0] + next[1];
        return divRound(s, 8);
    });
}

void brightness(Pass &p)
{
    pointPass(p, [](QRgb c) {
        const int r = red(c), g = green(c), b = blue(c), m = (r + g + b) / 3;
        return compose(r + m, g + m, b + m);
    });
}

void ice(Pass &p)
{
    auto times15 = [](int v) { return divRound(std::abs(3 * v), 2); }; // round(|v * 1.5|)
    pointPass(p, [&](QRgb c) {
        const int r = red(c), g = green(c), b = blue(c);
        const int r1 = times15(r - b - g);
        const int g1 = times15(g - b - r1);
        const int b1 = times15(b - g1 - r1);
        return compose(r1, g1, b1);
    });
}

void dark(Pass &p)
{
    pointPass(p, [](QRgb c) { return compose(std::abs(red(c) - 64), std::abs(green(c) - 64), std::abs(blue(c) - 64)); });
}

void heat(Pass &p)
{
    // round(v^2 / d * 128): the product by 128 is exact, so this is 128 v^2 / d rounded
    // once; a double division is quicker than an integer one and gives the same integer.
    auto part = [](int v, int d) { return roundUp0(double(128 * v * v) / double(d)); };
    auto lowered = [](int v) { return v > 32767 ? (v - 1) % 32767 + 1 : v; };
    // Each step over the whole segment, so the divisions of neighbouring pixels overlap.
    segmentPass(p, [&](QRgb *px, int n) {
        int r1[Strip], b1[Strip], g1[Strip];
        for (int i = 0; i < n; ++i)
            r1[i] = part(red(px[i]), blue(px[i]) + green(px[i]) + 10);
        for (int i = 0; i < n; ++i)
            b1[i] = part(blue(px[i]), green(px[i]) + r1[i] + 10);
        for (int i = 0; i < n; ++i)
            g1[i] = part(green(px[i]), b1[i] + r1[i] + 10);
        for (int i = 0; i < n; ++i)
            px[i] = compose(lowered(r1[i]), lowered(g1[i]), lowered(b1[i]));
    });
}

// round(|sin(atan(a / b)) * 125 + 20|) for channel values a and b; 0 where both are 0 and
// the quotient is no number.
const std::array<uint8_t, 65536> &strangeTable()
{
    static const auto table = [] {
        std::array<uint8_t, 65536> t{};
        for (int a = 0; a < 256; ++a)
            for (int b = a == 0 ? 1 : 0; b < 256; ++b)
                t[size_t(a * 256 + b)] =
                    uint8_t(std::nearbyint(std::fabs(std::sin(std::atan(double(a) / double(b))) * 125 + 20)));
        return t;
    }();
    return table;
}

void strange(Pass &p)
{
    const uint8_t *t = strangeTable().data();
    pointPass(p, [t](QRgb c) {
        int g = green(c), b = blue(c);
        if (g == 0 || b == 0)
            g = b = 1;
        const int r1 = t[g * 256 + b];
        const int g1 = t[r1 * 256 + b];
        const int b1 = t[r1 * 256 + g1];
        return compose(r1, g1, b1);
    });
}

void aqua(Pass &p)
{
    // round(v^2 / 125) for every difference the formulas can give: G - B and R' - B lie in
    // -255..520, R' - G' in -2163..520.
    constexpr int Low = -2200, High = 600;
    static const auto table = [] {
        std::array<int32_t, High - Low + 1> t{};
        for (int v = Low; v <= High; ++v)
            t[size_t(v - Low)] = divRound(v * v, 125);
        return t;
    }();
    auto sq = [t = table.data()](int v) { return t[v - Low]; };
    pointPass(p, [&](QRgb c) {
        const int r1 = sq(green(c) - blue(c));
        const int g1 = sq(r1 - blue(c));
        const int b1 = sq(r1 - g1);
        return compose(r1, g1, b1);
    });
}

void night(Pass &p)
{
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[size_t(c)] = uint8_t(divRound(c * c, 256));
    pointPass(p, [&t](QRgb c) { return compose(t[size_t(red(c))], t[size_t(green(c))], t[size_t(blue(c))]); });
}

void africa(Pass &p)
{
    auto part = [](int a, int b) { return divRound(a * b, 256); };
    pointPass(p, [&](QRgb c) {
        const int r1 = part(green(c), blue(c));
        const int g1 = part(r1, blue(c));
        const int b1 = part(g1, r1);
        return compose(r1, g1, b1);
    });
}

void greyscale(Pass &p)
{
    std::array<double, 256> tg{}, tr{}, tb{};
    for (int i = 0; i < 256; ++i) {
        tg[size_t(i)] = i * 0.59;
        tr[size_t(i)] = i * 0.3;
        tb[size_t(i)] = i * 0.11;
    }
    pointPass(p, [&](QRgb c) {
        const int g = roundUp0(tg[size_t(green(c))] + tr[size_t(red(c))] + tb[size_t(blue(c))]);
        return compose(g, g, g);
    });
}

void comic(Pass &p)
{
    auto part = [](int v) { return divRound(std::abs(v), 256); };
    pointPass(p, [&](QRgb c) {
        const int r = red(c), g = green(c), b = blue(c);
        const int r1 = part(r * (2 * g + r - b));
        const int g1 = part(r1 * (2 * b + r1 - g));
        const int b1 = part(g1 * (2 * b + r1 - g1));
        const int sum = int(capped(b1) + capped(g1) + capped(r1));
        const int grey = (sum + 1) / 3; // round(sum / 3): never a half
        return compose(grey, grey, grey);
    });
}

void blackAndWhite(Pass &p)
{
    pointPass(p, [](QRgb c) {
        return (red(c) >= 200 || green(c) >= 200 || blue(c) >= 200) ? QRgb(0xFFFFFFFFu) : QRgb(0xFF000000u);
    });
}

void blur(Pass &p)
{
    ReadPixels(p.img, p.w, p.h, p.pixelData, p.progress);
    const PixelArray &pd = p.pixelData;
    const size_t stride = size_t(pd.w) + 1, plane = stride * (size_t(pd.h) + 1);
    columns(p, 1, p.w - 1, Strip, [&](int x0, int x1) {
        x1 = std::min(x1, p.xe - 1);
        for (int y = 1; y < p.ye; ++y) {
            QRgb *px = p.row(y);
            int s[3];
            for (int x = x0; x <= x1; ++x) {
                for (int k = 0; k < 3; ++k) {
                    const int32_t *r = pd.values.data() + size_t(k) * plane + size_t(y - 1) * stride + size_t(x - 1);
                    const int32_t *r1 = r + stride, *r2 = r1 + stride;
                    s[k] = divRound(std::abs(r[0] + r[1] + r[2] + r1[0] + r1[1] + r1[2] + r2[0] + r2[1] + r2[2]), 10);
                }
                px[x] = compose(s[0], s[1], s[2]);
            }
        }
    });
}

// One inverting raster copy of the whole picture; no bar.
void invert(Pass &p)
{
    for (int y = 0; y < p.ih; ++y) {
        QRgb *px = p.row(y);
        for (int x = 0; x < p.iw; ++x)
            px[x] ^= 0x00FFFFFFu;
    }
}

struct Filter
{
    FilterEntry entry;
    void (*run)(Pass &);
};

const Filter Filters[FilterCount] = {
    {{"Emboss", "mnuEmboss", "Emboss"}, emboss},
    {{"Sharpen", "mnuSharpen", "Sharpen"}, sharpen},
    {{"Diffuse", "mnuDiffuse", "Diffuse"}, diffuse},
    {{"Rects", "mnuRects", "Rects"}, rects},
    {{"Brightness", "mnuBrightness", "Brightness"}, brightness},
    {{"Ice", "mnuIce", "Ice"}, ice},
    {{"Darkness", "mnuDark", "Dark"}, dark},
    {{"Heat", "mnuHeat", "Heat"}, heat},
    {{"Strange", "mnuStrange", "Strange"}, strange},
    {{"Aqua", "mnuAqua", "Aqua"}, aqua},
    {{"Night", "mnuNight", "Night"}, night},
    {{"Crazy Lines", "mnuCrazyLines", "Crazy Lines"}, crazyLines},
    {{"Africa", "mnuAfrica", "Africa"}, africa},
    {{"Blur", "mnuBlur", "Blur"}, blur},
    {{"Invert", "mnuInvert", "Invert"}, invert},
    {{"Greyscale", "mnuGreyscale", "Greyscale"}, greyscale},
    {{"Comic", "mnuComic", "Comic"}, comic},
    {{"Black and White", "mnuBnW", "Black and White"}, blackAndWhite},
};

const std::array<FilterEntry, FilterCount> Entries = [] {
    std::array<FilterEntry, FilterCount> e{};
    for (int i = 0; i < FilterCount; ++i)
        e[size_t(i)] = Filters[i].entry;
    return e;
}();

} // namespace

const FilterEntry *filterTable()
{
    return Entries.data();
}

int progressAfterColumn(int x, int w)
{
    if (w == 1)
        return 100;
    return int((long long)x * 100 / (w - 1));
}

void ReadPixels(const QImage &canvas, int w, int h, PixelArray &pd, const Progress &progress)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    pd.w = w;
    pd.h = h;
    const size_t stride = size_t(w) + 1, plane = stride * (size_t(h) + 1);
    pd.values.assign(3 * plane, 0);
    const int iw = canvas.width(), ih = canvas.height();
    const int xe = std::min(w, iw), ye = std::min(h, ih);
    auto put = [&](int x, int y, int r, int g, int b) {
        int32_t *v = pd.values.data() + size_t(y) * stride + size_t(x);
        v[0] = r;
        v[plane] = g;
        v[2 * plane] = b;
    };
    for (int x0 = 0; x0 < w; x0 += Strip) {
        const int x1 = std::min(w - 1, x0 + Strip - 1);
        for (int y = 0; y < h; ++y) {
            const QRgb *px = y < ye ? reinterpret_cast<const QRgb *>(canvas.constScanLine(y)) : nullptr;
            for (int x = x0; x <= x1; ++x) {
                if (px && x < xe)
                    put(x, y, red(px[x]), green(px[x]), blue(px[x]));
                else
                    put(x, y, -1, 0, 0); // outside the canvas
            }
        }
        if (progress)
            for (int x = x0; x <= x1; ++x)
                progress(progressAfterColumn(x, w));
    }
    if (progress)
        progress(0);
}

bool runFilter(int listIndex, QImage &canvas, int w, int h, PixelArray &pixelData, const Progress &progress)
{
    if (listIndex < 1 || listIndex > FilterCount)
        return false;
    if (!canvas.isNull() && canvas.format() != QImage::Format_RGB32)
        canvas.convertTo(QImage::Format_RGB32);
    uchar *bits = canvas.isNull() ? nullptr : canvas.bits();
    Pass p{canvas, canvas.width(), canvas.height(), w, h,
           std::min(w, canvas.width()), std::min(h, canvas.height()), progress, pixelData,
           bits, canvas.bytesPerLine()};
    Filters[listIndex - 1].run(p);
    return true;
}

} // namespace quillon
