#pragma once

#include <QString>

#include <optional>

namespace mp3 {

// What one tick of the position display writes. Nothing at all when the position lies
// outside the slider's range; no time text when the minutes overflow the 16-bit arithmetic.
struct PositionTick
{
    std::optional<int> slider;
    std::optional<QString> time;
};

PositionTick positionTick(double seconds, int sliderMaximum);

// Milliseconds from a position until the next one that rounds to another whole second
// (just past the next half second), as a timer interval.
int msUntilNextPositionStep(double seconds);

// "m:ss" for a position, or nothing once 60 x minutes leaves the 16-bit range.
std::optional<QString> positionText(double seconds);

} // namespace mp3
