#pragma once

#include <QString>

namespace quillon {

// The name of a tool code (1..25) as the status bar shows it; empty for other codes.
QString toolName(int code);

} // namespace quillon
