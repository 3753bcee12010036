/*
 * Drives the player window with synthetic mouse events and checks where the playlist and the
 * equalizer panel end up: under the player, or under the panel when that is open. The placement
 * functions are tested first on plain rectangles, then real windows are moved, dragged, minimized
 * and closed. Mouse input goes through sendMouse(), which takes the local and the screen position
 * separately; hover() and click() are built on it. One Fixture serves all the tests, so a file
 * that one test leaves in the program folder may still be there for the next.
 */
#include "core/docking.h"
#include "mp3test.h"
#include "ui/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

using mp3test::Fixture;

namespace {

// Mouse events with explicit screen positions: the window moves under the mouse while it is
// dragged, so positions mapped from the moving widget would not be the user's.
void sendMouse(QWidget *target, QEvent::Type type, QPoint local, QPoint global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // Sent rather than posted, the event has been handled when this returns, so a test can compare
    // positions on the next line. It can live on the stack for the same reason: sendEvent() does
    // not take ownership.
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void hover(QWidget *target, QPoint local = {3, 3})
{
    // The screen position is read from the widget's present place, so a hover after a drag is
    // aimed at the window where it now stands. With no button held this is a plain move, the kind
    // that docks.
    sendMouse(target, QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
              Qt::NoButton);
}

// A point of the player window's background that no control covers.
const QPoint Background(290, 60);

// (3, 3) is good enough for a control, but on the player window itself the point must have no
// child over it, or it would not stand for a press on the background.
QPoint spot(QWidget *target)
{
    return target->objectName() == QLatin1String("frmMain") ? Background : QPoint(3, 3);
}

void click(QWidget *target)
{
    const QPoint p = spot(target);
    // Taken once, before the press, so that the release comes at the same screen point even if
    // handling the press moves or hides the window.
    const QPoint g = target->mapToGlobal(p);
    sendMouse(target, QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton);
}

QWidget *child(QWidget *w, const QString &name)
{
    // findChild() searches below a widget and does not match the widget itself, so the player
    // window's own name needs its own case. A name that is not found gives null.
    return name == QLatin1String("frmMain") ? w : w->findChild<QWidget *>(name);
}

const QPoint PlayerAt(400, 300);
constexpr int PlayerHeight = 121;   // 1815 twips
constexpr int PanelHeight = 122;    // 1830 twips

} // namespace

class TstDocking : public QObject
{
    Q_OBJECT
private:
    Fixture m_fx;

private Q_SLOTS:
    // Where the docked windows go for a player window's place and size.
    void dockPlaces_data()
    {
        QTest::addColumn<QRect>("player");
        // The flag is -1 for open and 0 for closed. A 1 is neither: no place is given and the
        // playlist is left alone.
        QTest::addColumn<int>("equalizerOpen");
        QTest::addColumn<QPoint>("playlist");   // (-1, -1): stays where it is
        // 421 is the player's top plus its height, 300 + 121. The next row adds the panel's 122 to
        // reach 543.
        QTest::newRow("panel closed") << QRect(400, 300, 297, 121) << 0 << QPoint(400, 421);
        QTest::newRow("panel open: 1830 twips lower") << QRect(400, 300, 297, 121) << -1
                                                     << QPoint(400, 543);
        QTest::newRow("off the screen's left") << QRect(-50, 10, 297, 121) << 0 << QPoint(-50, 131);
        QTest::newRow("another value moves nothing") << QRect(400, 300, 297, 121) << 1
                                                     << QPoint(-1, -1);
    }
    void dockPlaces()
    {
        QFETCH(QRect, player);
        QFETCH(int, equalizerOpen);
        QFETCH(QPoint, playlist);
        // playlistDock() gives no value when nothing is to move. value_or() turns that into the
        // table's (-1, -1), so no row may expect a real dock at that point.
        const auto at = mp3::playlistDock(player, int16_t(equalizerOpen));
        QCOMPARE(at.value_or(QPoint(-1, -1)), playlist);
        QCOMPARE(mp3::playlistDockSize(player), QSize(player.width(), 237));   // 3555 twips
        // QRect::bottom() is the last row inside the rectangle, here 300 + 121 - 1 = 420, so the +
        // 1 gives the first row below the player.
        QCOMPARE(mp3::equalizerDock(player, 122),
                 QRect(player.x(), player.bottom() + 1, player.width(), 122));
    }

    void dockingUnderThePlayer_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("equalizerOpen");
        QTest::addColumn<QPoint>("expected");
        const QPoint under = PlayerAt + QPoint(0, PlayerHeight);
        const QPoint underPanel = under + QPoint(0, PanelHeight);
        // The test first puts the playlist at (0, 0), so finding it there afterwards means that
        // the mouse move did not dock it.
        const QPoint stays(0, 0);
        // A move over any of these docks the playlist. The controls in the last loop below leave
        // it where it is.
        for (const char *s : {"frmMain", "Label1", "Label2", "Label5", "lblTime", "Text2", "Text6"})
            QTest::addRow("%s, panel closed", s) << s << 0 << under;
        QTest::newRow("background, panel open") << "frmMain" << -1 << underPanel;
        QTest::newRow("title, panel open") << "Text6" << -1 << underPanel;
        QTest::newRow("background, odd flag") << "frmMain" << 1 << stays;
        for (const char *s : {"cmdplay", "Command5", "OptRND", "Check1", "Slider1", "HScroll1",
                              "HScroll2", "Text5", "Text4", "Picture1"})
            QTest::addRow("%s docks nothing", s) << s << 0 << stays;
    }
    void dockingUnderThePlayer()
    {
        QFETCH(QString, source);
        QFETCH(int, equalizerOpen);
        QFETCH(QPoint, expected);
        auto w = m_fx.makePlayer();
        w->move(PlayerAt);
        w->setTitleLeft(1800);   // leaves a part of the title frame uncovered
        mp3::frmList *l = w->playlist();
        l->move(0, 0);
        w->values().EqualizerOpen = int16_t(equalizerOpen);
        QWidget *target = child(w.get(), source);
        QVERIFY(target);
        // dock() is not called here: the mouse move alone has to bring the playlist.
        hover(target, spot(target));
        QCOMPARE(l->pos(), expected);
        // Compared in the rows that dock nothing as well, so the playlist must have the player's
        // width whether or not this move docked it.
        QCOMPARE(l->width(), w->width());
    }

    // The player follows a left-button drag; the playlist jumps under it on the next move.
    void dragThenDock_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("background") << "frmMain";
        QTest::newRow("time") << "lblTime";
        QTest::newRow("menu label") << "Label5";
        QTest::newRow("title") << "Text6";
    }
    void dragThenDock()
    {
        QFETCH(QString, source);
        auto w = m_fx.makePlayer();
        w->move(PlayerAt);
        mp3::frmList *l = w->playlist();
        l->show();
        // Docks without a mouse move, which gives the drag a known start with the playlist at
        // (400, 421).
        w->dock();
        QCOMPARE(l->pos(), PlayerAt + QPoint(0, PlayerHeight));
        QWidget *target = child(w.get(), source);
        const QPoint local = spot(target);
        const QPoint start = target->mapToGlobal(local);
        sendMouse(target, QEvent::MouseButtonPress, local, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(target, QEvent::MouseMove, local, start + QPoint(10, 5), Qt::NoButton,
                  Qt::LeftButton);
        // Offsets count from the press, not from the move before. The player must end at (340,
        // 345); adding up both moves would put it at (350, 350).
        sendMouse(target, QEvent::MouseMove, local, start + QPoint(-60, 45), Qt::NoButton,
                  Qt::LeftButton);
        QCOMPARE(w->pos(), PlayerAt + QPoint(-60, 45));
        QCOMPARE(l->pos(), PlayerAt + QPoint(0, PlayerHeight));   // not during the drag
        // The release leaves the player where it is. The hover after it, with no button held,
        // takes the playlist to (340, 466), as 345 + 121 = 466.
        sendMouse(target, QEvent::MouseButtonRelease, local, start + QPoint(-60, 45),
                  Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->pos(), PlayerAt + QPoint(-60, 45));
        hover(w.get(), Background);
        QCOMPARE(l->pos(), PlayerAt + QPoint(-60, 45 + PlayerHeight));
    }

    void backgroundPressRestartsTheMarquee()
    {
        auto w = m_fx.makePlayer();
        QVERIFY(!w->marqueeRunning());
        QCOMPARE(w->Text6->text(), QStringLiteral("Artist -Song"));
        click(w.get());
        QVERIFY(w->marqueeRunning());
        QCOMPARE(w->Text6->text(), QString());   // nothing has played
        // Read after the press, which has just restarted the scroll. The title runs to the left,
        // so the value has to fall; QTRY_VERIFY keeps events running meanwhile so that the marquee
        // can advance.
        const double left = w->titleLeft();
        QTRY_VERIFY(w->titleLeft() < left);
    }

    void rightButtonMovesNothing()
    {
        auto w = m_fx.makePlayer();
        w->move(PlayerAt);
        const QPoint local = Background;
        const QPoint start = w->mapToGlobal(local);
        sendMouse(w.get(), QEvent::MouseButtonPress, local, start, Qt::RightButton,
                  Qt::RightButton);
        sendMouse(w.get(), QEvent::MouseMove, local, start + QPoint(50, 50), Qt::NoButton,
                  Qt::RightButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, local, start + QPoint(50, 50),
                  Qt::RightButton, Qt::NoButton);
        QCOMPARE(w->pos(), PlayerAt);
        // A button press starts no drag either.
        const QPoint onButton(3, 3);
        const QPoint from = w->cmdplay->mapToGlobal(onButton);
        sendMouse(w->cmdplay, QEvent::MouseButtonPress, onButton, from, Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(w->cmdplay, QEvent::MouseMove, onButton, from + QPoint(50, 50), Qt::NoButton,
                  Qt::LeftButton);
        sendMouse(w->cmdplay, QEvent::MouseButtonRelease, onButton, from + QPoint(50, 50),
                  Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->pos(), PlayerAt);
    }

    void minimizeAndRestore_data()
    {
        QTest::addColumn<bool>("pl");
        QTest::addColumn<bool>("eq");
        QTest::newRow("PL and EQ on") << true << true;
        QTest::newRow("PL on") << true << false;
        QTest::newRow("EQ on") << false << true;
        QTest::newRow("both off") << false << false;
    }
    void minimizeAndRestore()
    {
        QFETCH(bool, pl);
        QFETCH(bool, eq);
        // The fixture is shared, so a list saved by an earlier row could satisfy the file check
        // below. With the file removed first, its contents can come only from this row.
        QFile::remove(m_fx.programFile(QStringLiteral("load1.lst")));
        auto w = m_fx.makePlayer();
        const QStringList paths{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")};
        mp3test::fill(*w, paths);
        w->selectEntry(1);
        w->Check1->setChecked(pl);
        w->Check2->setChecked(eq);
        // playlist() makes the window if there is none, while loadedPlaylist() can give null. From
        // here on the playlist exists in each row, so a null further down means that minimizing
        // unloaded it.
        QCOMPARE(w->playlist()->isVisible(), pl);

        click(w->Label3);
        QVERIFY(w->isMinimized());
        // With PL on, the playlist is hidden but stays loaded. With PL off it is unloaded, and its
        // entries must be in load1.lst by then, as full paths with CRLF line ends.
        if (pl) {
            QVERIFY(w->loadedPlaylist());
            QVERIFY(!w->loadedPlaylist()->isVisible());
            QCOMPARE(w->values().PlaylistShown, int16_t(-1));
        } else {
            QVERIFY(!w->loadedPlaylist());
            QCOMPARE(w->values().PlaylistShown, int16_t(0));
            QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load1.lst"))),
                     QByteArray("/m/a.mp3\r\n/m/b.mp3\r\n"));
        }
        QCOMPARE(w->values().EqualizerShown, int16_t(eq ? -1 : 0));

        w->showNormal();
        if (pl) {
            QVERIFY(w->loadedPlaylist() && w->loadedPlaylist()->isVisible());
            // The list shows bare names although it was filled with full paths. The entry selected
            // before minimizing must still be the selected one.
            QCOMPARE(kit::test::listTexts(w->playlist()->List1),
                     QStringList({QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
            QCOMPARE(w->selectedIndex(), 1);
        } else {
            QVERIFY(!w->loadedPlaylist());
        }
    }

    void uncheckedPlaylistStaysClosedAfterRestore()
    {
        auto w = m_fx.makePlayer();
        w->Check1->setChecked(true);
        QVERIFY(w->loadedPlaylist()->isVisible());
        w->Check1->setChecked(false);
        QVERIFY(!w->loadedPlaylist());
        // A move over the player docks an open playlist. It must not bring a closed one back.
        hover(w.get(), Background);
        w->showMinimized();   // as the desktop's minimize-all does
        w->showNormal();
        QVERIFY(!w->loadedPlaylist());
    }

    // A playlist made hidden by a first use still comes back with a restore.
    void hiddenPlaylistShowsAfterRestore()
    {
        auto w = m_fx.makePlayer();
        w->playlist();
        // The flag is already -1 once the playlist has been made, before the window is visible.
        // That is why it is on show after the restore though it was not before.
        QCOMPARE(w->values().PlaylistShown, int16_t(-1));
        QVERIFY(!w->playlist()->isVisible());
        w->showMinimized();
        w->showNormal();
        QVERIFY(w->playlist()->isVisible());
    }

    void closeLabelClosesEveryWindow()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        w->playlist()->show();
        // QPointer turns null when the window is deleted, so the check below can tell a destroyed
        // window from a hidden one. Both the close and the deletion are waited for, as they may
        // finish after the click has returned.
        QPointer<mp3::Form1> f = w->addDirWindow();
        f->show();
        click(w->Label4);
        QTRY_VERIFY(!w->isVisible());
        QTRY_VERIFY(!f);
        // The playlist may be unloaded or just hidden; either counts as closed. Its entries must
        // have been saved in both cases.
        QVERIFY(!w->loadedPlaylist() || !w->loadedPlaylist()->isVisible());
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load1.lst"))),
                 QByteArray("/m/a.mp3\r\n"));
    }

    // The playlist moves by its own background too; the drag's end hides the sub-buttons.
    void playlistDragHidesSubButtons()
    {
        auto w = m_fx.makePlayer();
        w->move(PlayerAt);
        mp3::frmList *l = w->playlist();
        l->show();
        QTest::mouseClick(l->Command5, Qt::LeftButton);
        QVERIFY(l->addFileSub->isVisible());
        const QPoint local(200, 228);   // below the list, right of the buttons
        // Guards the chosen point. If a child covered it, a press sent straight to the playlist
        // would test a spot that a user's press could not reach.
        QVERIFY(!l->childAt(local));
        const QPoint start = l->mapToGlobal(local);
        const QPoint from = l->pos();
        sendMouse(l, QEvent::MouseButtonPress, local, start, Qt::LeftButton, Qt::LeftButton);
        sendMouse(l, QEvent::MouseMove, local, start + QPoint(30, 20), Qt::NoButton,
                  Qt::LeftButton);
        // The sub-buttons must stay up while the button is held; it is the release that hides
        // them.
        QVERIFY(l->addFileSub->isVisible());
        sendMouse(l, QEvent::MouseButtonRelease, local, start + QPoint(30, 20), Qt::LeftButton,
                  Qt::NoButton);
        QCOMPARE(l->pos(), from + QPoint(30, 20));
        QVERIFY(!l->addFileSub->isVisible());
        // The player has not moved, so the next hover over it pulls the playlist back from its
        // dropped place to (400, 421).
        hover(w.get(), Background);
        QCOMPARE(l->pos(), PlayerAt + QPoint(0, PlayerHeight));
    }

    void playlistKeepsPlayersWidthAndItsHeight()
    {
        auto w = m_fx.makePlayer();
        w->move(PlayerAt);
        mp3::frmList *l = w->playlist();
        l->show();
        // The x, width and height asked for here all differ from the docked ones. The playlist
        // must put them right at once, without a mouse move; its y is not compared.
        l->setGeometry(10, 500, 600, 90);
        QCOMPARE(l->size(), QSize(w->width(), 237));   // 3555 twips
        QCOMPARE(l->x(), w->x());
    }
};

QTEST_MAIN(TstDocking)
#include "tst_docking.moc"
