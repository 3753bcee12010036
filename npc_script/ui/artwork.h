#pragma once

#include <QIcon>
#include <QPixmap>

// The editor's banner and icon, drawn here rather than shipped as files.
namespace npc {

QPixmap bannerPicture(int width, int height);
QIcon programIcon();

} // namespace npc
