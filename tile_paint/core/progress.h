#pragma once

#include <functional>

namespace quillon {
// Receives the percentage of a long pixel loop, 0 to 100.
using Progress = std::function<void(int)>;
}
