/*
 * Gives the secondary windows their fixed size and records when the close box was used, which
 * showForm() reads after exec() to decide whether to destroy the form. It also builds the framed
 * picture views placed on such forms.
 */
#include "formdialog.h"

#include "canvasview.h"
#include "core/picturebox.h"
#include "core/runtime.h"

#include <QCloseEvent>
#include <QFrame>

namespace quillon {

FormDialog::FormDialog(QWidget *owner, const QString &name, const QString &caption, int widthTwips,
                       int heightTwips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(kit::twipsToPixels(widthTwips), kit::twipsToPixels(heightTwips));
}

void FormDialog::closeEvent(QCloseEvent *e)
{
    // Buttons and Escape hide the form without a close event; this is the close box.
    m_unloaded = true;
    QDialog::closeEvent(e);
}

CanvasView *boxedPicture(QWidget *parent, PictureBox &box, const QString &name, const QRect &outer)
{
    constexpr int Border = 2;
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(Border);
    frame->setGeometry(outer);
    // The border takes 2 pixels on each side, so an outer size of 104 by 54 leaves 100 by 50. The
    // view keeps a reference to the box, which must outlive it.
    box.setSize(outer.width() - 2 * Border, outer.height() - 2 * Border);
    auto *view = new CanvasView(box, frame);
    view->setObjectName(name);
    view->move(Border, Border);
    return view;
}

} // namespace quillon
