/*
 * Turns the bytes of a data file into lines and comma-separated fields, and builds such files
 * again. On the way in, readTextFile passes the bytes through decodeText and splitLines, and the
 * lines can then feed a TextDataReader. Its readLine and readField share one line and column
 * position, so calls to them can be mixed. On the way out, TextDataWriter gathers lines and save
 * hands their bytes to saveFile.
 */
#include "textdata.h"

#include "readfile.h"

#include "cp1252.h"

#include <QStringDecoder>

#include <cmath>

namespace kit {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

bool isValidUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut short at the very end count as an error; a stateful decoder
    // would wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

QString decodeWindows1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        out.append(QChar(cp1252::toUnicode(static_cast<unsigned char>(ch))));
    }
    return out;
}

QString decodeText(const QByteArray &bytes)
{
    if (!isValidUtf8(bytes))
        return decodeWindows1252(bytes);
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    return QString::fromUtf8(body);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    // "a\r\nb\n" gives "a" and "b": after the last line end, start equals the size and the loop
    // stops.
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        qsizetype len = end - start;
        if (!last && len > 0 && text[end - 1] == u'\r')
            --len;
        lines.append(text.mid(start, len));
        start = end + 1;
    }
    return lines;
}

std::optional<QStringList> readTextFile(const QString &path, QString *error, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = readFileBytes(path, maxBytes, error);
    if (!bytes)
        return std::nullopt;
    return splitLines(decodeText(*bytes));
}

QString numberText(double value)
{
    // Below 1e15 a whole double is exact and fits the cast, so 3.0 gives "3". Otherwise 15 digits
    // hide binary noise: 0.1 + 0.2 gives "0.3".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

TextDataReader::TextDataReader(QStringList lines)
    : m_lines(std::move(lines))
{
}

bool TextDataReader::atEnd() const
{
    return m_line >= m_lines.size();
}

std::optional<QString> TextDataReader::readLine()
{
    if (atEnd())
        return std::nullopt;
    m_lastLine = m_line + 1;
    QString rest = m_lines[m_line].mid(m_col);
    ++m_line;
    m_col = 0;
    return rest;
}

std::optional<QString> TextDataReader::readField()
{
    if (atEnd())
        return std::nullopt;
    m_lastLine = m_line + 1;
    qsizetype col = m_col;
    QString field = fieldAt(m_lines[m_line], col).toString();
    if (col < 0) {
        ++m_line;
        m_col = 0;
    } else {
        m_col = col;
    }
    return field;
}

// In the line a, "b,c" x,d the calls give a (col 2), then b,c (col 11, the x dropped), then d (col
// -1). The view points into the line, so readField copies it before moving on.
QStringView TextDataReader::fieldAt(QStringView line, qsizetype &col)
{
    qsizetype i = col;
    while (i < line.size() && isBlank(line[i]))
        ++i;

    QStringView field;
    if (i < line.size() && line[i] == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        if (close < 0) {
            // With no closing quote the rest of the line is the field, commas included.
            field = line.sliced(i + 1);
            i = line.size();
        } else {
            field = line.sliced(i + 1, close - i - 1);
            i = close + 1;
            while (i < line.size() && line[i] != u',')
                ++i;
        }
    } else {
        const qsizetype comma = line.indexOf(u',', i);
        const qsizetype end = comma < 0 ? line.size() : comma;
        field = line.sliced(i, end - i);
        i = end;
    }
    // Stopped at a comma: the next field starts after it, on this line.
    col = i < line.size() ? i + 1 : -1;
    return field;
}

void TextDataWriter::writeLine(const QString &line)
{
    m_lines.append(line);
}

QString TextDataWriter::quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QByteArray TextDataWriter::bytes() const
{
    QByteArray out;
    for (const QString &line : m_lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

bool TextDataWriter::save(const QString &path, QString *error, SaveLinks links) const
{
    return saveFile(path, bytes(), error, links);
}

} // namespace kit
