/*
 * Checks surfaceFill on small pictures written as rows of text and on larger images through its
 * return value, the number of pixels visited. picture turns rows into an image and text turns an
 * image back into rows, so a mismatch is reported in readable form. In the calls, the start point
 * is followed by the colour to replace, the paint colour and a style: 0 paints solid, 1 paints
 * nothing, and 2 to 7 draw hatch patterns.
 */
#include "core/floodfill.h"

#include <QTest>

namespace {

const QRgb W = qRgb(255, 255, 255), K = qRgb(0, 0, 0), R = qRgb(255, 0, 0);

// A picture from rows of '.' (white) and '#' (black); painted red shows as 'r'.
QImage picture(const QStringList &rows)
{
    // The first row sets the width, so the list must not be empty and no row may be shorter than
    // the first.
    QImage img(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[y][x] == u'#' ? K : W);
    return img;
}

QStringList text(const QImage &img)
{
    QStringList rows;
    for (int y = 0; y < img.height(); ++y) {
        QString r;
        for (int x = 0; x < img.width(); ++x) {
            // Forcing the alpha byte to opaque leaves only the colour to compare, since the qRgb
            // constants are opaque too.
            const QRgb c = img.pixel(x, y) | 0xFF000000u;
            r += c == W ? u'.' : c == K ? u'#' : c == R ? u'r' : u'?';
        }
        rows << r;
    }
    return rows;
}

} // namespace

class TstFloodFill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fillsTheConnectedArea_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("walled room") << QStringList{"......", ".####.", ".#..#.", ".####.", "......"} << QPoint(2, 2)
                                     << QStringList{"......", ".####.", ".#rr#.", ".####.", "......"};
        QTest::newRow("around the room") << QStringList{"......", ".####.", ".#..#.", ".####.", "......"} << QPoint(0, 0)
                                         << QStringList{"rrrrrr", "r####r", "r#..#r", "r####r", "rrrrrr"};
        // The wall steps from column 2 to column 3 between rows 1 and 2. White pixels (2, 2) and
        // (3, 1) touch there only at a corner, so the right side must stay white.
        QTest::newRow("a diagonal gap does not leak")
            << QStringList{"..#...", "..#...", "...#..", "...#.."} << QPoint(0, 0)
            << QStringList{"rr#...", "rr#...", "rrr#..", "rrr#.."};
        QTest::newRow("winding corridor")
            << QStringList{"......#", "#####.#", "......#", ".######", "......."} << QPoint(0, 0)
            << QStringList{"rrrrrr#", "#####r#", "rrrrrr#", "r######", "rrrrrrr"};
        // The colour to replace is read from the start pixel, so starting on black repaints the
        // wall and spares the white.
        QTest::newRow("on the wall itself") << QStringList{"..#..", "..#..", "..##."} << QPoint(2, 0)
                                            << QStringList{"..r..", "..r..", "..rr."};
    }
    void fillsTheConnectedArea()
    {
        QFETCH(QStringList, before);
        QFETCH(QPoint, at);
        QFETCH(QStringList, after);
        QImage img = picture(before);
        kit::surfaceFill(img, at.x(), at.y(), img.pixel(at), R, 0);
        QCOMPARE(text(img), after);
    }

    void matchesTheColourExactly()
    {
        QImage img = picture({"....", "...."});
        // These two pixels are one step of red away from white. They must stay unpainted and also
        // block the way to the last column, which remains white.
        img.setPixel(2, 0, qRgb(254, 255, 255));
        img.setPixel(2, 1, qRgb(254, 255, 255));
        kit::surfaceFill(img, 0, 0, W, R, 0);
        QCOMPARE(text(img), QStringList({"rr?.", "rr?."}));
    }

    void doesNothingOutsideOrOnAnotherColour()
    {
        QImage img = picture({"..#", "..."});
        const QImage before = img;
        QCOMPARE(kit::surfaceFill(img, -1, 0, W, R, 0), 0);
        QCOMPARE(kit::surfaceFill(img, 3, 0, W, R, 0), 0);
        QCOMPARE(kit::surfaceFill(img, 2, 0, W, R, 0), 0); // that pixel is black
        // Nothing is visited either, although the start pixel matches.
        QCOMPARE(kit::surfaceFill(img, 0, 0, W, R, 1), 0); // transparent paints nothing
        QCOMPARE(img, before);
    }

    // Filling with the colour that is filled, or in a pattern that leaves pixels as they
    // were, still visits each pixel once and ends.
    void endsWhenPaintStillMatches_data()
    {
        QTest::addColumn<int>("style");
        // Style 1 is left out because it returns 0 instead of the pixel count.
        for (int s : {0, 2, 3, 4, 5, 6, 7})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void endsWhenPaintStillMatches()
    {
        QFETCH(int, style);
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(W);
        // Painted pixels still match here, so the fill cannot tell from colour alone where it has
        // been. Each pixel counted once gives 60000.
        QCOMPARE(kit::surfaceFill(img, 10, 10, W, W, style), qint64(300 * 200));
        // White on white left img unchanged, so the second fill starts from an all-white picture
        // too.
        QImage other = img;
        QCOMPARE(kit::surfaceFill(other, 10, 10, W, R, style), qint64(300 * 200));
    }

    void hatchPatterns_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("after");
        // The patterns repeat every 8 pixels, which is why row or column 8 looks like 0. They are
        // anchored to the image's corner and not to the start point (4, 4), which several of them
        // leave unpainted while the fill still passes through.
        QTest::newRow("horizontal") << 2 << QStringList{"rrrrrrrrr", ".........", ".........", ".........", ".........", ".........", ".........", ".........", "rrrrrrrrr"};
        QTest::newRow("vertical") << 3 << QStringList{"r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r"};
        // Painted where x + y leaves 7 when divided by 8: x = 7 in row 0, and x = 0 and 8 in row
        // 7.
        QTest::newRow("rising (/)") << 4 << QStringList{".......r.", "......r..", ".....r...", "....r....", "...r.....", "..r......", ".r.......", "r.......r", ".......r."};
        QTest::newRow("falling (\\)") << 5 << QStringList{"r.......r", ".r.......", "..r......", "...r.....", "....r....", ".....r...", "......r..", ".......r.", "r.......r"};
        QTest::newRow("cross") << 6 << QStringList{"rrrrrrrrr", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "r.......r", "rrrrrrrrr"};
        QTest::newRow("diagonal cross") << 7 << QStringList{"r......rr", ".r....r..", "..r..r...", "...rr....", "...rr....", "..r..r...", ".r....r..", "r......rr", "r......rr"};
    }
    void hatchPatterns()
    {
        QFETCH(int, style);
        QFETCH(QStringList, after);
        QImage img(9, 9, QImage::Format_RGB32);
        img.fill(W);
        kit::surfaceFill(img, 4, 4, W, R, style);
        QCOMPARE(text(img), after);
    }

    // A maze of one-pixel corridors: a recursive fill would run out of stack here.
    void longCorridorsNeedNoRecursion()
    {
        const int n = 1001;
        QImage img(n, n, QImage::Format_RGB32);
        img.fill(W);
        // Odd rows are walls with a single gap, at the right end for y = 1, at the left for y = 3,
        // and so on in turn. This makes one winding path through the whole image.
        for (int y = 1; y < n; y += 2)
            for (int x = 0; x < n; ++x)
                if (!((y / 2) % 2 == 0 ? x == n - 1 : x == 0))
                    img.setPixel(x, y, K);
        const qint64 visited = kit::surfaceFill(img, 0, 0, W, R, 0);
        // 501 open rows of 1001 pixels plus 500 gaps make 502001.
        QCOMPARE(visited, qint64((n / 2 + 1) * n + n / 2));
        // This pixel lies in the last row, which is reached only after passing all 500 gaps.
        QCOMPARE(img.pixel(0, n - 1) | 0xFF000000u, R);
    }
};

QTEST_MAIN(TstFloodFill)
#include "tst_floodfill.moc"
