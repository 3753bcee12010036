// Painting on the canvas: the pointer's cell, the cursor box, left-button and drag
// painting, the right-button tools, choosing a tile, flood and grid lines.
#include "frmmain.h"

#include "mapcanvas.h"
#include "paletteslot.h"

#include "core/tiles.h"

#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

namespace tarrow {

void frmMain::chooseTile(int slot)
{
    if (slot < 0 || slot >= FloorTileCount)
        return;
    for (int i = 0; i < FloorTileCount; ++i)
        Image1[static_cast<size_t>(i)]->setBorder(false);
    PaletteSlot *chosen = Image1[static_cast<size_t>(slot)];
    chosen->setBorder(true);
    ImageSelected = static_cast<int16_t>(slot);

    // The marker of the page now shown surrounds the slot; other pages keep theirs.
    PageMarker *marker = Shape1[static_cast<size_t>(SSTab1->currentIndex())];
    marker->move(chosen->x() - (marker->width() - chosen->width()) / 2,
                 chosen->y() - (marker->height() - chosen->height()) / 2);
    marker->show();
    marker->lower();
}

bool frmMain::paintCell(int column1, int row1)
{
    if (!isGridCell(column1, row1))
        return false;
    const int code = ImageSelected + 1;
    Picture1->drawTile(code, column1 - 1, row1 - 1);
    txtBoxes.setText(column1 - 1, row1 - 1, QString::number(code));
    return true;
}

void frmMain::floodWithTile()
{
    for (int row = 1; row <= MapRows; ++row)
        for (int column = 1; column <= MapColumns; ++column)
            paintCell(column, row);
    X1 = MapColumns + 1;
    Y1 = MapRows + 1;
}

bool frmMain::gridLinesShown() const
{
    return Picture1->shpGrid(0)->isVisible();
}

void frmMain::toggleGridLines()
{
    CanvasShape &templ = *Picture1->shpGrid(0);
    if (!templ.isVisible()) {
        templ.show();
        Shape2->setBorderColour(Qt::white);
        for (int column = 0; column < MapColumns; ++column)
            for (int row = 0; row < MapRows; ++row) {
                CanvasShape &outline = Picture1->loadShpGrid(1 + column * MapRows + row);
                outline.move(TileSize * column, TileSize * row);
                outline.show();
            }
    } else {
        templ.hide();
        Shape2->setBorderColour(Qt::black);
        for (int i = 1; i <= CellCount; ++i)
            Picture1->unloadShpGrid(i);
    }
}

void frmMain::canvasMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF &)
{
    if (Testing)
        return;
    if (button == Qt::LeftButton)
        leftPress();
    else if (button == Qt::RightButton && !rightPress())
        return;
    // Sign mode takes any press, after what the press did for its button.
    if (MS)
        placeSign();
}

void frmMain::leftPress()
{
    if (!MW && !MS && !MN) {
        // Painting needs a tile chosen on the page now shown.
        if (Shape1[static_cast<size_t>(SSTab1->currentIndex())]->isHidden())
            return;
        // The working cell may be stale (before any move, after a flood or a load).
        if (!paintCell(X1, Y1))
            return;
        MD = -1;
        Shape3->hide();
    }
    if (MW)
        warpAnchor();
    else if (MN)
        npcAnchor();
}

bool frmMain::rightPress()
{
    if (Option1->isChecked()) {
        if (Y1 < 1 || Y1 > MapRows)
            return false;
        for (int column = 1; column <= MapColumns; ++column) {
            X1 = column;
            paintCell(X1, Y1);
        }
    } else if (Option2->isChecked()) {
        if (X1 < 1 || X1 > MapColumns)
            return false;
        for (int row = 1; row <= MapRows; ++row) {
            Y1 = static_cast<int16_t>(row);
            paintCell(X1, Y1);
        }
    } else if (Option3->isChecked()) {
        if (!isGridCell(X1, Y1))
            return false;
        bool ok = false;
        const int code = txtBoxes.text(X1 - 1, Y1 - 1).toInt(&ok);
        if (!ok || code < 1 || code > FloorTileCount)
            return false;
        chooseTile(code - 1);
    }
    return true;
}

void frmMain::canvasMouseMove(Qt::MouseButtons, const QPointF &pos)
{
    if (Testing)
        return;
    const double x = pos.x() / TileSize;
    const double y = pos.y() / TileSize;
    if (x >= MapColumns + 1 || y >= MapRows + 1)
        return;
    if (MN && !MW)
        npcResize(pos);

    // The cell, with the fraction dropped toward zero.
    const int column = static_cast<int>(std::trunc(x));
    const int row = static_cast<int>(std::trunc(y));
    setWindowTitle(QStringLiteral("Map Editor [%1,%2]").arg(column + 1).arg(row + 1));

    if (!MW && !MN) {
        if (column < MapColumns && row < MapRows) {
            Shape2->move(TileSize * column, TileSize * row);
            Shape2->show();
        }
    } else if (MW && !MN) {
        Shape2->hide();
        warpResize(column, row);
    }

    X1 = column + 1;
    Y1 = static_cast<int16_t>(row + 1);
    dragPaint();
}

void frmMain::dragPaint()
{
    if (MD && !MW && !MN)
        paintCell(X1, Y1);
}

void frmMain::canvasMouseUp(Qt::MouseButton, const QPointF &)
{
    if (Testing)
        return;
    Picture1->update();
    // The warp release goes first; one release never finishes both.
    if (MW)
        warpRelease();
    else if (MD && MN)
        npcRelease();
    MD = 0;
    Shape3->hide();
}

} // namespace tarrow
