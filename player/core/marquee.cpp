/*
 * Steps a label leftward; with the defaults it re-enters at 2529.
 */
#include "marquee.h"

namespace mp3 {

double nextMarqueeLeft(double left, double frameWidth, double labelWidth)
{
    if (left < -labelWidth)
        return frameWidth - 1 - 5;
    return left - 10;
}

} // namespace mp3
