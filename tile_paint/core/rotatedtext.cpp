/*
 * Writes turned, stretched text straight into a picture box's pixels. The font is built first; its
 * metrics then give the horizontal stretch and the baseline offset, and a painter transform places
 * the result. The box is told of the change once painting has ended.
 */
#include "rotatedtext.h"

#include "core/runtime.h"
#include "picturebox.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace quillon {

QFont textToolFont(const QString &family, int height, int weight, bool italic, bool underline,
                   bool strikeout)
{
    QFont f(family);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (weight > 0)
        f.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeout);
    if (height < 0) {
        f.setPixelSize(-height);
    } else if (height > 0) {
        // The cell height grows with the pixel size; measure it once at a large size.
        QFont probe = f;
        probe.setPixelSize(1000);
        const QFontMetricsF fm(probe);
        const double cell = fm.ascent() + fm.descent();
        // If 1000 pixels give a cell of 1250, a height of 20 asks for 20 * 1000 / 1250 = 16.
        const double size = cell > 0 ? height * 1000.0 / cell : height;
        f.setPixelSize(std::max(1, int(kit::roundHalfEven(size))));
    }
    return f;
}

void PrintRotatedText(PictureBox &target, const QString &text, int32_t x, int32_t y, bool underline,
                      bool italic, bool strikeout, int16_t height, int16_t width, int16_t angle,
                      int32_t weight, const QString &fontName, uint32_t colour)
{
    target.setForeColor(colour);
    if (text.isEmpty() || target.image().isNull())
        return;
    const QFont font = textToolFont(fontName, height, weight, italic, underline, strikeout);
    const QFontMetricsF fm(font);
    double stretch = 1;
    if (width != 0 && fm.averageCharWidth() > 0)
        stretch = std::abs(int(width)) / fm.averageCharWidth();

    QPainter p(&target.pixels());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(QColor::fromRgb(PictureBox::toRgb(colour)));
    p.setFont(font);
    p.translate(x, y);
    // Positive angles turn clockwise in QPainter, hence the minus. Moving first makes (x, y) the
    // pivot, and scaling last stretches the text along its turned baseline, not across the page.
    p.rotate(-angle);
    p.scale(stretch, 1);
    // drawText places the baseline, so the ascent brings the top of the character cell to the
    // pivot.
    p.drawText(QPointF(0, fm.ascent()), text);
    p.end();
    target.notifyChanged();
}

} // namespace quillon
