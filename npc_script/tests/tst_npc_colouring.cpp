/*
 * Sends keys, pastes, menu events and undo steps to the script box and compares what it then
 * holds: the text from scriptText() and one letter per character from colourCodes(). In those
 * strings k is black, B blue, R red, D the colour of parentheses, ? some other colour and | a line
 * break. The first occurrence of each keyword is expected in its colour, whatever its case, and
 * setting or saving a script drops older colours. Each test opens its own Window, so text and undo
 * steps do not pass between tests; the clipboard is shared and is therefore set just before a
 * paste.
 */
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>

#include "core/keywords.h"

using namespace npctest;

// Keys typed into the script box: '\n' is Return, '<' Home, '~' Delete, '{' Backspace.
static void typeKeys(QWidget *box, const QString &keys)
{
    // One key event per character lets the box recolour after each key, as it would under a user's
    // hands. The four marker characters can't be typed as text through this helper.
    for (QChar c : keys) {
        switch (c.unicode()) {
        case '\n': QTest::keyClick(box, Qt::Key_Return); break;
        case '<': QTest::keyClick(box, Qt::Key_Home); break;
        case '~': QTest::keyClick(box, Qt::Key_Delete); break;
        case '{': QTest::keyClick(box, Qt::Key_Backspace); break;
        default: QTest::keyClicks(box, QString(c)); break;
        }
    }
}

class TstColouring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with typing() by the _data suffix and runs typing() once per row.
    // Renaming one without the other breaks the pairing.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colours");
        // Keywords may overlap: Name colours positions 0 to 3 blue, then Me turns positions 2 and
        // 3 red, which gives BBRR.
        QTest::newRow("Me inside Name") << "Name = Bob" << "Name = Bob" << "BBRRkkkkkk";
        QTest::newRow("second Move stays black") << "Move Move" << "Move Move" << "BBBBkkkkk";
        // Keywords are found inside longer words: Set covers the first 3 characters, 8 black ones
        // follow, and true covers the last 4 of Untrue.
        QTest::newRow("inside longer words") << "Settings Untrue" << "Settings Untrue"
                                             << "BBBkkkkkkkkRRRR";
        QTest::newRow("first parentheses only") << "(a) (b)" << "(a) (b)" << "DkDkkkk";
        QTest::newRow("case blind") << "true TRUE" << "true TRUE" << "RRRRkkkkk";
        // A line break counts as one | among the colours but as two characters, CR LF, in the
        // script text.
        QTest::newRow("across lines") << "Me\nName\nFalse" << "Me\r\nName\r\nFalse"
                                      << "RR|BBBB|RRRRR";
        // After Home, N completes Name at the front. The caret then jumps to the end, so the !
        // lands behind Move and not behind N.
        QTest::newRow("typed in front, caret goes to the end")
            << "ame Move<N!" << "Name Move!" << "BBRRkBBBBk";
        QTest::newRow("colours stay on their characters") << "Move<~" << "ove" << "BBB";
        // Deleting the first S leaves "et", which keeps its two blue letters though it is no
        // keyword now. The second Set has become the first occurrence and turns blue.
        QTest::newRow("deleting makes a later word the first") << "Set Set<~" << "et Set"
                                                               << "BBkBBB";
        QTest::newRow("all deleted") << "Give{{{{" << "" << "";
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, colours);
        Window win;
        npc::ScriptBox *box = win.box();
        box->setFocus();
        typeKeys(box, keys);
        QCOMPARE(box->scriptText(), text);
        QCOMPARE(colourCodes(box), colours);
        QVERIFY(caretAtEnd(box));
    }

    void emptyTextLeavesCaretAtStart()
    {
        Window win;
        win.box()->setScriptText(QStringLiteral("Name"));
        // The earlier Name makes this a real change from text to nothing, where the end of the
        // text and position 0 are the same place.
        win.box()->setScriptText(QString());
        QCOMPARE(win.box()->textCursor().position(), 0);
        QCOMPARE(colourCodes(win.box()), QString());
    }

    void settingTheTextColoursIt()
    {
        Window win;
        // First occurrences are counted over the whole text, not per line: Take is blue in line
        // one and black in line three.
        win.box()->setScriptText(QStringLiteral("x Take\r\nGive (Me)\nTake"));
        QCOMPARE(colourCodes(win.box()), QStringLiteral("kkBBBB|BBBBkDRRD|kkkk"));
        QVERIFY(caretAtEnd(win.box()));
        // Setting a text drops the colours of the one before.
        win.box()->setScriptText(QStringLiteral("abcdef"));
        QCOMPARE(colourCodes(win.box()), QStringLiteral("kkkkkk"));
        // CR LF, LF and a CR alone each start one new line.
        win.box()->setScriptText(QStringLiteral("a\rb\nc\r\nd\r\r\n"));
        // The five breaks are CR, LF, CR LF, CR and CR LF, so there are six blocks, the last two
        // empty. Reading the script back writes every break as CR LF.
        QCOMPARE(win.box()->blockCount(), 6);
        QCOMPARE(win.box()->scriptText(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\n"));
    }

    void pastingColours()
    {
        Window win;
        QApplication::clipboard()->setText(QStringLiteral("Set True"));
        win.box()->paste();
        QCOMPARE(colourCodes(win.box()), QStringLiteral("BBBkRRRR"));
        QVERIFY(caretAtEnd(win.box()));
    }

    void typedTextAfterColouringIsBlack()
    {
        Window win;
        typeKeys(win.box(), QStringLiteral("True"));
        QCOMPARE(colourCodes(win.box()), QStringLiteral("RRRR"));
        // Text typed behind a character normally takes over its format, so without a reset the x
        // would come out red like the word before it.
        typeKeys(win.box(), QStringLiteral("x"));
        QCOMPARE(colourCodes(win.box()), QStringLiteral("RRRRk"));
    }

    void farIntoTheText()
    {
        Window win;
        // 70000 lies past 65535, so a keyword position cut to 16 bits would colour the wrong
        // characters.
        const QString far = QString(70000, u'x');
        win.box()->setScriptText(far + QStringLiteral("Visible"));
        QCOMPARE(colourCodes(win.box()), QString(70000, u'k') + QStringLiteral("BBBBBBB"));
        typeKeys(win.box(), QStringLiteral(" Me"));
        // The last ten characters are the 7 of Visible, the blank and the 2 of Me, which shows
        // that typing at this distance is coloured too.
        QCOMPARE(colourCodes(win.box()).right(10), QStringLiteral("BBBBBBBkRR"));
        QCOMPARE(win.box()->scriptText(), far + QStringLiteral("Visible Me"));
    }

    // A change of format alone (the colouring's own, or any other) is not a change of text.
    void formatChangesDoNotColour()
    {
        Window win;
        npc::ScriptBox *box = win.box();
        typeKeys(box, QStringLiteral("Name = Bob"));
        QTextCursor c = box->textCursor();
        c.setPosition(0);
        c.setPosition(4, QTextCursor::KeepAnchor);
        // Selecting the first four characters gives the merge below a range to change. A colouring
        // run would turn them back to BBRR and move the caret, so the surviving green and
        // selection show that none ran.
        box->setTextCursor(c);
        QTextCharFormat green;
        green.setForeground(QColor(Qt::green));
        box->mergeCurrentCharFormat(green);
        QCOMPARE(colourCodes(box), QStringLiteral("????kkkkkk"));
        QVERIFY(box->textCursor().hasSelection());
        QCOMPARE(box->textCursor().selectionStart(), 0);
    }

    // Ctrl+Z takes back what was typed, never the colouring alone: each undo shows a text
    // the box showed before, with the colours it had then, and redo goes forward again.
    void undoTakesBackTypingWithItsColours_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("keys");
        // In each row the script is set first and the keys are typed one at a time behind it.
        QTest::newRow("word after a script") << "Say hello" << " Move";
        QTest::newRow("keywords one after the other") << "" << "Name Me (True)";
        // Delete at the front removes the x and sends the caret to the end, so the second Delete
        // changes nothing. Such repeated states are stored too, and the test has to cope with
        // them.
        QTest::newRow("colours staying on their characters") << "x" << "Move<~~";
        QTest::newRow("lines") << "Say\r\nhi" << "\nTake\nGive";
    }
    // A run of typing into a new window is one step, its first character included.
    void undoTakesBackARunOfTypingWhole()
    {
        Window win;
        npc::ScriptBox *box = win.box();
        box->setFocus();
        typeKeys(box, QStringLiteral("Say hello Move"));
        const QString typedColours = colourCodes(box);
        QCOMPARE(typedColours, QStringLiteral("kkkkkkkkkkBBBB"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->scriptText(), QString());
        // One undo has to empty both the box and the undo stack. A separate step for colouring
        // Move, or for the first character, would leave something to undo here.
        QVERIFY(!box->document()->isUndoAvailable());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->scriptText(), QStringLiteral("Say hello Move"));
        QCOMPARE(colourCodes(box), typedColours);
    }

    void undoTakesBackTypingWithItsColours()
    {
        QFETCH(QString, script);
        QFETCH(QString, keys);
        Window win;
        npc::ScriptBox *box = win.box();
        box->setFocus();
        box->setScriptText(script);
        using State = std::pair<QString, QString>;
        // Text and colours are taken as a pair, so an old text shown with colours from another
        // moment does not match.
        const auto state = [box] { return State{box->scriptText(), colourCodes(box)}; };
        // The list starts with the state before any key and gains one entry per key, including
        // keys that change nothing.
        QList<State> shown{state()};
        for (QChar key : keys) {
            typeKeys(box, QString(key));
            shown.append(state());
        }
        const State typed = shown.last();
        qsizetype at = shown.size() - 1;
        // Each pass must move to an earlier entry of the list, so the loop ends or the test fails.
        while (box->document()->isUndoAvailable()) {
            const State before = state();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            const State now = state();
            QVERIFY2(now.first != before.first, qPrintable(QStringLiteral("undo kept \"%1\"").arg(now.first)));
            // The search runs backwards from just before the current entry. One undo may therefore
            // skip many states, as a whole run of typing does, but can't land on a later one.
            qsizetype i = at - 1;
            while (i >= 0 && shown[i] != now)
                --i;
            QVERIFY2(i >= 0, qPrintable(QStringLiteral("\"%1\" shown as %2").arg(now.first, now.second)));
            at = i;
            QVERIFY(caretAtEnd(box));
        }
        // The undo stack must run out exactly at the script as it was set; setting it is no step
        // that could be undone.
        QCOMPARE(state(), shown.first());
        while (box->document()->isRedoAvailable())
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(state(), typed);
    }

    // Save colours the script afresh; that is no step either: Ctrl+Z takes back the last edit.
    void undoAfterSaveTakesBackTheEdit()
    {
        Window win;
        npc::ScriptBox *box = win.box();
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        box->setFocus();
        typeKeys(box, QStringLiteral("Move<"));
        const QString blue = colourCodes(box);
        typeKeys(box, QStringLiteral("~"));
        QCOMPARE(colourCodes(box), QStringLiteral("BBB"));
        win.trigger("mnuFileSave");
        // The saved "ove" holds no keyword, so the blue left over from Move is gone.
        QCOMPARE(colourCodes(box), QStringLiteral("kkk"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->scriptText(), QStringLiteral("Move"));
        QCOMPARE(colourCodes(box), blue);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(box->scriptText(), QStringLiteral("ove"));
        // Redo returns the black that the save gave, not the BBB shown before it.
        QCOMPARE(colourCodes(box), QStringLiteral("kkk"));
    }

    // The box's own menu undoes the same way as Ctrl+Z.
    void undoFromTheMenu()
    {
        Window win;
        npc::ScriptBox *box = win.box();
        box->setScriptText(QStringLiteral("Say hello"));
        box->setFocus();
        typeKeys(box, QStringLiteral(" Move"));
        const QPoint at(5, 5);
        // The event goes to the viewport, the part of a Qt scroll area that receives mouse events,
        // with the point also given in screen coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *undo = nullptr;
        for (QAction *a : menu->actions()) {
            // Qt gives the standard action this object name, which stays the same when the visible
            // label is translated.
            if (a->objectName() == QLatin1String("edit-undo"))
                undo = a;
        }
        QVERIFY(undo);
        undo->trigger();
        menu->close();
        QCOMPARE(box->scriptText(), QStringLiteral("Say hello"));
        QCOMPARE(colourCodes(box), QStringLiteral("kkkkkkkkk"));
    }

    // Lines break at word ends, and anywhere once the text holds a run with no place to
    // break it that is too long to lay out quickly (the window froze on such a line).
    void lineBreaking_data()
    {
        QTest::addColumn<QString>("before");     // set first
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("deleteAt");        // -1: nothing typed
        QTest::addColumn<bool>("anywhere");
        const QString word(5000, u'x');
        QTest::newRow("words") << QString() << QStringLiteral("Say hello to all") << -1 << false;
        // This line has 140000 characters but a blank after every word, so it is the unbroken run
        // that counts and not the length of the line.
        QTest::newRow("a long line of words") << QString() << QStringLiteral("Move x ").repeated(20000) << -1
                                              << false;
        QTest::newRow("one long word") << QString() << QStringLiteral("Name\r\n") + word << -1 << true;
        // Unicode line breaking allows no break before an exclamation mark, even after a blank, so
        // these 6000 characters form one run.
        QTest::newRow("blanks that give no place to break") << QString() << QStringLiteral("! ").repeated(3000)
                                                            << -1 << true;
        // The mode must go back once the long word has been replaced.
        QTest::newRow("words after a long word") << word << QStringLiteral("Say hello") << -1 << false;
        QTest::newRow("two words joined by a delete")
            << QString() << QString(3000, u'a') + u' ' + QString(3000, u'b') << 3000 << true;
        // The joined run has 3002 characters and still wraps at words, while the 5000 of the long
        // word do not: the limit lies between the two.
        QTest::newRow("a short word joined") << QString() << QString(3000, u'a') + QStringLiteral(" bb") << 3000
                                             << false;
    }
    void lineBreaking()
    {
        QFETCH(QString, before);
        QFETCH(QString, script);
        QFETCH(int, deleteAt);
        QFETCH(bool, anywhere);
        Window win;
        npc::ScriptBox *box = win.box();
        if (!before.isEmpty())
            box->setScriptText(before);
        box->setScriptText(script);
        if (deleteAt >= 0) {
            box->setFocus();
            QTextCursor c = box->textCursor();
            c.setPosition(deleteAt);
            box->setTextCursor(c);
            QTest::keyClick(box, Qt::Key_Delete);
            // The expected text loses the same character that the key removed from the box.
            script.remove(deleteAt, 1);
        }
        QCOMPARE(box->wordWrapMode(),
                 anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(box->scriptText() == script);
    }

    // Keystrokes, pastes, undo and redo anywhere in a script: after each, the first occurrence of
    // every keyword shows its colour, as a colouring of the whole text would give it.
    void firstOccurrencesColouredAfterEveryEdit()
    {
        Window win;
        npc::ScriptBox *box = win.box();
        box->setFocus();
        box->setScriptText(QStringLiteral("Say hello\r\nName = Bob\r\nMove (2)\r\nSet Me Visible False\r\nTake Give True"));
        // The fixed seed repeats the same edits on each run, so a reported round can be reached
        // again.
        QRandomGenerator gen(5);
        const QList<Qt::Key> keys = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_E, Qt::Key_M,
                                     Qt::Key_ParenLeft, Qt::Key_T, Qt::Key_A};
        for (int round = 0; round < 300; ++round) {
            QTextCursor c = box->textCursor();
            // characterCount() includes the closing paragraph separator, so the bound yields 0 up
            // to the end of the text and is at least 1 for an empty box.
            c.setPosition(gen.bounded(box->document()->characterCount()));
            box->setTextCursor(c);
            // Of the 20 values, 0 pastes, 1 undoes, 2 redoes and the other 17 press one of the
            // keys above.
            const int what = gen.bounded(20);
            if (what == 0) {
                QApplication::clipboard()->setText(QStringLiteral("Give (x)\nname"));
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else if (what == 1) {
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            } else if (what == 2) {
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else {
                QTest::keyClick(box, keys[gen.bounded(int(keys.size()))]);
            }
            // The raw text has one separator character per line break, so its positions match
            // those of colourCodes().
            const QString text = box->document()->toRawText();
            QString expected(text.size(), u'.');
            // Later hits write over earlier ones where keywords overlap, so the result depends on
            // the order in which they are returned.
            for (const npc::KeywordHit &h : npc::findFirstKeywords(text)) {
                const QChar code = h.colour == npc::Blue ? u'B' : h.colour == npc::Red ? u'R' : u'D';
                for (qsizetype i = h.position; i < h.position + h.length; ++i)
                    expected[i] = code;
            }
            const QString seen = colourCodes(box);
            for (qsizetype i = 0; i < text.size(); ++i) {
                // A dot marks a character outside the first occurrences. It may keep an older
                // colour, so it is not compared.
                if (expected[i] != u'.' && seen[i] != expected[i])
                    QFAIL(qPrintable(QStringLiteral("round %1, position %2: %3 instead of %4 in \"%5\"")
                                         .arg(round).arg(i).arg(seen[i]).arg(expected[i]).arg(text)));
            }
        }
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class.
QTEST_MAIN(TstColouring)
#include "tst_npc_colouring.moc"
