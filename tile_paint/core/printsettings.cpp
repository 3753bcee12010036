/*
 * Turns copies, quality and lengths for printing into captions, resolutions, job grades and device
 * dots, through small functions that keep no state.
 */
#include "printsettings.h"

#include "core/runtime.h"

#include <algorithm>

namespace quillon {

QString copiesCaption(int copies)
{
    return copies <= 9 ? QStringLiteral("0%1").arg(copies) : QString::number(copies);
}

int16_t qualityFromDpi(const QString &text)
{
    return int16_t(kit::toInt16(text).value_or(0));
}

int resolutionForQuality(int16_t quality, QList<int> supported)
{
    if (quality > 0)
        return supported.isEmpty() || supported.contains(quality) ? quality : 0;
    if (quality < QualityHigh || quality > QualityDraft || supported.isEmpty())
        return 0;
    std::sort(supported.begin(), supported.end());
    const qsizetype last = supported.size() - 1;
    const int grade = -quality - 1; // 0 draft .. 3 high
    // Spreads the four grades evenly over the sorted list: with five resolutions, low is grade 1
    // and 4 * 1 / 3 = 1.33 picks index 1, while medium gives 2.67 and index 3.
    return supported[qsizetype(kit::roundHalfEven(double(last) * grade / 3))];
}

int jobPrintQuality(int16_t quality)
{
    switch (quality) {
    case QualityDraft:
        return 3;
    case QualityLow:
    case QualityMedium:
        return 4;
    case QualityHigh:
        return 5;
    default:
        return 0;
    }
}

double centimetresToDots(double cm, int dpi)
{
    return cm / 2.54 * dpi;
}

double naturalSizeInDots(int pixels, int dpi)
{
    return pixels / 96.0 * dpi;
}

} // namespace quillon
