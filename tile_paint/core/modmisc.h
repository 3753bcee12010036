#pragma once

#include "filters.h"
#include "picturebox.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillon {

// System colours of the hidden work boxes: the window background and window text.
constexpr uint32_t SystemWindowColour = 0x80000005u;
constexpr uint32_t SystemWindowTextColour = 0x80000008u;
constexpr uint32_t White = 0x00FFFFFFu;

// The program-wide state of the tile paint program: the canvas, the hidden work boxes and
// the variables every command shares. One lives as long as the main window.
class ModMisc
{
public:
    ModMisc();

    // The canvas and the hidden work boxes.
    PictureBox picMain{White, 0};
    PictureBox picUndo{SystemWindowColour, SystemWindowTextColour};
    PictureBox picNew{SystemWindowColour, SystemWindowTextColour};
    PictureBox picFlip{SystemWindowColour, SystemWindowTextColour};
    PictureBox picInvert{SystemWindowColour, SystemWindowTextColour};
    PictureBox picPrint{SystemWindowColour, SystemWindowTextColour};
    PictureBox picCutCopy{SystemWindowColour, SystemWindowTextColour};
    PictureBox picRotate{SystemWindowColour, SystemWindowTextColour};

    int16_t CurTool = 1;
    uint32_t ForeCol = 0;
    uint32_t BackCol = 255;
    int32_t RgnFillStyle = 0;
    int32_t PicW = 0, PicH = 0;
    int32_t PX = 0, PY = 0;
    int32_t CR = 0, CG = 0, CB = 0, CurCol = 0;
    PixelArray PixelData; // channel, column, row; filled for Blur
    std::array<double, 361> SinTab{};
    std::array<double, 361> CosTab{};
    int32_t LastX = 0, LastY = 0, StartX = 0, StartY = 0;
    int32_t PolyFirstX = 0, PolyFirstY = 0, PolyLastX = 0, PolyLastY = 0;
    bool PolyStarted = false, PolyHasLast = false;
    int32_t MouseX = 0, MouseY = 0;
    bool IsBitmap = false;
    QString CurFile;
    double SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0, MoveX = 0, MoveY = 0;
    bool SelVisible = false, SelMoving = false;
    // The pen width the shown frame was drawn with; it is removed with the same width.
    int SelFrameWidth = 1;
    bool CursorsOK = false;

    // The undo copy: picUndo becomes the canvas image, at the canvas's size. A shown
    // selection frame is not part of it.
    void SaveUndo();
    // The canvas image as the picture is, without a shown selection frame.
    QImage pictureWithoutFrame() const;

    // The selection frame on the canvas at the stored corners: drawn with the canvas's pen
    // width (which is remembered), removed with the width it was drawn with.
    void drawSelectionFrame();
    void removeSelectionFrame();
    // Removing a shown frame, as the tool bar and the lists do it.
    void hideSelection();
    // The whole picture was replaced: a shown frame is gone with the old picture.
    void forgetSelection();
    // picNew, sized to the canvas, painted over it; IsBitmap becomes false. A shown
    // selection frame goes with the old picture.
    void clearCanvas();
    // The sine and cosine tables, index taken as radians.
    void fillTables();
};

// Draws a selection frame once on a box: an inverting solid outline with the corners given.
// Drawing it a second time in the same place, with the same width, removes it.
void DrawSelFrame(PictureBox &box, double x1, double y1, double x2, double y2, int width);

// Exchanges two values.
template <typename T> void SwapValues(T &a, T &b)
{
    T t = a;
    a = b;
    b = t;
}

// Puts the corners in order (changing the caller's values), then tests whether the point
// lies strictly inside: a point on the outline is outside.
bool PointInRect(double x, double y, double &x1, double &y1, double &x2, double &y2);

// True when the path names a file or folder the file system can report on.
bool FileExists(const QString &path);

// Whether a file begins with the two bytes "BM"; false when it cannot be read.
bool startsAsBitmap(const QString &path);

// A scroll bar's maximum for a canvas side: the side less 5, kept at 0 or more and inside
// the 16-bit range of the bar.
int scrollMaximum(int side);

} // namespace quillon
