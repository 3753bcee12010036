/*
 * Computes docked positions and sizes from the player window's rectangle; it moves no window
 * itself.
 */
#include "docking.h"

#include "core/runtime.h"

namespace mp3 {

QRect equalizerDock(const QRect &player, int panelHeight)
{
    return {player.x(), player.y() + player.height(), player.width(), panelHeight};
}

std::optional<QPoint> playlistDock(const QRect &player, int16_t equalizerOpen)
{
    // The first row under the window: y 100 and height 200 give 300, where QRect::bottom() would
    // give 299.
    const int below = player.y() + player.height();
    if (equalizerOpen == -1)
        return QPoint(player.x(), below + kit::twipsToPixels(1830));
    if (equalizerOpen == 0)
        return QPoint(player.x(), below);
    return std::nullopt;
}

QSize playlistDockSize(const QRect &player)
{
    return {player.width(), kit::twipsToPixels(3555)};
}

} // namespace mp3
