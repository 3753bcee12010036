#pragma once

#include <QColor>
#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

// The runtime layer's small rules that several programs rely on: rounding, twips, colours
// and the number tests.
namespace kit {

// Rounding to an integer: half to the even neighbour (2.5 -> 2, 3.5 -> 4). Numbers beyond the
// 64-bit range give its nearest end (so range checks after it still refuse them), NaN gives 0.
inline long long roundHalfEven(double v)
{
    constexpr double Limit = 9223372036854775808.0; // 2^63
    const double r = std::nearbyint(v);
    if (std::isnan(r))
        return 0;
    if (r >= Limit)
        return INT64_MAX;
    if (r < -Limit)
        return INT64_MIN;
    return static_cast<long long>(r);
}

// The same, as an int, for pixel coordinates.
inline int roundToInt(double v)
{
    return int(roundHalfEven(v));
}

// Screen geometry: 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / TwipsPerPixel)); }
inline int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// Colours are 0x00BBGGRR; a value with the top bit set names a system colour.
constexpr uint32_t SystemColourFlag = 0x80000000u;
constexpr uint32_t ButtonFaceColour = 0x8000000Fu;
inline bool isSystemColour(uint32_t c) { return (c & SystemColourFlag) != 0; }
QColor colourFromBgr(uint32_t bgr);
uint32_t bgrFromColour(const QColor &c);

// The runtime's Val(): the leading number of a text, blanks ignored, 0 when none.
double val(QStringView text);

// A text that the runtime would take as a number (IsNumeric).
bool isNumeric(QStringView text);

// A whole number in 16-bit signed range, or nothing.
std::optional<int> toInt16(QStringView text);

// True when the text is empty once blanks are trimmed from both ends, as the runtime's Trim()
// does. Only blanks count: a tab or another kind of space is part of an answer.
bool isBlankOnly(const QString &text);

} // namespace kit
