/*
 * Checks the player's popup menus: their contents, the presses that open them, and what their
 * items do to windows, lists and saved files. The menus are children of the playlist window, so a
 * test builds a player from a Fixture, looks an action up through item() and triggers it without
 * opening the menu; the tests of opening send mouse events with press() and look for a visible
 * QMenu. Program end is replaced by a counter, so exit items can be triggered in-process. That
 * counter is reset before a test row, and menus still open are hidden after it.
 */
#include "mp3test.h"
#include "modal.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/frmabout.h"
#include "ui/frmeq.h"
#include "ui/frmlistentry.h"
#include "ui/frmskin.h"
#include "ui/menus.h"
#include "ui/mp3info.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using mp3test::Fixture;
using kit::test::readFile;

namespace {

// One line per item: name, caption, and "-" for a separator, "off" for a disabled item,
// "v" for a checked one, "> " before a submenu's items and "<" after them.
QStringList describe(const QMenu *menu)
{
    // The order of the appended parts is fixed: " off", then " v", then the shortcut. An enabled,
    // unchecked item with a shortcut reads "mnuFile2Exit Exit Ctrl+F4", and the expected lists
    // depend on exactly this layout.
    QStringList out;
    for (const QAction *a : menu->actions()) {
        QString line = a->objectName() + QLatin1Char(' ') + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (!a->isEnabled())
            line += QStringLiteral(" off");
        if (a->isChecked())
            line += QStringLiteral(" v");
        if (!a->shortcut().isEmpty())
            line += QLatin1Char(' ') + a->shortcut().toString();
        out << line;
        // The recursion puts a submenu's lines directly after its own item, between the two marks,
        // so one flat list comparison also checks the nesting.
        if (a->menu()) {
            out << QStringLiteral(">");
            out << describe(a->menu());
            out << QStringLiteral("<");
        }
    }
    return out;
}

// Finds an action by object name among the descendants of the playlist window. Asking for
// playlist() makes that window when it is not loaded, so a call after the window has closed yields
// a new action whose counters have started again. The result is null for an unknown name, and
// callers trigger it unchecked.
QAction *item(mp3::frmMain &w, const QString &name)
{
    return w.playlist()->findChild<QAction *>(name);
}

// Sends a press and a release straight to the widget and returns when both are handled.
// QApplication hands an ignored mouse event on to the parent widget, so a press aimed at a label
// can still reach the window behind it.
void press(QWidget *w, Qt::MouseButton b, QPoint at = {3, 3})
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), b, b,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    // At a release the button is no longer held, hence NoButton for the pressed state, while the
    // press above passes b in both places.
    QMouseEvent r(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), b,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &r);
}

// Menus are top-level widgets, so the search covers the whole application and not just one player.
// It gives the first visible one, or null.
QMenu *openMenu()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
            return m;
    }
    return nullptr;
}

// The loop ends because a hidden menu no longer counts as open. It repeats rather than hiding one,
// since a submenu and its parent can both be visible.
void closeMenus()
{
    while (QMenu *m = openMenu())
        m->hide();
}

} // namespace

class TstMenus : public QObject
{
    Q_OBJECT
private:
    // Counts program ends. Tests compare it with 1 rather than with "more than 0", so an exit path
    // that ends the program twice fails as well.
    int m_ended = 0;

private Q_SLOTS:
    void initTestCase()
    {
        kit::setProgramTitle(QStringLiteral("Mp3"));
        // The hook is static and serves all players made later. As it only counts, code after an
        // exit item keeps running and the test can look at what was saved and closed.
        mp3::frmMain::setProgramEnd([this] { ++m_ended; });
    }
    void init() { m_ended = 0; }
    // Runs after a failed row too, so a menu left open by an early return from a test cannot be
    // found by the next row's openMenu().
    void cleanup() { closeMenus(); }

    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        // These rows fix the order, the names and the initial state of the items on a fresh
        // player. Separators are listed by name as well, so renaming or moving one fails the row.
        QTest::newRow("mnuFile") << "mnuFile"
                                 << QStringList{"mnuFilePlay Play",
                                                "mnuFileStop Stop",
                                                "dia1 -",
                                                "mnuFileRemove Remove",
                                                "mnuFileClearPlaylist Clear Playlist",
                                                "dia2 -",
                                                "mnuFileFileSub File",
                                                ">",
                                                "mnuFileFileInfo File Info",
                                                "mnuFileEdit Edit File off",
                                                "mnuFilePlaylistInfo Playlist Entry",
                                                "mnuFileGetMp3s Get Mp3s",
                                                "<",
                                                "fggf -",
                                                "mnuSkins1 Skins"};
        QTest::newRow("mnuFile2") << "mnuFile2"
                                  << QStringList{"mnuFile2About Ostro Mp3 Player", "diaFile2 -",
                                                 "mnuFile2Exit Exit Ctrl+F4"};
        // "mnuMainWindow" is expected checked before anything is chosen, while "mnuPlaylist" and
        // "mnuEqualizer" start unchecked because neither window is shown yet.
        QTest::newRow("mnuFile3") << "mnuFile3"
                                  << QStringList{"nothing Ostro Mp3 Player",
                                                 "sep3 -",
                                                 "mnuFile3Play Play",
                                                 ">",
                                                 "mnuFile3PlayFile File",
                                                 "mnuFile3PlayDir Dir",
                                                 "mnuFile3PlayLocation Location off",
                                                 "mnuFile3PlayCd Audio CD:",
                                                 "<",
                                                 "sep1 -",
                                                 "mnuMainWindow Main Window v",
                                                 "mnuPlaylist Playlist",
                                                 "mnuEqualizer Equalizer",
                                                 "sep2 -",
                                                 "mnuFile3Options Options",
                                                 ">",
                                                 "mnuOptionsSkins Change Skin",
                                                 "mnuSettings Settings",
                                                 "mnuGetMp3s Get Mp3s",
                                                 "mnuPlayback Playback off",
                                                 "<",
                                                 "sep -",
                                                 "mnuGetOut Exit"};
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        Fixture fx;
        auto w = fx.makePlayer();
        // The menu is looked up under the playlist window even when it opens over the player,
        // because that window owns all three.
        QMenu *m = w->playlist()->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(describe(m), items);
    }

    // Where each menu opens, and where a press opens none.
    void opening_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("menu");
        QTest::newRow("player background, right") << "frmMain" << int(Qt::RightButton) << "mnuFile3";
        QTest::newRow("player background, left") << "frmMain" << int(Qt::LeftButton) << "";
        QTest::newRow("time, right") << "lblTime" << int(Qt::RightButton) << "mnuFile3";
        QTest::newRow("title, right") << "Text6" << int(Qt::RightButton) << "mnuFile3";
        QTest::newRow("version text, right") << "Text2" << int(Qt::RightButton) << "mnuFile3";
        QTest::newRow("kbps, right") << "Label1" << int(Qt::RightButton) << "mnuFile3";
        // A button keeps the right press to itself, unlike the labels above, which give the same
        // menu as the background.
        QTest::newRow("play button, right") << "cmdplay" << int(Qt::RightButton) << "";
        // The corner label opens its menu with either button; the other targets in this table
        // react to the right one at most.
        QTest::newRow("corner, left") << "Label5" << int(Qt::LeftButton) << "mnuFile2";
        QTest::newRow("corner, right") << "Label5" << int(Qt::RightButton) << "mnuFile2";
    }
    void opening()
    {
        QFETCH(QString, target);
        QFETCH(int, button);
        QFETCH(QString, menu);
        Fixture fx;
        auto w = fx.makePlayer();
        // findChild() searches descendants only, so the player window cannot be found by its own
        // name and is taken directly.
        QWidget *t = target == QLatin1String("frmMain") ? w.get() : w->findChild<QWidget *>(target);
        QVERIFY(t);
        press(t, Qt::MouseButton(button), target == QLatin1String("frmMain") ? QPoint(290, 60) : QPoint(3, 3));
        QMenu *open = openMenu();
        // With no visible menu the comparison uses an empty QString, so a menu that opens where
        // none belongs fails with its name in the message.
        QCOMPARE(open ? open->objectName() : QString(), menu);
    }

    // A right press on the volume, balance or equalizer bars opens no menu at all: neither
    // one of the player's nor the toolkit's own scroll-bar menu.
    void barsHaveNoMenu_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("volume") << "HScroll1";
        QTest::newRow("balance") << "HScroll2";
        QTest::newRow("equalizer band") << "VScroll1";
        QTest::newRow("equalizer preamp") << "VScroll2";
    }
    void barsHaveNoMenu()
    {
        QFETCH(QString, bar);
        Fixture fx;
        auto w = fx.makePlayer();
        // The two VScroll bars live in the equalizer window, which has to be loaded before
        // loadedEqualizer() can give an owner to search.
        w->showEqualizer();
        // The cast gives both branches of the conditional a common type; the two window classes
        // have no conversion to each other.
        QWidget *owner = bar.startsWith(QLatin1String("V")) ? static_cast<QWidget *>(w->loadedEqualizer())
                                                            : w.get();
        auto *b = owner->findChild<QScrollBar *>(bar);
        QVERIFY(b);
        // Kept to show that the right press does not move the bar either, as a press in its groove
        // might.
        const int value = b->value();
        // A menu opened with exec() would block here: it is noted and closed.
        QStringList opened;
        QTimer closer;
        // A timer fires only while an event loop runs. The events below are sent directly, so this
        // handler gets its turn only if one of them starts a nested loop, as QMenu::exec() does.
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget *p = QApplication::activePopupWidget()) {
                opened << QString::fromLatin1(p->metaObject()->className());
                p->close();
            }
        });
        closer.start(5);
        const QPoint at = b->rect().center();
        press(b, Qt::RightButton, at);
        // The window system follows a right press with a menu request.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, b->mapToGlobal(at));
        QApplication::sendEvent(b, &request);
        // Covers the other way to open a menu: popup() returns at once, starts no nested loop and
        // would go unseen by the timer.
        if (QMenu *m = openMenu())
            opened << m->objectName();
        QCOMPARE(opened, QStringList());
        QCOMPARE(b->value(), value);
    }

    // A right press in the list opens mnuFile and leaves the selection as it was.
    void listMenuKeepsTheSelection()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        mp3::frmList *l = w->playlist();
        l->show();
        // The rectangle of a row is meaningful only once the list has been laid out, so the window
        // has to be on screen before visualItemRect() is asked.
        QVERIFY(QTest::qWaitForWindowExposed(l));
        l->setListIndex(0);
        const QRect second = l->List1->visualItemRect(l->List1->item(1));
        // Item rectangles are in viewport coordinates, and the viewport receives the list's mouse
        // events, so the press goes there and not to List1 itself.
        QTest::mousePress(l->List1->viewport(), Qt::RightButton, Qt::NoModifier, second.center());
        QCOMPARE(l->List1->currentRow(), 0);
        QMenu *open = openMenu();
        QVERIFY(open);
        QCOMPARE(open->objectName(), QStringLiteral("mnuFile"));
        open->hide();
        // Shows which row a command from this menu works on: the press was on row 1, but the
        // selected row 0, "a.mp3", is removed and "b.mp3" stays.
        item(*w, QStringLiteral("mnuFileRemove"))->trigger();
        QCOMPARE(kit::test::listTexts(l->List1), QStringList{QStringLiteral("b.mp3")});
    }

    // Odd and even: the first choice after the window is made shows, the next closes.
    void playlistToggle()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        // Asking for the playlist makes the window without showing it, which the next check relies
        // on.
        mp3::frmList *l = w->playlist();
        QVERIFY(!l->isVisible());
        item(*w, QStringLiteral("mnuPlaylist"))->trigger();
        QVERIFY(l->isVisible());
        QVERIFY(l->menus()->mnuPlaylist->isChecked());
        QVERIFY(w->Check1->isChecked());
        // The count was 1, an odd value, so this choice showed the window and left 2. The next
        // choice finds an even value and closes it.
        QCOMPARE(l->menus()->PlaylistMenuCount, int16_t(2));
        l->menus()->mnuPlaylist->trigger();
        // After the close the player no longer holds this window, so l and its menus are not used
        // again; the test asks w and fetches a new pointer further down.
        QVERIFY(!w->loadedPlaylist());
        QVERIFY(!w->Check1->isChecked());
        // Closing the list from the menu also saves it, without the program ending.
        QVERIFY(QFile::exists(fx.programFile(QStringLiteral("load1.lst"))));
        // Made again, its counters start at 1 and the first choice shows it.
        mp3::frmList *again = w->playlist();
        QCOMPARE(again->menus()->PlaylistMenuCount, int16_t(1));
        again->menus()->mnuPlaylist->trigger();
        QVERIFY(again->isVisible());
    }

    // Showing the list with the check box marks the menu item but does not advance its counter.
    // The first choice afterwards therefore still takes the odd, showing branch on a window that
    // is already visible, and only the second one closes it.
    void playlistToggleAfterThePlBox()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->Check1->setChecked(true);
        mp3::frmList *l = w->loadedPlaylist();
        QVERIFY(l->isVisible());
        QVERIFY(l->menus()->mnuPlaylist->isChecked());
        l->menus()->mnuPlaylist->trigger();   // shows it again: no change
        QVERIFY(l->isVisible());
        QVERIFY(l->menus()->mnuPlaylist->isChecked());
        l->menus()->mnuPlaylist->trigger();
        QVERIFY(!w->loadedPlaylist());
        QVERIFY(!w->Check1->isChecked());
    }

    // The equalizer toggles like the playlist, with its own counter. The menus belong to the
    // playlist window, which stays loaded throughout, so m remains valid after the equalizer has
    // closed.
    void equalizerToggle()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::PlaylistMenus *m = w->playlist()->menus();
        m->mnuEqualizer->trigger();
        QVERIFY(w->loadedEqualizer() && w->loadedEqualizer()->isVisible());
        QVERIFY(m->mnuEqualizer->isChecked());
        QVERIFY(w->Check2->isChecked());
        m->mnuEqualizer->trigger();
        QVERIFY(!w->loadedEqualizer());
        // EqualizerOpen records the closed state as well, so it has to agree with the menu mark
        // and the check box.
        QCOMPARE(w->values().EqualizerOpen, int16_t(0));
        QVERIFY(!m->mnuEqualizer->isChecked());
        QVERIFY(!w->Check2->isChecked());
    }

    // Past 32,767 a counter wraps and keeps alternating.
    void countersWrap_data()
    {
        QTest::addColumn<QString>("toggle");
        QTest::newRow("Playlist") << "mnuPlaylist";
        QTest::newRow("Equalizer") << "mnuEqualizer";
    }
    void countersWrap()
    {
        QFETCH(QString, toggle);
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::PlaylistMenus *m = w->playlist()->menus();
        // One flag picks the counter and the check box that belong to the row, so both toggles
        // share the same steps.
        const bool playlist = toggle == QLatin1String("mnuPlaylist");
        (playlist ? m->PlaylistMenuCount : m->EqualizerMenuCount) = 32767;
        QAction *a = item(*w, toggle);
        a->trigger();
        // 32,767 is the largest int16_t; adding 1 gives 32,768, which is stored as -32,768. The
        // choice itself still saw the odd 32,767 and showed the window, and the even -32,768 makes
        // the next one close it.
        QCOMPARE(playlist ? m->PlaylistMenuCount : m->EqualizerMenuCount, int16_t(-32768));
        QVERIFY(a->isChecked());
        QVERIFY(playlist ? w->Check1->isChecked() : w->Check2->isChecked());
        // Only the equalizer row goes on to the closing choice. For the playlist, that choice
        // would close the window that owns both a and m, and the checks after it read a.
        if (!playlist) {
            a->trigger();
            QVERIFY(!a->isChecked());
            QVERIFY(!w->Check2->isChecked());
        }
    }

    // The windows and list commands the items give, each once.
    void windowItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Get Mp3s") << "mnuFileGetMp3s" << "Form2";
        QTest::newRow("Skins") << "mnuSkins1" << "frmSkin";
        QTest::newRow("Change Skin") << "mnuOptionsSkins" << "frmSkin";
        QTest::newRow("about from mnuFile2") << "mnuFile2About" << "frmAbout";
        QTest::newRow("about from mnuFile3") << "nothing" << "frmAbout";
        QTest::newRow("Dir") << "mnuFile3PlayDir" << "Form1";
        QTest::newRow("Playlist Entry") << "mnuFilePlaylistInfo" << "frmListEntry";
        QTest::newRow("File Info") << "mnuFileFileInfo" << "mp3Info";
        // This item and the two below are enabled, yet choosing them must open no window and leave
        // the list alone.
        QTest::newRow("Audio CD: nothing") << "mnuFile3PlayCd" << "";
        QTest::newRow("Settings: nothing") << "mnuSettings" << "";
        QTest::newRow("Options Get Mp3s: nothing") << "mnuGetMp3s" << "";
    }
    void windowItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        Fixture fx;
        auto w = fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b b.mp3")});
        // Playlist Entry and File Info work on the selected entry, so one has to be selected. Row
        // 1 is used because its path contains a space, which must come through whole.
        w->playlist()->setListIndex(1);
        // Taken before the trigger to prove that none of these items changes the stored paths.
        const QStringList before = kit::test::listTexts(w->playlist()->List2);
        ::item(*w, item)->trigger();
        QStringList shown;
        // Goes through all top-level widgets, so a second window opened by mistake is caught too.
        // The playlist window is loaded but hidden and therefore does not appear in the result.
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (t->isVisible() && t != w.get() && !qobject_cast<QMenu *>(t))
                shown << t->objectName();
        }
        QCOMPARE(shown, window.isEmpty() ? QStringList() : QStringList{window});
        QCOMPARE(kit::test::listTexts(w->playlist()->List2), before);
        if (window == QLatin1String("frmListEntry")) {
            mp3::frmListEntry *e = w->loadedListEntry();
            QCOMPARE(e->Text1->text(), QStringLiteral("/m/b b.mp3"));
            // Cursor position 0 keeps the beginning of a long path in view, where setting the text
            // alone would leave the cursor at its end.
            QCOMPARE(e->Text1->cursorPosition(), 0);
            QCOMPARE(e->Label1->text(), QStringLiteral("PlayList Entry"));
            QTest::mouseClick(e->Label2, Qt::LeftButton);
            QVERIFY(!e->isVisible());
        }
        if (window == QLatin1String("mp3Info")) {
            // The window names the selected display text, not its path.
            QCOMPARE(w->loadedFileInfo()->Label2->text(),
                     w->playlist()->List1->item(1)->text());
        }
        QCOMPARE(m_ended, 0);
    }

    void listItems()
    {
        Fixture fx;
        // Of the three entries only this one is a tone made by the fixture, and it is the one that
        // gets played; the other two serve as list text.
        const QString tone = fx.tone(QStringLiteral("t.mp3"), 3);
        auto w = fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), tone, QStringLiteral("/m/c.mp3")});
        mp3::frmList *l = w->playlist();
        l->setListIndex(1);
        item(*w, QStringLiteral("mnuFilePlay"))->trigger();
        QCOMPARE(w->MediaPlayer1->fileName(), tone);
        QCOMPARE(w->Text6->text(), QStringLiteral("t.mp3"));
        QTRY_VERIFY_WITH_TIMEOUT(w->MediaPlayer1->isPlaying(), mp3test::WaitMs);
        // A marker the player would not write itself: its own display has the form "0:01". If Stop
        // touched the label, the text would differ from "00:01".
        w->lblTime->setText(QStringLiteral("00:01"));
        item(*w, QStringLiteral("mnuFileStop"))->trigger();
        QVERIFY(!w->MediaPlayer1->isPlaying());
        QCOMPARE(w->lblTime->text(), QStringLiteral("00:01"));   // the time is not touched
        // Created before the removals so that a message box would be answered and counted instead
        // of blocking the test.
        kit::test::ModalAnswerer answer;
        item(*w, QStringLiteral("mnuFileRemove"))->trigger();
        QCOMPARE(answer.log().answered, 0);
        QCOMPARE(kit::test::listTexts(l->List1), QStringList({QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
        item(*w, QStringLiteral("mnuFileRemove"))->trigger();   // nothing selected: no message
        QCOMPARE(answer.log().answered, 0);
        // From here on a dialog is cancelled. Exactly one, the file dialog of mnuFile3PlayFile, is
        // then expected, and the two remaining entries must survive it.
        answer.cancel();
        item(*w, QStringLiteral("mnuFile3PlayFile"))->trigger();
        QCOMPARE(answer.log().answered, 1);
        QCOMPARE(l->List1->count(), 2);
        // Display texts and paths are kept in two parallel lists, so clearing has to empty both or
        // the rows would no longer match.
        item(*w, QStringLiteral("mnuFileClearPlaylist"))->trigger();
        QCOMPARE(l->List1->count(), 0);
        QCOMPARE(l->List2->count(), 0);
    }

    // The three ways out: the playlist is saved first and the program ends at once.
    void exits_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("mnuFile2 Exit") << "mnuFile2Exit";
        QTest::newRow("mnuFile3 Exit") << "mnuGetOut";
        QTest::newRow("Main Window") << "mnuMainWindow";
    }
    void exits()
    {
        QFETCH(QString, item);
        Fixture fx;
        auto w = fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        // Opened so that an exit item has a second window to close and an EqualizerOpen value to
        // reset.
        w->showEqualizer();
        QAction *a = ::item(*w, item);
        a->trigger();
        QCOMPARE(m_ended, 1);
        // load1.lst holds the paths and load2.lst the display texts, one per line in the same
        // order, each line ended by CR LF.
        QCOMPARE(readFile(fx.programFile(QStringLiteral("load1.lst"))), QByteArray("/m/a.mp3\r\n"));
        QCOMPARE(readFile(fx.programFile(QStringLiteral("load2.lst"))), QByteArray("a.mp3\r\n"));
        // This item ends the program without the window checks of the other two. Reading a is
        // confined to this branch, since the other exits unload the window that owns the action.
        if (item == QLatin1String("mnuMainWindow")) {
            QVERIFY(a->isChecked());   // no command changes its mark
        } else {
            QVERIFY(!w->loadedPlaylist());
            QVERIFY(!w->loadedEqualizer());
            QCOMPARE(w->values().EqualizerOpen, int16_t(0));
        }
    }

    // Saving an emptied list must give files of zero bytes; a lone line end would already fail the
    // comparison.
    void clearThenExitWritesEmptyFiles()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        item(*w, QStringLiteral("mnuFileClearPlaylist"))->trigger();
        item(*w, QStringLiteral("mnuFile2Exit"))->trigger();
        QCOMPARE(m_ended, 1);
        QCOMPARE(readFile(fx.programFile(QStringLiteral("load1.lst"))), QByteArray());
        QCOMPARE(readFile(fx.programFile(QStringLiteral("load2.lst"))), QByteArray());
    }

    // Ctrl+F4 belongs to mnuFile2Exit and has to work from the playlist window although the menu
    // holding it has not been opened.
    void exitShortcutInThePlaylistWindow()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::frmList *l = w->playlist();
        l->show();
        // Qt matches a window's shortcuts only while that window is active, so without this call
        // the key press would reach no action.
        QApplication::setActiveWindow(l);   // the headless platform does not activate tool windows
        QCOMPARE(QApplication::activeWindow(), l);
        QTest::keyClick(l, Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(m_ended, 1);
    }

    // The close label takes every window of the menus with it.
    void closeTakesTheMenuWindows()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showSkinBrowser();
        w->showLinks();
        w->showAbout();
        w->showListEntry();
        // Makes sure that at least one of these windows really was on screen, so that the loop
        // below does not pass merely because nothing was shown.
        QVERIFY(w->loadedLinks()->isVisible());
        w->closeWindow();
        QVERIFY(!w->isVisible());
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (!qobject_cast<QMenu *>(t))
                QVERIFY2(!t->isVisible(), qPrintable(t->objectName()));
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
