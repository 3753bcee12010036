/*
 * Looks tool names up in a fixed table indexed by code minus one.
 */
#include "toolnames.h"

namespace quillon {

QString toolName(int code)
{
    static const char *const names[] = {
        "Pencil", "Star", "Horizontal Line", "Vertical Line", "Cross", "Diagonal Cross",
        "Diagonal Line (\\)", "Diagonal Line (/)", "Userdefined Polygon", "Text",
        "Straight Line", "Brush", "Polygon", "Rect", "Circle", "Filled Rect", "Filled Circle",
        "Fill Region", "Erase", "Hammer", "Hook", "Copy", "Cut", "Choose Color", "Replace Color",
    };
    // The bounds must match the table: code 1 reads index 0, Pencil, and 25 reads index 24,
    // Replace Color.
    if (code < 1 || code > 25)
        return {};
    return QString::fromLatin1(names[code - 1]);
}

} // namespace quillon
