#pragma once

#include <QString>

// The per-character shift of NPC script files. Codes are those of the Windows-1252 code
// page. The offset moves printable ASCII, tab, CR and LF onto codes 138 to 255 that the
// code page assigns, so the shifted text holds no character a rich-text document treats
// specially (no backslash, braces or control characters).
namespace npc::modScramble {

inline constexpr int ShiftOffset = 129;

struct ShiftError
{
    enum Reason { NoCode, OutOfRange };
    Reason reason = NoCode;
    qsizetype position = -1;   // index in the text given
    char32_t character = 0;
};

// The text with every character's code raised by the offset; a null text (and *error
// filled) when a character has no code or its shifted code would pass 255.
QString ScrambleScript(const QString &text, ShiftError *error = nullptr);

// The text with every character's code lowered by the offset; a null text (and *error
// filled) when a character has no code or its code is below the offset.
QString UnscrambleScript(const QString &text, ShiftError *error = nullptr);

// A report of a failed shift that names the character and where it stands in text.
QString describeShiftError(const ShiftError &error, const QString &text);

} // namespace npc::modScramble
