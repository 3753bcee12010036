#pragma once

#include <QObject>

#include <cstdint>

class QAction;
class QMenu;
class QWidget;

namespace mp3 {

class frmList;
class frmMain;

// The player's three pop-up menus, held by the playlist window: mnuFile in the list,
// mnuFile2 at the player's corner label and mnuFile3 on the player window.
class PlaylistMenus : public QObject
{
    Q_OBJECT
public:
    PlaylistMenus(frmMain &main, frmList &list);

    QMenu *mnuFile = nullptr, *mnuFile2 = nullptr, *mnuFile3 = nullptr;
    QMenu *mnuFileFileSub = nullptr, *mnuFile3Play = nullptr, *mnuFile3Options = nullptr;
    QAction *mnuFilePlay = nullptr, *mnuFileStop = nullptr, *mnuFileRemove = nullptr,
            *mnuFileClearPlaylist = nullptr, *mnuFileFileInfo = nullptr, *mnuFileEdit = nullptr,
            *mnuFilePlaylistInfo = nullptr, *mnuFileGetMp3s = nullptr, *mnuSkins1 = nullptr;
    QAction *mnuFile2About = nullptr, *mnuFile2Exit = nullptr;
    QAction *nothing = nullptr, *mnuFile3PlayFile = nullptr, *mnuFile3PlayDir = nullptr,
            *mnuFile3PlayLocation = nullptr, *mnuFile3PlayCd = nullptr, *mnuMainWindow = nullptr,
            *mnuPlaylist = nullptr, *mnuEqualizer = nullptr, *mnuOptionsSkins = nullptr,
            *mnuSettings = nullptr, *mnuGetMp3s = nullptr, *mnuPlayback = nullptr,
            *mnuGetOut = nullptr;

    // Counters of the two toggles; only whether they are odd or even counts.
    int16_t PlaylistMenuCount = 1;
    int16_t EqualizerMenuCount = 1;

    void playlistToggle();
    void equalizerToggle();

private:
    void build();
    void connectItems();

    frmMain &m_main;
    frmList &m_list;
};

} // namespace mp3
