#pragma once

#include <QApplication>
#include <QListWidget>

#include <memory>

namespace tarrow {

// Runs `handler` as a list box's click does: when the selection changes, by the user or by
// code, and when the user clicks the entry that is already selected. A mouse press that
// changes the selection is followed by a click on the same entry; that click runs nothing.
template<class Handler>
void onListClick(QListWidget *list, QObject *context, Handler handler)
{
    auto changedByPress = std::make_shared<bool>(false);
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, [=] {
        *changedByPress = QApplication::mouseButtons() != Qt::NoButton;
        handler();
    });
    QObject::connect(list, &QListWidget::itemClicked, context, [=] {
        if (*changedByPress) {
            *changedByPress = false;
            return;
        }
        handler();
    });
}

// The row of the selected entry, or -1.
inline int selectedRow(const QListWidget *list)
{
    const int row = list->currentRow();
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

} // namespace tarrow
