/*
 * Checks the main window as it first appears and as it answers a few actions: title, labels,
 * lists, menu, combo boxes and closing. Each test builds its own Window and looks widgets up by
 * object name, so no state passes between tests and the names are part of what is tested. A test
 * with a _data partner runs once per row of that table, with a new window for each row.
 */
#include "windowfixture.h"

#include "ui/lockedcombobox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

using namespace npctest;

class TstFrmMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        Window win;
        QCOMPARE(win.w->windowTitle(), QStringLiteral("Fennick"));
        // Equal minimum and maximum sizes fix the window's size, so dragging its border cannot
        // change it.
        QCOMPARE(win.w->minimumSize(), win.w->maximumSize());
        const Qt::WindowFlags f = win.w->windowFlags();
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!win.w->windowIcon().isNull());
        const QLabel *banner = win.get<QLabel>("Image1");
        QCOMPARE(banner->size(), QSize(772, 168));
        // The picture is as large as the label, so it is shown pixel for pixel, neither cropped
        // nor padded.
        QCOMPARE(banner->pixmap().size(), QSize(772, 168));
        QCOMPARE(banner->y(), 0);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("right");
        QTest::newRow("Label2") << "Label2" << "Scripting:" << false << false;
        QTest::newRow("Label1") << "Label1" << "Image Preview:" << true << false;
        QTest::newRow("Label8") << "Label8" << "Stretch:" << false << false;
        QTest::newRow("Label3") << "Label3" << "Filename:" << true << false;
        QTest::newRow("Label5") << "Label5" << "Like: \"Bartender.npc\"" << false << true;
        QTest::newRow("Label4") << "Label4" << "NPC Name:" << true << false;
        QTest::newRow("Label6") << "Label6" << "The name that shows up under it." << false << true;
        QTest::newRow("Label7") << "Label7" << "NPC Visible:" << true << false;
        QTest::newRow("Label9") << "Label9" << "Image:" << false << false;
        QTest::newRow("Label10") << "Label10" << "Damage:" << false << false;
        QTest::newRow("Label11") << "Label11" << "Movement Speed:" << false << false;
        QTest::newRow("Label12") << "Label12" << "Attacking Weapon:" << false << false;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, right);
        Window win;
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        const QLabel *l = win.get<QLabel>(name.toLatin1().constData());
        QCOMPARE(l->text(), text);
        QCOMPARE(l->font().bold(), bold);
        QCOMPARE(bool(l->alignment() & Qt::AlignRight), right);
    }

    void infoFrameHoldsItsControls()
    {
        Window win;
        const auto *frame = win.get<QGroupBox>("Frame1");
        QCOMPARE(frame->title(), QStringLiteral("NPC Info"));
        // isAncestorOf accepts nesting at any depth, and a failure prints the name of the control
        // that is outside the frame.
        for (const char *name : {"Label3", "txtFile", "Label5", "Label4", "txtName", "Label6", "Label7",
                                 "cboVisible"})
            QVERIFY2(frame->isAncestorOf(win.get<QWidget>(name)), name);
        QVERIFY(win.get<QLineEdit>("txtFile")->text().isEmpty());
        QVERIFY(win.get<QLineEdit>("txtName")->text().isEmpty());
        QVERIFY(win.box()->scriptText().isEmpty());
        const auto *preview = win.get<QLabel>("imgPreview");
        QVERIFY(preview->pixmap().isNull());
        QCOMPARE(preview->frameShape(), QFrame::Box);
    }

    void templateLists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("lstBadGuys") << "lstBadGuys"
                                    << QStringList{"Bad Guy 1", "Bad Guy 2", "Bad Guy 3", "Bad Guy 4", "Bad Guy 5"};
        QTest::newRow("lstPower") << "lstPower"
                                  << QStringList{"1/3 Piece", "2/3 Piece", "1 Full Piece", "1 1/2 Peice",
                                                 "2 Pieces", "3 Pieces", "4 Pieces", "5 Pieces"};
        QTest::newRow("lstSpeed") << "lstSpeed"
                                  << QStringList{"1 32x32 block", "1 1/2 blocks", "2 blocks", "2 1/2 blocks"};
        QTest::newRow("lstWeapon") << "lstWeapon" << QStringList{"Sword"};
    }
    void templateLists()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        Window win;
        auto *l = win.get<QListWidget>(name.toLatin1().constData());
        QStringList got;
        for (int i = 0; i < l->count(); ++i)
            got << l->item(i)->text();
        // Comparing the whole lists checks the number, order and spelling of the items at once.
        QCOMPARE(got, items);
        const auto *tabs = win.get<QTabWidget>("tbTemplates");
        // indexOf knows only the pages themselves, so the list must sit directly on the first
        // page; one more widget between them would give -1.
        QCOMPARE(tabs->indexOf(l->parentWidget()), 0);
        // Whole rows only: the rows shown end at the list's bottom edge, none cut in half,
        // and the list still fits in its page.
        const int row = l->sizeHintForRow(0);
        // An empty list gives -1 here, and a height of 0 would make the modulo below divide by
        // zero.
        QVERIFY(row > 0);
        QCOMPARE(l->viewport()->height() % row, 0);
        // With rows 17 pixels high, viewports of 68 or 85 pixels pass both checks, while 70 cuts a
        // row and 51 shows only three.
        QVERIFY(l->viewport()->height() >= 4 * row);
        QVERIFY(l->parentWidget()->rect().contains(l->geometry()));
        // The user can select in the lists; nothing else happens.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        QCOMPARE(l->currentRow(), 0);
    }

    void templatePages()
    {
        Window win;
        const auto *tabs = win.get<QTabWidget>("tbTemplates");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Bad Guy Templates"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Bartender Templates"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Custom Template"));
        QCOMPARE(tabs->currentIndex(), 0);
        // children() would also list a layout, so these two pages hold nothing at all.
        QVERIFY(tabs->widget(1)->children().isEmpty());
        QVERIFY(tabs->widget(2)->children().isEmpty());
    }

    void menu()
    {
        Window win;
        const auto *file = win.get<QMenu>("mnuFile");
        QCOMPARE(file->title(), QStringLiteral("&File"));
        // A menu bar holds a menu's action rather than the menu, so that action is what to look
        // for.
        QVERIFY(win.w->menuBar()->actions().contains(file->menuAction()));
        QStringList names, texts;
        for (const QAction *a : file->actions()) {
            names << a->objectName();
            // A separator is recorded as a dash, so its place in the order is compared too.
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            // The ampersands in the texts are mnemonics, which are separate from shortcuts; no
            // entry has a key of its own.
            QVERIFY(a->shortcut().isEmpty());
        }
        // The inner parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(names, (QStringList{"mnuFileOpen", "mnuSep1", "mnuFileSave", "mnuSep2", "mnuFileExit"}));
        QCOMPARE(texts, (QStringList{"&Open", "-", "&Save", "-", "E&xit"}));
    }

    void combosAreLocked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("Combo1") << "Combo1" << "No";
        QTest::newRow("cboVisible") << "cboVisible" << "Yes";
    }
    void combosAreLocked()
    {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        Window win;
        auto *combo = win.get<npc::LockedComboBox>(name.toLatin1().constData());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("Yes"));
        QCOMPARE(combo->itemText(1), QStringLiteral("No"));
        QCOMPARE(combo->currentText(), initial);
        // Keys, typing, a click and the wheel are all tried on the focused box, and the text must
        // be the initial one afterwards.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClicks(combo, QStringLiteral("Maybe"));
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::mouseClick(combo, Qt::LeftButton);
        // A delta of -120 is one notch down, which moves a plain combo box to its next item:
        // cboVisible would go from Yes to No.
        QWheelEvent wheel(QPointF(5, 5), combo->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        QCOMPARE(combo->currentText(), initial);
        // The mouse click above must not have opened the drop-down list either.
        QVERIFY(!combo->view()->isVisible());
    }

    void stretchFollowsComboText()
    {
        Window win;
        auto *combo = win.get<QComboBox>("Combo1");
        const auto *preview = win.get<QLabel>("imgPreview");
        QVERIFY(!preview->hasScaledContents());
        // setEditText changes the text from code, a way that stays open although the user cannot
        // change the box.
        combo->setEditText(QStringLiteral("Yes"));
        QVERIFY(preview->hasScaledContents());
        // A text that is neither "Yes" nor "No" leaves the stretching as it was: on after "yes"
        // here, off after "Yes " with its blank below.
        combo->setEditText(QStringLiteral("yes"));   // only the exact texts count
        QVERIFY(preview->hasScaledContents());
        combo->setEditText(QStringLiteral("No"));
        QVERIFY(!preview->hasScaledContents());
        combo->setEditText(QStringLiteral("Yes "));
        QVERIFY(!preview->hasScaledContents());
    }

    void exitClosesWithoutAsking()
    {
        Window win;
        // Puts text in the script box, so that closing has something it could ask about.
        win.box()->setScriptText(QStringLiteral("unsaved"));
        kit::test::ModalAnswerer answer;
        answer.cancel();
        win.trigger("mnuFileExit");
        QVERIFY(!win.w->isVisible());
        // The prepared cancel is still waiting, so no dialog came up to use it.
        QCOMPARE(answer.pending(), 1);
    }
};

QTEST_MAIN(TstFrmMain)
#include "tst_npc_frmmain.moc"
