/*
 * Draws the palette's slots and the filled square behind the chosen one. A slot only stores its
 * picture and border and asks for a repaint.
 */
#include "paletteslot.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarrow {

PaletteSlot::PaletteSlot(int index, QWidget *parent)
    : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("Image1(%1)").arg(index));
    setFixedSize(32, 32);
}

void PaletteSlot::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PaletteSlot::setBorder(bool border)
{
    if (m_border == border)
        return;
    m_border = border;
    update();
}

void PaletteSlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_picture.isNull())
        p.drawImage(rect(), m_picture);
    if (m_border) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws one pixel beyond the rectangle's size, so 32 becomes 31 to keep the
        // right and bottom edges inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PaletteSlot::mouseReleaseEvent(QMouseEvent *e)
{
    // Letting go outside the slot cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT clicked(m_index);
}

PageMarker::PageMarker(const QColor &fill, QWidget *parent)
    : QWidget(parent), m_fill(fill)
{
    setFixedSize(40, 40);
}

void PageMarker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
}

} // namespace tarrow
