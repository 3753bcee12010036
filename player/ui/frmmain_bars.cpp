// The volume and balance bars and the title marquee: what the bars set and the title shows
// while they are used, and the title's scrolling.
#include "frmmain.h"

#include "core/levels.h"
#include "core/marquee.h"
#include "core/runtime.h"
#include "frmlist.h"
#include "media/mediaplayer.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

namespace mp3 {

// Starting a timer that already runs restarts its interval, so repeated calls never stack a second
// scroll.
void frmMain::setMarqueeRunning(bool running)
{
    // Stopped is a stopped timer: one of interval 0 would fire at every pass of the event loop.
    if (running)
        Timer2->start(TimerStepMs);
    else
        Timer2->stop();
}

bool frmMain::marqueeRunning() const
{
    return Timer2->isActive();
}

// The exact position stays in twips in m_titleLeft, since the label only holds whole pixels and
// steps taken from it would lose the fraction.
void frmMain::setTitleLeft(double twipsLeft)
{
    m_titleLeft = twipsLeft;
    Text6->setGeometry(kit::twipsToPixels(twipsLeft), 0, kit::twipsToPixels(3015),
                       kit::twipsToPixels(255));
}

void frmMain::marqueeStep()
{
    setTitleLeft(nextMarqueeLeft(m_titleLeft));
}

// A settled value stops the title and puts it at the left edge, then shares the scroll path for
// the volume itself.
void frmMain::onVolumeChange(int value)
{
    setMarqueeRunning(false);
    setTitleLeft(0);
    onVolumeScroll(value);
}

void frmMain::onVolumeScroll(int value)
{
    // The bar counts from 0 and the player from -2500, so a bar value of 1000 sets -1500 and 2500
    // sets 0.
    MediaPlayer1->setVolume(value - 2500);
    Text6->setText(volumeText(value));
}

void frmMain::onBalanceChange(int v)
{
    setMarqueeRunning(false);
    // The text is worked out from the new value and the balance the player still has, so
    // setBalance() must come last; set earlier, both would be equal.
    if (const auto label = balanceText(v, MediaPlayer1->balance(), BalanceEvent::Change)) {
        if (label->side == BalanceSide::Right) {
            setTitleLeft(0);
            Text6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        Text6->setText(label->text);
    }
    MediaPlayer1->setBalance(v);
}

void frmMain::onBalanceScroll(int v)
{
    if (const auto label = balanceText(v, MediaPlayer1->balance(), BalanceEvent::Scroll))
        Text6->setText(label->text);
    MediaPlayer1->setBalance(v);
}

void frmMain::barFocus(QScrollBar *bar, QEvent::Type type)
{
    if (type == QEvent::FocusIn) {
        setMarqueeRunning(false);
        if (bar == HScroll1)
            Text6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else
            setTitleLeft(0);
    } else if (type == QEvent::FocusOut) {
        Text6->setAlignment(Qt::AlignCenter);
        setMarqueeRunning(true);
        // Leaving HScroll1 brings back the selected playlist entry, or an empty title when no row
        // is selected (-1).
        if (bar == HScroll1) {
            frmList *list = playlist();
            const int i = list->List1->currentRow();
            Text6->setText(i >= 0 ? list->List1->item(i)->text() : QString());
        } else {
            Text6->setText(MediaPlayer1->fileName());
        }
    }
}

} // namespace mp3
