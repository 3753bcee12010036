#pragma once

#include "core/kitpaths.h"
#include "core/transport.h"
#include "programvalues.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;
class QTimer;

namespace kit {
class CommonDialog;
class MediaPlayer;
} // namespace kit

namespace mp3 {

// The desktop timer's step: the position and marquee timers asked for 1 ms run at this.
constexpr int TimerStepMs = 15;

class Equalizer;
class Form1;
class Form2;
class frmAbout;
class frmList;
class frmListEntry;
class frmSkin;
class mp3Info;

// The player window: transport, position, volume and balance, the title frame, the info
// fields and the boxes that open the playlist window and the equalizer panel. It is the
// program's first window; the others dock under it.
class frmMain : public QWidget
{
    Q_OBJECT
public:
    explicit frmMain(const kit::KitPaths &paths, QWidget *parent = nullptr);
    ~frmMain() override;

    const kit::KitPaths &paths() const { return m_paths; }
    ProgramValues &values() { return m_values; }

    // The playlist window, made (hidden) on first use.
    frmList *playlist();
    frmList *loadedPlaylist() const;
    // Saves the playlist and closes its window (making it first when it is not loaded).
    void endTheList();
    // A message box about the automatic playlist files, shown once a run; nothing when
    // the text is empty.
    void tellAutoListProblem(const QString &text);
    // The "Add Dir" window, made when shown.
    Form1 *addDirWindow();
    Form1 *loadedAddDirWindow() const;

    // The file-info window, made (hidden) on first use; showForSelectedEntry() shows it.
    mp3Info *fileInfo();
    mp3Info *loadedFileInfo() const;

    // The equalizer panel: shown (made first when it is not loaded), taken down by endMe,
    // which on a panel that is not loaded only clears EqualizerOpen.
    void showEqualizer();
    void endMe();
    void unloadEqualizer();
    Equalizer *loadedEqualizer() const;

    // The windows of the pop-up menus, shown modeless and made on first use.
    void showSkinBrowser();
    void showAbout();
    void showLinks();
    frmListEntry *showListEntry();
    frmSkin *loadedSkinBrowser() const;
    frmAbout *loadedAbout() const;
    Form2 *loadedLinks() const;
    frmListEntry *loadedListEntry() const;

    // Saves the automatic playlist files when the playlist window is loaded.
    void saveLoadedPlaylist();

    // Ends the program at once: no window's closing steps run. Tests put their own in.
    static void endProgramNow();
    static void setProgramEnd(std::function<void()> end);

    void setBackgroundPicture(const QImage &picture);
    const QImage &backgroundPicture() const { return m_background; }
    QString IniKey, IniValue;

    // Hands a name to the media player, which starts that file from its beginning; with
    // resumePaused a file that stands paused under that name stays where it stands, for play()
    // to resume. Opening a file may run pending events while the old output closes; the
    // position display keeps out of the player meanwhile.
    bool setPlayerFile(const QString &path, bool resumePaused = false);

    // Transport commands.
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void open();
    void endOfTrack();
    void positionTick();

    // Docking of the other windows under this one, from this window's place and size.
    void dock();
    QRect dockFrame() const { return {pos(), size()}; }
    void minimizeWindow();
    void closeWindow();

    // Controls, named as the program's other windows and tests reach them.
    kit::MediaPlayer *MediaPlayer1 = nullptr;
    kit::CommonDialog *CommonDialog1 = nullptr;
    QPushButton *Command4 = nullptr, *cmdplay = nullptr, *Command1 = nullptr,
                *Command7 = nullptr, *Command3 = nullptr, *Command5 = nullptr;
    QPushButton *OptRND = nullptr, *OptRes = nullptr, *Check1 = nullptr, *Check2 = nullptr;
    QSlider *Slider1 = nullptr;
    QScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr;
    QLabel *lblTime = nullptr, *Text6 = nullptr, *Label1 = nullptr, *Label2 = nullptr,
           *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QWidget *Picture1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *txtLoad = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;

    // The playlist's entry count and selection, and selecting (which runs its click handling).
    int entryCount();
    int selectedIndex();
    QString selectedPath();
    void selectEntry(int index);
    QString pathAt(int index);

    // The marquee: stopped or running, and the title label's left edge in twips.
    void setMarqueeRunning(bool running);
    bool marqueeRunning() const;
    void setTitleLeft(double twips);
    double titleLeft() const { return m_titleLeft; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    void connectControls();
    void load();
    void onCheck1(bool checked);
    void onCheck2(bool checked);
    void onVolumeChange(int value);
    void onVolumeScroll(int value);
    void onBalanceChange(int value);
    void onBalanceScroll(int value);
    void barFocus(QScrollBar *bar, QEvent::Type type);
    void marqueeStep();
    void seek();
    void setSliderMaxFromDuration();
    void shuffleColour();
    bool isDockingSource(QWidget *w) const;
    void pressOn(QWidget *source, QMouseEvent *e);

    kit::KitPaths m_paths;
    ProgramValues m_values;
    ShufflePicker m_picker;
    QPointer<frmList> m_list;
    QPointer<Form1> m_form1;
    QPointer<Equalizer> m_eq;
    QPointer<frmSkin> m_skin;
    QPointer<frmAbout> m_about;
    QPointer<Form2> m_links;
    QPointer<frmListEntry> m_entry;
    QPointer<mp3Info> m_info;
    QImage m_background;
    double m_titleLeft = 0;
    bool m_closing = false;
    bool m_playerBusy = false;
    bool m_autoListProblemTold = false;
};

} // namespace mp3
