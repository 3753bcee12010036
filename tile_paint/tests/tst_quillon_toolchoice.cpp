/*
 * Drives the main window through its actions, menus and canvas and checks the state left behind:
 * current tool, pen and fill styles, colours, clipboard, progress bar and cursor. Each test gets a
 * new window on a temporary directory that init empties first, so nothing carries over from one
 * test to the next. Actions are found by object name and triggered, and mouse input goes to the
 * canvas through the press, move and release helpers. Modal dialogs block the call that opens
 * them, so their answers are queued beforehand in a ModalAnswerer.
 */
#include "quillontest.h"

#include "core/cursorfiles.h"
#include "modal.h"
#include "ui/canvasview.h"
#include "ui/commondialog.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>

using namespace quillon;
namespace t = quillon::test;

class TstToolChoice : public QObject
{
    Q_OBJECT
private:
    // One directory serves the whole run. It is declared before the window, so the window is
    // destroyed first.
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_w;

    // Also called in the middle of a test to replace the window, which makes the program look at
    // the directory again. The new window is complete before the old one is deleted. A failing
    // QVERIFY leaves only this helper, but the test is still marked as failed.
    void openWindow()
    {
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir.path()));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    // Gives null for an unknown name, and the callers use the result unchecked, so a renamed
    // action ends the run with a crash rather than a failed comparison.
    QAction *act(const char *name) { return m_w->findChild<QAction *>(QString::fromLatin1(name)); }
    // Sends a full left-button drag with one stop halfway, so the canvas sees movement before the
    // end point: from (10, 10) to (20, 15) it passes (15, 13). The modifiers go with the release
    // alone, as that is the moment when Alt matters to the copy and cut tools.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers releaseMods)
    {
        QWidget *c = m_w->canvasView();
        t::press(c, Qt::LeftButton, from);
        t::move(c, (from + to) / 2, Qt::LeftButton);
        t::move(c, to, Qt::LeftButton);
        t::release(c, Qt::LeftButton, to, releaseMods);
    }
    // The list runs parallel to cursorFileNames(): entry i is the name under which file i is
    // stored. An empty or absent entry leaves that file out.
    void copyCursors(const QStringList &names)
    {
        const QString kit = QStringLiteral(KIT_BUILD_KIT "/Tile Utility/");
        for (const QString &n : cursorFileNames()) {
            const QString target = names.value(int(cursorFileNames().indexOf(n)));
            if (!target.isEmpty())
                QVERIFY(QFile::copy(kit + n, m_dir.filePath(target)));
        }
    }

private Q_SLOTS:
    void init()
    {
        // Cursor files from an earlier test would change the pointer, and QFile::copy refuses to
        // overwrite an existing file. Both call for an empty directory before the window opens.
        for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
        openWindow();
    }
    void cleanup() { m_w.reset(); }

    void buttonsChooseTools_data()
    {
        // The key is a column of its own because some row names carry extra words and could not be
        // used to look up the action.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cmPencil") << "cmPencil" << 1 << "Pencil";
        QTest::newRow("cmStar") << "cmStar" << 2 << "Star";
        QTest::newRow("cmHorzLine") << "cmHorzLine" << 3 << "Horizontal Line";
        QTest::newRow("cmVertLine") << "cmVertLine" << 4 << "Vertical Line";
        QTest::newRow("cmCross") << "cmCross" << 5 << "Cross";
        QTest::newRow("cmDiagCross") << "cmDiagCross" << 6 << "Diagonal Cross";
        QTest::newRow("cmDiagLineRL") << "cmDiagLineRL" << 8 << "Diagonal Line (/)";
        // The codes do not follow the order of the buttons: this one has 7, while the other
        // diagonal in the row above has 8.
        QTest::newRow("cmDiagLineLR") << "cmDiagLineLR" << 7 << "Diagonal Line (\\)";
        QTest::newRow("cmInsertText") << "cmInsertText" << 10 << "Text";
        QTest::newRow("cmBrush") << "cmBrush" << 12 << "Brush";
        QTest::newRow("cmStLine") << "cmStLine" << 11 << "Straight Line";
        QTest::newRow("cmFillRgn") << "cmFillRgn" << 18 << "Fill Region";
        QTest::newRow("cmErase") << "cmErase" << 19 << "Erase";
        QTest::newRow("cmCopy on the main bar") << "cmCopy" << 22 << "Copy";
        QTest::newRow("cmCut on the main bar") << "cmCut" << 23 << "Cut";
    }
    void buttonsChooseTools()
    {
        QFETCH(QString, key);
        QFETCH(int, code);
        QFETCH(QString, shown);
        m_w->findChild<QAction *>(key)->trigger();
        QCOMPARE(int(m_w->misc().CurTool), code);
        // The tool's name must also reach panel 2 of the window, so a code without its caption
        // fails here.
        QCOMPARE(m_w->panelText(2), shown);
    }

    void menuItemsChooseTools_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        // Tells whether choosing the item sets the effects list back to its first entry. The
        // hammer, hook, colour replacing, copy and cut items leave it alone.
        QTest::addColumn<bool>("resetsEffects");
        // Several items lead to the same tool from different menus. For example, mnuRect and
        // mnusRect both give 14, and mnuText shares 10 with the toolbar's cmInsertText.
        const struct { const char *n; int c; bool r; } all[] = {
            {"mnuPencil", 1, true}, {"mnuStar", 2, true}, {"mnuHorzLine", 3, true}, {"mnuVertLine", 4, true},
            {"mnuCross", 5, true}, {"mnuDiagCross", 6, true}, {"mnuDiagLineLR", 7, true},
            {"mnuDiagLineRL", 8, true}, {"mnuUserDefPolygon", 9, true}, {"mnuText", 10, true},
            {"mnuStraightLine", 11, true}, {"mnuBrush", 12, true}, {"mnuPolygon", 13, true},
            {"mnuRect", 14, true}, {"mnuCircle", 15, true}, {"mnuFilledRect", 16, true},
            {"mnuFilledCircle", 17, true}, {"mnuFillRgn", 18, true}, {"mnuErase", 19, true},
            {"mnuChooseCol", 24, true}, {"mnusRect", 14, true}, {"mnusCircle", 15, true},
            {"mnusFRect", 16, true}, {"mnusFCircle", 17, true}, {"mnuNormPolygon", 13, true},
            {"mnuUDefPolygon", 9, true}, {"mnuOnPic", 24, true}, {"mnuHammer", 20, false},
            {"mnuHook", 21, false}, {"mnuRepColor", 25, false}, {"mnuCopy", 22, false}, {"mnuCut", 23, false}};
        for (const auto &a : all)
            QTest::newRow(a.n) << QString::fromLatin1(a.n) << a.c << a.r;
    }
    void menuItemsChooseTools()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        QFETCH(bool, resetsEffects);
        // Keeps the change to entry 3 from setting off whatever listens to the list. The block
        // lasts to the end of the function, so a reset by the menu item is silent as well.
        const QSignalBlocker quiet(m_w->effectsList());
        // Any entry other than 0 would do: the reset can be seen only if the list does not already
        // stand at its first entry.
        m_w->effectsList()->setCurrentIndex(3);
        m_w->findChild<QAction *>(item)->trigger();
        QCOMPARE(int(m_w->misc().CurTool), code);
        QCOMPARE(m_w->effectsList()->currentIndex(), resetsEffects ? 0 : 3);
    }

    // A button with a pop-up changes no tool by itself, but a shown frame is gone.
    void popupButtonsEraseTheFrame_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("cmCircRect") << "cmCircRect" << "mnuShapes";
        QTest::newRow("cmPolygon") << "cmPolygon" << "mnuPolGon";
        QTest::newRow("cmGetCol") << "cmGetCol" << "mnuChooseCol2";
    }
    void popupButtonsEraseTheFrame()
    {
        QFETCH(QString, key);
        QFETCH(QString, menu);
        // Taken before the frame appears, so the last comparison shows that erasing it restores
        // every pixel.
        const QImage before = m_w->misc().picMain.image();
        act("mnuCopy")->trigger();
        // Leaves a selection frame on the canvas. Without it there would be nothing for the button
        // to erase.
        drag({5, 5}, {20, 20}, Qt::NoModifier);
        QVERIFY(m_w->misc().SelVisible);
        m_w->findChild<QAction *>(key)->trigger();
        QMenu *popup = m_w->menu(menu);
        // The menu may open only after control is back in the event loop, so its visibility is
        // polled instead of tested once.
        QTRY_VERIFY(popup->isVisible());
        popup->hide();
        // Still the copy tool chosen above: opening the menu selects nothing until an item is
        // picked.
        QCOMPARE(int(m_w->misc().CurTool), 22);
        QVERIFY(!m_w->misc().SelVisible);
        QCOMPARE(m_w->misc().picMain.image(), before);
    }

    void rightPressOpensTheCanvasMenu()
    {
        t::press(m_w->canvasView(), Qt::RightButton, {5, 5});
        QTRY_VERIFY(m_w->menu(QStringLiteral("mnuPopup"))->isVisible());
        m_w->menu(QStringLiteral("mnuPopup"))->hide();
    }

    void penWidthAnswers_data()
    {
        QTest::addColumn<QString>("answer"); // "<cancel>" presses Cancel
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("message");
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        QTest::newRow("2.5") << "2.5" << 2 << false;
        QTest::newRow("3.5") << "3.5" << 4 << false;
        // Of the refused answers only the negative one brings up a message. Zero, a word, a number
        // that is too large and Cancel quietly keep the old width.
        QTest::newRow("-1") << "-1" << 5 << true;
        QTest::newRow("0") << "0" << 5 << false;
        QTest::newRow("abc") << "abc" << 5 << false;
        QTest::newRow("40000") << "40000" << 5 << false;
        QTest::newRow("Cancel") << "<cancel>" << 5 << false;
    }
    void penWidthAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, width);
        QFETCH(bool, message);
        // 5 differs from each width a row can set, so a 5 at the end proves that the answer was
        // not taken.
        m_w->misc().picMain.setDrawWidth(5);
        kit::test::ModalAnswerer answers;
        if (answer == u"<cancel>")
            answers.cancel();
        else
            answers.typeText(answer);
        // Queued second because the message box follows the prompt. In rows without a message
        // nothing may be left waiting, and the count of answers below confirms it.
        if (message)
            answers.pressButton(QMessageBox::Ok);
        act("mnuDrawWidth")->trigger();
        QCOMPARE(m_w->misc().picMain.drawWidth(), width);
        // value() yields an empty string when nothing was logged, so a missing dialog shows as a
        // failed comparison and not as an index out of range.
        QCOMPARE(answers.log().titles.value(0), QStringLiteral("Halvo - Paint 2.0"));
        QCOMPARE(answers.log().texts.value(0), QStringLiteral("Type in the desired Draw Width!"));
        QCOMPARE(answers.log().answered, message ? 2 : 1);
        if (message) {
            QCOMPARE(answers.log().texts.value(1), QStringLiteral("You must type in a valid number!"));
            QCOMPARE(answers.log().titles.value(1), QStringLiteral("Error"));
        }
    }

    // The widest pen the prompt takes: the polygon's first dot covers the canvas at once.
    void widestPenDotCoversTheCanvas()
    {
        ModMisc &m = m_w->misc();
        m.picMain.setSize(120, 90);
        // The canvas was resized behind the window's back, so its scroll bars have to be brought
        // into line before the mouse is used.
        m_w->ResetScrollBars();
        kit::test::ModalAnswerer answers;
        answers.typeText(QStringLiteral("32767"));
        act("mnuDrawWidth")->trigger();
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(m.picMain.drawWidth(), 32767);
        act("mnuNormPolygon")->trigger();
        // The dot is about 16383 pixels in radius, while the farthest corner from (100, 10) is
        // only some 127 away, so the whole 120 by 90 canvas must be filled.
        t::press(m_w->canvasView(), Qt::LeftButton, {100, 10});
        t::release(m_w->canvasView(), Qt::LeftButton, {100, 10});
        QImage covered(120, 90, QImage::Format_RGB32);
        // toRgb turns the program's colour, with blue in the high byte, into the order QImage
        // uses.
        covered.fill(PictureBox::toRgb(m.ForeCol));
        QCOMPARE(m.picMain.image(), covered);
    }

    void penWidthPromptShowsTheCurrentWidth()
    {
        m_w->misc().picMain.setDrawWidth(7);
        QString shown;
        kit::test::ModalAnswerer answers;
        // Reads the suggested value while the prompt is open and then rejects it, so the test
        // changes nothing.
        answers.then([&](QWidget *w) {
            shown = qobject_cast<QInputDialog *>(w)->textValue();
            qobject_cast<QDialog *>(w)->reject();
        });
        act("mnuDrawWidth")->trigger();
        QCOMPARE(shown, QStringLiteral("7"));
    }

    // Within a menu only the style in force carries a check mark, so choosing another must clear
    // the old one. The fill menu sets the style for filling regions, which is kept apart from the
    // canvas's own fill style.
    void lineAndFillStyles()
    {
        act("mnuDSLine")->trigger();
        QCOMPARE(m_w->misc().picMain.drawStyle(), 1);
        QVERIFY(act("mnuDSLine")->isChecked());
        QVERIFY(!act("mnuDSFilled")->isChecked());
        act("mnuDSLinePointPoint")->trigger();
        QCOMPARE(m_w->misc().picMain.drawStyle(), 4);
        QVERIFY(!act("mnuDSLine")->isChecked());
        act("mnuFSTDiagLineRL")->trigger();
        QCOMPARE(m_w->misc().RgnFillStyle, 4);
        QVERIFY(act("mnuFSTDiagLineRL")->isChecked());
        QVERIFY(!act("mnuFSTFilled")->isChecked());
        const int canvasFill = m_w->misc().picMain.fillStyle();
        act("mnuFSTDiagCross")->trigger();
        QCOMPARE(m_w->misc().RgnFillStyle, 7);
        QCOMPARE(m_w->misc().picMain.fillStyle(), canvasFill); // the canvas's own fill stays
        // Choosing the item that is in force again keeps its check mark.
        act("mnuFSTDiagCross")->trigger();
        QVERIFY(act("mnuFSTDiagCross")->isChecked());
        act("mnuDSLinePointPoint")->trigger();
        QVERIFY(act("mnuDSLinePointPoint")->isChecked());
        QCOMPARE(m_w->misc().picMain.drawStyle(), 4);
    }

    void colourDialogs()
    {
        // Cancel keeps the fill colour red.
        {
            // The inner scope ends this answerer before the next one is set up, so the two never
            // compete for a dialog.
            kit::test::ModalAnswerer answers;
            answers.cancel();
            QTest::mouseClick(m_w->backColourBox(), Qt::LeftButton);
            QCOMPARE(answers.log().answered, 1);
        }
        // 255 is red, as the red part sits in the lowest byte.
        QCOMPARE(m_w->misc().BackCol, 255u);
        QCOMPARE(m_w->backColourBox()->colour(), 255u);
        QVERIFY(m_w->commonDialog().CancelError);
        // Builds a step that picks a given colour and confirms. The colour is captured by value
        // because the step runs later, when the argument is long gone.
        auto pick = [](QColor c) {
            return [c](QWidget *w) {
                auto *d = qobject_cast<QColorDialog *>(w);
                d->setCurrentColor(c);
                d->accept();
            };
        };
        {
            kit::test::ModalAnswerer answers;
            // The three steps match the three dialogs in the order they are opened below: fill
            // colour, drawing colour, then the menu item.
            answers.then(pick(QColor(0, 128, 255))).then(pick(QColor(10, 20, 30))).then(pick(QColor(1, 2, 3)));
            QTest::mouseClick(m_w->backColourBox(), Qt::LeftButton);
            QTest::mouseClick(m_w->foreColourBox(), Qt::LeftButton);
            // Red 0, green 128 and blue 255 are 00, 80 and FF, and with blue first they read
            // 0xFF8000. In the same way 10, 20, 30 gives 0x1E140A.
            QCOMPARE(m_w->misc().BackCol, 0xFF8000u);
            QCOMPARE(m_w->misc().ForeCol, 0x1E140Au);
            act("mnuWithDialog")->trigger();
        }
        QCOMPARE(m_w->misc().ForeCol, 0x030201u);
        QCOMPARE(m_w->foreColourBox()->colour(), 0x030201u);
        // The menu item changes the drawing colour alone, so the fill colour keeps its earlier
        // pick.
        QCOMPARE(m_w->misc().BackCol, 0xFF8000u);
    }

    void copyAndCutReachTheClipboard()
    {
        // An image left from before could pass for the result, so the clipboard starts empty.
        QGuiApplication::clipboard()->clear();
        act("cmCopy")->trigger();
        drag({10, 10}, {20, 15}, Qt::AltModifier);
        QImage got = QGuiApplication::clipboard()->image();
        // The size is the distance between the corners: 20 - 10 by 15 - 10.
        QCOMPARE(got.size(), QSize(10, 5));
        QCOMPARE(QColor(got.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(got.pixel(5, 3)), QColor(Qt::black));
        act("cmCut")->trigger();
        m_w->misc().picMain.setFillStyle(1);
        // Cutting leaves white behind, so the area is painted black first to make the cleared part
        // visible.
        m_w->misc().picMain.filledBox(0, 0, 31, 31, 0); // black
        drag({2, 3}, {6, 9}, Qt::AltModifier);
        got = QGuiApplication::clipboard()->image();
        QCOMPARE(got.size(), QSize(4, 6));
        // The clipboard gets 4 by 6 pixels, yet the clearing includes the end corner (6, 9).
        // Column 7, just past it, must stay black.
        QCOMPARE(m_w->misc().picMain.point(6, 9), int32_t(0xFFFFFF));
        QCOMPARE(m_w->misc().picMain.point(7, 9), int32_t(0));
    }

    void replaceColourShowsProgress()
    {
        act("mnuRepColor")->trigger();
        QList<int> seen;
        // The bar is back at 0 by the time the press returns, so the values are recorded as they
        // change. Reading it afterwards would miss the 100.
        connect(m_w->progressBar(), &QProgressBar::valueChanged, this, [&](int v) { seen << v; });
        t::press(m_w->canvasView(), Qt::LeftButton, {3, 3});
        QVERIFY(seen.contains(100));
        QCOMPARE(m_w->progressBar()->value(), 0);
        QCOMPARE(m_w->misc().picMain.point(3, 3), int32_t(0));
    }

    void chooseColourShowsInTheBoxes()
    {
        m_w->misc().picMain.setPixel(4, 4, 0x00FF00);
        act("mnuOnPic")->trigger();
        t::press(m_w->canvasView(), Qt::LeftButton, {4, 4});
        QCOMPARE(m_w->foreColourBox()->colour(), 0x00FF00u);
        // With this tool the right button picks the fill colour, so the canvas menu that it opens
        // otherwise must stay closed.
        t::press(m_w->canvasView(), Qt::RightButton, {0, 0});
        QCOMPARE(m_w->backColourBox()->colour(), 0xFFFFFFu);
        QVERIFY(!m_w->menu(QStringLiteral("mnuPopup"))->isVisible());
    }

    // With all ten cursor files (names in any letter case) the canvas takes the tool's
    // cursor at its tip; with one missing it keeps the normal pointer.
    void toolCursors()
    {
        QStringList names = cursorFileNames();
        // Only the letter case differs from the listed name, so the search for the files must
        // ignore case even on file systems that tell the two apart.
        names[6] = QStringLiteral("normdraw.CUR");
        copyCursors(names);
        // The files are looked for when a window is created, and the one opened by init found
        // none. A second window is needed to pick them up.
        openWindow();
        QVERIFY(m_w->misc().CursorsOK);
        // The pointer's shape is read after a move over the canvas, here and after each later
        // change of tool or window.
        t::move(m_w->canvasView(), {3, 3});
        QCOMPARE(m_w->canvasView()->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(m_w->canvasView()->cursor().hotSpot(), QPoint(1, 30));
        act("mnuFillRgn")->trigger();
        t::move(m_w->canvasView(), {4, 4});
        QCOMPARE(m_w->canvasView()->cursor().hotSpot(), QPoint(28, 29));

        // The tool in use does not need this file. Removing it shows that the set counts as a
        // whole: one gap turns off all the special cursors.
        QFile::remove(m_dir.filePath(QStringLiteral("Hook.cur")));
        openWindow();
        QVERIFY(!m_w->misc().CursorsOK);
        t::move(m_w->canvasView(), {3, 3});
        QCOMPARE(m_w->canvasView()->cursor().shape(), Qt::ArrowCursor);
    }

    void cursorFilesCarryTheirHotSpots()
    {
        const QString kit = QStringLiteral(KIT_BUILD_KIT "/Tile Utility/");
        for (const QString &n : cursorFileNames()) {
            const auto c = readCursorFile(kit + n);
            QVERIFY2(c, qPrintable(n));
            QCOMPARE(c->image.size(), QSize(32, 32));
            // The hot spot must fall on a drawn pixel. On a transparent one the user would be
            // pointing with an invisible tip.
            QVERIFY2(qAlpha(c->image.pixel(c->hotSpot)) > 0,
                     qPrintable(n)); // the tip is drawn
        }
        // A file of another format gives an empty result, not a cursor made of garbage.
        QVERIFY(!readCursorFile(QStringLiteral(KIT_TEST_DATA "/tiny.gif")));
    }
};

// Generates main() with a QApplication. The included moc output supplies the meta-object through
// which Qt Test finds the private slots.
QTEST_MAIN(TstToolChoice)
#include "tst_quillon_toolchoice.moc"
