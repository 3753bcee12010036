/*
 * Compares the place and text of the controls in the player and playlist windows with tables given
 * in twips. The data functions share one set of columns, and the test functions look each control
 * up by its object name and read its text through a helper that knows the widget kinds. The lines
 * around the time display have no such lookup, so they are checked by colour in a picture of the
 * window. Nothing is clicked or played.
 */
#include "core/runtime.h"
#include "mp3test.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using mp3test::Fixture;

namespace {

// Position and size are converted one by one, at 15 twips a pixel: (120, 1440, 375, 255) becomes
// (8, 96, 25, 17).
QRect twips(int left, int top, int width, int height)
{
    return {kit::twipsToPixels(left), kit::twipsToPixels(top), kit::twipsToPixels(width),
            kit::twipsToPixels(height)};
}

// Buttons, labels and line edits each keep their text behind a class of their own. Any other
// widget reads as empty, which is what the row for List1 expects.
QString caption(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

} // namespace

// Where the controls of the player and playlist windows stand, and what they read.
class TstLayout : public QObject
{
    Q_OBJECT
private:
    Fixture m_fx;

    // Has to run before the first row is added, and the names must match those the test functions
    // fetch.
    static void columns()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
    }

private Q_SLOTS:
    // The borderless window is seen only as its task bar button: caption and icon.
    void playerWindow()
    {
        auto w = m_fx.makePlayer();
        QCOMPARE(w->windowTitle(), QStringLiteral("Mp3 Player"));
        QVERIFY(!w->windowIcon().isNull());
        // 297 by 121 pixels.
        QCOMPARE(w->size(), QSize(kit::twipsToPixels(4455), kit::twipsToPixels(1815)));
    }

    // The second string of a row is the object name. It is looked up at run time, so a renamed
    // control still compiles and fails only when the test runs.
    void playerControls_data()
    {
        columns();
        QTest::newRow("previous") << "Command4" << "7" << twips(120, 1440, 375, 255);
        QTest::newRow("play") << "cmdplay" << "4" << twips(480, 1440, 375, 255);
        QTest::newRow("pause") << "Command1" << ";" << twips(840, 1440, 375, 255);
        QTest::newRow("stop") << "Command7" << "<" << twips(1200, 1440, 375, 255);
        QTest::newRow("next") << "Command3" << "8" << twips(1560, 1440, 375, 255);
        QTest::newRow("open") << "Command5" << "5" << twips(2040, 1440, 375, 255);
        QTest::newRow("shuffle") << "OptRND" << "Shuffle" << twips(2520, 1440, 735, 195);
        QTest::newRow("repeat") << "OptRes" << "Q" << twips(3360, 1440, 375, 180);
        QTest::newRow("PL") << "Check1" << "PL" << twips(3600, 1200, 255, 195);
        QTest::newRow("EQ") << "Check2" << "EQ" << twips(3960, 1200, 255, 195);
        QTest::newRow("time") << "lblTime" << "00:00" << twips(480, 360, 615, 255);
        QTest::newRow("title frame") << "Picture1" << "" << twips(1560, 360, 2535, 255);
        QTest::newRow("version") << "Text2" << "------" << twips(480, 600, 735, 255);
        QTest::newRow("bit rate") << "Text5" << "128" << twips(1680, 720, 375, 195);
        QTest::newRow("kbps") << "Label1" << "kbps" << twips(2040, 720, 375, 135);
        QTest::newRow("sample rate") << "Text4" << "49" << twips(2520, 720, 375, 195);
        QTest::newRow("khz") << "Label2" << "khz" << twips(2880, 720, 375, 135);
        QTest::newRow("menu") << "Label5" << "8" << twips(0, 0, 255, 135);
        QTest::newRow("minimize") << "Label3" << "-" << twips(3960, 0, 255, 135);
        QTest::newRow("close") << "Label4" << "x" << twips(4200, 0, 255, 255);
    }
    // The player is built here and not by makePlayer(), which shows the window and runs the event
    // loop while it waits, giving Timer1 time to tick and replace "00:00".
    void playerControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        // Stopped before its first tick, so the time label still shows its design text.
        auto w = std::make_unique<mp3::frmMain>(kit::KitPaths(m_fx.programDir()));
        w->Timer1->stop();
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        // geometry() is relative to the parent widget, so the twips in the table are too.
        QCOMPARE(c->geometry(), place);
        QCOMPARE(caption(c), text);
    }

    // The frame around the time display: white across, the system window colour down.
    void timeFrameLines_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<uint>("colour");
        // The frame runs from 16 to 96 across and from 16 to 64 down. Each line is probed at its
        // middle, the top one at (56, 16) and the left one at (16, 40), away from the corners
        // where two colours meet.
        const int left = kit::twipsToPixels(240), right = kit::twipsToPixels(1440);
        const int top = kit::twipsToPixels(240), bottom = kit::twipsToPixels(960);
        QTest::newRow("top") << QPoint((left + right) / 2, top) << 0xFFFFFFu;
        QTest::newRow("bottom") << QPoint((left + right) / 2, bottom) << 0xFFFFFFu;
        QTest::newRow("left") << QPoint(left, (top + bottom) / 2) << 0x80000005u;
        QTest::newRow("right") << QPoint(right, (top + bottom) / 2) << 0x80000005u;
    }
    void timeFrameLines()
    {
        QFETCH(QPoint, at);
        QFETCH(uint, colour);
        auto w = m_fx.makePlayer();
        // grab() paints the window into a pixmap, so the picture does not depend on what covers it
        // on the screen. The points fit only when one image pixel is one window pixel.
        const QImage img = w->grab().toImage();
        QCOMPARE(img.pixelColor(at).rgb(), kit::colourFromBgr(colour).rgb());
    }

    // Sub-buttons stand in two rows above their main button, 240 twips apart. That is 16 pixels
    // for buttons 17 pixels tall, so neighbours overlap by one.
    void playlistButtons_data()
    {
        columns();
        QTest::newRow("Add") << "Command5" << "Add" << twips(120, 3120, 375, 255);
        QTest::newRow("REM") << "cmdRem" << "REM" << twips(600, 3120, 375, 255);
        QTest::newRow("List") << "Command2" << "List" << twips(1080, 3120, 375, 255);
        QTest::newRow("Sel") << "Command3" << "Sel" << twips(1560, 3120, 375, 255);
        QTest::newRow("Dir") << "addDirSub" << "Dir" << twips(120, 2640, 375, 255);
        QTest::newRow("File") << "addFileSub" << "File" << twips(120, 2880, 375, 255);
        QTest::newRow("All under REM") << "remTwo" << "All" << twips(600, 2640, 375, 255);
        QTest::newRow("Sel under REM") << "remOne" << "Sel" << twips(600, 2880, 375, 255);
        QTest::newRow("Save") << "Command8" << "Save" << twips(1080, 2640, 375, 255);
        QTest::newRow("Load") << "Command7" << "Load" << twips(1080, 2880, 375, 255);
        QTest::newRow("Inv") << "Command6" << "Inv" << twips(1560, 2640, 375, 255);
        QTest::newRow("All under Sel") << "Command4" << "All" << twips(1560, 2880, 375, 255);
        QTest::newRow("list") << "List1" << "" << twips(120, 120, 4095, 2940);
    }
    void playlistButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        auto w = m_fx.makePlayer();
        // The search starts at the playlist window because names such as Command5 and Command3
        // exist in the player too, for other buttons. The playlist need not be shown: hidden
        // widgets keep their geometry.
        auto *c = w->playlist()->findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), place);
        QCOMPARE(caption(c), text);
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
