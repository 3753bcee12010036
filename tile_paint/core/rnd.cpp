/*
 * Steps one shared 24-bit seed per call; dividing by 2^24 keeps the result below 1.
 */
#include "rnd.h"

#include <cstdint>

namespace quillon::Rnd {

namespace {
constexpr uint32_t StartSeed = 0x50000u;
uint32_t seed = StartSeed;
} // namespace

float next()
{
    seed = (seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return float(seed) / 16777216.0f;
}

void reset()
{
    seed = StartSeed;
}

} // namespace quillon::Rnd
