#pragma once

#include <QImage>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kit {
class CommonDialog;
}

namespace mp3 {

class frmMain;
class PlaylistMenus;

// The playlist window: the display texts (List1) and the paths (List2), kept in step by
// index, and the button bar that adds, removes and clears entries. Docked under the player.
class frmList : public QWidget
{
    Q_OBJECT
public:
    explicit frmList(frmMain &main);
    ~frmList() override;

    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *Command5 = nullptr, *cmdRem = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QPushButton *addFileSub = nullptr, *addDirSub = nullptr, *remOne = nullptr,
                *remTwo = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command6 = nullptr, *Command4 = nullptr;
    kit::CommonDialog *CommonDialog2 = nullptr;
    QLineEdit *txtLoad = nullptr;

    // Appends a text to one of the lists (a list holds at most 32,767 entries).
    void List_Add(QListWidget *list, const QString &text);
    // Every entry of a list as one line of the file, which is replaced; failures are silent
    // (the automatic lists are saved, and their failures told, on their own).
    void List_Save(QListWidget *list, const QString &fileName);
    // Appends the lines of a file to a list, taken whole; a file that cannot be read still
    // appends one empty entry. Failures are silent.
    void List_Load(QListWidget *list, const QString &fileName);
    // Saves both lists to the automatic files and closes the window.
    void endTheList();
    // Both automatic lists, when they were read; a failure is kept for the player to tell.
    void saveAutoLists();
    // Why the automatic files could not be read or saved; empty when all went well.
    const QString &autoListProblem() const { return m_autoListProblem; }

    // The player's pop-up menus, which this window holds.
    PlaylistMenus *menus() const { return m_menus; }
    void setBackgroundPicture(const QImage &picture);
    const QImage &backgroundPicture() const { return m_background; }
    QString IniKey, IniValue;

    // The "Load" and "Save" sub-buttons: user playlist files through CommonDialog2.
    void loadUserPlaylist();
    void saveUserPlaylist();

    // Selecting an entry, as a click would (both lists follow); -1 selects nothing.
    void setListIndex(int index);
    int listIndex() const;

    void playSelected();
    void addOneFile(bool fromSubButton);
    void showAddDir();
    void removeSelected(bool withMessage);
    void clearLists();
    // Appends the MP3 files of a folder; false when it holds none.
    bool addFolder(const QString &folder);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void build();
    void loadSequence();
    void unload();
    QString autoFile(const char *name) const;
    void showPair(QPushButton *upper, QPushButton *lower);
    void hideSubButtons();
    void hoverReset();
    void keepDocked();

    frmMain &m_main;
    PlaylistMenus *m_menus = nullptr;
    QImage m_background;
    bool m_skinned = false;
    bool m_unloaded = false;
    bool m_autoListsReadable = true;   // "load1.lst" was read, or there was none
    QString m_autoListProblem;
};

} // namespace mp3
