/*
 * Builds the modal form for one warp and turns its five fields into one comma-joined line of the
 * owner's List1. The constructor reads the cell from the owner's Shape4 and the mode from the
 * static Editing, so both must be set before a dialog is made. The caller then fills in
 * destination texts if it has them and runs the dialog. Accepting adds a line, in edit mode after
 * taking out the selected one; cancelling leaves the list as it was.
 */
#include "frmwarp.h"

#include "frmmain.h"
#include "mapcanvas.h"

#include "core/runtime.h"
#include "ui/dialogs.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarrow {

frmWarp::frmWarp(frmMain *owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_owner(owner)
{
    setObjectName(QStringLiteral("frmWarp"));
    setWindowTitle(QStringLiteral("Warp Editor"));
    setModal(true);
    // frmMain keeps these dialogs on the stack, so Qt must not delete them on close.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto rule = [this] {
        auto *f = new QFrame(this);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        return f;
    };
    txtX = edit("txtX");
    txtY = edit("txtY");
    txtMap = edit("txtMap");
    txtDX = edit("txtDX");
    txtDY = edit("txtDY");

    auto *own = new QFormLayout;
    own->addRow(QStringLiteral("Warp X:"), txtX);
    own->addRow(QStringLiteral("Warp Y:"), txtY);
    auto *dest = new QFormLayout;
    dest->addRow(QStringLiteral("Destination Map Name:"), txtMap);
    dest->addRow(QStringLiteral("Destination Warp X:"), txtDX);
    dest->addRow(QStringLiteral("Destination Warp Y:"), txtDY);

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);

    auto *v = new QVBoxLayout(this);
    v->addLayout(own);
    v->addWidget(rule());
    v->addWidget(rule());
    v->addLayout(dest);
    v->addLayout(buttons);
    kit::useDesktopEnterKey(this);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    // The warp's own cell is the one the red box marks.
    const CanvasShape &cell = *owner->Shape4;
    // Pixels become a cell counted from 1: a left edge of 64 gives 64 / 32 + 1 = 3.
    txtX->setText(QString::number(cell.left() / 32 + 1));
    txtY->setText(QString::number(cell.top() / 32 + 1));
    // A new warp's cell is fixed by the box frmMain is stepping through; only an edit may move the
    // warp.
    txtX->setReadOnly(Editing == 0);
    txtY->setReadOnly(Editing == 0);

    // Centred on the screen, not on the editor's window.
    if (QScreen *screen = owner->screen())
        move(screen->availableGeometry().center() - rect().center());

    connect(Command1, &QPushButton::clicked, this, &frmWarp::ok);
    connect(Command2, &QPushButton::clicked, this, &frmWarp::cancel);
}

void frmWarp::ok()
{
    if (kit::isBlankOnly(txtMap->text()) || kit::isBlankOnly(txtDX->text()) || kit::isBlankOnly(txtDY->text())) {
        kit::msgBox(this, QStringLiteral("Please enter all the need info to make the warp."),
                    QMessageBox::Ok, kit::MsgIcon::None, QStringLiteral("Error"));
        // The dialog stays open and keeps what was typed.
        return;
    }
    QListWidget *list = m_owner->List1;
    if (Editing == -1) {
        const int row = list->currentRow();
        if (row >= 0 && list->item(row)->isSelected()) {
            // Without the block, taking the line out would change the selection and run
            // warpHighlight on a neighbouring entry.
            const QSignalBlocker block(list);
            delete list->takeItem(row);
            list->setCurrentRow(-1);
        }
    }
    // The field order is the one warpEdit splits again, as in "3,5,town,7,9". An edited line goes
    // to the end of the list, not back to its old row.
    list->addItem(QStringList{txtX->text(), txtY->text(), txtMap->text(), txtDX->text(), txtDY->text()}
                      .join(u','));
    accept();
}

void frmWarp::cancel()
{
    // Editing outlives the dialog, so the mode is put back to "new warp" here.
    Editing = 0;
    reject();
}

} // namespace tarrow
