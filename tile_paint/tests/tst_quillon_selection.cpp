/*
 * Drives the Copy (22) and Cut (23) tools with simulated mouse events on a 32 by 32 canvas and
 * checks the frame they draw, move, stretch and remove. A drag leaves a visible frame made by
 * inverting canvas pixels; a release with Alt alone then sends the area to the host's clipboard
 * and takes the frame away. Because the frame lives in the canvas pixels themselves, many tests
 * check that it is gone before an undo copy, a new picture or another command uses the canvas.
 * Expected pictures are text grids, '.' for white and '#' for black.
 */
#include "toolstest.h"

#include "core/modmisc.h"

#include <QTest>

#include <memory>

using namespace quillon;
using quillon::test::grid;
using quillon::test::rows;

namespace {

constexpr int Alt = 4;

// Loading the image into a PictureBox lets the clipboard be turned to text by the same helper as
// the canvas, so both compare against the same kind of grid.
QString gridOf(const QImage &img)
{
    PictureBox b;
    b.setPicture(img);
    return grid(b, QRect(0, 0, img.width(), img.height()));
}

} // namespace

class TstSelection : public QObject, private test::ToolsFixture
{
    Q_OBJECT
private:

    // Covers the whole 32 by 32 canvas, as both corners of the box are included. The fill style
    // stays at 1 afterwards.
    void paintAll(uint32_t colour)
    {
        m->picMain.setFillStyle(1);
        m->picMain.filledBox(0, 0, 31, 31, colour);
    }
    // A drag that frames an area, released with the given keys.
    void frame(QPoint from, QPoint to, int releaseShift)
    {
        tools->mouseDown(1, 0, from.x(), from.y());
        // The stop halfway makes the tool draw a frame that it must take back before drawing the
        // final one. From (10,10) to (20,15) it lies at (15,12).
        tools->mouseMove(1, 0, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        tools->mouseMove(1, 0, to.x(), to.y());
        tools->mouseUp(1, releaseShift, to.x(), to.y());
    }

private Q_SLOTS:
    // Qt Test runs this before each test and again for each data row, so no row sees the canvas or
    // clipboard of the one before.
    void init() { reset(); }

    // The clipboard gets the framed area inverted, except the frame's own first row and
    // column, which show the canvas as it was; Cut then whitens the frame and its inside.
    void copyAndCutAFramedArea_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<uint32_t>("ground");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");
        // Ten columns and five rows come from a drag from (10,10) to (20,15): the size is the
        // difference of the corners, so column 20 and row 15 are not copied.
        const QString clipOnWhite = rows({"..........", ".#########", ".#########", ".#########", ".#########"});
        const QString clipOnBlack = rows({"##########", "#.........", "#.........", "#.........", "#........."});
        const QString whiteCanvas = rows({".............", ".............", ".............", ".............",
                                          ".............", ".............", ".............", "............."});
        const QString blackCanvas = rows({"#############", "#############", "#############", "#############",
                                          "#############", "#############", "#############", "#############"});
        // The grid starts at (9,9), one pixel outside the frame. Cut whitens 11 by 6 pixels,
        // columns 10 to 20 and rows 10 to 15 with both ends included, which is one more each way
        // than the clipboard picture. The black rim proves that nothing beyond the frame was
        // touched.
        const QString cutOnBlack = rows({"#############", "#...........#", "#...........#", "#...........#",
                                         "#...........#", "#...........#", "#...........#", "#############"});
        QTest::newRow("copy on white") << 22 << 0xFFFFFFu << QPoint(10, 10) << QPoint(20, 15) << clipOnWhite << whiteCanvas;
        QTest::newRow("copy on black") << 22 << 0u << QPoint(10, 10) << QPoint(20, 15) << clipOnBlack << blackCanvas;
        // A drag from the bottom right corner must give the same clipboard picture and canvas as
        // one from the top left.
        QTest::newRow("copy framed backwards") << 22 << 0xFFFFFFu << QPoint(20, 15) << QPoint(10, 10) << clipOnWhite << whiteCanvas;
        QTest::newRow("cut on white") << 23 << 0xFFFFFFu << QPoint(10, 10) << QPoint(20, 15) << clipOnWhite << whiteCanvas;
        QTest::newRow("cut on black") << 23 << 0u << QPoint(10, 10) << QPoint(20, 15) << clipOnBlack << cutOnBlack;
        QTest::newRow("cut framed backwards") << 23 << 0u << QPoint(20, 15) << QPoint(10, 10) << clipOnBlack << cutOnBlack;
    }
    void copyAndCutAFramedArea()
    {
        QFETCH(int, tool);
        QFETCH(uint32_t, ground);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        paintAll(ground);
        m->CurTool = int16_t(tool);
        frame(from, to, Alt);
        QCOMPARE(host->clipboard.size(), 1);
        QCOMPARE(host->clipboard.front().size(), QSize(10, 5));
        QCOMPARE(gridOf(host->clipboard.front()), clip);
        QCOMPARE(grid(m->picMain, QRect(9, 9, 13, 8)), after);
        QVERIFY(!m->SelVisible);
        QVERIFY(!m->SelMoving);
    }

    void releaseWithoutAltAloneKeepsTheFrame_data()
    {
        QTest::addColumn<int>("shift");
        QTest::newRow("no key") << 0;
        // Shift counts 1, Ctrl 2 and Alt 4, so these rows release with 5 and 6. Both contain Alt,
        // yet only a value of exactly 4 may copy or cut.
        QTest::newRow("Alt+Shift") << Alt + 1;
        QTest::newRow("Ctrl+Alt") << Alt + 2;
        QTest::newRow("Shift") << 1;
    }
    void releaseWithoutAltAloneKeepsTheFrame()
    {
        QFETCH(int, shift);
        m->CurTool = 23;
        frame({10, 10}, {20, 15}, shift);
        QVERIFY(host->clipboard.isEmpty());
        QVERIFY(m->SelVisible);
        QCOMPARE(m->picMain.point(10, 10), int32_t(0));  // the frame, inverted white
        // A point within the frame keeps its colour, so only the outline is inverted while the
        // frame is shown.
        QCOMPARE(m->picMain.point(15, 12), int32_t(0xFFFFFF));
    }

    void pressInsideMovesOnOutlineStretches()
    {
        m->CurTool = 22;
        frame({10, 10}, {20, 15}, 0);
        // strictly inside: the frame moves with the pointer
        tools->mouseDown(1, 0, 15, 12);
        QVERIFY(m->SelMoving);
        tools->mouseMove(1, 0, 17, 13);
        tools->mouseUp(1, 0, 17, 13);
        // The pointer went from (15,12) to (17,13), so both corners shift by 2 and 1: (10,10)
        // becomes (12,11) and (20,15) becomes (22,16).
        QCOMPARE(QRectF(QPointF(m->SelX1, m->SelY1), QPointF(m->SelX2, m->SelY2)),
                 QRectF(QPointF(12, 11), QPointF(22, 16)));
        // Inverting the old outline a second time gives back the white that was there, and the new
        // outline is black.
        QCOMPARE(m->picMain.point(10, 10), int32_t(0xFFFFFF));
        QCOMPARE(m->picMain.point(12, 11), int32_t(0));
        // on the outline: the first corner stays, the second follows
        tools->mouseDown(1, 0, 12, 13);
        // The press at (12,13) has the same x as the left edge, so it is not strictly inside and
        // must not start a move.
        QVERIFY(!m->SelMoving);
        tools->mouseMove(1, 0, 25, 20);
        QCOMPARE(QPointF(m->SelX1, m->SelY1), QPointF(12, 11));
        QCOMPARE(QPointF(m->SelX2, m->SelY2), QPointF(25, 20));
    }

    void pressOrdersTheCorners()
    {
        m->CurTool = 22;
        frame({20, 15}, {10, 10}, 0);
        // After the drag the corners are still in the order they were drawn. The next left press
        // sorts them, even one far outside the frame such as (0,0).
        QCOMPARE(QPointF(m->SelX1, m->SelY1), QPointF(20, 15));
        tools->mouseDown(1, 0, 0, 0);
        QCOMPARE(QPointF(m->SelX1, m->SelY1), QPointF(10, 10));
        QCOMPARE(QPointF(m->SelX2, m->SelY2), QPointF(20, 15));
    }

    void rightPressDropsTheFrame()
    {
        m->CurTool = 23;
        tools->mouseDown(2, 0, 5, 5); // no frame: nothing, and no menu
        QCOMPARE(host->menus, 0);
        frame({10, 10}, {20, 15}, 0);
        tools->mouseDown(2, 0, 5, 5);
        QVERIFY(!m->SelVisible);
        // Not one dark pixel may remain, so the outline has been inverted back in full.
        QCOMPARE(grid(m->picMain, QRect(0, 0, 32, 32)).count(u'.'), 32 * 32);
        QCOMPARE(host->menus, 0);
    }

    void altReleaseWithoutAMoveCopiesNothing()
    {
        paintAll(0);
        m->CurTool = 23;
        // Press and release at one point never bring up a frame, so Alt has nothing to copy and
        // Cut whitens nothing.
        tools->mouseDown(1, 0, 10, 10);
        tools->mouseUp(1, Alt, 10, 10);
        QVERIFY(host->clipboard.isEmpty());
        QCOMPARE(grid(m->picMain, QRect(0, 0, 32, 32)).count(u'#'), 32 * 32);
    }

    // The frame leaves with the pen width it came with, whatever the width is now.
    void frameIsRemovedWithItsOwnWidth_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("drawnWith");
        QTest::addColumn<int>("widthAfter");
        QTest::newRow("copy, wide then thin") << 22 << 3 << 1;
        QTest::newRow("copy, thin then wide") << 22 << 1 << 4;
        QTest::newRow("cut, wide then thin") << 23 << 3 << 1;
        // Tool 0 is this table's mark for removal through hideSelection; the frame itself is then
        // drawn with Copy.
        QTest::newRow("hidden by a command") << 0 << 3 << 1;
    }
    void frameIsRemovedWithItsOwnWidth()
    {
        QFETCH(int, tool);
        QFETCH(int, drawnWith);
        QFETCH(int, widthAfter);
        paintAll(0);
        m->CurTool = int16_t(tool ? tool : 22);
        m->picMain.setDrawWidth(drawnWith);
        frame({10, 10}, {20, 15}, 0);
        // The width changes while the frame is on the canvas. Inverting back with the new width
        // would miss part of a thicker frame or spoil pixels beside a thinner one.
        m->picMain.setDrawWidth(widthAfter);
        if (tool == 0)
            m->hideSelection();
        else
            tools->mouseUp(1, Alt, 20, 15);
        QVERIFY(!m->SelVisible);
        // Only Cut's white box may differ from black, and it covers the frame exactly.
        const int pad = drawnWith / 2;
        // A pen of 3 gives a pad of 1, so the box grows from columns 10 to 20 and rows 10 to 15 to
        // columns 9 to 21 and rows 9 to 16. A pen of 1 gives no pad.
        const QRect box = QRect(QPoint(10, 10), QPoint(20, 15)).adjusted(-pad, -pad, pad, pad);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool white = tool == 23 && box.contains(x, y);
                QCOMPARE(m->picMain.point(x, y), int32_t(white ? 0xFFFFFF : 0));
            }
    }

    void undoCopyNeverHoldsTheFrame()
    {
        // One pixel of another colour inside the frame tells a true undo copy from a blank one.
        m->picMain.setPixel(15, 12, 0x0000FF);
        const QImage before = m->picMain.image();
        m->CurTool = 22;
        frame({10, 10}, {20, 15}, 0);
        QVERIFY(m->SelVisible);
        tools->mouseDown(1, 0, 15, 12); // every left press takes the undo copy
        QCOMPARE(m->picUndo.image(), before);
        // SaveUndo is called directly this time with the flag set, so the rule is also checked
        // apart from a mouse press.
        m->SelVisible = true;
        m->SaveUndo();
        QCOMPARE(m->picUndo.image(), before);
    }

    void newPictureForgetsTheFrame()
    {
        m->CurTool = 22;
        frame({10, 10}, {20, 15}, 0);
        QImage pic(40, 40, QImage::Format_RGB32);
        pic.fill(Qt::white);
        m->picMain.setPicture(pic);
        QVERIFY(!m->SelVisible);
        m->hideSelection(); // nothing is inverted into the new picture
        QCOMPARE(m->picMain.image(), pic);
        // A blank picture painted over the whole canvas, as New does it.
        frame({10, 10}, {20, 15}, 0);
        QVERIFY(m->SelVisible);
        // The canvas has been 40 by 40 since setPicture above, so a picture of this size painted
        // at (0,0) covers it completely.
        m->picNew.setSize(40, 40);
        m->picMain.paintPicture(m->picNew.image(), 0, 0);
        QVERIFY(!m->SelVisible);
        const QImage blank = m->picMain.image();
        m->hideSelection();
        QCOMPARE(m->picMain.image(), blank);
    }

    void pointInRect_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QRectF>("corners"); // x1, y1 as top-left, x2, y2 as bottom-right (maybe swapped)
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside") << QPointF(5, 5) << QRectF(QPointF(0, 0), QPointF(10, 10)) << true;
        QTest::newRow("on the outline") << QPointF(0, 5) << QRectF(QPointF(0, 0), QPointF(10, 10)) << false;
        // Here y equals the bottom edge. The far edges are excluded just like the near ones.
        QTest::newRow("on the far edge") << QPointF(5, 10) << QRectF(QPointF(0, 0), QPointF(10, 10)) << false;
        // QRectF keeps corners as given, with a negative width and height, so left() is 10 and
        // right() is 0 and the function really receives them swapped.
        QTest::newRow("corners swapped") << QPointF(5, 5) << QRectF(QPointF(10, 10), QPointF(0, 0)) << true;
        QTest::newRow("outside") << QPointF(11, 5) << QRectF(QPointF(0, 0), QPointF(10, 10)) << false;
    }
    void pointInRect()
    {
        QFETCH(QPointF, point);
        QFETCH(QRectF, corners);
        QFETCH(bool, inside);
        // Named variables are needed because PointInRect changes the corners it is passed, and the
        // last check reads them afterwards.
        double x1 = corners.left(), y1 = corners.top(), x2 = corners.right(), y2 = corners.bottom();
        QCOMPARE(PointInRect(point.x(), point.y(), x1, y1, x2, y2), inside);
        QVERIFY(x1 <= x2 && y1 <= y2); // the caller's corners are put in order
    }
};

QTEST_MAIN(TstSelection)
#include "tst_quillon_selection.moc"
