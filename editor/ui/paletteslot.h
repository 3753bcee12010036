#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tarrow {

// One 32 by 32 slot of the tile palette; a click on it is reported with its index.
class PaletteSlot : public QWidget
{
    Q_OBJECT

public:
    PaletteSlot(int index, QWidget *parent);

    int index() const { return m_index; }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

Q_SIGNALS:
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_index;
    QImage m_picture;
    bool m_border = false;
};

// A filled square on a palette page that stands behind the chosen slot.
class PageMarker : public QWidget
{
    Q_OBJECT

public:
    PageMarker(const QColor &fill, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_fill;
};

} // namespace tarrow
