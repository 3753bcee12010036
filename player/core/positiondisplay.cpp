/*
 * Turns a playback position in seconds into a slider value, an "m:ss" text and the wait until the
 * display next changes. The slider and the text both round half to even, so they step together.
 */
#include "positiondisplay.h"

#include "core/runtime.h"

#include <cmath>
#include <limits>

namespace mp3 {

int msUntilNextPositionStep(double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e9)
        return 1000;
    // Exactly on a half second the even neighbour shows, and the other one right after.
    const double up = std::floor(seconds + 0.5);
    // From 2.3 the next change is at 2.5, giving 202 ms; at exactly 2.5 it is due at once, giving
    // 2 ms.
    const double next = up == seconds + 0.5 ? seconds : up + 0.5;
    return int(qBound(1.0, std::round((next - seconds) * 1000.0) + 2.0, 1000.0));
}

std::optional<QString> positionText(double seconds)
{
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e9)
        return std::nullopt;
    const long long whole = kit::roundHalfEven(seconds);
    const long long m = whole / 60;   // truncates toward zero
    if (60 * m > std::numeric_limits<int16_t>::max() || 60 * m < std::numeric_limits<int16_t>::min())
        return std::nullopt;
    long long s = kit::roundHalfEven(seconds - 60.0 * double(m));
    // Only a position just below zero gets here with -1: -0.7 shows as 0:00.
    if (s == -1)
        s = 0;
    QString secs = QString::number(s);
    if (s < 10)
        secs.prepend(QLatin1Char('0'));
    return QString::number(m) + QLatin1Char(':') + secs;
}

PositionTick positionTick(double seconds, int sliderMaximum)
{
    PositionTick tick;
    if (!std::isfinite(seconds))
        return tick;
    const long long whole = kit::roundHalfEven(seconds);
    if (whole < 0 || whole > sliderMaximum)
        return tick;
    tick.slider = int(whole);
    tick.time = positionText(seconds);
    return tick;
}

} // namespace mp3
