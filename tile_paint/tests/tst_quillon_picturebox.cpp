/*
 * Draws on picture boxes through their public calls and reads the result back, either pixel by
 * pixel or as a list of the pixels that are not white. The tests make their own boxes, so pen
 * width, draw mode and fill style do not carry over from one to the next. Where too many pixels
 * are involved to list them, the drawing is compared with a stored image or with the same drawing
 * on a larger picture. The last tests turn to the sine tables, the scroll limit and the file
 * probes of the same core code.
 */
#include "core/modmisc.h"
#include "core/picturebox.h"
#include "core/runtime.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using quillon::PictureBox;

namespace {

// Box colours are 0x00BBGGRR, so 0x0000FF is red, while a QRgb keeps red in its high byte. A value
// must go through PictureBox::toRgb before it is compared with pixels of image().
constexpr uint32_t Red = 0x0000FF, Black = 0, White = 0xFFFFFF;

// Pixels that differ from white, as "x,y" texts in row order.
QStringList marked(const PictureBox &b)
{
    QStringList out;
    // The loops stay within the picture, because point() gives -1 outside it and that would be
    // listed as a mark.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.point(x, y) != int32_t(White))
                out << QStringLiteral("%1,%2").arg(x).arg(y);
    return out;
}

// Each listed pen width's dot on a white box of its own, wide enough for the whole dot,
// the boxes side by side.
QImage dotsOfEachWidth()
{
    // The set and the order of these widths decide where each dot lies in the sheet, so a change
    // here no longer matches pen_dots.png.
    const int widths[] = {2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 32, 33, 64, 65, 100, 101};
    int total = 0;
    for (int w : widths)
        total += w + 4;
    // The widths add up to 497 and the 18 margins of 4 to 72, so the sheet is 569 across. Its
    // height of 105 is the box of the widest pen, 101 + 4; a wider pen in the list needs a higher
    // sheet.
    QImage out(total, 105, QImage::Format_RGB32);
    out.fill(qRgb(255, 255, 255));
    int left = 0;
    for (int w : widths) {
        PictureBox b;
        b.setSize(w + 4, w + 4);
        b.setDrawWidth(w);
        // Half the box side puts the dot in the middle: width 5 gives a box of 9 with its centre
        // at 4, so the dot covers 2 to 6 and leaves two white pixels on either side.
        b.pset((w + 4) / 2, (w + 4) / 2, Red);
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                out.setPixel(left + x, y, b.image().pixel(x, y));
        left += w + 4;
    }
    return out;
}

} // namespace

// A slot ending in _data fills the rows for the slot of the same name. Column names and types must
// match the QFETCH lines there, or the run stops.
class TstPictureBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsOutsideGiveMinusOne_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("colour");
        QTest::newRow("inside") << 0 << 0 << int(White);
        // A side of 32 has coordinates 0 to 31, so 31 is the last one inside and 32 the first one
        // outside.
        QTest::newRow("last pixel") << 31 << 31 << int(White);
        // A colour fills no more than the low 24 bits and is never negative, so -1 cannot be
        // mistaken for one.
        QTest::newRow("left of it") << -1 << 0 << -1;
        QTest::newRow("above it") << 0 << -1 << -1;
        QTest::newRow("right of it") << 32 << 0 << -1;
        QTest::newRow("below it") << 0 << 32 << -1;
    }
    void readsOutsideGiveMinusOne()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, colour);
        PictureBox b;
        b.setSize(32, 32);
        QCOMPARE(b.point(x, y), colour);
    }

    void writesOutsideChangeNothing()
    {
        PictureBox b;
        b.setSize(8, 8);
        // In a flat pixel buffer column -1 of row 3 would be the end of row 2, and column 8 the
        // start of row 4. A missing range check would therefore show up as a mark elsewhere in the
        // picture.
        b.setPixel(-1, 3, Red);
        b.setPixel(8, 3, Red);
        b.setPixel(3, 8, Red);
        QVERIFY(marked(b).isEmpty());
        // A line that leaves the picture is clipped, not wrapped round.
        b.line(-5, 2, 20, 2, Red);
        QCOMPARE(marked(b), QStringList({"0,2", "1,2", "2,2", "3,2", "4,2", "5,2", "6,2", "7,2"}));
        b.setDrawWidth(5);
        // Neither shape reaches the picture: the circle's outline ends near -38 even with the pen
        // of 5. The eight marks of the clipped line must be all there is.
        b.line(100, 100, 200, 200, Red);
        b.circle(-50, -50, 10, Red);
        QCOMPARE(marked(b).size(), 8);
    }

    void resizeKeepsTopLeftAndWhitensNewArea()
    {
        PictureBox b;
        b.setSize(32, 32);
        b.setPixel(5, 5, Red);
        b.setPixel(31, 31, Red);
        // One call widens the box and makes it shorter, so column 35 is new ground while row 31 is
        // lost along with its mark.
        b.setSize(40, 20);
        QCOMPARE(b.size(), QSize(40, 20));
        QCOMPARE(b.point(5, 5), int32_t(Red));
        QCOMPARE(b.point(35, 10), int32_t(White));
        b.setSize(40, 40);
        QCOMPARE(b.point(31, 31), int32_t(White)); // it was cut away
        QCOMPARE(marked(b), QStringList({"5,5"}));
    }

    // A wide pen: a dot is as thick as a line of the same width, in both directions and in
    // the same rows and columns as a line through it, and round (its corners left out).
    void widePen_data()
    {
        QTest::addColumn<int>("width");
        for (int w = 1; w <= 16; ++w)
            QTest::addRow("width %d", w) << w;
    }
    void widePen()
    {
        QFETCH(int, width);
        // Lists where red lies along one column (rows true) or one row (rows false), as the
        // coordinate that varies. Counting up to width() serves both directions because the boxes
        // are square.
        auto extent = [](const PictureBox &b, bool rows, int at) {
            QList<int> out;
            for (int i = 0; i < b.width(); ++i)
                if (b.point(rows ? at : i, rows ? i : at) == int32_t(Red))
                    out << i;
            return out;
        };
        PictureBox horizontal, vertical, dot;
        for (PictureBox *b : {&horizontal, &vertical, &dot}) {
            b->setSize(64, 64);
            b->setDrawWidth(width);
        }
        horizontal.line(10, 30, 50, 30, Red);
        vertical.line(30, 10, 30, 50, Red);
        dot.pset(30, 30, Red);
        // The lines run from 10 to 50 and are sampled at 20, away from their ends and from the
        // dot's position at 30, so the shape of the line ends does not change the count.
        const QList<int> lineRows = extent(horizontal, true, 20), lineColumns = extent(vertical, false, 20);
        QCOMPARE(lineRows.size(), width);
        QCOMPARE(lineColumns.size(), width);
        // An even width has no middle pixel, so the column to probe is taken from the line itself
        // instead of assuming 30. For width 4 it is the third of the four columns.
        const QList<int> dotRows = extent(dot, true, lineColumns.at(width / 2));
        const QList<int> dotColumns = extent(dot, false, lineRows.at(width / 2));
        QCOMPARE(dotRows, lineRows);
        QCOMPARE(dotColumns, lineColumns);
        // Symmetric about its centre, and round from width 5 on.
        const int first = lineColumns.front(), last = lineColumns.back();
        // Each pixel is compared with the one half a turn away. With columns 28 to 32 the sum of
        // first and last is 60, so 28 is held against 32 and 30 against itself.
        for (int y = first; y <= last; ++y)
            for (int x = first; x <= last; ++x)
                QCOMPARE(dot.point(x, y), dot.point(first + last - x, first + last - y));
        // Narrower dots are not asked about their corner, since they may still fill their square.
        if (width >= 5)
            QCOMPARE(dot.point(first, first), int32_t(White));
    }

    // A dot wholly on the picture keeps the pixels the pen has always drawn (the fixture
    // was drawn by it before its footprint was cut to the picture).
    void wideDotsKeepTheirPixels()
    {
        const QImage drawnBefore(QStringLiteral(KIT_TEST_DATA "/pen_dots.png"));
        QVERIFY(!drawnBefore.isNull());
        // QImage calls two images of different formats unequal even if their pixels agree, so the
        // loaded file is brought to the format of the sheet.
        QCOMPARE(dotsOfEachWidth(), drawnBefore.convertToFormat(QImage::Format_RGB32));
    }

    // A dot reaching past the edges gives what the same dot on a larger picture gives
    // there; inverting, each pixel is turned once.
    void dotPastTheEdgesIsCut_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("invert");
        for (int w : {2, 9, 16, 33}) {
            QTest::addRow("%d, top left corner", w) << w << QPoint(0, 0) << false;
            // With width 2 this dot lies wholly outside and both crops must be blank; with width 9
            // it reaches 4 pixels from -3 and still marks columns 0 and 1.
            QTest::addRow("%d, centre left of the picture", w) << w << QPoint(-3, 11) << false;
            QTest::addRow("%d, right edge", w) << w << QPoint(23, 9) << false;
            QTest::addRow("%d, past the lower right corner", w) << w << QPoint(26, 20) << false;
            QTest::addRow("%d, inverting at the bottom edge", w) << w << QPoint(12, 17) << true;
        }
        QTest::newRow("far outside") << 40 << QPoint(-1000, 5) << false;
    }
    void dotPastTheEdgesIsCut()
    {
        QFETCH(int, width);
        QFETCH(QPoint, at);
        QFETCH(bool, invert);
        // The margin has to be larger than the reach of the dots near the edge. Width 33 reaches
        // 16 pixels, and the farthest centre, 26, is 3 columns past the last one, so the large
        // picture holds those dots whole.
        const int pad = 40;
        PictureBox small, large;
        small.setSize(24, 18);
        large.setSize(24 + 2 * pad, 18 + 2 * pad);
        for (PictureBox *b : {&small, &large}) {
            b->setDrawWidth(width);
            if (invert)
                b->setDrawMode(PictureBox::Invert);
        }
        small.pset(at.x(), at.y(), Red);
        large.pset(at.x() + pad, at.y() + pad, Red);
        // A pixel inverted twice in the small picture would be white again and differ from the
        // large one.
        QCOMPARE(small.image(), large.image().copy(pad, pad, 24, 18));
    }

    // The widest pen allowed covers the whole picture from its middle, and part of it from
    // far off.
    void widestPenCoversThePicture()
    {
        PictureBox b;
        b.setSize(64, 48);
        b.setDrawWidth(32767);
        b.pset(30, 20, Red);
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(PictureBox::toRgb(Red));
        QCOMPARE(b.image(), red);

        // Without this the picture would still be red from the first dot and column 11 could not
        // be white.
        b.clearPicture();
        // The pen reaches (32767 - 1) / 2 = 16383 pixels from its centre, and the centre is at
        // -16373, which gives column 10.
        b.pset(-16383 + 10, 24, Red); // the footprint's right edge is column 10
        QCOMPARE(b.point(10, 24), int32_t(Red));
        QCOMPARE(b.point(11, 24), int32_t(White));
        // Row 0 is 24 rows from the centre, where a circle this large has curved in by far less
        // than a pixel, so the corner is still covered.
        QCOMPARE(b.point(0, 0), int32_t(Red));
    }

    // A side of 0 and a single pixel are pictures like any other.
    void emptyAndOnePixelPictures()
    {
        PictureBox b;
        b.setSize(0, 10);
        QCOMPARE(b.size(), QSize(0, 10));
        // A QImage without width is null and reports 0 by 0, so the height of 10 has to be kept by
        // the box itself.
        QVERIFY(b.image().isNull());
        QCOMPARE(b.point(0, 0), -1);
        // The draw calls from here on have no pixel to write to, and each must cope with the null
        // image.
        b.setPixel(0, 0, Red);
        b.line(0, 0, 10, 10, Red);
        b.box(0, 0, 5, 5, Red);
        b.filledBox(0, 0, 5, 5, Red);
        b.circle(2, 2, 3, Red);
        b.pset(1, 1, Red);
        // The copied area has pixels even where the picture has none, and they are white.
        QVERIFY(b.copyArea(QRect(0, 0, 3, 3)).pixel(1, 1) == qRgb(255, 255, 255));
        b.setSize(1, 1);
        QCOMPARE(b.point(0, 0), int32_t(White));
        b.line(-3, 0, 3, 0, Red);
        QCOMPARE(b.point(0, 0), int32_t(Red));
        b.setSize(-4, 2); // a negative side counts as 0
        QCOMPARE(b.size(), QSize(0, 2));
    }

    void assignedPictureGivesItsSize()
    {
        PictureBox b;
        b.setSize(32, 32);
        QImage pic(7, 3, QImage::Format_ARGB32);
        // This leaves the whole picture with alpha 0; the pixel set next is opaque, because qRgb
        // gives an alpha of 255.
        pic.fill(Qt::transparent);
        pic.setPixel(1, 1, qRgb(0, 0, 255));
        b.setPicture(pic);
        QCOMPARE(b.size(), QSize(7, 3));
        QCOMPARE(b.point(1, 1), int32_t(0xFF0000)); // blue as 0x00BBGGRR
        QCOMPARE(b.point(0, 0), int32_t(White));    // transparent shows the back colour
    }

    void workBoxesGrowInTheWindowColour()
    {
        quillon::ModMisc m;
        m.picMain.setPixel(0, 0, Red);
        m.SaveUndo();
        QCOMPARE(m.picUndo.size(), QSize(32, 32));
        QCOMPARE(m.picUndo.point(0, 0), int32_t(Red));
        m.picUndo.setSize(40, 32);
        // The constant stands for a system colour, so it is turned into a real colour and back
        // into the plain number that point() returns.
        const uint32_t window = kit::bgrFromColour(kit::colourFromBgr(quillon::SystemWindowColour));
        QCOMPARE(m.picUndo.point(35, 0), int32_t(window));
        // An undo copy of an empty canvas is empty too.
        m.picMain.setSize(0, 5);
        m.SaveUndo();
        QCOMPARE(m.picUndo.size(), QSize(0, 5));
    }

    // A line of width 1 marks its start and stops before its end: from 1 to 4 it covers columns 1,
    // 2 and 3. Code that needs the last pixel has to go one further.
    void oneLinePixelLeavesOutItsEnd()
    {
        PictureBox b;
        b.setSize(10, 10);
        b.line(1, 1, 4, 1, Black);
        QCOMPARE(marked(b), QStringList({"1,1", "2,1", "3,1"}));
        b.line(6, 6, 6, 6, Black); // a line to its own start draws nothing
        QCOMPARE(marked(b).size(), 3);
    }

    void boxIncludesBothCorners()
    {
        PictureBox b;
        b.setSize(10, 10);
        b.setFillStyle(1);
        // The corners are given lower right first, so the box has to put them in order. Both are
        // included, giving columns 2 to 4 and rows 1 to 3; fill style 1 leaves the pixel inside,
        // 2,2's neighbour at 3,2, untouched.
        b.box(4, 3, 2, 1, Black);
        QCOMPARE(marked(b), QStringList({"2,1", "3,1", "4,1", "2,2", "4,2", "2,3", "3,3", "4,3"}));
        b.filledBox(6, 6, 7, 8, Red);
        QCOMPARE(b.point(6, 8), int32_t(Red));
        QCOMPARE(b.point(7, 6), int32_t(Red));
        QCOMPARE(b.point(8, 8), int32_t(White));
    }

    // An inverting outline drawn twice in the same place leaves the picture as it was.
    void invertedOutlineDrawnTwiceLeavesNoTrace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("corners");
        // A QRect made from two points keeps them as inclusive corners, so right() and bottom()
        // give back 12 and 9.
        QTest::newRow("box") << 1 << QRect(QPoint(2, 2), QPoint(12, 9));
        // Here the upper and lower sides fall on the same pixels. Drawing both would invert them
        // twice and show nothing, which the comparison after the first box catches.
        QTest::newRow("line-shaped") << 1 << QRect(QPoint(2, 5), QPoint(12, 5));
        QTest::newRow("single point") << 1 << QRect(QPoint(4, 4), QPoint(4, 4));
        QTest::newRow("wide pen") << 3 << QRect(QPoint(2, 2), QPoint(12, 9));
        QTest::newRow("past the edge") << 2 << QRect(QPoint(-3, -3), QPoint(10, 8));
    }
    void invertedOutlineDrawnTwiceLeavesNoTrace()
    {
        QFETCH(int, width);
        QFETCH(QRect, corners);
        PictureBox b;
        b.setSize(16, 12);
        // The red row gives the outline two ground colours to invert, and the line-shaped box runs
        // along it.
        for (int x = 0; x < 16; ++x)
            b.setPixel(x, 5, Red);
        const QImage before = b.image();
        b.setDrawWidth(width);
        b.setDrawMode(PictureBox::Invert);
        b.box(corners.left(), corners.top(), corners.right(), corners.bottom(), Black);
        QVERIFY(b.image() != before);
        const int x = corners.right(), y = corners.bottom();
        const QRgb was = before.pixel(x, y);
        // The complement also flips the alpha, and the OR sets it back to full: white 0xFFFFFFFF
        // becomes 0xFF000000 and red 0xFFFF0000 becomes 0xFF00FFFF. The corner belongs to two
        // sides, so a pixel turned once per side would fail here.
        QCOMPARE(b.image().pixel(x, y), ~was | 0xFF000000u);
        b.box(corners.left(), corners.top(), corners.right(), corners.bottom(), Black);
        QCOMPARE(b.image(), before);
    }

    void circleWithRadiusZeroIsOnePixel()
    {
        PictureBox b;
        b.setSize(10, 10);
        b.setFillStyle(1);
        b.circle(5, 5, 0, Black);
        QCOMPARE(marked(b), QStringList({"5,5"}));
        b.circle(5, 5, 2, Black);
        QCOMPARE(b.point(7, 5), int32_t(Black));
        QCOMPARE(b.point(5, 3), int32_t(Black));
        QCOMPARE(b.point(6, 6), int32_t(White)); // inside stays, the fill is transparent
    }

    void tablesTakeRadians()
    {
        quillon::ModMisc m;
        QCOMPARE(m.SinTab[0], 0.0);
        QCOMPARE(m.SinTab[1], std::sin(1.0));
        // The index is taken as radians, not degrees: the cosine of 90 radians is about -0.448,
        // where a right angle would give 0.
        QCOMPARE(m.CosTab[90], std::cos(90.0));
        QCOMPARE(m.SinTab[360], std::sin(360.0));
    }

    void scrollMaximumStaysInRange_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("maximum");
        // The maximum is the side less 5, held between 0 and 32767: 32 gives 27, 4 gives 0 instead
        // of -1, and 40000 stops at 32767.
        QTest::newRow("tile") << 32 << 27;
        QTest::newRow("100") << 100 << 95;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("4 would be negative") << 4 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("beyond the bar") << 40000 << 32767;
    }
    void scrollMaximumStaysInRange()
    {
        QFETCH(int, side);
        QFETCH(int, maximum);
        QCOMPARE(quillon::scrollMaximum(side), maximum);
    }

    void fileExistsAndBitmapTest()
    {
        QTemporaryDir dir;
        // A failed QVERIFY leaves the lambda but not the test, which then goes on to the checks
        // below.
        auto write = [&](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write(QStringLiteral("a.bmp"), "BM\x10\x00");
        write(QStringLiteral("b.bin"), "MB");
        write(QStringLiteral("c.bin"), "B");
        write(QStringLiteral("d.bin"), "");
        QVERIFY(quillon::FileExists(dir.filePath(QStringLiteral("a.bmp"))));
        QVERIFY(quillon::FileExists(dir.path())); // a folder counts
        QVERIFY(!quillon::FileExists(QString()));
        QVERIFY(!quillon::FileExists(dir.filePath(QStringLiteral("none"))));
        QVERIFY(quillon::startsAsBitmap(dir.filePath(QStringLiteral("a.bmp"))));
        // The two letters in the wrong order, a single byte and an empty file must all give false,
        // so a read that comes up short counts as no match.
        QVERIFY(!quillon::startsAsBitmap(dir.filePath(QStringLiteral("b.bin"))));
        QVERIFY(!quillon::startsAsBitmap(dir.filePath(QStringLiteral("c.bin"))));
        QVERIFY(!quillon::startsAsBitmap(dir.filePath(QStringLiteral("d.bin"))));
        QVERIFY(!quillon::startsAsBitmap(dir.path()));
    }
};

QTEST_MAIN(TstPictureBox)
#include "tst_quillon_picturebox.moc"
