#pragma once

#include "progress.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace quillon {

// The channel values of every pixel of the working area, with one zero column and one
// zero row more than the picture: (channel 0..2, column 0..w, row 0..h).
struct PixelArray
{
    int w = 0, h = 0; // the picture's size; the array is one larger each way
    std::vector<int32_t> values;

    int32_t at(int channel, int x, int y) const
    {
        return values[(size_t(channel) * size_t(h + 1) + size_t(y)) * size_t(w + 1) + size_t(x)];
    }
};

// One entry of the filters list and the "Filters" menu, in their order.
struct FilterEntry
{
    const char *listEntry; // the text in cboFilters
    const char *menuItem;  // the menu item's name
    const char *caption;   // the menu item's caption
};

// The 18 filters; list index i (1 to 18) is filterTable()[i - 1]. The list's entry 0 is
// "Filters".
constexpr int FilterCount = 18;
const FilterEntry *filterTable();

// Runs the filter of list index 1 to 18 over the canvas image in place, for the working
// size w by h (which may differ from the image's: pixels outside the image read as -1 and
// are not written). Blur fills `pixelData` first. Any other index does nothing and gives
// false. The progress bar is told its value after each column and 0 at the end.
bool runFilter(int listIndex, QImage &canvas, int w, int h, PixelArray &pixelData,
               const Progress &progress = {});

// Fills the array from the canvas for the working size w by h (reads outside the image
// split as -1, 0, 0), telling the bar its value after each column and 0 at the end.
void ReadPixels(const QImage &canvas, int w, int h, PixelArray &pixelData, const Progress &progress = {});

// The bar's value after column x of a pass over w columns: x * 100 div (w - 1). A canvas
// one column wide is done after that column: 100.
int progressAfterColumn(int x, int w);

// The canvas colour shown for a whole colour value that Rects or Crazy Lines writes as it
// stands: values below 0 show black (nothing above 0xFFFFFF arises).
inline uint32_t shownColour(int32_t value)
{
    return value < 0 ? 0u : uint32_t(value) & 0xFFFFFFu;
}

} // namespace quillon
