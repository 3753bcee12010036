/*
 * Changes a picture by mirroring it, shifting its columns in a wave or drawing a burst of spikes.
 * paintMirrored and wavePicture work on plain images; Flip, Wave and DrawBurst act on the shared
 * ModMisc state and save the undo copy before the canvas is altered. Flip reads from picFlip, and
 * Wave needs a WaveArrays that allocate has sized, since its size bounds both passes.
 */
#include "effects.h"

#include "core/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quillon {

namespace {

// Columns are visited in bands this wide, so each scan line is read once per band.
constexpr int Band = 16;

} // namespace

void paintMirrored(const QImage &source, QImage &target, Mirror mirror)
{
    // The copy shares its pixels until target.scanLine detaches, so when both are one picture the
    // reads still see the unmirrored rows.
    const QImage src = source; // the same picture may be both
    const int w = std::min(src.width(), target.width()), h = std::min(src.height(), target.height());
    if (w <= 0 || h <= 0)
        return;
    const bool upsideDown = mirror != Mirror::LeftRight, sideways = mirror != Mirror::TopBottom;
    for (int y = 0; y < h; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(src.constScanLine(upsideDown ? h - 1 - y : y));
        QRgb *to = reinterpret_cast<QRgb *>(target.scanLine(y));
        if (sideways)
            std::reverse_copy(from, from + w, to);
        else
            std::memcpy(to, from, size_t(w) * sizeof(QRgb));
    }
}

bool WaveArrays::allocate(int w, int h)
{
    picW = std::max(0, w);
    picH = std::max(0, h);
    const size_t count = (size_t(picW) + 1) * (size_t(picH) + 1);
    // A failed nothrow allocation gives null instead of an exception. The elements start
    // uninitialised, so the wave's first pass must write each entry that the second reads.
    colours.reset(new (std::nothrow) int32_t[count]);
    rows.reset(new (std::nothrow) double[count]);
    if (colours && rows)
        return true;
    // One of the two may have succeeded; both are dropped, and wavePicture does nothing but report
    // 0 when either is null.
    colours.reset();
    rows.reset();
    return false;
}

void wavePicture(QImage &picture, WaveArrays &work, const Progress &progress)
{
    auto report = [&](int v) {
        if (progress)
            progress(v);
    };
    const int picW = work.picW, picH = work.picH;
    const int w = picture.width(), h = picture.height();
    // Entries lie column by column: (x, y) is at x * (picH + 1) + y, so with picH 4, (2, 3) is
    // entry 13.
    const size_t stride = size_t(picH) + 1;
    int32_t *colours = work.colours.get();
    double *rows = work.rows.get();
    if (picW > 0 && picH > 0 && colours && rows) {
        // First pass: every colour and its target row, taken before anything is written.
        const uchar *in = picture.isNull() ? nullptr : picture.constBits();
        const qsizetype bpl = picture.bytesPerLine();
        double shift[Band];
        for (int x0 = 0; x0 < picW; x0 += Band) {
            const int x1 = std::min(picW, x0 + Band);
            // Column 0 has shift 0 and moves up 3 rows; column 1 has about 5.05, so its row 0
            // lands on round(2.05) = 2.
            for (int x = x0; x < x1; ++x)
                shift[x - x0] = std::sin(double(x)) * 6;
            for (int y = 0; y < picH; ++y) {
                const QRgb *line = (in && y < h) ? reinterpret_cast<const QRgb *>(in + y * bpl) : nullptr;
                for (int x = x0; x < x1; ++x) {
                    const size_t k = size_t(x) * stride + size_t(y);
                    colours[k] = (line && x < w) ? int32_t(PictureBox::toBgr(line[x])) : PictureBox::Invalid;
                    rows[k] = shift[x - x0] + double(y - 3);
                }
            }
            for (int x = x0; x < x1; ++x)
                report(progressAfterColumn(x, picW));
        }
        // Second pass: writes only. A colour read outside the picture writes nothing.
        uchar *out = picture.isNull() ? nullptr : picture.bits();
        for (int x0 = 0; x0 < picW; x0 += Band) {
            const int x1 = std::min(picW, x0 + Band);
            for (int y = 0; y < picH && out; ++y) {
                for (int x = x0; x < std::min(x1, w); ++x) {
                    const size_t k = size_t(x) * stride + size_t(y);
                    if (colours[k] == PictureBox::Invalid)
                        continue;
                    const long long ty = kit::roundHalfEven(rows[k]);
                    if (ty < 0 || ty >= h)
                        continue;
                    reinterpret_cast<QRgb *>(out + ty * bpl)[x] = PictureBox::toRgb(uint32_t(colours[k]));
                }
            }
            // Columns right of the picture are reported too, so the bar still reaches 100.
            for (int x = x0; x < x1; ++x)
                report(progressAfterColumn(x, picW));
        }
    }
    report(0);
}

void Flip(ModMisc &m, Mirror mirror)
{
    m.SaveUndo();
    m.picFlip.copyPictureFrom(m.picMain);
    // An empty canvas stops here, with the undo copy already saved and no change announced.
    if (m.picMain.image().isNull())
        return;
    paintMirrored(m.picFlip.image(), m.picMain.pixels(), mirror);
    m.picMain.notifyChanged();
}

bool Wave(ModMisc &m, const Progress &progress)
{
    // The arrays come first: without room for them the canvas and its undo copy stay.
    WaveArrays work;
    if (!work.allocate(m.PicW, m.PicH))
        return false;
    m.SaveUndo();
    wavePicture(m.picMain.pixels(), work, progress);
    m.picMain.notifyChanged();
    return true;
}

void DrawBurst(ModMisc &m, int x, int y)
{
    m.SaveUndo();
    PictureBox &pic = m.picMain;
    // A cubic curve with a single control point off the centre reaches at most 4/9 of the way to
    // it, here 53.3 of 120; 120 / 2.23 is about 53.8, just past that.
    const double tip = 120 / 2.23;
    const QPoint centre(x, y);
    // The counter is the shared PX, left at 361 afterwards; both tables need at least 361 entries.
    for (m.PX = 0; m.PX <= 360; ++m.PX) {
        const size_t i = size_t(m.PX);
        const QPoint p1(kit::roundToInt(m.CosTab[i] * 120 + x), kit::roundToInt(m.SinTab[i] * 120 + y));
        const int sx = kit::roundToInt(x + tip * std::cos(double(i))), sy = kit::roundToInt(y + std::sin(double(i)) * tip);
        // Outside the canvas the read gives -1, so the colour 1.
        pic.setForeColor(uint32_t(std::abs(pic.point(sx, sy))));
        pic.bezier(centre, p1, centre, centre, pic.foreColor());
    }
}

} // namespace quillon
