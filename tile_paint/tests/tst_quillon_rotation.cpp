#include "quillontest.h"

#include "core/rotation.h"

#include <QTest>

#include <functional>

using namespace quillon;

namespace {
using Source = std::function<QPoint(int x, int y)>;

// What a 32 by 32 rotation gives: inside the written square (columns and rows 1 to 31)
// the pixel comes from `from`; the first row and column keep the target's old content.
void checkSquare(const QImage &result, const QImage &before, const QImage &old, const Source &from)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb expected = (x == 0 || y == 0) ? old.pixel(x, y) : before.pixel(from(x, y));
            if (result.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
}

QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

class TstRotation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anglesAreSinglePrecisionRadians()
    {
        QCOMPARE(angleFromDegrees(90), float(90 * 3.14159265359 / 180));
        QCOMPARE(angleFromDegrees(360), float(2 * 3.14159265359));
        QCOMPARE(angleFromDegrees(0), 0.0f);
    }

    void turnsA32By32Picture_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<Source>("from");
        QTest::newRow("0") << 0 << Source([](int x, int y) { return QPoint(x, y); });
        QTest::newRow("90") << 90 << Source([](int x, int y) { return QPoint(32 - y, x); });
        QTest::newRow("180") << 180 << Source([](int x, int y) { return QPoint(32 - x, 32 - y); });
        QTest::newRow("360") << 360 << Source([](int x, int y) { return QPoint(x, y); });
    }
    void turnsA32By32Picture()
    {
        QFETCH(int, degrees);
        QFETCH(Source, from);
        const QImage before = test::pattern(32, 32);
        const QImage old = filled(32, 32, qRgb(1, 2, 3));
        QImage target = old;
        RotatePicture(before, target, angleFromDegrees(degrees));
        checkSquare(target, before, old, from);
    }

    void twoHalfTurnsGiveThePictureBack()
    {
        const QImage before = test::pattern(32, 32);
        QImage once = filled(32, 32, qRgb(1, 2, 3)), twice = once;
        RotatePicture(before, once, angleFromDegrees(180));
        RotatePicture(once, twice, angleFromDegrees(180));
        for (int y = 1; y < 32; ++y)
            for (int x = 1; x < 32; ++x)
                QCOMPARE(twice.pixel(x, y), before.pixel(x, y));
    }

    // A wide picture at 90 degrees: the middle band shows it turned; where the turned
    // position lies outside the source the target keeps what it held.
    void wideAt90Degrees()
    {
        const QImage before = test::pattern(64, 32);
        const QImage old = filled(64, 32, qRgb(1, 2, 3));
        QImage target = old;
        RotatePicture(before, target, angleFromDegrees(90));
        QCOMPARE(target.size(), QSize(64, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool band = x >= 16 && x <= 47;
                const QRgb expected = band ? before.pixel(48 - y, x - 16) : old.pixel(x, y);
                if (target.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // The bar after each row of the square: i * 100 div (n - 1), 100 for the last, then 0.
    void progressAfterEachRow_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("bar");
        QTest::newRow("8: n = 3") << 8 << QList<int>({0, 50, 100, 100, 0});
        QTest::newRow("4: n = 1, the first row shows 0") << 4 << QList<int>({0, 100, 0});
        QTest::newRow("2: n = 0") << 2 << QList<int>({100, 0});
        QTest::newRow("0: nothing to turn") << 0 << QList<int>({0});
    }
    void progressAfterEachRow()
    {
        QFETCH(int, side);
        QFETCH(QList<int>, bar);
        const QImage src = side ? test::pattern(side, side) : QImage();
        QImage target = side ? filled(side, side, qRgb(1, 2, 3)) : QImage();
        QList<int> seen;
        RotatePicture(src, target, angleFromDegrees(45), [&](int p) { seen << p; });
        QCOMPARE(seen, bar);
    }

    // The canvas through picRotate: size kept, IsBitmap false, the undo copy holds the
    // picture as it was just before, and the first row and column show picRotate's content
    // (the first time its background).
    void rotatingTheCanvas()
    {
        ModMisc m;
        const QImage before = test::pattern(32, 32);
        m.picMain.setPicture(before);
        m.SaveUndo();
        m.picMain.setPixel(5, 5, 0); // changed since the undo copy
        const QImage canvas = m.picMain.image().copy();
        m.IsBitmap = true;
        rotateCanvas(m, angleFromDegrees(0));
        QCOMPARE(m.picMain.size(), QSize(32, 32));
        QVERIFY(!m.IsBitmap);
        QCOMPARE(m.picUndo.image(), canvas);
        const QImage background = filled(32, 32, PictureBox::toRgb(SystemWindowColour));
        checkSquare(m.picMain.image(), canvas, background, [](int x, int y) { return QPoint(x, y); });
        QCOMPARE(m.picNew.size(), QSize(32, 32));

        // Not cleared in between: the second turn's first row and column show the first's.
        const QImage first = m.picMain.image();
        m.picMain.setPicture(before);
        rotateCanvas(m, angleFromDegrees(90));
        checkSquare(m.picMain.image(), before, first, [](int x, int y) { return QPoint(32 - y, x); });
    }

    void sourceMayBeTheTarget()
    {
        PictureBox box;
        box.setPicture(test::pattern(32, 32));
        const QImage before = box.image();
        RotatePicture(box, box, angleFromDegrees(180));
        checkSquare(box.image(), before, before, [](int x, int y) { return QPoint(32 - x, 32 - y); });
    }
};

QTEST_MAIN(TstRotation)
#include "tst_quillon_rotation.moc"
