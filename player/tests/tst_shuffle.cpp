#include "core/transport.h"

#include <QTest>

#include <set>
#include <vector>

// The shuffle pick must not repeat itself when picks come close together in time.
class TstShuffle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void picksStayInRange_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
        QTest::newRow("many") << 32767;
    }
    void picksStayInRange()
    {
        QFETCH(int, count);
        mp3::ShufflePicker p(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int k = p.pick(count);
            QVERIFY(k >= 0 && k < count);
            seen.insert(k);
        }
        if (count == 2)
            QCOMPARE(seen.size(), size_t(2));
    }

    void emptyListPicksNothing()
    {
        mp3::ShufflePicker p;
        QCOMPARE(p.pick(0), -1);
    }

    // Picks made within the same second differ: the generator is not reseeded from the
    // clock's whole seconds before each pick.
    void quickPicksDiffer()
    {
        mp3::ShufflePicker p;
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i)
            picks.push_back(p.pick(1000));
        QVERIFY(std::set<int>(picks.begin(), picks.end()).size() > 10);

        mp3::ShufflePicker a;
        mp3::ShufflePicker b;
        std::vector<int> fromA, fromB;
        for (int i = 0; i < 10; ++i) {
            fromA.push_back(a.pick(1000000));
            fromB.push_back(b.pick(1000000));
        }
        QVERIFY(fromA != fromB);
    }
};

QTEST_MAIN(TstShuffle)
#include "tst_shuffle.moc"
