/*
 * Supplies helpers and custom widgets for the player's windows: sizes, fonts and palette colours,
 * buttons and labels that draw their own symbols, and a list for browsing folders. The drawing
 * classes keep the caption as the widget's text and paint a symbol or picture in its place,
 * PictureButton only while it is pressed. In FolderList, a double click or Enter leads to setPath,
 * which checks the folder, rebuilds the rows through refill and then emits pathChanged.
 */
#include "widgets.h"

#include "core/runtime.h"
#include "ui/fontwarmup.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace mp3 {

QRect twips(int left, int top, int width, int height)
{
    return {kit::twipsToPixels(left), kit::twipsToPixels(top), kit::twipsToPixels(width),
            kit::twipsToPixels(height)};
}

void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    // setText leaves the cursor at the end, which would scroll a long text to its tail; at 0 its
    // beginning shows.
    box->setCursorPosition(0);
}

QFont kitFont(const QString &family, double points, bool bold, bool italic, bool underline)
{
    const QFont::StyleHint hint =
        family == QStringLiteral("Terminal") ? QFont::TypeWriter : QFont::AnyStyle;
    QFont f(kit::installedFamily(family, hint));
    f.setStyleHint(hint);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

void setBackColour(QWidget *w, uint32_t bgr)
{
    QPalette pal = w->palette();
    const QColor c = kit::colourFromBgr(bgr);
    // Buttons, windows and edit boxes take their background from different roles, so setting all
    // three makes one helper do for each kind.
    pal.setColor(QPalette::Button, c);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void useSystemColours(QWidget *w)
{
    // Starting from the application's palette drops colours set on the widget earlier, so call
    // this before setBackColour or setForeColour.
    QPalette pal = QApplication::palette();
    pal.setResolveMask(~QPalette::ResolveMask(0));   // every role its own, none from the window
    w->setPalette(pal);
}

void setForeColour(QWidget *w, uint32_t bgr)
{
    QPalette pal = w->palette();
    const QColor c = kit::colourFromBgr(bgr);
    pal.setColor(QPalette::ButtonText, c);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

GlyphButton::GlyphButton(const QString &caption, Glyph glyph, QWidget *parent)
    : QPushButton(caption, parent)
    , m_glyph(glyph)
{
    setFocusPolicy(Qt::TabFocus);
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter sp(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    sp.drawControl(QStyle::CE_PushButton, opt);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::ButtonText));
    const QRectF r = QRectF(rect()).adjusted(0, 0, 0, 0);
    // h is the symbol's size, half the shorter side: a 40 by 24 button gives 12, centred on (20,
    // 12). Then tri(20, false) runs from x = 14 to a tip at 26; with left set, dx turns negative
    // and the tip is at 14.
    const double h = std::min(r.height(), r.width()) * 0.5;
    const QPointF c = r.center() + (isDown() ? QPointF(1, 1) : QPointF());
    auto tri = [&](double x, bool left) {
        QPainterPath path;
        const double dx = left ? -h / 2 : h / 2;
        path.moveTo(x - dx, c.y() - h / 2);
        path.lineTo(x + dx, c.y());
        path.lineTo(x - dx, c.y() + h / 2);
        path.closeSubpath();
        p.drawPath(path);
    };
    switch (m_glyph) {
    case Glyph::Play:
        tri(c.x(), false);
        break;
    case Glyph::Pause:
        p.drawRect(QRectF(c.x() - h / 2, c.y() - h / 2, h / 3, h));
        p.drawRect(QRectF(c.x() + h / 6, c.y() - h / 2, h / 3, h));
        break;
    case Glyph::Stop:
        p.drawRect(QRectF(c.x() - h / 2, c.y() - h / 2, h, h));
        break;
    case Glyph::Next:
        tri(c.x() - h / 4, false);
        p.drawRect(QRectF(c.x() + h / 4, c.y() - h / 2, h / 5, h));
        break;
    case Glyph::Previous:
        tri(c.x() + h / 4, true);
        p.drawRect(QRectF(c.x() - h / 4 - h / 5, c.y() - h / 2, h / 5, h));
        break;
    case Glyph::Repeat: {
        QPen pen(palette().color(QPalette::ButtonText), 1.5);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF arc(c.x() - h / 2, c.y() - h / 3, h, h * 2 / 3);
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: starting at
        // 30 and spanning 300 degrees leaves a 60-degree gap on the right, where the arrow head
        // goes.
        p.drawArc(arc, 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::ButtonText));
        QPainterPath head;
        head.moveTo(arc.right() - 1, arc.top() - 2);
        head.lineTo(arc.right() + 2, arc.center().y() - 1);
        head.lineTo(arc.right() - 4, arc.center().y() - 1);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    case Glyph::Open: {
        QPainterPath path;
        path.moveTo(c.x() - h / 2, c.y() + h / 6);
        path.lineTo(c.x(), c.y() - h / 2);
        path.lineTo(c.x() + h / 2, c.y() + h / 6);
        path.closeSubpath();
        p.drawPath(path);
        p.drawRect(QRectF(c.x() - h / 2, c.y() + h / 3, h, h / 5));
        break;
    }
    }
}

PictureButton::PictureButton(const QString &caption, const QImage &downPicture, QWidget *parent)
    : QPushButton(caption, parent)
    , m_down(downPicture)
{
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    if (!isDown()) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    // The picture keeps its proportions: a square one on a 40 by 24 button becomes 24 by 24 and is
    // drawn at x = 8, y = 0.
    const QImage img = m_down.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
}

GlyphLabel::GlyphLabel(const QString &caption, const QString &symbol, QWidget *parent)
    : QLabel(caption, parent)
    , m_symbol(symbol)
{
}

void GlyphLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (frameShape() != QFrame::NoFrame) {
        p.setPen(palette().color(QPalette::WindowText));
        // A one-pixel pen draws one row and one column beyond the rectangle's size; without the -1
        // the right and bottom edges would be cut off.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, m_symbol);
}

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The path is copied out of the item first, because refill deletes every row, this one
        // included.
        setPath(item->data(Qt::UserRole).toString());
    });
}

void FolderList::keyPressEvent(QKeyEvent *e)
{
    // Enter opens the highlighted folder, as a double click does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        setPath(currentItem()->data(Qt::UserRole).toString());
        return;
    }
    QListWidget::keyPressEvent(e);
}

void FolderList::setPath(const QString &path)
{
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return;   // a folder that cannot be read leaves the list where it was
    m_path = QDir::cleanPath(dir.absolutePath());
    refill();
    Q_EMIT pathChanged(m_path);
}

void FolderList::refill()
{
    clear();
    // The chain from the root down to the current folder, then its subfolders.
    QStringList chain;
    QDir d(m_path);
    chain.prepend(d.absolutePath());
    while (d.cdUp())
        chain.prepend(d.absolutePath());
    int depth = 0;
    for (const QString &p : chain) {
        // For /srv/music/rock the rows are "/", "srv", "music" and "rock", indented by 0, 2, 4 and
        // 6 spaces; subfolders follow at 8. The root's dirName is empty, so its path is shown
        // instead.
        const QString name = p == QStringLiteral("/") ? p : QDir(p).dirName();
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++depth;
    }
    // Done before the subfolders are added, so the last row is still the current folder itself.
    setCurrentRow(count() - 1);
    const QStringList subs =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &s : subs) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
        item->setData(Qt::UserRole, QDir(m_path).filePath(s));
    }
}

} // namespace mp3
