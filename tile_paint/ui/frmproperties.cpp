/*
 * Fills a window with seven lines about the current picture, all in the constructor. The headers
 * come from the current file if it exists and is marked as a bitmap, otherwise from bitmap bytes
 * made from the canvas; bmpLabels turns either result into the texts.
 */
#include "frmproperties.h"

#include "core/bitmapfile.h"
#include "core/bmpinfo.h"
#include "core/modmisc.h"

#include <QLabel>

namespace quillon {

frmProperties::frmProperties(ModMisc &m, const QString &programDir, QWidget *owner)
    : FormDialog(owner, QStringLiteral("frmProperties"), QStringLiteral("Picture - Information"), 5295, 1860)
{
    // These arrays and values below run in parallel: the same index must mean the same label in
    // all three, and both loops count to 7.
    QLabel **labels[] = {&lblPath, &lblSize, &lblHeight, &lblWidth, &lblBitDepth, &lblRLE, &lblPlanes};
    const char *names[] = {"lblPath", "lblSize", "lblHeight", "lblWidth", "lblBitDepth", "lblRLE", "lblPlanes"};
    int y = 2;
    for (int i = 0; i < 7; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setObjectName(QString::fromLatin1(names[i]));
        (*labels[i])->move(4, y);
        // The labels' tops run 2, 19, 36 and so on to 104.
        y += 17;
    }

    BmpInfo info;
    if (FileExists(m.CurFile) && m.IsBitmap) {
        info = readBmpHeaders(m.CurFile);
    } else {
        // The scratch file's headers, made in memory: nothing is written to the program folder.
        m.CurFile = programDir + QStringLiteral("/TEMP.bmp");
        info = parseBmpHeaders(bitmapBytes(m.pictureWithoutFrame()));
    }
    const BmpLabels texts = bmpLabels(m.CurFile, info);
    const QString *values[] = {&texts.path, &texts.size, &texts.height, &texts.width,
                               &texts.bitDepth, &texts.rle, &texts.planes};
    for (int i = 0; i < 7; ++i) {
        (*labels[i])->setText(*values[i]);
        (*labels[i])->adjustSize();
    }
}

} // namespace quillon
