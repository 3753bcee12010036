#pragma once

#include "core/cellcodes.h"
#include "core/kitpaths.h"
#include "core/mapfile.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarrow {

class CanvasShape;
class frmGraphics;
class MapCanvas;
class Module2;
class PageMarker;
class PaletteSlot;

// The map editor's main window: the canvas, the tile palette, the map boxes, the warp, NPC
// and sign frames, the map commands and the menus. Its fields and controls are public, by
// the names the rest of the editor knows them by.
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int PaletteSlots = 280;
    static constexpr int PalettePages = 6;

    explicit frmMain(const kit::KitPaths &paths, QWidget *parent = nullptr);
    ~frmMain() override;

    const kit::KitPaths &paths() const { return m_paths; }

    // Fields. Flags hold -1 for on and 0 for off.
    int16_t ImageSelected = 0;   // palette slot of the chosen tile; code painted = slot + 1
    int X1 = 0;                  // 1-based column of the pointer's (or working) cell
    int16_t Y1 = 0;              // 1-based row of the pointer's (or working) cell
    int16_t MD = 0;              // a press on the canvas is being dragged
    int16_t MS = 0;              // sign mode armed
    int16_t MW = 0;              // warp mode armed
    int16_t MSW = 0;             // screen-mirror mode, armed together with MW
    int16_t MN = 0;              // NPC mode armed
    QString TotalMapData;        // all tile codes of the last loaded map, joined by commas
    QString MapData;             // digits and commas of the map row being read
    int16_t MapHeight = 0;
    int16_t MapWidth = 0;
    QString MapName;             // working text of the map reader
    int16_t Testing = 0;         // the test walk runs; the canvas ignores the mouse

    // The tile code of every cell; the map's tile data.
    CellCodes txtBoxes;
    // The 31 floor tiles; picture n - 1 is tile code n.
    QList<QImage> imlFloorTiles;

    // Controls.
    MapCanvas *Picture1 = nullptr;
    QLabel *Pic = nullptr;
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    // Only the floor tiles' slots are made with the window; the others, never shown, when
    // paletteSlot() first asks for them.
    std::array<PaletteSlot *, PaletteSlots> Image1{};
    std::array<PageMarker *, PalettePages> Shape1{};
    QLabel *Label8 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *txtMapName = nullptr, *txtHeight = nullptr, *txtWidth = nullptr, *txtMusic = nullptr;
    QLabel *lblMap = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *Command3 = nullptr, *Command1 = nullptr, *Command13 = nullptr, *Command12 = nullptr;
    QListWidget *List1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QPushButton *Command9 = nullptr, *Command10 = nullptr;
    QListWidget *lstNPCs = nullptr;
    QGroupBox *frmSigns = nullptr;
    QPushButton *Command11 = nullptr, *Command14 = nullptr;
    QListWidget *lstSigns = nullptr;
    QPushButton *Command4 = nullptr, *Command6 = nullptr, *Command15 = nullptr;
    QPushButton *Command7 = nullptr, *Command8 = nullptr, *Command16 = nullptr;
    QPushButton *Command2 = nullptr, *Command5 = nullptr, *Command17 = nullptr;
    QLabel *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr;

    // Shapes over the canvas (owned by Picture1).
    CanvasShape *Shape2 = nullptr;   // cursor box
    CanvasShape *Shape3 = nullptr;   // warp rectangle, selected warp
    CanvasShape *Shape4 = nullptr;   // cell whose warp is being entered
    CanvasShape *Shape5 = nullptr;   // sign cell
    CanvasShape *shpNPC = nullptr;   // NPC rectangle

    // Menus.
    QMenu *mnuFile = nullptr, *mnuMap = nullptr, *mnuTestRun = nullptr, *mnuAddins = nullptr;
    QAction *mnuFileNew = nullptr, *mnuSep1 = nullptr, *mnuFileExit = nullptr;
    QAction *mnuMapOpen = nullptr, *mnuMapSave = nullptr;
    QAction *mnuRunTest = nullptr, *mnuStopTest = nullptr;
    QAction *mnuAddinsQuillon = nullptr, *mnuAddInsFennick = nullptr;

    // Palette slot `index` (0 to PaletteSlots - 1), made hidden and empty on its page if it
    // was not yet; nullptr for an index outside the palette.
    PaletteSlot *paletteSlot(int index);
    // Chooses palette slot `slot` (0 to 30) with the marker of the page now shown.
    void chooseTile(int slot);
    // Draws the chosen tile at a 1-based cell and stores its code; a cell outside the
    // grid is left alone. Gives back whether it painted.
    bool paintCell(int column1, int row1);
    // Every cell gets the chosen tile.
    void floodWithTile();
    // Shows or removes the grid outlines.
    void toggleGridLines();
    bool gridLinesShown() const;

    // Map files: save, new, load (frmmain_mapfile.cpp). DrawMap gives back whether the
    // map was loaded; on failure the editor keeps what it had.
    bool DrawMap(const QString &FileName);
    void DisplayMapLine(int16_t TLine);
    void ClearWarps();
    bool LoadNPC3(const QString &str);
    // Shows NPC number `index` (1-based, as in lstNPCs) on the canvas.
    void placeNpc(int index, const NpcLine &npc, const QImage &image);
    void saveMap();
    void newMap();
    void loadMap();
    // The map as the boxes and lists hold it now.
    MapDocument currentDocument() const;

    // Test walk (frmmain_testwalk.cpp).
    bool CheckForWalls(const QString &key);
    void runTest();
    void stopTest();
    std::unique_ptr<frmGraphics> graphics;   // the sprite store
    Module2 *module2 = nullptr;        // footsteps, facing and the player's cell

    // Starting the other editors (frmmain_addins.cpp); false when it failed (and was reported).
    bool startAddIn(const QString &folder, const QString &program);

    // Highlights the cell of the selected warp (Shape3) or sign (Shape5) line; an unreadable
    // line is reported. False when nothing was highlighted.
    bool warpHighlight();
    bool signHighlight();
    // An NPC picture from the images folder; a null image, with the reason, when the name
    // is not a bare file name there or the file cannot be read as a picture.
    QImage loadNpcPicture(const QString &name, QString *error) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCanvas();
    void buildPalette();
    void buildCommands();
    void buildFrames();
    void buildMenus();
    void arrange();
    void startUp();
    void connectMapCommands();
    void testWalkKey(int key);
    // The scratch file "Temp.txt" with the last NPC line shown; a failure is told once a run.
    void writeNpcScratch(const QString &line);
    bool m_npcScratchFailureShown = false;

    // Canvas events.
    void canvasMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF &pos);
    void canvasMouseMove(Qt::MouseButtons buttons, const QPointF &pos);
    void canvasMouseUp(Qt::MouseButton button, const QPointF &pos);
    void leftPress();
    // The right-button tools; false when the press ends here.
    bool rightPress();
    void dragPaint();

    // Warps.
    void setupWarps();
    void warpAnchor();
    void warpResize(int column, int row);
    void warpRelease();
    void warpEdit();
    void deleteSelectedWarp();
    void clearAllWarps();
    // The 1-based cell named by a list line's first two fields; when there is none, *why
    // says which field is wrong.
    static std::optional<QPoint> listLineCell(const QString &line, QString *why = nullptr);

    // NPCs and signs.
    void setupNpcsAndSigns();
    void npcAnchor();
    void npcResize(const QPointF &pos);
    void npcRelease();
    void deleteNpc();
    void placeSign();
    void deleteSelectedSign();

    kit::KitPaths m_paths;
    QWidget *m_canvasHolder = nullptr;
    QWidget *m_background = nullptr;   // the window's inside, under the scroll area
    QWidget *m_rightClick = nullptr;
    QWidget *m_commands = nullptr;
};

} // namespace tarrow
