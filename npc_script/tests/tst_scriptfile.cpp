/*
 * Tests how scripts are named, saved and loaded, on real files in a temporary folder. init()
 * prepares the folders before every test and every data row, and cleanup() empties the script
 * folder after it, so a test can count on finding no files there. Most tests go through
 * scriptPath, saveScriptFile and loadScriptFile; some read or write the file by other means, to
 * check its form on disk or to present input that saving would not produce. Results carry ok and
 * an error text, and a save also carries refused.
 */
#include "core/cp1252.h"
#include "core/modscramble.h"
#include "core/rtfreader.h"
#include "core/scriptfile.h"
#include "core/textdata.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "files.h"

#include <QTest>

namespace {

// Covers codes 0x20 to 0x7E, then tabs, an empty line and a tab at the very end, places where a
// reader or writer could easily trim or merge something.
QString everyPrintable()
{
    QString s;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        s.append(QChar(c));
    return s + QStringLiteral("\r\n\tName = Bob\t(x)\r\n\r\nlast line\t");
}

} // namespace

class TstScriptFile : public QObject
{
    Q_OBJECT
private:
    // Made once with the test object and shared by all tests; the folder is deleted when the
    // object goes.
    QTemporaryDir m_kit;
    kit::KitPaths m_paths;
    // The path ends with a separator: folderIsNotAScript appends a bare name to it.
    QString npcs() const { return m_paths.dataDir(QStringLiteral("NPCs")); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_kit.isValid());
        // mkpath also succeeds when the folder is already there, so this can run before every
        // test.
        QDir(m_kit.path()).mkpath(QStringLiteral("Fennick"));
        QDir(m_kit.path()).mkpath(QStringLiteral("NPCs"));
        // The paths start from the Fennick folder, and NPCs is found beside it, not inside it.
        m_paths = kit::KitPaths(m_kit.filePath(QStringLiteral("Fennick")));
    }
    void cleanup()
    {
        QDir dir(npcs());
        // Hidden files are listed too, so a leftover whose name starts with a dot does not reach
        // the next test.
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden)) {
            // readOnlyFileIsNotReplaced leaves a file without write permission, which some
            // platforms refuse to delete.
            QFile::setPermissions(dir.filePath(f), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(dir.filePath(f));
        }
    }

    void typedNameMustStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QStringLiteral("Guard.npc") << true;
        QTest::newRow("blanks kept") << QStringLiteral(" a b ") << true;
        // Two dots matter only as the whole name; at the start of a longer one they are ordinary
        // characters.
        QTest::newRow("dots inside") << QStringLiteral("..a.npc") << true;
        QTest::newRow("parent folder") << QStringLiteral("../Fennick/NPC") << false;
        QTest::newRow("sub folder") << QStringLiteral("sub/a.npc") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp/a.npc") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb.npc") << false;
        QTest::newRow("carriage return") << QStringLiteral("a\rb.npc") << false;
    }
    void typedNameMustStayInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // The function returns the reason for refusing a name, so an empty string means that the
        // name is accepted.
        QCOMPARE(npc::whyNotScriptFileName(name).isEmpty(), accepted);
    }

    void pathIsTheNameAsTyped()
    {
        // Leading and trailing blanks belong to the name and must not be trimmed.
        QCOMPARE(npc::scriptPath(m_paths, QStringLiteral(" t.npc ")),
                 m_kit.filePath(QStringLiteral("NPCs/ t.npc ")));
    }

    void savedScriptComesBack_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("every printable character, tabs, lines") << everyPrintable();
        QTest::newRow("empty") << QString();
        QTest::newRow("line breaks only") << QStringLiteral("\r\n\r\n");
        QTest::newRow("long") << QString(300000, u'{') + everyPrintable();
        QTest::newRow("accents, dashes, curly quotes") << QStringLiteral("Caf\u00e9 \u2013 \u201cquoted\u201d");
        QString codes;
        // Runs through the Windows-1252 codes as Unicode characters, so 0x93 becomes U+201C. Code
        // 255 is left out because it cannot be shifted; unshiftableScriptWritesNothing covers its
        // refusal.
        for (int code = 0; code < 255; ++code)
            codes.append(QChar(kit::cp1252::toUnicode(static_cast<unsigned char>(code))));
        QTest::newRow("every code but the top one") << codes;
        // LF, CR and LF followed by CR must come back as they were, not be turned into CR LF.
        QTest::newRow("lone line ends") << QStringLiteral("a\nb\rc\n\r\x0c\x0b");
    }
    void savedScriptComesBack()
    {
        QFETCH(QString, script);
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        const npc::ScriptSave saved = npc::saveScriptFile(path, script);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        const npc::ScriptLoad load = npc::loadScriptFile(path);
        QVERIFY2(load.ok, qPrintable(load.error));
        QCOMPARE(load.script, script);
    }

    void fileIsRichTextOfTheShiftedScript()
    {
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, everyPrintable()).ok);
        const QByteArray bytes = kit::test::readFile(path);
        QVERIFY(bytes.startsWith("{\\rtf1"));
        const kit::RtfReadResult doc = kit::readRtf(bytes);
        QVERIFY(doc.ok);
        // Reading with readRtf instead of loadScriptFile shows the shifted text itself. If saving
        // and loading both left out the shift, savedScriptComesBack would still pass, but this
        // would not.
        QCOMPARE(doc.text, npc::modScramble::ScrambleScript(everyPrintable()));
    }

    // Another program's reader sees the shifted script in our file.
    void independentReaderSeesShiftedScript()
    {
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        // Without the tool the test fails rather than being skipped.
        QVERIFY2(!unrtf.isEmpty(), "unrtf is not installed (scripts/install-deps.sh)");
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, everyPrintable()).ok);
        QProcess p;
        p.start(unrtf, {QStringLiteral("--text"), path});
        // Also false when the program could not be started, so this covers a failed start as well
        // as a run of over a minute.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Its plain text comes after a banner that ends in a line of dashes, control
        // characters of the shifted text included.
        const QByteArray out = p.readAllStandardOutput();
        const qsizetype rule = out.indexOf("-----------------\n");
        QVERIFY(rule >= 0);
        // Skips to the character after the line break that ends the dashes, then decodes the bytes
        // as Windows-1252 to compare characters with characters.
        QString seen = kit::decodeWindows1252(out.mid(out.indexOf('\n', rule) + 1));
        QVERIFY(seen.endsWith(u'\n'));   // the paragraph mark that ends the document
        // Removes just the one final line break; any other difference must still show in the
        // comparison.
        seen.chop(1);
        QCOMPARE(seen, npc::modScramble::ScrambleScript(everyPrintable()));
    }

    void foreignFileOpens()
    {
        const npc::ScriptLoad load = npc::loadScriptFile(QStringLiteral(KIT_TEST_DATA "/foreign.npc"));
        QVERIFY2(load.ok, qPrintable(load.error));
        // fromLatin1 turns each byte into the character of the same number, so the expected text
        // file is taken byte for byte.
        QCOMPARE(load.script, QString::fromLatin1(kit::test::readFile(QStringLiteral(KIT_TEST_DATA "/foreign.txt"))));
    }

    void saveReplacesWithoutQuestion()
    {
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("old")).ok);
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("new")).ok);
        // The second save must replace the content, not add to it.
        QCOMPARE(npc::loadScriptFile(path).script, QStringLiteral("new"));
    }

    void loadFailures_data()
    {
        QTest::addColumn<QByteArray>("content");   // null: no file at all
        QTest::addColumn<QString>("report");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("does not exist");
        QTest::newRow("plain text") << QByteArray("Name = Bob") << QStringLiteral("not a rich-text document");
        // This line number counts lines of the file: the data ends after the line break that
        // follows the second code.
        QTest::newRow("cut short") << QByteArray("{\\rtf1 \\'cf\\'e2\r\n\\'ee") << QStringLiteral("line 2");
        // This position counts in the decoded text, where "Name" fills columns 1 to 4 and the zero
        // code is the fifth character.
        QTest::newRow("code below the shift") << QByteArray("{\\rtf1 Name\\'00Bob\\par}")
                                              << QStringLiteral("U+0000 at line 1, column 5");
    }
    void loadFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, report);
        const QString path = npc::scriptPath(m_paths, QStringLiteral("bad.npc"));
        // A null array means no file; an empty but non-null one would create an empty file, which
        // is a different case.
        if (!content.isNull())
            QVERIFY(kit::test::writeFile(path, content));
        const npc::ScriptLoad load = npc::loadScriptFile(path);
        QVERIFY(!load.ok);
        // A failed load hands back no partial script.
        QVERIFY(load.script.isEmpty());
        QVERIFY2(load.error.contains(report), qPrintable(load.error));
        QVERIFY2(load.error.contains(QLatin1String("bad.npc")), qPrintable(load.error));
    }

    void folderIsNotAScript()
    {
        QDir(npcs()).mkdir(QStringLiteral("sub"));
        const npc::ScriptLoad load = npc::loadScriptFile(npcs() + QStringLiteral("sub"));
        QVERIFY(!load.ok);
        const npc::ScriptSave save = npc::saveScriptFile(npcs() + QStringLiteral("sub"), QStringLiteral("x"));
        QVERIFY(!save.ok);
        // The failed save must not have put a file in the folder's place.
        QVERIFY(QFileInfo(npcs() + QStringLiteral("sub")).isDir());
        // cleanup() removes only files, so the folder has to go here.
        QDir(npcs()).rmdir(QStringLiteral("sub"));
    }

    void unshiftableScriptWritesNothing()
    {
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("kept")).ok);
        const QByteArray before = kit::test::readFile(path);
        const npc::ScriptSave save = npc::saveScriptFile(path, QStringLiteral("Name\r\ncaf\u00ff"));
        QVERIFY(!save.ok);
        // refused tells that the script itself cannot be stored; a read-only file or a missing
        // folder gives ok false with refused false.
        QVERIFY(save.refused);
        QVERIFY2(save.error.contains(QStringLiteral("\"\u00ff\" (U+00FF) at line 2, column 4")), qPrintable(save.error));
        QCOMPARE(kit::test::readFile(path), before);
        // The same refusal for a name not yet in use must not leave a new file behind.
        QVERIFY(!npc::saveScriptFile(npc::scriptPath(m_paths, QStringLiteral("new.npc")), QStringLiteral("\u03a9")).ok);
        QVERIFY(!QFile::exists(npc::scriptPath(m_paths, QStringLiteral("new.npc"))));
        // Listing the hidden files as well shows that no temporary file was left either.
        QCOMPARE(QDir(npcs()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("t.npc")});
    }

    // What Save writes, Open reads: a script Open would refuse (its file too large, a line
    // too long for the script box) is refused before anything is written, with the limit
    // named; a line as long as the box takes saves and opens.
    void whatOpenRefusesIsNotSaved_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("report");   // empty: saved and opened
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("lineTooLong");  // also written by other means, and not opened
        // "~" and above take four bytes each once shifted: 17 Mi of them in short lines.
        QString escaped;
        const QString line = QString(60, u'~') + QStringLiteral("\r\n");
        // The loop can pass its target by less than one line, so this room is enough and the
        // string never has to grow.
        escaped.reserve(17 * 1024 * 1024 + line.size());
        // Ends at 287,513 lines. Their 60 tildes take 240 bytes a line, 69,003,120 in all, which
        // is over the limit of 67,108,864 even before the line breaks are counted.
        while (escaped.size() < 17 * 1024 * 1024)
            escaped += line;
        const QString sizeLimit = QStringLiteral("at most 67,108,864 bytes (64 MiB)");
        // Only the first digit of the size is expected, so the exact byte count may vary.
        QTest::newRow("escaped characters") << escaped << QStringLiteral("its file would take 7") << sizeLimit
                                            << false;
        QString many;
        const QString shortLine = QString(60, u'a') + QStringLiteral("\r\n");
        many.reserve(npc::MaxScriptFileSize + shortLine.size());
        // Stops at the first size above the limit: 1,082,401 lines of 62 characters make
        // 67,108,862, so one more is added and the total is 67,108,924. At one byte or more a
        // character, the length alone is then too much.
        while (many.size() <= npc::MaxScriptFileSize)
            many += shortLine;
        QTest::newRow("more characters than the limit")
            << many << QStringLiteral("more than %1 bytes").arg(QLocale(QLocale::English).toString(many.size()))
            << sizeLimit << false;
        const QString lineLimit = QStringLiteral("at most 4,194,304 characters");
        const QString longest(npc::MaxScriptLineLength, u'x');
        QTest::newRow("longest line") << longest << QString() << QString() << false;
        QTest::newRow("longest line among others")
            << QStringLiteral("Name\r\n") + longest + QStringLiteral("\r\nMove") << QString() << QString() << false;
        QTest::newRow("one character more")
            << longest + u'x' << QStringLiteral("line 1 has 4,194,305 characters") << lineLimit << true;
        QTest::newRow("on the third line, after a CR alone")
            << QStringLiteral("Name\r\n\r") + longest + QStringLiteral("yz\r\nMove")
            << QStringLiteral("line 3 has 4,194,306 characters") << lineLimit << true;
    }
    void whatOpenRefusesIsNotSaved()
    {
        QFETCH(QString, script);
        QFETCH(QString, report);
        QFETCH(QString, limit);
        QFETCH(bool, lineTooLong);
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("kept")).ok);
        const QByteArray before = kit::test::readFile(path);
        const npc::ScriptSave save = npc::saveScriptFile(path, script);
        if (report.isEmpty()) {
            QVERIFY2(save.ok, qPrintable(save.error));
            const npc::ScriptLoad load = npc::loadScriptFile(path);
            QVERIFY2(load.ok, qPrintable(load.error));
            // Comparing with == keeps millions of characters out of the failure message.
            QVERIFY(load.script == script);
            return;
        }
        QVERIFY(!save.ok);
        QVERIFY(save.refused);
        QVERIFY2(save.error.contains(report), qPrintable(save.error));
        QVERIFY2(save.error.contains(limit), qPrintable(save.error));
        QCOMPARE(kit::test::readFile(path), before);
        QCOMPARE(QDir(npcs()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("t.npc")});
        // The rows that are too large end here; fileTooLargeToOpenNamesTheLimit tests opening by
        // size.
        if (!lineTooLong)
            return;
        kit::RtfWriteOptions plain;
        plain.lineBreaksAsParagraphs = false;
        // Writes the shifted script directly, past the checks in saveScriptFile, so that loading
        // has to find the long line by itself and report it with the same line number and limit.
        QVERIFY(kit::test::writeFile(path, kit::writeRtf(npc::modScramble::ScrambleScript(script), plain)));
        const npc::ScriptLoad load = npc::loadScriptFile(path);
        QVERIFY(!load.ok);
        QVERIFY(load.script.isEmpty());
        QVERIFY2(load.error.contains(QLatin1String("\"t.npc\" cannot be opened")), qPrintable(load.error));
        QVERIFY2(load.error.contains(report), qPrintable(load.error));
        QVERIFY2(load.error.contains(limit), qPrintable(load.error));
    }

    void fileTooLargeToOpenNamesTheLimit()
    {
        const QString path = npc::scriptPath(m_paths, QStringLiteral("big.npc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The content is not rich text either, so an error about the size shows that the size is
        // judged before the content.
        QVERIFY(file.resize(npc::MaxScriptFileSize + 1));   // sparse: nothing to write
        file.close();
        const npc::ScriptLoad load = npc::loadScriptFile(path);
        QVERIFY(!load.ok);
        QVERIFY2(load.error.contains(QLatin1String("\"big.npc\" is too large to open")), qPrintable(load.error));
        QVERIFY2(load.error.contains(QLatin1String("67,108,865 bytes")), qPrintable(load.error));
        QVERIFY2(load.error.contains(QLatin1String("at most 67,108,864 bytes (64 MiB)")), qPrintable(load.error));
    }

    void readOnlyFileIsNotReplaced()
    {
        const QString path = npc::scriptPath(m_paths, QStringLiteral("t.npc"));
        QVERIFY(npc::saveScriptFile(path, QStringLiteral("kept")).ok);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = kit::test::readFile(path);
        const npc::ScriptSave save = npc::saveScriptFile(path, QStringLiteral("new"));
        QVERIFY(!save.ok);
        QVERIFY(!save.refused);
        QVERIFY2(save.error.contains(QLatin1String("read-only")), qPrintable(save.error));
        QCOMPARE(kit::test::readFile(path), before);
        // Saving must not have made the file writable on its way to failing.
        QVERIFY(!(QFileInfo(path).permissions() & QFile::WriteOwner));
    }

    void missingFolderIsReported()
    {
        // Saving does not create the folder again; it reports that the file cannot be written.
        QDir(npcs()).removeRecursively();
        const npc::ScriptSave save = npc::saveScriptFile(npc::scriptPath(m_paths, QStringLiteral("t.npc")),
                                                         QStringLiteral("x"));
        QVERIFY(!save.ok);
        QVERIFY(!save.refused);
        QVERIFY(save.error.contains(QLatin1String("cannot be written")));
        // Puts the folder back for cleanup(), which runs next.
        QDir(m_kit.path()).mkpath(QStringLiteral("NPCs"));
    }
};

QTEST_MAIN(TstScriptFile)
#include "tst_scriptfile.moc"
