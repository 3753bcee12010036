/*
 * Runs Save and Open through the menu actions of the main window and checks both sides of each:
 * the script box with its colours, and the files in the NPCs folder. A ModalAnswerer is given its
 * answers before an action is triggered, because the dialogs come up while trigger() runs; its log
 * and the number of answers left then tell which dialogs appeared. A saved file is rich text
 * holding the script as ScrambleScript() changes it. The failure tests share one rule: a refused
 * or failed command leaves the script in the box and the files on disk as they were, and a message
 * says so.
 */
#include "windowfixture.h"

#include "core/keywords.h"
#include "core/modscramble.h"
#include "core/rtfreader.h"
#include "core/scriptfile.h"
#include "files.h"
#include "smallfs.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

using namespace npctest;
using kit::test::ModalAnswerer;

namespace {

// Compared word for word with the text of the dialog, so a change to the prompt has to be made
// here too.
const QString OpenPrompt = QStringLiteral("Please type a filename to open: (ie. 'MyGuy.npc')");

// Builds a script that is hard on the whole path to disk and back: tabs, an empty line, blanks at
// both ends of a line, characters beyond ASCII and a last line without a break.
QString everyPrintable()
{
    QString s = QStringLiteral("Name = Bob\r\n\t");
    // The loop adds the 95 characters from the blank to the tilde. Among them are the backslash
    // and both braces, which rich text uses for its own syntax and which must be escaped.
    for (char16_t c = 0x20; c < 0x7F; ++c)
        s.append(QChar(c));
    return s + QStringLiteral("\r\n\tMove (1)\t2\r\n\r\n  Set Visible False  \r\nCaf\u00e9 \u2013 \u201cquoted\u201d\u00a0\u00fc\u00df\u20ac\r\nlast");
}

// What the colouring gives a freshly set text: the first occurrence of each keyword.
QString freshColours(const QString &script)
{
    // Each CR LF becomes one separator, so a position in the result equals a position in
    // colourCodes(). "Name\r\nnew" shrinks to 8 characters and gives BBRR|kkk.
    QString plain = script;
    plain.replace(QStringLiteral("\r\n"), QString(QChar(QChar::ParagraphSeparator)));
    QString codes(plain.size(), u'k');
    // Where hits overlap the later one wins: Name is written in blue first, and Me then turns its
    // last two letters red.
    for (const npc::KeywordHit &h : npc::findFirstKeywords(plain)) {
        const QChar c = h.colour == npc::Blue ? u'B' : h.colour == npc::Red ? u'R' : u'D';
        for (qsizetype i = h.position; i < h.position + h.length; ++i)
            codes[i] = c;
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == QChar::ParagraphSeparator)
            codes[i] = u'|';
    }
    return codes;
}

} // namespace

// Most tests use Window, whose folders are its own; a file meant for a second window is therefore
// copied across. A queued answer that is still pending at the end proves that no further dialog
// opened.
class TstFileCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void saveThenOpenGivesBackTheScript()
    {
        Window win;
        win.box()->setScriptText(everyPrintable());
        QTest::keyClicks(win.get<QLineEdit>("txtFile"), QStringLiteral("t.npc"));
        {
            // The block ends this answerer's life, with its unused answer, before the one for Open
            // is created.
            ModalAnswerer answer;
            answer.cancel();   // no dialog is expected: this one stays queued
            win.trigger("mnuFileSave");
            QCOMPARE(answer.pending(), 1);
        }
        // Saving must leave the plain script in the box, not the changed text that goes into the
        // file, with fresh colours and the caret at the end.
        QCOMPARE(win.box()->scriptText(), everyPrintable());
        QCOMPARE(colourCodes(win.box()), freshColours(everyPrintable()));
        QVERIFY(caretAtEnd(win.box()));

        // On disk: a rich-text document whose text is the shifted script.
        const kit::RtfReadResult doc = kit::readRtf(kit::test::readFile(win.npcFile(QStringLiteral("t.npc"))));
        // Reading the file with the rich-text reader checks its text without relying on Open,
        // which is tested below.
        QVERIFY(doc.ok);
        QCOMPARE(doc.text, npc::modScramble::ScrambleScript(everyPrintable()));

        Window other;
        // QFile::copy() does not overwrite, so success also shows that the second window started
        // without this file.
        QVERIFY(QFile::copy(win.npcFile(QStringLiteral("t.npc")), other.npcFile(QStringLiteral("t.npc"))));
        ModalAnswerer open;
        open.typeText(QStringLiteral("t.npc"));
        other.trigger("mnuFileOpen");
        QCOMPARE(open.log().titles, QStringList{QStringLiteral("NPC to Open")});
        QCOMPARE(open.log().texts, QStringList{OpenPrompt});
        QCOMPARE(other.box()->scriptText(), everyPrintable());
        QCOMPARE(colourCodes(other.box()), freshColours(everyPrintable()));
        QVERIFY(caretAtEnd(other.box()));
        // Open leaves the file name box alone.
        QVERIFY(other.get<QLineEdit>("txtFile")->text().isEmpty());
    }

    void saveResetsEarlierColours()
    {
        Window win;
        QTest::keyClicks(win.box(), QStringLiteral("Move"));
        QTest::keyClick(win.box(), Qt::Key_Home);
        // The deletion leaves letters that are blue without being a keyword, a state that only
        // editing can produce. A fresh colouring of the same text is black.
        QTest::keyClick(win.box(), Qt::Key_Delete);   // "ove" keeps its blue
        QCOMPARE(colourCodes(win.box()), QStringLiteral("BBB"));
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        win.trigger("mnuFileSave");
        QCOMPARE(colourCodes(win.box()), QStringLiteral("kkk"));
    }

    void missingFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        // Blanks alone count as no name, just like an empty box.
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void missingFileName()
    {
        QFETCH(QString, name);
        Window win;
        win.get<QLineEdit>("txtFile")->setText(name);
        win.box()->setScriptText(QStringLiteral("Name"));
        // The focus starts in the script box, so finding it in the name box afterwards proves that
        // the command moved it.
        win.box()->setFocus();
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        win.trigger("mnuFileSave");
        QCOMPARE(answer.log().texts, QStringList{QStringLiteral("Please enter a filename.")});
        QCOMPARE(answer.log().titles, QStringList{QStringLiteral("Filename Missing")});
        QCOMPARE(win.w->focusWidget(), win.get<QWidget>("txtFile"));
        QVERIFY(QDir(win.paths.dataDir(QStringLiteral("NPCs"))).isEmpty());
    }

    void nameIsUsedWithItsBlanks()
    {
        Window win;
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral(" t.npc "));
        win.box()->setScriptText(QStringLiteral("Give"));
        win.trigger("mnuFileSave");
        // Trimming serves only to decide whether there is a name; the file itself is created with
        // both blanks.
        QVERIFY(QFile::exists(win.npcFile(QStringLiteral(" t.npc "))));
        QVERIFY(!QFile::exists(win.npcFile(QStringLiteral("t.npc"))));
    }

    void saveReplacesWithoutAQuestion()
    {
        Window win;
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        win.box()->setScriptText(QStringLiteral("old"));
        win.trigger("mnuFileSave");
        win.box()->setScriptText(QStringLiteral("new"));
        ModalAnswerer answer;
        answer.cancel();
        win.trigger("mnuFileSave");
        // The cancel is still waiting, so the second save replaced the file without asking.
        QCOMPARE(answer.pending(), 1);
        // The file must hold "new" alone, with nothing left over from the first save.
        QCOMPARE(kit::readRtf(kit::test::readFile(win.npcFile(QStringLiteral("t.npc")))).text,
                 npc::modScramble::ScrambleScript(QStringLiteral("new")));
    }

    void openAnswerWithoutNameDoesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancel") << true << QString();
        QTest::newRow("empty") << false << QString();
        QTest::newRow("blanks") << false << QStringLiteral("    ");
    }
    void openAnswerWithoutNameDoesNothing()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        Window win;
        win.box()->setScriptText(QStringLiteral("Name kept"));
        ModalAnswerer modal;
        if (cancel)
            modal.cancel();
        else
            modal.typeText(answer);
        // The first answer goes to the file name prompt. If an error message followed, it would
        // use up this second one and pending() would drop to 0.
        modal.cancel();   // stays queued unless something else opens
        win.trigger("mnuFileOpen");
        QCOMPARE(modal.pending(), 1);
        QCOMPARE(win.box()->scriptText(), QStringLiteral("Name kept"));
    }

    // Only blanks are trimmed for the checks: a name of tabs or other white space is a name,
    // opened and saved as typed.
    void otherWhiteSpaceIsAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tab") << QStringLiteral("\t");
        // Removing the blanks leaves the tab, so this counts as a name, and the file name keeps
        // the blanks around it.
        QTest::newRow("blanks around a tab") << QStringLiteral(" \t ");
        QTest::newRow("no-break space") << QStringLiteral("\u00a0");
    }
    void otherWhiteSpaceIsAName()
    {
        QFETCH(QString, name);
        Window win;
        win.get<QLineEdit>("txtFile")->setText(name);
        win.box()->setScriptText(QStringLiteral("Give"));
        {
            ModalAnswerer answer;
            answer.cancel();   // stays queued: saving asks nothing
            win.trigger("mnuFileSave");
            QCOMPARE(answer.pending(), 1);
        }
        QVERIFY(QFile::exists(win.npcFile(name)));

        Window other;
        QVERIFY(QFile::copy(win.npcFile(name), other.npcFile(name)));
        ModalAnswerer open;
        open.typeText(name);
        other.trigger("mnuFileOpen");
        // A single answer means that the prompt was the only dialog and the file opened without a
        // message.
        QCOMPARE(open.log().answered, 1);
        QCOMPARE(other.box()->scriptText(), QStringLiteral("Give"));
    }

    // Open reads and decodes first: a bad file costs nothing of the script being edited.
    void badFileKeepsTheScript_data()
    {
        // A null array and an empty one differ here: null means that no file is written at all.
        QTest::addColumn<QByteArray>("content");   // null: no such file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not rich text") << QByteArray("Name = Bob");
        // The closing brace is missing, so the document ends in the middle of its group.
        QTest::newRow("cut short") << QByteArray("{\\rtf1\\ansi \\'cf\\'e2");
        // The document is complete rich text; it is the character with code 0 that can't be turned
        // back into script text.
        QTest::newRow("code below the shift") << QByteArray("{\\rtf1 plain\\'00words}");
        kit::RtfWriteOptions plain;
        plain.lineBreaksAsParagraphs = false;
        // One character above MaxScriptLineLength, in an otherwise well-formed file, tests the
        // limit itself.
        QTest::newRow("a line too long for the box")
            << kit::writeRtf(npc::modScramble::ScrambleScript(QString(npc::MaxScriptLineLength + 1, u'x')), plain);
    }
    void badFileKeepsTheScript()
    {
        QFETCH(QByteArray, content);
        Window win;
        if (!content.isNull())
            QVERIFY(kit::test::writeFile(win.npcFile(QStringLiteral("bad.npc")), content));
        QTest::keyClicks(win.box(), QStringLiteral("Name Move"));
        QTest::keyClick(win.box(), Qt::Key_Home);
        const QString colours = colourCodes(win.box());
        ModalAnswerer answer;
        // Two answers are needed: the name for the prompt, then OK for the message about the file.
        answer.typeText(QStringLiteral("bad.npc")).pressButton(QMessageBox::Ok);
        win.trigger("mnuFileOpen");
        QCOMPARE(answer.log().answered, 2);
        // Entry 0 is the prompt and entry 1 the error, which has to name the file.
        QVERIFY2(answer.log().texts.at(1).contains(QLatin1String("bad.npc")), qPrintable(answer.log().texts.at(1)));
        QCOMPARE(win.box()->scriptText(), QStringLiteral("Name Move"));
        QCOMPARE(colourCodes(win.box()), colours);
    }

    void foreignFileOpens()
    {
        Window win;
        QVERIFY(QFile::copy(QStringLiteral(KIT_TEST_DATA "/foreign.npc"), win.npcFile(QStringLiteral("g.npc"))));
        ModalAnswerer answer;
        answer.typeText(QStringLiteral("g.npc"));
        win.trigger("mnuFileOpen");
        // Latin-1 turns each byte into the character with the same number, so the expected text
        // can hold nothing above U+00FF.
        QCOMPARE(win.box()->scriptText(), QString::fromLatin1(kit::test::readFile(QStringLiteral(KIT_TEST_DATA "/foreign.txt"))));
    }

    void openedScriptNeedsANameToSave()
    {
        Window win;
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("a.npc"));
        win.box()->setScriptText(QStringLiteral("Take"));
        win.trigger("mnuFileSave");
        Window other;
        QFile::copy(win.npcFile(QStringLiteral("a.npc")), other.npcFile(QStringLiteral("a.npc")));
        ModalAnswerer answer;
        answer.typeText(QStringLiteral("a.npc")).pressButton(QMessageBox::Ok);
        other.trigger("mnuFileOpen");
        // Open has filled the script box but not the name box, so this Save stops with the request
        // for a filename.
        other.trigger("mnuFileSave");
        QCOMPARE(answer.log().texts.last(), QStringLiteral("Please enter a filename."));
    }

    void unshiftableCharacterRefusesTheSave()
    {
        Window win;
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        QTest::keyClicks(win.box(), QStringLiteral("Move"));
        QTest::keyClick(win.box(), Qt::Key_Home);
        // Leaves "ove" in blue, colours that a new colouring would remove. Finding them unchanged
        // below shows that the save was refused before the box was touched.
        QTest::keyClick(win.box(), Qt::Key_Delete);
        // The event carries its character as text with no matching key. The caret went to the end
        // after the deletion, so the character lands behind "ove".
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00ff"));
        QApplication::sendEvent(win.box(), &key);
        const QString colours = colourCodes(win.box());
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        win.trigger("mnuFileSave");
        QCOMPARE(answer.log().answered, 1);
        // The message must show the character itself and its code point, so the user can find it
        // in a long script.
        QVERIFY2(answer.log().texts.at(0).contains(QStringLiteral("\"\u00ff\" (U+00FF)")),
                 qPrintable(answer.log().texts.at(0)));
        QCOMPARE(win.box()->scriptText(), QStringLiteral("ove\u00ff"));
        QCOMPARE(colourCodes(win.box()), colours);
        QVERIFY(QDir(win.paths.dataDir(QStringLiteral("NPCs"))).isEmpty());
    }

    // A script whose file Open would refuse as too large is not saved: the file on disk
    // stays as it was, and the message names the limit.
    void scriptTooLargeToOpenRefusesTheSave()
    {
        Window win;
        const QString path = win.npcFile(QStringLiteral("t.npc"));
        // The old file is written without the window, so the box and the name field play no part
        // in it.
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("Name = Old")).ok);
        const QByteArray before = kit::test::readFile(path);
        // "~" takes four bytes once shifted: 17 Mi of them pass 64 MiB.
        QString script;
        // 60 of every 62 characters are tildes, which take about 65.8 MiB at four bytes each. The
        // regular breaks keep lines short, so the refusal is about size and not line length.
        const QString line = QString(60, u'~') + QStringLiteral("\r\n");
        // The loop overshoots its target by less than one line, so this reservation covers the
        // whole script without growing again.
        script.reserve(17 * 1024 * 1024 + line.size());
        while (script.size() < 17 * 1024 * 1024)
            script += line;
        win.box()->setScriptText(script);
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        win.trigger("mnuFileSave");
        QCOMPARE(answer.log().answered, 1);
        QVERIFY2(answer.log().texts.at(0).contains(QLatin1String("67,108,864 bytes (64 MiB)")),
                 qPrintable(answer.log().texts.at(0)));
        QCOMPARE(kit::test::readFile(path), before);
        // Hidden files are listed as well, so a temporary file left beside the script would fail
        // the test.
        QCOMPARE(QDir(win.paths.dataDir(QStringLiteral("NPCs"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("t.npc")});
        // A plain comparison keeps millions of characters out of the failure output.
        QVERIFY(win.box()->scriptText() == script);
    }

    // A typed name stays inside the NPCs folder, for Save and for Open alike.
    void nameOutsideTheFolderIsRefused_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("report");
        QTest::newRow("save over the program") << true << QStringLiteral("../Fennick/NPC") << QStringLiteral("\"/\"");
        QTest::newRow("save into a folder") << true << QStringLiteral("sub/a.npc") << QStringLiteral("\"/\"");
        // The two dot names contain no slash and need a check of their own, hence the different
        // message.
        QTest::newRow("save as dot dot") << true << QStringLiteral("..") << QStringLiteral("not a file name");
        QTest::newRow("save as dot") << true << QStringLiteral(".") << QStringLiteral("not a file name");
        QTest::newRow("open another folder's file") << false << QStringLiteral("../Fennick/a.npc") << QStringLiteral("\"/\"");
        QTest::newRow("open an absolute path") << false << QStringLiteral("/etc/passwd") << QStringLiteral("\"/\"");
    }
    void nameOutsideTheFolderIsRefused()
    {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QFETCH(QString, report);
        Window win;
        const QString program = QDir(win.paths.programDir()).filePath(QStringLiteral("NPC"));
        QVERIFY(kit::test::writeFile(program, "program"));
        // The file that one of the Open rows points to really exists as rich text, so its refusal
        // comes from the name and not from a missing or broken file.
        QVERIFY(kit::test::writeFile(QDir(win.paths.programDir()).filePath(QStringLiteral("a.npc")),
                                     QByteArray("{\\rtf1 \\'4f}")));
        win.box()->setScriptText(QStringLiteral("Name = Bob"));
        ModalAnswerer answer;
        if (save) {
            win.get<QLineEdit>("txtFile")->setText(name);
            answer.pressButton(QMessageBox::Ok);
            win.trigger("mnuFileSave");
        } else {
            answer.typeText(name).pressButton(QMessageBox::Ok);
            win.trigger("mnuFileOpen");
        }
        // Save shows just the message; Open shows its prompt first and then the message.
        QCOMPARE(answer.log().answered, save ? 1 : 2);
        QVERIFY2(answer.log().texts.last().contains(report), qPrintable(answer.log().texts.last()));
        QCOMPARE(kit::test::readFile(program), QByteArray("program"));
        QCOMPARE(win.box()->scriptText(), QStringLiteral("Name = Bob"));
        QVERIFY(QDir(win.paths.dataDir(QStringLiteral("NPCs"))).isEmpty());
    }

    void unwritableFileGivesTheScriptBack()
    {
        Window win;
        const QString path = win.npcFile(QStringLiteral("t.npc"));
        win.get<QLineEdit>("txtFile")->setText(QStringLiteral("t.npc"));
        win.box()->setScriptText(QStringLiteral("old"));
        win.trigger("mnuFileSave");
        const QByteArray before = kit::test::readFile(path);
        // Only the file becomes read-only and the folder stays writable. On Unix a rename over the
        // file would still succeed, so the save has to heed the permission of the file itself.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        win.box()->setScriptText(QStringLiteral("Name\r\nnew"));
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        win.trigger("mnuFileSave");
        QCOMPARE(answer.log().answered, 1);
        QCOMPARE(kit::test::readFile(path), before);
        QCOMPARE(win.box()->scriptText(), QStringLiteral("Name\r\nnew"));
        // These are the colours of a freshly set script: Name with Me inside it, the line break,
        // and three black letters.
        QCOMPARE(colourCodes(win.box()), QStringLiteral("BBRR|kkk"));
        // Write permission is given back at the end, so the file can be handled normally when the
        // folder is cleared away.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // On a full or read-only disk the saved script stays as it was and the failure is told.
    void failedDiskKeepsTheOldScript_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full") << false;
        QTest::newRow("read-only") << true;
    }
    void failedDiskKeepsTheOldScript()
    {
        QFETCH(bool, readOnly);
        // Declared before the window, so it is destroyed after it and the disk outlives everything
        // that uses its paths.
        kit::test::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        // The program folder and the NPCs folder lie side by side on the small disk, and the
        // window is given the first as its base.
        QVERIFY(QDir(disk.path()).mkpath(QStringLiteral("Fennick")));
        QVERIFY(QDir(disk.path()).mkpath(QStringLiteral("NPCs")));
        npc::frmMain w(kit::KitPaths(disk.filePath(QStringLiteral("Fennick"))));
        w.show();
        const QString path = disk.filePath(QStringLiteral("NPCs/t.npc"));
        w.findChild<QLineEdit *>(QStringLiteral("txtFile"))->setText(QStringLiteral("t.npc"));
        auto *box = w.findChild<npc::ScriptBox *>(QStringLiteral("txtScript"));
        box->setScriptText(QStringLiteral("old"));
        w.findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        const QByteArray before = kit::test::readFile(path);
        // Without this check, two empty reads would compare equal below and the test would pass
        // although nothing had been saved.
        QVERIFY(!before.isEmpty());
        // The disk is filled or locked only after the first save, which needs room and write
        // access.
        QVERIFY(readOnly ? disk.remountReadOnly() : disk.fill());

        box->setScriptText(QStringLiteral("Name\r\nnew"));
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        w.findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        QCOMPARE(answer.log().answered, 1);
        QVERIFY2(answer.log().texts.first().contains(QStringLiteral("\"t.npc\"")),
                 qPrintable(answer.log().texts.first()));
        QCOMPARE(kit::test::readFile(path), before);
        QCOMPARE(box->scriptText(), QStringLiteral("Name\r\nnew"));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the windows and dialogs need, and runs
// each private slot as a test.
QTEST_MAIN(TstFileCommands)
#include "tst_npc_filecommands.moc"
