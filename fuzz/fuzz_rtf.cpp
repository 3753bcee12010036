// The rich-text reader on any document, and the writer's documents read back to their text.
#include "fuzzsupport.h"

#include "core/rtfreader.h"
#include "core/rtfwriter.h"

#include <QStringConverter>

namespace {

// Line breaks as the reader gives them back: CR LF.
QString withCrLf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = kit::fuzz::bytes(data, size);
    const kit::RtfReadResult read = kit::readRtf(in);
    if (!read.ok && read.error.isEmpty())
        abort(); // a refusal must say why

    // The same bytes as a text: written, then read, it must come back whole.
    const QString text = QString::fromUtf8(in);
    const QByteArray doc = kit::writeRtf(text);
    const kit::RtfReadResult back = kit::readRtf(doc);
    if (!back.ok || back.text != withCrLf(text))
        abort();
    return 0;
}
