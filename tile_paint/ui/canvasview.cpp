/*
 * Shows a PictureBox on screen and turns Qt mouse events into signals with plain integer button
 * and modifier values. CanvasView follows the box through its sizeChanged and changed signals,
 * WorkArea sends the same kind of signals from a grey ground, and ColourBox is a clickable swatch
 * of one colour.
 */
#include "canvasview.h"

#include "core/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quillon {

int buttonValue(Qt::MouseButtons buttons)
{
    int v = 0;
    if (buttons & Qt::LeftButton)
        v |= 1;
    if (buttons & Qt::RightButton)
        v |= 2;
    if (buttons & Qt::MiddleButton)
        v |= 4;
    return v;
}

int shiftValue(Qt::KeyboardModifiers mods)
{
    int v = 0;
    if (mods & Qt::ShiftModifier)
        v |= 1;
    if (mods & Qt::ControlModifier)
        v |= 2;
    if (mods & Qt::AltModifier)
        v |= 4;
    return v;
}

namespace {
// Floor and not a plain cast, which rounds towards zero: -0.5 must become -1, outside the picture,
// and not column 0.
int px(double v) { return int(std::floor(v)); }
} // namespace

CanvasView::CanvasView(PictureBox &box, QWidget *parent)
    : QWidget(parent), m_box(box)
{
    setMouseTracking(true);
    // Qt then skips clearing the background, which works only while the image covers the whole
    // widget; hence the resizing to the box's size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(box.size());
    connect(&box, &PictureBox::sizeChanged, this, [this](const QSize &s) {
        resize(s);
        update();
    });
    connect(&box, &PictureBox::changed, this, [this](const QRect &r) { update(r); });
}

void CanvasView::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const QImage &img = m_box.image();
    if (img.isNull())
        return;
    const QRect r = e->rect().intersected(img.rect());
    p.drawImage(r.topLeft(), img, r);
}

void CanvasView::mousePressEvent(QMouseEvent *e)
{
    Q_EMIT mouseDown(buttonValue(e->button()), shiftValue(e->modifiers()), px(e->position().x()),
                     px(e->position().y()));
}

void CanvasView::mouseMoveEvent(QMouseEvent *e)
{
    // A move reports all held buttons, so left and right together give 3, while press and release
    // report just the one that changed.
    Q_EMIT mouseMove(buttonValue(e->buttons()), shiftValue(e->modifiers()), px(e->position().x()),
                     px(e->position().y()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent *e)
{
    Q_EMIT mouseUp(buttonValue(e->button()), shiftValue(e->modifiers()), px(e->position().x()),
                   px(e->position().y()));
}

WorkArea::WorkArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);
}

void WorkArea::mousePressEvent(QMouseEvent *e)
{
    Q_EMIT mouseDown(buttonValue(e->button()), shiftValue(e->modifiers()), px(e->position().x()),
                     px(e->position().y()));
}

void WorkArea::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT mouseMove(buttonValue(e->buttons()), shiftValue(e->modifiers()), px(e->position().x()),
                     px(e->position().y()));
}

ColourBox::ColourBox(QWidget *parent)
    : QWidget(parent)
{
}

void ColourBox::setColour(uint32_t bgr)
{
    m_colour = bgr;
    update();
}

void ColourBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(PictureBox::toRgb(m_colour)));
    p.setPen(palette().color(QPalette::Dark));
    // drawRect reaches one pixel beyond the given width and height, so without the -1 the right
    // and bottom edges would be cut off.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColourBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace quillon
