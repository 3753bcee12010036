#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include <cstdint>
#include <vector>

namespace quillon {

// A picture box that keeps its drawing: an image plus its drawing state (pen width and line style, drawing mode, fill style and colour, fore colour).
// Colours are 0x00BBGGRR values. Reads outside the picture give -1; writes outside change
// nothing, and lines and shapes are clipped. A size of 0 in either direction is legal.
class PictureBox : public QObject
{
    Q_OBJECT
public:
    enum DrawMode : int { Invert = 6, CopyPen = 13 };
    static constexpr int32_t Invalid = -1;

    explicit PictureBox(uint32_t backColor = 0x00FFFFFF, uint32_t foreColor = 0,
                        QObject *parent = nullptr);

    int width() const { return m_w; }
    int height() const { return m_h; }
    QSize size() const { return QSize(m_w, m_h); }
    // The kept image (null when a side is 0), in the 32-bit RGB format.
    const QImage &image() const { return m_img; }

    // A size change keeps what lies inside the new size; new area takes the back colour.
    void setSize(int w, int h);
    void setWidth(int w) { setSize(w, m_h); }
    void setHeight(int h) { setSize(m_w, h); }
    // Assigning a picture: the box takes its size. Transparent parts show the back colour.
    void setPicture(const QImage &picture);
    // Takes a copy of another box's picture and size, reusing its own memory when it can.
    void copyPictureFrom(const PictureBox &other);
    // No picture: the box keeps its size and shows its back colour only.
    void clearPicture();

    // The pixel's colour, or -1 outside the picture.
    int32_t point(int x, int y) const;
    // One pixel, whatever the pen width (in the drawing mode).
    void setPixel(int x, int y, uint32_t colour);
    // A dot of the pen width.
    void pset(int x, int y, uint32_t colour);
    // A line with the pen; a one-pixel pen leaves out the end point.
    void line(int x1, int y1, int x2, int y2, uint32_t colour);
    // A box with both corners included: the outline with the pen, the inside in the fill
    // style and fill colour.
    void box(int x1, int y1, int x2, int y2, uint32_t colour);
    // A box whose outline and inside both take `colour`.
    void filledBox(int x1, int y1, int x2, int y2, uint32_t colour);
    // A circle of radius r (rounded half to even) around (cx, cy), inside by the fill style.
    void circle(int cx, int cy, double r, uint32_t colour);
    // A cubic curve from p0 through the control points p1 and p2 to p3, with the pen.
    void bezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, uint32_t colour);
    // Paints another picture at (x, y), unscaled; raster operation: copy, or inverted copy.
    void paintPicture(const QImage &src, int x, int y, bool invertSource = false);
    // Copies a part of this picture (outside parts read as the back colour).
    QImage copyArea(const QRect &area) const;

    // The image changed in place (filters, fills working on the pixels directly).
    QImage &pixels() { return m_img; }
    void notifyChanged(const QRect &r = {}) { Q_EMIT changed(r.isNull() ? QRect(0, 0, m_w, m_h) : r); }

    // Drawing state.
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    int drawStyle() const { return m_drawStyle; }
    void setDrawStyle(int s) { m_drawStyle = (s >= 0 && s <= 6) ? s : 0; }
    int drawMode() const { return m_drawMode; }
    void setDrawMode(int m) { m_drawMode = m; }
    int fillStyle() const { return m_fillStyle; }
    void setFillStyle(int s) { m_fillStyle = (s >= 0 && s <= 7) ? s : 0; }
    uint32_t fillColor() const { return m_fillColor; }
    void setFillColor(uint32_t c) { m_fillColor = c; }
    uint32_t foreColor() const { return m_foreColor; }
    void setForeColor(uint32_t c) { m_foreColor = c; }
    uint32_t backColor() const { return m_backColor; }
    void setBackColor(uint32_t c) { m_backColor = c; }

    static QRgb toRgb(uint32_t bgr);
    static uint32_t toBgr(QRgb rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

Q_SIGNALS:
    void changed(const QRect &area);
    // A whole picture was assigned (open, paste, undo), or painted over all of the box.
    void pictureAssigned();
    void sizeChanged(const QSize &size);

private:
    using Points = std::vector<QPoint>;
    struct Dashes;
    void plot(const Points &pts, uint32_t colour);
    void linePoints(Points &out, int x1, int y1, int x2, int y2, bool withEnd, bool styled) const;
    void linePoints(Points &out, int x1, int y1, int x2, int y2, bool withEnd, Dashes &dashes) const;
    void widePolyline(const Points &path, uint32_t colour);
    void applyMask(const uchar *mask, qsizetype stride, const QRect &area, uint32_t colour);
    void circlePoints(Points &out, int cx, int cy, int r) const;
    void fillSpans(int cx, int cy, int r, bool circle, int x1, int y1, int x2, int y2,
                   uint32_t colour, int style);
    template <typename Draw> void widePen(const QRect &bounds, Draw draw, uint32_t colour);
    void applyPixel(QRgb *px, QRgb colour) const;

    int m_w = 0, m_h = 0;
    QImage m_img;
    int m_drawWidth = 1;
    int m_drawStyle = 0;
    int m_drawMode = CopyPen;
    int m_fillStyle = 1;
    uint32_t m_fillColor = 0;
    uint32_t m_foreColor;
    uint32_t m_backColor;
};

} // namespace quillon
