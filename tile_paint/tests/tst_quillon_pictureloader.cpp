/*
 * Writes picture bytes to a temporary file, loads that file by its path and checks the size, a
 * pixel and the texts handed back. The bytes come from Qt's writers, a stored GIF, a small
 * metafile and two builders that lay out a GIF and a run-length bitmap by hand. Three outcomes are
 * told apart: a whole picture with an empty damage text, a partial picture with a damage text, and
 * no picture at all. Cut files are made by shortening good ones, so the messages can be checked
 * against known lengths.
 */
#include "core/pictureloader.h"
#include "quillontest.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

using quillon::test::smallMetafile;

namespace {

QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so bytes has to be declared first and outlive it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

QImage sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 200, 0));
    // One red pixel near the upper left shows whether rows and channels are in order: upside down,
    // an 80-row picture would have it in row 78, and with red and blue swapped it would be blue.
    // Both sides must be at least 2.
    img.setPixel(1, 1, qRgb(200, 0, 0));
    return img;
}

// A GIF of w by h pixels, each row of its own colour, its codes stored without packing
// (a clear code before the code table would widen), so the file's length is plain.
QByteArray rowsGif(int w, int h)
{
    QByteArray out("GIF89a");
    // GIF numbers are stored low byte first, so 64 becomes the bytes 64 and 0.
    auto p16 = [&](int v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    p16(w);
    p16(h);
    out.append(char(0xF7)).append('\0').append('\0'); // a table of 256 colours
    // Entry i is the colour (i, 255 - i, i / 2). Row 2 uses entry 18, which is the (18, 237, 9)
    // that the loading test expects.
    for (int i = 0; i < 256; ++i)
        out.append(char(i)).append(char(255 - i)).append(char(i / 2));
    out.append(',');
    p16(0);
    p16(0);
    p16(w);
    p16(h);
    out.append('\0').append(char(8));
    QByteArray data;
    quint32 bits = 0;
    int count = 0, run = 0;
    // Codes are packed low bits first, 9 bits each. Fewer than 8 bits are left over between calls;
    // the clear code 256 comes first, gives out a zero byte and leaves a single 1 bit for the next
    // code.
    auto code = [&](int c) {
        bits |= quint32(c) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    code(256);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A decoder adds at most one table entry per code, starting at 258, and widens its
            // codes to 10 bits at 512. Clearing after 250 codes keeps it near 507, so 9 bits stay
            // right throughout; the code written next is already the first of the new run.
            if (run++ == 250) {
                code(256);
                run = 1;
            }
            // The multiplier is odd, so the index repeats only after 256 rows, even though it
            // wraps: row 29 gives 261, which becomes 5.
            code((y * 9) & 0xFF);
        }
    code(257);
    // The end code rarely finishes on a byte boundary, and without this its last bits would be
    // lost.
    if (count)
        data.append(char(bits & 0xFF));
    // A block's length is a single byte, so the data is cut into pieces of at most 255. The zero
    // length written after the loop ends the picture.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size())).append(block);
    }
    out.append('\0').append(';');
    return out;
}

// A bitmap of 8 by 2 pixels with run-length coded rows; `sizeImage` is what its header
// says the coded rows take.
QByteArray rleBitmap()
{
    // Bitmap rows run from the bottom up, so the row coded second is the top one. It uses the
    // third colour of the table, which is why the test expects green at 3,0.
    QByteArray rows = QByteArray::fromHex("0801" "0000" "0802" "0000" "0001");
    QByteArray b("BM");
    auto put = [&](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    // The rows start after both headers and three table entries of 4 bytes, at 14 + 40 + 12 = 66.
    // With 10 bytes of rows the file takes 76.
    const quint32 offBits = 14 + 40 + 3 * 4;
    put(offBits + quint32(rows.size()), 4);
    put(0, 4);
    put(offBits, 4);
    put(40, 4);
    put(8, 4);
    put(2, 4);
    put(1, 2);
    put(8, 2);
    put(1, 4); // run-length coded, 8 bits
    put(quint32(rows.size()), 4);
    put(0, 4); // resolution
    put(0, 4);
    put(3, 4);
    put(3, 4);
    for (quint32 c : {0x000000u, 0x0000FFu, 0x00FF00u})
        put(c, 4);
    return b + rows;
}

// Returns an empty path when the file cannot be written in full. The file belongs to dir, which
// must live until the picture has been loaded, and a second call with the same dir replaces it.
QString writeTemp(QTemporaryDir &dir, const QByteArray &bytes)
{
    QFile f(dir.filePath(QStringLiteral("picture")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return f.fileName();
}

} // namespace

class TstPictureLoader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsThePictureKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("bitmap") << encoded(sample(100, 80), "BMP") << QSize(100, 80) << QPoint(1, 1)
                                << qRgb(200, 0, 0);
        QTest::newRow("jpeg") << encoded(sample(40, 30), "JPEG") << QSize(40, 30) << QPoint(20, 20)
                              << QRgb(0);
        QTest::newRow("icon") << encoded(sample(16, 16), "ICO") << QSize(16, 16) << QPoint(1, 1)
                              << qRgb(200, 0, 0);
        QByteArray cursor = encoded(sample(16, 16), "ICO");
        cursor[2] = 2; // the same directory, typed as a cursor
        QTest::newRow("cursor") << cursor << QSize(16, 16) << QPoint(1, 1) << qRgb(200, 0, 0);
        QFile gif(QStringLiteral(KIT_TEST_DATA "/tiny.gif"));
        // A failure here leaves the slot early, so the rows after it are not added.
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QTest::newRow("gif") << gif.readAll() << QSize(7, 5) << QPoint(0, 0) << qRgb(0, 255, 0);
        QTest::newRow("gif of many blocks") << rowsGif(64, 48) << QSize(64, 48) << QPoint(3, 2)
                                            << qRgb(18, 237, 9);
        QTest::newRow("run-length bitmap") << rleBitmap() << QSize(8, 2) << QPoint(3, 0) << qRgb(0, 255, 0);
        QTest::newRow("8-bit bitmap") << encoded(sample(30, 20).convertToFormat(QImage::Format_Indexed8), "BMP")
                                      << QSize(30, 20) << QPoint(1, 1) << qRgb(200, 0, 0);
        QTest::newRow("metafile") << smallMetafile() << QSize(20, 10) << QPoint(5, 5) << qRgb(255, 0, 0);
    }
    void loadsThePictureKinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("picture")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The loader opens the file by its path, so the bytes have to be on disk before the call.
        f.close();
        // The damage text starts out filled, so the empty text checked below proves that a good
        // load clears it.
        QString error, damage = QStringLiteral("not set");
        const auto img = quillon::loadPicture(f.fileName(), &error, &damage);
        QVERIFY2(img, qPrintable(error));
        QVERIFY2(damage.isEmpty(), qPrintable(damage)); // a whole file is no damaged one
        QCOMPARE(img->size(), size);
        if (colour) // a lossy format has no exact pixels to compare
            QCOMPARE(QColor(img->pixel(at)), QColor(colour));
    }

    // A file cut short opens as far as it was read, and the damage is told.
    void readOnlyInPart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("damage");
        const QByteArray bitmap = encoded(quillon::test::pattern(64, 48), "BMP");
        // The messages below quote this size: 54 bytes of headers and 48 rows of 64 * 3 = 192
        // bytes, which need no padding.
        QCOMPARE(bitmap.size(), 9270);
        QTest::newRow("bitmap cut to 100 bytes")
            << bitmap.left(100) << QSize(64, 48) << "The file ends after 100 of the 9270 bytes its header calls for";
        QTest::newRow("bitmap one byte short")
            << bitmap.chopped(1) << QSize(64, 48) << "The file ends after 9269 of the 9270 bytes its header calls for";
        // The 20 rows are padded from 30 to 32 bytes and take 640, so the 100 bytes cut off all
        // belong to rows and the colour table stays whole.
        const QByteArray indexed = encoded(sample(30, 20).convertToFormat(QImage::Format_Indexed8), "BMP");
        QTest::newRow("8-bit bitmap cut in its rows") << indexed.chopped(100) << QSize(30, 20)
            << QStringLiteral("The file ends after %1 of the %2 bytes").arg(indexed.size() - 100).arg(indexed.size());
        const QByteArray rle = rleBitmap();
        QTest::newRow("run-length bitmap cut") << rle.chopped(4) << QSize(8, 2)
            << QStringLiteral("The file ends after %1 of the %2 bytes").arg(rle.size() - 4).arg(rle.size());
        const QByteArray gif = rowsGif(64, 48);
        QTest::newRow("gif cut in its picture") << gif.left(gif.size() / 2) << QSize(64, 48)
                                               << "The file ends inside its picture.";
        // The three bytes are the trailer, the closing zero length and the last byte of data, so
        // the last block is shorter than its length byte says.
        QTest::newRow("gif cut before its last block ends") << gif.chopped(3) << QSize(64, 48)
                                                           << "The file ends inside its picture.";
        const QByteArray jpeg = encoded(quillon::test::pattern(320, 240), "JPEG");
        QTest::newRow("jpeg cut in its scan") << jpeg.left(jpeg.size() / 2) << QSize(320, 240)
                                             << "premature end of data segment";
    }
    void readOnlyInPart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString path = writeTemp(dir, bytes);
        QString error, told;
        const auto img = quillon::loadPicture(path, &error, &told);
        QVERIFY2(img, qPrintable(error));
        QCOMPARE(img->size(), size);
        // The expected text needs to be only a part of the message, since the loader may put more
        // around it.
        QVERIFY2(told.contains(damage), qPrintable(told));
    }

    // The JPEG reader's word on damage is heard even where logging rules would hide it.
    void damageIsToldWhenTheReadersLogIsMuted()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
        const QByteArray jpeg = encoded(quillon::test::pattern(320, 240), "JPEG");
        QTemporaryDir dir;
        QString told;
        const auto img = quillon::loadPicture(writeTemp(dir, jpeg.left(jpeg.size() / 2)), nullptr, &told);
        // The filter rules hold for the whole process and a failed check returns at once, so they
        // are cleared before the first check.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(img);
        QVERIFY2(told.contains(QStringLiteral("premature end of data segment")), qPrintable(told));
    }

    void refusesWhatIsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some words\r\n");
        // Qt itself can read this kind, so the refusal has to come from the loader's own choice of
        // formats.
        QTest::newRow("other picture kind") << encoded(sample(8, 8), "PNG");
        // Twenty bytes end in the middle of the width field, so there is no size to make even a
        // partial picture from.
        QTest::newRow("bitmap cut after its header") << encoded(sample(8, 8), "BMP").left(20);
        QTest::newRow("metafile cut short") << smallMetafile().left(50);
    }
    void refusesWhatIsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // The name claims a bitmap for all rows, so the refusal must rest on the content.
        QFile f(dir.filePath(QStringLiteral("picture.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(!quillon::loadPicture(f.fileName()));
    }

    void refusesMissingFileAndFolder()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!quillon::loadPicture(dir.filePath(QStringLiteral("none.bmp")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!quillon::loadPicture(dir.path()));
    }
};

QTEST_MAIN(TstPictureLoader)
#include "tst_quillon_pictureloader.moc"
