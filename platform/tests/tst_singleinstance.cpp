/*
 * Checks kit::SingleInstance, a lock file held for as long as the object lives. Its two answers
 * are separate: holdsLock() says that this object has the lock, anotherIsRunning() that someone
 * else has it, and both are false when no lock could be made at all. To test a copy that dies
 * without cleaning up, the program starts itself a second time with "--hold", and main() then acts
 * as the lock's holder instead of running tests.
 */
#include "ui/singleinstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>

class TstSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondCopyIsRefusedWhileFirstRuns()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Prog.lock"));
        {
            kit::SingleInstance first(path);
            QVERIFY(first.holdsLock());
            QVERIFY(!first.anotherIsRunning());
            // A second object in the same process is refused just like one in another process. The
            // block ends the first object's life, and with it the lock, before the path is tried
            // again.
            kit::SingleInstance second(path);
            QVERIFY(!second.holdsLock());
            QVERIFY(second.anotherIsRunning());
        }
        kit::SingleInstance afterwards(path);
        QVERIFY(afterwards.holdsLock());
    }

    // A copy that is killed leaves its lock file behind; the next start takes it over.
    void lockOfKilledCopyIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Prog.lock"));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), path});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(30000));
        // Waiting for this line makes sure that the other process has the lock before it is tried
        // here; a started process need not have got that far.
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        {
            kit::SingleInstance meanwhile(path);
            QVERIFY(meanwhile.anotherIsRunning());
        }
        // kill() gives the process no chance to run destructors, so the lock file stays, as the
        // check for the file below confirms. The takeover is then tested against a real leftover.
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));
        QVERIFY(QFile::exists(path));
        kit::SingleInstance next(path);
        QVERIFY(next.holdsLock());
        QVERIFY(!next.anotherIsRunning());
    }

    // The program folder's lock is never made through a link to a file elsewhere.
    void linkInPlaceOfTheLockIsNotWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.close();
        const QString path = dir.filePath(QStringLiteral("Prog.lock"));
        QVERIFY(QFile::link(target, path));
        {
            kit::SingleInstance lock(path);
            QVERIFY(!lock.holdsLock());
            // Failing to get the lock is not taken as a sign of another copy, so a caller has to
            // ask both questions.
            QVERIFY(!lock.anotherIsRunning());
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("keep"));
        QVERIFY(QFileInfo(path).isSymLink());
    }

    void unwritablePlaceDoesNotCountAsAnotherCopy()
    {
        QTemporaryDir dir;
        kit::SingleInstance lock(dir.filePath(QStringLiteral("missing/folder/Prog.lock")));
        QVERIFY(!lock.holdsLock());
        QVERIFY(!lock.anotherIsRunning());
    }
};

int main(int argc, char **argv)
{
    // This is decided before Qt Test sees the arguments, as it would reject "--hold" as an unknown
    // option. The three arguments are the program name, the switch and the lock's path.
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        QCoreApplication app(argc, argv);
        kit::SingleInstance lock(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", lock.holdsLock() ? "held" : "not held");
        // Standard output is a pipe here and is buffered in full. Without the flush the line would
        // stay in the buffer during the sleep and the waiting test would time out.
        std::fflush(stdout);
        // The lock object stays alive during the sleep. The test normally kills the process long
        // before; the limit of ten minutes ends it if the test is gone.
        QThread::sleep(600);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TstSingleInstance t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_singleinstance.moc"
