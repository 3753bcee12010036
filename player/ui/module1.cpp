/*
 * Moves a window by watching the mouse events of the widget that was pressed. DragForm either runs
 * the callback at once or creates a filter object on that widget, which shifts the window until
 * the left button is released or the widget is hidden. A shared counter of running drags lets
 * isDragging answer for all windows.
 */
#include "module1.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace mp3::Module1 {

namespace {

// Each filter adds one when made and takes one off once, in finish() or, if it is destroyed in
// mid-drag, in the destructor; m_done decides which.
int g_dragging = 0;

class DragFilter : public QObject
{
public:
    DragFilter(QWidget *form, QWidget *source, QPointF startGlobal, std::function<void()> after)
        : QObject(source)
        , m_form(form)
        , m_startGlobal(startGlobal)
        , m_startPos(form->pos())
        , m_after(std::move(after))
    {
        ++g_dragging;
        source->installEventFilter(this);
    }
    ~DragFilter() override
    {
        if (!m_done)
            --g_dragging;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (m_done)
            return false;
        if (e->type() == QEvent::MouseMove) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (m_form) {
                const QPointF delta = me->globalPosition() - m_startGlobal;
                // The position is worked out from the start of the drag, so rounding does not add
                // up. A window at (100, 50) whose mouse has gone 10 right and 5 up moves to (110,
                // 45).
                m_form->move(m_startPos + delta.toPoint());
            }
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(e);
            if (me->button() != Qt::LeftButton)
                return true;
            finish();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            return true;
        if (e->type() == QEvent::Hide || e->type() == QEvent::FocusOut) {
            // The press ended somewhere we will not hear of: stop following the mouse.
            if (e->type() == QEvent::Hide)
                finish();
        }
        return false;
    }

private:
    void finish()
    {
        // deleteLater() leaves the object alive for a while, so m_done makes later events pass
        // through. The callback runs last, from a local, and needs no member of the filter.
        m_done = true;
        --g_dragging;
        parent()->removeEventFilter(this);
        auto after = std::move(m_after);
        deleteLater();
        if (after)
            after();
    }

    QPointer<QWidget> m_form;
    QPointF m_startGlobal;
    QPoint m_startPos;
    std::function<void()> m_after;
    bool m_done = false;
};

} // namespace

void DragForm(QWidget *form, QWidget *source, const QMouseEvent *press,
              std::function<void()> afterRelease)
{
    if (!form || !source || !press || press->button() != Qt::LeftButton) {
        if (afterRelease)
            afterRelease();
        return;
    }
    // The source widget owns the filter as its parent, so no pointer is kept here.
    new DragFilter(form, source, press->globalPosition(), std::move(afterRelease));
}

bool isDragging()
{
    return g_dragging > 0;
}

} // namespace mp3::Module1
