/*
 * Turns a picture by walking over offsets from the target's centre and looking up the source pixel
 * that lands on them. One quadrant of offsets is computed and the other three follow by quarter
 * turns. The box version wraps the image version and reports the change; the canvas rotation runs
 * it into a second box, then paints the result back.
 */
#include "rotation.h"

#include "core/runtime.h"

#include <cmath>

namespace quillon {

namespace {

} // namespace

float angleFromDegrees(int degrees)
{
    return float(double(degrees) * 3.14159265359 / 180);
}

void RotatePicture(const QImage &source, QImage &target, float angle, const Progress &progress)
{
    auto report = [&](int v) {
        if (progress)
            progress(v);
    };
    // A copy that shares the data, so a source that is the target is read as it was.
    QImage src = source;
    // The pixel access below reads QRgb words, so other formats are converted first.
    if (!src.isNull() && src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(QImage::Format_RGB32);
    if (!target.isNull() && target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);

    const int sw = src.width(), sh = src.height(), tw = target.width(), th = target.height();
    const int sx = kit::roundToInt(sw / 2.0), sy = kit::roundToInt(sh / 2.0), dx = kit::roundToInt(tw / 2.0), dy = kit::roundToInt(th / 2.0);
    int m = tw;
    if (m < th)
        m = th;
    // A larger side of 100 gives n = 49, so offsets run from -49 to 49; an empty target gives -1
    // and the loops do not run.
    const int n = kit::roundToInt(m / 2.0 - 1);
    const float halfPi = float(3.14159265359 / 2);

    const uchar *in = src.isNull() ? nullptr : src.constBits();
    const qsizetype inLine = src.bytesPerLine();
    // bits() detaches a target that shares its data with src, so the writes cannot reach pixels
    // still to be read.
    uchar *out = target.isNull() ? nullptr : target.bits();
    const qsizetype outLine = target.bytesPerLine();
    // A point outside the source gives no colour; a write outside the target is dropped.
    auto read = [&](int x, int y, QRgb &c) {
        if (!in || x < 0 || y < 0 || x >= sw || y >= sh)
            return false;
        c = reinterpret_cast<const QRgb *>(in + y * inLine)[x] | 0xFF000000u;
        return true;
    };
    auto write = [&](int x, int y, QRgb c) {
        if (out && x >= 0 && y >= 0 && x < tw && y < th)
            reinterpret_cast<QRgb *>(out + y * outLine)[x] = c;
    };

    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float a = i == 0 ? halfPi : float(std::atan(double(j) / double(i)));
            const int r = kit::roundToInt(std::sqrt(double(i) * i + double(j) * j));
            const double t = double(a) + double(angle);
            const int cx = kit::roundToInt(r * std::cos(t)), cy = kit::roundToInt(r * std::sin(t));
            QRgb c;
            // For a quarter turn, offset (3, 4) has r = 5 and reads source offset (-4, 3). The
            // three pairs below reuse cx and cy turned by further right angles, so one sine and
            // cosine serve four pixels.
            if (read(sx + cx, sy + cy, c))
                write(dx + i, dy + j, c);
            if (read(sx - cx, sy - cy, c))
                write(dx - i, dy - j, c);
            if (read(sx + cy, sy - cx, c))
                write(dx + j, dy - i, c);
            if (read(sx - cy, sy + cx, c))
                write(dx - j, dy + i, c);
        }
        // With n = 1 the first row would divide by zero; it shows 0, as every first row does.
        report(i == n ? 100 : (n > 1 ? i * 100 / (n - 1) : 0));
    }
    report(0);
}

void RotatePicture(const PictureBox &source, PictureBox &target, float angle, const Progress &progress)
{
    const QImage src = source.image(); // kept apart from the target, which is written
    RotatePicture(src, target.pixels(), angle, progress);
    target.notifyChanged();
}

void rotateCanvas(ModMisc &m, float angle, const Progress &progress)
{
    m.SaveUndo();
    PictureBox &pic = m.picMain;
    m.picRotate.setSize(pic.width(), pic.height());
    RotatePicture(pic, m.picRotate, angle, progress);
    // The canvas is the source of the turn, so it may be cleared only once picRotate holds the
    // result.
    m.clearCanvas();
    pic.paintPicture(m.picRotate.image(), 0, 0);
}

} // namespace quillon
