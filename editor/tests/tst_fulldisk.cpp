// Every file the map editor writes, on a disk that is full or read-only: the old file stays
// as it was and the failure is told.
#include "ui/frmmain.h"
#include "ui/mapcanvas.h"

#include "core/mapfile.h"
#include "files.h"
#include "modal.h"
#include "smallfs.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace tarrow;
using kit::test::ModalAnswerer;

namespace {

// Paints each cell with code 1, which isWalkableCode accepts, so a test walk finds ground
// everywhere.
MapDocument walkable(bool withNpc)
{
    MapDocument d;
    d.title = QStringLiteral("Field");
    for (auto &c : d.cells)
        c = QStringLiteral("1");
    // The fields are name, script, picture, column, row, height and width: a 32 by 32 picture at
    // column 3, row 2. The tests save guard.png in the images folder to match.
    if (withNpc)
        d.npcs << QStringLiteral("guard,guard.npc,guard.png,3,2,32,32");
    return d;
}

} // namespace

// Both tests drive the real window through its buttons and DrawMap, then compare the bytes on disk
// with those from before. The first makes the disk refuse writes, the second puts a link where a
// scratch file belongs.
class TstFullDisk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void oldFileKeptAndFailureTold_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");        // under the kit tree
        QTest::addColumn<QString>("told");        // in the message box
        QTest::addColumn<bool>("readOnly");
        // Three writers on two kinds of disk make six rows. The readOnly column picks between
        // remounting and filling the disk.
        for (const bool readOnly : {false, true}) {
            const char *disk = readOnly ? "read-only" : "full";
            QTest::addRow("Save Map, %s", disk) << "save" << "Maps/field.map" << "could not be saved" << readOnly;
            QTest::addRow("Run a Map Test, %s", disk) << "test" << "Tarrow/Temp.dat" << "Temp.dat" << readOnly;
            QTest::addRow("NPC scratch, %s", disk) << "npc" << "Tarrow/Temp.txt" << "Temp.txt" << readOnly;
        }
    }
    void oldFileKeptAndFailureTold()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(QString, told);
        QFETCH(bool, readOnly);
        kit::test::SmallFileSystem disk;
        // Where the small file system cannot be mounted, the test is skipped rather than failed.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        for (const char *folder : {"Tarrow", "Maps", "Images"})
            QVERIFY(QDir(disk.path()).mkpath(QLatin1String(folder)));
        QString error;
        QVERIFY(saveMapFile(disk.filePath("Maps/field.map"), walkable(false), &error));
        QVERIFY(saveMapFile(disk.filePath("Maps/guarded.map"), walkable(true), &error));
        QImage pic(32, 32, QImage::Format_RGB32);
        pic.fill(Qt::red);
        QVERIFY(pic.save(disk.filePath("Images/guard.png")));
        // A scratch file needs old content that could be lost; for the save row, field.map written
        // above already serves as the old file.
        if (!file.startsWith("Maps/"))
            QVERIFY(kit::test::writeFile(disk.filePath(file), "old scratch\r\n"));
        const QByteArray old = kit::test::readFile(disk.filePath(file));

        frmMain w(kit::KitPaths(disk.filePath("Tarrow")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.DrawMap("field.map"));
        // The disk turns bad only after the files are laid down, the window is open and a map is
        // loaded, so that this set-up can still write.
        QVERIFY(readOnly ? disk.remountReadOnly() : disk.fill());

        ModalAnswerer answers;
        if (writer == "save") {
            // Two boxes are expected: the first asks for the file name, the second reports the
            // failure. This is why the save row counts two texts below and the others one.
            answers.typeText("field.map").pressButton(QMessageBox::Ok);
            QTest::mouseClick(w.findChild<QPushButton *>("Command2"), Qt::LeftButton);
        } else if (writer == "test") {
            answers.pressButton(QMessageBox::Ok);
            QTest::mouseClick(w.findChild<QPushButton *>("Command7"), Qt::LeftButton);
            // 0 means the test walk did not begin; the link test below expects -1 for one that
            // did.
            QCOMPARE(w.Testing, int16_t(0));
        } else {
            answers.pressButton(QMessageBox::Ok);
            // A scratch file that cannot be written does not stop the map from loading, so DrawMap
            // still returns true. The second call has to stay silent.
            QVERIFY(w.DrawMap("guarded.map"));
            QVERIFY(w.DrawMap("guarded.map"));   // told once a run
        }
        // No answer may be left over: a queued one that was not used would mean that an expected
        // box did not appear.
        QCOMPARE(answers.pending(), 0);
        QVERIFY(!answers.log().texts.isEmpty());
        const QString text = answers.log().texts.last();
        QVERIFY2(text.contains(told), qPrintable(text));
        QCOMPARE(answers.log().texts.size(), writer == "save" ? 2 : 1);
        QCOMPARE(kit::test::readFile(disk.filePath(file)), old);
    }

    // The scratch files are never written through a link: the link is replaced, its target
    // stays as it was.
    void scratchFileLinkNotFollowed_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("name");
        QTest::newRow("Temp.dat") << "test" << "Temp.dat";
        QTest::newRow("Temp.txt") << "npc" << "Temp.txt";
    }
    void scratchFileLinkNotFollowed()
    {
        QFETCH(QString, writer);
        QFETCH(QString, name);
        QTemporaryDir kitDir;
        QDir root(kitDir.path());
        for (const char *folder : {"Tarrow", "Maps", "Images", "Sounds"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        QString error;
        QVERIFY(saveMapFile(root.filePath("Maps/guarded.map"), walkable(true), &error));
        QImage pic(32, 32, QImage::Format_RGB32);
        pic.fill(Qt::red);
        QVERIFY(pic.save(root.filePath("Images/guard.png")));
        const QString target = root.filePath("precious.txt");
        QVERIFY(kit::test::writeFile(target, "not to be touched\r\n"));
        const QString scratch = root.filePath("Tarrow/" + name);
        // The link stands under the scratch file's name and points to the file that must keep its
        // text.
        QVERIFY(QFile::link(target, scratch));

        frmMain w(kit::KitPaths(root.filePath("Tarrow")));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ModalAnswerer answers;
        QVERIFY(w.DrawMap("guarded.map"));
        if (writer == "test") {
            QTest::mouseClick(w.findChild<QPushButton *>("Command7"), Qt::LeftButton);
            QCOMPARE(w.Testing, int16_t(-1));
            // exists follows links and is false for one whose target is gone, so isSymLink is
            // asked as well to show that no link remains.
            QVERIFY(!QFileInfo::exists(scratch) && !QFileInfo(scratch).isSymLink());
        } else {
            QVERIFY(!QFileInfo(scratch).isSymLink());
            // Unlike Temp.dat, which is deleted after the walk table is built, this file stays, as
            // a plain file holding the NPC line.
            QCOMPARE(kit::test::readFile(scratch), QByteArray("guard,guard.npc,guard.png,3,2,32,32\r\n"));
        }
        QCOMPARE(answers.log().answered, 0);
        QCOMPARE(kit::test::readFile(target), QByteArray("not to be touched\r\n"));
    }
};

QTEST_MAIN(TstFullDisk)
#include "tst_fulldisk.moc"
