/*
 * Turns a point on the dial into whole degrees and paints the dial with its pointer. Both
 * functions measure from DialCentre in image coordinates, where y grows downward, and keep nothing
 * between calls.
 */
#include "angledial.h"

#include "core/runtime.h"

#include <QPainter>

#include <cmath>

namespace quillon {

int dialAngle(double ax, double ay)
{
    const double c = DialCentre;
    const double r = std::sqrt((c - ax) * (c - ax) + (c - ay) * (c - ay));
    if (r == 0)
        return 0; // the centre itself has no direction
    const double q = std::fabs(c - ax) / r;
    double a;
    if (q == 1)
        a = (ax < c && ay == c) ? 180 : 0;
    else if (q == 0)
        a = ay > c ? 270 : 90;
    else
        a = (2 * std::atan(1.0) + std::atan(-q / std::sqrt(1 - q * q))) * 180 / (4 * std::atan(1.0));
    // The arccosine above ignores the quadrant, which is settled here: (36.5, 36.5), up and left
    // of the centre, gives 45 and then 180 - 45 = 135.
    if (ax > c && ay > c)
        a = 360 - a;
    else if (ax < c && ay < c)
        a = 180 - a;
    else if (ax < c && ay > c)
        a = a + 180;
    // Just below the right end, 359.7 rounds to 360, not 0.
    return int(kit::roundHalfEven(a));
}

void drawDial(QImage &image, double px, double py)
{
    const double c = DialCentre;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c, c), c - 8, c - 8);
    p.drawLine(QPointF(c, 4), QPointF(c, 12));
    p.drawLine(QPointF(c, 81), QPointF(c, 89));
    p.drawLine(QPointF(81, c), QPointF(89, c));
    p.drawLine(QPointF(4, c), QPointF(12, c));
    p.setPen(QPen(QColor(255, 0, 0), 0));
    p.drawLine(QPointF(c, c), QPointF(px, py));
}

} // namespace quillon
