#include "kitstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <QWidget>

namespace kit {

namespace {

// A double chevron pointing right (horizontal) or down (vertical), as the extension
// button of a menu or tool bar too narrow for its items shows. Drawn when it is shown:
// every menu bar and tool bar asks for it when made, and most never show it.
class ExtensionIconEngine : public QIconEngine
{
public:
    ExtensionIconEngine(bool vertical, const QColor &color) : m_vertical(vertical), m_color(color) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        p->save();
        p->translate(rect.topLeft());
        p->scale(rect.width() / 16.0, rect.height() / 16.0);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(m_color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        if (m_vertical)
            p->rotate(90), p->translate(0, -16);
        for (int x : {4, 9}) {
            const QPointF chevron[] = {{qreal(x), 4.5}, {x + 3.5, 8.0}, {qreal(x), 11.5}};
            p->drawPolyline(chevron, 3);
        }
        p->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            paint(&p, QRect(QPoint(), size), mode, state);
        }
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return pm;
        // Greyed or highlighted as the style does it for a picture icon.
        QStyleOption opt;
        opt.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pm, &opt);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return size.boundedTo(QSize(16, 16));
    }

    QIconEngine *clone() const override { return new ExtensionIconEngine(m_vertical, m_color); }

private:
    bool m_vertical;
    QColor m_color;
};

QIcon extensionIcon(bool vertical, const QColor &color)
{
    return QIcon(new ExtensionIconEngine(vertical, color));
}

// A small filled triangle centred in the option's rectangle, pointing one way.
void drawArrow(QStyle::PrimitiveElement pe, const QStyleOption *option, QPainter *p)
{
    const QRectF r = option->rect;
    const qreal side = std::max<qreal>(3.0, std::min(r.width(), r.height()) * 0.45);
    const qreal half = side / 2.0, depth = side / 2.0;
    const QPointF c = r.center();
    QPolygonF tri;
    switch (pe) {
    case QStyle::PE_IndicatorArrowUp:
        tri << QPointF(c.x() - half, c.y() + depth / 2) << QPointF(c.x() + half, c.y() + depth / 2)
            << QPointF(c.x(), c.y() - depth / 2);
        break;
    case QStyle::PE_IndicatorArrowDown:
        tri << QPointF(c.x() - half, c.y() - depth / 2) << QPointF(c.x() + half, c.y() - depth / 2)
            << QPointF(c.x(), c.y() + depth / 2);
        break;
    case QStyle::PE_IndicatorArrowLeft:
        tri << QPointF(c.x() + depth / 2, c.y() - half) << QPointF(c.x() + depth / 2, c.y() + half)
            << QPointF(c.x() - depth / 2, c.y());
        break;
    default:
        tri << QPointF(c.x() - depth / 2, c.y() - half) << QPointF(c.x() - depth / 2, c.y() + half)
            << QPointF(c.x() + depth / 2, c.y());
        break;
    }
    const QPalette::ColorGroup group =
        option->state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(option->palette.color(group, QPalette::ButtonText));
    p->drawPolygon(tri);
    p->restore();
}

class KitStyle : public QProxyStyle
{
    // Fusion's panel under a group box's caption: a faint shade with a faint rounded edge.
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *p, const QWidget *widget) const
    {
        constexpr int captionGap = 3;
        int top = captionGap;
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        const QRectF r = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QColor(0, 0, 0, 40));
        p->setBrush(QColor(0, 0, 0, 5));
        p->drawRoundedRect(r, 2, 2);
        p->restore();
    }

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *p,
                       const QWidget *widget) const override
    {
        // Fusion's arrows are picture files, read at the first paint of any combo box,
        // scroll bar or group box.
        if (m_fusion && (pe == PE_IndicatorArrowUp || pe == PE_IndicatorArrowDown
                         || pe == PE_IndicatorArrowLeft || pe == PE_IndicatorArrowRight)) {
            drawArrow(pe, option, p);
            return;
        }
        if (m_fusion && pe == PE_FrameGroupBox) {
            drawGroupBoxFrame(option, p, widget);
            return;
        }
        QProxyStyle::drawPrimitive(pe, option, p, widget);
    }

    QIcon standardIcon(StandardPixmap sp, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (sp == SP_ToolBarHorizontalExtensionButton || sp == SP_ToolBarVerticalExtensionButton) {
            const QColor color = widget ? widget->palette().color(QPalette::ButtonText)
                                        : QApplication::palette().color(QPalette::ButtonText);
            return extensionIcon(sp == SP_ToolBarVerticalExtensionButton, color);
        }
        return QProxyStyle::standardIcon(sp, option, widget);
    }

    bool m_fusion = false;
};

} // namespace

void useKitStyle(QApplication &app)
{
    // The proxy wraps the style the platform chose, so the look stays the desktop's.
    const QString base = app.style()->name();
    auto *style = new KitStyle(base);
    style->m_fusion = base.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    app.setStyle(style);
}

} // namespace kit
