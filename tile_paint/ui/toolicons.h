#pragma once

#include <QIcon>
#include <QStringList>

namespace quillon {

// The pictures of the two toolbars, drawn by the program itself, by button key.
QIcon toolIcon(const QString &key);
// Draws the pictures of every icon once; any thread may call it once the application
// exists, and toolIcon() waits for a drawing under way.
void drawToolIcons();
QStringList toolIconKeys();

} // namespace quillon
