#pragma once

#include <QWidget>

#include <cstdint>

namespace quillon {

class PictureBox;

// Mouse buttons and shift keys as the handlers receive them: 1 left, 2 right, 4 middle;
// 1 Shift, 2 Ctrl, 4 Alt.
int buttonValue(Qt::MouseButtons buttons);
int shiftValue(Qt::KeyboardModifiers mods);

// A widget that shows a picture box at its own size and reports the mouse in its pixels.
class CanvasView : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasView(PictureBox &box, QWidget *parent = nullptr);
    PictureBox &box() { return m_box; }

Q_SIGNALS:
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);
    void mouseUp(int button, int shift, int x, int y);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    PictureBox &m_box;
};

// The work area behind the canvas: reports presses and moves beside the canvas.
class WorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit WorkArea(QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseDown(int button, int shift, int x, int y);
    void mouseMove(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};

// A small box that shows a colour and reports clicks.
class ColourBox : public QWidget
{
    Q_OBJECT
public:
    explicit ColourBox(QWidget *parent = nullptr);
    void setColour(uint32_t bgr);
    uint32_t colour() const { return m_colour; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    uint32_t m_colour = 0;
};

} // namespace quillon
