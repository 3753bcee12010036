/*
 * Runs the program's start routine in a temporary folder with various command lines and checks
 * what comes back. A start that goes through returns a window whose canvas, undo copy, file name
 * and scroll bars are compared with the picture given; a start that ends early returns a null
 * window. Tests that may meet a message box queue a button press before the start and read the log
 * of answered boxes afterwards. One test launches the built program as a process of its own
 * instead.
 */
#include "quillontest.h"

#include "files.h"
#include "modal.h"
#include "ui/canvasview.h"
#include "ui/frmmain.h"
#include "ui/modstart.h"
#include "ui/singleinstance.h"

#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace quillon;
using quillon::test::encoded;
using quillon::test::pattern;
using quillon::test::writeFile;

class TstStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A check that fails here makes Qt Test skip the test body, so no test runs without its
    // folder.
    void init() { QVERIFY(m_dir.isValid()); }
    // The folder is shared by the whole class, so leftovers of one test would be seen by the next.
    // Subfolders are not listed and stay.
    void cleanup()
    {
        for (const QString &f : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(f));
    }

    void emptyCommandLineShowsBlankTile()
    {
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), QString());
        QVERIFY(s.window);
        QVERIFY(s.lock);
        frmMain &w = *s.window;
        QVERIFY(w.isVisible());
        ModMisc &m = w.misc();
        QCOMPARE(m.picMain.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                QCOMPARE(m.picMain.point(x, y), int32_t(0xFFFFFF));
        QCOMPARE(w.panelText(2), QStringLiteral("Pencil"));
        QCOMPARE(w.panelText(1), QStringLiteral("Mouse - Coords"));
        QCOMPARE(m.ForeCol, 0u);
        QCOMPARE(m.BackCol, 255u);
        QCOMPARE(m.CurTool, int16_t(1));
        QVERIFY(!m.IsBitmap);
        QVERIFY(m.CurFile.isEmpty());
        QCOMPARE(m.PicW, 32);
        QCOMPARE(m.PicH, 32);
        QCOMPARE(m.picUndo.size(), QSize(32, 32));
        // The bar ends five below the picture's side: 32 gives 27 here, and the 100 by 80 bitmap
        // further down gives 95 and 75.
        QCOMPARE(w.horizontalBar()->maximum(), 27);
    }

    void secondCopyEndsWithMessage()
    {
        // Takes the lock file that the start will try in the same folder. It has to live until the
        // test ends, or the start would find the lock free.
        kit::SingleInstance running(m_dir.filePath(modStart::lockFileName()));
        QVERIFY(running.holdsLock());
        kit::test::ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), QString());
        QVERIFY(!s.window);
        QCOMPARE(answers.log().answered, 1);
        QCOMPARE(answers.log().texts, QStringList({"The App is already started!"}));
        QCOMPARE(answers.log().titles, QStringList({"Error"}));
    }

    void missingFileEndsSilently_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::newRow("no such file") << QStringLiteral("/no/such/picture.bmp");
        QTest::newRow("quotes are part of the path") << QStringLiteral("\"%1\"");
    }
    void missingFileEndsSilently()
    {
        QFETCH(QString, commandLine);
        const QString picture = m_dir.filePath(QStringLiteral("pic.bmp"));
        // The picture does exist, so the quoted row can only fail to find it because of the
        // quotes.
        QVERIFY(writeFile(picture, encoded(pattern(8, 8), "BMP")));
        kit::test::ModalAnswerer answers;
        // No box is expected. The queued press keeps an unexpected one from blocking the test, and
        // the count of answered boxes then reports it.
        answers.pressButton(QMessageBox::Ok);
        // The quoted row puts the real path in place of %1; the other row has no %1, so arg
        // returns it unchanged.
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), commandLine.arg(picture));
        QVERIFY(!s.window);
        // Lets a box that was posted for later appear before the count is read.
        QCoreApplication::processEvents();
        QCOMPARE(answers.log().answered, 0);
    }

    // The built program, as the desktop starts it: a picture that is not there ends it
    // without a window, with status 0 on every run.
    void programEndsWithoutWindow()
    {
        // A kit tree of its own, so that a copy started from the build's kit is no second copy.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Tile Utility")));
        const QString program = m_dir.filePath(QStringLiteral("Tile Utility/Quillon"));
        // QFile::copy refuses to overwrite, so the place is cleared first. The result is ignored
        // because normally nothing is there.
        QFile::remove(program);
        QVERIFY(QFile::copy(QStringLiteral(KIT_BUILD_KIT "/Tile Utility/Quillon"), program));
        for (int run = 0; run < 60; ++run) {
            QProcess quillon;
            quillon.start(program, {QStringLiteral("/nonexistent/x.bmp")});
            QVERIFY(quillon.waitForFinished(60000));
            const QByteArray errors = quillon.readAllStandardError();
            // After a crash the exit code means nothing, so the exit status is checked along with
            // it.
            QVERIFY2(quillon.exitStatus() == QProcess::NormalExit && quillon.exitCode() == 0,
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(QString::fromLocal8Bit(errors))));
        }
    }

    void bitmapOnCommandLineGivesItsSize()
    {
        const QString path = m_dir.filePath(QStringLiteral("tile 100.bmp"));
        const QImage picture = pattern(100, 80);
        QVERIFY(writeFile(path, encoded(picture, "BMP")));
        // The arguments of a path with a blank arrive apart and are joined again.
        const QString cmd = modStart::commandLine(path.split(u' '));
        QCOMPARE(cmd, path);
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), cmd);
        QVERIFY(s.window);
        ModMisc &m = s.window->misc();
        QCOMPARE(m.picMain.size(), QSize(100, 80));
        // BMP keeps pixels exactly, so whole images can be compared; the conversion is needed
        // because images of different formats never compare equal.
        QCOMPARE(m.picMain.image(), picture.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(s.window->horizontalBar()->maximum(), 95);
        QCOMPARE(s.window->verticalBar()->maximum(), 75);
        QCOMPARE(m.PicW, 100);
        QCOMPARE(m.PicH, 80);
        QVERIFY(m.IsBitmap);
        QCOMPARE(m.CurFile, path);
        QCOMPARE(m.picUndo.image(), m.picMain.image());
        QCOMPARE(s.window->canvasView()->size(), QSize(100, 80));
    }

    void jpegIsNoBitmap()
    {
        const QString path = m_dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(writeFile(path, encoded(pattern(60, 40), "JPEG")));
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), path);
        QVERIFY(s.window);
        QVERIFY(!s.window->misc().IsBitmap);
        QCOMPARE(s.window->misc().CurFile, path);
        // JPEG is lossy, so the size is compared and not the pixels.
        QCOMPARE(s.window->misc().picMain.size(), QSize(60, 40));
    }

    // A picture cut short opens as far as it was read, and the window says it is damaged.
    void damagedPictureOpensWithAMessage()
    {
        const QString path = m_dir.filePath(QStringLiteral("cut.jpg"));
        const QByteArray whole = encoded(pattern(320, 240), "JPEG");
        // A JPEG states its size near the start, so half the bytes still give 320 by 240.
        QVERIFY(writeFile(path, whole.left(whole.size() / 2)));
        kit::test::ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), path);
        QCOMPARE(answers.pending(), 0);
        QVERIFY(s.window && s.window->isVisible());
        QCOMPARE(s.window->misc().picMain.size(), QSize(320, 240));
        QCOMPARE(s.window->misc().CurFile, path);
        // value(0) yields an empty string for an empty log, so a missing message fails the check
        // below instead of stopping the program.
        const QString text = answers.log().texts.value(0);
        QVERIFY2(text.contains(QStringLiteral("\"%1\" is damaged").arg(path)), qPrintable(text));
        QCOMPARE(answers.log().titles.value(0), QStringLiteral("Error"));
    }

    // A file that is no picture opens the blank tile, says which file could not be read,
    // and takes nothing from it.
    void unreadablePictureOpensBlankTile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The length counts two letters, two escaped bytes and the seven letters of the word: 11.
        // The file begins like a bitmap, but no usable header follows.
        QTest::newRow("damaged bitmap") << QByteArray("BM\x01\x02garbage", 11);
        QTest::newRow("text") << QByteArray("hello");
        QTest::newRow("empty") << QByteArray();
    }
    void unreadablePictureOpensBlankTile()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("broken.bmp"));
        QVERIFY(writeFile(path, bytes));
        kit::test::ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), path);
        // Comes before last(), which must not be called on an empty list.
        QCOMPARE(answers.pending(), 0);
        QVERIFY(answers.log().texts.last().contains(path));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QVERIFY(s.window);
        QVERIFY(s.window->isVisible());
        QCOMPARE(s.window->misc().picMain.size(), QSize(32, 32));
        QCOMPARE(s.window->misc().picMain.point(0, 0), int32_t(0xFFFFFF));
        QVERIFY(!s.window->misc().IsBitmap);
        QVERIFY(s.window->misc().CurFile.isEmpty());
    }

    // What is no file is not waited on (a FIFO would hold the start until a writer came).
    void noFileOnCommandLineOpensBlankTile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("folder") << false;
        QTest::newRow("FIFO") << true;
    }
    void noFileOnCommandLineOpensBlankTile()
    {
        QFETCH(bool, fifo);
        const QString path = fifo ? m_dir.filePath(QStringLiteral("pipe.bmp")) : m_dir.path();
        if (fifo)
            QVERIFY(kit::test::makeFifo(path));
        kit::test::ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        auto s = modStart::Main(kit::KitPaths(m_dir.path()), path);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.last(), cannotOpenMessage(path, QStringLiteral("not a regular file")));
        QVERIFY(s.window);
        QCOMPARE(s.window->misc().picMain.size(), QSize(32, 32));
        QVERIFY(!s.window->misc().IsBitmap);
        QVERIFY(s.window->misc().CurFile.isEmpty());
        // A FIFO is not among the entries QDir::Files lists, so cleanup would leave it behind.
        if (fifo)
            QVERIFY(QFile::remove(path));
    }

private:
    QTemporaryDir m_dir;
};

// Creates the application object that the windows need before any test runs.
QTEST_MAIN(TstStartup)
#include "tst_quillon_startup.moc"
