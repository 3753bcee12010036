/*
 * Writes small pictures to a temporary file and checks what loadPicture makes of them. Accepted
 * kinds are encoded in memory or read from the test data, stored under a name without an
 * extension, loaded back, and compared by size and at one pixel. Damaged, foreign or missing input
 * must give a result that tests false, and a missing file must fill the error text too.
 */
#include "core/pictureloader.h"
#include "quillontest.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using quillon::test::smallMetafile;

namespace {

QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

QImage sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(0, 200, 0));
    // The lone red pixel near one corner shows a flipped picture or swapped red and blue, which a
    // plain fill would hide.
    img.setPixel(1, 1, qRgb(200, 0, 0));
    return img;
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
        // Zero means "skip the pixel check". It can't clash with a real colour, since qRgb sets
        // alpha to 255 and even black is 0xFF000000.
        QTest::newRow("jpeg") << encoded(sample(40, 30), "JPEG") << QSize(40, 30) << QPoint(20, 20)
                              << QRgb(0);
        QTest::newRow("icon") << encoded(sample(16, 16), "ICO") << QSize(16, 16) << QPoint(1, 1)
                              << qRgb(200, 0, 0);
        QByteArray cursor = encoded(sample(16, 16), "ICO");
        cursor[2] = 2; // the same directory, typed as a cursor
        QTest::newRow("cursor") << cursor << QSize(16, 16) << QPoint(1, 1) << qRgb(200, 0, 0);
        QFile gif(QStringLiteral(KIT_TEST_DATA "/tiny.gif"));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QTest::newRow("gif") << gif.readAll() << QSize(7, 5) << QPoint(0, 0) << qRgb(0, 255, 0);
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
        // Closing flushes the bytes to disk before the loader opens the file by name.
        f.close();
        QString error;
        const auto img = quillon::loadPicture(f.fileName(), &error);
        QVERIFY2(img, qPrintable(error));
        QCOMPARE(img->size(), size);
        if (colour) // a lossy format has no exact pixels to compare
            QCOMPARE(QColor(img->pixel(at)), QColor(colour));
    }

    void refusesWhatIsNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("just some words\r\n");
        QTest::newRow("other picture kind") << encoded(sample(8, 8), "PNG");
        // Twenty bytes hold the whole 14-byte file header but only 6 bytes of the info header
        // after it.
        QTest::newRow("bitmap cut after its header") << encoded(sample(8, 8), "BMP").left(20);
        QTest::newRow("metafile cut short") << smallMetafile().left(50);
    }
    void refusesWhatIsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // Every row gets the .bmp name, PNG and text included, so a refusal has to come from the
        // content.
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
