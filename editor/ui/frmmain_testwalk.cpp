// The test walk: a saved map reloaded, its walk table built, and the player figure moved
// with the arrow keys.
#include "frmmain.h"

#include "frmgraphics.h"
#include "mapcanvas.h"
#include "module2.h"

#include "core/walktable.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tarrow {

namespace {

// The old key codes of the four arrows.
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;

// Returns 0 for any other key, which testWalkKey takes as nothing to do.
int arrowCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
    }
}

} // namespace

// Tests the map as saved on disk: DrawMap reloads the file, replacing what the editor shows, and
// fills TotalMapData, MapWidth and MapHeight, so it must run before BuildWalkMap. Each failure
// returns before Testing is set, leaving the editor in editing mode.
void frmMain::runTest()
{
    const QString file = lblMap->text();
    if (file == QStringLiteral("Unsaved Map") || file.isEmpty()) {
        kit::msgBox(this, QStringLiteral("Please save your map first."), QMessageBox::Ok, kit::MsgIcon::None,
                    QStringLiteral("Save First"));
        return;
    }
    if (!DrawMap(file))
        return;
    QString error;
    if (!Module1::WalkMap().BuildWalkMap(TotalMapData, MapWidth, MapHeight,
                                         m_paths.programFile(QStringLiteral("Temp.dat")), &error)) {
        kit::errorBox(this, error);
        return;
    }

    module2->prepareSound();
    CanvasPicture &figure = Picture1->playerImage();
    figure.setPicture(graphics->Player(32));
    // From here the canvas mouse handlers return at once and testWalkKey starts to respond.
    Testing = -1;
    Command8->setEnabled(true);
    Command7->setEnabled(false);
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    SSTab1->setEnabled(false);
    // The walk counts cells from 0, and the starting cell is taken from where the figure stands.
    module2->PlayerX = static_cast<int16_t>(figure.left() / TileSize);
    module2->PlayerY = static_cast<int16_t>(figure.top() / TileSize);
    figure.show();
    // Arrow keys arrive through the canvas's keyDown signal, so the canvas needs the keyboard
    // focus, not the button just pressed.
    Picture1->setFocus();
}

void frmMain::stopTest()
{
    Testing = 0;
    module2->releaseSound();
    Command8->setEnabled(false);
    Command7->setEnabled(true);
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    SSTab1->setEnabled(true);
    CanvasPicture &figure = Picture1->playerImage();
    figure.hide();
    // Puts the figure back at its starting place, from which the next runTest derives PlayerX and
    // PlayerY.
    figure.move(32, 96);
}

// Tells whether the step for this key code may be made, looking at the cell next to the player
// without moving anything. A code that is no arrow gives true; outside a test the answer is false.
bool frmMain::CheckForWalls(const QString &key)
{
    if (!Testing)
        return false;
    int column = module2->PlayerX, row = module2->PlayerY;
    if (key == QStringLiteral("38"))
        --row;
    else if (key == QStringLiteral("40"))
        ++row;
    else if (key == QStringLiteral("37"))
        --column;
    else if (key == QStringLiteral("39"))
        ++column;
    else
        return true;
    const auto value = Module1::WalkMap().value(column, row);
    // The message counts from 1, so column 5 of the table is reported as column 6.
    if (!value) {
        kit::errorBox(this, QStringLiteral("The walk table has no cell at column %1, row %2 (the map's header "
                                           "gives %3 by %4); the step is not made.")
                                .arg(column + 1).arg(row + 1).arg(MapWidth).arg(MapHeight));
        return false;
    }
    return *value != QStringLiteral("unwalkable");
}

void frmMain::testWalkKey(int key)
{
    if (!Testing)
        return;
    const int code = arrowCode(key);
    if (code == 0)
        return;
    // Called before the edge and wall checks, so it also runs for a step that is then refused.
    switch (code) {
    case KeyUp: module2->WalkUp(); break;
    case KeyDown: module2->WalkDown(); break;
    case KeyLeft: module2->WalkLeft(); break;
    case KeyRight: module2->WalkRight(); break;
    }
    int16_t &px = module2->PlayerX, &py = module2->PlayerY;
    // The grid's edges stop the player silently. Checking them first keeps CheckForWalls from
    // looking up column -1 or row -1 and showing its error box.
    if ((code == KeyRight && px == MapColumns - 1) || (code == KeyLeft && px == 0)
        || (code == KeyUp && py == 0) || (code == KeyDown && py == MapRows - 1))
        return;
    if (!CheckForWalls(QString::number(code)))
        return;
    // The figure moves one tile and px or py changes by one in the same case; they are references
    // into module2, and CheckForWalls reads them for the next step.
    CanvasPicture &figure = Picture1->playerImage();
    switch (code) {
    case KeyLeft: figure.move(figure.left() - TileSize, figure.top()); --px; break;
    case KeyRight: figure.move(figure.left() + TileSize, figure.top()); ++px; break;
    case KeyUp: figure.move(figure.left(), figure.top() - TileSize); --py; break;
    case KeyDown: figure.move(figure.left(), figure.top() + TileSize); ++py; break;
    }
}

} // namespace tarrow
