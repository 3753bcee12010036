#include "quillontest.h"
#include "toolstest.h"

#include "core/effects.h"

#include <QTest>

#include <cmath>

using namespace quillon;

namespace {
constexpr uint32_t Red = 0x0000FF, Blue = 0xFF0000;

// 3 by 2, every pixel its own colour: a..f as 0x0A..0x0F in the red channel.
QImage small()
{
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(10 + y * 3 + x, 0, 0));
    return img;
}

QString letters(const QImage &img)
{
    QString s;
    for (int y = 0; y < img.height(); ++y) {
        if (y)
            s += u'/';
        for (int x = 0; x < img.width(); ++x)
            s += QChar(u'a' + qRed(img.pixel(x, y)) - 10);
    }
    return s;
}

// The column shift the wave gives, from its definition.
int waveShift(int x)
{
    return int(std::nearbyint(6 * std::sin(double(x)))) - 3;
}
} // namespace

class TstEffects : public QObject, private test::ToolsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { reset(); }

    void flipsMirrorTheCanvas_data()
    {
        QTest::addColumn<int>("mirror");
        QTest::addColumn<QString>("result");
        QTest::newRow("Flip1 top to bottom") << 1 << "def/abc";
        QTest::newRow("Flip2 left to right") << 2 << "cba/fed";
        QTest::newRow("Flip3 both") << 3 << "fed/cba";
    }
    void flipsMirrorTheCanvas()
    {
        QFETCH(int, mirror);
        QFETCH(QString, result);
        m->picMain.setPicture(small());
        Flip(*m, Mirror(mirror));
        QCOMPARE(letters(m->picMain.image()), result);
        QCOMPARE(m->picMain.size(), QSize(3, 2));
        QCOMPARE(letters(m->picUndo.image()), QStringLiteral("abc/def"));
        QCOMPARE(letters(m->picFlip.image()), QStringLiteral("abc/def"));
    }

    void flipTwiceThenUndo()
    {
        m->picMain.setPicture(small());
        Flip(*m, Mirror::TopBottom);
        Flip(*m, Mirror::TopBottom);
        QCOMPARE(letters(m->picMain.image()), QStringLiteral("abc/def"));
        QCOMPARE(letters(m->picUndo.image()), QStringLiteral("def/abc"));
    }

    void flip3IsFlip1ThenFlip2()
    {
        const QImage pic = test::pattern(7, 5);
        m->picMain.setPicture(pic);
        Flip(*m, Mirror::Both);
        const QImage both = m->picMain.image();
        m->picMain.setPicture(pic);
        Flip(*m, Mirror::TopBottom);
        Flip(*m, Mirror::LeftRight);
        QCOMPARE(m->picMain.image(), both);
    }

    // Each column moves as a whole; rows pushed off are lost, rows nothing lands on stay.
    void waveShiftsColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("shift");
        QTest::newRow("column 0 three up") << 0 << -3;
        QTest::newRow("column 1 two down") << 1 << 2;
        for (int x = 2; x < 32; ++x)
            QTest::addRow("column %d", x) << x << waveShift(x);
    }
    void waveShiftsColumns()
    {
        QFETCH(int, column);
        QFETCH(int, shift);
        const QImage before = test::pattern(32, 32);
        m->picMain.setPicture(before);
        QList<int> bar;
        QVERIFY(Wave(*m, [&](int p) { bar << p; }));
        const QImage &after = m->picMain.image();
        for (int y = 0; y < 32; ++y) {
            const int from = y - shift;
            const QRgb expected = (from >= 0 && from < 32) ? before.pixel(column, from) : before.pixel(column, y);
            QCOMPARE(after.pixel(column, y), expected);
        }
        QCOMPARE(m->picUndo.image(), before);
        // The bar runs from 0 to 100 once per pass, after each column, and ends at 0.
        QCOMPARE(bar.size(), 2 * 32 + 1);
        QCOMPARE(bar.first(), 0);
        QCOMPARE(bar[31], 100);
        QCOMPARE(bar[32], 0);
        QCOMPARE(bar[63], 100);
        QCOMPARE(bar.last(), 0);
    }

    // A working size larger than the canvas reads -1 outside it; such a colour is not
    // written, so the rows it would land on keep their pixels.
    void waveBeyondTheCanvasWritesNothing()
    {
        const QImage before = test::pattern(8, 8);
        m->picMain.setPicture(before);
        m->PicW = 20;
        m->PicH = 20;
        QVERIFY(Wave(*m));
        const QImage &after = m->picMain.image();
        for (int x = 0; x < 8; ++x) {
            const int s = waveShift(x);
            for (int y = 0; y < 8; ++y) {
                const int from = y - s;
                const QRgb expected = (from >= 0 && from < 8) ? before.pixel(x, from) : before.pixel(x, y);
                QCOMPARE(after.pixel(x, y), expected);
            }
        }
    }

    void waveOnOneColumn()
    {
        m->picMain.setSize(1, 10);
        m->PicW = 1;
        m->PicH = 10;
        QList<int> bar;
        QVERIFY(Wave(*m, [&](int p) { bar << p; }));
        QCOMPARE(bar, QList<int>({100, 100, 0}));
    }

    // Without room for the work arrays the wave changes nothing, the undo copy included.
    void waveWithoutMemory()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer stops at a failed allocation");
#endif
        m->picMain.setPicture(test::pattern(8, 8));
        m->SaveUndo();
        m->picMain.setPixel(0, 0, 0);
        const QImage canvas = m->picMain.image(), undo = m->picUndo.image();
        m->PicW = m->PicH = 1 << 22;
        QVERIFY(!Wave(*m));
        QCOMPARE(m->picMain.image(), canvas);
        QCOMPARE(m->picUndo.image(), undo);
    }

    // Every spike near a corner samples outside the canvas, so all take the colour 1.
    void burstAtACorner()
    {
        m->picMain.setSize(32, 32);
        DrawBurst(*m, 0, 0);
        QCOMPARE(m->picMain.foreColor(), 1u);
        QCOMPARE(m->picMain.point(0, 0), 1);
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int32_t c = m->picMain.point(x, y);
                QVERIFY2(c == 1 || c == int32_t(White), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                drawn += c == 1;
            }
        QVERIFY(drawn > 100);
        QCOMPARE(m->picUndo.point(0, 0), int32_t(White));
    }

    // Each spike takes the colour found just beyond its tip, so colours are smeared inward.
    void burstTakesTheColourBeyondEachTip()
    {
        m->picMain.setSize(200, 200);
        m->picMain.filledBox(0, 0, 99, 199, Red);
        m->picMain.filledBox(100, 0, 199, 199, Blue);
        DrawBurst(*m, 120, 100);
        QCOMPARE(m->picMain.point(110, 100), int32_t(Red));  // was blue; the leftward spike is red
        QCOMPARE(m->picMain.point(160, 100), int32_t(Blue));
        QCOMPARE(m->picMain.point(60, 100), int32_t(Red));   // beyond the tips: untouched
        // The last spike (360 radians) samples at x = 105, in the blue half: the pen ends blue.
        QCOMPARE(std::nearbyint(120 + 120 / 2.23 * std::cos(360.0)), 105.0);
        QCOMPARE(m->picMain.foreColor(), Blue);
        QCOMPARE(m->PX, 361);
    }

    // The spikes are drawn with the canvas's pen: a wide pen reaches past the tips.
    void burstUsesThePenWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<uint32_t>("pastTheTip");
        QTest::newRow("width 1") << 1 << White;
        QTest::newRow("width 8") << 8 << Blue;
    }
    void burstUsesThePenWidth()
    {
        QFETCH(int, width);
        QFETCH(uint32_t, pastTheTip);
        m->picMain.setSize(200, 200);
        // A ring where every sample falls (53.8 pixels out), so every spike is blue.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const double d = std::hypot(x - 100.0, y - 100.0);
                if (d >= 52.5 && d <= 55.5)
                    m->picMain.setPixel(x, y, Blue);
            }
        m->picMain.setDrawWidth(width);
        DrawBurst(*m, 100, 100);
        QCOMPARE(m->picMain.point(130, 100), int32_t(Blue)); // on the spike of 0 radians
        QCOMPARE(m->picMain.point(157, 100), int32_t(pastTheTip));
    }

    // The curve of a spike: out to 4/9 of the way to the first control point and back.
    void bezierSpikeWithThePen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("row0");
        QTest::addColumn<QString>("row2");
        QTest::newRow("solid") << 1 << 0 << "##########......" << "................";
        QTest::newRow("dotted") << 1 << 2 << "#..#..#..#......" << "................";
        QTest::newRow("wide") << 5 << 0 << "############...." << "###########.....";
    }
    void bezierSpikeWithThePen()
    {
        QFETCH(int, width);
        QFETCH(int, style);
        QFETCH(QString, row0);
        QFETCH(QString, row2);
        PictureBox box;
        box.setSize(16, 8);
        box.setDrawWidth(width);
        box.setDrawStyle(style);
        const QPoint a(0, 2);
        box.bezier(a, QPoint(20, 2), a, a, 0);
        QCOMPARE(test::grid(box, QRect(0, 2, 16, 1)), row0);
        QCOMPARE(test::grid(box, QRect(0, 4, 16, 1)), row2);
    }
};

QTEST_GUILESS_MAIN(TstEffects)
#include "tst_quillon_effects.moc"
