/*
 * Checks the picture filters by running them on generated images and comparing the outcome with a
 * slow, plain recomputation and with colours worked out by hand. Most checks go through
 * filtered(), which calls runFilter() on a copy of the picture, while Model::run() builds the
 * expected picture for the same index and working size. Both sides draw from the one shared Rnd
 * generator, so it has to be reset before each of them when their Diffuse results are to agree.
 * The remaining checks pin the direction of the passes, pictures too small for a pass, the random
 * sequence and the values sent to the progress callback.
 */
#include "core/filters.h"
#include "core/rnd.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace quillon;

namespace {

// Numbers start at 1, so an entry sits at filterTable()[number - 1]; 0 and 19 fall outside and run
// nothing. Test rows cast them to int because a QTest cell must have exactly its column's type.
enum : int {
    Emboss = 1, Sharpen, Diffuse, Rects, Brightness, Ice, Dark, Heat, Strange, Aqua, Night,
    CrazyLines, Africa, Blur, Invert, Greyscale, Comic, BlackAndWhite
};

// Plain ints in the order red, green, blue, so rows can be written as brace lists.
struct C
{
    int r, g, b;
};

QRgb px(C c)
{
    // qRgb() keeps the low eight bits of each channel and does not clamp: 256 would become 0.
    // Values given here must already lie in 0 to 255.
    return qRgb(c.r, c.g, c.b);
}

QImage filled(int w, int h, C c)
{
    QImage img(w, h, QImage::Format_RGB32);
    // In Format_RGB32 the packed QRgb is the raw pixel value, so fill() can take it as it is.
    img.fill(px(c));
    return img;
}

// The same seed and size give the same picture. The pixels come from a generator of their own, so
// making a picture does not move Rnd, which the Diffuse checks depend on.
QImage varied(int w, int h, quint32 seed)
{
    QRandomGenerator gen(seed);
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Mostly random, with runs of extremes so the caps and zero channels are met.
            const quint32 v = gen.generate();
            int r = v & 0xFF, g = (v >> 8) & 0xFF, b = (v >> 16) & 0xFF;
            // Bits 24 to 26 are not part of any channel, so the choice does not depend on the
            // colour. On average one pixel in eight loses its green, one its blue and one turns
            // white; the other five keep their random value. The zeros reach the special case in
            // Strange and the smallest divisors in Heat.
            switch ((v >> 24) & 7) {
            case 0: g = 0; break;
            case 1: b = 0; break;
            case 2: r = g = b = 255; break;
            default: break;
            }
            img.setPixel(x, y, qRgb(r, g, b));
        }
    return img;
}

// Takes the picture by value, so the caller's copy stays as it was and can be filtered again. A
// negative w or h stands for the picture's own size; 0 is passed on as a real size.
QImage filtered(int index, QImage img, int w = -1, int h = -1, QList<int> *bar = nullptr)
{
    PixelArray pd;
    Progress progress;
    // Without a list the Progress stays default-constructed, so most tests also cover a run that
    // reports to nobody.
    if (bar)
        progress = [bar](int v) { bar->append(v); };
    runFilter(index, img, w < 0 ? img.width() : w, h < 0 ? img.height() : h, pd, progress);
    return img;
}

// x and y must lie inside the picture, since QImage::pixel() gives no usable colour outside it.
C at(const QImage &img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// The filters as a plain pixel-by-pixel model: column by column in place, every read
// bounds-checked (-1 outside), the channel split by integer division, the double formulas
// with half-to-even rounding, and the composition.
struct Model
{
    QImage img;
    // The working size sets how far the passes run, while get() and put() check against the real
    // picture. A larger working size therefore reads -1 and writes nothing beyond the edge; a
    // smaller one leaves the remaining columns and rows alone.
    int w, h;

    // Packs red into the lowest byte, the reverse of QRgb: (50, 200, 10) becomes 50 + 51200 +
    // 655360 = 706610. Rects and Crazy Lines calculate with this whole number, so the byte order
    // decides their result.
    int32_t get(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return -1;
        const QRgb p = img.pixel(x, y);
        return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
    }
    // The value goes through shownColour() before its bytes are taken, because Rects and Crazy
    // Lines can hand over negative numbers. It is stored at once, so a later get() of this pixel
    // returns the shown colour and not the raw value.
    void put(int x, int y, int32_t v)
    {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return;
        const uint32_t c = shownColour(v);
        img.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    // C++ division truncates towards zero, so the -1 of an outside pixel splits into r = -1, g =
    // 0, b = 0. That is why outside reads shift red by one but not the other channels. Blue needs
    // no remainder, as a packed colour stays below 256 * 65536.
    static void split(int32_t c, int &r, int &g, int &b)
    {
        r = c % 256;
        g = (c / 256) % 256;
        b = c / 65536;
    }
    // Caps only at the top. Callers have to remove negative channels first, by abs, a clamp or
    // squaring, since a negative one would borrow from the next: r = -1 with g = 1 would give 255,
    // a pure red.
    static int32_t compose(int r, int g, int b)
    {
        return std::min(r, 255) + 256 * std::min(g, 255) + 65536 * std::min(b, 255);
    }
    // nearbyint() follows the current rounding mode, by default to nearest with ties to even: 1.5
    // and 2.5 both give 2. std::round() would give 3 for 2.5 and disagree on such halves.
    static int rnd(double v) { return int(std::nearbyint(v)); }

    // The bounds are inclusive, and a start above its end runs nothing, which is how small
    // pictures stay untouched. As x is the outer loop and each result is written at once, f sees
    // new values in the columns to the left and above in its own column, and old values elsewhere.
    template <typename F> void pass(int x0, int x1, int y0, int y1, F f)
    {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                put(x, y, f(x, y));
    }

    // Changes img in place; an index without a case leaves it as it is.
    void run(int index)
    {
        auto channels = [this](int x, int y, auto body) {
            int r, g, b;
            split(get(x, y), r, g, b);
            return body(r, g, b);
        };
        // For filters that look at one pixel only. With a larger working size the body is also
        // called for outside pixels, with r = -1, so it has to survive that value; put() then
        // drops the result.
        auto point = [&](auto body) {
            pass(0, w - 1, 0, h - 1, [&](int x, int y) { return channels(x, y, body); });
        };
        switch (index) {
        // The lower-right neighbour lies in a column the pass has not reached, so its old value is
        // read and working in place does no harm.
        case Emboss:
            pass(0, w - 1, 0, h - 1, [&](int x, int y) {
                int r, g, b, nr, ng, nb;
                split(get(x, y), r, g, b);
                split(get(x + 1, y + 1), nr, ng, nb);
                return compose(std::abs(r - nr + 128), std::abs(g - ng + 128), std::abs(b - nb + 128));
            });
            break;
        // Adds half the difference from the upper-left neighbour: 100 beside 40 becomes 30 + 100 =
        // 130. That neighbour has already been sharpened unless it lies in row 0 or column 0,
        // which the pass skips, so changes travel down the diagonals.
        case Sharpen:
            pass(1, w - 1, 1, h - 1, [&](int x, int y) {
                int c[3], n[3];
                split(get(x, y), c[0], c[1], c[2]);
                split(get(x - 1, y - 1), n[0], n[1], n[2]);
                for (int k = 0; k < 3; ++k)
                    c[k] = std::clamp(rnd((c[k] - n[k]) * 0.5 + c[k]), 0, 255);
                return compose(c[0], c[1], c[2]);
            });
            break;
        case Diffuse:
            pass(2, w - 3, 2, h - 3, [&](int x, int y) {
                // Three separate statements fix the order of the draws; as arguments of one call
                // their order would be unspecified. A value from 0 up to, but not including, 1
                // gives an offset of -2 to 2, which matches the two-pixel margin of the pass. Red
                // then comes from the same column, green from the same row and blue from the
                // diagonal.
                const int a = int(std::floor(double(Rnd::next()) * 5 - 2));
                const int b = int(std::floor(double(Rnd::next()) * 5 - 2));
                const int d = int(std::floor(double(Rnd::next()) * 5 - 2));
                int r, g, bl, t1, t2;
                split(get(x, y + a), r, t1, t2);
                split(get(x + b, y), t1, g, t2);
                split(get(x + d, y + d), t1, t2, bl);
                return compose(std::abs(r), std::abs(g), std::abs(bl));
            });
            break;
        // Subtracts on the packed number, not channel by channel, so a borrow can run from one
        // channel into the next. The upper and left neighbours are already filtered, the lower and
        // right ones are not.
        case Rects:
            pass(0, w - 1, 0, h - 1, [&](int x, int y) {
                const int32_t s = get(x, y - 1) + get(x, y + 1) + get(x - 1, y) + get(x + 1, y);
                return rnd(std::abs(get(x, y)) - std::abs(s) / 4.0);
            });
            break;
        case Brightness:
            point([](int r, int g, int b) {
                const int m = std::abs((r + g + b) / 3);
                return compose(std::abs(r + m), std::abs(g + m), std::abs(b + m));
            });
            break;
        // Each channel uses the rounded but uncapped result of the one before. For pure red the
        // 382 goes on into green as 382; capping it to 255 first would change what follows.
        case Ice:
            point([](int r, int g, int b) {
                const int r1 = rnd(std::abs((r - b - g) * 1.5));
                const int g1 = rnd(std::abs((g - b - r1) * 1.5));
                const int b1 = rnd(std::abs((b - g1 - r1) * 1.5));
                return compose(r1, g1, b1);
            });
            break;
        // abs() folds dark values back up instead of stopping at black: 10 becomes 54.
        case Dark:
            point([](int r, int g, int b) { return compose(std::abs(r - 64), std::abs(g - 64), std::abs(b - 64)); });
            break;
        case Heat:
            point([](int r, int g, int b) {
                // The order is red, blue, green, each using the results before it. The added 10
                // keeps the divisor above zero when the other channels are 0.
                int r1 = rnd(std::abs(double(r * r) / (b + g + 10) * 128));
                int b1 = rnd(std::abs(double(b * b) / (g + r1 + 10) * 128));
                int g1 = rnd(std::abs(double(g * g) / (b1 + r1 + 10) * 128));
                // Cuts the values only after all three are known, so the formulas work with the
                // full numbers. Pure red gives 65025 / 10 * 128 = 832320, and taking off 32767
                // twenty-five times leaves 13145, still capped to 255. A result of 32768 would
                // become 1, nearly black, where capping alone would show 255.
                for (int *v : {&r1, &g1, &b1})
                    while (*v > 32767)
                        *v -= 32767;
                return compose(r1, g1, b1);
            });
            break;
        case Strange:
            point([](int r, int g, int b) {
                Q_UNUSED(r);
                // Keeps b from being a zero divisor in the two lines below. g1 needs no such
                // guard: the sine of the arctangent of a ratio that is not negative lies in 0 to
                // 1, so each result is between 20 and 145.
                if (g == 0 || b == 0)
                    g = b = 1;
                const int r1 = rnd(std::abs(std::sin(std::atan(double(g) / b)) * 125 + 20));
                const int g1 = rnd(std::abs(std::sin(std::atan(double(r1) / b)) * 125 + 20));
                const int b1 = rnd(std::abs(std::sin(std::atan(double(r1) / g1)) * 125 + 20));
                return compose(r1, g1, b1);
            });
            break;
        case Aqua:
            point([](int r, int g, int b) {
                Q_UNUSED(r);
                const int r1 = rnd(double((g - b) * (g - b)) / 125);
                const int g1 = rnd(double((r1 - b) * (r1 - b)) / 125);
                const int b1 = rnd(double((r1 - g1) * (r1 - g1)) / 125);
                return compose(r1, g1, b1);
            });
            break;
        // Squaring darkens each channel on its own; even 255 drops to 65025 / 256, rounded to 254.
        case Night:
            point([](int r, int g, int b) {
                return compose(rnd(double(r * r) / 256), rnd(double(g * g) / 256), rnd(double(b * b) / 256));
            });
            break;
        // Averages the eight neighbours as packed numbers and leaves the pixel's own value out.
        // Outside neighbours count as -1 and the divisor stays 8 at the edges.
        case CrazyLines:
            pass(0, w - 1, 0, h - 1, [&](int x, int y) {
                int32_t s = 0;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx || dy)
                            s += get(x + dx, y + dy);
                return rnd(s / 8.0);
            });
            break;
        case Africa:
            point([](int r, int g, int b) {
                Q_UNUSED(r);
                const int r1 = rnd(std::abs(g * b / 256.0));
                const int g1 = rnd(std::abs(r1 * b / 256.0));
                const int b1 = rnd(std::abs(g1 * r1 / 256.0));
                return compose(r1, g1, b1);
            });
            break;
        // Unlike the other neighbour filters this one takes a copy of the channels first, so the
        // averages come from the unfiltered picture whatever the order of the pass.
        case Blur: {
            // One spare column and row of zeros let the 3 by 3 window at the last column and row
            // stay inside the array. Those zeros enter the sum and darken the right and bottom
            // edges.
            std::vector<int32_t> pd(size_t(3 * (w + 1) * (h + 1)), 0);
            auto cell = [&](int k, int x, int y) -> int32_t & { return pd[size_t((k * (w + 1) + x) * (h + 1) + y)]; };
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y)
                    split(get(x, y), cell(0, x, y), cell(1, x, y), cell(2, x, y));
            pass(1, w - 1, 1, h - 1, [&](int x, int y) {
                int c[3];
                for (int k = 0; k < 3; ++k) {
                    int32_t s = 0;
                    for (int i = x - 1; i <= x + 1; ++i)
                        for (int j = y - 1; j <= y + 1; ++j)
                            s += cell(k, i, j);
                    // Nine cells are summed but divided by 10, so even an evenly coloured area
                    // gets darker.
                    c[k] = int16_t(rnd(std::abs(s) / 10.0));
                }
                return compose(c[0], c[1], c[2]);
            });
            break;
        }
        // Works on the whole picture and ignores the working size, so with a smaller working size
        // the pixels beyond it are inverted too.
        case Invert:
            img.invertPixels();
            break;
        case Greyscale:
            point([](int r, int g, int b) {
                // The products are added green, red, blue. Floating-point sums can differ in the
                // last bit with another order, which is enough to tip a result lying near a half.
                const int v = int16_t(rnd(g * 0.59 + r * 0.3 + b * 0.11));
                return compose(v, v, v);
            });
            break;
        case Comic:
            point([](int r, int g, int b) {
                r = std::abs(r), g = std::abs(g), b = std::abs(b);
                const int r1 = rnd(std::abs(r * (2 * g + r - b)) / 256.0);
                const int g1 = rnd(std::abs(r1 * (2 * b + r1 - g)) / 256.0);
                const int b1 = rnd(std::abs(g1 * (2 * b + r1 - g1)) / 256.0);
                int r2, g2, b2;
                // Packing and splitting again caps the three values at 255 before they are
                // averaged; until then the formulas use them uncapped.
                split(compose(r1, g1, b1), r2, g2, b2);
                const int grey = rnd((std::abs(b2) + std::abs(g2) + std::abs(r2)) / 3.0);
                return compose(grey, grey, grey);
            });
            break;
        // One channel at 200 or more is enough for white; the overall brightness plays no part.
        case BlackAndWhite:
            point([](int r, int g, int b) { return (r >= 200 || g >= 200 || b >= 200) ? 0xFFFFFF : 0; });
            break;
        }
    }
};

// Gives an empty string for equal pictures. It searches column by column, as the passes run, so
// the pixel named is the first that went wrong and not one that merely read a wrong neighbour. The
// text leaves out the alpha byte, though the comparison includes it.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("size");
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x).arg(y).arg(a.pixel(x, y) & 0xFFFFFF, 6, 16).arg(b.pixel(x, y) & 0xFFFFFF, 6, 16);
    return {};
}

} // namespace

class tst_QuillonFilters : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so a single row chosen on the command
    // line gets the same random values as in a full run.
    void init() { Rnd::reset(); }

    void table()
    {
        QCOMPARE(QString::fromLatin1(filterTable()[Dark - 1].listEntry), QStringLiteral("Darkness"));
        QCOMPARE(QString::fromLatin1(filterTable()[Dark - 1].caption), QStringLiteral("Dark"));
        QCOMPARE(QString::fromLatin1(filterTable()[BlackAndWhite - 1].menuItem), QStringLiteral("mnuBnW"));
        QImage img = varied(3, 3, 1);
        const QImage before = img;
        PixelArray pd;
        // One below, one above and a negative index: runFilter() has to return false and leave the
        // picture alone.
        for (int index : {0, 19, -1})
            QVERIFY(!runFilter(index, img, 3, 3, pd));
        QCOMPARE(img, before);
    }

    // Each filter against the plain model, on pictures with every sort of channel value,
    // and with a working size larger and smaller than the picture.
    void matchesModel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("working");
        // At 1x7 the passes of Sharpen, Diffuse and Blur are empty. The 30x17 working size on a
        // 20x12 picture makes the loops read and write outside it, and 70x33 on 80x40 shows
        // whether the rest is left alone.
        for (int i = 1; i <= FilterCount; ++i) {
            const char *name = filterTable()[i - 1].listEntry;
            QTest::addRow("%s 3x3", name) << i << QSize(3, 3) << QSize(3, 3);
            QTest::addRow("%s 157x93", name) << i << QSize(157, 93) << QSize(157, 93);
            QTest::addRow("%s 1x7", name) << i << QSize(1, 7) << QSize(1, 7);
            QTest::addRow("%s working larger", name) << i << QSize(20, 12) << QSize(30, 17);
            QTest::addRow("%s working smaller", name) << i << QSize(80, 40) << QSize(70, 33);
        }
    }
    void matchesModel()
    {
        QFETCH(int, index);
        QFETCH(QSize, picture);
        QFETCH(QSize, working);
        // The seed comes from the row itself, so a failing row can be repeated alone with the same
        // picture.
        const QImage img = varied(picture.width(), picture.height(), quint32(index * 31 + picture.width()));
        Model m{img, working.width(), working.height()};
        Rnd::reset();
        m.run(index);
        // The model has already drawn its values for Diffuse. Without this second reset the filter
        // would carry on from there and differ; with it, both must draw equally many values in the
        // same order.
        Rnd::reset();
        const QImage got = filtered(index, img, working.width(), working.height());
        // Comparing the text with an empty one puts the position and both colours into the failure
        // message.
        QCOMPARE(firstDifference(got, m.img), QString());
    }

    // Known colours, pixel by pixel.
    void pixels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        // One pixel is enough here, because these filters read no neighbours.
        auto one = [](int index, C in, C out, const char *name) {
            QTest::newRow(name) << index << filled(1, 1, in) << QPoint(0, 0) << QColor(out.r, out.g, out.b);
        };
        one(BlackAndWhite, {0, 255, 0}, {255, 255, 255}, "b&w green");
        one(BlackAndWhite, {199, 199, 199}, {0, 0, 0}, "b&w 199");
        one(BlackAndWhite, {0, 0, 200}, {255, 255, 255}, "b&w blue 200");
        one(Dark, {255, 255, 255}, {191, 191, 191}, "dark white");
        one(Dark, {0, 0, 0}, {64, 64, 64}, "dark black");
        one(Dark, {64, 100, 10}, {0, 36, 54}, "dark mixed");
        one(Heat, {255, 0, 0}, {255, 0, 0}, "heat red");
        // 16 * 16 * 128 / 51 = 642.5: a half, to the even 642 (not 643); the others follow.
        one(Heat, {16, 41, 0}, {255, 255, 0}, "heat half");
        one(Greyscale, {255, 255, 255}, {255, 255, 255}, "grey white");
        one(Greyscale, {1, 1, 1}, {1, 1, 1}, "grey 1");
        // 5 * 0.59 + 0 + 0 = 2.95; 2 * 0.3 + 2 * 0.59 + 2 * 0.11 = 2.0.
        one(Greyscale, {0, 5, 0}, {3, 3, 3}, "grey green 5");
        one(Invert, {0, 100, 255}, {255, 155, 0}, "invert");
        one(Brightness, {200, 100, 0}, {255, 200, 100}, "brightness");
        // (255 - 0 - 0) * 1.5 = 382.5 to 382, (0 - 0 - 382) * 1.5 = 573, (0 - 573 - 382) * 1.5.
        one(Ice, {255, 0, 0}, {255, 255, 255}, "ice red");
        // 1.5 rounds to 2, then (0 - 0 - 2) * 1.5 gives 3, and (0 - 3 - 2) * 1.5 = 7.5 rounds to
        // 8.
        one(Ice, {1, 0, 0}, {2, 3, 8}, "ice 1.5 to 2");
        // G or B zero: both 1. sin(atan 1) * 125 + 20 = 108.39 -> 108; then with B = 1:
        // 144.995 -> 145; sin(atan(108 / 145)) * 125 + 20 = 94.67 -> 95.
        one(Strange, {0, 0, 50}, {108, 145, 95}, "strange zero green");
        one(Aqua, {0, 255, 0}, {255, 255, 255}, "aqua green");
        // 25 * 25 / 125 = 5 for red; green and blue both get 5 * 5 / 125 = 0.2, which rounds to 0.
        one(Aqua, {0, 25, 0}, {5, 0, 0}, "aqua 25");
        one(Night, {16, 8, 24}, {1, 0, 2}, "night");  // 0.25 -> 0, 2.25 -> 2, 1 -> 1
        one(Africa, {0, 16, 24}, {2, 0, 0}, "africa"); // 384 / 256 = 1.5 -> 2
        one(Comic, {255, 255, 255}, {255, 255, 255}, "comic white");
        // 16 * 32 / 256 = 2, |2 * (-6)| / 256 -> 0, then 0; the grey is round(2 / 3) = 1.
        one(Comic, {16, 8, 0}, {1, 1, 1}, "comic dark");

        // A one-colour picture: the last column and row read outside.
        const QImage grey = filled(4, 3, {50, 200, 10});
        QTest::newRow("emboss inside") << int(Emboss) << grey << QPoint(2, 1) << QColor(128, 128, 128);
        // The outside neighbour splits into -1, 0, 0: 50 + 1 + 128 = 179, 200 + 128 is capped to
        // 255, and 10 + 128 = 138.
        QTest::newRow("emboss last column") << int(Emboss) << grey << QPoint(3, 0) << QColor(179, 255, 138);
        QTest::newRow("emboss last row") << int(Emboss) << grey << QPoint(0, 2) << QColor(179, 255, 138);

        const QImage white = filled(32, 32, {255, 255, 255});
        // The pass starts at 1, so row 0 and column 0 keep their white.
        QTest::newRow("blur row 0") << int(Blur) << white << QPoint(5, 0) << QColor(255, 255, 255);
        QTest::newRow("blur column 0") << int(Blur) << white << QPoint(0, 7) << QColor(255, 255, 255);
        // 9 * 255 / 10 = 229.5 goes to the even 230. In the last column six cells hold 255, giving
        // 153, and in the corner four, giving 102.
        QTest::newRow("blur inside") << int(Blur) << white << QPoint(10, 10) << QColor(230, 230, 230);
        QTest::newRow("blur last column") << int(Blur) << white << QPoint(31, 10) << QColor(153, 153, 153);
        QTest::newRow("blur corner") << int(Blur) << white << QPoint(31, 31) << QColor(102, 102, 102);

        const QImage black = filled(5, 4, {0, 0, 0});
        for (QPoint p : {QPoint(0, 0), QPoint(4, 3), QPoint(2, 0), QPoint(2, 2)}) {
            // At the corner (0, 0) two neighbours are outside: 0 - 2 / 4 = -0.5, which rounds to
            // 0, so black stays black.
            QTest::addRow("rects black %d,%d", p.x(), p.y()) << int(Rects) << black << p << QColor(0, 0, 0);
            // The first pixel's value is -1, shown black; later pixels read what is shown.
            QTest::addRow("crazy black %d,%d", p.x(), p.y()) << int(CrazyLines) << black << p << QColor(0, 0, 0);
        }
    }
    void pixels()
    {
        QFETCH(int, index);
        QFETCH(QImage, picture);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        const QImage out = filtered(index, picture);
        // The fetched QPoint named at hides the helper, hence the leading colons.
        const C c = ::at(out, at.x(), at.y());
        QCOMPARE(QColor(c.r, c.g, c.b), expected);
    }

    // A 3 by 3 picture whose result depends on the order of the pass: Sharpen reads the
    // already sharpened upper-left pixel, Crazy Lines the already filtered lower-left one.
    void orderOfPass()
    {
        QImage img(3, 3, QImage::Format_RGB32);
        img.fill(qRgb(100, 100, 100));
        img.setPixel(0, 0, qRgb(0, 0, 0));
        img.setPixel(1, 1, qRgb(0, 0, 0));
        img.setPixel(2, 2, qRgb(201, 0, 0));
        // (1,1): (0 - 0) * .5 + 0 = 0; (2,2) then reads the new (1,1) = 0: 201 * 1.5 = 301.5 -> 255.
        // Had it read the old value the same; so (2,1) shows it: (100 - 100) * .5 + 100 = 100,
        // and (1,2): its neighbour (0,1) is unchanged: 100.
        QImage s = filtered(Sharpen, img);
        QCOMPARE(::at(s, 2, 2).r, 255);
        QCOMPARE(::at(s, 1, 1).r, 0);
        QCOMPARE(::at(s, 2, 1).r, 100);
        QCOMPARE(::at(s, 0, 0).r, 0);

        // Crazy Lines on one lit pixel: the filtered (0,2) feeds (1,1), the old one would not.
        QImage lit(3, 3, QImage::Format_RGB32);
        lit.fill(qRgb(0, 0, 0));
        lit.setPixel(0, 2, qRgb(0, 0, 64)); // value 64 * 65536
        const QImage out = filtered(CrazyLines, lit);
        // (0,1): (0,2) = 4194304 and three outside: round(4194301 / 8) = 524288 = (0, 0, 8),
        // (0,2): the new (0,1) and five outside: round(524283 / 8) = 65535 -> (255, 255, 0),
        // (1,0): the new (0,1) and three outside: 65536; (1,1): the new column 0 and (1,0):
        // round((524288 + 65535 + 65536) / 8) = 81920 = (0, 64, 1); the old column would
        // give (0, 0, 9).
        QCOMPARE(::at(out, 0, 1).r, 0);
        QCOMPARE(::at(out, 0, 1).b, 8);
        QCOMPARE(::at(out, 0, 2).b, 0);
        QCOMPARE(::at(out, 0, 2).g, 255);
        QCOMPARE(::at(out, 1, 1).g, 64);
        QCOMPARE(::at(out, 1, 1).b, 1);
    }

    // Pictures too small for a pass leave every pixel; Diffuse then draws nothing.
    void tooSmall_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // Diffuse runs from 2 to size - 3, so 4 leaves nothing and 5 would be the first size with
        // a pixel to change.
        QTest::newRow("diffuse 4x4") << int(Diffuse) << QSize(4, 4);
        QTest::newRow("diffuse 9x4") << int(Diffuse) << QSize(9, 4);
        QTest::newRow("sharpen 1 high") << int(Sharpen) << QSize(8, 1);
        QTest::newRow("sharpen 1 wide") << int(Sharpen) << QSize(1, 8);
        QTest::newRow("blur 1 high") << int(Blur) << QSize(8, 1);
        QTest::newRow("emboss 0x0") << int(Emboss) << QSize(0, 0);
        // A QImage with a zero side is null and reports 0 for both sides, so filtered() passes 0
        // by 0 here as well.
        QTest::newRow("crazy 0 high") << int(CrazyLines) << QSize(5, 0);
    }
    void tooSmall()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        const QImage img = varied(size.width(), size.height(), 7);
        QCOMPARE(filtered(index, img), img);
        // init() has reset the generator, so this is the first value of the sequence only if the
        // filter took none; the reset below brings that first value back for comparison.
        const float next = Rnd::next();
        Rnd::reset();
        QCOMPARE(Rnd::next(), next); // no value was drawn
    }

    // Diffuse goes on from where the shared generator stands.
    void diffuseFollowsGenerator()
    {
        const QImage img = varied(12, 12, 3);
        const QImage first = filtered(Diffuse, img);
        QVERIFY(first != img);
        // filtered() leaves img alone, so only the generator's position can make the second result
        // differ from the first.
        QVERIFY(filtered(Diffuse, img) != first);
        Rnd::reset();
        QCOMPARE(filtered(Diffuse, img), first);
    }

    void progress_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("values");
        // Each column reports x * 100 / (width - 1), rounded down, and a closing 0 puts the bar
        // back. Diffuse covers only columns 2 and 3 of 6, hence 40 and 60. Blur reports its
        // reading of the picture as a full round before its own columns 1 and 2. With one column
        // the divisor would be 0, and 100 is expected instead.
        QTest::newRow("point") << int(Night) << 5 << QList<int>{0, 25, 50, 75, 100, 0};
        QTest::newRow("sharpen") << int(Sharpen) << 4 << QList<int>{33, 66, 100, 0};
        QTest::newRow("diffuse ends short") << int(Diffuse) << 6 << QList<int>{40, 60, 0};
        QTest::newRow("blur reads first") << int(Blur) << 3 << QList<int>{0, 50, 100, 0, 50, 100, 0};
        QTest::newRow("one column") << int(Emboss) << 1 << QList<int>{100, 0};
        QTest::newRow("crazy") << int(CrazyLines) << 3 << QList<int>{0, 50, 100, 0};
        QTest::newRow("invert has none") << int(Invert) << 4 << QList<int>{};
    }
    void progress()
    {
        QFETCH(int, index);
        QFETCH(int, width);
        QFETCH(QList<int>, values);
        QList<int> bar;
        // A height of 6 leaves rows to work on even for Diffuse, whose pass skips two at each
        // edge.
        filtered(index, varied(width, 6, 2), -1, -1, &bar);
        QCOMPARE(bar, values);
    }

    void readPixels()
    {
        const QImage img = varied(3, 2, 9);
        PixelArray pd;
        // Longer than needed and not zero, so the test notices if ReadPixels() fails to resize the
        // array or to clear old values.
        pd.values.assign(100, 7);
        QList<int> bar;
        ReadPixels(img, 4, 2, pd, [&bar](int v) { bar.append(v); });
        QCOMPARE(bar, (QList<int>{0, 33, 66, 100, 0}));
        // Three channels, each with one column and one row more than the 4 by 2 working size: 45
        // values.
        QCOMPARE(pd.values.size(), size_t(3 * 5 * 3));
        QCOMPARE(pd.at(0, 2, 1), qRed(img.pixel(2, 1)));
        QCOMPARE(pd.at(1, 2, 1), qGreen(img.pixel(2, 1)));
        QCOMPARE(pd.at(2, 2, 1), qBlue(img.pixel(2, 1)));
        // A column outside the picture splits -1; the extra column and row stay 0.
        QCOMPARE(pd.at(0, 3, 0), -1);
        QCOMPARE(pd.at(1, 3, 0), 0);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(pd.at(k, 4, 1), 0);
            QCOMPARE(pd.at(k, 1, 2), 0);
        }
    }
};

// QImage and QColor work without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(tst_QuillonFilters)
#include "tst_quillon_filters.moc"
