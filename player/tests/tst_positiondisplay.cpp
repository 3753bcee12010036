/*
 * Checks the arithmetic behind the position slider and its time text, without any window.
 * positionTick rounds seconds to a whole second and gives a slider value and a text, each of which
 * can be absent; msUntilNextPositionStep says how long to wait until that rounded second changes.
 * The second test feeds the wait back into positionTick to show that the two agree.
 */
#include "core/positiondisplay.h"

#include <QTest>

#include <cmath>
#include <optional>

class TstPositionDisplay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tick_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("slider");   // -1: the tick changes nothing
        QTest::addColumn<QString>("time"); // "-": the time text is left as it was
        QTest::newRow("start") << 0.0 << 10 << 0 << "0:00";
        QTest::newRow("five seconds") << 5.0 << 300 << 5 << "0:05";
        QTest::newRow("59.6 rounds up a minute") << 59.6 << 300 << 60 << "1:00";
        // Halves go to the even neighbour: 61.5 becomes 62, while 60.5 becomes 60.
        QTest::newRow("61.5 half to even") << 61.5 << 300 << 62 << "1:02";
        QTest::newRow("60.5 half to even") << 60.5 << 300 << 60 << "1:00";
        QTest::newRow("59.5 half to even") << 59.5 << 300 << 60 << "1:00";
        QTest::newRow("seconds below ten") << 75.0 << 300 << 75 << "1:15";
        QTest::newRow("long minutes") << 4503.0 << 5000 << 4503 << "75:03";
        // The limit applies after rounding: 300.4 becomes 300 and fits, 300.6 becomes 301 and does
        // not.
        QTest::newRow("at the slider's end") << 300.4 << 300 << 300 << "5:00";
        QTest::newRow("past the slider's end") << 300.6 << 300 << -1 << "-";
        QTest::newRow("before the start") << -0.6 << 300 << -1 << "-";
        QTest::newRow("last minute that fits") << 32819.4 << 40000 << 32819 << "546:59";
        // 32820 seconds are 547 full minutes. The slider still moves, but the text stays.
        QTest::newRow("minutes overflow") << 32820.0 << 40000 << 32820 << "-";
        QTest::newRow("far beyond") << 1e12 << 40000 << -1 << "-";
    }
    void tick()
    {
        QFETCH(double, seconds);
        QFETCH(int, maximum);
        QFETCH(int, slider);
        QFETCH(QString, time);
        const mp3::PositionTick t = mp3::positionTick(seconds, maximum);
        QCOMPARE(t.slider.value_or(-1), slider);
        QCOMPARE(t.time.value_or(QStringLiteral("-")), time);
    }

    // The next tick falls just past the position's next step, where the rounded second
    // (and with it the slider and the time) changes.
    void nextStep_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("ms");
        // 500 ms to the half second plus 2 ms to land past it; 61.2 gives 300 + 2 likewise.
        QTest::newRow("start") << 0.0 << 502;
        QTest::newRow("just before a step") << 0.49 << 12;
        QTest::newRow("on a half second") << 0.5 << 2;
        QTest::newRow("just past a step") << 0.5001 << 1000;
        QTest::newRow("mid-second") << 61.2 << 302;
        QTest::newRow("not a number") << std::nan("") << 1000;
    }
    void nextStep()
    {
        QFETCH(double, seconds);
        QFETCH(int, ms);
        QCOMPARE(mp3::msUntilNextPositionStep(seconds), ms);
        const mp3::PositionTick before = mp3::positionTick(seconds, 100000);
        // Not-a-number is unequal to itself and is left out here, as are the waits of 1000.
        if (seconds == seconds && ms < 1000) {
            const mp3::PositionTick after = mp3::positionTick(seconds + ms / 1000.0, 100000);
            QVERIFY(after.slider != before.slider);
        }
    }
};

QTEST_MAIN(TstPositionDisplay)
#include "tst_positiondisplay.moc"
