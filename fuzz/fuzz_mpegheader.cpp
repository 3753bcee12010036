// The frame header the player's file-info window reads from the start of a file.
#include "fuzzsupport.h"

#include "core/mpegheader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    static const mp3::BitrateTable table = mp3::buildBitrateTable();
    const QString path = kit::fuzz::writeScratch(QStringLiteral("fuzz.mp3"), data, size);
    const QByteArray head = mp3::readHeaderBytes(path);
    const QByteArray file = kit::fuzz::bytes(data, size);
    const qint64 tag = mp3::id3v2TagLength(file.left(10));
    if (head != (tag < qint64(size) ? file.mid(qsizetype(tag), mp3::HeaderReadBytes) : QByteArray()))
        abort(); // the reader gives the file's first bytes, or those after its tag
    mp3::readMpegHeader(head, table);
    mp3::shift_those_bits(head.left(3));
    return 0;
}
