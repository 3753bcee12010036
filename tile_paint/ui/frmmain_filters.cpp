// The pixel filters: the list on the tools toolbar and the "Filters" submenu.
#include "frmmain.h"

#include "core/filters.h"

#include <QAction>
#include <QComboBox>

namespace quillon {

void frmMain::connectFilters()
{
    for (int i = 1; i <= FilterCount; ++i)
        connect(item(QString::fromLatin1(filterTable()[i - 1].menuItem)), &QAction::triggered, this,
                [this, i] { runFilter(i); });
    connect(m_cboFilters, &QComboBox::activated, this, &frmMain::cboFiltersClick);
}

void frmMain::cboFiltersClick(int index)
{
    m_misc.hideSelection(); // before the undo copy, so neither holds the frame
    if (index == 0)
        return;
    runFilter(index);
    m_cboFilters->setCurrentIndex(0);
}

void frmMain::runFilter(int listIndex)
{
    if (listIndex < 1 || listIndex > FilterCount)
        return;
    m_misc.SaveUndo();
    PictureBox &pic = m_misc.picMain;
    // The bar repaints itself at once when its value moves, so a long run shows it going.
    quillon::runFilter(listIndex, pic.pixels(), m_misc.PicW, m_misc.PicH, m_misc.PixelData,
                       [this](int percent) { setProgress(percent); });
    pic.notifyChanged();
}

} // namespace quillon
