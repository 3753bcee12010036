#include "core/keywords.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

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

    // After an edit, searching again only where a first occurrence can have moved gives
    // what a search of the whole new text gives.
    void firstOccurrencesFollowEdits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("typing after every keyword") << QStringLiteral("Name Move (x)") << 13 << 0 << QStringLiteral("a");
        QTest::newRow("breaking the first Name") << QStringLiteral("Name x Name") << 1 << 1 << QString();
        QTest::newRow("a new first before the old") << QStringLiteral("xx Move") << 0 << 0 << QStringLiteral("move");
        QTest::newRow("joined across the edit") << QStringLiteral("Ta-ke Take") << 2 << 1 << QString();
        QTest::newRow("missing keyword typed") << QStringLiteral("Visibl") << 6 << 0 << QStringLiteral("e");
        QTest::newRow("Me made inside a word") << QStringLiteral("Nam") << 3 << 0 << QStringLiteral("e");
        QTest::newRow("old one moved by the edit") << QStringLiteral("ab (Give)") << 0 << 2 << QStringLiteral("long text");
        QTest::newRow("only occurrence deleted") << QStringLiteral("x False y") << 2 << 5 << QString();
        QTest::newRow("replaced whole") << QStringLiteral("Set Me True") << 0 << 11 << QStringLiteral("Take (1)");
    }
    void firstOccurrencesFollowEdits()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, removed);
        QFETCH(QString, inserted);
        const npc::FirstPositions before = npc::firstKeywordPositions(text);
        const QString after = QString(text).replace(position, removed, inserted);
        const npc::FirstPositions expected = npc::firstKeywordPositions(after);
        QCOMPARE(npc::updateFirstPositions(before, after, position, removed, inserted.size()), expected);
        QCOMPARE(npc::updateFirstPositions(before, after, position), expected);
    }

    void firstOccurrencesFollowRandomEdits()
    {
        QRandomGenerator gen(77);
        const QStringList pieces = {"Name", "me", "Move", "(", ")", "Take", "give", "SET", "Visible", "True",
                                    "False", " ", "\r\n", "x", "a", "e", "T"};
        QString text;
        npc::FirstPositions positions = npc::firstKeywordPositions(text);
        for (int round = 0; round < 3000; ++round) {
            const qsizetype position = gen.bounded(int(text.size()) + 1);
            const qsizetype removed = gen.bounded(int(std::min<qsizetype>(text.size() - position, 6)) + 1);
            QString inserted;
            for (int i = gen.bounded(3); i > 0; --i)
                inserted += pieces[gen.bounded(int(pieces.size()))];
            text.replace(position, removed, inserted);
            positions = npc::updateFirstPositions(positions, text, position, removed, inserted.size());
            QCOMPARE(positions, npc::firstKeywordPositions(text));
        }
    }
};

QTEST_MAIN(TstKeywords)
#include "tst_keywords.moc"
