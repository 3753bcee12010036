// Painting on the map canvas through the real canvas, palette and tool buttons.
#include "editortest.h"

#include <QPushButton>

using namespace tarrow;
using tarrow::test::Editor;

// Each test starts from its own Editor and drives it with synthetic mouse events, then reads back
// the stored codes and the window's fields. Two numberings meet here: slots and test cells count
// from 0, while tile codes and the working cell in X1 and Y1 count from 1. Slot 6 therefore paints
// code 7, and cell 4, 7 is X1 5, Y1 8.
class TestPainting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leftPressNeedsShownPagesMarker();
    void chosenTileIsPaintedAndStored();
    void markerOfShownPageDecides();
    void selectTileChoosesAcrossPages();
    void selectTileOnEmptyCellDoesNothing();
    void lineToolsPaintWithCodeOneBeforeAnyChoice_data();
    void lineToolsPaintWithCodeOneBeforeAnyChoice();
    void dragPaintsEveryCellPassed();
    void dragOutsideGridPaintsNothingUntilBack();
    void pressWithHiddenMarkerStartsNoDrag();
    void floodFillsAllCells();
    void staleCellPaintsNothing_data();
    void staleCellPaintsNothing();
    void staleColumnFromDragPastRightEdge();
    void releaseEndsDragAndHidesWarpBox();
    void testWalkSuspendsCanvasButNotFlood();
};

// No tile has been chosen, so no marker is shown and the press is refused. MD staying 0 shows that
// no drag was started either.
void TestPainting::leftPressNeedsShownPagesMarker()
{
    Editor e;
    e.clickCell(Qt::LeftButton, 3, 3);
    QCOMPARE(e.paintedCells(), 0);
    QCOMPARE(e.w->MD, int16_t(0));
}

void TestPainting::chosenTileIsPaintedAndStored()
{
    Editor e;
    e.chooseSlot(6);
    QCOMPARE(e.w->ImageSelected, int16_t(6));
    QVERIFY(e.slot(6)->hasBorder());
    QVERIFY(!e.marker(0)->isHidden());
    // The marker stands 4 pixels out on every side of the slot.
    QCOMPARE(e.marker(0)->geometry(), e.slot(6)->geometry().adjusted(-4, -4, 4, 4));

    e.moveToCell(4, 7);
    e.press(Qt::LeftButton, Editor::cellCentre(4, 7));
    // MD is -1 while the left button holds a drag and 0 otherwise. It is read between press and
    // release because the release resets it.
    QCOMPARE(e.w->MD, int16_t(-1));
    e.release(Qt::LeftButton, Editor::cellCentre(4, 7));
    QCOMPARE(e.w->MD, int16_t(0));
    QCOMPARE(e.code(4, 7), QStringLiteral("7"));
    QVERIFY(e.showsTile(4, 7, 7));
    QCOMPARE(e.paintedCells(), 1);

    // A second choice moves the border.
    e.chooseSlot(30);
    // Only one slot may carry the border, so the old one has to lose it when the new one gains it.
    QVERIFY(!e.slot(6)->hasBorder());
    QVERIFY(e.slot(30)->hasBorder());
    e.clickCell(Qt::LeftButton, 19, 13);
    QCOMPARE(e.code(19, 13), QStringLiteral("31"));
    QVERIFY(e.showsTile(19, 13, 31));
}

// The choice made on page 0 survives the visit to page 1, but a press counts only while the marker
// of the page on show is visible. Going back to page 0 is enough to paint again, with code 3 for
// slot 2.
void TestPainting::markerOfShownPageDecides()
{
    Editor e;
    e.chooseSlot(2);
    e.showPage(1);
    e.clickCell(Qt::LeftButton, 0, 0);
    QCOMPARE(e.paintedCells(), 0);
    e.showPage(0);
    e.clickCell(Qt::LeftButton, 0, 0);
    QCOMPARE(e.code(0, 0), QStringLiteral("3"));
}

void TestPainting::selectTileChoosesAcrossPages()
{
    Editor e;
    e.chooseSlot(8);
    // Leaves code 9 in the cell, which the select tool later turns back into slot 8.
    e.clickCell(Qt::LeftButton, 5, 5);
    e.chooseSlot(0);
    e.showPage(1);
    // Choosing slot 0 took the marker away from the second page, so its return below can come only
    // from the select tool.
    QVERIFY(e.marker(1)->isHidden());

    e.selectTool("Option3");
    e.clickCell(Qt::RightButton, 5, 5);
    QCOMPARE(e.w->ImageSelected, int16_t(8));
    QVERIFY(e.slot(8)->hasBorder());
    QVERIFY(!e.marker(1)->isHidden());
    QCOMPARE(e.marker(1)->geometry(), e.slot(8)->geometry().adjusted(-4, -4, 4, 4));

    // Page "2" now paints.
    e.clickCell(Qt::LeftButton, 6, 6);
    QCOMPARE(e.code(6, 6), QStringLiteral("9"));
}

void TestPainting::selectTileOnEmptyCellDoesNothing()
{
    Editor e;
    e.chooseSlot(4);
    // No tool is selected first, so this runs with the right-button tool the editor starts with.
    // An empty cell has no code to turn into a slot, and the earlier choice of slot 4 has to stay.
    e.clickCell(Qt::RightButton, 10, 10);
    QCOMPARE(e.w->ImageSelected, int16_t(4));
    QVERIFY(e.slot(4)->hasBorder());
    QCOMPARE(e.paintedCells(), 0);
}

// The lines lie on or near the borders of the grid, where a mix-up between counting from 0 and
// from 1 would lose a line or spill into a neighbour.
void TestPainting::lineToolsPaintWithCodeOneBeforeAnyChoice_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("horizontal, top row") << "Option1" << 7 << 0;
    QTest::newRow("horizontal, bottom row") << "Option1" << 0 << 13;
    QTest::newRow("vertical, left column") << "Option2" << 0 << 9;
    QTest::newRow("vertical, right column") << "Option2" << 19 << 4;
}

// Unlike the left button, the line tools need no visible marker: with no tile chosen they paint
// code 1, the code of slot 0. All cells are checked, so a line that is too short or strays into
// another row also fails.
void TestPainting::lineToolsPaintWithCodeOneBeforeAnyChoice()
{
    QFETCH(QString, option);
    QFETCH(int, column);
    QFETCH(int, row);
    Editor e;
    e.selectTool(qPrintable(option));
    e.clickCell(Qt::RightButton, column, row);

    const bool horizontal = option == QLatin1String("Option1");
    for (int c = 0; c < MapColumns; ++c)
        for (int r = 0; r < MapRows; ++r) {
            const bool onLine = horizontal ? r == row : c == column;
            QCOMPARE(e.code(c, r), onLine ? QStringLiteral("1") : QString());
            if (onLine)
                QVERIFY(e.showsTile(c, r, 1));
        }
    // The tool leaves the working cell at the line's end.
    QCOMPARE(e.w->X1, horizontal ? 20 : column + 1);
    QCOMPARE(int(e.w->Y1), horizontal ? row + 1 : 14);
}

void TestPainting::dragPaintsEveryCellPassed()
{
    Editor e;
    e.chooseSlot(14);
    e.moveToCell(2, 3);
    e.press(Qt::LeftButton, Editor::cellCentre(2, 3));
    // Steps of 8 pixels put several moves into each 32-pixel cell, so repeated painting of one
    // cell is covered too.
    for (int x = 2 * 32 + 16; x <= 9 * 32 + 16; x += 8)
        e.moveTo(QPoint(x, 3 * 32 + 20));
    for (int y = 3 * 32 + 20; y <= 6 * 32 + 16; y += 8)
        e.moveTo(QPoint(9 * 32 + 16, y));
    e.release(Qt::LeftButton, Editor::cellCentre(9, 6));

    for (int c = 2; c <= 9; ++c)
        QCOMPARE(e.code(c, 3), QStringLiteral("15"));
    for (int r = 4; r <= 6; ++r)
        QCOMPARE(e.code(9, r), QStringLiteral("15"));
    // Eight cells in row 3, columns 2 to 9, and three more in column 9, rows 4 to 6. The corner
    // cell belongs to the first leg and is counted once.
    QCOMPARE(e.paintedCells(), 8 + 3);

    // After the release, moves paint no more.
    e.moveToCell(12, 12);
    QVERIFY(e.code(12, 12).isEmpty());
}

void TestPainting::dragOutsideGridPaintsNothingUntilBack()
{
    Editor e;
    e.chooseSlot(1);
    e.moveToCell(19, 13);
    e.press(Qt::LeftButton, Editor::cellCentre(19, 13));
    // Off the canvas, right and below: the moves still arrive but paint nothing.
    e.moveTo(QPoint(660, 13 * 32 + 10));
    // 660 / 32 is 20, and counting from 1 makes that column 21, one past the last.
    QCOMPARE(e.w->X1, 21);
    e.moveTo(QPoint(600, 460));
    // The column is valid here and only the row is not: 460 / 32 is 14, so Y1 becomes 15.
    QCOMPARE(int(e.w->Y1), 15);
    e.moveTo(QPoint(-40, 5 * 32 + 4));
    QCOMPARE(e.w->X1, 0);
    // The single painted cell is the one under the press. A missing range check would have added
    // cells during the three moves.
    QCOMPARE(e.paintedCells(), 1);
    // Back on the grid the drag paints again.
    e.moveToCell(0, 5);
    QCOMPARE(e.code(0, 5), QStringLiteral("2"));
    e.release(Qt::LeftButton, Editor::cellCentre(0, 5));
    QCOMPARE(e.paintedCells(), 2);
}

// The marker is looked at when the button goes down. Since that press is refused, the moves that
// follow have no drag to continue and paint nothing, even though the button is held.
void TestPainting::pressWithHiddenMarkerStartsNoDrag()
{
    Editor e;
    e.chooseSlot(3);
    e.showPage(2);
    e.moveToCell(1, 1);
    e.press(Qt::LeftButton, Editor::cellCentre(1, 1));
    e.moveToCell(2, 1);
    e.moveToCell(3, 1);
    e.release(Qt::LeftButton, Editor::cellCentre(3, 1));
    QCOMPARE(e.paintedCells(), 0);
}

void TestPainting::floodFillsAllCells()
{
    Editor e;
    e.chooseSlot(22);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
    for (int i = 0; i < CellCount; ++i)
        QCOMPARE(e.w->txtBoxes.text(i), QStringLiteral("23"));
    QVERIFY(e.showsTile(0, 0, 23));
    QVERIFY(e.showsTile(19, 13, 23));
    // The flood leaves the working cell one past the last column and row. Until the mouse moves, a
    // press would use this 21, 15, which is why staleCellPaintsNothing has a row for it.
    QCOMPARE(e.w->X1, 21);
    QCOMPARE(e.w->Y1, int16_t(15));
}

// Crosses four tools with six working cells, each outside the grid in at least one coordinate, and
// works out which line, if any, may still be painted.
void TestPainting::staleCellPaintsNothing_data()
{
    QTest::addColumn<QString>("tool");   // "left" or a right-button option
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    // A line tool uses only its own coordinate: the row of a horizontal line, the column of
    // a vertical one. -1: nothing may be painted.
    QTest::addColumn<int>("paintedRow");
    QTest::addColumn<int>("paintedColumn");
    const struct { const char *tool; const char *name; } tools[] = {
        {"left", "left press"}, {"Option1", "horizontal line"},
        {"Option2", "vertical line"}, {"Option3", "select tile"}};
    const struct { int x1, y1; const char *name; } cells[] = {
        {0, 5, "column 0"}, {21, 5, "column 21"}, {5, 0, "row 0"}, {5, 15, "row 15"},
        {21, 15, "after a flood"}, {0, 0, "before any move"}};
    for (const auto &t : tools)
        for (const auto &c : cells) {
            // The valid ranges count from 1, as X1 and Y1 do. With 21, 5 the row is good and the
            // column is not, so the horizontal tool may paint row 4 while the vertical tool must
            // do nothing.
            const bool rowOk = c.y1 >= 1 && c.y1 <= 14, columnOk = c.x1 >= 1 && c.x1 <= 20;
            int row = -1, column = -1;
            if (QByteArray(t.tool) == "Option1" && rowOk)
                row = c.y1 - 1;
            if (QByteArray(t.tool) == "Option2" && columnOk)
                column = c.x1 - 1;
            QTest::addRow("%s, %s", t.name, c.name) << t.tool << c.x1 << c.y1 << row << column;
        }
}

void TestPainting::staleCellPaintsNothing()
{
    QFETCH(QString, tool);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, paintedRow);
    QFETCH(int, paintedColumn);
    Editor e;
    // Every cell painted with code 2, then tile 5 chosen: a stray write would show.
    e.chooseSlot(1);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
    e.chooseSlot(4);
    // Taken after the flood and the second choice, so any later difference in the picture comes
    // from the press under test.
    const QImage before = e.canvas()->picture();

    // Writes the working cell directly, in place of the mouse move that would normally set it.
    e.w->X1 = x1;
    e.w->Y1 = int16_t(y1);
    const QPoint p = Editor::cellCentre(5, 5);   // no move: the working cell stays stale
    if (tool == QLatin1String("left")) {
        e.press(Qt::LeftButton, p);
        // The marker is visible at this point, so only the stale cell can have refused the drag.
        QCOMPARE(e.w->MD, int16_t(0));
        e.release(Qt::LeftButton, p);
    } else {
        e.selectTool(qPrintable(tool));
        e.press(Qt::RightButton, p);
        e.release(Qt::RightButton, p);
    }
    for (int c = 0; c < MapColumns; ++c)
        for (int r = 0; r < MapRows; ++r) {
            // A value of -1 matches no row or column, so the same test also covers the cases where
            // nothing may change.
            const bool painted = r == paintedRow || c == paintedColumn;
            QCOMPARE(e.code(c, r), painted ? QStringLiteral("5") : QStringLiteral("2"));
        }
    if (paintedRow < 0 && paintedColumn < 0)
        QCOMPARE(e.canvas()->picture(), before);
    // Every cell holds code 2, so a select tool that read some cell anyway would have switched the
    // choice to slot 1.
    QCOMPARE(e.w->ImageSelected, int16_t(4));
}

void TestPainting::staleColumnFromDragPastRightEdge()
{
    // A drag ending just right of the grid leaves column 21 in X1; the next press there must
    // not write into the first cell of the next row.
    Editor e;
    e.chooseSlot(9);
    e.moveToCell(19, 2);
    e.press(Qt::LeftButton, Editor::cellCentre(19, 2));
    e.moveTo(QPoint(650, 2 * 32 + 16));
    e.release(Qt::LeftButton, QPoint(650, 2 * 32 + 16));
    QCOMPARE(e.w->X1, 21);
    // Pixel 630 lies inside column 19, but no move came before the press, so X1 is still 21. With
    // cells stored row by row, 20 + 2 * 20 = 60 is the index of cell 0, 3, which is checked below.
    e.press(Qt::LeftButton, QPoint(630, 2 * 32 + 16));
    e.release(Qt::LeftButton, QPoint(630, 2 * 32 + 16));
    QCOMPARE(e.paintedCells(), 1);
    QVERIFY(e.code(0, 3).isEmpty());
}

void TestPainting::releaseEndsDragAndHidesWarpBox()
{
    Editor e;
    e.w->Shape3->show();
    // Sets the drag flag by hand, so the release is tested without a press. The middle button
    // shows that the release of a button other than the left one ends the drag too.
    e.w->MD = -1;
    e.release(Qt::MiddleButton, Editor::cellCentre(1, 1));
    QCOMPARE(e.w->MD, int16_t(0));
    QVERIFY(!e.w->Shape3->isVisible());
}

void TestPainting::testWalkSuspendsCanvasButNotFlood()
{
    Editor e;
    e.chooseSlot(0);
    // Setting the flag alone is enough to suspend the canvas; no walk has to be started. Both
    // mouse buttons are tried, with a visible marker, so the flag is the only reason for refusing.
    e.w->Testing = -1;
    const QString caption = e.w->windowTitle();
    e.clickCell(Qt::LeftButton, 2, 2);
    e.selectTool("Option1");
    e.clickCell(Qt::RightButton, 2, 2);
    QCOMPARE(e.paintedCells(), 0);
    QCOMPARE(e.w->windowTitle(), caption);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command4")), Qt::LeftButton);
    QCOMPARE(e.paintedCells(), CellCount);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included at
// its end.
QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
