/*
 * Drives the main window through New, Open, Save, Paste and Undo and checks the canvas, the files
 * on disk and the messages. A case queues its answers in a ModalAnswerer first, then triggers the
 * command's QAction; the dialogs are answered while that call runs, so results can be compared as
 * soon as it returns. The canvas picture, its undo copy, CurFile and IsBitmap are reached through
 * the window's ModMisc, which the cases set and read directly. A new window and an empty folder
 * for the files stand ready before each data row.
 */
#include "quillontest.h"
#include "files.h"
#include "modal.h"
#include "smallfs.h"

#include "core/bitmapfile.h"
#include "core/modmisc.h"
#include "ui/commondialog.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

using namespace quillon;
namespace t = quillon::test;
using kit::test::ModalAnswerer;

namespace {

// Types a name into the file dialog and presses its accept button, as a user would.
// `onAccept` runs as the dialog closes, before the command sees the name.
ModalAnswerer::Answer chooseFile(const QString &path, QStringList *filters = nullptr,
                                 std::function<void()> onAccept = {})
{
    // The answer runs after chooseFile() has returned, so it holds copies of its arguments. The
    // filters argument is copied as a pointer: the caller's list has to live until the dialog has
    // been answered. A failed QVERIFY in here returns from the lambda alone; the calling test goes
    // on to its own checks.
    return [=](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        if (filters)
            *filters = fd->nameFilters();
        if (onAccept)
            QObject::connect(fd, &QDialog::accepted, fd, onAccept);
        // These object names belong to the widgets of Qt's own file dialog; a native dialog has no
        // such children, and the check below would fail.
        auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(path);
        auto *box = fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        // button() returns null for a button the box lacks, so one helper serves both dialogs:
        // Open is tried first, then Save.
        QPushButton *accept = box->button(QDialogButtonBox::Open);
        if (!accept)
            accept = box->button(QDialogButtonBox::Save);
        QVERIFY(accept);
        accept->click();
    };
}

// A lossy or palette kind whose pixels are not compared.
const QPoint NoCheck(-1, -1);

// QImage's comparison looks at the format as well as the pixels, so a picture read from a file is
// brought to RGB32 before it is compared with the canvas.
QImage opaque(const QImage &img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

// A small JPEG whose frame header claims the size given, as a photo of that size would.
QByteArray photoClaiming(int w, int h)
{
    // Just the frame header is changed; the data still codes 16 by 16 pixels. After the marker FF
    // C0 come two length bytes and one for the precision, then height and width, high byte first.
    // For 20000 by 14000 the height bytes at +5 become 36 B0 and the width bytes at +7 become 4E
    // 20. Without such a marker the result is empty.
    QByteArray b = quillon::test::encoded(quillon::test::pattern(16, 16), "JPEG");
    const qsizetype sof = b.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return {};
    b[sof + 5] = char(h >> 8);
    b[sof + 6] = char(h & 0xFF);
    b[sof + 7] = char(w >> 8);
    b[sof + 8] = char(w & 0xFF);
    return b;
}

// A photo of 8000 by 6000 pixels (192 MB on the canvas), more than Qt's readers take
// by default: a blue field with a red block at its top left.
const QByteArray &largePhoto()
{
    // Encoding 48 million pixels takes time, so the bytes are made on the first call and then
    // kept; both the Open and the Paste rows use them.
    static const QByteArray bytes = [] {
        QImage img(8000, 6000, QImage::Format_RGB32);
        img.fill(qRgb(20, 60, 200));
        // RGB32 holds one QRgb per pixel, so a row can be filled through its scan line. The block
        // covers columns and rows 0 to 99, which puts the pixel tested later, (50, 50), far from
        // the edge where JPEG mixes the colours.
        for (int y = 0; y < 100; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(img.scanLine(y)), 100, qRgb(230, 0, 0));
        return quillon::test::encoded(img, "JPEG");
    }();
    return bytes;
}

// The photo's red block, as near as the JPEG keeps it.
bool isRed(QRgb c)
{
    // The bounds leave room for JPEG loss around (230, 0, 0), while the field's (20, 60, 200)
    // fails all three.
    return qRed(c) > 200 && qGreen(c) < 40 && qBlue(c) < 40;
}

// A clipboard as the desktop's is: it offers a picture as the encoded bytes of one kind
// and decodes them, with Qt's readers, when the picture is asked for.
class EncodedClipboard : public QMimeData
{
public:
    EncodedClipboard(const QString &kind, const QByteArray &bytes) : m_kind(kind), m_bytes(bytes) {}
    // With application/x-qt-image in the list, QMimeData::hasImage() is true even if the bytes
    // cannot be decoded, so the failure shows up when the image is fetched.
    QStringList formats() const override { return {QStringLiteral("application/x-qt-image"), m_kind}; }
    bool hasFormat(const QString &f) const override { return formats().contains(f); }

protected:
    QVariant retrieveData(const QString &f, QMetaType type) const override
    {
        if (f == m_kind)
            return m_bytes;
        // fromData() gives a null image for bytes it cannot decode or a picture over Qt's limit.
        // The encoded bytes remain available under their own kind, so a reader with a higher limit
        // can still decode them.
        if (f == u"application/x-qt-image" && type.id() == QMetaType::QImage)
            return QImage::fromData(m_bytes);
        return {};
    }

private:
    QString m_kind;
    QByteArray m_bytes;
};

} // namespace

// init() and cleanup() run around each data row, so every row gets its own window and file folder.
// Many cases first set CurFile, IsBitmap or a scroll position to a value the command would not
// produce, so that a change, or its absence, shows.
class TstDocument : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_files = std::make_unique<QTemporaryDir>();
        QVERIFY(m_files->isValid());
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir.path()));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        setCanvas(t::pattern(100, 80));
    }
    void cleanup()
    {
        m_w.reset();
        m_files.reset();
    }

    void saveWritesABitmapUnderTheFinalName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("alreadyThere");
        QTest::newRow("bare name") << "tile" << "tile.bmp" << "";
        QTest::newRow("upper-case extension kept") << "tile.BMP" << "tile.BMP" << "";
        QTest::newRow("other extension kept, .bmp added") << "tile.jpg" << "tile.jpg.bmp" << "";
        // The check for an existing file has to use the finished name: a file called tile does not
        // stop tile.bmp from being written.
        QTest::newRow("a file named just tile exists") << "tile" << "tile.bmp" << "tile";
    }
    void saveWritesABitmapUnderTheFinalName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, alreadyThere);
        if (!alreadyThere.isEmpty())
            QVERIFY(t::writeFile(path(alreadyThere), "keep"));
        misc().CurFile = QStringLiteral("/somewhere/picture.gif");
        misc().IsBitmap = false;

        QStringList filters;
        ModalAnswerer answers;
        answers.then(chooseFile(path(typed), &filters));
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 1); // no message
        QCOMPARE(filters, QStringList{QStringLiteral("*.bmp")});

        QFile f(path(written));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(2), QByteArray("BM"));
        f.close();
        QCOMPARE(opaque(QImage(path(written))), misc().picMain.image());
        if (!alreadyThere.isEmpty())
            QCOMPARE(readAll(path(alreadyThere)), QByteArray("keep"));
        // Saving changes neither the file the picture came from nor its kind.
        QCOMPARE(misc().CurFile, QStringLiteral("/somewhere/picture.gif"));
        QVERIFY(!misc().IsBitmap);
    }

    // The open and save dialogs start in the folder of the picture last opened or saved,
    // offering its name; before any, in the kit's Images folder. Enter then takes the file
    // that is there.
    void dialogsStartWhereTheLastPictureIs()
    {
        QTemporaryDir kitRoot;
        QVERIFY(QDir(kitRoot.path()).mkpath(QStringLiteral("Tile Utility/sub")));
        QVERIFY(QDir(kitRoot.path()).mkpath(QStringLiteral("Images")));
        const QString program = kitRoot.filePath(QStringLiteral("Tile Utility"));
        // canonicalPath() resolves links, so a temporary folder reached through one still compares
        // equal. It is empty for a path that does not exist, so the folders are made first.
        const QString images = QDir(kitRoot.filePath(QStringLiteral("Images"))).canonicalPath();
        m_w = std::make_unique<frmMain>(kit::KitPaths(program));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        setCanvas(t::pattern(40, 30));
        const QString before = QDir::currentPath();
        QDir::setCurrent(program); // where the program starts
        // A failed check returns from the function at once; the guard puts the working folder back
        // on that way out too, as later cases share the process.
        auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

        QString folder, offered;
        // Notes where the dialog starts and what it offers; types `typed` over the offered
        // name (if given) and presses Enter, as a user does.
        auto answer = [&](const QString &typed) {
            // folder and offered are written through references and hold what the latest dialog
            // showed; typed is copied because the parameter may be gone once answer() returns.
            return [&folder, &offered, typed](QWidget *w) {
                auto *fd = qobject_cast<QFileDialog *>(w);
                QVERIFY(fd);
                auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                folder = fd->directory().canonicalPath();
                offered = edit->text();
                fd->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(fd));
                edit->setFocus();
                // A null string means leave the offered name alone, so that Enter accepts it as it
                // stands.
                if (!typed.isNull())
                    edit->setText(typed); // in the focused field, as typing leaves it
                QTest::keyClick(edit, Qt::Key_Return);
            };
        };
        ModalAnswerer answers;
        // The relative name leads to Images/tile1 from the Images folder and from the working
        // folder alike; the expected start folder is checked on its own below.
        answers.then(answer(QStringLiteral("../Images/tile1")));
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(folder, images);
        QCOMPARE(offered, QString());
        QVERIFY(QFileInfo::exists(images + QStringLiteral("/tile1.bmp")));

        answers.then(answer(QString()));
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 2); // no "File doesn't exist."
        QCOMPARE(folder, images);
        QCOMPARE(offered, QStringLiteral("tile1.bmp"));
        QCOMPARE(QFileInfo(misc().CurFile).canonicalFilePath(), images + QStringLiteral("/tile1.bmp"));

        // A picture opened elsewhere moves both dialogs there.
        const QString sub = QDir(program + QStringLiteral("/sub")).canonicalPath();
        QVERIFY(t::writeFile(sub + QStringLiteral("/b.gif"), readAll(QStringLiteral(KIT_TEST_DATA "/tiny.gif"))));
        answers.then(answer(sub + QStringLiteral("/b.gif")));
        toolbar("cmOpen");
        answers.then(answer(QStringLiteral("c")));
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 4);
        // Both values come from the Save dialog, the last one answered: opening b.gif moved its
        // start folder too. The typed c has to end up in that folder, not in the working folder.
        QCOMPARE(folder, sub);
        QCOMPARE(offered, QStringLiteral("b.gif"));
        QVERIFY(QFileInfo::exists(sub + QStringLiteral("/c.bmp")));
    }

    void saveRefusesAnExistingFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::newRow("same name") << "tile.bmp" << "tile.bmp";
        QTest::newRow("exists once .bmp is added") << "tile" << "tile.bmp";
    }
    void saveRefusesAnExistingFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QVERIFY(t::writeFile(path(existing), "old"));
        ModalAnswerer answers;
        answers.then(chooseFile(path(typed))).pressButton(QMessageBox::Ok);
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.last(), QStringLiteral("The File already exist!"));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QCOMPARE(readAll(path(existing)), QByteArray("old"));
        QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{existing});
    }

    void secondSaveUnderTheSameNameIsRefused()
    {
        ModalAnswerer answers;
        answers.then(chooseFile(path("tile")));
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        const QByteArray first = readAll(path("tile.bmp"));
        QVERIFY(!first.isEmpty());

        // The canvas has to differ from the first save, or an overwrite would leave the same bytes
        // and go unnoticed. Canvas colours are laid out as 0x00BBGGRR, so 0x00FF0000 is blue.
        misc().picMain.filledBox(0, 0, 10, 10, 0x00FF0000);
        answers.then(chooseFile(path("tile"))).pressButton(QMessageBox::Ok);
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.last(), QStringLiteral("The File already exist!"));
        QCOMPARE(readAll(path("tile.bmp")), first);
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("cancelError");
        // Each command runs with CancelError off and on, four rows in all; both settings have to
        // end the same way.
        for (const char *key : {"cmOpen", "cmSave"}) {
            QTest::newRow(QByteArray(key).append(", cancel error off").constData()) << key << false;
            QTest::newRow(QByteArray(key).append(", cancel error on").constData()) << key << true;
        }
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, key);
        QFETCH(bool, cancelError);
        // The dialog still holds a name from before: a cancel must not use it.
        const QString earlier = path("earlier.bmp");
        // The earlier file is real: an Open that used its name would load a 5 by 5 picture, and a
        // Save would bring up the message about an existing file.
        QVERIFY(t::writeFile(earlier, t::encoded(t::pattern(5, 5), "BMP")));
        m_w->commonDialog().FileName = earlier;
        m_w->commonDialog().CancelError = cancelError;
        misc().CurFile = QStringLiteral("first.bmp");
        misc().picMain.filledBox(2, 2, 20, 20, 0x000000FF);
        const QImage drawn = misc().picMain.image().copy();

        ModalAnswerer answers;
        answers.cancel();
        toolbar(key);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 1); // no message
        QCOMPARE(misc().picMain.image(), drawn);
        QCOMPARE(misc().CurFile, QStringLiteral("first.bmp"));
        QCOMPARE(QDir(m_files->path()).entryList(QDir::Files), QStringList{QStringLiteral("earlier.bmp")});
    }

    void saveLeavesASelectionFrameOut()
    {
        const QImage picture = misc().picMain.image().copy();
        misc().SelX1 = 10;
        misc().SelY1 = 10;
        misc().SelX2 = 40;
        misc().SelY2 = 30;
        // The frame is drawn into the canvas pixels themselves, so Save has to write the picture
        // without it and leave it shown afterwards.
        misc().drawSelectionFrame();
        misc().SelVisible = true;
        const QImage framed = misc().picMain.image().copy();
        QVERIFY(framed != picture);

        ModalAnswerer answers;
        answers.then(chooseFile(path("sel")));
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(opaque(QImage(path("sel.bmp"))), picture);
        QCOMPARE(misc().picMain.image(), framed); // the frame stays shown
        QVERIFY(misc().SelVisible);
    }

    void writeBitmapLeavesNothingOnFailure()
    {
        QString why;
        QVERIFY(!writeBitmap(t::pattern(4, 4), path("missing/folder/x.bmp"), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(!QFileInfo::exists(path("missing")));
        why.clear();
        QVERIFY(!writeBitmap(QImage(), path("empty.bmp"), &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(QDir(m_files->path()).isEmpty());
    }

    // On a full or read-only disk nothing appears under the name and the failure is told.
    void failedDiskSavesNothingAndSaysSo_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QSize>("size");
        // A small picture can fit into the file's write buffer, so a full disk may show up only
        // when that is flushed; a large one can fail during the writing.
        QTest::newRow("full, small picture") << false << QSize(10, 10);
        QTest::newRow("full, large picture") << false << QSize(200, 150);
        QTest::newRow("read-only") << true << QSize(10, 10);
    }
    void failedDiskSavesNothingAndSaysSo()
    {
        QFETCH(bool, readOnly);
        QFETCH(QSize, size);
        kit::test::SmallFileSystem disk;
        // The test needs a file system of its own; where none can be mounted the row is skipped
        // with the reason, not failed.
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        setCanvas(t::pattern(size.width(), size.height()));
        // The older file has to be written before the disk is filled or made read-only, and the
        // listing taken after, so that it holds the state just before Save.
        QVERIFY(t::writeFile(disk.filePath(QStringLiteral("older.bmp")), t::encoded(t::pattern(4, 4), "BMP")));
        const QByteArray older = readAll(disk.filePath(QStringLiteral("older.bmp")));
        QVERIFY(readOnly ? disk.remountReadOnly() : disk.fill());
        const QStringList before = QDir(disk.path()).entryList(QDir::Files);

        ModalAnswerer answers;
        answers.then(chooseFile(disk.filePath(QStringLiteral("tile")))).pressButton(QMessageBox::Ok);
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 2);
        QVERIFY2(answers.log().texts.last().contains(QStringLiteral("could not be saved")),
                 qPrintable(answers.log().texts.last()));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), before);
        QCOMPARE(readAll(disk.filePath(QStringLiteral("older.bmp"))), older);
    }

    void openLoadsEachPictureKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<bool>("isBitmap");
        const QImage img = t::pattern(120, 90);
        QTest::newRow("bitmap") << "a.bmp" << t::encoded(img, "BMP") << QSize(120, 90) << QPoint(7, 3)
                                << img.pixel(7, 3) << true;
        QImage flat(40, 30, QImage::Format_RGB32);
        flat.fill(qRgb(0, 0, 250));
        // JPEG may shift the colours, so this row and the GIF row give NoCheck and are judged by
        // size, kind and name; their colour value is not looked at.
        QTest::newRow("jpeg") << "b.jpg" << t::encoded(flat, "JPEG") << QSize(40, 30) << NoCheck
                              << QRgb(0) << false;
        QFile gif(QStringLiteral(KIT_TEST_DATA "/tiny.gif"));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QTest::newRow("gif") << "c.gif" << gif.readAll() << QSize(7, 5) << NoCheck << QRgb(0) << false;
        // (5, 5) lies in the left half of the 20 by 10 picture, inside the red box, so the drawing
        // is checked and not the size alone.
        QTest::newRow("metafile") << "d.wmf" << t::smallMetafile() << QSize(20, 10) << QPoint(5, 5)
                                  << qRgb(255, 0, 0) << false;
        QTest::newRow("icon") << "e.ico" << t::encoded(t::pattern(16, 16), "ICO") << QSize(16, 16)
                              << QPoint(3, 4) << t::pattern(16, 16).pixel(3, 4) << false;
    }
    void openLoadsEachPictureKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        QFETCH(bool, isBitmap);
        QVERIFY(t::writeFile(path(name), bytes));
        m_w->horizontalBar()->setValue(30);
        // The flag starts at the opposite of the expected value, so Open has to set it in either
        // direction.
        misc().IsBitmap = !isBitmap;

        QStringList filters;
        ModalAnswerer answers;
        answers.then(chooseFile(path(name), &filters));
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 1);
        QCOMPARE(filters, QStringList{QStringLiteral("*.bmp *.jpg *.gif *.wmf *.cur *.ico")});

        QCOMPARE(misc().picMain.size(), size);
        if (at != NoCheck)
            QCOMPARE(misc().picMain.image().pixel(at) & 0xFFFFFFu, colour & 0xFFFFFFu);
        QCOMPARE(misc().IsBitmap, isBitmap);
        QCOMPARE(misc().CurFile, path(name));
        QCOMPARE(m_w->horizontalBar()->value(), 0);
        QCOMPARE(m_w->horizontalBar()->maximum(), scrollMaximum(size.width()));
        QCOMPARE(misc().PicW, size.width());
        QCOMPARE(misc().PicH, size.height());

        // The undo copy was taken: drawing then Undo gives the opened picture back.
        const QImage opened = misc().picMain.image().copy();
        // Without a new undo copy, Undo would bring back the 100 by 80 pattern from init().
        misc().picMain.filledBox(0, 0, 3, 3, 0x0000FF00);
        toolbar("cmUndo");
        QCOMPARE(misc().picMain.image(), opened);
    }

    // Open takes a photo past Qt's readers' own limit; beyond our bound it says so.
    void openOfALargePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size"); // invalid: refused
        QTest::newRow("photo of 8000 by 6000") << "photo.jpg" << largePhoto() << QSize(8000, 6000);
        // At 4 bytes a pixel this is 1,120,000,000 bytes, over 1 GiB (1,073,741,824); the photo
        // above takes 192,000,000. The file itself is tiny, so the refusal has to come from the
        // size in its header.
        QTest::newRow("photo of 20000 by 14000") << "wide.jpg" << photoClaiming(20000, 14000) << QSize();
    }
    void openOfALargePicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QVERIFY(t::writeFile(path(name), bytes));
        const QImage before = misc().picMain.image().copy();
        ModalAnswerer answers;
        answers.then(chooseFile(path(name)));
        // A refusal brings a message box after the file dialog, so that row needs a second answer;
        // in the other row a leftover answer would fail the pending() check.
        if (!size.isValid())
            answers.pressButton(QMessageBox::Ok);
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        if (size.isValid()) {
            QCOMPARE(answers.log().answered, 1);
            QCOMPARE(misc().picMain.size(), size);
            QVERIFY(isRed(misc().picMain.image().pixel(50, 50)));
            QCOMPARE(misc().CurFile, path(name));
            return;
        }
        QCOMPARE(answers.log().answered, 2);
        const QString text = answers.log().texts.last();
        QVERIFY2(text.contains(path(name)) && text.contains(QStringLiteral("20000 by 14000"))
                     && text.contains(QStringLiteral("at most 1 GiB")),
                 qPrintable(text));
        QCOMPARE(misc().picMain.image(), before);
    }

    // A file cut short opens as far as it was read, and a message names it as damaged.
    void openOfADamagedPicture()
    {
        // The whole file is 54 header bytes plus 48 rows of 64 * 3 = 192, together 9270. The first
        // 100 bytes hold the headers and 46 bytes of pixels, enough to know the size but not one
        // full row.
        const QByteArray whole = t::encoded(t::pattern(64, 48), "BMP");
        QVERIFY(t::writeFile(path("cut.bmp"), whole.left(100)));
        ModalAnswerer answers;
        answers.then(chooseFile(path("cut.bmp"))).pressButton(QMessageBox::Ok);
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 2);
        const QString text = answers.log().texts.last();
        QVERIFY2(text.contains(QStringLiteral("\"%1\" is damaged").arg(path("cut.bmp")))
                     && text.contains(QStringLiteral("after 100 of the 9270 bytes")),
                 qPrintable(text));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QCOMPARE(misc().picMain.size(), QSize(64, 48));
        // A damaged picture counts as opened: name, kind and undo copy are set as for a whole one.
        QCOMPARE(misc().CurFile, path("cut.bmp"));
        QVERIFY(misc().IsBitmap);
        QCOMPARE(misc().picUndo.image(), misc().picMain.image());
    }

    // A file that cannot be read as a picture is reported by name and changes nothing.
    void openOfAFileThatCannotBeLoaded()
    {
        // The file begins like a bitmap, but its 42 bytes are fewer than the 54 of a bitmap's
        // usual headers, so there is no complete header to read.
        QVERIFY(t::writeFile(path("broken.bmp"), QByteArray("BM") + QByteArray(40, '\x07')));
        misc().picMain.filledBox(0, 0, 9, 9, 0x000000FF);
        const QImage drawn = misc().picMain.image().copy();
        const QImage undo = misc().picUndo.image().copy();
        // Canvas and undo copy have to differ here, so the checks at the end can tell if one was
        // written over the other.
        QVERIFY(drawn != undo);
        misc().CurFile = QStringLiteral("first.gif");
        misc().IsBitmap = false;
        m_w->verticalBar()->setValue(20);

        ModalAnswerer answers;
        answers.then(chooseFile(path("broken.bmp"))).pressButton(QMessageBox::Ok);
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 2);
        QVERIFY(answers.log().texts.last().contains(path("broken.bmp")));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QCOMPARE(misc().picMain.image(), drawn);
        QCOMPARE(misc().CurFile, QStringLiteral("first.gif"));
        QVERIFY(!misc().IsBitmap);
        QCOMPARE(m_w->verticalBar()->value(), 20);
        QCOMPARE(misc().picUndo.image(), undo);
    }

    // A FIFO chosen as a picture is refused as a file that cannot be read, not waited on.
    void openOfAFifo()
    {
        // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody
        // does here, so a plain open would hang the test.
        QVERIFY(kit::test::makeFifo(path("pipe.bmp")));
        misc().CurFile = QStringLiteral("first.bmp");
        const QImage before = misc().picMain.image().copy();
        ModalAnswerer answers;
        answers.then(chooseFile(path("pipe.bmp"))).pressButton(QMessageBox::Ok);
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.last(), cannotOpenMessage(path("pipe.bmp"), QStringLiteral("not a regular file")));
        QCOMPARE(misc().picMain.image(), before);
        QCOMPARE(misc().CurFile, QStringLiteral("first.bmp"));
    }

    // The dialog takes a typed name of a file that does not exist; the command says so.
    void openOfAMissingFile_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed name") << true;
        QTest::newRow("removed while the dialog was open") << false;
    }
    void openOfAMissingFile()
    {
        QFETCH(bool, typed);
        misc().CurFile = QStringLiteral("first.bmp");
        const QImage before = misc().picMain.image().copy();
        ModalAnswerer answers;
        if (typed) {
            answers.then(chooseFile(path("nothing.bmp")));
        } else {
            QVERIFY(t::writeFile(path("gone.bmp"), t::encoded(t::pattern(8, 8), "BMP")));
            // The file exists when the dialog accepts the name and is removed on its accepted
            // signal, so the command itself has to notice that it is gone.
            answers.then(chooseFile(path("gone.bmp"), nullptr, [this] { QFile::remove(path("gone.bmp")); }));
        }
        answers.pressButton(QMessageBox::Ok);
        toolbar("cmOpen");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.last(), QStringLiteral("File doesn't exist."));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QCOMPARE(misc().picMain.image(), before);
        QCOMPARE(misc().CurFile, QStringLiteral("first.bmp"));
    }

    // A save that writes nothing says so, with the file's name; nothing is left behind.
    void saveThatFailsIsReported()
    {
        // A canvas of width 0 has no pixels, so there is nothing to save. The message has to name
        // flat.bmp, the finished name, not the typed one.
        misc().picMain.setSize(0, 10);
        misc().CurFile = QStringLiteral("first.bmp");
        ModalAnswerer answers;
        answers.then(chooseFile(path("flat"))).pressButton(QMessageBox::Ok);
        toolbar("cmSave");
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().answered, 2);
        QVERIFY(answers.log().texts.last().contains(path("flat.bmp")));
        QCOMPARE(answers.log().titles.last(), QStringLiteral("Error"));
        QVERIFY(QDir(m_files->path()).isEmpty());
        QCOMPARE(misc().picMain.size(), QSize(0, 10));
        QCOMPARE(misc().CurFile, QStringLiteral("first.bmp"));
    }

    void newClearsAndKeepsTheSize()
    {
        misc().CurFile = QStringLiteral("last.bmp");
        misc().IsBitmap = true;
        // New takes no undo copy of its own: the copy from before has to be there unchanged
        // afterwards.
        const QImage undo = misc().picUndo.image().copy();
        m_w->horizontalBar()->setValue(10);
        toolbar("cmNew");
        QCOMPARE(misc().picMain.size(), QSize(100, 80));
        QImage white(100, 80, QImage::Format_RGB32);
        white.fill(PictureBox::toRgb(SystemWindowColour));
        QCOMPARE(misc().picMain.image(), white);
        QVERIFY(!misc().IsBitmap);
        QCOMPARE(misc().CurFile, QStringLiteral("last.bmp"));
        QCOMPARE(misc().picUndo.image(), undo);
        QCOMPARE(m_w->horizontalBar()->value(), 10);
    }

    void newAfterTheCanvasShrank()
    {
        // The first New runs at 100 by 80. The second has to use the canvas size of that moment,
        // 30 by 20, and not one kept from the first.
        toolbar("cmNew");
        setCanvas(t::pattern(30, 20));
        toolbar("cmNew");
        QCOMPARE(misc().picMain.size(), QSize(30, 20));
        // (29, 19) is the last pixel of the new canvas. point() gives colours with blue in the
        // high byte, so the system colour is first resolved with toRgb() and then turned round
        // with toBgr().
        QCOMPARE(misc().picMain.point(29, 19), int32_t(PictureBox::toBgr(PictureBox::toRgb(SystemWindowColour))));
    }

    void pasteTakesTheClipboardBitmap_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("button") << "cmPaste";
        QTest::newRow("pop-up item") << "mnuPaste";
    }
    void pasteTakesTheClipboardBitmap()
    {
        QFETCH(QString, from);
        misc().CurFile = QStringLiteral("last.gif");
        misc().IsBitmap = false;
        const QImage before = misc().picMain.image().copy();
        const QImage pasted = t::pattern(300, 40);
        QGuiApplication::clipboard()->setImage(pasted);
        m_w->horizontalBar()->setValue(15);

        m_w->findChild<QAction *>(from)->trigger();
        QCOMPARE(misc().picMain.image(), pasted);
        QCOMPARE(m_w->horizontalBar()->value(), 0);
        QCOMPARE(m_w->horizontalBar()->maximum(), scrollMaximum(300));
        QCOMPARE(misc().PicW, 300);
        QCOMPARE(misc().CurFile, QStringLiteral("last.gif"));
        QVERIFY(!misc().IsBitmap);

        // No undo copy was taken: Undo gives the picture from before, at its size.
        toolbar("cmUndo");
        QCOMPARE(misc().picMain.image(), before);
    }

    // Paste takes what Open takes; a picture it cannot take is told, and nothing changes.
    void pasteOfAnEncodedPicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");    // of the pasted picture; invalid: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("photo of 8000 by 6000") << "image/jpeg" << largePhoto() << QSize(8000, 6000) << "";
        QTest::newRow("beyond the bound") << "image/jpeg" << photoClaiming(20000, 14000) << QSize()
                                          << "The picture is 20000 by 14000 pixels; a picture may take at most 1 GiB";
        QTest::newRow("unreadable") << "image/png" << QByteArray("\x89PNG not really") << QSize()
                                    << "The clipboard's picture could not be read.";
    }
    void pasteOfAnEncodedPicture()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        const QImage before = misc().picMain.image().copy();
        QGuiApplication::clipboard()->setMimeData(new EncodedClipboard(kind, bytes));
        ModalAnswerer answers;
        if (!message.isEmpty())
            answers.pressButton(QMessageBox::Ok);
        toolbar("cmPaste");
        QCOMPARE(answers.pending(), 0);
        if (size.isValid()) {
            QCOMPARE(answers.log().answered, 0);
            QCOMPARE(misc().picMain.size(), size);
            QVERIFY(isRed(misc().picMain.image().pixel(50, 50)));
            QCOMPARE(misc().PicW, size.width());
            return;
        }
        QCOMPARE(answers.log().answered, 1);
        QVERIFY2(answers.log().texts.value(0).startsWith(QStringLiteral("The picture on the clipboard could not be pasted.")),
                 qPrintable(answers.log().texts.value(0)));
        QVERIFY2(answers.log().texts.value(0).contains(message), qPrintable(answers.log().texts.value(0)));
        QCOMPARE(answers.log().titles.value(0), QStringLiteral("Error"));
        QCOMPARE(misc().picMain.image(), before);
    }

    void pasteOfTextChangesNothing()
    {
        // No answerer is set up: plain text has to be passed over in silence, without a message
        // box.
        QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
        const QImage before = misc().picMain.image().copy();
        m_w->horizontalBar()->setValue(15);
        toolbar("cmPaste");
        QCOMPARE(misc().picMain.image(), before);
        QCOMPARE(m_w->horizontalBar()->value(), 15);
    }

    void undoRestoresTheUndoCopy()
    {
        misc().SaveUndo();
        const QImage kept = misc().picMain.image().copy();
        misc().picMain.setPicture(t::pattern(50, 50).mirrored());
        misc().PicW = 50;
        misc().CurFile = QStringLiteral("x.bmp");
        misc().IsBitmap = true;
        // A shown frame goes with the picture it was drawn on.
        misc().SelX1 = 1;
        misc().SelY1 = 1;
        misc().SelX2 = 20;
        misc().SelY2 = 20;
        misc().drawSelectionFrame();
        misc().SelVisible = true;

        toolbar("cmUndo");
        QCOMPARE(misc().picMain.image(), kept);
        QVERIFY(!misc().SelVisible);
        QCOMPARE(misc().PicW, 50); // the working size is not reset
        QCOMPARE(misc().CurFile, QStringLiteral("x.bmp"));
        QVERIFY(misc().IsBitmap);
        // A second Undo gives the same picture: the command neither uses up the copy nor swaps it
        // with the canvas.
        toolbar("cmUndo");
        QCOMPARE(misc().picMain.image(), kept);
    }

private:
    // The reference belongs to the current window, so it must not be kept across a change of m_w.
    ModMisc &misc() { return m_w->misc(); }
    QString path(const QString &name) const { return m_files->filePath(name); }
    // A file that cannot be opened reads as empty, so a comparison with known content fails
    // instead of passing by accident.
    static QByteArray readAll(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs the command to its end, modal dialogs included, so answers are queued before the call.
    // The key must be the object name of an action in the window.
    void toolbar(const QString &key) { m_w->findChild<QAction *>(key)->trigger(); }
    void setCanvas(const QImage &img)
    {
        misc().picMain.setPicture(img);
        // The bars follow the picture's size, so they are reset after it is set. The undo copy
        // comes last and equals the new canvas, which several cases rely on.
        m_w->ResetScrollBars();
        misc().SaveUndo();
    }

    // This folder serves the whole run, while m_files is replaced for each row. Members are
    // destroyed in reverse order, so a window left standing goes before the folders it uses.
    QTemporaryDir m_dir;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<frmMain> m_w;
};

QTEST_MAIN(TstDocument)
#include "tst_quillon_document.moc"
