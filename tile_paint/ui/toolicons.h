#pragma once

#include <QIcon>
#include <QStringList>

namespace quillon {

// The pictures of the two toolbars, drawn by the program itself, by button key.
QIcon toolIcon(const QString &key);
QStringList toolIconKeys();

} // namespace quillon
