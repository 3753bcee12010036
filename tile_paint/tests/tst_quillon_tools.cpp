/*
 * Drives the painting tools with made-up mouse events and compares the resulting pixels with small
 * text pictures. A test picks a tool by number, sends a press, moves and a release through
 * click(), drag() or straight to tools, then reads picMain, the undo picture or the calls that
 * host recorded. In the pictures a dot is white, # is black and r is red. init() calls reset()
 * before each test function and data row, and the cases rely on it for a blank canvas and default
 * colours. A few tests check plain helper functions without any mouse input.
 */
#include "toolstest.h"

#include "core/modmisc.h"
#include "core/rnd.h"
#include "core/toolnames.h"

#include <QTest>

#include <memory>
#include <set>

using namespace quillon;
using quillon::test::grid;
using quillon::test::rows;

namespace {
// Colours are in BGR order, with red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue. A
// QRgb has red and blue the other way round, so the two can't be mixed.
constexpr uint32_t Black = 0, Red = 0x0000FF, Blue = 0xFF0000;
}

// QObject has to be the first base because moc requires it. The fixture is a private base, so the
// tests use its members directly.
class TstTools : public QObject, private test::ToolsFixture
{
    Q_OBJECT
private:

    // The codes run from 1 and are named in toolNames_data(): 1 is Pencil, 18 Fill Region, 25
    // Replace Color.
    void use(int tool)
    {
        m->CurTool = int16_t(tool);
    }
    // The move comes first and has no button held, as when the pointer arrives at the spot. There
    // is no move between press and release, so a tool that draws on moves leaves nothing.
    void click(int x, int y, int shift = 0)
    {
        tools->mouseMove(0, shift, x, y);
        tools->mouseDown(1, shift, x, y);
        tools->mouseUp(1, shift, x, y);
    }
    // The first point is only pressed, and each later point gets a move with the left button held.
    // The release repeats the last point. The path must not be empty; a path of two equal points
    // gives exactly one move in place.
    void drag(QList<QPoint> path, int shift = 0)
    {
        tools->mouseDown(1, shift, path.front().x(), path.front().y());
        for (const QPoint &p : path.mid(1))
            tools->mouseMove(1, shift, p.x(), p.y());
        tools->mouseUp(1, shift, path.back().x(), path.back().y());
    }

private Q_SLOTS:
    void init() { reset(); }

    // The stamp tools draw around the pointer at every move with the left button held.
    void stampsAroundThePoint_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("picture");
        // Lines leave out their end pixel. With the pointer at (10,10) the stamp spans x 5 to 14,
        // ten pixels, because the end at x 15 isn't drawn. The same rule leaves the bottom row of
        // the other pictures blank.
        QTest::newRow("horizontal line") << 3
            << rows({"...........", "...........", "...........", "...........", "...........", "##########.", "...........", "...........", "...........", "...........", "..........."});
        QTest::newRow("vertical line") << 4
            << rows({".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", "..........."});
        QTest::newRow("cross") << 5
            << rows({".....#.....", ".....#.....", ".....#.....", ".....#.....", ".....#.....", "##########.", ".....#.....", ".....#.....", ".....#.....", ".....#.....", "..........."});
        QTest::newRow("diagonal cross") << 6
            << rows({"#.........#", ".#.......#.", "..#.....#..", "...#...#...", "....#.#....", ".....#.....", "....#.#....", "...#...#...", "..#.....#..", ".#.......#.", "..........."});
        QTest::newRow("diagonal line (\\)") << 7
            << rows({"...........", "...........", "...........", "...........", "...........", ".....#.....", "......#....", ".......#...", "........#..", ".........#.", "..........."});
        QTest::newRow("diagonal line (/)") << 8
            << rows({"...........", "...........", "...........", "...........", "...........", ".....#.....", "....#......", "...#.......", "..#........", ".#.........", "..........."});
    }
    void stampsAroundThePoint()
    {
        QFETCH(int, tool);
        QFETCH(QString, picture);
        use(tool);
        tools->mouseDown(1, 0, 10, 10);
        tools->mouseMove(1, 0, 10, 10);
        tools->mouseUp(1, 0, 10, 10);
        // The window starts at (5,5), so the pointer position (10,10) is column 5, row 5 of the
        // picture.
        QCOMPARE(grid(m->picMain, QRect(5, 5, 11, 11)), picture);
    }

    // Tools that draw on moves only: a click draws nothing, and so does a move with the
    // left button and another one held.
    void drawingNeedsAMoveWithTheLeftButtonAlone_data()
    {
        QTest::addColumn<int>("tool");
        for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 12, 19})
            QTest::newRow(qPrintable(toolName(t))) << t;
    }
    void drawingNeedsAMoveWithTheLeftButtonAlone()
    {
        QFETCH(int, tool);
        use(tool);
        m->picMain.setPixel(0, 0, Red); // so the eraser has something to take away
        const QImage before = m->picMain.image();
        click(10, 10);
        QCOMPARE(m->picMain.image(), before);
        // Buttons are added up as bits, so 3 is left plus right and 5 is left plus middle. A
        // handler that only tested the left bit would draw here. The press is on the red pixel so
        // that an eraser stroke starting there would remove it.
        tools->mouseDown(1, 0, 0, 0);
        tools->mouseMove(3, 0, 20, 20); // left and right held
        tools->mouseMove(5, 0, 25, 20); // left and middle held
        QCOMPARE(m->picMain.image(), before);
    }

    void pencilAndEraserFollowThePointer()
    {
        use(1);
        drag({{1, 1}, {4, 1}, {4, 3}});
        // Each segment omits its end pixel and the next one starts on it. So the corner (4,1) is
        // black while the last point (4,3) stays blank.
        QCOMPARE(grid(m->picMain, QRect(0, 0, 6, 4)), rows({"......", ".####.", "....#.", "......"}));
        use(19);
        drag({{0, 1}, {3, 1}});
        // The eraser follows the same rule: going from x 0 to 3 it clears 0, 1 and 2, and the
        // pencil pixel at (3,1) survives.
        QCOMPARE(grid(m->picMain, QRect(0, 0, 6, 4)), rows({"......", "...##.", "....#.", "......"}));
    }

    void starDrawsAFanFromThePress()
    {
        use(2);
        drag({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
        // All three lines start at the press (2,2) rather than at the previous point, and each
        // stops one pixel short of its move: the horizontal one ends at x 7, not 8.
        QCOMPARE(grid(m->picMain, QRect(1, 1, 9, 9)),
                 rows({".........", ".######..", ".##......", ".#.#.....", ".#..#....", ".#...#...", ".#....#..", ".........", "........."}));
    }

    void straightLineInEachLineStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        // The line has 20 pixels, x 0 to 19, and column 20 is its undrawn end. Dashes are 6 on and
        // 3 off, so x 18 starts a third dash that is cut after two pixels. Dots are 1 on and 2
        // off; dash-dot repeats after 11 pixels (6, 2, 1, 2) and dash-dot-dot after 14.
        QTest::newRow("solid") << 0 << "####################.";
        QTest::newRow("dashes") << 1 << "######...######...##.";
        QTest::newRow("dots") << 2 << "#..#..#..#..#..#..#..";
        QTest::newRow("dash, dot") << 3 << "######..#..######..#.";
        QTest::newRow("dash, dot, dot") << 4 << "######..#..#..######.";
    }
    void straightLineInEachLineStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, picture);
        m->picMain.setDrawStyle(style);
        use(11);
        tools->mouseDown(1, 0, 0, 1);
        tools->mouseMove(1, 0, 10, 5); // no preview while dragging
        QCOMPARE(grid(m->picMain, QRect(0, 0, 21, 6)).count(u'#'), 0);
        tools->mouseUp(1, 0, 20, 1);
        QCOMPARE(grid(m->picMain, QRect(0, 1, 21, 1)), picture);
    }

    // A circle's outline takes the line style too, the pattern running along the outline
    // from its rightmost point.
    void circleInEachLineStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        // The outline of radius 4 has 24 pixels, and the pattern runs clockwise on the screen from
        // (9,5). Dots light every third pixel, which makes 8. Dashes take 6 on, 3 off, 6 on, 3
        // off, 6 on, so the last dash ends right beside the first and the two look like one long
        // arc on the right.
        QTest::newRow("solid") << 0
            << rows({"...........", "....###....", "..##...##..", "..#.....#..", ".#.......#.", ".#.......#.", ".#.......#.", "..#.....#..", "..##...##..", "....###....", "..........."});
        QTest::newRow("dashes") << 1
            << rows({"...........", ".....##....", ".......##..", "..#.....#..", ".#.......#.", ".#.......#.", ".#.......#.", "..#.....#..", "..#....##..", "......#....", "..........."});
        QTest::newRow("dots") << 2
            << rows({"...........", ".....#.....", "..#.....#..", "...........", "...........", ".#.......#.", "...........", "...........", "..#.....#..", ".....#.....", "..........."});
        QTest::newRow("dash, dot") << 3
            << rows({"...........", "......#....", "..##.......", "..#.....#..", ".#.......#.", ".#.......#.", ".#.......#.", "........#..", "...#...##..", "......#....", "..........."});
        QTest::newRow("dash, dot, dot") << 4
            << rows({"...........", "....###....", "..##.......", "..#.....#..", "...........", ".........#.", ".#.......#.", "........#..", "...#...##..", "......#....", "..........."});
    }
    void circleInEachLineStyle()
    {
        QFETCH(int, style);
        QFETCH(QString, picture);
        m->picMain.setDrawStyle(style);
        use(15);
        tools->mouseDown(1, 0, 5, 5);
        // The press is the centre and the distance to the release is the radius, here 9 - 5 = 4.
        tools->mouseUp(1, 0, 9, 5);
        QCOMPARE(grid(m->picMain, QRect(0, 0, 11, 11)), picture);
    }

    void wideLinesAndDots()
    {
        m->picMain.setDrawWidth(3);
        use(11);
        drag({{5, 5}, {15, 5}});
        // A wide pen reaches one pixel past both ends: the line from x 5 to 15 covers 4 to 16, and
        // rows 4 to 6. Unlike a line of width 1, it doesn't stop short of its end.
        QCOMPARE(grid(m->picMain, QRect(4, 3, 13, 5)),
                 rows({".............", "#############", "#############", "#############", "............."}));
    }

    void boxesAndCircles_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QString>("picture");
        // Boxes include both corners, unlike lines: (1,1) to (5,4) is 5 by 4 pixels. The filled
        // shapes have their border in the fill colour as well, so no black outline shows.
        QTest::newRow("rect") << 14 << QPoint(1, 1) << QPoint(5, 4)
            << rows({"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"});
        QTest::newRow("filled rect") << 16 << QPoint(1, 1) << QPoint(5, 4)
            << rows({"........", ".rrrrr..", ".rrrrr..", ".rrrrr..", ".rrrrr..", "........"});
        // The release is above and to the left of the press, so the corners arrive in the wrong
        // order and must still give the same 3 by 3 box.
        QTest::newRow("rect drawn backwards") << 14 << QPoint(2, 2) << QPoint(0, 0)
            << rows({"###.....", "#.#.....", "###.....", "........", "........", "........"});
        // The release lies straight below the centre here and straight to the right in the filled
        // case; both give radius 2.
        QTest::newRow("circle") << 15 << QPoint(3, 3) << QPoint(3, 5)
            << rows({"........", "..###...", ".#...#..", ".#...#..", ".#...#..", "..###..."});
        QTest::newRow("filled circle") << 17 << QPoint(3, 3) << QPoint(5, 3)
            << rows({"........", "..rrr...", ".rrrrr..", ".rrrrr..", ".rrrrr..", "..rrr..."});
        QTest::newRow("circle of radius 0") << 15 << QPoint(2, 2) << QPoint(2, 2)
            << rows({"........", "........", "..#.....", "........", "........", "........"});
    }
    void boxesAndCircles()
    {
        QFETCH(int, tool);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QString, picture);
        use(tool);
        tools->mouseDown(1, 0, press.x(), press.y());
        tools->mouseUp(1, 0, release.x(), release.y());
        QCOMPARE(grid(m->picMain, QRect(0, 0, 8, 6)), picture);
        QCOMPARE(m->picMain.fillStyle(), 1); // transparent after every shape
    }

    // Three clicks A, B, C and a Shift-click D: a dot, two edges, and the closing edge C-A.
    void polygonClosesWithShift()
    {
        use(13);
        click(2, 2);
        QCOMPARE(grid(m->picMain, QRect(1, 1, 3, 3)), rows({"...", ".#.", "..."}));
        click(10, 2);
        click(10, 10);
        click(5, 12, 1);
        // Nothing is drawn near (5,12): the Shift-click only ends the polygon and its position is
        // ignored. C at (10,10) is black because the closing edge starts there, although the edge
        // B-C leaves its own end out.
        QCOMPARE(grid(m->picMain, QRect(1, 1, 11, 13)),
                 rows({"...........", ".#########.", "..#......#.", "...#.....#.", "....#....#.", ".....#...#.",
                       "......#..#.", ".......#.#.", "........##.", ".........#.", "...........",
                       "...........", "..........."}));
        // Both flags must be cleared, or the next click would draw an edge from the old polygon
        // instead of a first dot.
        QVERIFY(!m->PolyStarted);
        QVERIFY(!m->PolyHasLast);
        click(20, 20); // a new polygon begins with a dot
        QCOMPARE(m->picMain.point(20, 20), int32_t(Black));
        QCOMPARE(m->PolyFirstX, 20);
        // Ctrl+Shift is an ordinary vertex, not the end.
        click(25, 20, 3);
        // Shift value 3 is Shift plus Ctrl. The edge from x 20 to 25 is drawn up to 24, and the
        // polygon stays open.
        QVERIFY(m->PolyStarted);
        QCOMPARE(m->picMain.point(24, 20), int32_t(Black));
    }

    void userdefinedPolygonClosesToItsStart()
    {
        use(9);
        drag({{2, 2}, {8, 2}, {8, 6}});
        // The release joins the last point to the press. The last point (8,6) itself stays blank,
        // so neither the freehand segment nor the closing edge plots it, while the closing edge of
        // the clicked polygon does draw its corner C.
        QCOMPARE(grid(m->picMain, QRect(1, 1, 9, 7)),
                 rows({".........", ".#######.", "..##...#.", "....#..#.", ".....###.", ".........", "........."}));
    }

    void regionFill_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("picture");
        // A wall box (2,2)-(6,6) on a 9 by 9 canvas.
        QTest::newRow("solid inside the wall") << 0 << QPoint(4, 4)
            << rows({".........", ".........", "..#####..", "..#rrr#..", "..#rrr#..", "..#rrr#..", "..#####..", ".........", "........."});
        QTest::newRow("solid outside the wall") << 0 << QPoint(0, 0)
            << rows({"rrrrrrrrr", "rrrrrrrrr", "rr#####rr", "rr#...#rr", "rr#...#rr", "rr#...#rr", "rr#####rr", "rrrrrrrrr", "rrrrrrrrr"});
        // Style 2 colours one row in eight, so on nine rows only 0 and 8 turn red. The result is
        // the same wherever in the region the click lands.
        QTest::newRow("horizontal lines outside") << 2 << QPoint(8, 8)
            << rows({"rrrrrrrrr", ".........", "..#####..", "..#...#..", "..#...#..", "..#...#..", "..#####..", ".........", "rrrrrrrrr"});
        // Clicking on black makes black the colour to replace, so the wall turns red while the
        // white on both sides is left alone.
        QTest::newRow("the wall itself") << 0 << QPoint(2, 2)
            << rows({".........", ".........", "..rrrrr..", "..r...r..", "..r...r..", "..r...r..", "..rrrrr..", ".........", "........."});
    }
    void regionFill()
    {
        QFETCH(int, style);
        QFETCH(QPoint, at);
        QFETCH(QString, picture);
        m->picMain.setSize(9, 9);
        // Style 1 is transparent, so box() draws only the outline and leaves the inside white for
        // the fill to find.
        m->picMain.setFillStyle(1);
        m->picMain.box(2, 2, 6, 6, Black);
        m->RgnFillStyle = style;
        use(18);
        click(at.x(), at.y());
        QCOMPARE(grid(m->picMain, QRect(0, 0, 9, 9)), picture);
        // The fill style must be back at transparent afterwards, or the next box or circle outline
        // would come out filled.
        QCOMPARE(m->picMain.fillStyle(), 1);
        QCOMPARE(m->picMain.fillColor(), Red);
    }

    void regionFillWithItsOwnColourEnds()
    {
        // Filling white with white changes no pixel, so a fill that recognises finished pixels by
        // their colour alone would never stop. The second click repeats this with a patterned
        // style.
        m->BackCol = White;
        use(18);
        click(5, 5);
        QCOMPARE(grid(m->picMain, QRect(0, 0, 32, 32)).count(u'.'), 32 * 32);
        m->RgnFillStyle = 7;
        click(5, 5);
        QCOMPARE(grid(m->picMain, QRect(0, 0, 32, 32)).count(u'.'), 32 * 32);
    }

    void replaceColourEverywhere()
    {
        m->picMain.setPixel(0, 0, Red);
        m->picMain.setPixel(31, 31, Red);
        m->picMain.setPixel(15, 3, Red);
        m->picMain.setPixel(16, 3, 0x0000FE); // one step off: no tolerance
        m->ForeCol = Blue;
        use(25);
        click(15, 3);
        QCOMPARE(m->picMain.point(0, 0), int32_t(Blue));
        QCOMPARE(m->picMain.point(31, 31), int32_t(Blue));
        QCOMPARE(m->picMain.point(15, 3), int32_t(Blue));
        QCOMPARE(m->picMain.point(16, 3), int32_t(0x0000FE));
        QCOMPARE(m->picMain.point(5, 5), int32_t(White));
        QVERIFY(!host->progress.isEmpty());
        // The progress bar must reach 100 and then go back to 0, or it would stay full after the
        // work is done.
        QCOMPARE(host->progress.mid(host->progress.size() - 2), QList<int>({100, 0}));
        QCOMPARE(host->progress.front(), 0);
    }

    // A picture one pixel wide has no divisor for its progress: it shows 100.
    void replaceColourOnOnePixelColumn()
    {
        m->picMain.setSize(1, 5);
        m->PicW = 1;
        m->PicH = 5;
        use(25);
        click(0, 2);
        QCOMPARE(host->progress, QList<int>({100, 0}));
        // The bottom row is checked because it is the last one the loop visits.
        QCOMPARE(m->picMain.point(0, 4), int32_t(Black));
    }

    // Past a canvas made smaller than the working size, the loops find nothing to change.
    void replaceColourBeyondTheCanvas()
    {
        // PicW and PicH are the working size the loops run to, and they can be larger than the
        // real 32 by 32 canvas. The canvas must neither grow nor miss its last pixel.
        m->PicW = m->PicH = 100;
        use(25);
        click(1, 1);
        QCOMPARE(m->picMain.size(), QSize(32, 32));
        QCOMPARE(m->picMain.point(31, 31), int32_t(Black));
        QCOMPARE(host->progress.back(), 0);
    }

    void generatorRepeatsTheKitSequence()
    {
        Rnd::reset();
        // Scaling by 1e7 compares seven decimals as whole numbers: 0.7055475 becomes 7055475. The
        // order of the three calls matters, since each one advances the shared generator.
        QCOMPARE(qRound(Rnd::next() * 1e7f), 7055475);
        QCOMPARE(qRound(Rnd::next() * 1e7f), 5334240);
        QCOMPARE(qRound(Rnd::next() * 1e7f), 5795186);
    }

    // One move in place sprays one burst, whose dots depend only on where the Rnd sequence stands.
    // The generator is shared by the whole program, so a new random call ahead of the spray would
    // shift the dots.
    void brushSpraysRepeatably()
    {
        use(12);
        drag({{20, 20}, {20, 20}});
        QStringList first;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (m->picMain.point(x, y) == int32_t(Black)) {
                    // Offsets run from -7 to 6, which puts x and y between 13 and 26 around the
                    // pointer at 20.
                    QVERIFY(x >= 13 && x <= 26 && y >= 13 && y <= 26);
                    first << QStringLiteral("%1,%2").arg(x).arg(y);
                }
        // The count is a range because dots that land on the same pixel are counted once.
        QVERIFY(first.size() > 10 && first.size() <= 26);
        QVERIFY(first.contains(QStringLiteral("22,20"))); // the first dot: offsets 2 and 0
        // The same sequence after a reset draws the same dots.
        m->picMain.setPicture(QImage());
        // The canvas has to be blank again: with the first dots still there, a second spray that
        // drew nothing would pass as well.
        m->picMain.setSize(32, 32);
        Rnd::reset();
        drag({{20, 20}, {20, 20}});
        QStringList second;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (m->picMain.point(x, y) == int32_t(Black))
                    second << QStringLiteral("%1,%2").arg(x).arg(y);
        QCOMPARE(second, first);
    }

    void chooseColourTakesThePixel()
    {
        m->picMain.setPixel(3, 3, Blue);
        m->picMain.setPixel(4, 4, 0x00FF00);
        use(24);
        tools->mouseDown(1, 0, 3, 3);
        QCOMPARE(m->ForeCol, Blue);
        QCOMPARE(host->fore, Blue);
        QCOMPARE(m->picMain.foreColor(), Blue);
        // With this tool the right button picks the background colour, so the press must not open
        // the menu as it does with the pencil; the menu count is checked below.
        tools->mouseDown(2, 0, 4, 4);
        QCOMPARE(m->BackCol, 0x00FF00u);
        QCOMPARE(host->back, 0x00FF00u);
        QCOMPARE(m->picMain.fillColor(), 0x00FF00u);
        QCOMPARE(host->menus, 0);
    }

    void rightPressOpensTheMenuAndTakesNoUndo()
    {
        use(1);
        m->picMain.setPixel(1, 1, Red);
        tools->mouseDown(2, 0, 5, 5);
        QCOMPARE(host->menus, 1);
        // point() gives -1 where there is no pixel, which can't be mistaken for a colour such as
        // black, 0.
        QCOMPARE(m->picUndo.point(1, 1), -1); // no undo copy yet
        tools->mouseDown(4, 0, 5, 5);
        // The middle button opens no menu, so the count stays at 1.
        QCOMPARE(host->menus, 1);
    }

    void everyLeftPressTakesTheUndoCopy_data()
    {
        QTest::addColumn<int>("tool");
        for (int t = 1; t <= 25; ++t)
            QTest::newRow(qPrintable(toolName(t))) << t;
    }
    void everyLeftPressTakesTheUndoCopy()
    {
        QFETCH(int, tool);
        m->picMain.setPixel(7, 7, Red);
        use(tool);
        tools->mouseDown(1, 0, 7, 7);
        QCOMPARE(m->picUndo.size(), QSize(32, 32));
        // The pressed pixel is red so that a copy taken too late would show: a tool that recolours
        // the pixel on the press would then leave its new colour in the undo picture.
        QCOMPARE(m->picUndo.point(7, 7), int32_t(Red));
    }

    void textHammerAndHookCallOut()
    {
        use(10);
        tools->mouseDown(1, 0, 4, 6);
        QCOMPARE(host->textDialogs, 1);
        QCOMPARE(QPoint(m->LastX, m->LastY), QPoint(4, 6));
        use(20);
        tools->mouseDown(1, 0, 1, 2);
        tools->mouseMove(1, 0, 3, 3);
        use(21);
        tools->mouseDown(1, 0, 5, 5);
        tools->mouseMove(1, 0, 6, 6);
        // The hammer strikes on the press only, so its move to (3,3) is missing from the list. The
        // hook strikes on the press and again on the move.
        QCOMPARE(host->bursts, QList<QPoint>({{1, 2}, {5, 5}, {6, 6}}));
    }

    void movesReportCoordinatesAndCursor()
    {
        tools->mouseMove(0, 0, 12, 7);
        tools->mouseMove(0, 0, -3, 40);
        // Positions outside the canvas are reported as they are, negative ones included, and are
        // not clamped.
        QCOMPARE(host->coordinates, QStringList({"12 X 7", "-3 X 40"}));
        QVERIFY(host->cursors.isEmpty());
        QCOMPARE(QPoint(m->MouseX, m->MouseY), QPoint(-3, 40));
        // Until this flag is set, moves ask for no cursor at all, as the empty list above shows.
        m->CursorsOK = true;
        use(25);
        tools->mouseMove(0, 0, 1, 1);
        use(18);
        tools->mouseMove(0, 0, 1, 1);
        QCOMPARE(host->cursors, QStringList({"pinp.cur", "FillRgn.cur"}));
    }

    void penWidthAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("value");
        // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text that is no number
        // gives 0, and so does 40000, while 32767, the largest 16-bit signed value, is accepted.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
        QTest::newRow("-1") << "-1" << -1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("40000") << "40000" << 0;
        QTest::newRow("32767") << "32767" << 32767;
        QTest::newRow("blank") << "   " << 0;
        QTest::newRow("cancel") << "" << 0;
    }
    void penWidthAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, value);
        QCOMPARE(penWidthFromAnswer(answer), value);
    }

    void toolNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const char *names[] = {"Pencil", "Star", "Horizontal Line", "Vertical Line", "Cross", "Diagonal Cross",
                               "Diagonal Line (\\)", "Diagonal Line (/)", "Userdefined Polygon", "Text",
                               "Straight Line", "Brush", "Polygon", "Rect", "Circle", "Filled Rect",
                               "Filled Circle", "Fill Region", "Erase", "Hammer", "Hook", "Copy", "Cut",
                               "Choose Color", "Replace Color"};
        // The array counts from 0 and the tool codes from 1, hence i + 1. Code 26 is the first one
        // past the end and has an empty name.
        for (int i = 0; i < 25; ++i)
            QTest::newRow(names[i]) << i + 1 << QString::fromLatin1(names[i]);
        QTest::newRow("none") << 26 << QString();
    }
    void toolNames()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(toolName(code), name);
    }
};

// Supplies main() and runs the private slots as tests. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstTools)
#include "tst_quillon_tools.moc"
