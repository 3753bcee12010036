// The text data reader every program's files go through: decoding, lines and fields.
#include "fuzzsupport.h"

#include "core/textdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = kit::fuzz::bytes(data, size);
    const QStringList lines = kit::splitLines(kit::decodeText(in));
    kit::TextDataReader fields(lines);
    while (fields.readField()) {
    }
    kit::TextDataReader whole(lines);
    // Mixed reads, as the map reader does: a field, then the rest of its line.
    for (int i = 0; !whole.atEnd(); ++i) {
        if (i % 2 ? !whole.readField() : !whole.readLine())
            break;
    }
    // What the writer makes of the lines reads back as the same lines.
    kit::TextDataWriter writer;
    for (const QString &line : lines)
        writer.writeLine(line);
    if (kit::splitLines(kit::decodeText(writer.bytes())) != lines && !lines.value(0).startsWith(QChar(0xFEFF)))
        abort();
    return 0;
}
