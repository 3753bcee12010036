/*
 * Builds small metafiles in memory with MetaFile, feeds them to kit::WmfPlayer::play and checks
 * the returned picture or the error text. Most tests are table driven: a _data slot fills rows,
 * and the slot of the same name fetches one row per run. The drawing tests compare chosen pixels
 * on a white background, while the refusal tests require no picture and a filled error. The
 * helpers above the class supply colours, a tiny bitmap and raw little-endian words for records
 * that carry bytes after their parameters.
 */
#include "core/wmf.h"
#include "metafilebuilder.h"

#include <QTest>
#include <QtEndian>

#include <initializer_list>

namespace {

using kit::test::MetaFile;

// Red sits in the lowest byte and blue in the third, the order in which the records carry a
// colour. Split into words, Blue gives 0x0000 first and 0x00FF second.
constexpr quint32 Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000;

// Turns a packed blue-green-red value into Qt's order, so 0xFF0000 becomes qRgb(0, 0, 255).
// Expected colours must pass through here before they are compared with a pixel.
QRgb rgbOf(quint32 bgr)
{
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A 24-bit bitmap (bottom-up) of 2 by 2 pixels: bottom row red, green; top row blue, black.
QByteArray dib2x2()
{
    // Fields not written below stay zero, which a plain uncompressed bitmap needs. The positive
    // height of 2 is what makes the rows run bottom-up.
    QByteArray d(40, '\0');
    qToLittleEndian<quint32>(40, d.data());
    qToLittleEndian<qint32>(2, d.data() + 4);
    qToLittleEndian<qint32>(2, d.data() + 8);
    qToLittleEndian<quint16>(1, d.data() + 12);
    qToLittleEndian<quint16>(24, d.data() + 14);
    // rows of 6 bytes padded to 8, stored blue-green-red
    const char rows[] = {0, 0, '\xFF', 0, '\xFF', 0, 0, 0, '\xFF', 0, 0, 0, 0, 0, 0, 0};
    d.append(rows, sizeof rows);
    return d;
}

// Packs each number as two bytes, low byte first. Only the low 16 bits survive, so negative values
// come out in two's complement: -30 gives E2 FF.
QByteArray words(std::initializer_list<int> ws)
{
    QByteArray b;
    for (int w : ws)
        b.append(char(w & 0xFF)).append(char((w >> 8) & 0xFF));
    return b;
}

} // namespace

class TstWmf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizeFollowsBoundsAndUnits_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("inch");
        QTest::addColumn<QSize>("size");
        // The expected size is the extent times 96 divided by the units per inch: 1440 * 96 / 1440
        // = 96, and 40 * 96 / 192 = 20.
        QTest::newRow("pixels") << 100 << 80 << 96 << QSize(100, 80);
        QTest::newRow("twips") << 1440 << 720 << 1440 << QSize(96, 48);
        QTest::newRow("half") << 40 << 20 << 192 << QSize(20, 10);
    }
    void sizeFollowsBoundsAndUnits()
    {
        QFETCH(int, right);
        QFETCH(int, bottom);
        QFETCH(int, inch);
        QFETCH(QSize, size);
        const auto img = kit::WmfPlayer::play(MetaFile().eof().file(0, 0, right, bottom, inch));
        QVERIFY(img);
        QCOMPARE(img->size(), size);
        // The file holds no drawing record, so this pixel shows the background the player starts
        // from. The outside checks of the other tests depend on its being white.
        QCOMPARE(img->pixel(0, 0), qRgb(255, 255, 255));
    }

    // Each drawing record puts its colour where it belongs and nowhere else.
    void drawsEachRecordKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<QPoint>("outside");
        QTest::addColumn<quint32>("colour");

        // Objects take slots in the order they are made, so the null pen is slot 0 and the brush
        // slot 1. Parameters are stored last one first: the rectangle reads bottom 60, right 60,
        // top 20, left 20. The null pen keeps an outline from colouring pixels next to the fill.
        QTest::newRow("rectangle")
            << MetaFile().nullPen().select(0).brush(Red).select(1)
                   .rec(0x041B, {60, 60, 20, 20}).eof().file()
            << QPoint(40, 40) << QPoint(70, 40) << Red;
        // The outside point (5, 5) lies within the bounding box but beyond the curve, so a plain
        // filled rectangle would fail here.
        QTest::newRow("ellipse")
            << MetaFile().nullPen().select(0).brush(Blue).select(1)
                   .rec(0x0418, {100, 100, 0, 0}).eof().file()
            << QPoint(50, 50) << QPoint(5, 5) << Blue;
        // The first two parameters are the corner ellipse's height and width. With 40 by 40 the
        // corner's centre is (30, 30) and its radius 20; (11, 11) is about 27 away, so it stays
        // white although the box starts at 10.
        QTest::newRow("round rect")
            << MetaFile().nullPen().select(0).brush(Green).select(1)
                   .rec(0x061C, {40, 40, 90, 90, 10, 10}).eof().file()
            << QPoint(50, 50) << QPoint(11, 11) << Green;
        // After the count the points run x before y, unlike the reversed parameters of the box
        // records. The slanted edge is x + y = 100, which puts (20, 20) inside and (80, 80)
        // outside.
        QTest::newRow("polygon")
            << MetaFile().nullPen().select(0).brush(Green).select(1)
                   .rec(0x0324, {3, 0, 0, 100, 0, 0, 100}).eof().file()
            << QPoint(20, 20) << QPoint(80, 80) << Green;
        // The list holds the number of polygons, then the point count of each, then all points in
        // one run. Both squares must be filled as a single shape: drawn one by one, the inner
        // square from 40 to 60 would be painted red as well.
        QTest::newRow("poly polygon with a hole")
            << MetaFile().nullPen().select(0).brush(Red).select(1)
                   .rec(0x0538, {2, 4, 4, 0, 0, 100, 0, 100, 100, 0, 100, 40, 40, 60, 40, 60, 60, 40, 60})
                   .eof().file()
            << QPoint(10, 10) << QPoint(50, 50) << Red;
        // A pen 5 wide along y = 50 reaches about two pixels to each side, so y = 40 is well clear
        // of it.
        QTest::newRow("polyline")
            << MetaFile().pen(Blue, 5).select(0).rec(0x0325, {2, 10, 50, 90, 50}).eof().file()
            << QPoint(50, 50) << QPoint(50, 40) << Blue;
        // Each record gives y before x, so the line runs from (10, 50) to (90, 50). It works only
        // if the player keeps the current point from one record to the next.
        QTest::newRow("move and line")
            << MetaFile().pen(Red, 5).select(0).rec(0x0214, {50, 10}).rec(0x0213, {50, 90}).eof().file()
            << QPoint(50, 50) << QPoint(50, 40) << Red;
        QTest::newRow("pie")
            << MetaFile().nullPen().select(0).brush(Blue).select(1)
                   // right quarter-ish: from (100, 50) round to (50, 0) counter-clockwise
                   .rec(0x081A, {0, 50, 50, 100, 100, 100, 0, 0}).eof().file()
            << QPoint(75, 35) << QPoint(25, 75) << Blue;
        // The end point comes before the start point, each as y then x. Going counter-clockwise
        // from (0, 50) to (100, 50) passes through the bottom, so the lower half is filled.
        QTest::newRow("chord")
            << MetaFile().nullPen().select(0).brush(Green).select(1)
                   .rec(0x0830, {50, 100, 50, 0, 100, 100, 0, 0}).eof().file()
            << QPoint(50, 75) << QPoint(50, 25) << Green;
        // Here the start is (100, 50) and the end (0, 50), so the counter-clockwise path goes over
        // the top. Swapping the two points would draw the lower half and fail both checks.
        QTest::newRow("arc")
            << MetaFile().pen(Red, 4).select(0)
                   .rec(0x0817, {50, 0, 50, 100, 100, 100, 0, 0}).eof().file()
            << QPoint(50, 1) << QPoint(50, 98) << Red;
        // The colour takes two words, low word first, followed by y = 7 and x = 3. The unequal
        // coordinates catch a mix-up of the two.
        QTest::newRow("set pixel")
            << MetaFile().rec(0x041F, {int(Blue & 0xFFFF), int(Blue >> 16), 7, 3}).eof().file()
            << QPoint(3, 7) << QPoint(4, 7) << Blue;
        // A window 200 units wide is mapped onto the picture, so the rectangle from 1000 to 1100
        // covers only its first half: (1100 - 1000) * 100 / 200 = 50 pixels.
        QTest::newRow("window origin and extent")
            << MetaFile().rec(0x020B, {1000, 1000}).rec(0x020C, {200, 200})
                   .nullPen().select(0).brush(Red).select(1)
                   .rec(0x041B, {1100, 1100, 1000, 1000}).eof().file()
            << QPoint(25, 25) << QPoint(75, 75) << Red;
        // The 2 by 2 source fills 10 to 50 in both directions, 20 pixels for each source pixel.
        // The point (20, 45) falls in the lower left cell, which is red because the first stored
        // row is the bottom one.
        QTest::newRow("stretched bitmap")
            << MetaFile().recBytes(0x0F43, words({0x0020, 0x00CC, 0, 2, 2, 0, 0, 40, 40, 10, 10})
                                                 + dib2x2()).eof().file()
            << QPoint(20, 45) << QPoint(5, 5) << Red;
        // This record has one word fewer than the one above: no 0 stands between the raster
        // operation and the source size. The point (20, 15) is in the upper left cell, blue.
        QTest::newRow("stretched bitmap, top row")
            << MetaFile().recBytes(0x0B41, words({0x0020, 0x00CC, 2, 2, 0, 0, 40, 40, 10, 10})
                                                 + dib2x2()).eof().file()
            << QPoint(20, 15) << QPoint(60, 60) << Blue;
        // Drawn without scaling, the bitmap covers only 10 and 11 in each direction. Its lower
        // right pixel, (11, 11), is green.
        QTest::newRow("bitmap block")
            << MetaFile().recBytes(0x0940, words({0x0020, 0x00CC, 0, 0, 2, 2, 10, 10}) + dib2x2())
                   .eof().file()
            << QPoint(11, 11) << QPoint(13, 13) << Green;
        // Red holds slot 1 and Blue slot 2 when slot 1 is deleted. The next object must take the
        // lowest free slot; placed after Blue instead, it would not be what select(1) finds.
        QTest::newRow("deleted slot is reused")
            << MetaFile().nullPen().select(0).brush(Red).brush(Blue)
                   .rec(0x01F0, {1}).brush(Green).select(1) // the new green brush took slot 1
                   .rec(0x041B, {60, 60, 20, 20}).eof().file()
            << QPoint(40, 40) << QPoint(70, 70) << Green;
        // The state is saved with the red brush selected, then blue is chosen. Restoring with -1
        // goes back to the latest save, so the rectangle must be red again.
        QTest::newRow("restore drawing state")
            << MetaFile().nullPen().select(0).brush(Red).brush(Blue).select(1)
                   .rec(0x001E, {}).select(2).rec(0x0127, {-1})
                   .rec(0x041B, {60, 60, 20, 20}).eof().file()
            << QPoint(40, 40) << QPoint(70, 70) << Red;
    }
    void drawsEachRecordKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, inside);
        QFETCH(QPoint, outside);
        QFETCH(quint32, colour);
        QString error;
        const auto img = kit::WmfPlayer::play(file, &error);
        QVERIFY2(img, qPrintable(error));
        // Building a QColor from a QRgb drops the alpha, so the comparison concerns the colour
        // alone.
        QCOMPARE(QColor(img->pixel(inside)), QColor(rgbOf(colour)));
        QCOMPARE(QColor(img->pixel(outside)), QColor(Qt::white));
    }

    void drawsText()
    {
        // The first word is the height, -30, and the fifth the weight, 700. The face name follows
        // the nine words as plain bytes with its closing zero.
        const QByteArray font = words({-30, 0, 0, 0, 700, 0, 0, 0, 0}) + QByteArray("Sans\0", 5);
        const auto img = kit::WmfPlayer::play(
            MetaFile().recBytes(0x02FB, font).select(0)
                .rec(0x0209, {int(Blue & 0xFFFF), int(Blue >> 16)}).rec(0x0102, {1})
                .recBytes(0x0521, words({2}) + QByteArray("WW") + words({20, 10}))
                .eof().file());
        QVERIFY(img);
        int ink = 0, elsewhere = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const QColor c(img->pixel(x, y));
                // The text point is (10, 20), taken as the top left of the text. Counting any
                // non-white pixel includes smoothed edges, and the low threshold of 50 keeps the
                // test independent of the font found.
                const bool inBox = x >= 10 && y >= 20 && y < 60;
                if (c != QColor(Qt::white))
                    (inBox ? ink : elsewhere)++;
            }
        QVERIFY2(ink > 50, "the text should be drawn below and right of its point");
        QCOMPARE(elsewhere, 0);

        // The other text record, with an opaque box behind the text.
        const auto ext = kit::WmfPlayer::play(
            MetaFile().rec(0x0201, {int(Red & 0xFFFF), int(Red >> 16)})
                .recBytes(0x0A32, words({10, 10, 1, 0x0002, 5, 5, 95, 60}) + QByteArray("A"))
                .eof().file());
        QVERIFY(ext);
        // The box spans (5, 5) to (95, 60). The point (90, 55) is inside it but far from the
        // letter at x = 10, and (90, 70) is below it.
        QCOMPARE(QColor(ext->pixel(90, 55)), QColor(Qt::red));
        QCOMPARE(QColor(ext->pixel(90, 70)), QColor(Qt::white));
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = MetaFile().nullPen().select(0).brush(Red).select(1)
                                    .rec(0x041B, {60, 60, 20, 20}).eof().file();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a metafile") << QByteArray("BM\0\0\0\0\0\0\0\0", 10);
        // The placeable header alone is 22 bytes, so the standard header that should follow is
        // absent.
        QTest::newRow("header only") << good.left(22);
        // The closing record takes 6 bytes; cutting 10 also removes the last 4 bytes of the
        // rectangle record. The next row cuts just the 6, leaving each remaining record whole.
        QTest::newRow("cut in a record") << good.left(good.size() - 10);
        QTest::newRow("no end record") << good.left(good.size() - 6);
        QTest::newRow("no units per inch") << MetaFile().eof().file(0, 0, 100, 100, 0);
        QTest::newRow("empty bounds") << MetaFile().eof().file(10, 10, 10, 50);
        QTest::newRow("huge") << MetaFile().eof().file(-32000, -32000, 32000, 32000, 96);
        {
            QByteArray f = good;
            qToLittleEndian<quint16>(7, f.data() + 24); // header size other than 9 words
            QTest::newRow("bad header size") << f;
        }
        {
            QByteArray f = good;
            // The two headers take 22 + 18 = 40 bytes, so the first record's size is at offset 40.
            // A size of 0 would never move a reader forward.
            qToLittleEndian<quint32>(0, f.data() + 40); // first record size 0
            QTest::newRow("record size 0") << f;
        }
        {
            QByteArray f = good;
            qToLittleEndian<quint32>(0x7FFFFFFF, f.data() + 40);
            QTest::newRow("record past the end") << f;
        }
        QTest::newRow("polygon count past its record")
            << MetaFile().rec(0x0324, {400, 0, 0, 10, 10}).eof().file();
        QTest::newRow("negative polyline count") << MetaFile().rec(0x0325, {-3, 0, 0}).eof().file();
        // The first count, 3, matches the points present; the second, 3000, does not. Checking
        // only the first polygon would miss it.
        QTest::newRow("poly polygon counts past record")
            << MetaFile().rec(0x0538, {2, 3, 3000, 0, 0, 1, 1, 2, 2}).eof().file();
        QTest::newRow("text longer than record")
            << MetaFile().recBytes(0x0521, words({200}) + QByteArray("ab")).eof().file();
        QTest::newRow("rectangle short of parameters") << MetaFile().rec(0x041B, {1, 2}).eof().file();
        QTest::newRow("bitmap header cut")
            << MetaFile().recBytes(0x0F43, words({0x20, 0xCC, 0, 2, 2, 0, 0, 40, 40, 10, 10})
                                                 + dib2x2().left(30)).eof().file();
        {
            QByteArray dib = dib2x2();
            qToLittleEndian<qint32>(100000, dib.data() + 4); // far wider than its pixel data
            QTest::newRow("bitmap larger than its data")
                << MetaFile().recBytes(0x0F43, words({0x20, 0xCC, 0, 2, 2, 0, 0, 40, 40, 10, 10}) + dib)
                       .eof().file();
        }
    }
    void refusesDamagedFiles()
    {
        QFETCH(QByteArray, file);
        QString error;
        QVERIFY(!kit::WmfPlayer::play(file, &error));
        QVERIFY(!error.isEmpty());
    }

    // A small file may not ask for a huge frame or hours of drawing: it is refused with the
    // reason before any drawing starts.
    void boundsFrameAndWork_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rectangles");
        QTest::addColumn<QString>("refusal");
        // At 4 bytes a pixel this frame needs 16384 * 4096 * 4 bytes, or 256 MB, while 4096 by
        // 4096 needs exactly 64 MB and is still accepted.
        QTest::newRow("frame over 64 MB") << 16384 << 4096 << 2000 << "metafile size out of range";
        QTest::newRow("full-frame rectangles") << 4096 << 4096 << 2000
                                               << "metafile too complex to draw: too many drawing records for a 4096 by 4096 picture";
        // Each rectangle is small, but 200000 * 256 * 256 is about 13 billion pixels. The accepted
        // 640 by 480 row comes to about 614 million.
        QTest::newRow("many small records") << 256 << 256 << 200000
                                            << "metafile too complex to draw: too many drawing records for a 256 by 256 picture";
        QTest::newRow("largest frame, few records") << 4096 << 4096 << 20 << QString();
        QTest::newRow("ordinary picture") << 640 << 480 << 2000 << QString();
    }
    void boundsFrameAndWork()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rectangles);
        QFETCH(QString, refusal);
        MetaFile m;
        m.nullPen().select(0).brush(Red).select(1);
        for (int i = 0; i < rectangles; ++i)
            m.rec(0x041B, {height, width, 0, 0});
        const QByteArray file = m.eof().file(0, 0, width, height, 96);
        QString error;
        const auto img = kit::WmfPlayer::play(file, &error);
        if (refusal.isEmpty()) {
            QVERIFY2(img, qPrintable(error));
            QCOMPARE(img->size(), QSize(width, height));
            // The far corner shows that the rectangles really reached the whole frame, not just
            // that a picture came back.
            QCOMPARE(QColor(img->pixel(width - 1, height - 1)), QColor(Qt::red));
        } else {
            QVERIFY(!img);
            QCOMPARE(error, refusal);
        }
    }

    // Whatever a byte of a file is changed to, the player ends with a picture or a reason.
    void survivesChangedBytes()
    {
        const QByteArray good = MetaFile().pen(Blue, 3).select(0).brush(Red).select(1)
                                    .rec(0x0324, {3, 0, 0, 100, 0, 0, 100})
                                    .recBytes(0x0521, words({2}) + QByteArray("Hi") + words({20, 10}))
                                    .recBytes(0x0F43, words({0x20, 0xCC, 0, 2, 2, 0, 0, 40, 40, 10, 10}) + dib2x2())
                                    .eof().file(0, 0, 64, 64);
        // Each run changes one byte of a fresh copy. The values 0x7F and 0x80 in a high byte give
        // the largest positive and the most negative words, which strain sizes, counts and
        // coordinates. Pictures are accepted too, since many changes leave a valid file.
        for (int at = 0; at < good.size(); ++at) {
            for (int value : {0x00, 0x7F, 0x80, 0xFF}) {
                QByteArray f = good;
                f[at] = char(value);
                QString error;
                const auto img = kit::WmfPlayer::play(f, &error);
                QVERIFY(img.has_value() || !error.isEmpty());
            }
        }
    }
};

QTEST_MAIN(TstWmf)
#include "tst_wmf.moc"
