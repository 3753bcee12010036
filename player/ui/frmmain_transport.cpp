// The transport of the player window: play, pause, stop, next, previous, open, the two
// switches, seeking, the end of a track and the position display.
#include "frmmain.h"

#include "core/positiondisplay.h"
#include "core/runtime.h"
#include "form1.h"
#include "frmlist.h"
#include "media/mediaplayer.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"
#include "widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace mp3 {

// List1 and List2 are read as one table: this count and selectedIndex() come from List1, the paths
// from List2, so the same row must mean the same entry in both.
int frmMain::entryCount()
{
    return playlist()->List1->count();
}

int frmMain::selectedIndex()
{
    return playlist()->List1->currentRow();
}

QString frmMain::pathAt(int index)
{
    QListWidget *paths = playlist()->List2;
    if (index < 0 || index >= paths->count())
        return {};
    return paths->item(index)->text();
}

QString frmMain::selectedPath()
{
    // The row comes from List2 and not from selectedIndex(). With nothing selected the row is -1,
    // and pathAt() turns that into an empty string.
    return pathAt(playlist()->List2->currentRow());
}

void frmMain::selectEntry(int index)
{
    playlist()->setListIndex(index);
}

void frmMain::setSliderMaxFromDuration()
{
    const double d = MediaPlayer1->duration();
    // An unusable duration leaves the slider's old maximum in place. The bound of 2e9 keeps the
    // conversion below the int limit of 2147483647.
    if (!std::isfinite(d) || d < 0 || d > 2e9)
        return;
    Slider1->setMaximum(int(kit::roundHalfEven(d)));
}

bool frmMain::setPlayerFile(const QString &path, bool resumePaused)
{
    // The player leaves the file that stands paused as it is when its own name comes again,
    // which is how the play button resumes it; every other command starts the file from its
    // beginning, so a file open under that name is stopped first.
    const bool sameFile = !path.isEmpty() && path == MediaPlayer1->fileName()
                          && MediaPlayer1->isOpen() && !MediaPlayer1->isPlaying();
    m_playerBusy = true;
    if (sameFile && !resumePaused)
        MediaPlayer1->stop();
    const bool ok = MediaPlayer1->setFileName(path);
    m_playerBusy = false;
    return ok;
}

void frmMain::play()
{
    Text1->setText(selectedPath());
    setPlayerFile(Text1->text(), true);
    if (Text1->text().isEmpty())
        return;
    MediaPlayer1->play();
    setSliderMaxFromDuration();
}

void frmMain::pause()
{
    if (!MediaPlayer1->fileName().isEmpty())
        MediaPlayer1->pause();
}

void frmMain::stop()
{
    Slider1->setValue(0);
    lblTime->setText(QStringLiteral("--:--:--"));
    MediaPlayer1->stop();
}

void frmMain::next()
{
    const int count = entryCount();
    // A negative index means there is nothing to move to. The selection then stays, and its file
    // is handed to the player again unless the list is empty.
    const int k = OptRND->isChecked() ? m_picker.pick(count) : nextIndex(count, selectedIndex());
    if (k >= 0)
        selectEntry(k);
    setPlayerFile(count > 0 ? selectedPath() : QString());
    setSliderMaxFromDuration();
}

void frmMain::previous()
{
    // Unlike next(), a negative index ends the command here, and the player keeps the file it has.
    const int k = previousIndex(entryCount(), selectedIndex());
    if (k < 0)
        return;
    selectEntry(k);
    // Here a file that cannot be opened ends the command.
    const QString path = selectedPath();
    if (!setPlayerFile(path) && !path.isEmpty())
        return;
    setSliderMaxFromDuration();
}

void frmMain::open()
{
    frmList *list = playlist();
    CommonDialog1->CancelError = true;
    CommonDialog1->FileName.clear();
    CommonDialog1->Filter = QStringLiteral("MP3 Files|*.mp3");
    CommonDialog1->MaxFileSize = 32000;
    // The list is replaced only once a file was chosen: a cancelled dialog loses nothing,
    // and the next close would otherwise write the empty list over the saved one.
    if (CommonDialog1->ShowOpen() != kit::CommonDialog::Result::Ok)
        return;
    list->clearLists();
    list->List_Add(list->List1, CommonDialog1->FileTitle);
    list->List_Add(list->List2, CommonDialog1->FileName);
    list->show();
}

void frmMain::shuffleColour()
{
    setBackColour(OptRND, OptRND->isChecked() ? 0x008000 : kit::ButtonFaceColour);
}

void frmMain::seek()
{
    // sliderPosition() is where the handle is now; value() can lag behind it during a drag when
    // tracking is off.
    MediaPlayer1->setPosition(double(Slider1->sliderPosition()));
}

void frmMain::endOfTrack()
{
    const int count = entryCount();
    if (OptRND->isChecked()) {
        const int k = m_picker.pick(count);
        if (k < 0) {
            kit::msgBox(this, QStringLiteral("No file to play"), QMessageBox::Ok,
                        kit::MsgIcon::None, QStringLiteral("Error"));
            return;
        }
        // The entry must be selected first, because selectedPath() reads the list's current row.
        selectEntry(k);
        const QString path = selectedPath();
        // A file that cannot be opened ends the handling, without a message.
        if (!setPlayerFile(path) && !path.isEmpty())
            return;
        if (path.isEmpty()) {
            kit::msgBox(this, QStringLiteral("No file to play"), QMessageBox::Ok,
                        kit::MsgIcon::None, QStringLiteral("Error"));
            return;
        }
        MediaPlayer1->play();
        setSliderMaxFromDuration();
        return;
    }
    // The mp3:: prefix is needed, since the plain name would find this member function. A negative
    // select changes nothing; a select without start moves the selection but leaves the player
    // alone.
    const EndOfTrackStep step = mp3::endOfTrack(count, selectedIndex(), OptRes->isChecked());
    if (step.select < 0)
        return;
    selectEntry(step.select);
    if (!step.start)
        return;
    Text1->setText(selectedPath());
    if (!setPlayerFile(Text1->text()) && !Text1->text().isEmpty())
        return;
    setSliderMaxFromDuration();
}

void frmMain::positionTick()
{
    if (m_playerBusy) {
        Timer1->start(TimerStepMs);
        return;
    }
    const double p = MediaPlayer1->position();
    // While playing, the display changes only where the rounded position does, at each
    // half second: the next tick is then, not every few milliseconds. While nothing plays
    // the timer rests; the player wakes it when that changes.
    if (MediaPlayer1->isPlaying())
        Timer1->start(msUntilNextPositionStep(p));
    else
        Timer1->stop();
    const PositionTick tick = mp3::positionTick(p, Slider1->maximum());
    if (!tick.slider)
        return;
    if (!Slider1->isSliderDown())
        Slider1->setValue(*tick.slider);
    if (tick.time)
        lblTime->setText(*tick.time);
}

} // namespace mp3
