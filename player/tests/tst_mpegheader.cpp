/*
 * Checks how the bit rate, layer and sampling rate are read from an MPEG audio header. Tests build
 * byte arrays by hand, pass them with the bit-rate table to readMpegHeader() and compare the
 * fields it gives. A second group writes whole files and goes through readHeaderBytes() first,
 * which skips a leading ID3v2 tag. The header search needs a full read of 4096 bytes, so many rows
 * sit exactly on that limit or one byte beside it.
 */
#include "core/mpegheader.h"
#include "files.h"
#include "mediafixtures/mp3fixtures.h"

#include <QTemporaryDir>
#include <QTest>

using mp3::MpegHeaderInfo;

namespace {

// A read of `size` zero bytes with `bytes` put at the 1-based position `at`.
QByteArray readOf(int at, const QByteArray &bytes, int size = mp3::HeaderReadBytes)
{
    // Bytes placed near the end may run past it, and replace() then lengthens the array;
    // truncate() brings it back to the requested size. Three bytes at 4094 fill positions 4094 to
    // 4096 exactly.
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

// An ID3v2 tag's 10-byte header: version, flags, and the body's size in four 7-bit bytes.
QByteArray tagHeader(char version, char flags, quint32 bodySize)
{
    QByteArray h("ID3", 3);
    h += version;
    h += '\0';
    h += flags;
    // Takes seven bits at a time, highest first. A size of 2000 is 15 * 128 + 80, so the four
    // bytes are 00 00 0F 50.
    for (int shift = 21; shift >= 0; shift -= 7)
        h += char((bodySize >> shift) & 0x7F);
    return h;
}

// A tag body as an encoder writes it: a title frame in UTF-16 (FF FE first), then padding.
QByteArray titleTagBody(int size)
{
    const QByteArray text = QByteArray("\x01\xFF\xFE", 3) + QByteArray("T\0i\0t\0l\0e\0", 10);
    // The frame is a 10-byte header, with 13 as the text size in its last size byte, followed by
    // those 13 bytes, 23 in all. A smaller requested size cuts the frame: titleTagBody(4) is just
    // "TIT2", which one row uses as the expected start of a read.
    QByteArray frame = QByteArray("TIT2\0\0\0", 7) + char(text.size()) + QByteArray(2, '\0') + text;
    frame.resize(size, '\0');
    return frame;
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
        // Rows 0 and 15 hold no usable rate in any column, and columns 0 and 4 stand for the
        // reserved layer. All of them must be 0 so that a lookup needs no special case.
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
        // The result starts half a byte later: the digits FB 90 40 lose their first F and regroup
        // as B9 04. With two bytes, 90 is used again as the third, which gives B9 09.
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

        // In FF FB 90, FB means MPEG-1 Layer III, and 90 splits into bit-rate index 9 and sampling
        // code 0. Row 9 of column 5 is 128, hence 128000 and 44100.
        const QByteArray l3(QByteArray("\xFF\xFB\x90\x00", 4));
        QTest::newRow("MPEG-1 Layer III 128k 44.1k") << readOf(1, l3) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("sampling code 1") << readOf(1, QByteArray("\xFF\xFB\x94\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "48000") << 128.0 << "MPEG-III" << "48000";
        QTest::newRow("sampling code 2") << readOf(1, QByteArray("\xFF\xFB\x98\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "32000") << 128.0 << "MPEG-III" << "32000";
        // A reserved sampling code does not make the read fail; only the rate stays blank.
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
        // With no valid layer the short text falls back to the version, "MPEG-1", where other rows
        // show the layer as in "MPEG-III".
        QTest::newRow("reserved layer") << readOf(1, QByteArray("\xFF\xF8\x90\x00", 4)) << true
            << info("MPEG-1", "", 0, "44100") << 0.0 << "MPEG-1" << "44100";
        QTest::newRow("bit-rate index 0") << readOf(1, QByteArray("\xFF\xFB\x00\x00", 4)) << true
            << info("MPEG-1", "Layer III", 0, "44100") << 0.0 << "MPEG-III" << "44100";
        QTest::newRow("bit-rate index 15") << readOf(1, QByteArray("\xFF\xFB\xF0\x00", 4)) << true
            << info("MPEG-1", "Layer III", 0, "44100") << 0.0 << "MPEG-III" << "44100";
        // The same header as FF FB 90, moved by half a byte: the digits 0F FF B9 00 contain FFFB90
        // from the second digit on.
        QTest::newRow("half-byte sync") << readOf(100, QByteArray("\x0F\xFF\xB9\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("whole-byte sync at the next-to-last byte")
            << readOf(4094, QByteArray("\xFF\xFB\x90", 3)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        // Only two bytes are left here, and the one with the bit-rate index would lie beyond the
        // read. One position earlier, as in the row above, it still fits.
        QTest::newRow("whole-byte sync at the last-but-one position fails")
            << readOf(4095, QByteArray("\xFF\xFB", 2)) << false << "" << 0.0 << "" << "";
        QTest::newRow("half-byte sync three from the end")
            << readOf(4093, QByteArray("\x0F\xFF\xB9\x00", 4)) << true
            << info("MPEG-1", "Layer III", 128000, "44100") << 128.0 << "MPEG-III" << "44100";
        QTest::newRow("half-byte sync two from the end fails")
            << readOf(4094, QByteArray("\x0F\xFF\xB9", 3)) << false << "" << 0.0 << "" << "";
        QTest::newRow("no sync") << readOf(1, QByteArray()) << false << "" << 0.0 << "" << "";
        // The header at position 1 is good, but a read of 4000 bytes is refused for its length
        // alone.
        QTest::newRow("short file") << readOf(1, l3, 4000) << false << "" << 0.0 << "" << "";
        // The first match wins even when its layer is reserved. The proper header placed at offset
        // 3000 is not reached, so the result is MPEG-2 with a bit rate of 0.
        QByteArray early = readOf(41, QByteArray("\xFF\xF0\x00", 3));
        early.replace(3000, 4, l3);
        QTest::newRow("an earlier 0xFF 0xF0 comes first") << early << true
            << info("MPEG-2", "", 0, "22050") << 0.0 << "MPEG-2" << "22050";
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const MpegHeaderInfo got = mp3::readMpegHeader(bytes, mp3::buildBitrateTable());
        QCOMPARE(got.ok, ok);
        // A failed read is checked for its flag only; the other columns of those rows are fillers.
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

    // A file that begins with an ID3v2 tag is read from the first byte after it; the tag's
    // size is checked against the file's.
    void readsAfterATag_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("readStart"); // the first bytes the read gives
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");

        // The audio has to be at least 4096 bytes long, or the rows expecting success would fail
        // as short reads.
        const QByteArray audio = kit::test::silentMpegFrames(1, 3, 0, 9, false, 12); // 128k 44.1k
        const QByteArray frame = audio.left(4);
        const QString l3 = info("MPEG-1", "Layer III", 128000, "44100");
        QTest::newRow("no tag") << audio << frame << true << l3;
        QTest::newRow("no tag header: a title's FF FE is taken as before")
            << titleTagBody(300) + audio << titleTagBody(4) << true << info("MPEG-1", "Layer I", 160000, "48000");
        QTest::newRow("tag with a UTF-16 title")
            << tagHeader(3, 0, 2000) + titleTagBody(2000) + audio << frame << true << l3;
        // Flag 0x10 announces a 10-byte footer that the tag's size does not count. Audio therefore
        // starts at 10 + 600 + 10 = 620, and skipping only 610 bytes would give a read beginning
        // with "3DI".
        QTest::newRow("tag of version 2.4 with a footer")
            << tagHeader(4, 0x10, 600) + titleTagBody(600) + QByteArray("3DI\x04\x00\x10\x00\x00\x04\x58", 10) + audio
            << frame << true << l3;
        QTest::newRow("tag larger than the file")
            << tagHeader(3, 0, 0x0FFFFFFF) + titleTagBody(300) + audio << QByteArray() << false << "";
        QTest::newRow("tag ending at the file's end")
            << tagHeader(3, 0, quint32(300 + audio.size())) + titleTagBody(300) + audio << QByteArray() << false << "";
        // The tag is skipped and the read does start at the frame, but the 4095 bytes left are one
        // too few for the header search. The next row adds that byte and succeeds.
        QTest::newRow("tag ending 4095 bytes from the end")
            << tagHeader(3, 0, 300) + titleTagBody(300) + audio.left(4095) << frame << false << "";
        QTest::newRow("tag ending 4096 bytes from the end")
            << tagHeader(3, 0, 300) + titleTagBody(300) + audio.left(4096) << frame << true << l3;
        QByteArray notSynchsafe = tagHeader(3, 0, 300);
        // The size 300 is stored as 00 00 02 2C, and index 8 is the 02. With 82 there the header
        // does not count as a tag, so the read starts at "ID3" and the search finds the frame
        // after it.
        notSynchsafe[8] = char(0x82);
        QTest::newRow("a size byte over 0x7F is no tag")
            << notSynchsafe + audio << notSynchsafe.left(4) << true << l3;
    }
    void readsAfterATag()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, readStart);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tagged.mp3"));
        QVERIFY(kit::test::writeFile(path, file));
        const QByteArray read = mp3::readHeaderBytes(path);
        QCOMPARE(read.left(readStart.size()), readStart);
        // Comparing the first zero bytes would pass for any read, so rows with a blank start also
        // demand that the read itself is empty.
        if (readStart.isEmpty())
            QVERIFY(read.isEmpty());
        const MpegHeaderInfo got = mp3::readMpegHeader(read, mp3::buildBitrateTable());
        QCOMPARE(got.ok, ok);
        QCOMPARE(got.infoText, text);
    }
};

// Only byte arrays and files are involved, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TstMpegHeader)
#include "tst_mpegheader.moc"
