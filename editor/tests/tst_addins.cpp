// The "Add-Ins" menu: the other two editors started from the kit tree as programs of their own.
#include "editortest.h"

#include "modal.h"

#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <csignal>
#include <sys/types.h>

using namespace tarrow;
using kit::test::ModalAnswerer;
using tarrow::test::Editor;

namespace {

// Copies a program folder of the built kit into the test's kit tree.
bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    // The iterator lists one level only; folders below it are copied by the recursive call. Hidden
    // entries are asked for explicitly, as they would otherwise be left out.
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + u'/' + info.fileName();
        // QFile::copy carries the permissions over, so a copied program stays executable. It does
        // not overwrite, so copying into a folder that already holds one of the files fails.
        if (info.isDir() ? !copyFolder(info.filePath(), target)
                         : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}

// The processes running the executable at `path`.
QList<pid_t> processesOf(const QString &path)
{
    QList<pid_t> out;
    // The exe links under /proc give resolved paths, so the wanted path is resolved as well, in
    // case the temporary folder is reached through a link. The file has to exist: for a missing
    // one canonicalFilePath gives an empty string.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &p : pids) {
        bool ok = false;
        const pid_t pid = p.toInt(&ok);
        // Entries of /proc that are not numbers, such as "self", are not process ids.
        if (!ok)
            continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == wanted)
            out.append(pid);
    }
    return out;
}

// Ends the processes this test started, by their ids.
void endProcesses(const QList<pid_t> &pids)
{
    // Every process gets SIGTERM before the first wait, so they shut down side by side. The 5
    // seconds are shared by the whole list, not given to each process, and SIGKILL then ends one
    // that is still running.
    for (pid_t pid : pids)
        ::kill(pid, SIGTERM);
    QElapsedTimer t;
    t.start();
    for (pid_t pid : pids) {
        while (QFileInfo::exists(QStringLiteral("/proc/%1/exe").arg(pid)) && t.elapsed() < 5000)
            QTest::qWait(50);
        ::kill(pid, SIGKILL);
    }
}

} // namespace

// Each test builds its own Editor, whose temporary kit tree starts without the add-in programs,
// and puts in place what it needs: nothing, a plain file, a folder, a script or a copy of the
// built program. A started program outlives the call that starts it, so the tests end it through
// endProcesses.
class TstAddIns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingProgramIsReported_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("laidDown");   // what stands in the program's place
        QTest::addColumn<QString>("why");
        // The first column is the action's object name, which findChild matches by exact letter
        // case; the two names differ in "Addins" and "AddIns".
        QTest::newRow("Quillon") << "mnuAddinsQuillon" << "Tile Utility/Quillon" << "" << "it is missing.";
        QTest::newRow("Fennick") << "mnuAddInsFennick" << "Fennick/NPC" << "" << "it is missing.";
        QTest::newRow("Quillon not executable") << "mnuAddinsQuillon" << "Tile Utility/Quillon" << "file"
                                                << "it is not executable.";
        QTest::newRow("Fennick not executable") << "mnuAddInsFennick" << "Fennick/NPC" << "file"
                                                << "it is not executable.";
        QTest::newRow("a folder in its place") << "mnuAddInsFennick" << "Fennick/NPC" << "folder"
                                               << "it is a folder, not a program.";
    }
    void missingProgramIsReported()
    {
        QFETCH(QString, item);
        QFETCH(QString, path);
        QFETCH(QString, laidDown);
        QFETCH(QString, why);
        Editor e;
        const QString program = e.kit.path() + u'/' + path;
        // Only the parent folder is made, so with an empty laidDown the program itself is what is
        // missing.
        QVERIFY(QDir().mkpath(QFileInfo(program).path()));
        if (laidDown == "file") {
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nexit 0\n");
            f.close();
            // The content is a runnable script; the execute permission is all it lacks.
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (laidDown == "folder") {
            QVERIFY(QDir().mkpath(program));
        }
        // Paints the whole map and types a name, so that the checks at the end can show that a
        // failed start leaves the open work alone.
        e.chooseSlot(4);
        QTest::mouseClick(e.find<QWidget>("Command4"), Qt::LeftButton);
        e.w->txtMapName->setText("Kept");
        ModalAnswerer report;
        report.pressButton(QMessageBox::Ok);
        e.find<QAction>(item)->trigger();
        QCOMPARE(report.log().answered, 1);
        const QString text = report.log().texts.first();
        QVERIFY2(text.contains(path) && text.endsWith(QStringLiteral("cannot be started: ") + why), qPrintable(text));
        QCOMPARE(e.paintedCells(), CellCount);
        QCOMPARE(e.w->txtMapName->text(), QString("Kept"));
    }

    void startsWithoutArgumentsAndWithoutWaiting()
    {
        // A stand-in program that notes how many arguments it got, then lingers.
        Editor e;
        const QString dir = e.kit.path() + "/Fennick";
        QVERIFY(QDir().mkpath(dir));
        QFile script(dir + "/NPC");
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The argument count is written under another name and then renamed, so "started" appears
        // only once it is complete, and the pid file was written before it. exec lets sleep take
        // over the shell's process, so the pid noted stays right.
        script.write("#!/bin/sh\nd=$(dirname \"$0\")\necho $$ > \"$d/pid\"\necho \"$#\" > \"$d/args\"\n"
                     "mv \"$d/args\" \"$d/started\"\nexec sleep 30\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QElapsedTimer t;
        t.start();
        QVERIFY(e.w->startAddIn("Fennick", "NPC"));
        // The script lingers for 30 seconds, so a start that waited for its end would go past this
        // limit.
        QVERIFY(t.elapsed() < 5000);
        QTRY_VERIFY(QFile::exists(dir + "/started"));
        QFile started(dir + "/started");
        QVERIFY(started.open(QIODevice::ReadOnly));
        QCOMPARE(started.readAll().trimmed(), QByteArray("0"));
        QFile pidFile(dir + "/pid");
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const pid_t pid = pidFile.readAll().trimmed().toInt();
        // Text that is no number gives 0, and kill with 0 would signal the test's own process
        // group.
        QVERIFY(pid > 0);
        endProcesses({pid});
    }

    void startsBothEditors_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("program");
        QTest::newRow("Quillon") << "mnuAddinsQuillon" << "Tile Utility" << "Quillon";
        QTest::newRow("Fennick") << "mnuAddInsFennick" << "Fennick" << "NPC";
    }
    void startsBothEditors()
    {
        QFETCH(QString, item);
        QFETCH(QString, folder);
        QFETCH(QString, program);
        const QString built = QStringLiteral(KIT_BUILD_KIT "/") + folder;
        QVERIFY2(QFileInfo(built + u'/' + program).isExecutable(), "the build lays the program down in the kit tree");
        Editor e;
        const QString dir = e.kit.path() + u'/' + folder;
        QVERIFY(copyFolder(built, dir));
        const QString exe = dir + u'/' + program;
        // Nothing runs from the fresh copy yet, so a process found later comes from the trigger
        // below.
        QVERIFY(processesOf(exe).isEmpty());

        ModalAnswerer none;
        e.find<QAction>(item)->trigger();
        QCOMPARE(none.log().answered, 0);
        QList<pid_t> pids;
        // The macro evaluates the condition repeatedly; the assignment inside it keeps the list
        // that passed, for endProcesses to use.
        QTRY_VERIFY_WITH_TIMEOUT(!(pids = processesOf(exe)).isEmpty(), 10000);
        endProcesses(pids);
    }

    void fennickTwiceOpensTwoEditors()
    {
        Editor e;
        const QString dir = e.kit.path() + "/Fennick";
        QVERIFY(copyFolder(QStringLiteral(KIT_BUILD_KIT "/Fennick"), dir));
        e.w->mnuAddInsFennick->trigger();
        e.w->mnuAddInsFennick->trigger();
        QList<pid_t> pids;
        // Exactly two processes have to run at the same time, so a second trigger that reused or
        // replaced the first editor would time out here.
        QTRY_VERIFY_WITH_TIMEOUT((pids = processesOf(dir + "/NPC")).size() == 2, 10000);
        endProcesses(pids);
    }
};

QTEST_MAIN(TstAddIns)
#include "tst_addins.moc"
