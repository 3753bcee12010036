#include "modmisc.h"

#include "core/runtime.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace quillon {

ModMisc::ModMisc()
{
    picMain.setSize(32, 32);
    fillTables();
}

void ModMisc::SaveUndo()
{
    if (picMain.image().isNull())
        picUndo.setSize(picMain.width(), picMain.height());
    else
        picUndo.setPicture(picMain.image());
}

void ModMisc::fillTables()
{
    for (int i = 0; i <= 360; ++i) {
        SinTab[size_t(i)] = std::sin(double(i));
        CosTab[size_t(i)] = std::cos(double(i));
    }
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

bool startsAsBitmap(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    char b[2] = {0, 0};
    if (f.read(b, 2) != 2)
        return false;
    const int value = int(uchar(b[0])) | (int(uchar(b[1])) << 8);
    return value == 19778;
}

int scrollMaximum(int side)
{
    const long long m = kit::roundHalfEven(double(side) - 5);
    if (m < 0)
        return 0;
    return m > 32767 ? 32767 : int(m);
}

} // namespace quillon
