/*
 * Tests the RTF writer and reader of kit in three ways: text written and read back must come out
 * the same, hand-made and fixture documents must read as the text listed beside them, and damaged
 * ones must be refused with a line number. The unrtf program serves as a second reader, so that an
 * error shared by writer and reader does not cancel itself out. Slots ending in _data fill a
 * table, and the slot of the same name runs once for each of its rows, fetching the columns by
 * name. The Windows-1252 table is checked by itself as well.
 */
#include "core/cp1252.h"
#include "core/rtfreader.h"
#include "core/rtfwriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// qFatal ends the whole test program, so a missing fixture cannot pass on as an empty document.
// The _data slots call this while building their tables.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(KIT_TEST_DATA "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

// The text an independent reader shows for a document: unrtf's HTML output, with its
// character entities decoded.
QString unrtfText(const QByteArray &document, QString *problem)
{
    // Callers must look at *problem before the result: an empty string is returned on failure, but
    // it is also the right answer for an empty document.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        *problem = QStringLiteral("unrtf is not installed (scripts/install-deps.sh)");
        return {};
    }
    // The folder and its file are deleted when this object goes out of scope, so it has to outlive
    // the unrtf process.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(document) != document.size()) {
        *problem = QStringLiteral("cannot write the document for unrtf");
        return {};
    }
    // QFile buffers its writes. Closing flushes them, or the other process might read a short
    // file.
    f.close();
    QProcess p;
    p.start(unrtf, {QStringLiteral("--html"), path});
    // waitForFinished also returns false when the process could not start or is still running
    // after 60 seconds.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        *problem = QStringLiteral("unrtf failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    const QString html = QString::fromLatin1(p.readAllStandardOutput());
    const qsizetype b = html.indexOf(QLatin1String("<body>"));
    const qsizetype e = html.lastIndexOf(QLatin1String("</body>"));
    // A missing closing tag gives e = -1, which is below any valid b, so e < b covers that case
    // too.
    if (b < 0 || e < b) {
        *problem = QStringLiteral("unrtf gave no document body");
        return {};
    }
    QTextDocument doc;
    // The 7 is the length of the closing tag, which is thus kept. With b = 10 and e = 50 the piece
    // is 47 characters long and ends with the tag.
    doc.setHtml(html.mid(b, e - b + 7));
    QString text = doc.toRawText();
    // Raw text separates paragraphs with U+2029 and forced line breaks with U+2028. Both become a
    // plain \n, so expected texts compared with this result use \n and not \r\n.
    text.replace(QChar(0x2028), u'\n').replace(QChar(0x2029), u'\n');
    // Blanks and breaks at the end are lost here, so a text that ends in one cannot be compared
    // through this function.
    while (text.endsWith(u'\n') || text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

class TstRtf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codePageIsOneToOne()
    {
        // Going to Unicode and back for all 256 bytes also proves that no two bytes share a
        // character: fromUnicode could return just one of them, and the other would fail. The
        // result is tested before it is dereferenced, as a character may have no byte.
        for (int code = 0; code < 256; ++code) {
            const char16_t ch = kit::cp1252::toUnicode(static_cast<unsigned char>(code));
            const auto back = kit::cp1252::fromUnicode(ch);
            QVERIFY2(back && *back == code, qPrintable(QString::number(code)));
        }
        QCOMPARE(kit::cp1252::toUnicode(0x80), char16_t(0x20AC));
        QCOMPARE(kit::cp1252::toUnicode(0x9F), char16_t(0x0178));
        // Characters without a byte must give an empty result, not a byte of the same number.
        QVERIFY(!kit::cp1252::fromUnicode(0x0080));   // 0x80 is the euro sign
        QVERIFY(!kit::cp1252::fromUnicode(0x03A9));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A null string in the expected column means that the text must come back unchanged;
        // roundTrip() fills it in.
        const QString same;
        QTest::newRow("empty") << QString() << same;
        QTest::newRow("ascii") << QStringLiteral("Name = Bob") << same;
        QTest::newRow("special characters") << QStringLiteral("a\\b{c}d\\par {\\b x}") << same;
        QTest::newRow("tabs and blanks") << QStringLiteral("\tx  \t y ") << same;
        QTest::newRow("lines") << QStringLiteral("one\r\ntwo\r\n\r\nfour") << same;
        QTest::newRow("final line break") << QStringLiteral("one\r\n") << same;
        QTest::newRow("only line breaks") << QStringLiteral("\r\n\r\n") << same;
        // A lone \n and a lone \r each count as one line break and come back as \r\n, so this row
        // needs its own expected text.
        QTest::newRow("bare line ends") << QStringLiteral("a\nb\rc")
                                        << QStringLiteral("a\r\nb\r\nc");
        QTest::newRow("code page") << QStringLiteral("caf\u00e9 \u20ac \u017e\u0178 \u00ff")
                                   << same;
        // The literal is split before the b, which would otherwise be read as a further hex digit
        // of \x7f.
        QTest::newRow("control characters") << QStringLiteral("a\x01\x1f\x7f" "b") << same;
        // The last character lies above U+FFFF, so it is held as two UTF-16 units and must survive
        // as a pair.
        QTest::newRow("outside the code page")
            << QStringLiteral("\u03a9 \u4e2d ") + QString::fromUcs4(U"\U0001F600") + u'x'
            << same;
        QTest::newRow("a digit after a unicode escape") << QStringLiteral("\u03a9" "7") << same;
        // Thousands of characters with no natural break make the writer split its output into
        // lines, and the reader must not turn those splits into text.
        QTest::newRow("long line") << QString(5000, u'\u00e9') + QString(5000, u'{') << same;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        if (expected.isNull())
            expected = text;
        const QByteArray doc = kit::writeRtf(text);
        const kit::RtfReadResult r = kit::readRtf(doc);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.text, expected);
    }

    void writerWritesSevenBitDocument()
    {
        // One character of each kind: plain, in the code page, outside it, and part of RTF syntax.
        // The 3000 that follow take 12000 bytes when written as four-byte hex escapes, so the line
        // limit below can hold only if the writer breaks lines.
        const QString text = QStringLiteral("x\u00e9\u03a9{") + QString(3000, u'\u00fc');
        const QByteArray doc = kit::writeRtf(text);
        QVERIFY(doc.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        QVERIFY(doc.endsWith('}'));
        int longest = 0;
        for (const QByteArray &line : doc.split('\n'))
            longest = std::max(longest, int(line.size()));
        QVERIFY2(longest < 300, qPrintable(QString::number(longest)));
        // Where char is signed, a byte above 0x7F is negative and would pass a direct comparison
        // with 0x80, hence the cast.
        for (char c : doc)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        QVERIFY(doc.contains("\\'e9"));
        QVERIFY(doc.contains("\\u937?"));
    }

    // Another program's reader must see the same text in what we write.
    void independentReaderShowsOurText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ascii") << QStringLiteral("Move Me (True) Set") << QString();
        QTest::newRow("special characters") << QStringLiteral("a\\b {c} d\\par") << QString();
        QTest::newRow("lines") << QStringLiteral("one\r\ntwo\r\nthree")
                               << QStringLiteral("one\ntwo\nthree");
        QString high;
        // From 0xA1 up the code page and Unicode agree, so the byte value can be used as the
        // character.
        for (int c = 0xA1; c <= 0xFF; ++c)
            high.append(QChar(c));
        // In this range they differ, so the characters come from the table: 0x80 becomes U+20AC.
        for (int c : {0x80, 0x82, 0x85, 0x8A, 0x8B, 0x8E, 0x99, 0x9C, 0x9F})
            high.append(QChar(kit::cp1252::toUnicode(static_cast<unsigned char>(c))));
        QTest::newRow("code page") << high << QString();
        QTest::newRow("long line") << QString(4000, u'\u00e8') + u'.' << QString();
    }
    void independentReaderShowsOurText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QString problem;
        const QString seen = unrtfText(kit::writeRtf(text), &problem);
        // A machine without unrtf fails here rather than skipping the row. This check comes first
        // because the text is empty after a problem.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(seen, shown.isNull() ? text : shown);
    }

    void readsForeignDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("text");
        QTest::newRow("word processor") << fixture("wordprocessor.rtf")
            << QStringLiteral("Name Bob\r\nSay \u201cHello\u201d \u2013 caf\u00e9 \u03a9\t\u00e9!\r\n"
                              "Link text");
        QTest::newRow("rich text control with NUL") << fixture("richcontrol.rtf")
            << QStringLiteral("Move Me\r\nSet Visible True");
        // One blank after a control word belongs to the word. Of the two after \cf0 the second is
        // text, while the one after \i vanishes, which gives "Bold plainx". The colour table adds
        // no text.
        QTest::newRow("formatting") << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                                                  "\\cf1\\b Bold\\b0\\cf0  plain\\i x\\i0}")
                                    << QStringLiteral("Bold plainx");
        QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0\\u937 x}") << QStringLiteral("\u03a9x");
        // Each hex escape counts as one fallback character, so both are skipped and x remains.
        QTest::newRow("uc2 hex fallback") << QByteArray("{\\rtf1\\uc2\\u937\\'41\\'42x}")
                                          << QStringLiteral("\u03a9x");
        // Three fallbacks are announced but the group closes after one. The remaining two are
        // forgotten, or the x would be swallowed.
        QTest::newRow("fallback ends with group")
            << QByteArray("{\\rtf1\\uc3{\\u937?}x}") << QStringLiteral("\u03a9x");
        // The 0 ends with its inner group. Outside, the default of 1 applies again and the
        // question mark is skipped.
        QTest::newRow("uc is per group") << QByteArray("{\\rtf1{\\uc0}\\u937?x}")
                                         << QStringLiteral("\u03a9x");
        QTest::newRow("negative u") << QByteArray("{\\rtf1\\u-3?}") << QStringLiteral("\ufffd");
        // The two halves are 55357 - 65536 = -10179 and 56832 - 65536 = -8704. They must end up
        // next to each other with both fallbacks removed.
        QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}")
                                        << QString::fromUcs4(U"\U0001F600");
        // After \* an unknown group is dropped whole, including the group nested in it and the y
        // behind that.
        QTest::newRow("ignorable destination")
            << QByteArray("{\\rtf1{\\*\\generator Some writer;}{\\*\\unknown {x}y}z}")
            << QStringLiteral("z");
        QTest::newRow("field result kept")
            << QByteArray("{\\rtf1{\\field{\\fldinst HYPERLINK x}{\\fldrslt shown}}}")
            << QStringLiteral("shown");
        // \bin4 is followed by a delimiting blank and four raw bytes, here }}{x. The next brace
        // closes the picture and b is text again. Counting braces inside the data would end the
        // picture too early.
        QTest::newRow("binary picture skipped")
            << QByteArray("{\\rtf1 a{\\pict\\bin4 }}{x}b}") << QStringLiteral("ab");
        // The five bytes are NUL, two braces, a backslash and a quote. The NUL is added separately
        // because a string literal passed to QByteArray stops at it.
        QTest::newRow("binary data in the text holds braces")
            << QByteArray("{\\rtf1 a\\bin5 ") + QByteArray(1, '\0') + QByteArray("{}\\' b}")
            << QStringLiteral("a b");
        QTest::newRow("unicode group of its own, ansi copy kept once")
            << QByteArray("{\\rtf1{\\upr{x\\'e9}{\\*\\ud{x\\u233?}}}}") << QStringLiteral("x\u00e9");
        QTest::newRow("a control word as fallback")
            << QByteArray("{\\rtf1 a\\u8212\\endash b\\uc0 \\u8212\\endash c}")
            << QStringLiteral("a\u2014b\u2014\u2013c");
        QTest::newRow("raw line ends ignored") << QByteArray("{\\rtf1 ab\r\ncd\n}")
                                               << QStringLiteral("abcd");
        // A backslash directly before a line end acts as \par, unlike the bare line ends of the
        // row above.
        QTest::newRow("escaped line end is a paragraph") << QByteArray("{\\rtf1 ab\\\ncd}")
                                                         << QStringLiteral("ab\r\ncd");
        // \line gives a break at once, but a \par at the very end of the document closes the last
        // paragraph without adding a line. Two of them therefore give one break.
        QTest::newRow("line, last paragraph")
            << QByteArray("{\\rtf1 a\\line b\\par\\par}") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("symbols") << QByteArray("{\\rtf1 a\\~b\\-c\\_d\\{\\}\\\\\\emdash\\bullet}")
                                 << QStringLiteral("a\u00a0b\u00adc\u2011d{}\\\u2014\u2022");
        QTest::newRow("code page bytes") << QByteArray("{\\rtf1\\ansi \\'80\\'9f\\'E9}")
                                         << QStringLiteral("\u20ac\u0178\u00e9");
        QTest::newRow("raw high byte") << QByteArray("{\\rtf1 \xe9}") << QStringLiteral("\u00e9");
        // Numbers too large for an integer must not wrap round. The character becomes U+FFFD, and
        // the huge fallback count swallows the b up to the end of the group.
        QTest::newRow("huge parameters") << QByteArray("{\\rtf1\\fs99999999999999999999 a"
                                                       "\\uc99999999999 \\u99999999999 b}")
                                         << QStringLiteral("a\ufffd");
        QTest::newRow("long unknown word") << QByteArray("{\\rtf1 \\") + QByteArray(100, 'q') +
                                                  QByteArray(" x}")
                                           << QStringLiteral("x");
        QTest::newRow("leading blank line") << QByteArray("\r\n{\\rtf1 x}")
                                            << QStringLiteral("x");
        // The outer group and 500 inner ones make 501 open braces, which the default depth limit
        // has to admit.
        QTest::newRow("deep but allowed") << QByteArray("{\\rtf1 ") + QByteArray(500, '{') + 'x' +
                                                 QByteArray(501, '}')
                                          << QStringLiteral("x");
    }
    void readsForeignDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, text);
        const kit::RtfReadResult r = kit::readRtf(document);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.text, text);
    }

    void refusesBrokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("document");
        // The line where the reader gives up, counted from 1.
        QTest::addColumn<int>("line");
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("plain text") << QByteArray("Name = Bob\r\n") << 1;
        QTest::newRow("other braces") << QByteArray("{\\rtx1 x}") << 1;
        QTest::newRow("unclosed") << QByteArray("{\\rtf1 abc\r\n{\\b x}\r\n") << 3;
        QTest::newRow("ends after backslash") << QByteArray("{\\rtf1 abc\\") << 1;
        QTest::newRow("short hex") << QByteArray("{\\rtf1 \\'4") << 1;
        QTest::newRow("bad hex") << QByteArray("{\\rtf1\n\\'zz}") << 2;
        QTest::newRow("binary past end") << QByteArray("{\\rtf1{\\pict\\bin999999 ab}}") << 1;
        QTest::newRow("binary without length") << QByteArray("{\\rtf1\\bin ab}") << 1;
        QTest::newRow("nested too deep") << QByteArray("{\\rtf1 ") + QByteArray(200000, '{') << 1;
    }
    void refusesBrokenDocuments()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, line);
        const kit::RtfReadResult r = kit::readRtf(document);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        // No partial text may come with a failure, or a caller could take half a document for a
        // whole one.
        QVERIFY(r.text.isEmpty());
        QCOMPARE(r.errorLine, line);
    }

    // Every cut of a good document is refused cleanly; none reads past what is there.
    void everyCutIsRefused()
    {
        for (const char *name : {"wordprocessor.rtf", "richcontrol.rtf"}) {
            QByteArray doc = fixture(name);
            // The last brace closes the document. The longest cut, left(end), lacks just that
            // brace, and one byte more must be accepted. Each cut is parsed from the start, so the
            // time grows with the square of the fixture's size.
            const qsizetype end = doc.lastIndexOf('}');
            for (qsizetype n = 0; n <= end; ++n) {
                const QByteArray cut = doc.left(n);   // a copy: nothing lies beyond its end
                QVERIFY2(!kit::readRtf(cut).ok, qPrintable(QStringLiteral("%1 cut at %2").arg(QLatin1String(name)).arg(n)));
            }
            QVERIFY(kit::readRtf(doc.left(end + 1)).ok);
        }
    }

    void depthLimitIsTheCallers()
    {
        // Three groups are open around the x, counting the outermost one, so 3 is the smallest
        // limit that accepts it.
        const QByteArray doc = "{\\rtf1 {{x}}}";
        QVERIFY(kit::readRtf(doc, {3}).ok);
        QVERIFY(!kit::readRtf(doc, {2}).ok);
    }
};

// The HTML conversion in unrtfText uses QTextDocument, which needs the GUI application that this
// macro can set up. The .moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TstRtf)
#include "tst_rtf.moc"
