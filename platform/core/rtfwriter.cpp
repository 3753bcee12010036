#include "rtfwriter.h"
#include "cp1252.h"

#include <cstring>

namespace kit {

namespace {

constexpr char Hex[] = "0123456789abcdef";
constexpr qsizetype MaxLine = 200;   // a line break between tokens is ignored by readers

QByteArray fontNameBytes(const QString &name)
{
    // The font table is a destination of its own: keep the name to characters that need
    // no escaping there.
    QByteArray bytes;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}' && u != ';')
            bytes.append(static_cast<char>(u));
    }
    return bytes.isEmpty() ? QByteArray("Sans Serif") : bytes;
}

} // namespace

QByteArray writeRtf(QStringView text, const RtfWriteOptions &options)
{
    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 " +
                            fontNameBytes(options.fontName) + ";}}\r\n\\pard\\plain\\f0\\fs" +
                            QByteArray::number(options.fontHalfPoints) + ' ';
    // At most 9 bytes a character ("\u-32768?"), and a line break every MaxLine bytes.
    QByteArray out(head.size() + text.size() * 9 + text.size() * 9 / MaxLine * 2 + 16, Qt::Uninitialized);
    char *const begin = out.data();
    char *p = begin;
    std::memcpy(p, head.constData(), head.size());
    p += head.size();
    char *lineStart = p;
    const auto newLine = [&] {
        *p++ = '\r';
        *p++ = '\n';
        lineStart = p;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        if (p - lineStart > MaxLine)
            newLine();
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u < 0x7F) {
            if (u == '\\' || u == '{' || u == '}')
                *p++ = '\\';
            *p++ = static_cast<char>(u);
        } else if ((u == '\r' || u == '\n') && options.lineBreaksAsParagraphs) {
            if (u == '\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            std::memcpy(p, "\\par", 4);
            p += 4;
            newLine();
        } else if (u == '\t') {
            std::memcpy(p, "\\tab ", 5);
            p += 5;
        } else if (const auto code = cp1252::fromUnicode(u)) {
            p[0] = '\\';
            p[1] = '\'';
            p[2] = Hex[*code >> 4];
            p[3] = Hex[*code & 15];
            p += 4;
        } else {
            // \uN takes a signed 16-bit number.
            const QByteArray n = QByteArray::number(static_cast<int16_t>(u));
            *p++ = '\\';
            *p++ = 'u';
            std::memcpy(p, n.constData(), n.size());
            p += n.size();
            *p++ = '?';
        }
    }
    std::memcpy(p, "\\par\r\n}", 7);
    p += 7;
    out.truncate(p - begin);
    return out;
}

} // namespace kit
