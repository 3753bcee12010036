#pragma once

#include "modmisc.h"
#include "progress.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace quillon {

// The mirrors of the effects: 1 top to bottom, 2 left to right, 3 both (a half turn).
enum class Mirror { TopBottom = 1, LeftRight = 2, Both = 3 };

// Writes `source` mirrored into `target` (both of one size, 32-bit): pixel (x, y) of the
// target takes the mirrored pixel of the source.
void paintMirrored(const QImage &source, QImage &target, Mirror mirror);

// The wave on the working size picW by picH: every column X is shifted as a whole by
// round(6 sin X) - 3 rows. Colours are read first, all of them, then written; rows pushed
// off are lost, rows no stored colour lands on keep their pixels, and positions of the
// working size outside the picture neither give nor take a colour. Progress runs from 0 to
// 100 once per pass. The work arrays are made first, so that a lack of memory is known
// before anything is changed.

// The two work arrays of the wave, indexed by column 0..picW and row 0..picH: the colours
// read (-1 outside the picture) and their target rows.
struct WaveArrays
{
    // False when they do not fit in memory.
    bool allocate(int picW, int picH);
    int picW = 0, picH = 0;
    std::unique_ptr<int32_t[]> colours;
    std::unique_ptr<double[]> rows;
};
void wavePicture(QImage &picture, WaveArrays &work, const Progress &progress = {});

// The commands on the canvas, each after the undo copy.
void Flip(ModMisc &m, Mirror mirror);
bool Wave(ModMisc &m, const Progress &progress = {});

// One burst at (x, y): 361 spikes in the directions 0..360 radians, each in the colour
// found just beyond its tip on the canvas as it stands (1 outside the canvas), drawn with
// the canvas's pen. Writes the undo copy first; leaves the canvas's fore colour at the last
// spike's colour.
void DrawBurst(ModMisc &m, int x, int y);

} // namespace quillon
