/*
 * Keeps a painted tile picture and draws movable outlines and pictures over it at each repaint, so
 * moving an overlay never damages the tiles. Overlays hold their own state and ask the canvas for
 * a repaint when it changes; paintEvent then draws everything in a fixed order. Grid outlines and
 * NPC pictures live in maps keyed by index, where element 0 is the template that new ones are
 * copied from and is never removed. Mouse and key input is passed on as signals. One picture can
 * be allocated ahead on another thread and is handed over under a mutex.
 */
#include "mapcanvas.h"

#include "core/cellcodes.h"
#include "core/tiles.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <mutex>

namespace tarrow {

CanvasShape::CanvasShape(MapCanvas *canvas, const QColor &border, int borderWidth, Kind kind)
    : m_canvas(canvas), m_border(border), m_borderWidth(borderWidth), m_kind(kind)
{
}

void CanvasShape::setVisible(bool visible)
{
    // An unchanged state asks for no repaint.
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed();
}

void CanvasShape::setGeometry(const QRect &rect)
{
    if (m_rect == rect)
        return;
    m_rect = rect;
    changed();
}

void CanvasShape::setBorderColour(const QColor &colour)
{
    m_border = colour;
    changed();
}

void CanvasShape::changed()
{
    // update() only schedules a paint, so several changes in a row end in one repaint. Without a
    // canvas the shape just keeps its state.
    if (m_canvas)
        m_canvas->update();
}

void CanvasShape::paint(QPainter &p) const
{
    // A visible shape can have no size: warpResize may shrink a box to a width or height of 0.
    if (!m_visible || m_rect.width() <= 0 || m_rect.height() <= 0)
        return;
    // The border lies inside the shape's bounds.
    const double w = m_borderWidth;
    // The pen is centred on its line, so the line moves in by half the pen's width. With a 3 pixel
    // border a 32 pixel box is drawn from 1.5 to 30.5, and the stroke covers 0 to 32.
    const QRectF r = QRectF(m_rect).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(QPen(m_border, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    if (m_kind == Kind::RoundedSquare) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawRoundedRect(r, 4, 4);
        // The painter is shared with the shapes drawn next, which need their straight edges sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
    } else {
        p.drawRect(r);
    }
}

CanvasPicture::CanvasPicture(MapCanvas *canvas, bool stretch)
    : m_canvas(canvas), m_stretch(stretch)
{
}

void CanvasPicture::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    changed();
}

QRect CanvasPicture::geometry() const
{
    // Without stretching, the size in m_rect is ignored once there is an image; only its corner
    // counts. Painting and the tool tip test both use this result.
    if (m_stretch || m_picture.isNull())
        return m_rect;
    return QRect(m_rect.topLeft(), m_picture.size());
}

void CanvasPicture::move(int left, int top)
{
    m_rect.moveTo(left, top);
    changed();
}

void CanvasPicture::setGeometry(const QRect &rect)
{
    m_rect = rect;
    changed();
}

void CanvasPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    changed();
}

void CanvasPicture::changed()
{
    if (m_canvas)
        m_canvas->update();
}

void CanvasPicture::paint(QPainter &p) const
{
    if (!m_visible || m_picture.isNull())
        return;
    p.drawImage(geometry(), m_picture);
}

namespace {

// Guards the one picture kept ready; preparing again before a canvas takes it replaces it.
std::mutex preparedMutex;
QImage prepared;

QImage newPicture()
{
    {
        std::lock_guard lock(preparedMutex);
        // The exchange leaves a null image behind, so a prepared picture goes to one canvas only
        // and the next allocates its own.
        if (!prepared.isNull())
            return std::exchange(prepared, QImage());
    }
    // The pixels are not set yet; the constructor's clearPicture fills them.
    return QImage(CanvasWidth, CanvasHeight, QImage::Format_RGB32);
}

} // namespace

void MapCanvas::preparePicture()
{
    QImage picture(CanvasWidth, CanvasHeight, QImage::Format_RGB32);
    picture.fill(0);   // every page touched
    // Locked only after the slow fill, so a canvas being built waits for no more than the move.
    std::lock_guard lock(preparedMutex);
    prepared = std::move(picture);
}

MapCanvas::MapCanvas(QWidget *parent)
    : QWidget(parent),
      m_picture(newPicture()),
      m_shape2(std::make_unique<CanvasShape>(this, Qt::black, 2)),
      m_shape3(std::make_unique<CanvasShape>(this, QColor(255, 255, 0), 3)),
      m_shape4(std::make_unique<CanvasShape>(this, QColor(255, 0, 0), 3)),
      m_shape5(std::make_unique<CanvasShape>(this, QColor(0, 192, 0), 3)),
      m_shpNPC(std::make_unique<CanvasShape>(this, QColor(255, 128, 0), 3)),
      m_player(std::make_unique<CanvasPicture>(this, false))
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(CanvasWidth, CanvasHeight);
    // Moves are reported even while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt need not erase the background, because paintEvent covers the whole fixed size with the
    // picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clearPicture();

    // Both templates must exist before the first load call, which copies element 0 through at(0).
    m_grid[0] = std::make_unique<CanvasShape>(this, Qt::black, 1, CanvasShape::Kind::RoundedSquare);
    m_npcs[0] = std::make_unique<CanvasPicture>(this, true);
}

MapCanvas::~MapCanvas() = default;

QSize MapCanvas::sizeHint() const
{
    return QSize(CanvasWidth, CanvasHeight);
}

void MapCanvas::drawTile(int code, int column, int row)
{
    drawPicture(floorTile(code), column * TileSize, row * TileSize);
}

void MapCanvas::drawPicture(const QImage &image, int x, int y)
{
    if (image.isNull())
        return;
    // Paints into the kept picture, not the widget, so this may be called outside a paint event;
    // only the touched area is then repainted.
    QPainter p(&m_picture);
    p.drawImage(x, y, image);
    p.end();
    update(QRect(x, y, image.width(), image.height()));
}

void MapCanvas::clearPicture()
{
    m_picture.fill(palette().color(QPalette::Window));
    update();
}

CanvasShape *MapCanvas::shpGrid(int index) const
{
    // Looked up with find, since operator[] would add an empty entry that paintEvent would then
    // dereference.
    const auto it = m_grid.find(index);
    return it == m_grid.end() ? nullptr : it->second.get();
}

CanvasShape &MapCanvas::loadShpGrid(int index)
{
    auto &slot = m_grid[index];
    // An index already loaded is returned as it stands. A new one takes the template's current
    // geometry, colour and visibility.
    if (!slot)
        slot = std::make_unique<CanvasShape>(*m_grid.at(0));
    update();
    return *slot;
}

void MapCanvas::unloadShpGrid(int index)
{
    // Element 0 is refused because later loads copy it; an index that is not loaded changes
    // nothing.
    if (index != 0 && m_grid.erase(index))
        update();
}

CanvasPicture *MapCanvas::imgNPC(int index) const
{
    const auto it = m_npcs.find(index);
    return it == m_npcs.end() ? nullptr : it->second.get();
}

CanvasPicture &MapCanvas::loadImgNPC(int index)
{
    auto &slot = m_npcs[index];
    if (!slot)
        slot = std::make_unique<CanvasPicture>(*m_npcs.at(0));
    update();
    return *slot;
}

void MapCanvas::unloadImgNPC(int index)
{
    if (index != 0 && m_npcs.erase(index))
        update();
}

void MapCanvas::removeImgNPC(int index)
{
    if (index == 0 || !m_npcs.count(index))
        return;
    // Map keys cannot be changed in place, so the map is rebuilt: from 0, 1, 2, 3, removing 2
    // turns 3 into 2. The picture objects themselves are moved over, so pointers to the remaining
    // ones stay valid while their indices may change.
    std::map<int, std::unique_ptr<CanvasPicture>> renumbered;
    for (auto &[i, pic] : m_npcs) {
        if (i == index)
            continue;
        renumbered[i > index ? i - 1 : i] = std::move(pic);
    }
    m_npcs = std::move(renumbered);
    update();
}

int MapCanvas::imgNPCUpperBound() const
{
    // The map is never empty, as element 0 stays; with only the template this gives 0. Unloading
    // can leave gaps, so it is not a count.
    return m_npcs.rbegin()->first;
}

QString MapCanvas::toolTipAt(const QPoint &pos) const
{
    if (m_player->isVisible() && m_player->geometry().contains(pos))
        return m_player->toolTip();
    // The reverse of the paint order, so the topmost picture wins, even when its tip is empty.
    for (auto it = m_npcs.rbegin(); it != m_npcs.rend(); ++it) {
        const CanvasPicture &pic = *it->second;
        if (pic.isVisible() && pic.geometry().contains(pos))
            return pic.toolTip();
    }
    return {};
}

bool MapCanvas::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(e);
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
    // Later items cover earlier ones: NPCs, player, grid, then the boxes with the cursor box on
    // top. toolTipAt depends on the order of the pictures. Hidden items skip themselves in paint.
    for (const auto &[i, pic] : m_npcs)
        pic->paint(p);
    m_player->paint(p);
    for (const auto &[i, shape] : m_grid)
        shape->paint(p);
    m_shape5->paint(p);
    m_shpNPC->paint(p);
    m_shape3->paint(p);
    m_shape4->paint(p);
    m_shape2->paint(p);
}

void MapCanvas::mousePressEvent(QMouseEvent *e)
{
    Q_EMIT mouseDown(e->button(), e->modifiers(), e->position());
}

void MapCanvas::mouseMoveEvent(QMouseEvent *e)
{
    Q_EMIT mouseMoved(e->buttons(), e->position());
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    Q_EMIT mouseUp(e->button(), e->position());
}

void MapCanvas::keyPressEvent(QKeyEvent *e)
{
    // The base handler is not called, so the key stays accepted and does not go on to the parent
    // widget. Auto-repeated presses are reported too.
    Q_EMIT keyDown(e->key());
}

void MapCanvas::keyReleaseEvent(QKeyEvent *e)
{
    Q_EMIT keyUp(e->key());
}

} // namespace tarrow
