#pragma once

#include <QIcon>
#include <QImage>

// The editor's banner and icon, drawn here rather than shipped as files.
namespace npc {

// The banner across the top of the window, 11580 by 2520 twips. Drawn once, on whichever
// thread asks first: main() has it drawn while the window is built.
const QImage &bannerPicture();
QIcon programIcon();

} // namespace npc
