#pragma once

#include <QRect>

#include <cstdint>
#include <optional>

namespace mp3 {

// Where the windows docked under the player window go, in screen pixels, from the player
// window's place and size.

// The equalizer panel: directly under the player window and as wide as it.
QRect equalizerDock(const QRect &player, int panelHeight);

// The playlist window's top-left corner: under the panel while it is loaded (equalizerOpen
// -1, the panel being 1830 twips high), directly under the player window while it is not
// (0). Any other value leaves the window where it is.
std::optional<QPoint> playlistDock(const QRect &player, int16_t equalizerOpen);

// The playlist window's size: the player window's width and 3555 twips of height.
QSize playlistDockSize(const QRect &player);

} // namespace mp3
