#pragma once

#include <QImage>
#include <QSize>

namespace mp3 {

// The pictures a window shows until a skin picture replaces it, drawn here rather than shipped.
enum class BackgroundOf { Player, Equalizer, Playlist };

QImage builtinBackground(BackgroundOf window, QSize size);

} // namespace mp3
