// Warps through the real canvas, warp list and warp editor.
#include "editortest.h"
#include "lists.h"
#include "modal.h"
#include "ui/frmwarp.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace tarrow;
using tarrow::test::Editor;
using kit::test::ModalAnswerer;

namespace {

// What one warp editor showed when it opened, along with the red box on the main window. It has to
// be recorded while the dialog is up, because Shape4 is hidden again once the warp is done. The
// cell is kept as the text shown, which counts from 1.
struct EditorSeen
{
    QString x, y;
    bool locked = false;
    QRect redBox;
    bool redBoxShown = false;
};

// Answers one warp editor: records what it shows, then types the destination and presses
// "Ok", or presses "Cancel" when `map` is empty.
ModalAnswerer::Answer warpEditor(frmMain *w, QList<EditorSeen> *seen, const QString &map = {},
                                 const QString &dx = {}, const QString &dy = {})
{
    // Capturing by value copies the strings, since the arguments are often temporaries that are
    // gone when the dialog opens. The two pointers are copied as pointers, so the window and the
    // list must outlive the answer.
    return [=](QWidget *dlg) {
        auto *editor = qobject_cast<frmWarp *>(dlg);
        // A failed check leaves just this lambda, not the test function that queued it.
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Warp Editor"));
        // Recorded before anything is typed, so the entry holds what the editor itself filled in.
        if (seen)
            seen->append({editor->txtX->text(), editor->txtY->text(), editor->txtX->isReadOnly(),
                          w->Shape4->geometry(), w->Shape4->isVisible()});
        if (map.isEmpty()) {
            QTest::mouseClick(editor->Command2, Qt::LeftButton);
            return;
        }
        editor->txtMap->setText(map);
        editor->txtDX->setText(dx);
        editor->txtDY->setText(dy);
        QTest::mouseClick(editor->Command1, Qt::LeftButton);
    };
}

// Presses on one cell, moves cell by cell through `path` and releases on the last.
void drag(const Editor &e, QPoint from, const QList<QPoint> &path)
{
    // The path must name each cell on the way, because a single move stretches the block by no
    // more than one cell in each direction, as fastJumpGrowsOneCell() shows. With an empty path
    // the button is released on the starting cell.
    e.moveToCell(from.x(), from.y());
    e.press(Qt::LeftButton, Editor::cellCentre(from.x(), from.y()));
    QPoint last = from;
    for (const QPoint &c : path) {
        e.moveToCell(c.x(), c.y());
        last = c;
    }
    e.release(Qt::LeftButton, Editor::cellCentre(last.x(), last.y()));
}

} // namespace

class TestWarps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleCellWarp();
    void blockOpensEditorColumnByColumn();
    void shrinkingPastAnchorAddsNothing();
    void fastJumpGrowsOneCell();
    void blankDestinationIsRefused();
    void mirrorStrips_data();
    void mirrorStrips();
    void mirrorNeedsAStrip();
    void editMovesLineToEnd();
    void cancelledEditKeepsLine();
    void deleteSelectsEntryBefore();
    void clearAllWarpsAsks();
    void unreadableLinesAreReported();
    void unreadableLinesNameTheirFault_data();
    void unreadableLinesNameTheirFault();
    void rightReleaseAfterHighlightOpensEditor();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void TestWarps::singleCellWarp()
{
    Editor e;
    QList<EditorSeen> seen;
    ModalAnswerer answers;
    // The answer is queued before the click on the canvas, because the editor is modal and is
    // answered while that click is still being handled.
    answers.then(warpEditor(e.w.get(), &seen, "Town2.map", "3", "7"));
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(e.w->MW, int16_t(-1));
    e.clickCell(Qt::LeftButton, 4, 1);

    QCOMPARE(kit::test::listTexts(e.w->List1), QStringList{"5,2,Town2.map,3,7"});
    QCOMPARE(seen.size(), 1);
    // The canvas counts cells from 0 and the warp line from 1, so cell (4, 1) is shown as 5 and 2.
    QCOMPARE(seen[0].x, QStringLiteral("5"));
    QCOMPARE(seen[0].y, QStringLiteral("2"));
    QVERIFY(seen[0].locked);
    QVERIFY(seen[0].redBoxShown);
    // Pixels come from the cell counted from 0, at 32 pixels a cell: 4 * 32 = 128 and 1 * 32 = 32.
    QCOMPARE(seen[0].redBox, QRect(128, 32, 32, 32));
    QCOMPARE(e.w->MW, int16_t(0));
    QCOMPARE(e.w->MD, int16_t(0));
    QVERIFY(!e.w->Shape3->isVisible());
    QVERIFY(!e.w->Shape4->isVisible());
    // A warp press paints nothing.
    QCOMPARE(e.paintedCells(), 0);
}

// Dragging over a block opens one editor per cell, down each column before going on to the next.
// Cancelling one cell skips that cell and does not stop the rest.
void TestWarps::blockOpensEditorColumnByColumn()
{
    Editor e;
    QList<EditorSeen> seen;
    ModalAnswerer answers;
    // The block spans columns 2 to 4 and rows 3 to 4, which makes 3 * 2 = 6 editors. The third
    // answer gets an empty map name and so presses "Cancel".
    for (int i = 0; i < 6; ++i)
        answers.then(warpEditor(e.w.get(), &seen, i == 2 ? QString() : QStringLiteral("M.map"), "1", "1"));
    e.chooseSlot(0);
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    drag(e, {2, 3}, {{3, 3}, {4, 3}, {4, 4}});

    QCOMPARE(answers.pending(), 0);
    QStringList order;
    for (const EditorSeen &s : seen) {
        order << s.x + u',' + s.y;
        // The red box follows the cell being asked about: for "3,4" it stands at 2 * 32 = 64 and 3
        // * 32 = 96.
        QCOMPARE(s.redBox, QRect((s.x.toInt() - 1) * 32, (s.y.toInt() - 1) * 32, 32, 32));
    }
    QCOMPARE(order, (QStringList{"3,4", "3,5", "4,4", "4,5", "5,4", "5,5"}));
    // The third cell was cancelled; the others were added in order.
    QCOMPARE(kit::test::listTexts(e.w->List1), (QStringList{"3,4,M.map,1,1", "3,5,M.map,1,1", "4,5,M.map,1,1",
                                             "5,4,M.map,1,1", "5,5,M.map,1,1"}));
    QCOMPARE(e.paintedCells(), 0);
}

// Dragging back over the starting cell shrinks the block to nothing. Releasing then opens no
// editor, but still ends the placing of warps.
void TestWarps::shrinkingPastAnchorAddsNothing()
{
    Editor e;
    ModalAnswerer answers;
    answers.cancel();   // must stay unused
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    e.moveToCell(5, 5);
    e.press(Qt::LeftButton, Editor::cellCentre(5, 5));
    e.moveToCell(6, 5);
    QCOMPARE(e.w->Shape3->width(), 64);
    e.moveToCell(5, 5);
    e.moveToCell(4, 5);
    // The block is anchored at cell 5. Moving to cell 6 makes it 64 wide, and moving left past the
    // anchor takes it down to 0.
    QCOMPARE(e.w->Shape3->width(), 0);
    e.moveToCell(3, 5);
    QCOMPARE(e.w->Shape3->width(), 0);
    // Further moves to the left neither make the width negative nor shift the left edge, which
    // stays at 5 * 32 = 160.
    QCOMPARE(e.w->Shape3->left(), 160);
    e.release(Qt::LeftButton, Editor::cellCentre(3, 5));
    // The queued answer is still waiting, which proves that no dialog came up.
    QCOMPARE(answers.pending(), 1);
    QCOMPARE(e.w->List1->count(), 0);
    QCOMPARE(e.w->MW, int16_t(0));
}

void TestWarps::fastJumpGrowsOneCell()
{
    Editor e;
    ModalAnswerer answers;
    // The jump leaves a block of 2 by 2 cells, hence four editors to cancel.
    for (int i = 0; i < 4; ++i)
        answers.cancel();
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    e.moveToCell(2, 2);
    e.press(Qt::LeftButton, Editor::cellCentre(2, 2));
    e.moveToCell(8, 6);
    // The pointer went six columns and four rows on, yet the block grew from 32 to 64 pixels each
    // way, because one move adds one cell.
    QCOMPARE(e.w->Shape3->geometry(), QRect(64, 64, 64, 64));
    QVERIFY(!e.w->Shape2->isVisible());
    e.release(Qt::LeftButton, Editor::cellCentre(8, 6));
    QCOMPARE(answers.pending(), 0);
}

void TestWarps::blankDestinationIsRefused()
{
    Editor e;
    ModalAnswerer answers;
    // Each answer returns before the next dialog opens, so the message box is answered too.
    answers
        .then([](QWidget *dlg) {
            auto *editor = qobject_cast<frmWarp *>(dlg);
            editor->txtMap->setText("Cave.map");
            // Blanks alone count as missing, while " 2 " further down is accepted and goes into
            // the line with its blanks.
            editor->txtDX->setText("  ");
            editor->txtDY->setText("4");
            // The click waits for the event loop, because pressing "Ok" here would open the
            // message box inside this answer. With the editor as context, the call is dropped if
            // the editor is destroyed first.
            QTimer::singleShot(0, editor, [editor] { QTest::mouseClick(editor->Command1, Qt::LeftButton); });
        })
        .then([&](QWidget *box) {
            // The message box is a child of the editor, which is how this answer gets back to it.
            auto *editor = qobject_cast<frmWarp *>(box->parentWidget());
            QVERIFY(editor);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            // Delayed once more, so that the message box has closed before the editor is looked at
            // and filled in again. The capture of e by reference holds because the editor closes
            // before the test function ends.
            QTimer::singleShot(0, editor, [&e, editor] {
                // Still open, with what was typed; nothing added yet.
                QVERIFY(editor->isVisible());
                QCOMPARE(editor->txtMap->text(), QStringLiteral("Cave.map"));
                QCOMPARE(e.w->List1->count(), 0);
                editor->txtDX->setText(" 2 ");
                QTest::mouseClick(editor->Command1, Qt::LeftButton);
            });
        });
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    e.clickCell(Qt::LeftButton, 0, 0);
    QCOMPARE(answers.pending(), 0);
    // Entry 0 of the log is the editor and entry 1 the message box. value() gives an empty string
    // if the box never came, so the comparison fails without an index out of range.
    QCOMPARE(answers.log().titles.value(1), QStringLiteral("Error"));
    QCOMPARE(answers.log().texts.value(1), QStringLiteral("Please enter all the need info to make the warp."));
    // The texts are used as they stand, blanks kept.
    QCOMPARE(kit::test::listTexts(e.w->List1), QStringList{"1,1,Cave.map, 2 ,4"});
}

void TestWarps::mirrorStrips_data()
{
    QTest::addColumn<QPoint>("from");
    // from and to are canvas cells counted from 0, while the expected lines count from 1: cell
    // (19, 2) begins the line "20,3".
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    // A strip along one edge leads to the opposite edge: column 20 to column 1, row 14 to row 1,
    // and the other way round. The other coordinate stays as it is, so "20,3" leads to "1,3".
    QTest::newRow("column 20") << QPoint(19, 2) << QPoint(19, 4) << QString("Town.map")
                               << QStringList{"20,3,Town.map,1,3", "20,4,Town.map,1,4", "20,5,Town.map,1,5"};
    QTest::newRow("column 1") << QPoint(0, 2) << QPoint(0, 3) << QString("Town.map")
                              << QStringList{"1,3,Town.map,20,3", "1,4,Town.map,20,4"};
    // Away from the edges there is no opposite side, and a cell leads to the same cell of the
    // other map.
    QTest::newRow("inner column") << QPoint(6, 0) << QPoint(6, 1) << QString("Town.map")
                                  << QStringList{"7,1,Town.map,7,1", "7,2,Town.map,7,2"};
    QTest::newRow("row 14") << QPoint(1, 13) << QPoint(3, 13) << QString("Town.map")
                            << QStringList{"2,14,Town.map,2,1", "3,14,Town.map,3,1", "4,14,Town.map,4,1"};
    QTest::newRow("row 1") << QPoint(17, 0) << QPoint(19, 0) << QString("Town.map")
                           << QStringList{"18,1,Town.map,18,14", "19,1,Town.map,19,14", "20,1,Town.map,20,14"};
    QTest::newRow("inner row") << QPoint(4, 8) << QPoint(5, 8) << QString("Town.map")
                               << QStringList{"5,9,Town.map,5,9", "6,9,Town.map,6,9"};
    // The answer is taken as typed, also where it looks like a placeholder.
    QTest::newRow("percent signs, column") << QPoint(19, 0) << QPoint(19, 1) << QString("50%1 off%4.map")
                                           << QStringList{"20,1,50%1 off%4.map,1,1", "20,2,50%1 off%4.map,1,2"};
    // Text put in by one QString::arg() call is searched again by the next in a chain, so a typed
    // %1 could be replaced there. It must come through unchanged, with the blanks at both ends.
    QTest::newRow("percent signs, row") << QPoint(0, 13) << QPoint(1, 13) << QString(" %1%2 ")
                                        << QStringList{"1,14, %1%2 ,1,1", "2,14, %1%2 ,2,1"};
}

// Drags along a strip after pressing Command12. The destination map is asked for once, and that
// one answer serves all cells of the strip.
void TestWarps::mirrorStrips()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    Editor e;
    ModalAnswerer answers;
    answers.typeText(answer);
    QTest::mouseClick(e.find<QPushButton>("Command12"), Qt::LeftButton);
    QCOMPARE(e.w->MSW, int16_t(-1));
    QList<QPoint> path;
    for (QPoint c = from; c != to;) {
        // Each comparison adds 0 or 1, so the path runs right and down one cell at a time: from
        // (1, 13) to (3, 13) it is (2, 13), (3, 13). A data row whose end lies left of or above
        // its start would never finish this loop.
        c += QPoint(to.x() > c.x(), to.y() > c.y());
        path << c;
    }
    drag(e, from, path);
    QCOMPARE(answers.log().titles, QStringList{"Destination Map?"});
    QCOMPARE(answers.log().texts, QStringList{"Please enter the destination map:"});
    QCOMPARE(kit::test::listTexts(e.w->List1), expected);
    QCOMPARE(e.w->MW, int16_t(0));
    QCOMPARE(e.w->MSW, int16_t(0));
    QVERIFY(!e.w->Shape3->isVisible());
}

void TestWarps::mirrorNeedsAStrip()
{
    Editor e;
    {
        // The braces end this answerer, with its unused answer, before the next one is set up.
        ModalAnswerer answers;
        answers.typeText("Town.map");   // must stay unused
        QTest::mouseClick(e.find<QPushButton>("Command12"), Qt::LeftButton);
        // The block is neither one column nor one row, so no question is asked, yet the release
        // still ends the mode.
        drag(e, {3, 3}, {{4, 4}});   // a block of 2 by 2
        QCOMPARE(answers.pending(), 1);
        QCOMPARE(e.w->MW, int16_t(0));
        QCOMPARE(e.w->MSW, int16_t(0));
    }
    // A blank answer adds nothing either, and also ends the mode.
    ModalAnswerer answers;
    answers.typeText("   ");
    QTest::mouseClick(e.find<QPushButton>("Command12"), Qt::LeftButton);
    e.moveToCell(3, 3);
    e.press(Qt::LeftButton, Editor::cellCentre(3, 3));
    // Two cells in one column do form a strip, so this time the question comes up and takes the
    // blank answer.
    e.moveToCell(3, 4);
    e.release(Qt::LeftButton, Editor::cellCentre(3, 4));
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(e.w->List1->count(), 0);
    QCOMPARE(e.w->MW, int16_t(0));
    QCOMPARE(e.w->MSW, int16_t(0));
}

// Double-clicking a warp line opens the editor filled from that line. "Ok" removes the old line
// and adds the new one at the end, so the order of the list changes.
void TestWarps::editMovesLineToEnd()
{
    Editor e;
    e.w->List1->addItems({"3,5,Cave.map,10,12", "4,4,B.map,1,1"});
    QListWidgetItem *item = e.w->List1->item(0);
    QList<EditorSeen> seen;
    ModalAnswerer answers;
    answers.then([&](QWidget *dlg) {
        auto *editor = qobject_cast<frmWarp *>(dlg);
        QCOMPARE(editor->txtMap->text(), QStringLiteral("Cave.map"));
        QCOMPARE(editor->txtDX->text(), QStringLiteral("10"));
        QCOMPARE(editor->txtDY->text(), QStringLiteral("12"));
        // The shared answer is built and run at once on this dialog. The checks above must come
        // before it, as it overwrites the fields.
        warpEditor(e.w.get(), &seen, "Cave.map", "10", "13")(dlg);
    });
    // The point is in viewport coordinates, which is why the clicks go to the viewport. It is
    // taken now, because the line leaves this place during the edit.
    const QPoint at = e.w->List1->visualItemRect(item).center();
    QTest::mouseClick(e.w->List1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(e.w->List1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].x, QStringLiteral("3"));
    QCOMPARE(seen[0].y, QStringLiteral("5"));
    // Unlike for a new warp, column and row of an existing line can be changed, and no red box is
    // shown.
    QVERIFY(!seen[0].locked);
    QVERIFY(!seen[0].redBoxShown);
    // The highlight set by the first click stays on cell 3,5: 2 * 32 = 64 and 4 * 32 = 128.
    QCOMPARE(e.w->Shape3->geometry(), QRect(64, 128, 32, 32));
    QCOMPARE(kit::test::listTexts(e.w->List1), (QStringList{"4,4,B.map,1,1", "3,5,Cave.map,10,13"}));
    // Editing is static and outlives the dialog: it stays -1 after "Ok" here, but is 0 after the
    // "Cancel" in cancelledEditKeepsLine().
    QCOMPARE(frmWarp::Editing, int16_t(-1));
}

void TestWarps::cancelledEditKeepsLine()
{
    Editor e;
    // The leading zeros show whether the line was left alone: put together again from numbers, it
    // would read "3,5,Cave.map,10,12".
    e.w->List1->addItems({"03,5,Cave.map,010,12", "4,4,B.map,1,1"});
    ModalAnswerer answers;
    answers.then(warpEditor(e.w.get(), nullptr));
    e.w->List1->setCurrentRow(0);
    Q_EMIT e.w->List1->itemDoubleClicked(e.w->List1->item(0));
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(kit::test::listTexts(e.w->List1), (QStringList{"03,5,Cave.map,010,12", "4,4,B.map,1,1"}));
    QCOMPARE(frmWarp::Editing, int16_t(0));
}

void TestWarps::deleteSelectsEntryBefore()
{
    Editor e;
    auto *del = e.find<QPushButton>("Command1");
    QTest::mouseClick(del, Qt::LeftButton);   // nothing selected: nothing happens
    e.w->List1->addItems({"1,1,A.map,1,1", "6,7,B.map,1,1"});
    // addItems() selects nothing, so this click finds no line to delete either.
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(e.w->List1->count(), 2);

    e.w->List1->setCurrentRow(1);
    // Selecting a line moves the highlight to its cell: "6,7" gives 5 * 32 = 160 and 6 * 32 = 192.
    QCOMPARE(e.w->Shape3->geometry(), QRect(160, 192, 32, 32));
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(kit::test::listTexts(e.w->List1), QStringList{"1,1,A.map,1,1"});
    QCOMPARE(e.w->List1->currentRow(), 0);
    // Checked besides the current row, because a list widget keeps the current item and the
    // selection apart.
    QVERIFY(e.w->List1->item(0)->isSelected());
    QCOMPARE(e.w->Shape3->geometry(), QRect(0, 0, 32, 32));
    QVERIFY(e.w->Shape3->isVisible());

    e.w->List1->addItem("6,7,B.map,1,1");
    e.w->List1->setCurrentRow(0);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(kit::test::listTexts(e.w->List1), QStringList{"6,7,B.map,1,1"});
    // The first line had none before it, so nothing is selected, although one line is left in the
    // list.
    QVERIFY(e.w->List1->selectedItems().isEmpty());
    // With no selection the highlight stays where it was.
    QCOMPARE(e.w->Shape3->geometry(), QRect(0, 0, 32, 32));
}

void TestWarps::clearAllWarpsAsks()
{
    Editor e;
    e.w->List1->addItems({"1,1,A.map,1,1", "2,2,A.map,1,1"});
    ModalAnswerer answers;
    // Answers are used in order: "No" must leave both lines, and "Yes" at the second click removes
    // them.
    answers.pressButton(QMessageBox::No).pressButton(QMessageBox::Yes);
    auto *clear = e.find<QPushButton>("Command13");
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(e.w->List1->count(), 2);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(e.w->List1->count(), 0);
    QCOMPARE(answers.log().titles, (QStringList{"Clear All Warps?", "Clear All Warps?"}));
    QCOMPARE(answers.log().texts.value(0), QStringLiteral("Are you sure you want to delete all warps in this level?"));
}

void TestWarps::unreadableLinesAreReported()
{
    Editor e;
    // Typed into the editor: letters as the destination row are accepted.
    {
        ModalAnswerer answers;
        answers.then(warpEditor(e.w.get(), nullptr, "Town.map", "2", "abc"));
        QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
        e.clickCell(Qt::LeftButton, 2, 4);
        QCOMPARE(kit::test::listTexts(e.w->List1), QStringList{"3,5,Town.map,2,abc"});
    }
    e.w->List1->addItems({"x,5,Town.map,1,1", "no commas"});
    // Hidden by hand, so that its visibility tells below whether a selection drew the highlight.
    e.w->Shape3->hide();

    ModalAnswerer answers;
    // One box each for selecting row 1, double-clicking row 0, selecting row 2 and double-clicking
    // row 2. Selecting row 0 raises none, since the highlight needs just the column and the row.
    for (int i = 0; i < 4; ++i)
        answers.pressButton(QMessageBox::Ok);
    e.w->List1->setCurrentRow(1);   // unreadable column
    QVERIFY(!e.w->Shape3->isVisible());
    e.w->List1->setCurrentRow(0);   // readable cell, unreadable destination row
    QVERIFY(e.w->Shape3->isVisible());
    Q_EMIT e.w->List1->itemDoubleClicked(e.w->List1->item(0));
    e.w->List1->setCurrentRow(2);   // no fields at all
    Q_EMIT e.w->List1->itemDoubleClicked(e.w->List1->item(2));
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(answers.log().titles, (QStringList{"Error", "Error", "Error", "Error"}));
    // No editor opened; nothing changed.
    QCOMPARE(e.w->List1->count(), 3);
    QVERIFY(!e.w->findChild<frmWarp *>());
}

void TestWarps::unreadableLinesNameTheirFault_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("edit");   // double-click, else click
    QTest::addColumn<QString>("message");
    // Column and row are readable here, so the first click highlights the cell without complaint
    // and the double click alone reports the fault.
    QTest::newRow("letters as destination row")
        << "List1" << "16,13,q.map,x,abc" << true
        << "The warp line \"16,13,q.map,x,abc\" cannot be edited: its destination row \"abc\" is not a number.";
    QTest::newRow("four fields") << "List1" << "3,5,Town.map,1" << true
                                 << "cannot be edited: it needs a column, a row, a map, a destination column and a "
                                    "destination row.";
    QTest::newRow("letters as column") << "List1" << "x,5,Town.map,1,1" << false
                                       << "cannot be highlighted: its column \"x\" is not a number.";
    // 40000 is a number, but it exceeds 32767, the largest signed 16-bit value, so the message
    // gives the range.
    QTest::newRow("row past 16 bits") << "List1" << "3,40000,Town.map,1,1" << false
                                      << "its row \"40000\" is not a number from -32768 to 32767.";
    QTest::newRow("no commas") << "List1" << "no commas" << false << "it has no comma after its column.";
    QTest::newRow("sign with letters as row") << "lstSigns" << "4,seven,Hi" << false
                                              << "The sign line \"4,seven,Hi\" cannot be highlighted: its row "
                                                 "\"seven\" is not a number.";
}

void TestWarps::unreadableLinesNameTheirFault()
{
    QFETCH(QString, list);
    QFETCH(QString, line);
    QFETCH(bool, edit);
    QFETCH(QString, message);
    Editor e;
    auto *entries = e.find<QListWidget>(list);
    entries->addItem(line);
    ModalAnswerer answers;
    // Two answers are queued although one box is expected: a second box would be answered as well,
    // and the count below would then show it.
    answers.pressButton(QMessageBox::Ok).pressButton(QMessageBox::Ok);
    const QPoint at = entries->visualItemRect(entries->item(0)).center();
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, at);
    if (edit)
        QTest::mouseDClick(entries->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(answers.log().answered, 1);
    QCOMPARE(answers.log().titles.first(), QStringLiteral("Error"));
    // Some data rows give just a part of the message, hence contains() and not an exact
    // comparison.
    QVERIFY2(answers.log().texts.first().contains(message), qPrintable(answers.log().texts.first()));
    QCOMPARE(kit::test::listTexts(entries), QStringList{line});
    QVERIFY(!e.w->findChild<frmWarp *>());
}

// Releasing the right button without a press opens the editor for the highlighted cell, 8,3, and
// not for cell (1, 1) under the pointer.
void TestWarps::rightReleaseAfterHighlightOpensEditor()
{
    Editor e;
    e.w->List1->addItem("8,3,A.map,1,1");
    e.w->List1->setCurrentRow(0);
    QList<EditorSeen> seen;
    ModalAnswerer answers;
    answers.then(warpEditor(e.w.get(), &seen));
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    e.moveToCell(1, 1);
    e.release(Qt::RightButton, Editor::cellCentre(1, 1));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].x + u',' + seen[0].y, QStringLiteral("8,3"));
    QCOMPARE(e.w->MW, int16_t(0));
}

// Enter on a focused "Cancel" cancels; from a text box it takes "Ok", the default button.
void TestWarps::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("added");
    // The names are looked up with findChild(), so they must match the object names of the
    // editor's widgets.
    QTest::newRow("Cancel") << "Command2" << false;
    QTest::newRow("Ok") << "Command1" << true;
    QTest::newRow("a text box") << "txtDY" << true;
}
void TestWarps::enterPressesTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(bool, added);
    Editor e;
    ModalAnswerer answers;
    bool closed = false;
    answers.then([&](QWidget *dlg) {
        auto *editor = qobject_cast<frmWarp *>(dlg);
        QVERIFY(editor);
        QTest::keyClicks(editor->txtMap, "Cave.map");
        QTest::keyClicks(editor->txtDX, "2");
        QTest::keyClicks(editor->txtDY, "4");
        auto *target = editor->findChild<QWidget *>(focus);
        target->setFocus(Qt::TabFocusReason);
        // focusWidget() reports the focus inside the dialog, so this check does not need the
        // dialog to be the active window.
        QCOMPARE(editor->focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
        closed = !editor->isVisible();
        // A dialog left open would keep clickCell() below from returning, so it is cancelled by
        // hand and the failure is reported through closed afterwards.
        if (!closed)
            QTest::mouseClick(editor->Command2, Qt::LeftButton);
    });
    QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
    e.clickCell(Qt::LeftButton, 0, 0);
    QCOMPARE(answers.pending(), 0);
    QVERIFY(closed);
    QCOMPARE(kit::test::listTexts(e.w->List1), added ? QStringList{"1,1,Cave.map,2,4"} : QStringList{});
}

QTEST_MAIN(TestWarps)
#include "tst_warps.moc"
