// The built-in floor tiles.
#include "core/tiles.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace tarrow;

namespace {

// Mean difference per pixel and channel between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures must have the same size, since b is read at a's coordinates. Alpha is left out
    // of the sum.
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // For 32 by 32 tiles this divides by 3072 samples, so the result runs from 0 (equal) to 255
    // (black against white). A picture without pixels would divide zero by zero.
    return double(sum) / (a.width() * a.height() * 3);
}

} // namespace

class TestTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCodeHasATile();
    void tilesShowTheirGround_data();
    void tilesShowTheirGround();
    void codesOutsideTheRangeHaveNone_data();
    void codesOutsideTheRangeHaveNone();
    void tilesAreDistinct();
};

void TestTiles::everyCodeHasATile()
{
    QCOMPARE(floorTiles().size(), FloorTileCount);
    for (int code = 1; code <= FloorTileCount; ++code) {
        const QImage tile = floorTile(code);
        // The size check must come first: a null image has no pixels, so the loops below would
        // check nothing and pass.
        QCOMPARE(tile.size(), QSize(32, 32));
        // A floor tile covers its whole cell: nothing of the canvas shows through.
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                QCOMPARE(qAlpha(tile.pixel(x, y)), 255);
    }
}

void TestTiles::tilesShowTheirGround_data()
{
    // Which colour channel rules the tile on average.
    QTest::addColumn<int>("code");
    // 'r' and 'g' pick their own sum; whatever else stands here is read as blue.
    QTest::addColumn<char>("channel");
    QTest::newRow("1 grass") << 1 << 'g';
    QTest::newRow("3 water") << 3 << 'b';
    QTest::newRow("9 red bricks") << 9 << 'r';
    QTest::newRow("10 deep water") << 10 << 'b';
}

void TestTiles::tilesShowTheirGround()
{
    QFETCH(int, code);
    QFETCH(char, channel);
    const QImage tile = floorTile(code);
    long long r = 0, g = 0, b = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb p = tile.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const long long ruling = channel == 'r' ? r : channel == 'g' ? g : b;
    // A tie passes too, as the channel just has to reach the largest sum.
    QVERIFY2(ruling == std::max({r, g, b}),
             qPrintable(QStringLiteral("sums r %1 g %2 b %3").arg(r).arg(g).arg(b)));
}

void TestTiles::codesOutsideTheRangeHaveNone_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    // Codes 1 to FloorTileCount must all have a tile, so this row holds while FloorTileCount stays
    // below 32.
    QTest::newRow("32") << 32;
    QTest::newRow("-1") << -1;
}

void TestTiles::codesOutsideTheRangeHaveNone()
{
    QFETCH(int, code);
    QVERIFY(floorTile(code).isNull());
}

void TestTiles::tilesAreDistinct()
{
    // Told apart at a glance: every pair differs clearly, not in a few pixels.
    for (int a = 1; a <= FloorTileCount; ++a)
        for (int b = a + 1; b <= FloorTileCount; ++b) {
            // The limit applies to the mean, so small marks are not enough: 48 pixels turned from
            // black to white give 48 * 765 / 3072 = 11.95 and fail.
            const double d = meanDifference(floorTile(a), floorTile(b));
            QVERIFY2(d > 12, qPrintable(QStringLiteral("tiles %1 and %2 differ by %3").arg(a).arg(b).arg(d)));
        }
}

QTEST_MAIN(TestTiles)
#include "tst_tiles.moc"
