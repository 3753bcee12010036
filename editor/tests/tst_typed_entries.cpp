// Entries that the warp editor and the NPC questions accept as typed, but that a map file
// cannot hold: they are refused when the map is saved, and no file is written.
#include "editortest.h"

#include "modal.h"
#include "ui/frmwarp.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tarrow;
using tarrow::test::Editor;
using kit::test::ModalAnswerer;

// One data-driven test covers both ways of entering data. Each row types values with one fault,
// places the entry on the map, and then expects the save to name it and leave the folder empty.
class TestTypedEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refusedAtSave_data();
    void refusedAtSave();
};

void TestTypedEntries::refusedAtSave_data()
{
    QTest::addColumn<bool>("npc");
    // The three strings change meaning with the npc flag, and their order matters: they are typed
    // or set by position.
    QTest::addColumn<QStringList>("typed");   // map, column, row; or name, picture, script
    QTest::addColumn<QString>("entry");       // the entry the report names
    QTest::newRow("comma in a destination map") << false << QStringList{"A,B.map", "1", "1"} << "Warp 1";
    QTest::newRow("letters as a destination row") << false << QStringList{"A.map", "1", "abc"} << "Warp 1";
    QTest::newRow("comma in an NPC name") << true << QStringList{"Bob, the guard", "bob.gif", "bob.npc"} << "NPC 1";
    QTest::newRow("comma in an NPC script") << true << QStringList{"Bob", "bob.gif", "bob,2.npc"} << "NPC 1";
}

void TestTypedEntries::refusedAtSave()
{
    QFETCH(bool, npc);
    QFETCH(QStringList, typed);
    QFETCH(QString, entry);
    Editor e;
    // Puts the picture named by the NPC rows in place, so that its absence cannot be what the save
    // complains about.
    QFile pic(e.w->paths().dataDir(QStringLiteral("Images")) + "bob.gif");
    QVERIFY(pic.open(QIODevice::WriteOnly));
    pic.write(QByteArray::fromHex(
        "47494638396101000100800000ff000000000021f90401000000002c00000000010001000002024401003b"));
    pic.close();

    // Fills the cells and gives the map a title first, leaving the typed entry as the part to be
    // refused.
    QTest::mouseClick(e.find<QPushButton>("Command4"), Qt::LeftButton);
    e.find<QLineEdit>("txtMapName")->setText("Town");
    {
        ModalAnswerer answers;
        if (npc) {
            // The three questions come one after another, so the answers are queued in the same
            // order before the button is clicked.
            for (const QString &t : typed)
                answers.typeText(t);
            QTest::mouseClick(e.find<QPushButton>("Command9"), Qt::LeftButton);
        } else {
            // The warp editor is one dialog with three fields. It runs modally, so the filling has
            // to be queued and happens inside the click on Command3.
            answers.then([typed](QWidget *dlg) {
                auto *editor = qobject_cast<frmWarp *>(dlg);
                QVERIFY(editor);
                editor->txtMap->setText(typed[0]);
                editor->txtDX->setText(typed[1]);
                editor->txtDY->setText(typed[2]);
                QTest::mouseClick(editor->Command1, Qt::LeftButton);
            });
            QTest::mouseClick(e.find<QPushButton>("Command3"), Qt::LeftButton);
        }
        // The dialogs only prepare the entry; this click puts it on the map.
        e.clickCell(Qt::LeftButton, 4, 4);
        // All queued answers were used, so no expected dialog failed to appear.
        QCOMPARE(answers.pending(), 0);
    }
    // Accepted as typed.
    QCOMPARE((npc ? e.w->lstNPCs : e.w->List1)->count(), 1);

    ModalAnswerer answers;
    answers.pressButton(QMessageBox::Ok);
    QTest::mouseClick(e.find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(answers.pending(), 0);
    // A single title in the log means that the save reported once and stopped.
    QCOMPARE(answers.log().titles, QStringList{"Error Saving"});
    QVERIFY2(answers.log().texts.value(0).startsWith(entry), qPrintable(answers.log().texts.value(0)));
    // An empty folder rules out a partly written map as well.
    QVERIFY(QDir(e.w->paths().dataDir(QStringLiteral("Maps"))).isEmpty());
    QCOMPARE(e.find<QLabel>("lblMap")->text(), QStringLiteral("Unsaved Map"));
}

QTEST_MAIN(TestTypedEntries)
#include "tst_typed_entries.moc"
