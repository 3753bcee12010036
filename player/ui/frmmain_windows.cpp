// The windows the player window opens and closes: the playlist, the equalizer panel,
// "Add Dir", the file information and the windows of the pop-up menus.
#include "frmmain.h"

#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "frmeq.h"
#include "frmlist.h"
#include "frmlistentry.h"
#include "frmskin.h"
#include "menus.h"
#include "mp3info.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QPushButton>

#include <utility>

namespace mp3 {

namespace {

// Shows a window of the program, making it first when it is not loaded.
template <class W, class Parent>
W *showWindow(QPointer<W> &window, Parent &&parent)
{
    if (!window)
        window = new W(std::forward<Parent>(parent));
    window->show();
    window->raise();
    return window;
}

} // namespace

void frmMain::onCheck1(bool checked)
{
    if (checked) {
        playlist()->show();
        m_values.PlaylistShown = -1;
        playlist()->menus()->mnuPlaylist->setChecked(true);
    } else {
        endTheList();
        // The playlist window has just gone, and with it its check mark.
    }
}

void frmMain::onCheck2(bool checked)
{
    if (checked) {
        showEqualizer();
        m_values.EqualizerShown = -1;
        playlist()->menus()->mnuEqualizer->setChecked(true);
    } else {
        endMe();
        if (m_list)
            m_list->menus()->mnuEqualizer->setChecked(false);
    }
}

void frmMain::showEqualizer()
{
    if (!m_eq)
        m_eq = new Equalizer(*this);
    m_eq->show();
}

void frmMain::endMe()
{
    m_values.EqualizerOpen = 0;
    unloadEqualizer();
}

void frmMain::unloadEqualizer()
{
    if (m_eq)
        m_eq->unload();
    m_eq = nullptr;
}

Equalizer *frmMain::loadedEqualizer() const
{
    return m_eq;
}

void frmMain::showSkinBrowser()
{
    showWindow(m_skin, *this);
}

void frmMain::showAbout()
{
    showWindow(m_about, this);
}

void frmMain::showLinks()
{
    showWindow(m_links, this);
}

frmListEntry *frmMain::showListEntry()
{
    return showWindow(m_entry, this);
}

frmSkin *frmMain::loadedSkinBrowser() const
{
    return m_skin;
}

frmAbout *frmMain::loadedAbout() const
{
    return m_about;
}

Form2 *frmMain::loadedLinks() const
{
    return m_links;
}

frmListEntry *frmMain::loadedListEntry() const
{
    return m_entry;
}

void frmMain::saveLoadedPlaylist()
{
    if (!m_list)
        return;
    m_list->saveAutoLists();
    tellAutoListProblem(m_list->autoListProblem());
}
frmList *frmMain::playlist()
{
    if (!m_list) {
        m_list = new frmList(*this);
        // Told once the window is in place: the message box runs its own event loop.
        tellAutoListProblem(m_list->autoListProblem());
    }
    return m_list;
}

frmList *frmMain::loadedPlaylist() const
{
    return m_list;
}

Form1 *frmMain::loadedAddDirWindow() const
{
    return m_form1;
}

void frmMain::endTheList()
{
    frmList *list = playlist();
    list->endTheList();
    const QString problem = list->autoListProblem();
    m_list = nullptr;
    tellAutoListProblem(problem);
}

void frmMain::tellAutoListProblem(const QString &text)
{
    if (text.isEmpty() || m_autoListProblemTold)
        return;
    m_autoListProblemTold = true;
    kit::errorBox(this, text);
}

mp3Info *frmMain::fileInfo()
{
    if (!m_info)
        m_info = new mp3Info(*this);
    return m_info;
}

mp3Info *frmMain::loadedFileInfo() const
{
    return m_info;
}

Form1 *frmMain::addDirWindow()
{
    if (!m_form1)
        m_form1 = new Form1(*this);
    return m_form1;
}
} // namespace mp3
