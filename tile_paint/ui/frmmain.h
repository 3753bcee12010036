#pragma once

#include "core/canvastools.h"
#include "core/kitpaths.h"
#include "core/modmisc.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolBar;

namespace kit {
class CommonDialog;
}

namespace quillon {

class CanvasView;
class ColourBox;
class frmRotate;
class WorkArea;
class frmAbout;
class frmInsText;
class frmPrint;

// The message for a picture that could not be read, naming the file and the reason.
QString cannotOpenMessage(const QString &path, const QString &reason);
// Tells that a picture was opened only as far as its damaged file could be read.
void reportDamagedPicture(QWidget *parent, const QString &path, const QString &damage);

// The main window of the tile paint program: two toolbars, the work area with the canvas
// and its scroll bars, the progress bar, the status bar, the two colour boxes and the
// pop-up menus. Owns the program-wide state (misc()).
class frmMain : public QWidget, private ToolHost
{
    Q_OBJECT
public:
    explicit frmMain(const kit::KitPaths &paths, QWidget *parent = nullptr);
    ~frmMain() override;

    ModMisc &misc() { return m_misc; }
    const kit::KitPaths &paths() const { return m_paths; }

    // Fits the scroll bars to the canvas, moves the canvas back to the top-left corner and
    // sets the working size PicW, PicH.
    void ResetScrollBars();
    // The current tool's name into status panel 2.
    void ShowToolName();
    // A tool command: the tool code, its name shown, and (for the tools of the "Tools"
    // menu, its pop-ups and buttons) the effects list back at its first entry.
    void chooseTool(int code, bool resetEffects);
    // The drawing-settings commands.
    void askDrawWidth();
    void setLineStyle(int value);
    void setFillStyleOfRegions(int value);
    // The colour dialog for the fore colour (false) or the fill colour (true).
    void chooseColourWithDialog(bool fillColour);
    // The document commands of the main toolbar.
    void fileNew();
    void fileOpen();
    void fileSave();
    void editPaste();
    void editUndo();
    // A filter of the list's index 1 to 18, with the undo copy taken first; other indexes
    // do nothing.
    void runFilter(int listIndex);
    // The secondary windows, modal: printing, picture information, the about box.
    void showPrintDialog();
    void showPictureInformation();
    void showAbout();
    // The effects list's choice, and the effect commands.
    void cboEffectsClick(int index);
    void runWave();
    // The rotation dialog, modal; made at its first opening and again after its close box.
    void showRotateDialog();
    frmRotate *rotateDialog() const;

    CanvasTools &tools() { return m_tools; }
    kit::CommonDialog &commonDialog() { return *m_ctlCommDiag; }

    // Status panel 1 ("mnuMouseC") and 2 ("mnuCurTool").
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);

    // A menu item or a pop-up menu by name (nullptr when there is none).
    QAction *item(const QString &name) const { return m_items.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

    CanvasView *canvasView() const { return m_picMain; }
    WorkArea *workArea() const { return m_picBack; }
    QScrollBar *horizontalBar() const { return m_scrHorz; }
    QScrollBar *verticalBar() const { return m_scrVert; }
    QProgressBar *progressBar() const { return m_progBar; }
    QComboBox *filtersList() const { return m_cboFilters; }
    QComboBox *effectsList() const { return m_cboEffects; }
    ColourBox *foreColourBox() const { return m_picForeCol; }
    ColourBox *backColourBox() const { return m_picBackCol; }

    // The toolbar heights the layout works with (the work area starts under both).
    static constexpr int ToolbarHeight = 28;
    static constexpr int BarThickness = 17;
    static constexpr int ProgressHeight = 17;
    static constexpr int StatusHeight = 22;

Q_SIGNALS:
    // A button of ctlToolBar or ctlTools was clicked, by its key.
    void toolBarButtonClicked(const QString &key);
    void toolsButtonClicked(const QString &key);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void buildToolbars();
    void buildMenus();
    void formLoad();
    void layoutControls();
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption);
    QMenu *addMenu(QMenu *parent, const QString &name, const QString &caption);

    void picBackMouseDown(int button, int shift, int x, int y);
    void command1Click();
    void connectTools();
    void connectFilters();
    void cboFiltersClick(int index);
    void connectEffects();
    void ctlToolsButtonClick(const QString &key);
    void ctlToolBarButtonClick(const QString &key);
    void popUp(const QString &menuName);
    void connectDialogs();
    // Where the open and save dialogs start.
    void placeFileDialog();

    // ToolHost
    void showCanvasMenu() override;
    void showTextDialog() override;
    void drawBurst(int x, int y) override;
    void foreColourShown(uint32_t colour) override;
    void backColourShown(uint32_t colour) override;
    void setProgress(int percent) override;
    void setCoordinates(const QString &text) override;
    void setToolCursor(const QString &fileName) override;
    void putOnClipboard(const QImage &picture) override;

    kit::KitPaths m_paths;
    ModMisc m_misc;
    CanvasTools m_tools{m_misc, *this};
    kit::CommonDialog *m_ctlCommDiag = nullptr; // owned by the window
    QString m_lastPicture; // the file last opened or saved through the dialogs

    QToolBar *m_ctlToolBar = nullptr;
    QToolBar *m_ctlTools = nullptr;
    QPushButton *m_command1 = nullptr;
    QComboBox *m_cboFilters = nullptr;
    QComboBox *m_cboEffects = nullptr;
    WorkArea *m_picBack = nullptr;
    CanvasView *m_picMain = nullptr;
    QScrollBar *m_scrHorz = nullptr;
    QScrollBar *m_scrVert = nullptr;
    QProgressBar *m_progBar = nullptr;
    QStatusBar *m_statBar = nullptr;
    QLabel *m_panelMouse = nullptr;
    QLabel *m_panelTool = nullptr;
    ColourBox *m_picForeCol = nullptr;
    ColourBox *m_picBackCol = nullptr;

    // Loaded at their first showing; hidden by their buttons, unloaded by their close box.
    std::unique_ptr<frmInsText> m_frmInsText;
    std::unique_ptr<frmPrint> m_frmPrint;
    std::unique_ptr<frmAbout> m_frmAbout;
    std::unique_ptr<frmRotate> m_frmRotate;

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_menus;
};

} // namespace quillon
