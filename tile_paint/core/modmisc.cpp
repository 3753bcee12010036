#include "modmisc.h"

#include "core/regularfile.h"
#include "core/runtime.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace quillon {

ModMisc::ModMisc()
{
    picMain.setSize(32, 32);
    fillTables();
    // A newly assigned picture carries no frame, so the flags must drop at once; a later removal
    // would otherwise invert an outline into the new picture.
    QObject::connect(&picMain, &PictureBox::pictureAssigned, &picMain, [this] { forgetSelection(); });
}

void ModMisc::SaveUndo()
{
    picUndo.copyPictureFrom(picMain);
    if (SelVisible) // the copy shows the picture as it is under the frame
        DrawSelFrame(picUndo, SelX1, SelY1, SelX2, SelY2, SelFrameWidth);
}

// Works on a temporary box, so the frame on the visible canvas stays untouched. With no frame
// shown, the canvas image is returned directly.
QImage ModMisc::pictureWithoutFrame() const
{
    if (!SelVisible || picMain.image().isNull())
        return picMain.image();
    PictureBox copy(picMain.backColor());
    copy.setPicture(picMain.image());
    DrawSelFrame(copy, SelX1, SelY1, SelX2, SelY2, SelFrameWidth);
    return copy.image();
}

void ModMisc::drawSelectionFrame()
{
    // The pen width may change while the frame is up, so the width used here is kept for the
    // removal.
    SelFrameWidth = picMain.drawWidth();
    DrawSelFrame(picMain, SelX1, SelY1, SelX2, SelY2, SelFrameWidth);
}

void ModMisc::removeSelectionFrame()
{
    DrawSelFrame(picMain, SelX1, SelY1, SelX2, SelY2, SelFrameWidth);
}

void ModMisc::hideSelection()
{
    // Without this test, inverting would draw a frame where none is shown.
    if (!SelVisible)
        return;
    removeSelectionFrame();
    SelVisible = false;
    SelMoving = false;
}

void ModMisc::forgetSelection()
{
    SelVisible = false;
    SelMoving = false;
}

void ModMisc::clearCanvas()
{
    picNew.setHeight(picMain.height());
    picNew.setWidth(picMain.width());
    picMain.paintPicture(picNew.image(), 0, 0);
    IsBitmap = false;
}

void DrawSelFrame(PictureBox &box, double x1, double y1, double x2, double y2, int width)
{
    // The box's own modes and pen are saved and put back at the end, so drawing a frame does not
    // alter how later tools draw.
    const int mode = box.drawMode(), style = box.drawStyle(), fill = box.fillStyle(), pen = box.drawWidth();
    box.setDrawMode(PictureBox::Invert);
    box.setDrawStyle(0);
    box.setFillStyle(1);
    box.setDrawWidth(width);
    box.box(int(kit::roundHalfEven(x1)), int(kit::roundHalfEven(y1)), int(kit::roundHalfEven(x2)),
            int(kit::roundHalfEven(y2)), box.foreColor());
    box.setDrawWidth(pen);
    box.setFillStyle(fill);
    box.setDrawStyle(style);
    box.setDrawMode(mode);
}

// Corners 30 and 10 are swapped to 10 and 30 in the caller's variables; then x = 10 is outside and
// x = 11 inside.
bool PointInRect(double x, double y, double &x1, double &y1, double &x2, double &y2)
{
    if (x1 > x2)
        SwapValues(x1, x2);
    if (y1 > y2)
        SwapValues(y1, y2);
    return x1 < x && x < x2 && y1 < y && y < y2;
}

void ModMisc::fillTables()
{
    for (int i = 0; i <= 360; ++i) {
        SinTab[size_t(i)] = std::sin(double(i));
        CosTab[size_t(i)] = std::cos(double(i));
    }
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

bool startsAsBitmap(const QString &path)
{
    QFile f(path);
    if (!kit::openRegularFile(f, nullptr))
        return false;
    char b[2] = {0, 0};
    if (f.read(b, 2) != 2)
        return false;
    const int value = int(uchar(b[0])) | (int(uchar(b[1])) << 8);
    return value == 19778;
}

int scrollMaximum(int side)
{
    // A side of 800 gives 795, a side of 3 gives 0, and 40000 is cut to 32767.
    const long long m = kit::roundHalfEven(double(side) - 5);
    if (m < 0)
        return 0;
    return m > 32767 ? 32767 : int(m);
}

} // namespace quillon
