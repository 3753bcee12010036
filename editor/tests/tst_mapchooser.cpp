// The map chooser: its list of the maps folder, Load, double-click, Delete Map, Refresh, Close.
#include "editortest.h"
#include "lists.h"
#include "modal.h"
#include "ui/frmload.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace tarrow;
using kit::test::ModalAnswerer;
using tarrow::test::Editor;

namespace {

// Writes a small file, replacing one of the same name. A failed QVERIFY in here marks the test as
// failed but returns only from this helper, so the caller goes on.
void touch(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Makes the named file the current row without any mouse event. The name must occur exactly once
// in the list, so first() is not reached on an empty result.
void select(frmLoad *chooser, const QString &name)
{
    const auto items = chooser->File1->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    chooser->File1->setCurrentItem(items.first());
}

// An Editor whose maps folder holds one real map, one file that is no map, and a subfolder that
// must not show up in the list. The Editor base is built first, so the kit folder is there when
// this constructor fills it.
struct Chooser : Editor
{
    QString maps() const { return kit.path() + "/Maps/"; }

    Chooser()
    {
        QVERIFY(QFile::copy(QStringLiteral(KIT_TEST_DATA "/maps/warps.map"), maps() + "Cave.map"));
        touch(maps() + "notes.txt");
        QDir(maps()).mkdir("folder");
        // The editor holds a painted map of its own.
        chooseSlot(2);
        // Command4 floods the map with the chosen tile. Slot 2 is tile 3, so every cell then holds
        // code "3"; unchanged() relies on this and on the title "Mine".
        QTest::mouseClick(find<QPushButton>("Command4"), Qt::LeftButton);
        w->txtMapName->setText("Mine");
    }

    // Opens the chooser with "Load Map" and runs `steps` in it while it is shown.
    void withChooser(const std::function<void(frmLoad *)> &steps)
    {
        // The steps are queued before the button is clicked, because the click does not return
        // until the modal chooser has closed.
        ModalAnswerer answers;
        bool ran = false;
        answers.then([&](QWidget *dlg) {
            auto *chooser = qobject_cast<frmLoad *>(dlg);
            QVERIFY(chooser);
            // Set before the steps run, so a check that fails inside them is not reported a second
            // time as a chooser that did not open.
            ran = true;
            steps(chooser);
            // The chooser closes only through its own buttons; close it if a step did not.
            if (chooser->isVisible())
                QTest::mouseClick(chooser->Command4, Qt::LeftButton);
        });
        QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
        // Catches the case where the click opened no chooser, in which the steps and all their
        // checks would have been skipped without a sound.
        QVERIFY(ran);
    }

    // A load would show in the title, since Cave.map brings one of its own, and in the cells,
    // which would no longer hold the flood.
    bool unchanged() const { return paintedCells() == CellCount && code(0, 0) == "3" && w->txtMapName->text() == "Mine"; }
};

} // namespace

class TstMapChooser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listsEveryFileOfTheMapsFolder()
    {
        Chooser e;
        e.withChooser([](frmLoad *c) {
            QCOMPARE(c->windowTitle(), QString("Load File"));
            QCOMPARE(c->Label1->text(), QString("Please choose a map file to load:"));
            // Files are listed whatever their ending, and the subfolder made by Chooser is left
            // out.
            QCOMPARE(kit::test::listTexts(c->File1), (QStringList{"Cave.map", "notes.txt"}));
            QCOMPARE(c->Command1->text(), QString("Load"));
            QVERIFY(c->Command1->isDefault());
            QCOMPARE(c->Command2->text(), QString("Delete Map"));
            QCOMPARE(c->Command3->text(), QString("Refresh"));
            QCOMPARE(c->Command4->text(), QString("Close"));
            QVERIFY(c->isModal());
        });
    }

    // Load without a selection counts as a way to close: the chooser goes away and nothing is
    // read.
    void closeAndEmptyLoadChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Close") << "Command4";
        QTest::newRow("Load with nothing selected") << "Command1";
    }
    void closeAndEmptyLoadChangeNothing()
    {
        QFETCH(QString, button);
        Chooser e;
        e.withChooser([&](frmLoad *c) {
            QTest::mouseClick(c->findChild<QPushButton *>(button), Qt::LeftButton);
            QVERIFY(!c->isVisible());
        });
        QVERIFY(e.unchanged());
        QCOMPARE(e.w->lblMap->text(), QString("Unsaved Map"));
    }

    void loadsByButtonOrDoubleClick_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Load") << false;
        QTest::newRow("double-click") << true;
    }
    void loadsByButtonOrDoubleClick()
    {
        QFETCH(bool, doubleClick);
        Chooser e;
        e.withChooser([&](frmLoad *c) {
            select(c, "Cave.map");
            if (doubleClick) {
                QListWidgetItem *item = c->File1->currentItem();
                // visualItemRect() is measured in the viewport, so the mouse events go to the
                // viewport and not to the list widget around it.
                const QPoint at = c->File1->visualItemRect(item).center();
                // Qt's item views accept a double-click only on the row that was pressed before
                // it, so a plain click on the same spot comes first.
                QTest::mouseClick(c->File1->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(c->File1->viewport(), Qt::LeftButton, {}, at);
            } else {
                QTest::mouseClick(c->Command1, Qt::LeftButton);
            }
            QVERIFY(!c->isVisible());
        });
        QCOMPARE(e.w->lblMap->text(), QString("Cave.map"));
        // This is the title inside warps.map, which Chooser copied under the name Cave.map.
        QCOMPARE(e.w->txtMapName->text(), QString("North, the cold, end"));
    }

    // The focused button takes Enter; Load, the default button, takes it from the list.
    void enterPressesTheFocusedButton_data()
    {
        // In each row loaded, stillOpen and asked say what Enter must lead to. Delete Map asks and
        // stays open, Refresh just stays open, and the rest close the chooser, with or without a
        // load.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Close") << "Command4" << int(Qt::Key_Return) << false << false << false;
        QTest::newRow("Close, keypad Enter") << "Command4" << int(Qt::Key_Enter) << false << false << false;
        QTest::newRow("Refresh") << "Command3" << int(Qt::Key_Return) << false << true << false;
        QTest::newRow("Delete Map") << "Command2" << int(Qt::Key_Return) << false << true << true;
        QTest::newRow("Load") << "Command1" << int(Qt::Key_Return) << true << false << false;
        QTest::newRow("the list") << "File1" << int(Qt::Key_Return) << true << false << false;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, loaded);
        QFETCH(bool, stillOpen);
        QFETCH(bool, asked);
        Chooser e;
        ModalAnswerer question;
        e.withChooser([&](frmLoad *c) {
            select(c, "Cave.map");
            // Added after the list was first read, so it can show up only if the Refresh button
            // really reads the folder again.
            touch(e.maps() + "Added.map");
            if (asked)
                question.pressButton(QMessageBox::No);
            auto *target = c->findChild<QWidget *>(focus);
            target->setFocus(Qt::TabFocusReason);
            // Makes sure the focus arrived. Otherwise the key would test the wrong button.
            QCOMPARE(c->focusWidget(), target);
            QTest::keyClick(target, Qt::Key(key));
            QCOMPARE(c->isVisible(), stillOpen);
            if (focus == "Command3")
                QVERIFY(kit::test::listTexts(c->File1).contains("Added.map"));
        });
        // Zero answers in the other rows show that Enter did not set off Delete Map there.
        QCOMPARE(question.log().answered, asked ? 1 : 0);
        QVERIFY(QFile::exists(e.maps() + "Cave.map"));
        QCOMPARE(e.w->lblMap->text(), QString(loaded ? "Cave.map" : "Unsaved Map"));
        if (!loaded)
            QVERIFY(e.unchanged());
    }

    // notes.txt holds a single "x", which is no map. The load fails, the message names the file,
    // and the editor keeps what it had.
    void aFailedLoadIsReportedAndTheChooserCloses()
    {
        Chooser e;
        ModalAnswerer report;
        e.withChooser([&](frmLoad *c) {
            select(c, "notes.txt");
            // Queued before the click, since the message box holds up the click until it is
            // answered.
            report.pressButton(QMessageBox::Ok);
            QTest::mouseClick(c->Command1, Qt::LeftButton);
            QVERIFY(!c->isVisible());
        });
        QCOMPARE(report.log().answered, 1);
        QVERIFY(report.log().texts.first().contains("notes.txt"));
        QVERIFY(e.unchanged());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes deletes it") << true;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        Chooser e;
        ModalAnswerer question;
        e.withChooser([&](frmLoad *c) {
            select(c, "Cave.map");
            // A file added meanwhile shows after the list is read again, whatever the answer.
            touch(e.maps() + "Added.map");
            question.pressButton(yes ? QMessageBox::Yes : QMessageBox::No);
            QTest::mouseClick(c->Command2, Qt::LeftButton);
            QCOMPARE(question.log().titles, QStringList{"Sure?"});
            QCOMPARE(question.log().texts, QStringList{"Are you want to delete Cave.map ?"});
            QVERIFY(c->isVisible());
            // Added.map is in both lists, which proves the reread; Cave.map is missing only after
            // Yes.
            const QStringList expected = yes ? QStringList{"Added.map", "notes.txt"}
                                             : QStringList{"Added.map", "Cave.map", "notes.txt"};
            QCOMPARE(kit::test::listTexts(c->File1), expected);
        });
        QCOMPARE(QFile::exists(e.maps() + "Cave.map"), !yes);
        QVERIFY(e.unchanged());
    }

    // No answer is queued, because without a selection there is nothing to ask about. The button
    // then does no more than read the list again.
    void deleteWithNothingSelectedRefreshes()
    {
        Chooser e;
        e.withChooser([&](frmLoad *c) {
            touch(e.maps() + "Added.map");
            QTest::mouseClick(c->Command2, Qt::LeftButton);
            QCOMPARE(kit::test::listTexts(c->File1), (QStringList{"Added.map", "Cave.map", "notes.txt"}));
        });
    }

    void refreshReadsTheFolderAgain()
    {
        Chooser e;
        e.withChooser([&](frmLoad *c) {
            QVERIFY(QFile::remove(e.maps() + "notes.txt"));
            touch(e.maps() + "b.map");
            QTest::mouseClick(c->Command3, Qt::LeftButton);
            // The order ignores letter case: by character codes the capital C of "Cave.map" would
            // come before the small b of "b.map".
            QCOMPARE(kit::test::listTexts(c->File1), (QStringList{"b.map", "Cave.map"}));
        });
    }

    void deletingTheShownMapLeavesTheEditor()
    {
        Chooser e;
        QVERIFY(e.w->DrawMap("Cave.map"));
        // Keeps a copy of the map as it was loaded, to compare with after the file is gone.
        const MapDocument shown = e.w->currentDocument();
        ModalAnswerer question;
        e.withChooser([&](frmLoad *c) {
            select(c, "Cave.map");
            question.pressButton(QMessageBox::Yes);
            QTest::mouseClick(c->Command2, Qt::LeftButton);
        });
        QVERIFY(!QFile::exists(e.maps() + "Cave.map"));
        QCOMPARE(e.w->currentDocument(), shown);
        QCOMPARE(e.w->lblMap->text(), QString("Cave.map"));
        // A test walk then reports that the file cannot be read.
        ModalAnswerer report;
        report.pressButton(QMessageBox::Ok);
        QTest::mouseClick(e.find<QPushButton>("Command7"), Qt::LeftButton);
        QCOMPARE(report.log().answered, 1);
        QVERIFY(report.log().texts.first().contains("Cave.map"));
        // The walk that could not start leaves Testing at 0.
        QCOMPARE(e.w->Testing, int16_t(0));
    }

    // withChooser() is of no use here, since a message box appears in place of the chooser and the
    // step waiting for a frmLoad would fail.
    void missingMapsFolderIsReported()
    {
        Chooser e;
        QVERIFY(QDir(e.maps()).removeRecursively());
        ModalAnswerer report;
        report.pressButton(QMessageBox::Ok);
        QTest::mouseClick(e.find<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(report.log().answered, 1);
        QVERIFY(report.log().texts.first().contains("Maps"));
        QVERIFY(e.unchanged());
    }
};

QTEST_MAIN(TstMapChooser)
#include "tst_mapchooser.moc"
