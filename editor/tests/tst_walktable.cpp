/*
 * Checks which tile codes count as walkable and how BuildWalkMap() turns a comma-joined list of
 * codes into one "walkable" or "unwalkable" entry per cell. fullMap() supplies 280 equal codes,
 * enough for 20 by 14 cells, and the tests then vary codes, size or commas. The build also edits
 * the list it is given and works through a scratch file, which must be gone afterwards. Each test
 * uses its own table and temporary directory, so the tests do not depend on their order.
 */
#include "core/walktable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarrow;

namespace {

// 280 codes row by row, with the comma loading leaves at the end.
QString fullMap(int code = 1)
{
    QStringList codes;
    for (int i = 0; i < 280; ++i)
        codes.append(QString::number(code));
    return codes.join(u',') + u',';
}

} // namespace

class TstWalkTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void knowsWalkableCodes()
    {
        QList<int> walkable;
        for (int code = 0; code <= 32; ++code)
            if (isWalkableCode(code))
                walkable.append(code);
        // Comparing the whole list catches a code that is wrongly walkable as well as one that is
        // missing.
        QCOMPARE(walkable, (QList<int>{1, 4, 5, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
    }

    void buildsOneEntryPerCell()
    {
        QTemporaryDir dir;
        const QString scratch = dir.filePath("Temp.dat");
        QString total = fullMap();
        // Row 2 begins with a wall, the last cell is water.
        QStringList codes = total.split(u',');
        // The index is row * 20 + column: 40 is column 0 of row 2, and 279 = 13 * 20 + 19 is the
        // last cell.
        codes[40] = "2";
        codes[279] = "31";
        // split() left an empty item behind the closing comma, so join() writes that comma again.
        total = codes.join(u',');
        WalkTable t;
        QString error;
        QVERIFY2(t.BuildWalkMap(total, 20, 14, scratch, &error), qPrintable(error));
        QCOMPARE(t.size(), 280);
        QCOMPARE(*t.value(0, 0), QString("walkable"));
        QCOMPARE(*t.value(0, 2), QString("unwalkable"));
        QCOMPARE(*t.value(19, 13), QString("unwalkable"));
        // Cells count from 0, so column 20 and row 14 are the first ones outside and have no
        // value.
        QVERIFY(!t.value(20, 0));
        QVERIFY(!t.value(0, 14));
        // The closing comma is gone, and the scratch file with it.
        QVERIFY(!total.endsWith(u','));
        QVERIFY(!QFile::exists(scratch));
    }

    void dropsOnlyAClosingComma()
    {
        // Joined codes without the closing comma keep their last code.
        QTemporaryDir dir;
        QString total = fullMap();
        total.chop(1);
        // The first chop takes the comma, this one the last code, which "2" then replaces. Cutting
        // a character regardless would lose that code.
        total.chop(1);
        total += "2";
        WalkTable t;
        QString error;
        QVERIFY2(t.BuildWalkMap(total, 20, 14, dir.filePath("Temp.dat"), &error), qPrintable(error));
        QCOMPARE(*t.value(19, 13), QString("unwalkable"));
    }

    void takesTheHeaderSize()
    {
        QTemporaryDir dir;
        QString total = fullMap();
        WalkTable t;
        QString error;
        // Surplus codes are no error: 280 are given, but 10 * 14 = 140 entries are made.
        QVERIFY(t.BuildWalkMap(total, 10, 14, dir.filePath("Temp.dat"), &error));
        QCOMPARE(t.size(), 140);
        QVERIFY(t.value(9, 13).has_value());
        QVERIFY(!t.value(10, 0).has_value());
    }

    void readsWhatAnyLoadableMapLeaves()
    {
        // Each blank line before the warp marker leaves one more comma: a map file within the
        // reader's limit can leave megabytes of them, and the walk is built all the same.
        QTemporaryDir dir;
        QString total = fullMap() + QString(5'000'000, u',');
        WalkTable t;
        QString error;
        QVERIFY2(t.BuildWalkMap(total, 20, 14, dir.filePath("Temp.dat"), &error), qPrintable(error));
        QCOMPARE(t.size(), 280);
        QVERIFY(!QFile::exists(dir.filePath("Temp.dat")));
    }

    void rebuildsAfresh()
    {
        QTemporaryDir dir;
        WalkTable t;
        QString error;
        QString a = fullMap(2);
        QVERIFY(t.BuildWalkMap(a, 20, 14, dir.filePath("Temp.dat"), &error));
        QString b = fullMap(1);
        // Size and code both differ from the first build, so neither leftover entries nor an old
        // "unwalkable" at 0,0 can go unnoticed.
        QVERIFY(t.BuildWalkMap(b, 3, 1, dir.filePath("Temp.dat"), &error));
        QCOMPARE(t.size(), 3);
        QCOMPARE(*t.value(0, 0), QString("walkable"));
    }

    void refusesShortAndEmptyMaps_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("nothing loaded") << "" << 20 << 14;
        QTest::newRow("one row") << "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1," << 20 << 14;
        // The product, 1,073,676,289 cells, still fits a 32-bit int, so this row tests the lack of
        // codes and not an overflow.
        QTest::newRow("huge header") << fullMap() << 32767 << 32767;
        QTest::newRow("zero width") << fullMap() << 0 << 14;
        QTest::newRow("negative height") << fullMap() << 20 << -3;
    }
    void refusesShortAndEmptyMaps()
    {
        QFETCH(QString, total);
        QFETCH(int, width);
        QFETCH(int, height);
        QTemporaryDir dir;
        WalkTable t;
        QString error;
        QString seed = fullMap();
        // The table is filled first, so that the size of 0 below proves that a refused build
        // empties it.
        QVERIFY(t.BuildWalkMap(seed, 20, 14, dir.filePath("Temp.dat"), &error));
        QVERIFY(!t.BuildWalkMap(total, width, height, dir.filePath("Temp.dat"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(t.size(), 0);
        QVERIFY(!QFile::exists(dir.filePath("Temp.dat")));
    }

    void reportsAnUnwritableScratchFile()
    {
        QTemporaryDir dir;
        WalkTable t;
        QString error;
        QString total = fullMap();
        // The directory "gone" is never created, so the scratch file cannot be opened for writing.
        QVERIFY(!t.BuildWalkMap(total, 20, 14, dir.filePath("gone/Temp.dat"), &error));
        QVERIFY(error.contains("Temp.dat"));
    }
};

QTEST_GUILESS_MAIN(TstWalkTable)
#include "tst_walktable.moc"
