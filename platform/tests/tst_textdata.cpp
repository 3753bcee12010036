/*
 * Checks the path of text data from bytes to fields and back. Bytes are decoded, split into lines
 * and handed to a TextDataReader, which gives out comma-separated fields or whole lines from one
 * shared position; a TextDataWriter collects lines and saves them as UTF-8 with CR LF ends. Most
 * steps are tested alone with tables of small inputs. The file tests then cover the size limit, a
 * save followed by a read, and names that cannot be read or written.
 */
#include "core/textdata.h"

#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using FieldList = QStringList;

class TstTextData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // An empty text has no lines, while a single line end gives one empty line. A line end
        // closes a line and does not start another, so "a\r\n" is one line and not two.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("no line end") << "a" << QStringList{"a"};
        QTest::newRow("final CR LF") << "a\r\n" << QStringList{"a"};
        QTest::newRow("final LF") << "a\n" << QStringList{"a"};
        QTest::newRow("mixed ends") << "a\r\nb\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("empty last line") << "a\r\n\r\n" << QStringList{"a", ""};
        QTest::newRow("only a line end") << "\r\n" << QStringList{""};
        QTest::newRow("lone CR stays") << "a\rb\n" << QStringList{"a\rb"};
    }
    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(kit::splitLines(text), lines);
    }

    void decodesUtf8OrWindows1252_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Town") << QString("Town");
        QTest::newRow("utf-8") << QByteArray("Caf\xC3\xA9") << QStringView(u"Caf\u00E9").toString();
        // The literal is in two parts because a hex escape takes in all hex digits that follow:
        // "\xBF20" would be read as one escape. The euro row is split for the same reason.
        QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBF" "20") << QString("20");
        QTest::newRow("latin byte") << QByteArray("Caf\xE9") << QStringView(u"Caf\u00E9").toString();
        QTest::newRow("euro sign") << QByteArray("\x80" "5") << QStringView(u"\u20AC5").toString();
        QTest::newRow("quotes 0x93 0x94") << QByteArray("\x93hi\x94") << QStringView(u"\u201Chi\u201D").toString();
        // Windows-1252 has no character for 0x81. The byte becomes the code point of the same
        // number and is neither dropped nor replaced.
        QTest::newRow("undefined 0x81 passes") << QByteArray("\x81") << QStringView(u"\u0081").toString();
        // One bad byte makes the whole file Windows-1252, also its valid UTF-8 pairs.
        QTest::newRow("mixed") << QByteArray("\xC3\xA9\xE9") << QStringView(u"\u00C3\u00A9\u00E9").toString();
        // A lead byte with nothing after it is not valid UTF-8, so the whole text is read as
        // Windows-1252, where 0xC3 is a letter of its own.
        QTest::newRow("truncated sequence") << QByteArray("a\xC3") << QStringView(u"a\u00C3").toString();
    }
    void decodesUtf8OrWindows1252()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(kit::decodeText(bytes), text);
    }

    void readsFields_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("one a line") << QStringList{"20", "14"} << FieldList{"20", "14"};
        QTest::newRow("commas") << QStringList{"3,5,Cave.map"} << FieldList{"3", "5", "Cave.map"};
        // Blanks and tabs are dropped only in front of an unquoted field: "  2 " gives "2 ".
        // Quotes are needed to keep leading blanks.
        QTest::newRow("leading blanks skipped, trailing kept")
            << QStringList{" 1,  2 ,\t3"} << FieldList{"1", "2 ", "3"};
        QTest::newRow("quoted keeps commas and blanks")
            << QStringList{"\" Town, north \""} << FieldList{" Town, north "};
        QTest::newRow("blanks before quote") << QStringList{"   \"x\",y"} << FieldList{"x", "y"};
        QTest::newRow("after closing quote dropped") << QStringList{"\"ab\"cd,e"} << FieldList{"ab", "e"};
        // A missing closing quote costs the rest of its own line, including the comma, but the
        // next line is read as usual.
        QTest::newRow("unclosed quote runs to line end")
            << QStringList{"\"open, quote", "next"} << FieldList{"open, quote", "next"};
        QTest::newRow("empty line is an empty field") << QStringList{"a", "", "b"} << FieldList{"a", "", "b"};
        QTest::newRow("blank line is an empty field") << QStringList{"   "} << FieldList{""};
        // The comma promises another field, so the end of the line gives an empty one before "b"
        // is read from the next line. By the same rule two commas alone make three fields.
        QTest::newRow("trailing comma adds an empty field") << QStringList{"a,", "b"} << FieldList{"a", "", "b"};
        QTest::newRow("empty fields between commas") << QStringList{",,"} << FieldList{"", "", ""};
        QTest::newRow("empty quotes") << QStringList{"\"\""} << FieldList{""};
    }
    void readsFields()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, fields);
        kit::TextDataReader r(lines);
        QStringList got;
        // The result is dereferenced without a check, which relies on readField() giving a value
        // whenever atEnd() is false. Once the end is reached it gives none, as the last check
        // shows.
        while (!r.atEnd())
            got.append(*r.readField());
        QCOMPARE(got, fields);
        QVERIFY(!r.readField().has_value());
    }

    void mixesFieldsAndLines()
    {
        kit::TextDataReader r({"20", "*NPC*,tail, of it", "whole, line ", "last"});
        QCOMPARE(*r.readField(), QString("20"));
        QCOMPARE(r.lineNumber(), 1);
        QCOMPARE(*r.readField(), QString("*NPC*"));
        // After a field has been read, readLine() gives what is left of the same line behind the
        // comma, with later commas and blanks untouched. Only when a line is used up does it take
        // the next one whole.
        QCOMPARE(*r.readLine(), QString("tail, of it"));
        QCOMPARE(r.lineNumber(), 2);
        QCOMPARE(*r.readLine(), QString("whole, line "));
        QCOMPARE(r.lineNumber(), 3);
        QVERIFY(!r.atEnd());
        QCOMPARE(*r.readLine(), QString("last"));
        QVERIFY(r.atEnd());
        QVERIFY(!r.readLine().has_value());
        QVERIFY(!r.readField().has_value());
    }

    void writesNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
        // The sign of a negative zero is dropped, so the text is "0" and not "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction") << 1.5 << "1.5";
        // In binary the sum is slightly more than 0.3 and would show as 0.30000000000000004 at
        // full precision, so the text has to be made with fewer digits.
        QTest::newRow("no float noise") << 0.1 + 0.2 << "0.3";
        QTest::newRow("large") << 1e20 << "1e+20";
    }
    void writesNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(kit::numberText(value), text);
    }

    void writesCrLfUtf8()
    {
        kit::TextDataWriter w;
        w.writeLine(QStringLiteral("20"));
        // The text contains a comma, so without the quotes it would be read back as two fields.
        // writeLine() adds no quotes of its own.
        w.writeLine(kit::TextDataWriter::quoted(QStringView(u"Caf\u00E9, north").toString()));
        w.writeLine(QString());
        QCOMPARE(w.bytes(), QByteArray("20\r\n\"Caf\xC3\xA9, north\"\r\n\r\n"));
    }

    // A file up to the limit is read whole, one byte more is refused.
    void readsUpToTheLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0LL << 10LL << true;
        QTest::newRow("below") << 9LL << 10LL << true;
        QTest::newRow("at the limit") << 10LL << 10LL << true;
        QTest::newRow("one past") << 11LL << 10LL << false;
        // The limit has to hold to the byte for larger files as well, where the content may be
        // read in more than one piece.
        QTest::newRow("large, at the limit") << 300000LL << 300000LL << true;
        QTest::newRow("large, one past") << 300001LL << 300000LL << false;
    }
    void readsUpToTheLimit()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(size, 'x')), size);
        f.close();
        QString error;
        const auto lines = kit::readTextFile(path, &error, limit);
        QCOMPARE(lines.has_value(), read);
        // The file is a run of 'x' without a line end, so the joined lines have as many characters
        // as the file has bytes. An empty file gives an empty list, which still counts as read.
        if (read)
            QCOMPARE(lines->join(QString()).size(), size);
        else
            QCOMPARE(error, QStringLiteral("the file is larger than %1 bytes").arg(limit));
    }

    void savesAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        {
            // The block closes the file, and so flushes it, before the save replaces it. The old
            // content is longer and has two lines, so anything left of it would show up in the
            // list read back.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("an older and much longer content\r\nline two\r\n");
        }
        kit::TextDataWriter w;
        w.writeLine(QStringLiteral("x,\"y, z\""));
        QString error;
        QVERIFY(w.save(path, &error));
        const auto lines = kit::readTextFile(path, &error);
        QVERIFY(lines.has_value());
        QCOMPARE(*lines, QStringList{"x,\"y, z\""});
    }

    void reportsSaveFailure()
    {
        QTemporaryDir dir;
        kit::TextDataWriter w;
        w.writeLine(QStringLiteral("x"));
        QString error;
        // The folder "missing" does not exist, and save() reports that instead of creating it.
        QVERIFY(!w.save(dir.filePath("missing/a.txt"), &error));
        QVERIFY(!error.isEmpty());
        // A folder in the file's place is not replaced.
        QVERIFY(QDir(dir.path()).mkdir("taken"));
        // The error is cleared so that the check after the next call sees that call's text and not
        // the one left from before.
        error.clear();
        QVERIFY(!w.save(dir.filePath("taken"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
    }

    void refusesOversizedAndMissingFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.txt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'a'));
        }
        QString error;
        QVERIFY(kit::readTextFile(path, &error, 100).has_value());
        QVERIFY(!kit::readTextFile(path, &error, 99).has_value());
        // The limit that was passed has to appear in the message.
        QVERIFY(error.contains("99"));
        error.clear();
        QVERIFY(!kit::readTextFile(dir.filePath("none.txt"), &error).has_value());
        QVERIFY(!error.isEmpty());
    }

    // A FIFO, a device or a folder under the name is refused unread: a FIFO would hold the
    // open until a writer came, a device would give bytes without end.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        // This kind is itself the path to open, used as it stands by the last branch of the test;
        // the other two kinds name something the test makes in its temporary folder.
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("data.txt"));
        if (kind == u"fifo")
            QVERIFY(kit::test::makeFifo(path));
        else if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data.txt")));
        else
            path = kind;
        QString error;
        QVERIFY(!kit::readTextFile(path, &error).has_value());
        // All three kinds give the same text. It also shows that the name was refused for its type
        // and not, for example, for its size, which would give another message.
        QCOMPARE(error, QStringLiteral("not a regular file"));
    }
};

QTEST_GUILESS_MAIN(TstTextData)
#include "tst_textdata.moc"
