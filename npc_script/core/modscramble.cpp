/*
 * Shifts text by moving each character's Windows-1252 code up or down by one fixed offset and
 * mapping the result back to Unicode. Both directions share one routine that stops at the first
 * character it cannot shift and reports it; describeShiftError turns that report, with the same
 * text, into a message.
 */
#include "modscramble.h"

#include "core/cp1252.h"

namespace npc::modScramble {

namespace {

QString shift(const QString &text, int by, ShiftError *error)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const auto *src = reinterpret_cast<const char16_t *>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto code = kit::cp1252::fromUnicode(src[i]);
        // Kept as an int so a result outside one byte shows instead of wrapping: 'A' is 65 + 129 =
        // 194, while 127 + 129 = 256 is refused.
        const int shifted = code ? *code + by : -1;
        if (!code || shifted < 0 || shifted > 255) {
            if (error) {
                error->reason = code ? ShiftError::OutOfRange : ShiftError::NoCode;
                error->position = i;
                error->character = src[i];
                // A character beyond U+FFFF takes two UTF-16 units; the pair is joined so the
                // message names the real character, not half of it.
                if (QChar::isHighSurrogate(src[i]) && i + 1 < text.size() &&
                    QChar::isLowSurrogate(src[i + 1]))
                    error->character = QChar::surrogateToUcs4(src[i], src[i + 1]);
            }
            return {};
        }
        dst[i] = kit::cp1252::toUnicode(static_cast<unsigned char>(shifted));
    }
    return out;
}

} // namespace

QString ScrambleScript(const QString &text, ShiftError *error)
{
    return shift(text, ShiftOffset, error);
}

QString UnscrambleScript(const QString &text, ShiftError *error)
{
    return shift(text, -ShiftOffset, error);
}

QString describeShiftError(const ShiftError &error, const QString &text)
{
    const char32_t c = error.character;
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    const bool printable = c > 0x20 && QChar::isPrint(c);
    const QString name = printable ? QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), code)
                                   : code;
    // Line and column as the user sees them in the box: lines end at CR LF, LF or CR.
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < error.position && i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    const QString where = QStringLiteral("line %1, column %2").arg(line).arg(error.position - lineStart + 1);
    if (error.reason == ShiftError::NoCode)
        return QStringLiteral("The character %1 at %2 has no code in the Windows-1252 code page.")
            .arg(name, where);
    return QStringLiteral("The character %1 at %2 cannot be shifted by %3: its code would leave 0 to 255.")
        .arg(name, where)
        .arg(ShiftOffset);
}

} // namespace npc::modScramble
