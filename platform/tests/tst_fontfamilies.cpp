/*
 * Checks that the family name matched ahead by the kit resolves to the same font Qt picks for the
 * original name. initTestCase hands over the list of names once, and the later tests read the
 * result through installedFamily with a name and a style hint. The comparisons go through
 * QFontInfo, which tells the font really used and not the one asked for. The last two tests change
 * the application's font and do not put it back, so each sets the family it needs before it
 * starts.
 */
#include "ui/fontwarmup.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// The installed family matched ahead for a name must give the very font Qt finds for the name.
class TstFontFamilies : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        kit::matchInstalledFamilies({{QStringLiteral("Arial")},
                                     {QStringLiteral("Times New Roman")},
                                     {QStringLiteral("Terminal"), QFont::TypeWriter},
                                     {QStringLiteral("Webdings")},
                                     {QStringLiteral("Sans")},
                                     {QStringLiteral("No Such Family Anywhere")}});
    }

    void sameFontAsTheName_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("hint");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Arial") << "Arial" << int(QFont::AnyStyle) << false << false;
        QTest::newRow("Arial bold") << "Arial" << int(QFont::AnyStyle) << true << false;
        QTest::newRow("Times New Roman italic") << "Times New Roman" << int(QFont::AnyStyle) << false << true;
        QTest::newRow("Times New Roman bold") << "Times New Roman" << int(QFont::AnyStyle) << true << false;
        QTest::newRow("Terminal, fixed pitch") << "Terminal" << int(QFont::TypeWriter) << true << false;
        QTest::newRow("Webdings") << "Webdings" << int(QFont::AnyStyle) << true << false;
        QTest::newRow("Sans") << "Sans" << int(QFont::AnyStyle) << false << false;
        // Not in the list given to initTestCase. The row holds whether the lookup answers with a
        // match or with the name itself, since both must lead to the same font.
        QTest::newRow("Sans Serif") << "Sans Serif" << int(QFont::AnyStyle) << false << false;
        QTest::newRow("a name no system has") << "No Such Family Anywhere" << int(QFont::AnyStyle) << false << false;
    }
    void sameFontAsTheName()
    {
        QFETCH(QString, family);
        QFETCH(int, hint);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // Hint, size, weight and slant are the same for both calls, so a difference in the results
        // can come only from the family name.
        auto font = [&](const QString &f) {
            QFont q(f);
            q.setStyleHint(QFont::StyleHint(hint));
            q.setPointSizeF(9);
            q.setBold(bold);
            q.setItalic(italic);
            return QFontInfo(q);
        };
        const QString installed = kit::installedFamily(family, QFont::StyleHint(hint));
        // An empty family would still give a font that resolves to something, so it is ruled out
        // before the comparisons.
        QVERIFY(!installed.isEmpty());
        const QFontInfo named = font(family), matched = font(installed);
        QCOMPARE(matched.family(), named.family());
        QCOMPARE(matched.styleName(), named.styleName());
        QCOMPARE(matched.weight(), named.weight());
        QCOMPARE(matched.italic(), named.italic());
        QCOMPARE(matched.fixedPitch(), named.fixedPitch());
    }

    void unmatchedNamesStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("hint");
        QTest::newRow("never named") << "Courier New" << int(QFont::AnyStyle);
        // Terminal was matched with the TypeWriter hint only. The hint is part of what is looked
        // up, so with AnyStyle the name comes back unchanged.
        QTest::newRow("named with another hint") << "Terminal" << int(QFont::AnyStyle);
    }
    void unmatchedNamesStayAsTheyAre()
    {
        QFETCH(QString, family);
        QFETCH(int, hint);
        QCOMPARE(kit::installedFamily(family, QFont::StyleHint(hint)), family);
    }

    void defaultFamilyKeepsTheFont()
    {
        QFont generic = QApplication::font();
        generic.setFamilies({QStringLiteral("Sans Serif")});
        generic.setPointSizeF(9);
        QApplication::setFont(generic);
        // Resolved before the switch below. Taken afterwards from the application's font, it would
        // compare the new font with itself.
        const QFontInfo before(generic);
        kit::useInstalledDefaultFamily();
        const QFont now = QApplication::font();
        QCOMPARE(now.family(), kit::installedFamily(QStringLiteral("Sans Serif")));
        QCOMPARE(now.pointSizeF(), 9.0);
        const QFontInfo after(now);
        QCOMPARE(after.family(), before.family());
        QCOMPARE(after.styleName(), before.styleName());
    }

    void otherDefaultFamiliesAreLeft()
    {
        QFont own = QApplication::font();
        // This name was matched in initTestCase too, so a switch that replaced more than the
        // generic family would show here wherever the match has another name.
        own.setFamilies({QStringLiteral("Times New Roman")});
        QApplication::setFont(own);
        kit::useInstalledDefaultFamily();
        QCOMPARE(QApplication::font().family(), QStringLiteral("Times New Roman"));
    }
};

QTEST_MAIN(TstFontFamilies)
#include "tst_fontfamilies.moc"
