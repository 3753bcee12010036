#pragma once

#include <QChar>

#include <optional>

// The Windows-1252 code page: older kits' text files and rich-text documents' \'hh escapes.
// The five codes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same number, as the system's conversion does, so every byte
// has a character and back.
namespace kit::cp1252 {

// The character of a code 0 to 255.
char16_t toUnicode(unsigned char code);

// The code of a character, or nothing when the code page has none for it.
std::optional<unsigned char> fromUnicode(char16_t ch);

} // namespace kit::cp1252
