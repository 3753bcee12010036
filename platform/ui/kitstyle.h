#pragma once

class QApplication;

namespace kit {

// Installs the kit's widget style: the platform's own, except that the icons a window
// needs at its first paint are drawn in code. The stock ones come from picture files,
// and reading the first of those loads every image-format plugin on the system.
void useKitStyle(QApplication &app);

} // namespace kit
