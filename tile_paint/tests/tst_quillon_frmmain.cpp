/*
 * Drives a real, visible frmMain through simulated mouse input, button clicks and its child
 * widgets, then checks the outcome in the widgets and in the ModMisc state that the window exposes
 * through misc(). Qt Test pairs a function with the one of the same name ending in _data and runs
 * it once per row. A window is built before and destroyed after each such run, so canvas, undo
 * copy, scroll bars and flags start afresh. Names, captions and their order are compared as exact
 * lists, so adding or moving a button, menu item or list entry means changing the expected list
 * here too.
 */
#include "quillontest.h"

#include "core/runtime.h"
#include "ui/canvasview.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace quillon;
namespace t = quillon::test;

// The slots don't build on one another: what they share between runs is the temporary folder,
// while the window and its picture state are replaced. A new test can therefore assume the start
// state, such as a 32 x 32 canvas, but must set up anything beyond it.
class TstFrmMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and before each data row. The wait matters because showing a
    // window is asynchronous, and sizes and positions may not be settled until it is exposed. If
    // the wait times out, the failure is reported here and the test body is not run.
    void init()
    {
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir.path()));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    // Destroys the window even when the test failed halfway, so no half-changed picture or scroll
    // position reaches the next run.
    void cleanup() { m_w.reset(); }

    void controlsCarryTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n : {"ctlToolBar", "Command1", "ctlTools", "cboFilters", "cboEffects", "picBack",
                              "picMain", "scrHorz", "scrVert", "ctlProgBar", "ctlStatBar", "picForeCol",
                              "picBackCol", "mnuMouseC", "mnuCurTool"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    // The lookup goes by object name through the whole child tree. Asking for QWidget makes sure
    // that an action with the same name can't satisfy it, and a renamed control fails in its own
    // row.
    void controlsCarryTheirNames()
    {
        QFETCH(QString, name);
        QVERIFY(m_w->findChild<QWidget *>(name));
    }

    // Fixes the state before any input. The two colour boxes start at 0 and 255, and 255 is
    // 0x0000FF, not the white 0xFFFFFF that an empty canvas shows.
    void captionAndStart()
    {
        QCOMPARE(m_w->windowTitle(), QStringLiteral("Quillon Pro 2.1"));
        QCOMPARE(m_w->findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Make 32x32"));
        QCOMPARE(m_w->progressBar()->minimum(), 0);
        QCOMPARE(m_w->progressBar()->maximum(), 100);
        QCOMPARE(m_w->foreColourBox()->colour(), 0u);
        QCOMPARE(m_w->backColourBox()->colour(), 255u);
        QCOMPARE(m_w->backColourBox()->size(), QSize(25, 17));
        QCOMPARE(m_w->misc().picMain.fillStyle(), 0);
        QCOMPARE(m_w->misc().picMain.drawStyle(), 0);
        QCOMPARE(m_w->misc().picMain.drawWidth(), 1);
    }

    // Compares the buttons of both tool bars by key and tip in display order. The key and tip
    // lists run in parallel, so an entry inserted in one needs its partner at the same index in
    // the other.
    void toolbarsHaveTheirButtons()
    {
        const QStringList mainKeys = {"cmNew", "cmOpen", "cmSave", "cmCopy", "cmCut",
                                      "cmPaste", "cmProps", "cmUndo", "cmPrint"};
        const QStringList mainTips = {
            "Create a new picture", "Open a picture", "Save the Picture to the .bmp-File-Format",
            "Copy a part of the picture to the clipboard", "Cut out a part of the picture",
            "Paste the content of the clipboard into a new picture", "Show the Properties - Dialog",
            "Undo the last action", "Show the Printing - Dialog"};
        const QStringList toolKeys = {"cmPencil", "cmStar", "cmVertLine", "cmHorzLine", "cmDiagLineRL",
                                      "cmDiagLineLR", "cmCross", "cmDiagCross", "cmPolygon", "cmGetCol",
                                      "cmErase", "cmInsertText", "cmBrush", "cmStLine", "cmFillRgn",
                                      "cmCircRect"};
        const QStringList toolTips = {
            "Draw with a pencil", "Draw a star", "Draw a vertical line", "Draw a horizontal line",
            "Draw a diagonal line (/)", "Draw a diagonal line (\\)", "Draw a cross", "Draw a diagonal cross",
            "Draw a polygon", "Change the drawing color", "Erase some pixel", "Shows the Insert Text - Dialog.",
            "Draw with a brush", "Draw a straight line", "Fill Regions with the drawing - color",
            "Draw circles or rects"};
        // Collects keys and tips from one tool bar before comparing, so that a missing or swapped
        // button shows up as a list difference.
        auto check = [&](const char *bar, const QStringList &keys, const QStringList &tips) {
            QStringList gotKeys, gotTips;
            auto *tb = m_w->findChild<QToolBar *>(QString::fromLatin1(bar));
            for (QAction *a : tb->actions()) {
                // A tool bar can also hold separators and actions that are not buttons of this
                // set, so just the actions named with the "cm" prefix are collected. A new button
                // without that prefix would go unnoticed here.
                if (a->isSeparator() || a->objectName().isEmpty() || !a->objectName().startsWith(u"cm"))
                    continue;
                gotKeys << a->objectName();
                gotTips << a->toolTip();
                QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
                // A non-null icon may still paint nothing, so it is rendered and its pixels with
                // some opacity are counted. The loops use the image's own width and height because
                // the pixmap need not come out at exactly 16 x 16.
                const QImage px = a->icon().pixmap(16, 16).toImage();
                int inked = 0;
                for (int y = 0; y < px.height(); ++y)
                    for (int x = 0; x < px.width(); ++x)
                        inked += qAlpha(px.pixel(x, y)) > 0;
                // More than 10 of the at most 256 pixels of a 16 x 16 icon must be visible, which
                // rules out a blank or nearly blank picture.
                QVERIFY2(inked > 10, qPrintable(a->objectName()));
            }
            QCOMPARE(gotKeys, keys);
            QCOMPARE(gotTips, tips);
        };
        check("ctlToolBar", mainKeys, mainTips);
        check("ctlTools", toolKeys, toolTips);
    }

    // The first entry of both lists is a heading, "Filters" or "Effects", and index 0 keeps it
    // selected at start. The real choices therefore begin at index 1, and reordering them shifts
    // what an index means.
    void listsAreFilled()
    {
        auto entries = [](QComboBox *c) {
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
            return out;
        };
        QCOMPARE(entries(m_w->filtersList()),
                 QStringList({"Filters", "Emboss", "Sharpen", "Diffuse", "Rects", "Brightness", "Ice",
                              "Darkness", "Heat", "Strange", "Aqua", "Night", "Crazy Lines", "Africa",
                              "Blur", "Invert", "Greyscale", "Comic", "Black and White"}));
        QCOMPARE(m_w->filtersList()->currentIndex(), 0);
        QCOMPARE(entries(m_w->effectsList()),
                 QStringList({"Effects", "Flip1", "Flip2", "Flip3", "Replace Color", "Wave", "Hammer",
                              "Hook", "Rotate"}));
        QCOMPARE(m_w->effectsList()->currentIndex(), 0);
    }

    // The pop-up menu tree: each menu's items by name and caption, in order; a "*" marks
    // an item checked at start, a "-" an item that carries no check mark.
    void menuTree_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("mnuPopup") << "mnuPopup" << "Test"
            << QStringList{"mnuGetPicInfo Get Picture Information", "mnuCopy Copy", "mnuCut Cut",
                           "mnuPaste Paste", "mnuProps Properties", "mnuTools Tools", "mnuFilters Filters",
                           "mnuEffects Effects", "mnuAbout About"};
        QTest::newRow("mnuProps") << "mnuProps" << "Properties"
            << QStringList{"mnuDrawWidth Set the DrawWidth", "mnuDrawStyle DrawStyle", "mnuFillStyle FillStyle"};
        QTest::newRow("mnuDrawStyle") << "mnuDrawStyle" << "DrawStyle"
            << QStringList{"mnuDSFilled Filled*", "mnuDSLine Line-", "mnuDSPoint Point-",
                           "mnuDSLinePoint Line-Point-", "mnuDSLinePointPoint Line-Point-Point-"};
        QTest::newRow("mnuFillStyle") << "mnuFillStyle" << "FillStyle"
            << QStringList{"mnuFSTFilled Filled*", "mnuFSTHorzLine Horizontal Line-",
                           "mnuFSTVertLine Vertical Line-", "mnuFSTDiagLineLR Diagonal Line (\\)-",
                           "mnuFSTDiagLineRL Diagonal Line (/)-", "mnuFSTCross Cross-",
                           "mnuFSTDiagCross Diagonal Cross-"};
        QTest::newRow("mnuTools") << "mnuTools" << "Tools"
            << QStringList{"mnuPencil Pencil", "mnuStar Star", "mnuHorzLine Horizontal Line",
                           "mnuVertLine Vertical Line", "mnuCross Cross", "mnuDiagCross Diagonal Cross",
                           "mnuDiagLineLR Diagonal Line (\\)", "mnuDiagLineRL Diagonal Line (/)",
                           "mnuUserDefPolygon Userdefined Polygon", "mnuText Insert Text",
                           "mnuStraightLine Straight Line", "mnuBrush Brush", "mnuPolygon Polygon",
                           "mnuRect Rect", "mnuCircle Circle", "mnuFilledRect Filled Rect",
                           "mnuFilledCircle Filled Circle", "mnuFillRgn Fill Regions", "mnuErase Erase",
                           "mnuChooseCol Choose Color"};
        QTest::newRow("mnuFilters") << "mnuFilters" << "Filters"
            << QStringList{"mnuEmboss Emboss", "mnuSharpen Sharpen", "mnuDiffuse Diffuse", "mnuRects Rects",
                           "mnuBrightness Brightness", "mnuIce Ice", "mnuDark Dark", "mnuHeat Heat",
                           "mnuStrange Strange", "mnuAqua Aqua", "mnuNight Night", "mnuCrazyLines Crazy Lines",
                           "mnuAfrica Africa", "mnuBlur Blur", "mnuInvert Invert", "mnuGreyscale Greyscale",
                           "mnuComic Comic", "mnuBnW Black and White"};
        QTest::newRow("mnuEffects") << "mnuEffects" << "Effects"
            << QStringList{"mnuFlip1 Flip1", "mnuFlip2 Flip2", "mnuFlip3 Flip3", "mnuRepColor Replace Color",
                           "mnuWave Wave", "mnuHammer Hammer", "mnuHook Hook", "mnuRotate Rotate"};
        QTest::newRow("mnuShapes") << "mnuShapes" << "Shapes"
            << QStringList{"mnusRect Rect", "mnusCircle Circle", "mnusFRect Filled Rect",
                           "mnusFCircle Filled Circle"};
        QTest::newRow("mnuPolGon") << "mnuPolGon" << "PolyGon"
            << QStringList{"mnuNormPolygon Normal", "mnuUDefPolygon Userdefined"};
        QTest::newRow("mnuChooseCol2") << "mnuChooseCol2" << "ChooseCol"
            << QStringList{"mnuOnPic On the Picture", "mnuWithDialog With the Dialog"};
    }
    // Rebuilds each menu as texts of the form "name caption" plus a mark. For a checked item named
    // mnuDSFilled with the caption Filled this gives "mnuDSFilled Filled*", while an unchecked
    // neighbour ends in "-" and a plain item has no suffix.
    void menuTree()
    {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        // Submenus are looked up by name from the window, not by walking down from their parent.
        // The entry that opens a submenu is an action with the same name, such as mnuProps, and
        // the QMenu type tells the two apart.
        QMenu *m = m_w->findChild<QMenu *>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), caption);
        QStringList got;
        for (QAction *a : m->actions()) {
            QString line = a->objectName() + u' ' + a->text();
            if (a->isCheckable()) {
                line += a->isChecked() ? u'*' : u'-';
                // An item of an exclusive group is drawn with a radio bullet, not a check mark.
                QVERIFY2(!(a->actionGroup() && a->actionGroup()->isExclusive()), qPrintable(line));
            }
            got << line;
        }
        QCOMPARE(got, items);
    }

    // A right press on the work area takes the press point as the new canvas size, so (100, 10)
    // turns 32 x 32 into 100 x 10. The pixel at (3, 5) survives because the top left part is kept,
    // while row 20 falls outside the new height.
    void rightPressBesideCanvasResizesIt()
    {
        ModMisc &m = m_w->misc();
        m.picMain.setPixel(3, 5, 0x0000FF);
        m.picMain.setPixel(3, 20, 0x0000FF);
        // The undo copy has to be taken before the press, since the test then checks that this
        // copy is resized along with the canvas and still holds the red pixel.
        m.SaveUndo();
        // Set to true so that the later check proves the resize cleared it, rather than finding a
        // value that was false all along.
        m.IsBitmap = true;
        t::press(m_w->workArea(), Qt::RightButton, QPoint(100, 10));
        QCOMPARE(m.picMain.size(), QSize(100, 10));
        QCOMPARE(m.picMain.point(3, 5), int32_t(0x0000FF));
        QCOMPARE(m.picMain.point(60, 5), int32_t(0xFFFFFF));
        QCOMPARE(m_w->canvasView()->size(), QSize(100, 10));
        // A bar's maximum is the side less 5, so 100 gives 95 and 10 gives 5.
        QCOMPARE(m_w->horizontalBar()->maximum(), 95);
        QCOMPARE(m_w->verticalBar()->maximum(), 5);
        QCOMPARE(m.PicW, 100);
        QCOMPARE(m.PicH, 10);
        QVERIFY(!m.IsBitmap);
        QCOMPARE(m.picUndo.size(), QSize(100, 10));
        QCOMPARE(m.picUndo.point(3, 5), int32_t(0x0000FF));
        // The undo copy fills its new area with the window colour, whereas the canvas fills with
        // white. The expected value passes through the same colour conversions, because it must be
        // a plain colour number to match what point() returns.
        const uint32_t window = kit::bgrFromColour(kit::colourFromBgr(SystemWindowColour));
        QCOMPARE(m.picUndo.point(60, 5), int32_t(window));
    }

    // A press at the work area's edge gives an empty canvas; nothing may fail on it.
    void edgeSizesAreLegal_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("no width") << QPoint(0, 40);
        QTest::newRow("no height") << QPoint(40, 0);
        QTest::newRow("nothing") << QPoint(0, 0);
        QTest::newRow("one pixel") << QPoint(1, 1);
        QTest::newRow("four pixels") << QPoint(4, 4);
    }
    // Takes an empty or tiny canvas through undo, a drag, a repaint and the button, the steps that
    // would trip over a null image or a negative range.
    void edgeSizesAreLegal()
    {
        QFETCH(QPoint, at);
        ModMisc &m = m_w->misc();
        m_w->canvasView()->move(200, 200); // keep the canvas clear of the press point
        t::press(m_w->workArea(), Qt::RightButton, at);
        QCOMPARE(m.picMain.size(), QSize(at.x(), at.y()));
        // The maximum stops at 0 for sides up to 5. A press at 4 would otherwise give -1, which is
        // below the minimum of 0.
        QCOMPARE(m_w->horizontalBar()->maximum(), at.x() > 5 ? at.x() - 5 : 0);
        QCOMPARE(m_w->verticalBar()->maximum(), at.y() > 5 ? at.y() - 5 : 0);
        QCOMPARE(m_w->horizontalBar()->minimum(), 0);
        QCOMPARE(m_w->horizontalBar()->value(), 0);
        QCOMPARE(m.PicW, at.x());
        m.SaveUndo();
        QCOMPARE(m.picUndo.size(), m.picMain.size());
        // Moves with the left button held, as while drawing, over a canvas that may have no
        // pixels. The test passes this step simply by getting through it.
        t::move(m_w->canvasView(), QPoint(0, 0), Qt::LeftButton);
        m_w->repaint();
        // Growing again from nothing must give a full 32 x 32 picture, with the far corner (31,
        // 31) white and not unset.
        m_w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(m.picMain.size(), QSize(32, 32));
        QCOMPARE(m.picMain.point(31, 31), int32_t(0xFFFFFF));
    }

    // Changes one condition at a time: the right button on the canvas itself, then the left and
    // middle buttons on the work area. None of them may alter the 32 x 32 size.
    void otherPressesDoNotResize()
    {
        ModMisc &m = m_w->misc();
        t::press(m_w->canvasView(), Qt::RightButton, QPoint(10, 10));
        t::press(m_w->workArea(), Qt::LeftButton, QPoint(100, 10));
        t::press(m_w->workArea(), Qt::MiddleButton, QPoint(100, 10));
        QCOMPARE(m.picMain.size(), QSize(32, 32));
    }

    // The button crops the canvas and leaves everything else checked here at the old size: scroll
    // ranges, PicW and PicH, the undo copy, the file name and the IsBitmap flag. A right press on
    // the work area differs, as it updates those sizes and clears the flag.
    void make32KeepsWorkingSize()
    {
        ModMisc &m = m_w->misc();
        // QImage comparison also looks at the pixel format, so the picture is converted to RGB32
        // before it is compared with the canvas image.
        const QImage picture = t::pattern(100, 100).convertToFormat(QImage::Format_RGB32);
        m.picMain.setPicture(picture);
        m_w->ResetScrollBars();
        m.SaveUndo();
        m.CurFile = QStringLiteral("x.bmp");
        m.IsBitmap = true;
        m_w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(m.picMain.size(), QSize(32, 32));
        QCOMPARE(m.picMain.image(), picture.copy(0, 0, 32, 32));
        QCOMPARE(m_w->horizontalBar()->maximum(), 95);
        QCOMPARE(m_w->verticalBar()->maximum(), 95);
        QCOMPARE(m.PicW, 100);
        QCOMPARE(m.PicH, 100);
        QCOMPARE(m.picUndo.size(), QSize(100, 100));
        QCOMPARE(m.CurFile, QStringLiteral("x.bmp"));
        QVERIFY(m.IsBitmap);
        QCOMPARE(m.picMain.point(50, 50), -1); // loops over the working size read past the canvas
    }

    // The canvas moves against the bars, so values 20 and 7 put it at (-20, -7). ResetScrollBars
    // must run after the size change, because a slider clamps its value to the current range.
    void scrollBarsMoveCanvas()
    {
        ModMisc &m = m_w->misc();
        m.picMain.setSize(400, 300);
        m_w->ResetScrollBars();
        m_w->horizontalBar()->setValue(20);
        m_w->verticalBar()->setValue(7);
        QCOMPARE(m_w->canvasView()->pos(), QPoint(-20, -7));
        m_w->ResetScrollBars();
        QCOMPARE(m_w->canvasView()->pos(), QPoint(0, 0));
        QCOMPARE(m_w->horizontalBar()->maximum(), 395);
    }

    void coordinatesPanel()
    {
        t::move(m_w->canvasView(), QPoint(12, 7));
        QCOMPARE(m_w->panelText(1), QStringLiteral("12 X 7"));
        t::move(m_w->workArea(), QPoint(100, 100));
        QCOMPARE(m_w->panelText(1), QString());
        // Fills the panel again after the work area cleared it. Without this step the last check
        // would pass even if moving over the window itself cleared nothing.
        t::move(m_w->canvasView(), QPoint(3, 4));
        t::move(m_w.get(), QPoint(5, m_w->height() - 30));
        QCOMPARE(m_w->panelText(1), QString());
    }

    void layoutFollowsWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design") << QSize(601, 493);
        QTest::newRow("wide") << QSize(900, 700);
        QTest::newRow("tiny") << QSize(60, 40);
    }
    // Uses the size the window really has after the resize, since a request as small as 60 x 40
    // need not be met exactly. Events are processed first so that the new layout is in place.
    void layoutFollowsWindowSize()
    {
        QFETCH(QSize, size);
        m_w->resize(size);
        QCoreApplication::processEvents();
        const int W = m_w->width(), H = m_w->height();
        QWidget *back = m_w->workArea();
        QCOMPARE(back->y(), 56);
        QCOMPARE(back->width(), W - frmMain::BarThickness);
        // The parts above and below the work area take 56 + 17 + 17 + 22 = 112 pixels. A height of
        // 493 leaves 381 for the work area, while a window lower than 112 leaves nothing to share
        // out, so the vertical checks are left out there.
        if (H >= 56 + 17 + 17 + 22) {
            QCOMPARE(back->height(), H - (56 + 17 + 17 + 22));
            QCOMPARE(m_w->horizontalBar()->y(), 56 + back->height());
            QCOMPARE(m_w->progressBar()->y(), 56 + back->height() + 17);
        }
        QCOMPARE(m_w->verticalBar()->x(), back->width());
        QCOMPARE(m_w->progressBar()->width(), W);
        QWidget *fore = m_w->foreColourBox(), *bk = m_w->backColourBox();
        // The colour boxes hang from the bottom right: the back colour box ends 5 pixels above the
        // window's lower edge and flush with the end of the horizontal bar, and the other sits 5
        // pixels to its left.
        QCOMPARE(bk->y() + bk->height(), H - 5);
        QCOMPARE(bk->x() + bk->width(), m_w->horizontalBar()->width());
        QCOMPARE(fore->x() + fore->width() + 5, bk->x());
        QCOMPARE(fore->y(), bk->y());
    }

private:
    // Declared before the window so that it is destroyed after it, and the folder whose path the
    // window was given outlasts the window.
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_w;
};

// The class has Q_OBJECT and lives in a .cpp file, so its generated moc code has to be included
// after the class definition.
QTEST_MAIN(TstFrmMain)
#include "tst_quillon_frmmain.moc"
