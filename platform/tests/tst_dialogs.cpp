/*
 * Checks the message, error and input box helpers by queueing answers, letting each call block
 * until its dialog is answered, and comparing the return value or the logged title and text. The
 * program title is set once before the tests, which rely on it.
 */
#include "ui/dialogs.h"
#include "modal.h"

#include <QApplication>
#include <QTest>

class TstDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kit::setProgramTitle(QStringLiteral("Tarrow")); }

    void boxWithoutTitleShowsProgramTitle()
    {
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok).pressButton(QMessageBox::Ok);
        kit::msgBox(nullptr, QStringLiteral("hello"));
        kit::errorBox(nullptr, QStringLiteral("broken"));
        // Neither call passes a title, yet only the message box falls back to the program title.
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

    void inputBoxGivesTextOrEmpty()
    {
        kit::test::ModalAnswerer answer;
        // The spaces must come back untrimmed, and the cancel must give an empty string and not
        // the default "x".
        answer.typeText(QStringLiteral(" typed ")).cancel();
        QCOMPARE(kit::inputBox(nullptr, QStringLiteral("Name?"), {}, QStringLiteral("x")),
                 QStringLiteral(" typed "));
        QCOMPARE(kit::inputBox(nullptr, QStringLiteral("Name?"), {}, QStringLiteral("x")),
                 QString());
        QCOMPARE(answer.log().titles.first(), QStringLiteral("Tarrow"));
    }
};

QTEST_MAIN(TstDialogs)
#include "tst_dialogs.moc"
