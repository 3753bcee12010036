#pragma once

#include <QListWidget>
#include <QStringList>

namespace kit::test {

// The texts of a list box's entries, in order.
inline QStringList listTexts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace kit::test
