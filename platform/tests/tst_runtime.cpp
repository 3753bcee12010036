/*
 * Checks the number and colour helpers of core/runtime.h by comparing single results with fixed
 * expectations. The helpers are called as plain functions, so the tests share no state and can run
 * in any order. Most of the rows sit at the edges: ties in rounding, values past the integer
 * range, and text that is only partly a number.
 */
#include "core/runtime.h"

#include <QTest>

#include <climits>
#include <limits>

class TstRuntime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<long long>("out");
        // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding half up would
        // give 3 and 4.
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("2.4999") << 2.4999 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
        QTest::newRow("1e20") << 1e20 << LLONG_MAX;
        QTest::newRow("-1e20") << -1e20 << LLONG_MIN;
        // 2^63 is one more than LLONG_MAX but is exact as a double, so it is the smallest value
        // that has to be clamped. In C++ converting it straight to long long is undefined. -2^63
        // in the next row is LLONG_MIN itself and still fits.
        QTest::newRow("2^63") << 9223372036854775808.0 << LLONG_MAX;
        QTest::newRow("-2^63") << -9223372036854775808.0 << LLONG_MIN;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << LLONG_MAX;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, in);
        QFETCH(long long, out);
        QCOMPARE(kit::roundHalfEven(in), out);
    }

    void colourRoundTrip()
    {
        // Red is in the lowest byte: 0x0000FFFF has red FF, green FF and blue 00, which is yellow.
        // The other way round, (1, 2, 3) packs to 1 + 2 * 256 + 3 * 65536 = 0x00030201.
        QCOMPARE(kit::colourFromBgr(0x0000FFFF), QColor(255, 255, 0));
        QCOMPARE(kit::colourFromBgr(0x000080FF), QColor(255, 128, 0));
        QCOMPARE(kit::bgrFromColour(QColor(1, 2, 3)), 0x00030201u);
        QVERIFY(kit::isSystemColour(kit::ButtonFaceColour));
    }

    void valReadsLeadingNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("plain") << "12" << 12.0;
        QTest::newRow("leading zeros") << "010" << 10.0;
        QTest::newRow("blanks") << "  7" << 7.0;
        // Blanks are passed over inside the number too, so "1 2" reads as 12 and not as 1.
        QTest::newRow("blanks inside") << "1 2" << 12.0;
        QTest::newRow("letters after") << "3abc" << 3.0;
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("negative") << "-4" << -4.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("plus sign") << "+2.25" << 2.25;
        // The exponent is part of the number and reading stops at the first character that cannot
        // continue it: 58.5e1 is 585, and "px" is ignored.
        QTest::newRow("exponent") << "58.5e1px" << 585.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("nearest double") << "0.1" << 0.1;
        QTest::newRow("long digits") << QString(60, u'1') << QString(60, u'1').toDouble();
        // A number too large for a double gives 0, not infinity.
        QTest::newRow("past the double range") << "1e400" << 0.0;
        // An Arabic-Indic five is a digit to Unicode but no number's character; cut to a
        // byte it would read as an exponent ("1e2").
        QTest::newRow("other script's digit") << QStringLiteral("1\u06652") << 0.0;
    }
    void valReadsLeadingNumber()
    {
        QFETCH(QString, in);
        QFETCH(double, out);
        QCOMPARE(kit::val(in), out);
    }

    void isNumeric_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("out");
        QTest::newRow("int") << "12" << true;
        QTest::newRow("padded") << " 12 " << true;
        QTest::newRow("fraction") << "2.5" << true;
        // isNumeric() wants the whole text to be a number, while val() is content with a leading
        // part: "3abc" is 3 there.
        QTest::newRow("letters") << "12a" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign only") << "-" << false;
    }
    void isNumeric()
    {
        QFETCH(QString, in);
        QFETCH(bool, out);
        QCOMPARE(kit::isNumeric(in), out);
    }

    void int16Range()
    {
        QCOMPARE(kit::toInt16(QStringLiteral("32767")), std::optional<int>(32767));
        // 32768 is one past the range and gives no value; it is neither clamped to 32767 nor
        // wrapped to a negative number. A fraction is accepted and comes out whole, as the next
        // check shows.
        QCOMPARE(kit::toInt16(QStringLiteral("32768")), std::optional<int>());
        QCOMPARE(kit::toInt16(QStringLiteral("2.5")), std::optional<int>(2));
        QCOMPARE(kit::toInt16(QStringLiteral("x")), std::optional<int>());
        QCOMPARE(kit::toInt16(QStringLiteral("1e20")), std::optional<int>());
        QCOMPARE(kit::toInt16(QStringLiteral("-1e20")), std::optional<int>());
    }
};

QTEST_GUILESS_MAIN(TstRuntime)
#include "tst_runtime.moc"
