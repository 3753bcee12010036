// Moving and docking: the presses that drag the player window and open its menus, the moves
// that dock the other windows under it, and minimizing, restoring and closing.
#include "frmmain.h"

#include "core/docking.h"
#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "frmeq.h"
#include "frmlist.h"
#include "frmlistentry.h"
#include "frmskin.h"
#include "media/mediaplayer.h"
#include "menus.h"
#include "module1.h"
#include "mp3info.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace mp3 {

// Presses on these widgets drag the window, and moves over them dock the others. The window itself
// counts, for its bare ground.
bool frmMain::isDockingSource(QWidget *w) const
{
    return w == this || w == Label1 || w == Label2 || w == Label5 || w == lblTime
           || w == Text2 || w == Text6;
}

// The button and the place are copied out of the event, so the callbacks handed to DragForm() hold
// no pointer to it.
void frmMain::pressOn(QWidget *source, QMouseEvent *e)
{
    const Qt::MouseButton button = e->button();
    const QPoint at = e->globalPosition().toPoint();
    // The menu is named by a member pointer and looked up only when it is to show, so a left press
    // does not make the playlist window just to find its menus.
    auto menuAt = [this, at](bool show, QMenu *PlaylistMenus::*menu) {
        if (show)
            (playlist()->menus()->*menu)->popup(at);
    };
    // Only a press on the bare window also restarts the marquee and puts the player's file name
    // back in the title; the labels leave the title as it is.
    if (source == this) {
        Module1::DragForm(this, source, e, [this, button, menuAt] {
            setMarqueeRunning(true);
            Text6->setText(MediaPlayer1->fileName());
            menuAt(button == Qt::RightButton, &PlaylistMenus::mnuFile3);
        });
    } else if (source == Label1 || source == Label2 || source == lblTime || source == Text2
               || source == Text6) {
        Module1::DragForm(this, source, e, [button, menuAt] {
            menuAt(button == Qt::RightButton, &PlaylistMenus::mnuFile3);
        });
    } else if (source == Label5) {
        // Label5 opens its menu for whichever mouse button was pressed.
        Module1::DragForm(this, source, e, [menuAt] { menuAt(true, &PlaylistMenus::mnuFile2); });
    }
}

void frmMain::mousePressEvent(QMouseEvent *e)
{
    QWidget *source = childAt(e->position().toPoint());
    if (!source)
        source = this;
    // The filter lets this press through to the text box, so one that the box passes up to its
    // parent would otherwise run pressOn() a second time.
    if (source == Text2)
        return;   // handled by the filter
    pressOn(source, e);
}

void frmMain::mouseMoveEvent(QMouseEvent *e)
{
    if (Module1::isDragging())
        return;
    QWidget *source = childAt(e->position().toPoint());
    if (!source)
        source = this;
    if (isDockingSource(source))
        dock();
}

// The docking widgets come first and return on their own. The window is left out there because its
// own presses and moves arrive in mousePressEvent() and mouseMoveEvent().
bool frmMain::eventFilter(QObject *watched, QEvent *e)
{
    auto *source = qobject_cast<QWidget *>(watched);
    if (source != this && isDockingSource(source)) {
        if (e->type() == QEvent::MouseButtonPress) {
            pressOn(source, static_cast<QMouseEvent *>(e));
            return source != Text2;   // the text box still takes its press
        }
        if (e->type() == QEvent::MouseMove) {
            if (!Module1::isDragging())
                dock();
            return source != Text2;
        }
        return QWidget::eventFilter(watched, e);
    }
    if ((watched == Label3 || watched == Label4)
               && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *label = static_cast<QWidget *>(watched);
        // The position is relative to the label, as is rect(). A release after the pointer has
        // slid off the label, or of another button, does nothing.
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            // Closing waits for the next pass of the event loop, so this filter has returned
            // before the windows are taken down.
            if (watched == Label3)
                minimizeWindow();
            else
                QTimer::singleShot(0, this, &frmMain::closeWindow);
            return true;
        }
    } else if ((watched == Label3 || watched == Label4)
               && e->type() == QEvent::MouseButtonPress) {
        return true;   // a click target: no drag
    } else if (watched == HScroll1 || watched == HScroll2) {
        barFocus(static_cast<QScrollBar *>(watched), e->type());
    }
    return QWidget::eventFilter(watched, e);
}

void frmMain::dock()
{
    if (m_values.EqualizerOpen == -1 && m_eq)
        m_eq->redock();
    // Tests m_list instead of calling playlist(), which would make the window on a mere mouse
    // move.
    if (!m_list)
        return;
    if (const auto at = playlistDock(dockFrame(), m_values.EqualizerOpen))
        m_list->move(*at);
}

// Acts only on the return to the normal state: windows whose flag is -1 are shown again. Once
// m_closing is set nothing is reopened.
void frmMain::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || m_closing)
        return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    if (m_values.PlaylistShown == -1)
        playlist()->show();
    if (m_values.EqualizerShown == -1)
        showEqualizer();
}
void frmMain::minimizeWindow()
{
    showMinimized();
    // An unchecked box ends its window for good, while a checked one only hides it, so that
    // changeEvent() can show the same window again.
    if (!Check1->isChecked())
        endTheList();
    else if (m_list)
        m_list->hide();
    if (!Check2->isChecked())
        endMe();
    else if (m_eq)
        m_eq->hide();
}

void frmMain::closeWindow()
{
    endMe();
    endTheList();
    for (QWidget *w : std::initializer_list<QWidget *>{m_about, m_entry, m_skin, m_form1, m_links, m_info}) {
        // Windows that were never made, or are already gone, are null in this list.
        if (w)
            w->close();
    }
    close();
}

void frmMain::closeEvent(QCloseEvent *e)
{
    endTheList();
    endMe();
    // Set before the other windows close, so that a state change arriving meanwhile cannot make
    // changeEvent() bring the playlist or equalizer back.
    m_closing = true;
    if (m_form1)
        m_form1->close();
    // Every other window of the program goes with this one.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // This window is already closing and is passed over, as are hidden ones.
        if (w != this && w->isVisible())
            w->close();
    }
    e->accept();
}
} // namespace mp3
