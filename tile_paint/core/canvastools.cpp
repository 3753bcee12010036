/*
 * Turns mouse presses, moves and releases into drawing on m.picMain, chosen by the tool number in
 * m.CurTool. The events share their state through `m`: a press records the start or last point,
 * moves draw from it and may advance it, and the release finishes the shape, so they have to
 * arrive in that order. The polygon and selection tools carry state over several presses as well.
 * Dialogs, the menu, the clipboard and the progress bar are reached through m_host.
 */
#include "canvastools.h"

#include "rnd.h"
#include "cursorfiles.h"

#include "core/floodfill.h"
#include "core/runtime.h"

#include <cmath>

namespace quillon {

namespace {
} // namespace

void CanvasTools::mouseDown(int button, int shift, int x, int y)
{
    PictureBox &pic = m.picMain;
    if (button == 1) {
        // Runs before the tool changes anything, and once per press, so the moves and the release
        // that follow belong to the same undo step.
        m.SaveUndo();
        switch (m.CurTool) {
        case 1: case 2: case 19:
            m.LastX = x;
            m.LastY = y;
            break;
        case 9:
            // This tool needs both points: Last follows the pointer during the drag, while Start
            // stays put for the closing line drawn on release.
            m.LastX = m.StartX = x;
            m.LastY = m.StartY = y;
            break;
        case 10:
            m.LastX = x;
            m.LastY = y;
            m_host.showTextDialog();
            break;
        case 11: case 14: case 15: case 16: case 17:
            m.StartX = x;
            m.StartY = y;
            break;
        case 13: polygonPress(shift, x, y); break;
        case 18: {
            const int32_t c = pic.point(x, y);
            if (c != PictureBox::Invalid)
                FloodFillAt(uint32_t(c), m.RgnFillStyle, x, y);
            break;
        }
        case 20: case 21: m_host.drawBurst(x, y); break;
        case 22: case 23: selectionPress(x, y); break;
        case 24: {
            const int32_t c = pic.point(x, y);
            // A press where no colour can be read leaves the foreground colour as it was.
            if (c == PictureBox::Invalid)
                break;
            m.ForeCol = uint32_t(c);
            m_host.foreColourShown(m.ForeCol);
            pic.setForeColor(m.ForeCol);
            break;
        }
        case 25: replaceColour(x, y); break;
        default: break;
        }
    } else if (button == 2) {
        if (m.CurTool == 24) {
            const int32_t c = pic.point(x, y);
            if (c == PictureBox::Invalid)
                return;
            m.BackCol = uint32_t(c);
            m_host.backColourShown(m.BackCol);
            pic.setFillColor(m.BackCol);
        } else if (m.CurTool == 22 || m.CurTool == 23) {
            m.hideSelection();
        } else {
            m_host.showCanvasMenu();
        }
    }
}

void CanvasTools::mouseMove(int button, int, int x, int y)
{
    PictureBox &pic = m.picMain;
    m_host.setCoordinates(QString::number(x) + QStringLiteral(" X ") + QString::number(y));
    if (m.CursorsOK)
        m_host.setToolCursor(cursorFileForTool(m.CurTool));
    if (button == 1) {
        const uint32_t c = m.ForeCol;
        switch (m.CurTool) {
        case 1: case 9:
            pic.line(m.LastX, m.LastY, x, y, c);
            m.LastX = x;
            m.LastY = y;
            break;
        // Unlike tool 1, this leaves LastX and LastY at the press point, so a drag draws a fan of
        // lines from there.
        case 2: pic.line(m.LastX, m.LastY, x, y, c); break;
        case 3: pic.line(x - 5, y, x + 5, y, c); break;
        case 4: pic.line(x, y - 5, x, y + 5, c); break;
        case 5:
            pic.line(x - 5, y, x + 5, y, c);
            pic.line(x, y - 5, x, y + 5, c);
            break;
        case 6:
            pic.line(x - 5, y - 5, x + 5, y + 5, c);
            pic.line(x + 5, y - 5, x - 5, y + 5, c);
            break;
        case 7: pic.line(x, y, x + 5, y + 5, c); break;
        case 8: pic.line(x, y, x - 5, y + 5, c); break;
        case 12: spray(x, y); break;
        case 19:
            pic.line(m.LastX, m.LastY, x, y, White);
            m.LastX = x;
            m.LastY = y;
            break;
        case 21: m_host.drawBurst(x, y); break;
        case 22: case 23: selectionMove(x, y); break;
        default: break;
        }
    }
    // Updated whichever button is down, since the polygon's release in mouseUp draws its line to
    // this position.
    m.MouseX = x;
    m.MouseY = y;
}

void CanvasTools::mouseUp(int button, int shift, int x, int y)
{
    if (button != 1)
        return;
    PictureBox &pic = m.picMain;
    const uint32_t c = m.ForeCol;
    // Distance from the press to the release: (10, 10) to (13, 14) gives 5.
    auto radius = [&] {
        const double dx = double(m.StartX) - x, dy = double(m.StartY) - y;
        return std::sqrt(dx * dx + dy * dy);
    };
    switch (m.CurTool) {
    case 9: case 11: pic.line(m.StartX, m.StartY, x, y, c); break;
    case 13:
        // Draws from the press to the last move position, then stores the release point, which is
        // where the next polygon press will join on.
        pic.line(m.LastX, m.LastY, m.MouseX, m.MouseY, c);
        m.PolyLastX = x;
        m.PolyLastY = y;
        break;
    case 14:
        pic.setFillStyle(1);
        pic.box(m.StartX, m.StartY, x, y, c);
        break;
    case 15:
        pic.setFillStyle(1);
        pic.circle(m.StartX, m.StartY, radius(), c);
        break;
    case 16:
        // Style 0 is set for this shape alone; style 1 is put back afterwards, as the other shape
        // tools leave it.
        pic.setFillStyle(0);
        pic.setFillColor(m.BackCol);
        pic.filledBox(m.StartX, m.StartY, x, y, m.BackCol);
        pic.setFillStyle(1);
        break;
    case 17:
        pic.setFillStyle(0);
        pic.setFillColor(m.BackCol);
        pic.circle(m.StartX, m.StartY, radius(), m.BackCol);
        pic.setFillStyle(1);
        break;
    case 22: case 23: selectionRelease(shift); break;
    default: break;
    }
}

// The first press sets a dot and remembers the corner; later ones draw from the previous end to
// the new point. A press with `shift` equal to 1 joins the previous end to the first corner and
// ends the polygon. Clicks at A, B and C and then a closing press draw A-B, B-C and C-A. After a
// joining press the previous end is moved on by mouseUp, not here.
void CanvasTools::polygonPress(int shift, int x, int y)
{
    PictureBox &pic = m.picMain;
    if (!m.PolyStarted) {
        m.PolyStarted = true;
        m.PolyFirstX = x;
        m.PolyFirstY = y;
    }
    m.LastX = x;
    m.LastY = y;
    if (shift == 1) {
        pic.line(m.PolyLastX, m.PolyLastY, m.PolyFirstX, m.PolyFirstY, m.ForeCol);
        m.PolyHasLast = false;
        m.PolyStarted = false;
    } else if (m.PolyHasLast) {
        pic.line(m.PolyLastX, m.PolyLastY, x, y, m.ForeCol);
    } else {
        pic.pset(x, y, m.ForeCol);
        m.PolyLastX = x;
        m.PolyLastY = y;
        m.PolyHasLast = true;
    }
}

void CanvasTools::spray(int x, int y)
{
    for (m.PX = 0; m.PX <= 25; ++m.PX) {
        // A random value from 0 up to but not including 1 gives an offset from -7 to 6; 0.5 gives
        // 0. Separate statements fix the order in which dx and dy take their numbers.
        const int dx = int(std::floor(double(Rnd::next()) * 14 - 7));
        const int dy = int(std::floor(double(Rnd::next()) * 14 - 7));
        m.picMain.setPixel(x + dx, y + dy, m.ForeCol);
    }
}

void CanvasTools::FloodFillAt(uint32_t colour, int32_t fillStyle, double x, double y)
{
    PictureBox &pic = m.picMain;
    pic.setFillStyle(fillStyle);
    pic.setFillColor(m.BackCol);
    // The fill writes straight into the pixels, so the box has to be notified afterwards. A null
    // image has nothing to fill and is passed over.
    if (!pic.image().isNull()) {
        kit::surfaceFill(pic.pixels(), kit::roundToInt(x), kit::roundToInt(y), PictureBox::toRgb(colour),
                         PictureBox::toRgb(m.BackCol), pic.fillStyle());
        pic.notifyChanged();
    }
    pic.setFillStyle(1);
}

void CanvasTools::progress(int percent)
{
    // The bar is only told when its value changes.
    if (percent == m_lastProgress)
        return;
    m_lastProgress = percent;
    m_host.setProgress(percent);
}

void CanvasTools::replaceColour(int x, int y)
{
    PictureBox &pic = m.picMain;
    m.CurCol = pic.point(x, y);
    const int w = pic.width(), h = pic.height();
    // The top byte is masked off here and in the comparison below, so pixels match on colour
    // alone.
    const QRgb from = PictureBox::toRgb(uint32_t(m.CurCol)) & 0x00FFFFFFu;
    const QRgb to = PictureBox::toRgb(m.ForeCol);
    // When false, no pixel is touched, but the loop still runs through the progress values.
    const bool any = m.CurCol != PictureBox::Invalid && !pic.image().isNull();
    QImage &img = pic.pixels();
    // Columns of the working size, a band at a time so the rows are read in order; pixels
    // beyond the canvas read as -1 and never match.
    constexpr int Band = 64;
    // No percentage equals -1, so the first value reaches the host even if the previous run ended
    // on the same one.
    m_lastProgress = -1;
    for (int band = 0; band < m.PicW; band += Band) {
        // The last band may be narrower: a PicW of 150 gives columns 0 to 63, 64 to 127 and 128 to
        // 149.
        const int end = std::min(band + Band, m.PicW);
        if (any) {
            const int cl = std::min(end, w);
            for (int py = 0; py < std::min(m.PicH, h); ++py) {
                QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(py));
                for (int px = band; px < cl; ++px)
                    if ((row[px] & 0x00FFFFFFu) == from)
                        row[px] = to;
            }
        }
        // Column 50 of 101 reports 50. The product is taken in 64 bits to avoid overflow, and a
        // width of 1 is handled apart because it would divide by zero.
        for (m.PX = band; m.PX < end; ++m.PX)
            progress(m.PicW > 1 ? int(qint64(m.PX) * 100 / (m.PicW - 1)) : 100);
    }
    m.PY = m.PicH;
    if (any)
        pic.notifyChanged();
    progress(0);
}

// With a selection showing, a press inside it starts a move, and a press outside lets the drag
// pull its second corner. Otherwise an empty rectangle starts at the pointer.
void CanvasTools::selectionPress(int x, int y)
{
    m.MoveX = x;
    m.MoveY = y;
    if (m.SelVisible) {
        m.SelMoving = PointInRect(x, y, m.SelX1, m.SelY1, m.SelX2, m.SelY2);
    } else {
        m.SelMoving = false;
        m.SelX1 = m.SelX2 = x;
        m.SelY1 = m.SelY2 = y;
    }
}

void CanvasTools::selectionMove(int x, int y)
{
    if (m.SelVisible) {
        // The old frame comes off while the corners still hold the position it was drawn at.
        m.removeSelectionFrame();
        if (m.SelMoving) {
            const double dx = x - m.MoveX, dy = y - m.MoveY;
            m.SelX1 += dx;
            m.SelX2 += dx;
            m.SelY1 += dy;
            m.SelY2 += dy;
            // The offset is taken from the previous event, not from the press. Going from 10 to 14
            // shifts both edges by 4, and the next move then counts from 14.
            m.MoveX = x;
            m.MoveY = y;
        } else {
            m.SelX2 = x;
            m.SelY2 = y;
        }
    }
    // On the first move of a new selection the corners are still at the press point; making it
    // visible lets the next move stretch it.
    m.drawSelectionFrame();
    m.SelVisible = true;
}

void CanvasTools::selectionRelease(int shift)
{
    // Any other release leaves the selection in place, so it can still be moved or stretched.
    if (shift != 4)
        return;
    PictureBox &pic = m.picMain;
    // The second corner may lie above or left of the first, so the smaller coordinates give the
    // origin and the size is taken as an absolute value.
    const int left = kit::roundToInt(std::min(m.SelX1, m.SelX2)), top = kit::roundToInt(std::min(m.SelY1, m.SelY2));
    const int w = std::abs(kit::roundToInt(m.SelX1 - m.SelX2)), h = std::abs(kit::roundToInt(m.SelY1 - m.SelY2));
    m.picCutCopy.setHeight(h);
    m.picCutCopy.setWidth(w);
    if (w > 0 && h > 0) {
        // An inverted copy; the frame's own pixels inside the area come out as they were.
        m.picCutCopy.paintPicture(pic.copyArea(QRect(left, top, w, h)), 0, 0, true);
        m_host.putOnClipboard(m.picCutCopy.image());
    }
    // Tool 22 just copies and takes the frame away; tool 23 also paints the area white.
    if (m.CurTool == 22) {
        m.hideSelection();
    } else if (m.SelVisible) {
        // Pen and fill settings are saved here and put back after the box, so the cut does not
        // change how later tools draw.
        const int fillStyle = pic.fillStyle(), pen = pic.drawWidth();
        const uint32_t fillColour = pic.fillColor();
        pic.setFillStyle(0);
        pic.setFillColor(White);
        pic.setDrawWidth(m.SelFrameWidth); // the white box covers all the frame covered
        pic.filledBox(kit::roundToInt(m.SelX1), kit::roundToInt(m.SelY1), kit::roundToInt(m.SelX2), kit::roundToInt(m.SelY2), White);
        pic.setDrawWidth(pen);
        pic.setFillColor(fillColour);
        pic.setFillStyle(fillStyle);
        m.SelVisible = false;
        m.SelMoving = false;
    }
    // Cleared last, since the clipboard call above takes its image from this box.
    m.picCutCopy.clearPicture();
}

// Returns 0 for an answer that is empty, not numeric or out of range, so a typed 0 looks the same
// to the caller. Negative values down to -32768 pass through.
int penWidthFromAnswer(const QString &answer)
{
    if (answer.trimmed().isEmpty() || !kit::isNumeric(answer))
        return 0;
    const double v = kit::val(answer);
    if (!std::isfinite(v))
        return 0;
    // Clamping first keeps the rounded value within what the integer can hold. Halves go to the
    // even number, so 2.5 gives 2 and 3.5 gives 4; 40000 fails the range test and gives 0.
    const long long r = kit::roundHalfEven(std::clamp(v, -1e9, 1e9));
    if (r < -32768 || r > 32767)
        return 0;
    return int(r);
}

} // namespace quillon
