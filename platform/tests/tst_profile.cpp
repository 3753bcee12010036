/*
 * Checks reading and writing one value of an INI file: kit::profileString() gives the value or a
 * default, kit::writeProfileString() changes it on disk. Qt Test runs read() and write() once for
 * each row of the matching _data() table, and each run makes its own temporary folder, so no row
 * sees another's file. The calls here pass an empty section name, which the files spell as the
 * header "[]". The later tests put a link or a FIFO under the file's name, or make the disk
 * read-only, and check what a read gives and what is left on disk.
 */
#include "core/profile.h"

#include "files.h"
#include "smallfs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using kit::test::readFile;
using kit::test::writeFile;

namespace {
constexpr int Buffer = 50;   // 49 characters and the closing NUL
const QString Default = QStringLiteral("the default");
} // namespace

class TstProfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // What a read of "load" in the section with the empty name gives for a file's content.
    void read_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        const QString sixty(60, QLatin1Char('v'));
        // The content column is not used in this row: with exists false the test writes nothing,
        // so the read meets a name with no file behind it.
        QTest::newRow("missing file") << false << QByteArray() << Default;
        QTest::newRow("empty file") << true << QByteArray() << Default;
        // A key before the first header belongs to no section, and that is not the same as the
        // section with the empty name.
        QTest::newRow("no section") << true << QByteArray("load=blue\r\n") << Default;
        QTest::newRow("other section only") << true << QByteArray("[x]\r\nload=blue\r\n") << Default;
        QTest::newRow("no key") << true << QByteArray("[]\r\nother=1\r\n") << Default;
        QTest::newRow("value") << true << QByteArray("[]\r\nload=blue\r\n") << "blue";
        QTest::newRow("LF line ends") << true << QByteArray("[]\nload=red\n") << "red";
        QTest::newRow("key in other case") << true << QByteArray("[]\r\nLOAD=red\r\n") << "red";
        QTest::newRow("blanks around") << true << QByteArray("[]\r\n  load =  red \t\r\n")
                                       << "red";
        // A key that is there with nothing after the "=" counts as found, so the result is empty
        // and not the default. The next row shows the same for a value of blanks, which are
        // trimmed away.
        QTest::newRow("empty value") << true << QByteArray("[]\r\nload=\r\n") << QString();
        QTest::newRow("blank value") << true << QByteArray("[]\r\nload=   \r\n") << QString();
        // The buffer size counts a closing NUL, so of the 60 characters 50 - 1 = 49 come back.
        QTest::newRow("60 characters") << true << ("[]\r\nload=" + sixty.toLatin1() + "\r\n")
                                       << sixty.left(49);
        // The same key stands in three sections. Only the one between "[]" and "[b]" may answer,
        // and the unrelated key x before it must not end the search.
        QTest::newRow("among sections")
            << true << QByteArray("[a]\r\nload=no\r\n[]\r\nx=1\r\nload=Iron\r\n[b]\r\nload=no\r\n")
            << "Iron";
        QTest::newRow("first of two keys") << true << QByteArray("[]\r\nload=L\r\nload=red\r\n")
                                           << "L";
        // The length 9 is given because the data starts with a NUL byte; without it QByteArray
        // would stop there and the row would test an empty file.
        QTest::newRow("binary garbage") << true << QByteArray("\0\xff[\x01]=\n\n=", 9) << Default;
    }
    void read()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Myini.ini"));
        if (exists)
            QVERIFY(writeFile(file, content));
        QCOMPARE(kit::profileString(QString(), QStringLiteral("load"), Default, Buffer, file),
                 expected);
    }

    void longDefaultIsCut()
    {
        // The default is 3 + 80 = 83 characters long. It also serves as the file name, which names
        // no file, so the default is what comes back, cut to 49 characters like a value read from
        // a file.
        const QString longPath = QStringLiteral("/a/") + QString(80, QLatin1Char('p'));
        QCOMPARE(kit::profileString(QString(), QStringLiteral("load"), longPath, Buffer,
                                    longPath),
                 longPath.left(49));
    }

    // The bytes on disk after a write, and that a read finds what was written.
    void write_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("new file") << false << QByteArray() << QByteArray("[]\r\nload=blue\r\n");
        QTest::newRow("value replaced") << true << QByteArray("[]\r\nload=red\r\n")
                                        << QByteArray("[]\r\nload=blue\r\n");
        // The new key goes after the last key of its section and before the blank line that sets
        // off "[b]". The load key of section "[a]" keeps its value x.
        QTest::newRow("other sections and keys kept")
            << true << QByteArray("[a]\r\nload=x\r\n\r\n[]\r\nkeep=1\r\n\r\n[b]\r\nk=2\r\n")
            << QByteArray("[a]\r\nload=x\r\n\r\n[]\r\nkeep=1\r\nload=blue\r\n\r\n[b]\r\nk=2\r\n");
        // The file comes in with bare LF ends and goes out with CR LF on the old lines too, so a
        // write brings the whole file to one kind of line end.
        QTest::newRow("section added at the end") << true << QByteArray("[a]\nk=1\n")
                                                  << QByteArray("[a]\r\nk=1\r\n[]\r\nload=blue\r\n");
    }
    void write()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Myini.ini"));
        if (exists)
            QVERIFY(writeFile(file, before));
        QString error;
        QVERIFY2(kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("blue"),
                                         file, &error),
                 qPrintable(error));
        // The bytes are compared before the value is read back: the reader also accepts LF ends
        // and blanks around a value, so reading alone would not show a change in the layout.
        QCOMPARE(readFile(file), after);
        QCOMPARE(kit::profileString(QString(), QStringLiteral("load"), Default, Buffer, file),
                 QStringLiteral("blue"));
    }

    void writeRefusedInAReadOnlyFolder()
    {
        kit::test::SmallFileSystem fs;
        // Where the small file system cannot be mounted the test is skipped with the reason, not
        // failed.
        if (!fs.isMounted())
            QSKIP(qPrintable(fs.skipReason()));
        const QString file = fs.filePath(QStringLiteral("Myini.ini"));
        QVERIFY(writeFile(file, "[]\r\nload=red\r\n"));
        // The order matters: the file has to be written while the disk still takes writes, and
        // only then is the disk made read-only.
        QVERIFY(fs.remountReadOnly());
        QString error;
        QVERIFY(!kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("blue"),
                                         file, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(file), QByteArray("[]\r\nload=red\r\n"));
    }

    void writeThroughALinkReplacesTheLink()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(writeFile(target, "[]\r\nload=red\r\nprecious"));
        const QString file = dir.filePath(QStringLiteral("Myini.ini"));
        QVERIFY(QFile::link(target, file));
        // The target holds load=red, yet the default comes back: a link under the file's name is
        // not read through.
        QCOMPARE(kit::profileString(QString(), QStringLiteral("load"), Default, Buffer, file),
                 Default);
        QVERIFY(kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("L"), file));
        QCOMPARE(readFile(target), QByteArray("[]\r\nload=red\r\nprecious"));
        // The new file holds only the written key. Nothing of the target is carried over, in
        // keeping with the read above that treats the link as no file.
        QCOMPARE(readFile(file), QByteArray("[]\r\nload=L\r\n"));
    }

    // A FIFO under the settings file's name would hold the program at its first read: it
    // reads as no file, and a write puts a file of its own in its place.
    void fifoReadsAsMissing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Myini.ini"));
        QVERIFY(kit::test::makeFifo(file));
        QCOMPARE(kit::profileString(QString(), QStringLiteral("load"), Default, Buffer, file), Default);
        QString error;
        QVERIFY2(kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("blue"),
                                         file, &error),
                 qPrintable(error));
        // isFile() is false for a FIFO, so this shows that the write put a regular file in its
        // place. It also has to pass before readFile() opens the name, as opening a FIFO could
        // block.
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(readFile(file), QByteArray("[]\r\nload=blue\r\n"));
    }
};

QTEST_GUILESS_MAIN(TstProfile)
#include "tst_profile.moc"
