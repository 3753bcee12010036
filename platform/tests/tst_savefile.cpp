/*
 * Checks kit::saveFile(), which replaces a file's whole content or fails, reports why and leaves
 * the old content in place. Most tests run for both SaveLinks modes: Follow writes to the file a
 * link points to, Replace puts a new file where the link was. A typical test prepares the old
 * state, makes one save and then looks at the result, the error text and the disk. The failure
 * tests need a SmallFileSystem that can be filled or made read-only, and are skipped where it
 * cannot be mounted.
 */
#include "core/savefile.h"

#include "files.h"
#include "smallfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

// Test table columns are stored as QVariant, so the enum has to be known to Qt's meta-type system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(kit::SaveLinks)

using kit::test::readFile;
using kit::test::writeFile;

class TstSaveFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesWholeFile_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QByteArray>("bytes");
        // Each case is entered once for each mode, with the mode in the row's name so that a
        // failure tells which of the two broke.
        for (const auto links : {kit::SaveLinks::Follow, kit::SaveLinks::Replace}) {
            const char *mode = links == kit::SaveLinks::Follow ? "follow" : "replace";
            QTest::addRow("%s: new file", mode) << links << false << QByteArray("20\r\n14\r\n");
            // The old file has 5000 bytes and the new content is one byte, so a save that
            // overwrote without cutting the file would leave a tail of 'o'.
            QTest::addRow("%s: over a longer file", mode) << links << true << QByteArray("x");
            QTest::addRow("%s: empty", mode) << links << true << QByteArray();
            QTest::addRow("%s: past the write buffer", mode) << links << true << QByteArray(100000, 'b');
        }
    }
    void writesWholeFile()
    {
        QFETCH(kit::SaveLinks, links);
        QFETCH(bool, existing);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Town.map"));
        if (existing)
            QVERIFY(writeFile(path, QByteArray(5000, 'o')));
        QString error;
        QVERIFY2(kit::saveFile(path, bytes, &error, links), qPrintable(error));
        QCOMPARE(readFile(path), bytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Town.map")});
    }

    // On a full or read-only disk the old file stays whole, the failure is reported and no
    // temporary file is left behind.
    void failureKeepsOldFile_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QByteArray>("bytes");
        for (const auto links : {kit::SaveLinks::Follow, kit::SaveLinks::Replace}) {
            const char *mode = links == kit::SaveLinks::Follow ? "follow" : "replace";
            for (const bool readOnly : {false, true}) {
                const char *disk = readOnly ? "read-only" : "full";
                // The small content may fit into a write buffer, so its failure may only show when
                // the buffer is flushed or the file closed; the large one is more likely to fail
                // while it is being written. Both have to be reported.
                QTest::addRow("%s, %s: small", mode, disk) << links << readOnly << QByteArray("new\r\n");
                QTest::addRow("%s, %s: large", mode, disk) << links << readOnly << QByteArray(100000, 'n');
            }
        }
    }
    void failureKeepsOldFile()
    {
        QFETCH(kit::SaveLinks, links);
        QFETCH(bool, readOnly);
        QFETCH(QByteArray, bytes);
        kit::test::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("Temp.dat"));
        const QByteArray old("old contents\r\n");
        QVERIFY(writeFile(path, old));
        // The old file is written first, since neither a full nor a read-only disk would take it
        // afterwards.
        QVERIFY(readOnly ? disk.remountReadOnly() : disk.fill());
        // The listing is taken after the disk has been filled, so that anything fill() puts there
        // counts as present before the save and only what the save adds would differ.
        const QStringList before = QDir(disk.path()).entryList(QDir::Files);

        QString error;
        QVERIFY(!kit::saveFile(path, bytes, &error, links));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), before);
    }

    // A full disk is named as the system names it, whether the first write finds no room or
    // the disk fills part way through the file.
    void fullDiskNamesTheReason_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QByteArray>("bytes");
        for (const auto links : {kit::SaveLinks::Follow, kit::SaveLinks::Replace}) {
            const char *mode = links == kit::SaveLinks::Follow ? "follow" : "replace";
            // The three rows differ in where the space runs out: at once, after 16384 of 100000
            // bytes, or after 4096 of 12000.
            QTest::addRow("%s: no room", mode) << links << 0LL << QByteArray(100000, 'n');
            QTest::addRow("%s: room for a part", mode) << links << 16384LL << QByteArray(100000, 'n');
            QTest::addRow("%s: room for a part of a small file", mode)
                << links << 4096LL << QByteArray(12000, 'n');
        }
    }
    void fullDiskNamesTheReason()
    {
        QFETCH(kit::SaveLinks, links);
        QFETCH(qint64, room);
        QFETCH(QByteArray, bytes);
        kit::test::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("load1.lst"));
        const QByteArray old("old contents\r\n");
        QVERIFY(writeFile(path, old));
        QVERIFY(disk.fill(room));
        QString error;
        QVERIFY(!kit::saveFile(path, bytes, &error, links));
        // The expected text comes from strerror() at run time because its wording depends on the
        // system and locale. A general "write failed" would not pass.
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QCOMPARE(readFile(path), old);
    }

    // A save keeps the permission bits of the file it replaces (a playlist made private stays
    // private); a new file gets those the umask leaves.
    void keepsPermissionBits_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::addColumn<int>("oldMode");   // -1: no file before
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        for (const auto links : {kit::SaveLinks::Follow, kit::SaveLinks::Replace}) {
            const char *how = links == kit::SaveLinks::Follow ? "follow" : "replace";
            // In the first three rows the old mode differs from what the umask would give a new
            // file: 0600 is kept although umask 022 would allow 0644, and 0640 is kept although
            // umask 077 would leave 0600.
            QTest::addRow("%s: private file", how) << links << 0600 << 022 << 0600;
            QTest::addRow("%s: group may read", how) << links << 0640 << 077 << 0640;
            QTest::addRow("%s: all may read and run", how) << links << 0755 << 077 << 0755;
            // A new file starts from 0666 and loses the umask's bits: 0666 without 022 is 0644,
            // and without 077 it is 0600.
            QTest::addRow("%s: new file, umask 022", how) << links << -1 << 022 << 0644;
            QTest::addRow("%s: new file, umask 077", how) << links << -1 << 077 << 0600;
        }
    }
    void keepsPermissionBits()
    {
        QFETCH(kit::SaveLinks, links);
        QFETCH(int, oldMode);
        QFETCH(int, umask);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("load2.lst"));
        // chmod() and stat() take the name as bytes in the file system's encoding, not as a
        // QString.
        const QByteArray native = QFile::encodeName(path);
        if (oldMode >= 0) {
            QVERIFY(writeFile(path, "old"));
            // chmod() is not affected by the umask, so the old file has exactly the mode of the
            // row.
            QCOMPARE(::chmod(native.constData(), mode_t(oldMode)), 0);
        }
        // The umask belongs to the whole process. It is put back right after the save and before
        // the result is checked, because a failing QVERIFY2 returns from the function at once and
        // would leave the changed umask to the tests that follow.
        const mode_t was = ::umask(mode_t(umask));
        QString error;
        const bool saved = kit::saveFile(path, "C:\\music\\one.mp3\r\n", &error, links);
        ::umask(was);
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("C:\\music\\one.mp3\r\n"));
        struct stat st {};
        QCOMPARE(::stat(native.constData(), &st), 0);
        // st_mode also holds the file type. The mask 07777 keeps the permission bits and the
        // set-user-ID, set-group-ID and sticky bits, so a save that added one of those would fail
        // here as well.
        QCOMPARE(int(st.st_mode & 07777), mode);
    }

    void linkFollowedOrReplaced_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("follow") << kit::SaveLinks::Follow << true;
        QTest::newRow("replace") << kit::SaveLinks::Replace << true;
        // The link points to a name that does not exist. Replacing it must not create that target,
        // which the test checks by comparing the target's existence with targetExists.
        QTest::newRow("replace a dangling link") << kit::SaveLinks::Replace << false;
    }
    void linkFollowedOrReplaced()
    {
        QFETCH(kit::SaveLinks, links);
        QFETCH(bool, targetExists);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        const QString name = dir.filePath(QStringLiteral("Temp.txt"));
        if (targetExists)
            QVERIFY(writeFile(target, "precious"));
        QVERIFY(QFile::link(target, name));

        QString error;
        QVERIFY2(kit::saveFile(name, "scratch", &error, links), qPrintable(error));
        // This holds in both modes, since reading opens a link's target. Only the checks below
        // tell a followed link from a replaced one.
        QCOMPARE(readFile(name), QByteArray("scratch"));
        if (links == kit::SaveLinks::Follow) {
            QVERIFY(QFileInfo(name).isSymLink());
            QCOMPARE(readFile(target), QByteArray("scratch"));
        } else {
            QVERIFY(!QFileInfo(name).isSymLink());
            QCOMPARE(QFileInfo::exists(target), targetExists);
            if (targetExists)
                QCOMPARE(readFile(target), QByteArray("precious"));
        }
    }

    void folderInTheWay_data()
    {
        QTest::addColumn<kit::SaveLinks>("links");
        QTest::newRow("follow") << kit::SaveLinks::Follow;
        QTest::newRow("replace") << kit::SaveLinks::Replace;
    }
    void folderInTheWay()
    {
        QFETCH(kit::SaveLinks, links);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("load1.lst"));
        QVERIFY(QDir().mkdir(path));
        QString error;
        QVERIFY(!kit::saveFile(path, "x", &error, links));
        QVERIFY(!error.isEmpty());
        // Even an empty folder, which could be removed without losing any content, has to stay.
        QVERIFY(QFileInfo(path).isDir());
    }

    // A user's file made read-only is not replaced, though the folder is writable (and root
    // may write anything).
    void readOnlyFileKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("field.map"));
        QVERIFY(writeFile(path, "old"));
        // Write permission is taken from the file only; the folder stays writable, so putting a
        // new file over the old name would still work. The save has to look at the file's own
        // permissions to refuse.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QString error;
        QVERIFY(!kit::saveFile(path, "new", &error));
        // The text is checked so that a save failing for some other reason does not pass.
        QVERIFY2(error.contains(QLatin1String("read-only")), qPrintable(error));
        QCOMPARE(readFile(path), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(TstSaveFile)
#include "tst_savefile.moc"
