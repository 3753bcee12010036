#include "core/modscramble.h"
#include "core/cp1252.h"

#include <QTest>

using namespace npc::modScramble;

namespace {
QString ordinaryText()
{
    // Tab, CR and LF join the codes 32 to 126. DEL (127) stays out because the shift refuses it.
    QString s = QStringLiteral("\t\r\n");
    for (char16_t c = 0x20; c < 0x7F; ++c)
        s.append(QChar(c));
    return s;
}
} // namespace

class TstModScramble : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shiftsEveryCharacter()
    {
        const QString text = QStringLiteral("Name = Bob\r\n\tMove");
        const QString shifted = ScrambleScript(text);
        QCOMPARE(shifted.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The comparison uses code page codes, because the shift adds to the code and not to
            // the Unicode value. A tab, code 9, becomes code 138, which is U+0160 in Unicode.
            const int code = *kit::cp1252::fromUnicode(text[i].unicode());
            QCOMPARE(*kit::cp1252::fromUnicode(shifted[i].unicode()), code + ShiftOffset);
        }
        QCOMPARE(UnscrambleScript(shifted), text);
        QCOMPARE(text, QStringLiteral("Name = Bob\r\n\tMove"));   // the argument is untouched
    }

    void textOfEveryDayComesBack()
    {
        const QString text = QStringLiteral("Caf\u00e9 \u2013 \u201cquoted\u201d, \u00fc\u00df \u20ac5\u00a0\u2018x\u2019\r\n")
                             + ordinaryText();
        const QString shifted = ScrambleScript(text);
        QVERIFY(!shifted.isNull());
        QCOMPARE(UnscrambleScript(shifted), text);
    }

    void emptyText()
    {
        ShiftError e;
        QVERIFY(ScrambleScript(QString(), &e).isEmpty());
        // Position -1 means that no character was refused.
        QCOMPARE(e.position, -1);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("scramble");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("position");
        QTest::addColumn<uint>("character");
        QTest::addColumn<QString>("report");
        QTest::newRow("shifted past 255") << true << QStringLiteral("ab\r\nc\u00ff") << int(ShiftError::OutOfRange)
                                          << 5 << 0xFFu << QStringLiteral("\"\u00ff\" (U+00FF) at line 2, column 2");
        QTest::newRow("no code") << true << QStringLiteral("a\nb\u03a9") << int(ShiftError::NoCode) << 3
                                 << 0x3A9u << QStringLiteral("\"\u03a9\" (U+03A9) at line 2, column 2");
        QTest::newRow("outside the basic plane") << true << QStringLiteral("ok ") + QString::fromUcs4(U"\U0001F600")
                                                 << int(ShiftError::NoCode) << 3 << 0x1F600u
                                                 << QStringLiteral("(U+1F600)");
        QTest::newRow("below the offset") << false << QStringLiteral("A") + QChar(0) << int(ShiftError::OutOfRange) << 1
                                          << 0u << QStringLiteral("U+0000 at line 1, column 2");
        QTest::newRow("unshift without code") << false << QStringLiteral("\u4e2d") << int(ShiftError::NoCode) << 0
                                              << 0x4E2Du << QStringLiteral("(U+4E2D)");
    }
    void refusals()
    {
        QFETCH(bool, scramble);
        QFETCH(QString, text);
        QFETCH(int, reason);
        QFETCH(int, position);
        QFETCH(uint, character);
        QFETCH(QString, report);
        ShiftError e;
        const QString out = scramble ? ScrambleScript(text, &e) : UnscrambleScript(text, &e);
        QVERIFY(out.isNull());
        QCOMPARE(int(e.reason), reason);
        QCOMPARE(e.position, qsizetype(position));
        QCOMPARE(uint(e.character), character);
        const QString message = describeShiftError(e, text);
        QVERIFY2(message.contains(report), qPrintable(message));
        if (!scramble) {
            // The form that reuses the text's memory leaves a refused text as it was.
            QString own = QStringLiteral("Bob\r\n") + text;
            const QString before = own;
            ShiftError again;
            QVERIFY(UnscrambleScript(std::move(own), &again).isNull());
            QCOMPARE(own, before);
            QCOMPARE(again.position, e.position + 5);
        }
    }
};

QTEST_MAIN(TstModScramble)
#include "tst_modscramble.moc"
