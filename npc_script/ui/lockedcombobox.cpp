#include "lockedcombobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace npc {

LockedComboBox::LockedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Editable through its own line edit: setEditable() would also make the list's pop-up,
    // which this box never shows.
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setReadOnly(true);
}

void LockedComboBox::showPopup()
{
}

void LockedComboBox::keyPressEvent(QKeyEvent *event)
{
    // Focus keys still move on; nothing else reaches the list or the text.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        QComboBox::keyPressEvent(event);
    else
        event->accept();
}

void LockedComboBox::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace npc
