/*
 * Builds the playlist window's pop-up menus and ties their items to the playlist, the player
 * window and the windows that one opens. The constructor creates the items before it connects
 * them, since connectItems uses the pointers that build fills. Many items pass straight to one
 * call on frmMain or frmList, while the exits run closing calls before they end the program.
 * Playlist and Equalizer are toggles: the parity of a counter, not the item's own check mark,
 * decides between showing and closing, and the mark and the player window's check box are then set
 * to match.
 */
#include "menus.h"

#include "frmlist.h"
#include "frmlistentry.h"
#include "frmmain.h"
#include "mp3info.h"
#include "media/mediaplayer.h"
#include "widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace mp3 {

namespace {

// The menu owns the action returned here, so the pointer is good only while that menu lives. The
// object name repeats the member's name, which lets findChild reach an item whatever its caption
// is.
QAction *item(QMenu *menu, const char *name, const QString &caption, bool enabled = true)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setEnabled(enabled);
    return a;
}

void separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

QMenu *submenu(QMenu *menu, const char *name, const QString &caption)
{
    QMenu *sub = menu->addMenu(caption);
    sub->setObjectName(QLatin1String(name));
    // A submenu is two objects, the QMenu and the action that opens it from its parent; both get
    // the name, so a lookup by either type succeeds.
    sub->menuAction()->setObjectName(QLatin1String(name));
    return sub;
}

// A toggle's counter moves on by one; past 32,767 it wraps and keeps alternating.
bool stepIsEven(int16_t &counter)
{
    // The counters start at 1, so the first call gives 2, which is even and means on; the next
    // gives 3 and means off. At the top, 32,767 is odd and the sum 32,768 is stored as -32,768,
    // which is even, so the alternation holds across the wrap.
    counter = int16_t(uint16_t(counter) + 1u);
    return (counter & 1) == 0;
}

} // namespace

// The playlist window is the parent of this object and of the menus, so all of them are deleted
// with it.
PlaylistMenus::PlaylistMenus(frmMain &main, frmList &list)
    : QObject(&list)
    , m_main(main)
    , m_list(list)
{
    build();
    connectItems();
}

void PlaylistMenus::build()
{
    mnuFile = new QMenu(&m_list);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFilePlay = item(mnuFile, "mnuFilePlay", QStringLiteral("Play"));
    mnuFileStop = item(mnuFile, "mnuFileStop", QStringLiteral("Stop"));
    separator(mnuFile, "dia1");
    mnuFileRemove = item(mnuFile, "mnuFileRemove", QStringLiteral("Remove"));
    mnuFileClearPlaylist = item(mnuFile, "mnuFileClearPlaylist", QStringLiteral("Clear Playlist"));
    separator(mnuFile, "dia2");
    mnuFileFileSub = submenu(mnuFile, "mnuFileFileSub", QStringLiteral("File"));
    mnuFileFileInfo = item(mnuFileFileSub, "mnuFileFileInfo", QStringLiteral("File Info"));
    mnuFileEdit = item(mnuFileFileSub, "mnuFileEdit", QStringLiteral("Edit File"), false);
    mnuFilePlaylistInfo =
        item(mnuFileFileSub, "mnuFilePlaylistInfo", QStringLiteral("Playlist Entry"));
    mnuFileGetMp3s = item(mnuFileFileSub, "mnuFileGetMp3s", QStringLiteral("Get Mp3s"));
    separator(mnuFile, "fggf");
    mnuSkins1 = item(mnuFile, "mnuSkins1", QStringLiteral("Skins"));

    mnuFile2 = new QMenu(&m_list);
    mnuFile2->setObjectName(QStringLiteral("mnuFile2"));
    mnuFile2About = item(mnuFile2, "mnuFile2About", QStringLiteral("Ostro Mp3 Player"));
    separator(mnuFile2, "diaFile2");
    mnuFile2Exit = item(mnuFile2, "mnuFile2Exit", QStringLiteral("Exit"));
    mnuFile2Exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    m_list.addAction(mnuFile2Exit);   // the shortcut works while the playlist window is active

    mnuFile3 = new QMenu(&m_list);
    mnuFile3->setObjectName(QStringLiteral("mnuFile3"));
    nothing = item(mnuFile3, "nothing", QStringLiteral("Ostro Mp3 Player"));
    separator(mnuFile3, "sep3");
    mnuFile3Play = submenu(mnuFile3, "mnuFile3Play", QStringLiteral("Play"));
    mnuFile3PlayFile = item(mnuFile3Play, "mnuFile3PlayFile", QStringLiteral("File"));
    mnuFile3PlayDir = item(mnuFile3Play, "mnuFile3PlayDir", QStringLiteral("Dir"));
    mnuFile3PlayLocation =
        item(mnuFile3Play, "mnuFile3PlayLocation", QStringLiteral("Location"), false);
    mnuFile3PlayCd = item(mnuFile3Play, "mnuFile3PlayCd", QStringLiteral("Audio CD:"));
    separator(mnuFile3, "sep1");
    mnuMainWindow = item(mnuFile3, "mnuMainWindow", QStringLiteral("Main Window"));
    mnuMainWindow->setCheckable(true);
    mnuMainWindow->setChecked(true);
    mnuPlaylist = item(mnuFile3, "mnuPlaylist", QStringLiteral("Playlist"));
    // Unchecked at the start, as is Equalizer, which agrees with counters that start odd.
    mnuPlaylist->setCheckable(true);
    mnuEqualizer = item(mnuFile3, "mnuEqualizer", QStringLiteral("Equalizer"));
    mnuEqualizer->setCheckable(true);
    separator(mnuFile3, "sep2");
    mnuFile3Options = submenu(mnuFile3, "mnuFile3Options", QStringLiteral("Options"));
    mnuOptionsSkins = item(mnuFile3Options, "mnuOptionsSkins", QStringLiteral("Change Skin"));
    mnuSettings = item(mnuFile3Options, "mnuSettings", QStringLiteral("Settings"));
    mnuGetMp3s = item(mnuFile3Options, "mnuGetMp3s", QStringLiteral("Get Mp3s"));
    mnuPlayback = item(mnuFile3Options, "mnuPlayback", QStringLiteral("Playback"), false);
    separator(mnuFile3, "sep");
    mnuGetOut = item(mnuFile3, "mnuGetOut", QStringLiteral("Exit"));
}

void PlaylistMenus::connectItems()
{
    // The lambdas capture these pointers; the receiver given to each connect ends the connection
    // when that object is deleted.
    frmMain *main = &m_main;
    frmList *list = &m_list;
    connect(mnuFilePlay, &QAction::triggered, list, &frmList::playSelected);
    connect(mnuFileStop, &QAction::triggered, main, [main] { main->MediaPlayer1->stop(); });
    // The triggered signal carries a bool of its own; the lambda drops it and passes a fixed
    // false.
    connect(mnuFileRemove, &QAction::triggered, list, [list] { list->removeSelected(false); });
    connect(mnuFileClearPlaylist, &QAction::triggered, list, &frmList::clearLists);
    connect(mnuFileFileInfo, &QAction::triggered, main,
            [main] { main->fileInfo()->showForSelectedEntry(); });
    connect(mnuFilePlaylistInfo, &QAction::triggered, main, [main, list] {
        // This call comes first because it yields the box to fill; with no current row the box is
        // emptied.
        frmListEntry *entry = main->showListEntry();
        const QListWidgetItem *selected = list->List2->currentItem();
        setBoxText(entry->Text1, selected ? selected->text() : QString());
    });
    connect(mnuFileGetMp3s, &QAction::triggered, main, &frmMain::showLinks);
    connect(mnuSkins1, &QAction::triggered, main, &frmMain::showSkinBrowser);

    connect(mnuFile2About, &QAction::triggered, main, &frmMain::showAbout);
    connect(mnuFile2Exit, &QAction::triggered, main, [main] {
        main->endTheList();
        main->endMe();
        frmMain::endProgramNow();
    });

    connect(nothing, &QAction::triggered, main, &frmMain::showAbout);
    connect(mnuFile3PlayFile, &QAction::triggered, list, [list] { list->addOneFile(false); });
    connect(mnuFile3PlayDir, &QAction::triggered, list, &frmList::showAddDir);
    connect(mnuMainWindow, &QAction::triggered, main, [this, main] {
        // The click has already flipped this checkable item, so the mark is put back.
        mnuMainWindow->setChecked(true);
        // Ending here would lose the playlist's changes; it is saved as at the other exits.
        main->saveLoadedPlaylist();
        frmMain::endProgramNow();
    });
    connect(mnuPlaylist, &QAction::triggered, this, &PlaylistMenus::playlistToggle);
    connect(mnuEqualizer, &QAction::triggered, this, &PlaylistMenus::equalizerToggle);
    connect(mnuOptionsSkins, &QAction::triggered, main, &frmMain::showSkinBrowser);
    connect(mnuGetOut, &QAction::triggered, main, [main] {
        main->endTheList();
        main->unloadEqualizer();
        frmMain::endProgramNow();
    });
}

void PlaylistMenus::playlistToggle()
{
    const bool on = stepIsEven(PlaylistMenuCount);
    // Qt flipped the mark before this slot ran; the counter overrules it. setChecked emits
    // toggled, not triggered, so this does not start the method again.
    mnuPlaylist->setChecked(on);
    frmMain &main = m_main;   // the toggle may take this window down
    if (on) {
        m_list.show();
        main.Check1->setChecked(true);
    } else {
        // This may delete the playlist window and with it this object, so from here on only the
        // local reference is used.
        main.endTheList();
        main.Check1->setChecked(false);
    }
}

// Same scheme as playlistToggle, with a counter of its own.
void PlaylistMenus::equalizerToggle()
{
    const bool on = stepIsEven(EqualizerMenuCount);
    mnuEqualizer->setChecked(on);
    if (on) {
        m_main.showEqualizer();
        m_main.Check2->setChecked(true);
    } else {
        m_main.endMe();
        m_main.Check2->setChecked(false);
    }
}

} // namespace mp3
