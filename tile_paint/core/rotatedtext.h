#pragma once

#include <QFont>
#include <QString>

#include <cstdint>

namespace quillon {

class PictureBox;

// The font the text tool writes with. `height` > 0 is the character cell height in pixels
// (ascent plus descent), < 0 the character height without the leading, 0 the family's own
// size. `weight` is 100 (thin) to 900 (heavy); 0 keeps the family's default weight.
// Glyphs are not smoothed, so the canvas keeps only the drawing colour.
QFont textToolFont(const QString &family, int height, int weight, bool italic, bool underline,
                   bool strikeout);

// Writes `text` on the box in `colour`: the top-left corner of the first character cell
// at (x, y), the baseline turned counter-clockwise by `angle` degrees about that point.
// `width` is the average character width in pixels (the font is stretched to it); 0 keeps
// the font's own. Only the glyphs are painted.
void PrintRotatedText(PictureBox &target, const QString &text, int32_t x, int32_t y, bool underline,
                      bool italic, bool strikeout, int16_t height, int16_t width, int16_t angle,
                      int32_t weight, const QString &fontName, uint32_t colour);

} // namespace quillon
