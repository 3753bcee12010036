/*
 * Tests the player window's volume and balance bars, the texts they put in Text6, and the title
 * marquee. Some tests build a real window through the fixture, move a bar by value or by key and
 * then check the media player and the label; the others call the text and marquee functions
 * directly. Most are driven by rows: a _data slot fills the table and the slot of the same name
 * runs once for each row, fetching the columns by name.
 */
#include "core/levels.h"
#include "core/marquee.h"
#include "mp3test.h"

#include <QLabel>
#include <QScrollBar>

using mp3test::Fixture;

// The volume and balance bars and the title marquee of the player window.
class TstBars : public QObject
{
    Q_OBJECT
private:
    // One temporary folder serves the whole class, while each window test makes its own player, so
    // bar positions do not carry over from row to row.
    Fixture m_fx;

private Q_SLOTS:
    void startsAtVolume1700()
    {
        auto w = m_fx.makePlayer();
        QCOMPARE(w->HScroll1->value(), 1700);
        // The player's volume is the bar's value less 2500: 1700 - 2500 = -800.
        QCOMPARE(w->MediaPlayer1->volume(), -800);
        QCOMPARE(w->Text6->text(), QStringLiteral("Artist -Song"));
        QVERIFY(!w->marqueeRunning());
        QCOMPARE(w->titleLeft(), 0.0);
    }

    void volume_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("quietest") << 0 << -2500 << "Volume 0 %";
        // The percentage is value / 25 cut to a whole number: 1249 / 25 is 49.96 and shows as 49.
        QTest::newRow("middle") << 1249 << -1251 << "Volume 49 %";
        QTest::newRow("below one step") << 24 << -2476 << "Volume 0 %";
        QTest::newRow("loudest") << 2500 << 0 << "Volume 100 %";
    }
    void volume()
    {
        QFETCH(int, value);
        QFETCH(int, level);
        QFETCH(QString, text);
        auto w = m_fx.makePlayer();
        // Started first, so that the last check proves that moving the bar stops the marquee.
        w->setMarqueeRunning(true);
        w->HScroll1->setValue(value);
        QCOMPARE(w->MediaPlayer1->volume(), level);
        QCOMPARE(w->Text6->text(), text);
        QVERIFY(!w->marqueeRunning());
    }

    void balanceChange_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("centre") << 0 << 300 << "Center";
        // The text comes from the balance held before the move, 500 / 50 = 10 %, and not from the
        // new 501, which would give 10.02 %.
        QTest::newRow("one step right of 500 shows the balance before")
            << 500 << 501 << "Balance :10 % Right ";
        QTest::newRow("left") << -3000 << -3000 << "Balance:60 % Left ";
        QTest::newRow("exactly 500 keeps the text") << 0 << 500 << "kept";
    }
    void balanceChange()
    {
        QFETCH(int, before);
        QFETCH(int, value);
        QFETCH(QString, text);
        auto w = m_fx.makePlayer();
        w->MediaPlayer1->setBalance(before);
        // A marker text: finding it afterwards means the handler wrote nothing, as expected at
        // exactly 500.
        w->Text6->setText(QStringLiteral("kept"));
        w->HScroll2->setValue(value);
        QCOMPARE(w->Text6->text(), text);
        QCOMPARE(w->MediaPlayer1->balance(), value);
    }

    // The arrow keys on a focused bar: Right and Up raise the value, Left and Down lower it.
    void arrowKeys_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("text");
        // One key press moves the bar by 1, enough to cross a percent: 1701 / 25 = 68.04 shows 68,
        // while 1699 / 25 = 67.96 shows 67.
        QTest::newRow("volume, right") << "HScroll1" << 1700 << int(Qt::Key_Right) << 1701 << "Volume 68 %";
        QTest::newRow("volume, up") << "HScroll1" << 1700 << int(Qt::Key_Up) << 1701 << "Volume 68 %";
        QTest::newRow("volume, left") << "HScroll1" << 1700 << int(Qt::Key_Left) << 1699 << "Volume 67 %";
        QTest::newRow("volume, down") << "HScroll1" << 1700 << int(Qt::Key_Down) << 1699 << "Volume 67 %";
        QTest::newRow("balance, right of 500") << "HScroll2" << 500 << int(Qt::Key_Right) << 501
                                               << "Balance :10 % Right ";
        QTest::newRow("balance, up") << "HScroll2" << 0 << int(Qt::Key_Up) << 1 << "Center";
        QTest::newRow("balance, left of -500") << "HScroll2" << -500 << int(Qt::Key_Left) << -501
                                               << "Balance:10 % Left ";
        // Again the balance before the key press is shown: 600 / 50 = 12 %, although the bar ends
        // on -601.
        QTest::newRow("balance, down") << "HScroll2" << -600 << int(Qt::Key_Down) << -601
                                       << "Balance:12 % Left ";
    }
    void arrowKeys()
    {
        QFETCH(QString, bar);
        QFETCH(int, before);
        QFETCH(int, key);
        QFETCH(int, after);
        QFETCH(QString, text);
        auto w = m_fx.makePlayer();
        auto *b = w->findChild<QScrollBar *>(bar);
        // The bar is looked up by object name; a null result ends the test here, before the
        // pointer is used.
        QVERIFY(b);
        // For the balance bar this also sets the player's balance, which the text after the key
        // press reports.
        b->setValue(before);
        b->setFocus();
        QTest::keyClick(b, Qt::Key(key));
        QCOMPARE(b->value(), after);
        QCOMPARE(w->Text6->text(), text);
    }

    void volumeText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("quietest") << 0 << "Volume 0 %";
        // 24 and 25 lie on either side of the first whole percent, so this pair catches rounding
        // up.
        QTest::newRow("below one step") << 24 << "Volume 0 %";
        QTest::newRow("one step") << 25 << "Volume 1 %";
        QTest::newRow("start") << 1700 << "Volume 68 %";
        QTest::newRow("loudest") << 2500 << "Volume 100 %";
    }
    void volumeText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(mp3::volumeText(value), text);
    }

    // Both handlers' texts: the change's centre is narrower and its right text has a blank
    // before the colon; at each limit exactly the label keeps its text ("").
    void balanceText_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("side");
        // The sides travel as plain ints, which a test column takes without registering the enum
        // as a meta type.
        const int centre = int(mp3::BalanceSide::Centre), left = int(mp3::BalanceSide::Left),
                  right = int(mp3::BalanceSide::Right);
        QTest::newRow("change, centre") << true << 499 << 0 << "C" << "Center" << centre;
        // Rows with an empty text expect no label at all; their side is a filler that is not
        // compared.
        QTest::newRow("change, at 500 keeps") << true << 500 << 0 << "C" << "" << centre;
        QTest::newRow("change, at -500 keeps") << true << -500 << 0 << "C" << "" << centre;
        QTest::newRow("change, right") << true << 501 << 500 << "C" << "Balance :10 % Right " << right;
        QTest::newRow("change, left") << true << -3000 << -3000 << "C" << "Balance:60 % Left " << left;
        // 2501 / 50 = 50.02, so fractions are kept here, unlike in the volume text. The next row
        // expects the same number with the decimal comma of its locale.
        QTest::newRow("change, fraction") << true << 2501 << 2501 << "C" << "Balance :50.02 % Right "
                                          << right;
        QTest::newRow("change, decimal comma") << true << 2501 << 2501 << "de_DE"
                                               << "Balance :50,02 % Right " << right;
        // The scroll event's centre reaches to 2499, where the change event's ends at 499.
        QTest::newRow("scroll, centre at 2499") << false << 2499 << 0 << "C" << "Center" << centre;
        QTest::newRow("scroll, at 2500 keeps") << false << 2500 << 0 << "C" << "" << centre;
        QTest::newRow("scroll, at -2500 keeps") << false << -2500 << 0 << "C" << "" << centre;
        QTest::newRow("scroll, right") << false << 5000 << 5000 << "C" << "Balance:100 % Right "
                                       << right;
        QTest::newRow("scroll, left") << false << -3000 << -3000 << "C" << "Balance:60 % Left "
                                      << left;
    }
    void balanceText()
    {
        QFETCH(bool, change);
        QFETCH(int, value);
        QFETCH(int, before);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(int, side);
        const auto label = mp3::balanceText(value, before,
                                            change ? mp3::BalanceEvent::Change : mp3::BalanceEvent::Scroll,
                                            QLocale(locale));
        // No label counts as an empty text, so one comparison covers both outcomes.
        QCOMPARE(label ? label->text : QString(), text);
        if (label)
            QCOMPARE(int(label->side), side);
    }

    void marqueeStep_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("next");
        QTest::newRow("moves left") << 0.0 << -10.0;
        // The label's right edge is left + 3015. At -3015 it is exactly on the frame's left edge
        // and has not passed it, so the label still moves on by 10; at -3016 it has passed, and
        // the label returns on the right.
        QTest::newRow("still inside") << -3015.0 << -3025.0;
        QTest::newRow("comes back in") << -3016.0 << 2529.0;
    }
    void marqueeStep()
    {
        QFETCH(double, left);
        QFETCH(double, next);
        // Uses the default frame and label widths, on which the limits in the rows depend.
        QCOMPARE(mp3::nextMarqueeLeft(left), next);
    }
};

QTEST_MAIN(TstBars)
#include "tst_bars.moc"
