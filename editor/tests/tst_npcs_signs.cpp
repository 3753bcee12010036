// NPCs and signs through the real canvas, questions and lists.
#include "editortest.h"
#include "lists.h"
#include "modal.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>

using namespace tarrow;
using tarrow::test::Editor;
using kit::test::ModalAnswerer;

namespace {

// A 1 by 1 GIF picture.
const QByteArray TinyGif = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90401000000002c00000000010001000002024401003b");

// QVERIFY returns from this helper alone, so a failure here is recorded but the calling test runs
// on without the picture. WriteOnly truncates, so a second call with the same name replaces the
// bytes. The picture is 1 by 1 while the tests expect boxes of 32 by 32 or more, so an NPC's size
// must come from the mouse and not from its picture.
void putPicture(const Editor &e, const QString &name, const QByteArray &bytes = TinyGif)
{
    // The name is appended with no separator, so dataDir() has to end with one.
    QFile f(e.w->paths().dataDir(QStringLiteral("Images")) + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// "Add NPC", a press on one cell, moves to `to` (pixels) and the release there, with the
// three answers queued on `answers`.
void addNpc(const Editor &e, ModalAnswerer &answers, QPoint cell, QPoint to, const QStringList &replies,
            bool thenReport = false)
{
    // The answers are queued before the first mouse event because the questions are modal: once
    // one opens, the mouse call does not return until it is answered. A null string means cancel,
    // while an empty but non-null string would be typed and accepted.
    for (const QString &r : replies) {
        if (r.isNull())
            answers.cancel();
        else
            answers.typeText(r);
    }
    // Answers are used in the order they were queued, so the OK for an error box has to come after
    // the three replies.
    if (thenReport)
        answers.pressButton(QMessageBox::Ok);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command9")), Qt::LeftButton);
    e.moveToCell(cell.x(), cell.y());
    e.press(Qt::LeftButton, Editor::cellCentre(cell.x(), cell.y()));
    // With `to` at the cell's centre no move is sent between press and release. That is the plain
    // click, which leaves the box at one cell, 32 by 32.
    if (to != Editor::cellCentre(cell.x(), cell.y()))
        e.moveTo(to);
    e.release(Qt::LeftButton, to);
}

} // namespace

// Every test slot builds its own Editor, so no map, list or mode carries over from one to the
// next. A slot ending in _data fills the table for the slot of the same name, which then runs once
// for each row. The ModalAnswerer has to exist before the click that opens a dialog.
class TestNpcsSigns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void npcByClick();
    void npcByDrag();
    void npcNeverGetsANegativeSize();
    void anyCancelledQuestionAddsNothing_data();
    void anyCancelledQuestionAddsNothing();
    void unloadablePictureIsReported_data();
    void unloadablePictureIsReported();
    void deletingRenumbersPictures();
    void deleteSelectsFirstEntry();
    void signKeepsTextAsTyped();
    void signKeepsALongText();
    void blankSignCancels();
    void signAfterLineTool_data();
    void signAfterLineTool();
    void selectTileOnEmptyCellPlacesNoSign();
    void signInWarpModeEndsWarpMode();
    void signHighlightAndDelete();
    void staleCellPlacesNothing_data();
    void staleCellPlacesNothing();
};

// The questions come as name, picture, script, but the list line holds name, script, picture,
// column, row, height, width. A change to either order has to keep the two apart.
void TestNpcsSigns::npcByClick()
{
    Editor e;
    putPicture(e, "guard.gif");
    ModalAnswerer answers;
    addNpc(e, answers, {3, 2}, Editor::cellCentre(3, 2), {"guard", "guard.gif", "guard.npc"});
    QCOMPARE(answers.log().titles, (QStringList{"Name?", "Gif To Use?", "Script To Use?"}));
    QCOMPARE(answers.log().texts,
             (QStringList{"Please enter a name for the NPC:",
                          "Please enter a gifname in the images directory for the NPC: (ie. bob.gif)",
                          "Please enter the filename of the NPC script to use: (ie. bob.npc)"}));
    QCOMPARE(kit::test::listTexts(e.w->lstNPCs), QStringList{"guard,guard.npc,guard.gif,3,2,32,32"});
    CanvasPicture *pic = e.canvas()->imgNPC(1);
    QVERIFY(pic);
    QVERIFY(pic->isVisible());
    // Cells are 32 pixels wide and high, so cell (3,2) starts at 3*32 = 96 and 2*32 = 64.
    QCOMPARE(pic->geometry(), QRect(96, 64, 32, 32));
    QCOMPARE(pic->toolTip(), QStringLiteral("guard"));
    // (100,70) lies inside the picture, which covers 96 to 127 across and 64 to 95 down.
    QCOMPARE(e.canvas()->toolTipAt(QPoint(100, 70)), QStringLiteral("guard"));
    QVERIFY(!e.w->shpNPC->isVisible());
    QCOMPARE(e.w->MN, int16_t(0));
    QCOMPARE(e.w->MD, int16_t(0));
    // The press that places an NPC must not lay a tile under it as well.
    QCOMPARE(e.paintedCells(), 0);
}

// The rectangle is anchored at the pressed cell's top left corner, not at the mouse. Cell (1,1)
// starts at (32,32), so a release at (100,90) gives a width of 100-32 = 68 and a height of 90-32 =
// 58.
void TestNpcsSigns::npcByDrag()
{
    Editor e;
    putPicture(e, "bob.gif");
    ModalAnswerer answers;
    addNpc(e, answers, {1, 1}, QPoint(100, 90), {"Bob", "bob.gif", "bob.npc"});
    // The line ends in height, then width: 58,68. QRect below takes them the other way round.
    QCOMPARE(kit::test::listTexts(e.w->lstNPCs), QStringList{"Bob,bob.npc,bob.gif,1,1,58,68"});
    QCOMPARE(e.canvas()->imgNPC(1)->geometry(), QRect(32, 32, 68, 58));
}

void TestNpcsSigns::npcNeverGetsANegativeSize()
{
    Editor e;
    putPicture(e, "bob.gif");
    ModalAnswerer answers;
    // Cancels are queued for whatever the release asks, so no dialog is left waiting and the list
    // stays empty.
    answers.cancel().cancel().cancel();
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command9")), Qt::LeftButton);
    e.moveToCell(5, 5);
    e.press(Qt::LeftButton, Editor::cellCentre(5, 5));
    // The anchor is (160,160), so the plain differences would be -60 and -40; both are held at 0.
    e.moveTo(QPoint(100, 120));   // above and left of the anchor
    QCOMPARE(e.w->shpNPC->width(), 0);
    QCOMPARE(e.w->shpNPC->height(), 0);
    // Once at 0 the rectangle keeps its size for this drag.
    e.moveTo(QPoint(300, 300));
    // Measured afresh from the anchor, this point would give 140 by 140.
    QCOMPARE(e.w->shpNPC->geometry(), QRect(160, 160, 0, 0));
    e.release(Qt::LeftButton, QPoint(300, 300));
    QCOMPARE(e.w->lstNPCs->count(), 0);
}

void TestNpcsSigns::anyCancelledQuestionAddsNothing_data()
{
    QTest::addColumn<QStringList>("replies");
    // QString() is null, which addNpc turns into a cancel; "" would count as typed text.
    QTest::newRow("name") << QStringList{QString(), "bob.gif", "bob.npc"};
    QTest::newRow("picture") << QStringList{"Bob", QString(), "bob.npc"};
    QTest::newRow("script") << QStringList{"Bob", "bob.gif", QString()};
}

void TestNpcsSigns::anyCancelledQuestionAddsNothing()
{
    QFETCH(QStringList, replies);
    Editor e;
    putPicture(e, "bob.gif");
    ModalAnswerer answers;
    addNpc(e, answers, {2, 2}, Editor::cellCentre(2, 2), replies);
    // All three questions are asked every time.
    QCOMPARE(answers.log().answered, 3);
    QCOMPARE(e.w->lstNPCs->count(), 0);
    // imgNPC() counts from 1 and gives null for a number that has no picture.
    QVERIFY(!e.canvas()->imgNPC(1));
    QCOMPARE(e.w->MN, int16_t(0));
    // The orange box stays until the next NPC rectangle starts.
    QVERIFY(e.w->shpNPC->isVisible());
    QCOMPARE(e.w->shpNPC->geometry(), QRect(64, 64, 32, 32));
}

void TestNpcsSigns::unloadablePictureIsReported_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("missing") << "nobody.gif";
    // This file exists but its bytes are no image, so finding the file is not enough to accept it.
    QTest::newRow("not a picture") << "broken.gif";
    QTest::newRow("outside the images folder") << "../Maps/bob.gif";
}

void TestNpcsSigns::unloadablePictureIsReported()
{
    QFETCH(QString, picture);
    Editor e;
    putPicture(e, "broken.gif", "not a picture at all");
    // A valid GIF is written here, so in the row "outside the images folder" the refusal can come
    // only from where the file lies, not from what it holds.
    QFile outside(e.w->paths().dataDir(QStringLiteral("Maps")) + "bob.gif");
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write(TinyGif);
    // Closing flushes the buffered bytes to disk before the editor looks for the file.
    outside.close();

    ModalAnswerer answers;
    addNpc(e, answers, {2, 2}, Editor::cellCentre(2, 2), {"Bob", picture, "bob.npc"}, true);
    // The report comes after the three questions.
    QCOMPARE(answers.log().answered, 4);
    // Index 3 is the fourth dialog, after the three questions. value() gives an empty string if
    // there were fewer, so the check fails instead of reading past the end.
    QCOMPARE(answers.log().titles.value(3), QStringLiteral("Error"));
    QCOMPARE(e.w->lstNPCs->count(), 0);
    QVERIFY(!e.canvas()->imgNPC(1));
    QCOMPARE(e.w->MN, int16_t(0));
}

// A picture's number is its list row plus 1, and this must hold after a delete. NPCs a, b and c
// stand in columns 0, 3 and 6; once a and b are gone, c has to answer to number 1 with its own
// name and place.
void TestNpcsSigns::deletingRenumbersPictures()
{
    Editor e;
    putPicture(e, "a.gif");
    for (int i = 0; i < 3; ++i) {
        // A new answerer for each round starts with an empty queue and log.
        ModalAnswerer answers;
        const QString name = QString(QChar(u'a' + i));
        addNpc(e, answers, {i * 3, 1}, Editor::cellCentre(i * 3, 1), {name, "a.gif", name + ".npc"});
    }
    QCOMPARE(e.w->lstNPCs->count(), 3);
    auto *del = e.find<QPushButton>(QStringLiteral("Command10"));
    e.w->lstNPCs->setCurrentRow(0);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(e.w->lstNPCs->currentRow(), 0);
    // The first delete left row 0 current, so this second click removes b with no new selection.
    QTest::mouseClick(del, Qt::LeftButton);

    QCOMPARE(kit::test::listTexts(e.w->lstNPCs), QStringList{"c,c.npc,a.gif,6,1,32,32"});
    QCOMPARE(e.canvas()->imgNPC(1)->toolTip(), QStringLiteral("c"));
    QCOMPARE(e.canvas()->imgNPC(1)->geometry(), QRect(192, 32, 32, 32));
    QVERIFY(!e.canvas()->imgNPC(2));
    // (10,40) lies in cell (0,1), where a stood; its tooltip must go with its picture.
    QVERIFY(e.canvas()->toolTipAt(QPoint(10, 40)).isEmpty());

    // An NPC added after deletes takes the next free number, 2, and must not disturb c at number
    // 1.
    ModalAnswerer answers;
    addNpc(e, answers, {10, 10}, Editor::cellCentre(10, 10), {"d", "a.gif", "d.npc"});
    QCOMPARE(e.canvas()->imgNPC(1)->toolTip(), QStringLiteral("c"));
    QCOMPARE(e.canvas()->imgNPC(2)->toolTip(), QStringLiteral("d"));
    QCOMPARE(e.canvas()->imgNPC(2)->geometry(), QRect(320, 320, 32, 32));
}

void TestNpcsSigns::deleteSelectsFirstEntry()
{
    Editor e;
    putPicture(e, "a.gif");
    for (int i = 0; i < 3; ++i) {
        ModalAnswerer answers;
        addNpc(e, answers, {i, 0}, Editor::cellCentre(i, 0), {QString::number(i), "a.gif", "s.npc"});
    }
    auto *del = e.find<QPushButton>(QStringLiteral("Command10"));
    // clearSelection() leaves the current row as it is, so the delete button has to go by the
    // selection.
    e.w->lstNPCs->clearSelection();
    QTest::mouseClick(del, Qt::LeftButton);   // nothing selected
    QCOMPARE(e.w->lstNPCs->count(), 3);
    e.w->lstNPCs->setCurrentRow(2);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(e.w->lstNPCs->count(), 2);
    // After removing the last row, the selection goes to the first entry and not to the neighbour.
    // Qt keeps the current row and the selection apart, so both are checked.
    QCOMPARE(e.w->lstNPCs->currentRow(), 0);
    QVERIFY(e.w->lstNPCs->item(0)->isSelected());
    QVERIFY(!e.canvas()->imgNPC(3));
    QCOMPARE(e.canvas()->imgNPC(2)->toolTip(), QStringLiteral("1"));
}

// A sign line is column, row and text, with both numbers counted from 1: cell (3,6) becomes 4,7.
// Only the first two commas separate fields, so commas in the text stay, as do the spaces at both
// ends.
void TestNpcsSigns::signKeepsTextAsTyped()
{
    Editor e;
    ModalAnswerer answers;
    // clickCell() returns only after the dialog has closed, so the boxes can be checked during the
    // question only from inside this step.
    answers.then([&](QWidget *dlg) {
        // The green box marks the cell while the question is asked.
        QVERIFY(e.w->Shape5->isVisible());
        QCOMPARE(e.w->Shape5->geometry(), QRect(96, 192, 32, 32));
        QVERIFY(!e.w->Shape2->isVisible());
        auto *in = qobject_cast<QInputDialog *>(dlg);
        in->setTextValue("  Welcome, stranger,  ");
        in->accept();
    });
    // With a slot chosen, a press handled as painting would show up in paintedCells() below.
    e.chooseSlot(3);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    QCOMPARE(e.w->MS, int16_t(-1));
    e.clickCell(Qt::LeftButton, 3, 6);
    QCOMPARE(answers.log().titles, QStringList{"Sign Text"});
    QCOMPARE(answers.log().texts, QStringList{"What will the sign say?"});
    QCOMPARE(kit::test::listTexts(e.w->lstSigns), QStringList{"4,7,  Welcome, stranger,  "});
    QCOMPARE(e.w->MS, int16_t(0));
    QVERIFY(!e.w->Shape5->isVisible());
    QVERIFY(e.w->Shape2->isVisible());
    // The sign press painted nothing.
    QCOMPARE(e.paintedCells(), 0);
}

void TestNpcsSigns::signKeepsALongText()
{
    // Longer than a line edit takes by default; pasted, with more typed after it.
    const QString text = QStringLiteral("Hear ye, ") + QString(40000, u'a');
    QGuiApplication::clipboard()->setText(text);
    Editor e;
    ModalAnswerer answers;
    answers.then([](QWidget *dlg) {
        auto *edit = dlg->findChild<QLineEdit *>();
        QVERIFY(edit);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("men!"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    e.clickCell(Qt::LeftButton, 3, 6);
    QCOMPARE(answers.pending(), 0);
    QCOMPARE(e.w->lstSigns->count(), 1);
    const QString sign = e.w->lstSigns->item(0)->text();
    // 4 characters of "4,7,", the 40009 pasted ones and 4 of "men!" make 40017.
    QCOMPARE(sign.size(), 4 + text.size() + 4);
    QVERIFY(sign == QStringLiteral("4,7,") + text + QStringLiteral("men!"));
}

// Text made only of spaces adds no sign even though the dialog is accepted, and the sign mode
// ends. The test for blank text must not trim what is stored, since signKeepsTextAsTyped expects
// the outer spaces.
void TestNpcsSigns::blankSignCancels()
{
    Editor e;
    ModalAnswerer answers;
    answers.typeText("    ");
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    e.clickCell(Qt::LeftButton, 1, 1);
    QCOMPARE(e.w->lstSigns->count(), 0);
    QCOMPARE(e.w->MS, int16_t(0));
    QVERIFY(!e.w->Shape5->isVisible());
}

void TestNpcsSigns::signAfterLineTool_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("line");
    // Both rows click cell (3,8). The line tool fills the row or column first, and the sign then
    // lands on the last cell filled: column 19, row 8 gives 20,9, while column 3, row 13 gives
    // 4,14.
    QTest::newRow("horizontal") << "Option1" << "20,9,Road";
    QTest::newRow("vertical") << "Option2" << "4,14,Road";
}

void TestNpcsSigns::signAfterLineTool()
{
    QFETCH(QString, option);
    QFETCH(QString, line);
    Editor e;
    ModalAnswerer answers;
    answers.typeText("Road");
    e.selectTool(qPrintable(option));
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    e.clickCell(Qt::RightButton, 3, 8);
    QCOMPARE(kit::test::listTexts(e.w->lstSigns), QStringList{line});
    // A full row is 20 cells and a full column 14, so the line is painted as well as the sign
    // placed.
    QCOMPARE(e.paintedCells(), option == QLatin1String("Option1") ? 20 : 14);
}

// Unlike signAfterLineTool, no line tool is chosen here, so the right press asks nothing and the
// sign mode stays on for the next click.
void TestNpcsSigns::selectTileOnEmptyCellPlacesNoSign()
{
    Editor e;
    ModalAnswerer answers;
    answers.typeText("never asked");
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    e.clickCell(Qt::RightButton, 3, 3);
    QCOMPARE(answers.pending(), 1);
    QCOMPARE(e.w->MS, int16_t(-1));
}

void TestNpcsSigns::signInWarpModeEndsWarpMode()
{
    Editor e;
    ModalAnswerer answers;
    // Answers are taken in order, so one still pending at the end is this cancel, which shows that
    // just one dialog opened.
    answers.typeText("Gate").cancel();   // the second must stay unused: no warp editor
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);
    QTest::mouseClick(e.find<QPushButton>(QStringLiteral("Command11")), Qt::LeftButton);
    e.clickCell(Qt::LeftButton, 7, 7);
    QCOMPARE(kit::test::listTexts(e.w->lstSigns), QStringList{"8,8,Gate"});
    QCOMPARE(answers.pending(), 1);
    QCOMPARE(e.w->MW, int16_t(0));
    QCOMPARE(e.w->List1->count(), 0);
}

void TestNpcsSigns::signHighlightAndDelete()
{
    Editor e;
    // The lines go straight into the list, so one without numbers can stand there too.
    e.w->lstSigns->addItems({"4,7,Welcome, stranger", "x,y,broken", "20,14,End"});
    e.w->lstSigns->setCurrentRow(0);
    QVERIFY(e.w->Shape5->isVisible());
    QCOMPARE(e.w->Shape5->geometry(), QRect(96, 192, 32, 32));
    {
        // The block gives this answerer a log that holds only the report for the broken line.
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        e.w->lstSigns->setCurrentRow(1);
        QCOMPARE(answers.log().titles, QStringList{"Error"});
        // A line that cannot be read leaves the box where the last good line put it.
        QCOMPARE(e.w->Shape5->geometry(), QRect(96, 192, 32, 32));
    }
    auto *del = e.find<QPushButton>(QStringLiteral("Command14"));
    e.w->lstSigns->setCurrentRow(2);
    // 20,14 is the last cell: (20-1)*32 = 608 and (14-1)*32 = 416.
    QCOMPARE(e.w->Shape5->geometry(), QRect(608, 416, 32, 32));
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(kit::test::listTexts(e.w->lstSigns), (QStringList{"4,7,Welcome, stranger", "x,y,broken"}));
    QVERIFY(!e.w->Shape5->isVisible());
    // Unlike the NPC list, which goes to its first entry, this list has no selection after a
    // delete, so a second click removes nothing.
    QVERIFY(e.w->lstSigns->selectedItems().isEmpty());
    // Nothing selected: nothing removed, the green box stays hidden.
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(e.w->lstSigns->count(), 2);
}

// The values lie just outside the map when cells count from 1 to 20 across and 1 to 14 down.
void TestNpcsSigns::staleCellPlacesNothing_data()
{
    QTest::addColumn<QString>("button");   // the mode's button
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::newRow("warp, column 0") << "Command3" << 0 << 4;
    QTest::newRow("warp, row 0") << "Command3" << 4 << 0;
    QTest::newRow("NPC, column 0") << "Command9" << 0 << 4;
    QTest::newRow("NPC, row 0") << "Command9" << 4 << 0;
    QTest::newRow("sign, column 0") << "Command11" << 0 << 4;
    QTest::newRow("sign, row 0") << "Command11" << 4 << 0;
    QTest::newRow("sign, column 21") << "Command11" << 21 << 4;
    QTest::newRow("sign, row 15") << "Command11" << 4 << 15;
}

void TestNpcsSigns::staleCellPlacesNothing()
{
    QFETCH(QString, button);
    QFETCH(int, x1);
    QFETCH(int, y1);
    Editor e;
    ModalAnswerer answers;
    // Three answers cover even the NPC mode, which asks the most; all three must still be pending
    // after the release.
    answers.typeText("never asked").typeText("never asked").typeText("never asked");
    QTest::mouseClick(e.find<QPushButton>(button), Qt::LeftButton);
    // The values are set after the mode button and right before the press, with no mouse move
    // between that could replace them.
    e.w->X1 = x1;
    e.w->Y1 = int16_t(y1);
    // No move: the press finds the working cell as a flood or a load left it.
    e.press(Qt::LeftButton, Editor::cellCentre(4, 4));
    QCOMPARE(e.w->MD, int16_t(0));
    e.release(Qt::LeftButton, Editor::cellCentre(4, 4));
    QCOMPARE(answers.pending(), 3);
    QCOMPARE(e.w->List1->count() + e.w->lstNPCs->count() + e.w->lstSigns->count(), 0);
    QVERIFY(!e.w->Shape3->isVisible());
    QVERIFY(!e.w->shpNPC->isVisible());
    QVERIFY(!e.w->Shape5->isVisible());
}

// The macro builds a QApplication, which widgets need, and runs the slots. The .moc include below
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestNpcsSigns)
#include "tst_npcs_signs.moc"
