#include "modscramble.h"

#include "core/cp1252.h"

namespace npc::modScramble {

namespace {

constexpr char16_t NoShift = 0xFFFF;

// For each character below U+0100, the character it shifts to by `by`, or NoShift when the
// code page has no code for it or the shifted code leaves 0 to 255.
struct ShiftTable
{
    char16_t to[256];
    explicit ShiftTable(int by)
    {
        for (int c = 0; c < 256; ++c) {
            const auto code = kit::cp1252::fromUnicode(char16_t(c));
            const int shifted = code ? *code + by : -1;
            to[c] = (code && shifted >= 0 && shifted <= 255)
                        ? kit::cp1252::toUnicode(static_cast<unsigned char>(shifted))
                        : NoShift;
        }
    }
};

// Shifts the text in place (its memory is reused when it is not shared); on failure it is
// left as it was.
bool shiftInPlace(QString &text, int by, ShiftError *error)
{
    static const ShiftTable up(ShiftOffset), down(-ShiftOffset);
    const ShiftTable &table = by > 0 ? up : down;
    const ShiftTable &back = by > 0 ? down : up;
    char16_t *dst = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = dst[i];
        if (c < 256 && table.to[c] != NoShift) {
            dst[i] = table.to[c];
            continue;
        }
        const auto code = kit::cp1252::fromUnicode(c);
        const int shifted = code ? *code + by : -1;
        if (code && shifted >= 0 && shifted <= 255) {
            dst[i] = kit::cp1252::toUnicode(static_cast<unsigned char>(shifted));
            continue;
        }
        if (error) {
            error->reason = code ? ShiftError::OutOfRange : ShiftError::NoCode;
            error->position = i;
            error->character = c;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(dst[i + 1]))
                error->character = QChar::surrogateToUcs4(c, dst[i + 1]);
        }
        // Every character before this one shifted, so shifting it back gives it again.
        for (qsizetype j = 0; j < i; ++j) {
            const char16_t d = dst[j];
            dst[j] = d < 256 && back.to[d] != NoShift
                         ? back.to[d]
                         : kit::cp1252::toUnicode(static_cast<unsigned char>(*kit::cp1252::fromUnicode(d) - by));
        }
        return false;
    }
    return true;
}

} // namespace

QString ScrambleScript(const QString &text, ShiftError *error)
{
    QString out = text;
    return shiftInPlace(out, ShiftOffset, error) ? out : QString();
}

QString UnscrambleScript(const QString &text, ShiftError *error)
{
    QString out = text;
    return shiftInPlace(out, -ShiftOffset, error) ? out : QString();
}

QString UnscrambleScript(QString &&text, ShiftError *error)
{
    return shiftInPlace(text, -ShiftOffset, error) ? std::move(text) : QString();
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
