#pragma once

namespace quillon {

// The kit's random sequence: a 24-bit linear congruential generator
// that the program never seeds, so its random effects repeat from run to run. One
// generator serves the whole program.
namespace Rnd {

// The next value, in [0, 1).
float next();
// Back to the sequence's start, as at program start.
void reset();

} // namespace Rnd
} // namespace quillon
