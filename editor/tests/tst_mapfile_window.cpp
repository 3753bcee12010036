// Save Map, New Map and Load Map through the main window's own buttons and dialogs.
#include "editortest.h"
#include "lists.h"

#include "files.h"
#include "modal.h"
#include "core/textdata.h"
#include "ui/frmload.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tarrow;
using kit::test::ModalAnswerer;
using tarrow::test::Editor;

namespace {

// A dialog answer: choose a file in the map chooser and press "Load".
ModalAnswerer::Answer chooseAndLoad(const QString &name)
{
    // The name is captured by value because the answer runs later, when the dialog opens, and by
    // then the caller's argument may be gone. A failed check in here leaves only this lambda, so
    // the dialog stays unanswered by it.
    return [name](QWidget *w) {
        auto *chooser = qobject_cast<frmLoad *>(w);
        QVERIFY(chooser);
        // An exact match that must be found once: a missing file or one listed twice fails here,
        // before items.first() is used.
        const auto items = chooser->File1->findItems(name, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        chooser->File1->setCurrentItem(items.first());
        QTest::mouseClick(chooser->Command1, Qt::LeftButton);
    };
}

// A map of floor 4 everywhere with a title and no entries yet.
MapDocument groundMap(const QString &title)
{
    MapDocument doc;
    doc.title = title;
    for (auto &c : doc.cells)
        c = "4";
    return doc;
}

// Adds to the Editor fixture the two folders the tests write into, a ready sample map and a save
// step. Each test function makes its own instance.
struct MapEditor : Editor
{
    QString maps() const { return kit.path() + "/Maps/"; }
    QString images() const { return kit.path() + "/Images/"; }

    // A map painted with every cell, a title, music and an entry in every list.
    void paintSample()
    {
        // The order matters: Command4 is pressed first and the single cells are painted
        // afterwards, so slots 1 and 30 lie on top of slot 3. Cells count from 0 here, so 19, 13
        // is the last one of a map 20 wide and 14 high.
        chooseSlot(3);
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        chooseSlot(1);
        clickCell(Qt::LeftButton, 0, 0);
        clickCell(Qt::LeftButton, 19, 13);
        chooseSlot(30);
        clickCell(Qt::LeftButton, 7, 5);
        QLineEdit *title = find<QLineEdit>("txtMapName");
        title->clear();
        QTest::keyClicks(title, "Harbour, east side");
        QTest::keyClicks(find<QLineEdit>("txtMusic"), "harbour.mid");
        // The second warp goes in last on purpose: the tests expect the marker and MapName to
        // follow the last line of the list.
        w->List1->addItems({"3,5,Cave.map,10,12", "20,1,Next.map,1,1"});
        QImage pic(16, 16, QImage::Format_RGB32);
        pic.fill(Qt::blue);
        // The picture has to be on disk before LoadNPC3 gets the line that names it.
        QVERIFY(pic.save(images() + "guard.png"));
        // The list line and the picture on the canvas are two separate things, so the same text is
        // given to both. Fields four and five are the cell counted from 0, and the last two are
        // height and then width: 3,2,32,64 is expected at x 96, y 64, 64 wide and 32 high.
        w->lstNPCs->addItem("guard,guard.npc,guard.png,3,2,32,64");
        QVERIFY(w->LoadNPC3("guard,guard.npc,guard.png,3,2,32,64"));
        // The first sign has a comma inside its text, so a reader that split the whole line at
        // commas would lose part of it on the way back.
        w->lstSigns->addItems({"4,7,Welcome, stranger", "1,1,Second"});
    }

    // The answers must be queued before the call, since the click does not return while a modal
    // dialog is open. None may be left over afterwards, so a test that queues spare answers has to
    // click Command2 itself. A failed check here returns to the caller, which carries on.
    void save(ModalAnswerer &answers)
    {
        QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(answers.pending(), 0);
    }
};

} // namespace

class TstMapFileWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savedNewLoadedGivesTheSameMap()
    {
        MapEditor e;
        e.paintSample();
        // Both the drawn picture and the document are kept, because a load could restore the data
        // and still draw it wrongly, or the other way round.
        const QImage canvas = e.canvas()->picture();
        const MapDocument before = e.w->currentDocument();
        {
            ModalAnswerer answers;
            answers.typeText("Harbour.map");
            e.save(answers);
            QCOMPARE(answers.log().titles, QStringList{"Save Map"});
            QCOMPARE(answers.log().texts, QStringList{"Please enter a filename for the map: (ie. 'Map1.map')"});
        }
        const QByteArray bytes = kit::test::readFile(e.maps() + "Harbour.map");
        // The expected bytes come from the document taken before the save, so this also shows that
        // saving wrote what was on screen at that time.
        QCOMPARE(bytes, mapFileBytes(before));
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Harbour.map"));
        // The last entry of every list is selected after a save.
        QCOMPARE(e.w->List1->currentRow(), 1);
        QCOMPARE(e.w->lstNPCs->currentRow(), 0);
        QCOMPARE(e.w->lstSigns->currentRow(), 1);
        QVERIFY(e.w->Shape3->isVisible());
        // Warp cells count from 1 and are 32 pixels wide: column 20 of the last warp gives (20 -
        // 1) * 32 = 608, and row 1 gives 0. The sign at 1,1 gives 0, 0 in the same way.
        QCOMPARE(e.w->Shape3->geometry(), QRect(608, 0, 32, 32));
        QVERIFY(e.w->Shape5->isVisible());
        QCOMPARE(e.w->Shape5->geometry(), QRect(0, 0, 32, 32));

        // No answers are queued for New Map, so this step counts on it asking nothing, even with a
        // map full of work.
        QTest::mouseClick(e.find<QPushButton>("Command6"), Qt::LeftButton);
        QCOMPARE(e.paintedCells(), 0);
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Unsaved Map"));
        QVERIFY(e.w->txtMapName->text().isEmpty() && e.w->txtMusic->text().isEmpty());
        QVERIFY(e.w->List1->count() == 0 && e.w->lstNPCs->count() == 0 && e.w->lstSigns->count() == 0);
        QVERIFY(!e.canvas()->imgNPC(1));
        // Without this, the picture comparison after the load could pass simply because the canvas
        // had not been cleared.
        QVERIFY(e.canvas()->picture() != canvas);

        {
            ModalAnswerer answers;
            answers.then(chooseAndLoad("Harbour.map"));
            QTest::mouseClick(e.find<QPushButton>("Command5"), Qt::LeftButton);
            QCOMPARE(answers.log().titles, QStringList{"Load File"});
        }
        QCOMPARE(e.canvas()->picture(), canvas);
        QCOMPARE(e.w->currentDocument(), before);
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Harbour.map"));
        QCOMPARE(e.w->MapWidth, int16_t(20));
        QCOMPARE(e.w->MapHeight, int16_t(14));
        // The expected name is the target in the last warp line, 20,1,Next.map,1,1, and not the
        // name of the loaded file.
        QCOMPARE(e.w->MapName, QString("Next.map"));
        // One comma follows each of the 20 * 14 = 280 cells, the last one included.
        QCOMPARE(e.w->TotalMapData.count(u','), 280);
        QVERIFY(e.w->TotalMapData.endsWith(u','));
        CanvasPicture *npc = e.canvas()->imgNPC(1);
        QVERIFY(npc && npc->isVisible());
        QCOMPARE(npc->geometry(), QRect(96, 64, 64, 32));
        QCOMPARE(npc->toolTip(), QString());

        // Saving again offers the loaded name and writes the same bytes.
        {
            ModalAnswerer answers;
            // The dialog is accepted without typing, so the file name used is the one already
            // offered.
            answers.then([](QWidget *w) {
                auto *in = qobject_cast<QInputDialog *>(w);
                QVERIFY(in);
                QCOMPARE(in->textValue(), QString("Harbour.map"));
                in->accept();
            });
            e.save(answers);
        }
        QCOMPARE(kit::test::readFile(e.maps() + "Harbour.map"), bytes);
    }

    // The change column picks what is spoiled in the sample map. The last two rows leave it empty:
    // their map is good, and the refusal comes from the typed name.
    void saveRefuses_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("answer");   // to the file name question; empty: not asked
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty cell") << "cell" << "" << "Error" << "Please fill in all the spaces with tiles.";
        QTest::newRow("blank title") << "title" << "" << "Error Saving" << "Please entitle your map.";
        QTest::newRow("comma in music") << "music" << "" << "Error Saving" << "The music file name cannot hold a comma.";
        // The sample already holds two warps, so the added one is reported as number 3, counted
        // from 1.
        QTest::newRow("letters as warp row") << "warp" << "" << "Error Saving" << "Warp 3";
        QTest::newRow("name with a folder") << "" << "../Elsewhere.map" << "Error Saving" << "cannot hold \"/\"";
        QTest::newRow("dot dot") << "" << ".." << "Error Saving" << "not a file name";
    }
    void saveRefuses()
    {
        QFETCH(QString, change);
        QFETCH(QString, answer);
        QFETCH(QString, title);
        QFETCH(QString, message);
        MapEditor e;
        e.paintSample();
        // Index 279 is the last cell, 13 * 20 + 19, so a check that stopped early would miss the
        // gap.
        if (change == "cell")
            e.w->txtBoxes.setText(279, QString());
        else if (change == "title")
            e.w->txtMapName->setText("   ");
        else if (change == "music")
            e.w->txtMusic->setText("a,b.mid");
        else if (change == "warp")
            e.w->List1->addItem("1,1,Town.map,2,three");
        ModalAnswerer answers;
        // Answers are used in the order they are queued: the file name is asked for before the
        // message about it appears. In the rows without an answer, the message is the first
        // dialog.
        if (!answer.isEmpty())
            answers.typeText(answer);
        answers.pressButton(QMessageBox::Ok);
        e.save(answers);
        QCOMPARE(answers.log().titles.last(), title);
        QVERIFY2(answers.log().texts.last().contains(message), qPrintable(answers.log().texts.last()));
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Unsaved Map"));
        // Looking only in Maps would not be enough: "../Elsewhere.map" would land one folder up,
        // which the next check covers.
        QCOMPARE(QDir(e.maps()).entryList(QDir::Files), QStringList{});
        QVERIFY(!QFile::exists(e.kit.path() + "/Elsewhere.map"));
        // Focus may arrive only after events have been handled, so the check is repeated for a
        // while instead of made once.
        if (change == "title")
            QTRY_COMPARE(e.w->focusWidget(), static_cast<QWidget *>(e.w->txtMapName));
    }

    // Selecting the last entries after a save runs the lists' click once each, so a last
    // line that cannot be highlighted is reported once.
    void saveHighlightsTheLastEntriesOnce()
    {
        MapEditor e;
        e.paintSample();
        // Letters in the place of a warp's own column do not stop the save; they only keep the
        // marker from being placed. Letters in the last field, as in the "three" of saveRefuses,
        // do stop it.
        e.w->List1->addItem("east,5,Town.map,1,1");
        e.w->lstSigns->addItem("here,there,Hi");
        {
            ModalAnswerer answers;
            answers.typeText("Odd.map");
            // Four presses are queued where two are expected, so that a repeated message is
            // answered and shows up in the log instead of holding up the test. That leaves answers
            // over, which is why save() is not used.
            for (int i = 0; i < 4; ++i)
                answers.pressButton(QMessageBox::Ok);
            QTest::mouseClick(e.find<QPushButton>("Command2"), Qt::LeftButton);
            // The order is fixed too: the file name, then the warp list's message, then the sign
            // list's.
            QCOMPARE(answers.log().titles, (QStringList{"Save Map", "Error", "Error"}));
            QVERIFY(answers.log().texts.value(1).contains("east,5,Town.map,1,1"));
            QVERIFY(answers.log().texts.value(2).contains("here,there,Hi"));
        }
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Odd.map"));
        QCOMPARE(e.w->List1->currentRow(), 2);
        QCOMPARE(e.w->lstSigns->currentRow(), 2);

        // Saved again with the last entries already selected: the same, once each.
        ModalAnswerer again;
        // The row does not change this time, so code that relied only on a change of selection
        // would report nothing here.
        again.typeText("Odd.map");
        for (int i = 0; i < 4; ++i)
            again.pressButton(QMessageBox::Ok);
        QTest::mouseClick(e.find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(again.log().titles, (QStringList{"Save Map", "Error", "Error"}));
    }

    void blankNameEndsTheSaveSilently()
    {
        MapEditor e;
        e.paintSample();
        ModalAnswerer answers;
        answers.typeText("   ");
        e.save(answers);
        // One dialog answered means that only the name was asked for, with no message after it.
        QCOMPARE(answers.log().answered, 1);
        QCOMPARE(QDir(e.maps()).entryList(QDir::Files), QStringList{});
    }

    void failedSaveKeepsTheNameAndTheOldFile()
    {
        MapEditor e;
        e.paintSample();
        // A folder in the file's place cannot be replaced.
        QVERIFY(QDir(e.maps()).mkdir("Taken.map"));
        // The name passes the checks on its form and the failure comes from the disk, hence the
        // title "Error" and not "Error Saving".
        ModalAnswerer answers;
        answers.typeText("Taken.map").pressButton(QMessageBox::Ok);
        e.save(answers);
        QCOMPARE(answers.log().titles.last(), QString("Error"));
        QVERIFY(answers.log().texts.last().contains("Taken.map"));
        // The label may take the new name only once the file has been written.
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Unsaved Map"));
        QVERIFY(QFileInfo(e.maps() + "Taken.map").isDir());
    }

    void brokenLoadKeepsTheMap_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("where");
        QByteArray good = mapFileBytes([] {
            MapDocument d;
            d.title = "x";
            for (auto &c : d.cells)
                c = "1";
            return d;
        }());
        QByteArray badCode = good;
        badCode.replace(" 1,1,1", " 1,99,1");
        QTest::newRow("tile code 99") << badCode << "line 5";
        QTest::newRow("cut in the header") << good.left(6) << "line 3";
        QByteArray noPicture = good;
        noPicture.replace("*NPC*\r\n", "*NPC*\r\ng,g.npc,none.png,1,1,32,32\r\n");
        QTest::newRow("missing picture") << noPicture << "line 21";
        // The length is passed because the first byte is zero, where a plain C string would end.
        QTest::newRow("garbage") << QByteArray("\x00\xff\xfe junk,,\r\n\"", 12) << "line 1";
        QTest::newRow("letters in a tile row")
            << kit::test::readFile(QStringLiteral(KIT_TEST_DATA "/maps/letters-in-row.map"))
            << "line 6: the tile code \"abc\" at position 2 is not a number.";
    }
    void brokenLoadKeepsTheMap()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, where);
        MapEditor e;
        e.paintSample();
        // A name of its own, so that a label reset to "Unsaved Map" would be noticed.
        e.w->lblMap->setText("Mine.map");
        const MapDocument before = e.w->currentDocument();
        const QImage canvas = e.canvas()->picture();
        QFile f(e.maps() + "broken.map");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closed before the load, so that the bytes have left the buffer and DrawMap can read
        // them.
        f.close();
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QVERIFY(!e.w->DrawMap("broken.map"));
        QCOMPARE(answers.log().answered, 1);
        const QString text = answers.log().texts.first();
        QVERIFY2(text.contains("broken.map") && text.contains(where), qPrintable(text));
        QCOMPARE(e.w->currentDocument(), before);
        QCOMPARE(e.canvas()->picture(), canvas);
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Mine.map"));
        QVERIFY(e.canvas()->imgNPC(1));
    }

    // The reader leaves its working cell where its last row line put it: the warp marker
    // passes through as an empty row, so a press made before any move paints nothing.
    void loadLeavesTheWorkingCell_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QByteArray>("bytes");   // used when there is no fixture
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        // Row lines count from 0. The 14 rows are 0 to 13, so the marker after them is row 14 with
        // no codes in it: 0, 14.
        QTest::newRow("14 rows") << "warps.map" << QByteArray() << 0 << 14;
        QTest::newRow("trailing commas") << "spaced-rows.map" << QByteArray() << 0 << 14;
        // Two rows are 0 and 1, the blank line is 2 and the marker 3.
        QTest::newRow("two rows and a blank") << "short.map" << QByteArray() << 0 << 3;
        // Nothing follows the last row here, so it stays the working cell: two codes in row 1 give
        // 2, 1.
        QTest::newRow("no warp marker") << "" << QByteArray("20\r\n14\r\n\"Open\"\r\n\r\n 4,4,4\r\n 5,5\r\n")
                                        << 2 << 1;
    }
    void loadLeavesTheWorkingCell()
    {
        QFETCH(QString, fixture);
        QFETCH(QByteArray, bytes);
        QFETCH(int, x1);
        QFETCH(int, y1);
        MapEditor e;
        if (fixture.isEmpty()) {
            fixture = "open.map";
            QVERIFY(kit::test::writeFile(e.maps() + fixture, bytes));
        } else {
            QVERIFY(QFile::copy(QStringLiteral(KIT_TEST_DATA "/maps/") + fixture, e.maps() + fixture));
        }
        QVERIFY(e.w->DrawMap(fixture));
        QCOMPARE(e.w->X1, x1);
        QCOMPARE(int(e.w->Y1), y1);

        e.chooseSlot(30);
        const MapDocument before = e.w->currentDocument();
        // The press is at 6, 6, but the paint is expected in the working cell, since no move has
        // updated it.
        e.press(Qt::LeftButton, Editor::cellCentre(6, 6));   // no move first
        e.release(Qt::LeftButton, Editor::cellCentre(6, 6));
        MapDocument after = before;
        // The working cell counts from 1, so 2, 1 is index 1 and gets "31", the code painted by
        // slot 30. An x of 0 or a y of 14 with x 0 lies outside the map, and the document must
        // stay equal.
        if (x1 >= 1 && x1 <= 20 && y1 >= 1 && y1 <= 14)
            after.cells[size_t(x1 - 1 + (y1 - 1) * 20)] = "31";
        QCOMPARE(e.w->currentDocument(), after);
    }

    // A map of many signs, far past a mebibyte: loaded through the chooser, saved again under
    // its own name and walked, as any other map.
    void largeMapLoadsSavesAndWalks()
    {
        MapEditor e;
        MapDocument doc = groundMap("Signs");
        // The remainders keep the signs inside the map, columns 1 to 20 and rows 1 to 14. The last
        // one, i = 99999, starts with "20,12,Sign 099999".
        for (int i = 0; i < 100000; ++i)
            doc.signs.append(QStringLiteral("%1,%2,Sign %3 of the long road north, with commas, and words.")
                                 .arg(i % 20 + 1).arg(i % 14 + 1).arg(i, 6, 10, QChar(u'0')));
        const QByteArray bytes = mapFileBytes(doc);
        // Each sign takes at least 65 bytes with its line end, about 6.5 million in all. The check
        // keeps the test large if the text is ever shortened.
        QVERIFY(bytes.size() > 6'000'000);
        QVERIFY(kit::test::writeFile(e.maps() + "Road.map", bytes));
        {
            ModalAnswerer answers;
            // A refusal would be answered, and counted.
            answers.then(chooseAndLoad("Road.map")).pressButton(QMessageBox::Ok);
            QTest::mouseClick(e.find<QPushButton>("Command5"), Qt::LeftButton);
            QCOMPARE(answers.log().answered, 1);
        }
        QCOMPARE(e.find<QLabel>("lblMap")->text(), QString("Road.map"));
        QCOMPARE(e.w->lstSigns->count(), 100000);
        QCOMPARE(e.w->lstSigns->item(99999)->text(), doc.signs.last());
        {
            ModalAnswerer answers;
            answers.typeText("Road.map").pressButton(QMessageBox::Ok);
            QTest::mouseClick(e.find<QPushButton>("Command2"), Qt::LeftButton);
            QCOMPARE(answers.log().titles, QStringList{"Save Map"});
        }
        QCOMPARE(kit::test::readFile(e.maps() + "Road.map"), bytes);

        ModalAnswerer answers;
        // A spare press: a message would be answered and counted, and the count of 0 below shows
        // that the walk began without one.
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(e.find<QPushButton>("Command7"), Qt::LeftButton);
        QCOMPARE(answers.log().answered, 0);
        QCOMPARE(e.w->Testing, int16_t(-1));
        QVERIFY(e.w->Command8->isEnabled());
        QTest::mouseClick(e.w->Command8, Qt::LeftButton);
    }

    // A sign added to a map at the reader's limit would make a file Open refuses: Save says
    // so, and the file on disk stays as it was.
    void saveRefusesAMapPastTheLimit()
    {
        MapEditor e;
        MapDocument doc = groundMap("Full");
        // The room left is worked out from the real bytes of the map without signs, so the test
        // still meets the limit exactly if the number of fixed lines changes.
        const qsizetype room = MapLineLimit - kit::splitLines(kit::decodeText(mapFileBytes(doc))).size();
        for (qsizetype i = 0; i < room; ++i)
            doc.signs.append(QStringLiteral("1,1,x"));
        const QByteArray bytes = mapFileBytes(doc);
        QVERIFY(kit::test::writeFile(e.maps() + "Full.map", bytes));
        // A file of exactly MapLineLimit lines must still open; the limit itself is allowed.
        QVERIFY(e.w->DrawMap("Full.map"));
        {
            ModalAnswerer answers;
            answers.typeText("One too many");
            QTest::mouseClick(e.find<QPushButton>("Command11"), Qt::LeftButton);
            e.clickCell(Qt::LeftButton, 2, 2);
            QCOMPARE(answers.pending(), 0);
        }
        QCOMPARE(e.w->lstSigns->count(), room + 1);
        ModalAnswerer answers;
        // The press comes first because the refusal should be the first dialog. The name is queued
        // only to show that it is not used.
        answers.pressButton(QMessageBox::Ok).typeText("Full.map");
        QTest::mouseClick(e.find<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(answers.log().titles.first(), QString("Error Saving"));
        const QString text = answers.log().texts.first();
        QVERIFY2(text.contains("1048577 lines") && text.contains("1048576 lines a map file can hold"), qPrintable(text));
        QCOMPARE(answers.pending(), 1);   // no file name was asked for
        QCOMPARE(kit::test::readFile(e.maps() + "Full.map"), bytes);
        QCOMPARE(QDir(e.maps()).entryList(QDir::Files), QStringList{"Full.map"});
    }

    void secondLoadReplacesTheFirst()
    {
        MapEditor e;
        QImage pic(8, 8, QImage::Format_RGB32);
        pic.fill(Qt::red);
        QVERIFY(pic.save(e.images() + "guard.png"));
        // The NPC line in npcs.map says BOB.PNG while the file is Bob.png, so the picture has to
        // be found whatever the case of the letters.
        QVERIFY(pic.save(e.images() + "Bob.png"));
        for (const char *name : {"npcs.map", "warps.map"})
            QVERIFY(QFile::copy(QStringLiteral(KIT_TEST_DATA "/maps/") + name, e.maps() + name));
        QVERIFY(e.w->DrawMap("npcs.map"));
        QCOMPARE(e.w->lstNPCs->count(), 2);
        QVERIFY(e.canvas()->imgNPC(2));
        QCOMPARE(kit::test::listTexts(e.w->lstSigns), QStringList{"5,5,Hello"});
        // The scratch file keeps the last NPC line.
        QCOMPARE(kit::test::readFile(e.kit.path() + "/Tarrow/Temp.txt"), QByteArray("Bob,bob.npc,BOB.PNG,1,1,58,68\r\n"));
        QVERIFY(e.w->DrawMap("warps.map"));
        QCOMPARE(e.w->lstNPCs->count(), 0);
        QVERIFY(!e.canvas()->imgNPC(1));
        QCOMPARE(e.w->lstSigns->count(), 0);
        // A warp with letters for a number is loaded as it stands and not refused.
        QCOMPARE(kit::test::listTexts(e.w->List1), (QStringList{"3,5,Cave.map,10,12", "1,2,Town.map,east,4"}));
        QCOMPARE(e.w->txtMapName->text(), QString("North, the cold, end"));
        QCOMPARE(e.w->txtMusic->text(), QString());
        // 280 cells with a comma after each split into 281 parts, the last one empty.
        QCOMPARE(e.w->TotalMapData.split(u',').size(), 281);
        QVERIFY(e.showsTile(0, 0, 1) && e.showsTile(19, 13, 2));
    }
};

// The test class is declared in this .cpp, so its moc output has to be included below for the
// meta-object to be built in.
QTEST_MAIN(TstMapFileWindow)
#include "tst_mapfile_window.moc"
