#pragma once

#include <QString>

// The per-character shift of NPC script files. Codes are those of the Windows-1252 code
// page, the five it leaves unassigned included. A small offset leaves every character
// savable but the top ShiftOffset codes; the shifted text may then hold backslashes, braces
// and control characters, which the rich-text writer escapes.
namespace npc::modScramble {

inline constexpr int ShiftOffset = 1;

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
// The same, reusing the text's memory; on failure the text is left as it was.
QString UnscrambleScript(QString &&text, ShiftError *error = nullptr);

// A report of a failed shift that names the character and where it stands in text.
QString describeShiftError(const ShiftError &error, const QString &text);

} // namespace npc::modScramble
