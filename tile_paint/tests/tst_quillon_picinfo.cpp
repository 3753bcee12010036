// The picture information window: the bitmap headers it reads and shows, and where from.
#include "quillontest.h"
#include "files.h"
#include "modal.h"
#include "smallfs.h"

#include "core/bitmapfile.h"
#include "core/bmpinfo.h"
#include "ui/frmmain.h"
#include "ui/frmproperties.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

using namespace quillon;
namespace t = quillon::test;
using kit::test::ModalAnswerer;

namespace {

// A file header and information header with the fields given, nothing after them.
QByteArray headers(uint32_t fileSize, int32_t w, int32_t h, uint16_t planes, uint16_t bits, uint32_t compression)
{
    // 14 bytes of file header plus 40 of information header; fields not set below stay 0.
    QByteArray b(54, '\0');
    // Writes the lowest byte first, as bitmap files require, whatever the byte order of the
    // machine: 24054 is stored as F6 5D 00 00.
    auto put = [&](int at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, fileSize, 4);
    // The pixel data would start right behind the two headers.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    // The cast keeps the bits of a negative height, so -8 is stored as F8 FF FF FF and can be read
    // back as -8.
    put(22, uint32_t(h), 4);
    put(26, planes, 2);
    put(28, bits, 2);
    put(30, compression, 4);
    return b;
}

// Looks the labels up by object name, so it works on the bare QWidget that showFromMenu()
// receives. All seven names must exist under form, and their order has to match expected().
QStringList labelTexts(QWidget *form)
{
    QStringList out;
    for (const char *n : {"lblPath", "lblSize", "lblHeight", "lblWidth", "lblBitDepth", "lblRLE", "lblPlanes"})
        out << form->findChild<QLabel *>(QString::fromLatin1(n))->text();
    return out;
}

// Height comes before width, in the arguments and in the list. The size and the colour count are
// passed as text because they can exceed an int.
QStringList expected(const QString &path, const QString &kb, int h, int w, const QString &colours,
                     const char *rle, int planes)
{
    return {QStringLiteral("Path: ") + path,
            QStringLiteral("Size: %1 KB").arg(kb),
            QStringLiteral("Height in Pixels: %1").arg(h),
            QStringLiteral("Width in Pixels: %1").arg(w),
            QStringLiteral("Number of usable colors: ") + colours,
            QStringLiteral("Is RLE used? ") + QLatin1String(rle),
            QStringLiteral("Number of Planes: %1").arg(planes)};
}

} // namespace

// Header parsing is tested on bytes in memory. The tests of the window set CurFile and IsBitmap on
// a fresh main window, open the information window from its menu item and compare the seven label
// texts.
class TstPicInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headersAreRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("labels");
        // 54 header bytes plus 100 * 80 * 3 of pixels make 24054, and 24054 / 1024 rounds down to
        // 23.
        QTest::newRow("24-bit 100x80") << headers(24054, 100, 80, 1, 24, 0)
                                       << expected("f", "23", 80, 100, "16777216", "False", 1);
        QTest::newRow("8-bit run-length") << headers(1500, 16, 16, 1, 8, 1)
                                          << expected("f", "1", 16, 16, "256", "True", 1);
        // Compression 3 is expected to read as True, just as 1 does; only 0 gives False in these
        // rows.
        QTest::newRow("32-bit") << headers(4150, 32, 32, 1, 32, 3)
                                << expected("f", "4", 32, 32, "4294967296", "True", 1);
        QTest::newRow("top-down keeps its sign") << headers(1023, 8, -8, 1, 1, 0)
                                                 << expected("f", "0", -8, 8, "2", "False", 1);
        // The largest unsigned 32-bit size: read as signed it would be -1 and not 4194303 KB.
        QTest::newRow("size from the header, rounded down") << headers(4294967295u, 1, 1, 1, 4, 0)
                                                            << expected("f", "4194303", 1, 1, "16", "False", 1);
        // 2 to the power of 64 no longer fits a 64-bit integer, so the count has to be made as
        // text.
        QTest::newRow("64 bits") << headers(0, 1, 1, 1, 64, 0)
                                 << expected("f", "0", 1, 1, "18446744073709551616", "False", 1);
        // 22 bytes end right after the width. The fields before the cut keep their values and the
        // later ones read as 0, and a bit count of 0 gives 2^0 = 1 colour.
        QTest::newRow("cut short after the width") << headers(2048, 7, 9, 1, 24, 1).left(22)
                                                   << expected("f", "2", 0, 7, "1", "False", 0);
        QTest::newRow("empty") << QByteArray() << expected("f", "0", 0, 0, "1", "False", 0);
    }
    void headersAreRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, labels);
        const BmpLabels l = bmpLabels(QStringLiteral("f"), parseBmpHeaders(bytes));
        QCOMPARE((QStringList{l.path, l.size, l.height, l.width, l.bitDepth, l.rle, l.planes}), labels);
    }

    void largePowersStayWhole()
    {
        // 2^1023 has 308 digits. The checks on both ends catch a detour through double, which
        // holds only about 17 significant digits.
        const QString p = powerOfTwoText(1023);
        QCOMPARE(p.size(), 308);
        QVERIFY(p.startsWith(QStringLiteral("89884656743115795386")));
        QVERIFY(p.endsWith(QStringLiteral("08")));
        // The highest 16-bit count is not written out but shown as a power.
        QCOMPARE(powerOfTwoText(65535), QStringLiteral("2^65535"));
    }

    // Each test and data row gets its own folder and main window, so neither files nor CurFile
    // carry over.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir->path()));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    }
    void cleanup()
    {
        // The window goes first, because it was built on the path of the folder that is deleted
        // next.
        m_w.reset();
        m_dir.reset();
    }

    void freshCanvasShowsTheBitmapSaveWouldWrite()
    {
        // Taken before the window opens, to show at the end that nothing was left behind in the
        // folder.
        const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QStringList labels = showFromMenu();
        const QString scratch = m_dir->path() + QStringLiteral("/TEMP.bmp");
        // What Save writes for the same canvas.
        const QString saved = m_dir->filePath(QStringLiteral("saved.bmp"));
        // Writing the same canvas here supplies the expected file size and bit depth, so the test
        // does not fix either number itself.
        QVERIFY(writeBitmap(m_w->misc().picMain.image(), saved));
        const BmpInfo written = readBmpHeaders(saved);
        QVERIFY(written.fileSize > 0);
        // Has to go before the folder is listed again, or the test's own file would count as a
        // leftover.
        QFile::remove(saved);
        QCOMPARE(labels, expected(scratch, QString::number(written.fileSize / 1024), 32, 32,
                                  powerOfTwoText(written.bitCount), "False", 1));
        QCOMPARE(m_w->misc().CurFile, scratch);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void openedBitmapShowsItsFileNotTheCanvas()
    {
        const QString path = m_dir->filePath(QStringLiteral("pic.bmp"));
        // Only headers and no pixels, with a size unlike the canvas: the labels can match only if
        // they come from the file.
        QVERIFY(t::writeFile(path, headers(24054, 100, 80, 1, 24, 0)));
        m_w->misc().CurFile = path;
        m_w->misc().IsBitmap = true;
        QCOMPARE(showFromMenu(), expected(path, "23", 80, 100, "16777216", "False", 1));
        QCOMPARE(m_w->misc().CurFile, path);
    }

    // The opened bitmap's name now names a FIFO: its headers read as those of a file that
    // cannot be read, and the window comes without waiting for a writer.
    void openedBitmapThatBecameAFifo()
    {
        const QString path = m_dir->filePath(QStringLiteral("pic.bmp"));
        QVERIFY(kit::test::makeFifo(path));
        m_w->misc().CurFile = path;
        m_w->misc().IsBitmap = true;
        // The same texts as for empty bytes in headersAreRead().
        QCOMPARE(showFromMenu(), expected(path, "0", 0, 0, "1", "False", 0));
        QCOMPARE(m_w->misc().CurFile, path);
    }

    void otherFilesTakeTheScratchRoute_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isBitmap");
        QTest::newRow("a JPEG") << "pic.jpg" << false;
        // No file of this name is created, so the bitmap flag alone must not lead to reading it.
        QTest::newRow("a bitmap that is gone") << "gone.bmp" << true;
        QTest::newRow("nothing opened") << "" << false;
    }
    void otherFilesTakeTheScratchRoute()
    {
        QFETCH(QString, name);
        QFETCH(bool, isBitmap);
        if (name == u"pic.jpg")
            QVERIFY(t::writeFile(m_dir->filePath(name), t::encoded(t::pattern(10, 10), "jpg")));
        m_w->misc().CurFile = name.isEmpty() ? QString() : m_dir->filePath(name);
        m_w->misc().IsBitmap = isBitmap;
        // Differs from the 10 by 10 JPEG, so the labels tell whether the canvas or the file was
        // measured.
        m_w->misc().picMain.setSize(40, 20);
        const QStringList labels = showFromMenu();
        const QString scratch = m_dir->path() + QStringLiteral("/TEMP.bmp");
        QCOMPARE(labels.at(0), QStringLiteral("Path: ") + scratch);
        QCOMPARE(labels.at(2), QStringLiteral("Height in Pixels: 20"));
        QCOMPARE(labels.at(3), QStringLiteral("Width in Pixels: 40"));
        QCOMPARE(m_w->misc().CurFile, scratch);
        // Showing the window replaces CurFile but must leave this flag alone.
        QCOMPARE(m_w->misc().IsBitmap, isBitmap);
        QVERIFY(!QFile::exists(scratch));
        // The scratch path names no file, so the next showing takes the same route.
        m_w->misc().picMain.setSize(12, 34);
        QCOMPARE(showFromMenu().at(2), QStringLiteral("Height in Pixels: 34"));
    }

    void readOnlyProgramFolderStillShowsTheCanvas()
    {
        kit::test::SmallFileSystem fs;
        if (!fs.isMounted())
            QSKIP(qPrintable(fs.skipReason()));
        // The folder has to be mounted first and turned read-only afterwards; where mounting is
        // not possible the test is skipped above.
        QVERIFY(fs.remountReadOnly());
        ModMisc misc;
        misc.picMain.setSize(30, 20);
        frmProperties form(misc, fs.path(), nullptr);
        // The form is never shown, so its constructor must already have filled in the labels.
        const QStringList labels = labelTexts(&form);
        QCOMPARE(labels.at(2), QStringLiteral("Height in Pixels: 20"));
        QCOMPARE(labels.at(3), QStringLiteral("Width in Pixels: 30"));
        QCOMPARE(labels.at(6), QStringLiteral("Number of Planes: 1"));
    }

    void windowLaysOutItsLabels()
    {
        ModMisc misc;
        frmProperties form(misc, m_dir->path(), nullptr);
        QCOMPARE(form.windowTitle(), QStringLiteral("Picture - Information"));
        QCOMPARE(form.size(), QSize(353, 124));
        // Starts below 0 so that the first label may sit at y = 0; after that each label must lie
        // strictly lower than the one before.
        int lastY = -1;
        for (QLabel *l : {form.lblPath, form.lblSize, form.lblHeight, form.lblWidth, form.lblBitDepth, form.lblRLE,
                          form.lblPlanes}) {
            QVERIFY(l->y() > lastY);
            lastY = l->y();
            QCOMPARE(l->x(), form.lblPath->x());
        }
    }

private:
    // Opens the window from the canvas menu item and gives back its seven texts.
    QStringList showFromMenu()
    {
        QStringList labels;
        ModalAnswerer answers;
        // The answer is queued before the menu item is triggered, because a modal window holds up
        // trigger() until it is closed. The texts are copied first, while the window still exists.
        answers.then([&labels](QWidget *w) {
            labels = labelTexts(w);
            w->close();
        });
        m_w->item(QStringLiteral("mnuGetPicInfo"))->trigger();
        // A failing QCOMPARE executes a plain return, which a function returning a QStringList
        // cannot contain, so it sits in a lambda. A failure is recorded, but the function still
        // gives back its list. Zero pending answers means that the window really came.
        [&] { QCOMPARE(answers.pending(), 0); }();
        return labels;
    }

    // Declared before the window, so that the folder also outlives it when the members are
    // destroyed in reverse order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<frmMain> m_w;
};

QTEST_MAIN(TstPicInfo)
#include "tst_quillon_picinfo.moc"
