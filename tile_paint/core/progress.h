#pragma once

#include <functional>

namespace quillon {

// Told the progress bar's new value (0 to 100) while a long pixel loop runs. May be empty.
using Progress = std::function<void(int percent)>;

} // namespace quillon
