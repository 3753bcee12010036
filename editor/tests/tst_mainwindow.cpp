// The main window as a whole: its controls, menus, palette, caption, cursor box, grid
// lines and closing.
#include "editortest.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace tarrow;
using tarrow::test::Editor;

namespace {

// Tries one cast after another, since each of these Qt classes keeps its visible text behind a
// different getter. A widget of another kind gives an empty string, the same result as an empty
// QLineEdit.
QString captionOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return {};
}

} // namespace

// QTest runs the private slots in the order they are declared and calls a slot ending in _data
// first, to fill the rows for the slot of the same name without that ending. Each test builds its
// own Editor, so nothing one row does to the window carries over to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controls_data();
    void controls();
    void controlsSitInTheirFrames_data();
    void controlsSitInTheirFrames();
    void menus_data();
    void menus();
    void paletteSlots_data();
    void paletteSlots();
    void paletteShowsTheTilesAtStart();
    void captionFollowsPointer_data();
    void captionFollowsPointer();
    void cursorBoxFollowsPointerAndHidesOnBackground();
    void gridLines();
    void exitClosesWindow();
    void smallScreenScrolls_data();
    void smallScreenScrolls();
};

// Every row is named after the control's object name, so a failure report points straight at the
// widget.
void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    // Command8 is the one control expected to start disabled, in step with the disabled
    // mnuStopTest row in menus_data().
    const struct { const char *name, *caption; bool enabled; } rows[] = {
        {"Label8", "Right Click:", true},
        {"Option1", "Horizontal Line", true},
        {"Option2", "Vertical Line", true},
        {"Option3", "Select Tile", true},
        {"Frame1", "Map Info", true},
        {"Label1", "Name:", true},
        {"txtMapName", "", true},
        {"Label2", "Height:", true},
        {"txtHeight", "14", true},
        {"Label3", "Width:", true},
        {"txtWidth", "20", true},
        {"Label4", "Music File Name:", true},
        {"txtMusic", "", true},
        {"lblMap", "Unsaved Map", true},
        {"Frame2", "Warps", true},
        {"Command3", "Make A Warp", true},
        {"Command1", "Delete Selected Warp", true},
        {"Command13", "Clear All Warps", true},
        {"Command12", "Make a Screen Mirror Warp", true},
        {"Frame3", "NPCs", true},
        {"Command9", "Add NPC", true},
        {"Command10", "Delete NPC", true},
        {"frmSigns", "Signs", true},
        {"Command11", "Add A Sign", true},
        {"Command14", "Delete Selected Sign", true},
        {"Command4", "Flood With Tile", true},
        {"Command6", "New Map", true},
        {"Command2", "Save Map", true},
        {"Command5", "Load Map", true},
        {"Command7", "Run a Map Test", true},
        {"Command8", "Stop Test Run", false},
        {"Command16", "Toggle Grid Lines", true},
        {"Command15", "Map Converter", true},
        {"Command17", "another button", true},
    };
    // Values are streamed in the order of the addColumn() calls. QTest stores a const char * as a
    // QString, which is why it fits the QString columns.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.caption << r.enabled;
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    Editor e;
    QWidget *w = e.find(name);
    // A failed QVERIFY returns from the test, so the lines below cannot run with a null widget.
    QVERIFY(w);
    QCOMPARE(captionOf(w), caption);
    QCOMPARE(w->isEnabled(), enabled);
    QVERIFY(w->isVisible());
}

// The boldCaption column is true for Frame1 alone; the other three frames are expected to have a
// plain font.
void TestMainWindow::controlsSitInTheirFrames_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<bool>("boldCaption");
    QTest::newRow("Map Info") << "Frame1" << QStringList{"Label1", "txtMapName", "Label2", "txtHeight", "Label3", "txtWidth", "Label4", "txtMusic"} << true;
    QTest::newRow("Warps") << "Frame2" << QStringList{"Command3", "Command1", "Command13", "Command12", "List1"} << false;
    QTest::newRow("NPCs") << "Frame3" << QStringList{"Command9", "Command10", "lstNPCs"} << false;
    QTest::newRow("Signs") << "frmSigns" << QStringList{"Command11", "Command14", "lstSigns"} << false;
}

void TestMainWindow::controlsSitInTheirFrames()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, children);
    QFETCH(bool, boldCaption);
    Editor e;
    QWidget *f = e.find(frame);
    QVERIFY(f);
    // Qt hands a parent's font down to children that set no weight of their own. A bold frame
    // would therefore turn its labels and fields bold as well, unless they ask for a plain weight,
    // which the loop below checks child by child.
    QCOMPARE(f->font().bold(), boldCaption);
    for (const QString &c : children) {
        // The search starts at the frame and goes down through every level, so a control placed
        // elsewhere in the window is not found and fails here, with its name in the message.
        const QWidget *child = f->findChild<QWidget *>(c);
        QVERIFY2(child, qPrintable(c));
        // Only the caption is bold.
        QVERIFY2(!child->font().bold(), qPrintable(c));
    }
    // Height and width are shown, not typed.
    QVERIFY(e.find<QLineEdit>(QStringLiteral("txtHeight"))->isReadOnly());
    // These last checks do not depend on the row; they are repeated for every frame.
    QVERIFY(e.find<QLineEdit>(QStringLiteral("txtWidth"))->isReadOnly());
    QVERIFY(!e.find<QLineEdit>(QStringLiteral("txtMapName"))->isReadOnly());
    QVERIFY(e.find<QAbstractButton>(QStringLiteral("Option3"))->isChecked());
}

// An empty QKeySequence stands for an item without a shortcut. Object names are compared exactly,
// letter case included, and the two add-in items differ in it: mnuAddinsQuillon but
// mnuAddInsFennick.
void TestMainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new") << "mnuFile" << "&File" << "mnuFileNew" << "&Open A New Map" << QKeySequence(Qt::CTRL | Qt::Key_N) << true;
    QTest::newRow("exit") << "mnuFile" << "&File" << "mnuFileExit" << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_F4) << true;
    QTest::newRow("open") << "mnuMap" << "&Map" << "mnuMapOpen" << "&Open Map" << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
    QTest::newRow("save") << "mnuMap" << "&Map" << "mnuMapSave" << "&Save Map" << QKeySequence(Qt::CTRL | Qt::Key_S) << true;
    QTest::newRow("run") << "mnuTestRun" << "&Test Run" << "mnuRunTest" << "&Run A Test" << QKeySequence(Qt::CTRL | Qt::Key_T) << true;
    QTest::newRow("stop") << "mnuTestRun" << "&Test Run" << "mnuStopTest" << "&Stop the Test" << QKeySequence() << false;
    QTest::newRow("quillon") << "mnuAddins" << "&Add-Ins" << "mnuAddinsQuillon" << "&Quillon" << QKeySequence() << true;
    QTest::newRow("fennick") << "mnuAddins" << "&Add-Ins" << "mnuAddInsFennick" << "&Fennick" << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
}

// Finds the menu by object name under the menu bar, then looks for the item among the menu's own
// actions.
void TestMainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, enabled);
    Editor e;
    auto *m = e.w->menuBar()->findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), menuCaption);
    QAction *a = nullptr;
    // Walking m->actions() proves that the item is listed in this very menu. A search by name
    // through the whole window would also accept an action that hangs in another menu.
    for (QAction *candidate : m->actions())
        if (candidate->objectName() == item)
            a = candidate;
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), shortcut);
    QCOMPARE(a->isEnabled(), enabled);
}

// A page holds 8 columns by 11 rows, 88 slots, so the page is slot / 88 and the rest gives row and
// column. Slot 279 is 3 * 88 + 15: page index 3, row 1, column 7, which puts it at x = 16 + 7 * 40
// = 296 and y = 48 + 40 = 88.
void TestMainWindow::paletteSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("topLeft");
    // (240 + 600 k, 720 + 600 r) twips: (16 + 40 k, 48 + 40 r) pixels.
    QTest::newRow("first") << 0 << 0 << QPoint(16, 48);
    QTest::newRow("end of first row") << 7 << 0 << QPoint(296, 48);
    QTest::newRow("last tile") << 30 << 0 << QPoint(16 + 6 * 40, 48 + 3 * 40);
    QTest::newRow("last of page 1") << 87 << 0 << QPoint(296, 448);
    QTest::newRow("first of page 2") << 88 << 1 << QPoint(16, 48);
    QTest::newRow("first of page 3") << 176 << 2 << QPoint(16, 48);
    QTest::newRow("page 4, row 2") << 279 << 3 << QPoint(296, 88);
}

// Checks the six pages as a whole first, then the place of the one slot given by the row.
void TestMainWindow::paletteSlots()
{
    QFETCH(int, slot);
    QFETCH(int, page);
    QFETCH(QPoint, topLeft);
    Editor e;
    QTabWidget *tabs = e.palette();
    QCOMPARE(tabs->count(), 6);
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(tabs->tabText(p), QString::number(p + 1));
        // Tab texts count from 1, but the marker names count from 0, so tab "1" holds "Shape1(0)".
        // Each page has a marker of its own, hidden until something is chosen.
        QVERIFY(tabs->widget(p)->findChild<QWidget *>(QStringLiteral("Shape1(%1)").arg(p)));
        QVERIFY(e.marker(p)->isHidden());
    }
    QCOMPARE(tabs->currentIndex(), 0);
    PaletteSlot *s = e.slot(slot);
    QVERIFY(s);
    // The slot has to be a direct child of its page, because geometry() is measured from the
    // parent widget. Slots are 32 pixels wide at a step of 40, which leaves gaps of 8.
    QCOMPARE(s->parentWidget(), tabs->widget(page));
    QCOMPARE(s->geometry(), QRect(topLeft, QSize(32, 32)));
}

void TestMainWindow::paletteShowsTheTilesAtStart()
{
    Editor e;
    for (int i = 0; i < frmMain::PaletteSlots; ++i) {
        PaletteSlot *s = e.slot(i);
        QVERIFY(s);
        // Slot i shows tile i + 1, because slots count from 0 and tiles from 1. isVisible() also
        // requires the slot's page to be the one in front, while isHidden() looks at the slot's
        // own state and so tells something on the pages behind as well.
        if (i < FloorTileCount) {
            QVERIFY(s->isVisible());
            QCOMPARE(s->picture(), floorTile(i + 1));
        } else {
            QVERIFY(s->isHidden());
            QVERIFY(s->picture().isNull());
        }
        QVERIFY(!s->hasBorder());
    }
    QCOMPARE(e.w->ImageSelected, int16_t(0));
    for (int i = 0; i < CellCount; ++i)
        QVERIFY(e.w->txtBoxes.isEmpty(i));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Map Editor"));
    QVERIFY(!e.w->windowIcon().isNull());
}

// The caption shows column and row counted from 1, each worked out as pixel / 32 + 1.
void TestMainWindow::captionFollowsPointer_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("caption");
    // (0, 0) would mean the middle of the widget to QTest.
    QTest::newRow("top-left cell") << QPoint(1, 0) << "Map Editor [1,1]";
    // The last pixel of the 640 by 448 map: 639 / 32 = 19 and 447 / 32 = 13, shown as 20 and 14.
    QTest::newRow("bottom-right cell") << QPoint(639, 447) << "Map Editor [20,14]";
    // The point is (101, 223), and 223 is the last pixel line of its cell: 101 / 32 = 3 and 223 /
    // 32 = 6, shown as 4 and 7.
    QTest::newRow("column 4, row 7") << QPoint(3 * 32 + 5, 6 * 32 + 31) << "Map Editor [4,7]";
}

void TestMainWindow::captionFollowsPointer()
{
    QFETCH(QPoint, pos);
    QFETCH(QString, caption);
    Editor e;
    e.moveTo(pos);
    QCOMPARE(e.w->windowTitle(), caption);
    // Leaving the canvas keeps the last caption.
    QTest::mouseMove(e.find(QStringLiteral("Command4")));
    QCOMPARE(e.w->windowTitle(), caption);
}

// Follows one pointer through the last cell, past the right edge, over a button and onto the bare
// background. The steps build on each other, since what must stay put at one step was set by the
// step before.
void TestMainWindow::cursorBoxFollowsPointerAndHidesOnBackground()
{
    Editor e;
    QVERIFY(!e.w->Shape2->isVisible());
    e.moveToCell(19, 13);
    QVERIFY(e.w->Shape2->isVisible());
    // moveToCell() counts from 0, so cell (19, 13) has its corner at 19 * 32 = 608 and 13 * 32 =
    // 416. X1 and Y1 count from 1 and hold 20 and 14.
    QCOMPARE(e.w->Shape2->geometry(), QRect(608, 416, 32, 32));
    QCOMPARE(e.w->X1, 20);
    QCOMPARE(e.w->Y1, int16_t(14));

    // A drag just past the right edge: the caption counts on, the box stays where it was.
    e.press(Qt::RightButton, Editor::cellCentre(19, 13));
    // With a button held, Qt keeps sending moves to the widget that was pressed, even outside its
    // area. 650 / 32 = 20, so the caption counts one column beyond the map and says 21.
    e.moveTo(QPoint(650, 13 * 32 + 4));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Map Editor [21,14]"));
    QCOMPARE(e.w->Shape2->geometry(), QRect(608, 416, 32, 32));
    // Two cells past the edge the move is ignored altogether.
    e.moveTo(QPoint(680, 13 * 32 + 4));
    QCOMPARE(e.w->windowTitle(), QStringLiteral("Map Editor [21,14]"));
    // 680 / 32 = 21 would be column 22. X1 still holds 21, so the ignored move changed neither the
    // caption nor the stored column.
    QCOMPARE(e.w->X1, 21);
    // Ends the drag, so the moves that follow are plain ones.
    e.release(Qt::RightButton, QPoint(680, 13 * 32 + 4));

    // Over a control the box stays; over the bare window background it hides.
    QTest::mouseMove(e.find(QStringLiteral("Command4")));
    QVERIFY(e.w->Shape2->isVisible());
    QWidget *background = e.w->findChild<QWidget *>("background");
    QPoint bare;
    // Looks from the bottom right corner, in steps of 3 pixels, for a point that no child widget
    // covers. Both loops stop above 0, so a point that was found cannot be (0, 0), and isNull()
    // reliably means "not found yet". The break leaves only the inner loop; the outer one ends
    // through its own condition.
    for (int y = background->height() - 1; y > 0 && bare.isNull(); y -= 3)
        for (int x = background->width() - 1; x > 0; x -= 3)
            if (!background->childAt(x, y)) {
                bare = QPoint(x, y);
                break;
            }
    QVERIFY(!bare.isNull());
    QTest::mouseMove(background, bare);
    QVERIFY(!e.w->Shape2->isVisible());
}

// Switches the grid on and off twice and checks the outlines, the cursor box colour and the
// picture beneath.
void TestMainWindow::gridLines()
{
    Editor e;
    MapCanvas *canvas = e.canvas();
    QAbstractButton *toggle = e.find<QAbstractButton>(QStringLiteral("Command16"));
    // The count is 1 even without a grid, so the outlines of the cells take the indexes from 1 on.
    QCOMPARE(canvas->shpGridCount(), 1);
    QVERIFY(!e.w->gridLinesShown());

    // Slot 2 holds tile 3, so this paints tile 3 into the top left cell and gives the picture
    // something to lose.
    e.chooseSlot(2);
    e.clickCell(Qt::LeftButton, 0, 0);
    const QImage painted = canvas->picture();

    // The second round shows that switching off really removes the outlines; if any were left
    // over, the count would grow past 1 + CellCount.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(e.w->gridLinesShown());
        QCOMPARE(canvas->shpGridCount(), 1 + CellCount);
        QCOMPARE(e.w->Shape2->borderColour(), QColor(Qt::white));
        for (int c = 0; c < MapColumns; ++c)
            for (int r = 0; r < MapRows; ++r) {
                // Outlines are numbered column by column. With 14 rows, column 2 and row 3 give 1
                // + 2 * 14 + 3 = 32, and that outline sits at (64, 96).
                CanvasShape *s = canvas->shpGrid(1 + c * MapRows + r);
                QVERIFY(s);
                QVERIFY(s->isVisible());
                QCOMPARE(s->geometry(), QRect(32 * c, 32 * r, 32, 32));
            }
        // The outlines lie over the canvas: its picture is untouched, and a clear keeps them.
        QCOMPARE(canvas->picture(), painted);
        canvas->clearPicture();
        QCOMPARE(canvas->shpGridCount(), 1 + CellCount);
        // Puts back the tile that the clear wiped out. Without it the second round would compare
        // an empty picture with the painted one.
        canvas->drawTile(3, 0, 0);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QVERIFY(!e.w->gridLinesShown());
        QCOMPARE(canvas->shpGridCount(), 1);
        QCOMPARE(e.w->Shape2->borderColour(), QColor(Qt::black));
    }
}

// Triggers the action directly, which has the effect of choosing it in the menu, without opening
// the menu.
void TestMainWindow::exitClosesWindow()
{
    Editor e;
    QAction *exit = e.w->findChild<QAction *>(QStringLiteral("mnuFileExit"));
    QVERIFY(exit);
    exit->trigger();
    QVERIFY(!e.w->isVisible());
}


// A window smaller than the layout scrolls to every control; a large one shows the layout
// where it stands, without bars.
void TestMainWindow::smallScreenScrolls_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("1366x768 screen") << QSize(1366, 740) << true;
    QTest::newRow("large screen") << QSize(1920, 1160) << false;
}
void TestMainWindow::smallScreenScrolls()
{
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    Editor e;
    e.w->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(e.w.get()));
    // Lets pending resize and layout events run, so the scroll bars have the ranges that belong to
    // the new size.
    QCoreApplication::processEvents();
    auto *scroll = e.w->findChild<QScrollArea *>("backgroundScroll");
    QVERIFY(scroll);
    QWidget *background = e.w->findChild<QWidget *>("background");
    QCOMPARE(scroll->widget(), background);
    // A scroll bar whose maximum is 0 has nothing to scroll. Only the height is short on the small
    // screen; the width has to fit in both rows.
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    if (!scrolls) {
        // With room to spare the background grows to fill the viewport exactly.
        QCOMPARE(background->size(), scroll->viewport()->size());
        return;
    }
    for (const char *name : {"Command9", "Command3"}) {
        auto *button = e.find<QPushButton>(name);
        scroll->ensureWidgetVisible(button);
        // mapTo() gives the button's place in the viewport after scrolling, so contains() holds
        // only if the whole button can be seen, not just a corner.
        const QRect seen(button->mapTo(scroll->viewport(), QPoint()), button->size());
        QVERIFY2(scroll->viewport()->rect().contains(seen), name);
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
