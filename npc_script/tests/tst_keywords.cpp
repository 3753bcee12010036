/*
 * Runs findFirstKeywords over a table of texts and compares the whole result, so a wrong position,
 * length, colour or order fails the row. Each hit is written as position, length, colour, and the
 * hits follow the order of Keywords, not of the text. Qt Test calls firstOccurrences once for each
 * row that firstOccurrences_data adds.
 */
#include "core/keywords.h"

#include <QTest>

using npc::KeywordHit;
using Hits = std::vector<KeywordHit>;
// Lets a Hits value travel through the test table's columns.
Q_DECLARE_METATYPE(Hits)

namespace {
constexpr uint32_t B = npc::Blue, R = npc::Red, D = npc::DarkRed;
}

class TstKeywords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstOccurrences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Hits>("hits");
        QTest::newRow("empty") << QString() << Hits{};
        QTest::newRow("no keyword") << QStringLiteral("hello world") << Hits{};
        QTest::newRow("Me inside Name") << QStringLiteral("Name = Bob")
                                        << Hits{{0, 4, B}, {2, 2, R}};
        QTest::newRow("only the first Move") << QStringLiteral("Move Move") << Hits{{0, 4, B}};
        QTest::newRow("inside longer words") << QStringLiteral("Settings Untrue")
                                             << Hits{{0, 3, B}, {11, 4, R}};
        QTest::newRow("case blind") << QStringLiteral("nAmE TAKE give fAlSe vIsIbLe")
                                    << Hits{{0, 4, B}, {5, 4, B}, {10, 4, B}, {2, 2, R},
                                            {21, 7, B}, {15, 5, R}};
        QTest::newRow("first parentheses only") << QStringLiteral("a(b)c(d)")
                                                << Hits{{1, 1, D}, {3, 1, D}};
        QTest::newRow("closing before opening") << QStringLiteral(") (")
                                                << Hits{{2, 1, D}, {0, 1, D}};
        QTest::newRow("table order, not text order")
            << QStringLiteral("True Set Give Take Move Name")
            << Hits{{24, 4, B}, {19, 4, B}, {14, 4, B}, {9, 4, B}, {5, 3, B}, {26, 2, R}, {0, 4, R}};
        // Name fails on both words, at Ñ and at á, so what is left is the Me at index 2.
        QTest::newRow("letters outside ASCII do not match")
            << QStringLiteral("\u00d1ame N\u00e1me") << Hits{{2, 2, R}};
        QTest::newRow("keyword cut by the end") << QStringLiteral("Visibl") << Hits{};
        // Index 40000 is past 32767, so a position kept in 16 signed bits would fail here.
        QTest::newRow("far into the text")
            << QString(40000, u'x') + QStringLiteral("Give") << Hits{{40000, 4, B}};
        // CR and LF each count as a character, so Move lies at 3.
        QTest::newRow("line breaks") << QStringLiteral("a\r\nMove\r\nMe")
                                     << Hits{{3, 4, B}, {9, 2, R}};
    }
    void firstOccurrences()
    {
        QFETCH(QString, text);
        QFETCH(Hits, hits);
        QCOMPARE(npc::findFirstKeywords(text), hits);
    }
};

QTEST_MAIN(TstKeywords)
#include "tst_keywords.moc"
