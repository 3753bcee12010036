#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

namespace tarrow {

class MapCanvas;

// A box outline drawn over the canvas. It is never part of the canvas's picture.
class CanvasShape
{
public:
    enum class Kind { Box, RoundedSquare };

    CanvasShape(MapCanvas *canvas, const QColor &border, int borderWidth, Kind kind = Kind::Box);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int left() const { return m_rect.x(); }
    int top() const { return m_rect.y(); }
    int width() const { return m_rect.width(); }
    int height() const { return m_rect.height(); }
    QRect geometry() const { return m_rect; }
    void setLeft(int left) { setGeometry(QRect(left, top(), width(), height())); }
    void setTop(int top) { setGeometry(QRect(left(), top, width(), height())); }
    void setWidth(int width) { setGeometry(QRect(left(), top(), width, height())); }
    void setHeight(int height) { setGeometry(QRect(left(), top(), width(), height)); }
    void move(int left, int top) { setGeometry(QRect(left, top, width(), height())); }
    void setGeometry(const QRect &rect);

    QColor borderColour() const { return m_border; }
    void setBorderColour(const QColor &colour);
    int borderWidth() const { return m_borderWidth; }
    Kind kind() const { return m_kind; }

    void paint(class QPainter &p) const;

private:
    void changed();

    MapCanvas *m_canvas;
    QRect m_rect{0, 0, 32, 32};
    QColor m_border;
    int m_borderWidth;
    Kind m_kind;
    bool m_visible = false;
};

// A picture placed over the canvas (NPC pictures, the player figure).
class CanvasPicture
{
public:
    CanvasPicture(MapCanvas *canvas, bool stretch);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // A picture that is not stretched takes its image's size.
    QRect geometry() const;
    int left() const { return m_rect.x(); }
    int top() const { return m_rect.y(); }
    int width() const { return geometry().width(); }
    int height() const { return geometry().height(); }
    void move(int left, int top);
    void setGeometry(const QRect &rect);

    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    bool stretches() const { return m_stretch; }

    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &text) { m_toolTip = text; }

    void paint(class QPainter &p) const;

private:
    void changed();

    MapCanvas *m_canvas;
    QRect m_rect{0, 0, 32, 32};
    QImage m_picture;
    QString m_toolTip;
    bool m_stretch;
    bool m_visible = false;
};

// The map canvas: a 640 by 448 picture that keeps what is drawn on it, with the shapes and
// pictures of the editor drawn over it. It reports every mouse press, move and release;
// while a button is held the moves keep coming (Qt's implicit grab), also from outside the
// canvas, so positions can be negative or beyond its size.
class MapCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit MapCanvas(QWidget *parent = nullptr);
    ~MapCanvas() override;

    // Makes the memory of the next canvas's picture ready on the calling thread, so that the
    // window's first canvas does not wait for the system to hand it over page by page.
    static void preparePicture();

    const QImage &picture() const { return m_picture; }
    // Draws floor tile `code` with its top-left corner at (32 x column, 32 x row).
    void drawTile(int code, int column, int row);
    void drawPicture(const QImage &image, int x, int y);
    // Every painted tile vanishes; the shapes and pictures over the canvas stay.
    void clearPicture();

    CanvasShape &shape2() { return *m_shape2; }   // cursor box
    CanvasShape &shape3() { return *m_shape3; }   // warp rectangle
    CanvasShape &shape4() { return *m_shape4; }   // cell under question
    CanvasShape &shape5() { return *m_shape5; }   // sign cell
    CanvasShape &shpNPC() { return *m_shpNPC; }   // NPC rectangle

    // Grid outlines: element 0 is the template; others exist only while loaded.
    CanvasShape *shpGrid(int index) const;
    CanvasShape &loadShpGrid(int index);   // a copy of element 0
    void unloadShpGrid(int index);
    int shpGridCount() const { return static_cast<int>(m_grid.size()); }

    // NPC pictures: element 0 is the hidden template.
    CanvasPicture *imgNPC(int index) const;
    CanvasPicture &loadImgNPC(int index);   // a copy of element 0
    void unloadImgNPC(int index);
    // Removes element `index` and gives each later element the number before it.
    void removeImgNPC(int index);
    int imgNPCUpperBound() const;

    CanvasPicture &playerImage() { return *m_player; }

    // The tool tip of the topmost picture at a canvas position.
    QString toolTipAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPointF &pos);
    void mouseMoved(Qt::MouseButtons buttons, const QPointF &pos);
    void mouseUp(Qt::MouseButton button, const QPointF &pos);
    void keyDown(int key);
    void keyUp(int key);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    QImage m_picture;
    std::unique_ptr<CanvasShape> m_shape2, m_shape3, m_shape4, m_shape5, m_shpNPC;
    std::map<int, std::unique_ptr<CanvasShape>> m_grid;
    std::map<int, std::unique_ptr<CanvasPicture>> m_npcs;
    std::unique_ptr<CanvasPicture> m_player;
};

} // namespace tarrow
