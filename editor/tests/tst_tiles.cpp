// The built-in floor tiles.
#include "core/tiles.h"

#include <QTest>

#include <cstdlib>

using namespace tarrow;

namespace {

// Mean difference per pixel and channel between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures must be of the same size and not empty, as the sum is divided by the pixel
    // count. The result runs from 0 to 255; pictures that differ by 12 in each channel give 12.
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (a.width() * a.height() * 3);
}

} // namespace

class TestTiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyCodeHasATile();
    void codesOutsideTheRangeHaveNone_data();
    void codesOutsideTheRangeHaveNone();
    void tilesAreDistinct();
};

void TestTiles::everyCodeHasATile()
{
    // The list and the lookup by code must agree: codes start at 1 and the list at 0, so code 1 is
    // entry 0.
    QCOMPARE(floorTiles().size(), FloorTileCount);
    for (int code = 1; code <= FloorTileCount; ++code) {
        const QImage tile = floorTile(code);
        QCOMPARE(tile.size(), QSize(32, 32));
        QCOMPARE(tile, floorTiles().at(code - 1));
    }
}

void TestTiles::codesOutsideTheRangeHaveNone_data()
{
    QTest::addColumn<int>("code");
    // 0 and 32 are the nearest codes on either side of the valid range.
    QTest::newRow("0") << 0;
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
            // Each pair is compared once, as the difference is the same in both directions.
            const double d = meanDifference(floorTile(a), floorTile(b));
            QVERIFY2(d > 12, qPrintable(QStringLiteral("tiles %1 and %2 differ by %3").arg(a).arg(b).arg(d)));
        }
}

QTEST_MAIN(TestTiles)
#include "tst_tiles.moc"
