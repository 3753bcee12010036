#include "core/mpegheader.h"

#include <QTest>

using mp3::MpegHeaderInfo;

namespace {

// A read of `size` zero bytes with `bytes` put at the 1-based position `at`.
QByteArray readOf(int at, const QByteArray &bytes, int size = mp3::HeaderReadBytes)
{
    QByteArray r(size, '\0');
    r.replace(at - 1, bytes.size(), bytes);
    r.truncate(size);
    return r;
}

QString info(const char *id, const char *layer, int bitrate, const char *rate)
{
    return QStringLiteral("ID: %1\nLayer: %2\nBitrate: %3\nSample rate: %4")
        .arg(QLatin1String(id), QLatin1String(layer), QString::number(bitrate), QLatin1String(rate));
}

} // namespace

class TstMpegHeader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bitrateTable()
    {
        const mp3::BitrateTable t = mp3::buildBitrateTable();
        const int columns[6] = {7, 6, 5, 3, 2, 1};
        const int row1[6] = {32, 32, 32, 32, 8, 8};
        const int row9[6] = {288, 160, 128, 144, 80, 80};
        const int row14[6] = {448, 384, 320, 256, 160, 160};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(t[columns[i]][1], row1[i]);
            QCOMPARE(t[columns[i]][9], row9[i]);
            QCOMPARE(t[columns[i]][14], row14[i]);
        }
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(t[c][0], 0);
            QCOMPARE(t[c][15], 0);
        }
        for (int r = 0; r < 16; ++r) {
            QCOMPARE(t[0][r], 0);
            QCOMPARE(t[4][r], 0);
        }
    }

    void shiftThoseBits_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("three bytes") << QByteArray("\xFB\x90\x40", 3) << QByteArray("\xB9\x04", 2);
        QTest::newRow("two bytes: the second stands for the third")
            << QByteArray("\xFB\x90", 2) << QByteArray("\xB9\x09", 2);
    }
    void shiftThoseBits()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(mp3::shift_those_bits(in), out);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("kbps");
        QTest::addColumn<QString>("mpeg");
        QTest::addColumn<QString>("rate");

        const QByteArray l3(QByteArray("\xFF\xFB\x90\x00", 4));
        QTest::newRow("MPEG-1 Layer III 128k 44.1k") << readOf(1, l3) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("sampling code 1") << readOf(1, QByteArray("\xFF\xFB\x94\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "48000") << 128.0 << "MPEG-III" << "48000";
        QTest::newRow("sampling code 2") << readOf(1, QByteArray("\xFF\xFB\x98\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "32000") << 128.0 << "MPEG-III" << "32000";
        QTest::newRow("reserved sampling code") << readOf(1, QByteArray("\xFF\xFB\x9C\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "") << 128.0 << "MPEG-III" << "";
        QTest::newRow("MPEG-2 Layer III 64k 22.05k") << readOf(1, QByteArray("\xFF\xF3\x80\x00", 4)) << true
            << info("MPEG-2", "Layer III", 64000, "22050") << 64.0 << "MPEG-III" << "22050";
        QTest::newRow("MPEG-1 Layer II") << readOf(1, QByteArray("\xFF\xFC\x90\x00", 4)) << true
            << info("MPEG-1", "Layer II", 160000, "44100") << 160.0 << "MPEG-II" << "44100";
        QTest::newRow("MPEG-1 Layer I") << readOf(1, QByteArray("\xFF\xFE\x90\x00", 4)) << true
            << info("MPEG-1", "Layer I", 288000, "44100") << 288.0 << "MPEG-I" << "44100";
        QTest::newRow("MPEG-2 Layer I") << readOf(1, QByteArray("\xFF\xF6\x94\x00", 4)) << true
            << info("MPEG-2", "Layer I", 144000, "24000") << 144.0 << "MPEG-I" << "24000";
        QTest::newRow("reserved layer") << readOf(1, QByteArray("\xFF\xF8\x90\x00", 4)) << true
            << info("MPEG-1", "", 0, "44100") << 0.0 << "MPEG-1" << "44100";
        QTest::newRow("bit-rate index 0") << readOf(1, QByteArray("\xFF\xFB\x00\x00", 4)) << true
            << info("MPEG-1", "Layer III", 0, "44100") << 0.0 << "MPEG-III" << "44100";
        QTest::newRow("bit-rate index 15") << readOf(1, QByteArray("\xFF\xFB\xF0\x00", 4)) << true
            << info("MPEG-1", "Layer III", 0, "44100") << 0.0 << "MPEG-III" << "44100";
        QTest::newRow("half-byte sync") << readOf(100, QByteArray("\x0F\xFF\xB9\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("whole-byte sync at the next-to-last byte")
            << readOf(4094, QByteArray("\xFF\xFB\x90", 3)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("whole-byte sync at the last-but-one position fails")
            << readOf(4095, QByteArray("\xFF\xFB", 2)) << false << "" << 0.0 << "" << "";
        QTest::newRow("half-byte sync three from the end")
            << readOf(4093, QByteArray("\x0F\xFF\xB9\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("half-byte sync two from the end fails")
            << readOf(4094, QByteArray("\x0F\xFF\xB9", 3)) << false << "" << 0.0 << "" << "";
        QTest::newRow("no sync") << readOf(1, QByteArray()) << false << "" << 0.0 << "" << "";
        QTest::newRow("short file") << readOf(1, l3, 4000) << false << "" << 0.0 << "" << "";
        QByteArray tag = readOf(1, QByteArray("ID3\x03\x00\x00\x00\x00\x10\x00", 10));
        tag.replace(40, 3, QByteArray("\xFF\xF0\x00", 3));
        tag.replace(3000, 4, l3);
        QTest::newRow("a tag's 0xFF 0xF0 comes first") << tag << true
            << info("MPEG-2", "", 0, "22050") << 0.0 << "MPEG-2" << "22050";
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const MpegHeaderInfo got = mp3::readMpegHeader(bytes, mp3::buildBitrateTable());
        QCOMPARE(got.ok, ok);
        if (!ok)
            return;
        QFETCH(QString, text);
        QFETCH(double, kbps);
        QFETCH(QString, mpeg);
        QFETCH(QString, rate);
        QCOMPARE(got.infoText, text);
        QCOMPARE(got.actual_bitrate, int(kbps) * 1000);
        QCOMPARE(got.kbps, kbps);
        QCOMPARE(got.mpegText, mpeg);
        QCOMPARE(got.sampleRate, rate);
    }
};

QTEST_GUILESS_MAIN(TstMpegHeader)
#include "tst_mpegheader.moc"
