#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace quillon {

// The print quality codes of the printer: draft, low, medium and high; a positive value is
// a resolution in dots per inch, 0 asks for nothing.
enum PrintQuality : int16_t { QualityDraft = -1, QualityLow = -2, QualityMedium = -3, QualityHigh = -4 };

// The number of copies as the dialog shows it: two digits ("01" to "10").
QString copiesCaption(int copies);

// A typed resolution as the quality value: the number rounded half to even, or 0 when it
// is no number or lies outside 16 bits.
int16_t qualityFromDpi(const QString &text);

// The resolution to ask a printer for: a positive quality is the resolution itself; a grade
// picks from the printer's resolutions (lowest for draft, highest for high, between for low
// and medium). 0 when the printer keeps its own: quality 0, a grade without a list of
// resolutions, or a resolution the list lacks. An empty list takes any resolution.
int resolutionForQuality(int16_t quality, QList<int> supported);

// The job's print quality for a grade as the print system counts it: 3 draft, 4 normal, 5 high
// (low and medium are both normal). 0 for a resolution, which asks for no grade.
int jobPrintQuality(int16_t quality);

// Where the picture goes on the page, in the printer's device pixels: `cm` centimetres
// from the printable area's edge at `dpi` dots per inch.
double centimetresToDots(double cm, int dpi);
// A side of the picture at its natural size (96 pixels to the inch), in device pixels.
double naturalSizeInDots(int pixels, int dpi);

} // namespace quillon
