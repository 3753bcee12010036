#pragma once

#include "savefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The kit's text data files: whole lines, comma-separated fields, quoted texts.
// Written as UTF-8 with CR LF after every line; read as UTF-8, or as Windows-1252 when the
// bytes are not valid UTF-8 (files from older kits); CR LF or LF ends a line, and a final
// line end makes no extra empty line.
namespace kit {

// Files larger than this are refused by readTextFile unless the caller gives its own limit.
constexpr qint64 DefaultTextFileLimit = 4 * 1024 * 1024;

// Bytes to text: UTF-8 when valid (a leading byte-order mark dropped), else Windows-1252.
QString decodeText(const QByteArray &bytes);
bool isValidUtf8(const QByteArray &bytes);
QString decodeWindows1252(const QByteArray &bytes);

// The lines of a text (line ends removed).
QStringList splitLines(const QString &text);

// Reads a whole file into lines. On failure gives nothing and sets *error to a short reason.
std::optional<QStringList> readTextFile(const QString &path, QString *error,
                                        qint64 maxBytes = DefaultTextFileLimit);

// A number as the kit's data files hold it: plain decimal, a fraction only when it has one.
QString numberText(double value);

// Reads a text data file line by line or field by field, from the start.
class TextDataReader
{
public:
    explicit TextDataReader(QStringList lines);

    // No more to read.
    bool atEnd() const;
    // 1-based number of the line the last read came from (0 before the first read).
    int lineNumber() const { return m_lastLine; }

    // The rest of the current line, whole; nothing at the end.
    std::optional<QString> readLine();

    // The next field: leading blanks skipped; it ends at a comma or at the end of its line.
    // A field that starts with a double quote is taken without its quotes and keeps commas;
    // what follows the closing quote up to the field's end is dropped. A line that ends just
    // after a comma holds one more, empty, field. Nothing at the end.
    std::optional<QString> readField();

    // The field of one line that starts at `col`, read as readField reads it; `col` moves past
    // its comma, or becomes -1 when the field ended the line.
    static QStringView fieldAt(QStringView line, qsizetype &col);

private:
    QStringList m_lines;
    int m_line = 0;        // index of the current line
    qsizetype m_col = 0;   // position inside it
    int m_lastLine = 0;
};

// Builds a text data file in memory and writes it whole.
class TextDataWriter
{
public:
    void writeLine(const QString &line);
    // A text between double quotes (not escaped: the format has no escape).
    static QString quoted(const QString &text);

    const QStringList &lines() const { return m_lines; }
    // UTF-8, CR LF after every line.
    QByteArray bytes() const;

    // Writes through the kit's save helper: the old file stays whole unless the new one is complete.
    bool save(const QString &path, QString *error, SaveLinks links = SaveLinks::Follow) const;

private:
    QStringList m_lines;
};

} // namespace kit
