#pragma once

#include "modmisc.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace quillon {

// What the tools need from the window around the canvas.
class ToolHost
{
public:
    virtual ~ToolHost() = default;
    virtual void showCanvasMenu() {}                   // the pop-up menu mnuPopup at the pointer
    virtual void showTextDialog() {}                   // the text window, modal
    virtual void drawBurst(int x, int y) { (void)x; (void)y; }
    virtual void foreColourShown(uint32_t colour) { (void)colour; }
    virtual void backColourShown(uint32_t colour) { (void)colour; }
    virtual void setProgress(int percent) { (void)percent; }
    virtual void setCoordinates(const QString &text) { (void)text; }
    virtual void setToolCursor(const QString &fileName) { (void)fileName; }
    virtual void putOnClipboard(const QImage &picture) { (void)picture; }
};

// The canvas tools: what a press, a move and a release on the canvas do for each tool
// code, on the program-wide state. Buttons 1 left, 2 right, 4 middle; shift 1 Shift,
// 2 Ctrl, 4 Alt.
class CanvasTools
{
public:
    CanvasTools(ModMisc &misc, ToolHost &host) : m(misc), m_host(host) {}

    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);

    // Fills the connected area of `colour` at (x, y) with BackCol in the fill style.
    void FloodFillAt(uint32_t colour, int32_t fillStyle, double x, double y);
    // Every pixel of the working size that has the colour at (x, y) becomes ForeCol.
    void replaceColour(int x, int y);
    // 26 dots of ForeCol around (x, y), offsets from the program's generator.
    void spray(int x, int y);

private:
    void polygonPress(int shift, int x, int y);
    void selectionPress(int x, int y);
    void selectionMove(int x, int y);
    void selectionRelease(int shift);
    void progress(int percent);

    ModMisc &m;
    ToolHost &m_host;
    int m_lastProgress = -1;
};

// The pen width typed as an answer: a number rounded half to even into the 16-bit range;
// 0 for an empty answer, a text that is no number, or a number outside the range.
int penWidthFromAnswer(const QString &answer);

} // namespace quillon
