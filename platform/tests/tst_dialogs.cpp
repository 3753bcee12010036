/*
 * Tests the message, error and input boxes through real modal dialogs. Each test queues its
 * answers in ModalAnswerer before the call, since the call does not return until its dialog is
 * closed, and then checks the returned button or text. Some answers use the ready-made steps,
 * others send key presses to find out what Enter and pasting do. The program title set in
 * initTestCase holds for the whole run.
 */
#include "ui/dialogs.h"
#include "modal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TstDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests; those that expect the title "Tarrow" depend on it.
    void initTestCase() { kit::setProgramTitle(QStringLiteral("Tarrow")); }

    void boxWithoutTitleShowsProgramTitle()
    {
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok).pressButton(QMessageBox::Ok);
        kit::msgBox(nullptr, QStringLiteral("hello"));
        kit::errorBox(nullptr, QStringLiteral("broken"));
        // The message box falls back to the program title, while the error box has its own.
        QCOMPARE(answer.log().titles, QStringList({"Tarrow", "Error"}));
        QCOMPARE(answer.log().texts, QStringList({"hello", "broken"}));
    }

    void yesNoGivesButton()
    {
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::No);
        const auto r = kit::msgBox(nullptr, QStringLiteral("Sure?"),
                                   QMessageBox::Yes | QMessageBox::No, kit::MsgIcon::Question);
        QCOMPARE(r, QMessageBox::No);
    }

    // Enter takes the focused button; from the text box, the default one.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("focus");   // a button's text, or empty: the first text box
        QTest::addColumn<bool>("accepted");
        // The two message box rows press Enter on different buttons, so a box that always took its
        // default button would fail one of them.
        QTest::newRow("message box, No focused") << false << "&No" << false;
        QTest::newRow("message box, Yes focused") << false << "&Yes" << true;
        QTest::newRow("input box, Cancel focused") << true << "Cancel" << false;
        QTest::newRow("input box, text focused") << true << "" << true;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(bool, input);
        QFETCH(QString, focus);
        QFETCH(bool, accepted);
        kit::test::ModalAnswerer answer;
        answer.then([&](QWidget *dlg) {
            QWidget *target = nullptr;
            for (QPushButton *b : dlg->findChildren<QPushButton *>()) {
                // Compares the full text with its mnemonic mark, so "&No" matches and "No" would
                // not.
                if (b->text() == focus)
                    target = b;
            }
            if (focus.isEmpty())
                target = dlg->findChild<QLineEdit *>();
            QVERIFY(target);
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Return);
            // The key press must have closed the dialog by itself; nothing else in this answer
            // does so.
            QVERIFY(!dlg->isVisible());
        });
        if (input) {
            const QString got = kit::inputBox(nullptr, QStringLiteral("Name?"), {}, QStringLiteral("x"));
            // The default "x" comes back when accepted; a cancel gives an empty string instead of
            // the default.
            QCOMPARE(got, accepted ? QStringLiteral("x") : QString());
        } else {
            const auto r = kit::msgBox(nullptr, QStringLiteral("Sure?"), QMessageBox::Yes | QMessageBox::No,
                                       kit::MsgIcon::Question);
            QCOMPARE(r, accepted ? QMessageBox::Yes : QMessageBox::No);
        }
        QCOMPARE(answer.pending(), 0);
    }

    void inputBoxGivesTextOrEmpty()
    {
        kit::test::ModalAnswerer answer;
        // The spaces at both ends must come back untrimmed.
        answer.typeText(QStringLiteral(" typed ")).cancel();
        QCOMPARE(kit::inputBox(nullptr, QStringLiteral("Name?"), {}, QStringLiteral("x")),
                 QStringLiteral(" typed "));
        QCOMPARE(kit::inputBox(nullptr, QStringLiteral("Name?"), {}, QStringLiteral("x")),
                 QString());
        QCOMPARE(answer.log().titles.first(), QStringLiteral("Tarrow"));
    }

    // Past the line edit's own default maximum of 32,767 characters: a pasted text, a few
    // more typed after it, and a long default.
    void inputBoxTakesTheWholeText()
    {
        // 40000 is above 32767, so a line edit left at its default maximum would cut the text.
        const QString pasted(40000, u'p');
        QGuiApplication::clipboard()->setText(pasted);
        kit::test::ModalAnswerer answer;
        answer.then([](QWidget *dlg) {
            auto *edit = dlg->findChild<QLineEdit *>();
            QVERIFY(edit);
            // Selecting first makes the paste replace whatever the box holds.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(edit, QStringLiteral(" typed"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answer.then([](QWidget *dlg) { QTest::keyClick(dlg->findChild<QLineEdit *>(), Qt::Key_Return); });
        const QString typed = kit::inputBox(nullptr, QStringLiteral("Text?"));
        // " typed" is 6 characters, giving 40006. Checking the size first makes a cut text fail
        // with two numbers, not two huge strings.
        QCOMPARE(typed.size(), pasted.size() + 6);
        QVERIFY(typed == pasted + QStringLiteral(" typed"));
        // A default of 40001 characters, accepted unchanged by the second answer; it takes the
        // limit from the other side, without paste or typing.
        const QString offered = kit::inputBox(nullptr, QStringLiteral("Text?"), {}, pasted + u'd');
        QCOMPARE(offered.size(), pasted.size() + 1);
        QCOMPARE(answer.pending(), 0);
    }
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
