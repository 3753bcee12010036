/*
 * Opens the equalizer panel from a real player window and checks its place under the player, its
 * controls, its right-click menu and what closing and minimizing do to it. The panel is reached
 * through the player: showEqualizer() or the Check2 box shows it, loadedEqualizer() gives it or
 * null, and endMe() closes it. send() and hover() supply the mouse events, and openMenu() finds a
 * pop-up that is on show. Each test builds its own Fixture and player, so no panel passes from one
 * test to the next.
 */
#include "mp3test.h"
#include "ui/frmeq.h"
#include "ui/frmskin.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

using mp3test::Fixture;

namespace {

const QPoint PlayerAt(400, 300);
constexpr int PlayerHeight = 121;   // 1815 twips
constexpr int PanelHeight = 122;    // 1830 twips
// Used where a press has to reach the panel itself and not one of its controls.
const QPoint PanelBackground(20, 10);

void send(QWidget *target, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton b,
          Qt::MouseButtons bs)
{
    QMouseEvent e(type, QPointF(local), QPointF(global), b, bs, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void hover(QWidget *target, QPoint local)
{
    send(target, QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton);
}

QMenu *openMenu()
{
    // A QMenu on show is a window of its own, so it is looked for among the application's
    // top-level widgets and not through the panel. Null means that none is visible.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            return m;
    }
    return nullptr;
}

} // namespace

class TstEqualizer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test, a failed one included. A menu left open would be found by
    // openMenu() in the next test and upset its result.
    void cleanup()
    {
        if (QMenu *m = openMenu())
            m->hide();
    }

    // Docked under the player with its width, 1830 twips high; the playlist goes under it.
    void geometryUnderThePlayer()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->move(PlayerAt);
        w->Check2->setChecked(true);
        mp3::Equalizer *eq = w->loadedEqualizer();
        QVERIFY(eq && eq->isVisible());
        // With the player at (400, 300) the panel belongs at (400, 421), and the playlist 122
        // lower at (400, 543).
        QCOMPARE(eq->geometry(), QRect(PlayerAt + QPoint(0, PlayerHeight), QSize(w->width(), PanelHeight)));
        QCOMPARE(w->values().EqualizerOpen, int16_t(-1));
        QCOMPARE(w->values().EqualizerShown, int16_t(-1));
        w->Check1->setChecked(true);
        QCOMPARE(w->loadedPlaylist()->pos(), PlayerAt + QPoint(0, PlayerHeight + PanelHeight));
        // The player dragged elsewhere: the panel follows at the next move over the player.
        w->move(PlayerAt + QPoint(-50, 30));
        hover(w.get(), QPoint(290, 60));
        // The player now stands at (350, 330). One hover over its background moves both windows,
        // the panel to (350, 451) and the playlist to (350, 573).
        QCOMPARE(eq->pos(), PlayerAt + QPoint(-50, 30 + PlayerHeight));
        QCOMPARE(w->loadedPlaylist()->pos(), PlayerAt + QPoint(-50, 30 + PlayerHeight + PanelHeight));
    }

    void controls()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showEqualizer();
        mp3::Equalizer *eq = w->loadedEqualizer();
        // Left edges in twips, 15 to the pixel: 480 gives 32 and 840 gives 56, so the bars stand
        // 24 pixels apart and are 9 wide.
        const int lefts[] = {480, 840, 1200, 1560, 1920, 2280, 2640, 3000, 3360, 3720};
        // The numbers in the bars' object names, from left to right. They do not run in sequence
        // and 2 is left out, so a name cannot be worked out from the bar's place.
        const int numbers[] = {8, 7, 6, 5, 4, 3, 1, 9, 10, 11};
        for (int i = 0; i < 10; ++i) {
            auto *bar = eq->findChild<QScrollBar *>(QStringLiteral("VScroll%1").arg(numbers[i]));
            QVERIFY(bar);
            QCOMPARE(bar->geometry(), QRect(lefts[i] / 15, 16, 9, 57));
        }
        QCOMPARE(eq->Label4->text(), QStringLiteral("EQUALIZER"));
        QCOMPARE(eq->Check1->text(), QStringLiteral("Auto"));
        QCOMPARE(eq->Command1->text(), QStringLiteral("Presets"));
        QCOMPARE(eq->mnuFile->actions().size(), 1);
        QCOMPARE(eq->mnuSkins2->text(), QStringLiteral("Skins"));
    }

    void rightPressOpensTheSkinsMenu()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showEqualizer();
        mp3::Equalizer *eq = w->loadedEqualizer();
        QTest::mousePress(eq, Qt::RightButton, Qt::NoModifier, PanelBackground);
        // The menu has to be open once the press has returned. A menu that blocked until it was
        // closed would hold the test inside mousePress().
        QMenu *m = openMenu();
        QVERIFY(m);
        QCOMPARE(m, eq->mnuFile);
        QCOMPARE(eq->pos(), w->pos() + QPoint(0, w->height()));   // nothing left moving
        eq->mnuSkins2->trigger();
        QVERIFY(w->loadedSkinBrowser() && w->loadedSkinBrowser()->isVisible());
    }

    // Presses on the bars, buttons and title neither drag the panel nor open the menu.
    void controlsTakeTheirPresses_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("bar") << "VScroll5";
        QTest::newRow("Auto") << "Check1";
        QTest::newRow("Presets") << "Command1";
        QTest::newRow("title") << "Label4";
    }
    void controlsTakeTheirPresses()
    {
        QFETCH(QString, control);
        Fixture fx;
        auto w = fx.makePlayer();
        w->showEqualizer();
        mp3::Equalizer *eq = w->loadedEqualizer();
        QWidget *c = eq->findChild<QWidget *>(control);
        const QPoint start = eq->pos();
        // The right button would open the menu and the left one would start a drag if the control
        // let the press through to the panel. Both are tried before the place is compared.
        for (Qt::MouseButton b : {Qt::RightButton, Qt::LeftButton}) {
            const QPoint g = c->mapToGlobal(QPoint(3, 3));
            send(c, QEvent::MouseButtonPress, {3, 3}, g, b, b);
            send(c, QEvent::MouseMove, {3, 3}, g + QPoint(30, 30), Qt::NoButton, b);
            send(c, QEvent::MouseButtonRelease, {3, 3}, g + QPoint(30, 30), b, Qt::NoButton);
        }
        QCOMPARE(eq->pos(), start);
        QVERIFY(!openMenu());
        // Pressing these controls must not write Myini.ini to the program folder either.
        QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
    }

    void dragAndRedock()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->move(PlayerAt);
        w->showEqualizer();
        mp3::Equalizer *eq = w->loadedEqualizer();
        const QPoint g = eq->mapToGlobal(PanelBackground);
        send(eq, QEvent::MouseButtonPress, PanelBackground, g, Qt::LeftButton, Qt::LeftButton);
        send(eq, QEvent::MouseMove, PanelBackground, g + QPoint(70, 90), Qt::NoButton, Qt::LeftButton);
        send(eq, QEvent::MouseButtonRelease, PanelBackground, g + QPoint(70, 90), Qt::LeftButton,
             Qt::NoButton);
        // The drop is at (470, 511), as 300 + 121 + 90 = 511; the panel stays there until the next
        // move with no button held.
        QCOMPARE(eq->pos(), PlayerAt + QPoint(70, 90 + PlayerHeight));
        // Docking again sets the place and the width but not the height. From 100 by 50 the panel
        // goes back to the player's width and stays 50 high. A hover over the panel itself is
        // enough to do it.
        eq->resize(100, 50);
        hover(eq, PanelBackground);
        QCOMPARE(eq->geometry(), QRect(PlayerAt + QPoint(0, PlayerHeight), QSize(w->width(), 50)));
    }

    void endMeAndReopen()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->endMe();   // not loaded: nothing shows
        QVERIFY(!w->loadedEqualizer());
        QCOMPARE(w->values().EqualizerOpen, int16_t(0));
        w->showEqualizer();
        mp3::Equalizer *eq = w->loadedEqualizer();
        // A bar, the box and the place are all changed before closing. The reopened panel must
        // show none of these changes, so its state starts afresh. The old pointer must not be used
        // after endMe(), which unloads the panel.
        eq->VScroll[4]->setValue(900);
        eq->Check1->click();
        eq->move(0, 0);
        w->endMe();
        QCOMPARE(w->values().EqualizerOpen, int16_t(0));
        QCOMPARE(w->values().EqualizerShown, int16_t(0));
        QVERIFY(!w->loadedEqualizer());
        w->showEqualizer();
        mp3::Equalizer *again = w->loadedEqualizer();
        QCOMPARE(again->geometry(),
                 QRect(w->pos() + QPoint(0, PlayerHeight), QSize(w->width(), PanelHeight)));
        QCOMPARE(again->VScroll[4]->value(), 0);
        QVERIFY(!again->Check1->isChecked());
    }

    // Minimized with "EQ" on, the panel hides and comes back with the restore.
    void minimizeAndRestore()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->Check2->setChecked(true);
        mp3::Equalizer *eq = w->loadedEqualizer();
        w->minimizeWindow();
        QVERIFY(!eq->isVisible());
        // Unlike endMe(), minimizing keeps the same panel loaded, so the pointer taken earlier can
        // still be used for the check after the restore.
        QCOMPARE(w->loadedEqualizer(), eq);
        w->showNormal();
        QTRY_VERIFY(eq->isVisible());
    }
};

QTEST_MAIN(TstEqualizer)
#include "tst_equalizer.moc"
