#pragma once

#include "core/kitpaths.h"

#include <QMainWindow>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabWidget;

namespace npc {

class LockedComboBox;
class ScriptBox;

// The script editor's one window.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(const kit::KitPaths &paths, QWidget *parent = nullptr);

    // Asks for a name and opens that script from the NPCs folder.
    void openScript();
    // Opens the script of that name (as typed); on failure reports it and keeps the box.
    bool openScriptFile(const QString &typedName);
    // Saves the box's script under the name in txtFile.
    void saveScript();

private:
    void buildControls();
    void buildTemplates();
    void buildMenu();
    void applyStretch(const QString &text);

    kit::KitPaths m_paths;

    QLabel *Image1 = nullptr;
    QLabel *Label2 = nullptr;
    ScriptBox *txtScript = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *imgPreview = nullptr;
    QLabel *Label8 = nullptr;
    LockedComboBox *Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtFile = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtName = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    LockedComboBox *cboVisible = nullptr;
    QTabWidget *tbTemplates = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuSep1 = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuSep2 = nullptr;
    QAction *mnuFileExit = nullptr;
};

} // namespace npc
