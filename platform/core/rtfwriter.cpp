#include "rtfwriter.h"
#include "rtfcodepage.h"

namespace kit {

namespace {

// Keeps the file's lines short; a line break between tokens is ignored by readers.
class Output
{
public:
    explicit Output(qsizetype reserve) { m_bytes.reserve(reserve); }

    void token(const char *t, qsizetype n)
    {
        if (m_lineLength > 200) {
            m_bytes.append("\r\n", 2);
            m_lineLength = 0;
        }
        m_bytes.append(t, n);
        m_lineLength += n;
    }
    void token(const QByteArray &t) { token(t.constData(), t.size()); }
    void newLine()
    {
        m_bytes.append("\r\n", 2);
        m_lineLength = 0;
    }
    QByteArray take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
    qsizetype m_lineLength = 0;
};

constexpr char Hex[] = "0123456789abcdef";

void hexEscape(Output &out, unsigned char code)
{
    const char t[4] = {'\\', '\'', Hex[code >> 4], Hex[code & 15]};
    out.token(t, 4);
}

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
    Output out(text.size() * 4 + 256);
    out.token("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 " +
              fontNameBytes(options.fontName) + ";}}");
    out.newLine();
    out.token("\\pard\\plain\\f0\\fs" + QByteArray::number(options.fontHalfPoints) + ' ');

    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == '\r' || u == '\n') {
            if (u == '\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out.token("\\par", 4);
            out.newLine();
        } else if (u == '\t') {
            out.token("\\tab ", 5);
        } else if (u == '\\' || u == '{' || u == '}') {
            const char t[2] = {'\\', static_cast<char>(u)};
            out.token(t, 2);
        } else if (u >= 0x20 && u < 0x7F) {
            const char c = static_cast<char>(u);
            out.token(&c, 1);
        } else if (const auto code = cp1252::fromUnicode(u)) {
            hexEscape(out, *code);
        } else {
            // \uN takes a signed 16-bit number.
            out.token("\\u" + QByteArray::number(static_cast<int16_t>(u)) + '?');
        }
    }
    out.token("\\par", 4);
    out.newLine();
    out.token("}", 1);
    return out.take();
}

} // namespace kit
