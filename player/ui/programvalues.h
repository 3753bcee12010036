#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace mp3 {

// The values every window of the player shares. Flags hold -1 for on and 0 for off.
struct ProgramValues
{
    int16_t EqualizerOpen = 0;   // -1 while the equalizer panel is loaded
    int16_t PlaylistShown = 0;   // -1 when a restore is to show the playlist window
    int16_t EqualizerShown = 0;  // -1 when a restore is to show the equalizer panel
    std::optional<double> CurrentKbps;  // bit rate of the last frame-header read; none when it failed
    QString CurrentMpegText;     // version and layer of the last frame-header read; empty when it failed
};

} // namespace mp3
