/*
 * Keeps one text per map cell behind a bounds check, so index -1 or 280 reads as empty and writes
 * nothing.
 */
#include "cellcodes.h"

namespace tarrow {

QString CellCodes::text(int index) const
{
    if (index < 0 || index >= CellCount)
        return {};
    return m_cells[static_cast<size_t>(index)];
}

void CellCodes::setText(int index, const QString &text)
{
    if (index < 0 || index >= CellCount)
        return;
    m_cells[static_cast<size_t>(index)] = text;
}

// Scans by index, so the topmost row comes first, left to right.
int CellCodes::firstEmpty() const
{
    for (int i = 0; i < CellCount; ++i) {
        if (m_cells[static_cast<size_t>(i)].isEmpty())
            return i;
    }
    return -1;
}

void CellCodes::clear()
{
    for (QString &s : m_cells)
        s.clear();
}

} // namespace tarrow
