#include "core/pictureloader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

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
    img.setPixel(1, 1, qRgb(200, 0, 0));
    return img;
}

// A placeable metafile of 20 by 10 pixels with a red box over its left half.
QByteArray smallMetafile()
{
    QByteArray out;
    auto p16 = [&](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto p32 = [&](quint32 v) { p16(int(v & 0xFFFF)); p16(int(v >> 16)); };
    p32(0x9AC6CDD7u); p16(0); p16(0); p16(0); p16(20); p16(10); p16(96); p32(0); p16(0);
    p16(1); p16(9); p16(0x300); p32(0); p16(2); p32(0); p16(0);
    p32(8); p16(0x02FA); p16(5); p16(0); p16(0); p16(0); p16(0); // null pen
    p32(4); p16(0x012D); p16(0);
    p32(7); p16(0x02FC); p16(0); p16(0x00FF); p16(0); p16(0);   // red brush
    p32(4); p16(0x012D); p16(1);
    p32(7); p16(0x041B); p16(10); p16(10); p16(0); p16(0);
    p32(3); p16(0);
    return out;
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
        QTest::newRow("bitmap cut after its header") << encoded(sample(8, 8), "BMP").left(20);
        QTest::newRow("metafile cut short") << smallMetafile().left(50);
    }
    void refusesWhatIsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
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
