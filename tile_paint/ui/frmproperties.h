#pragma once

#include "formdialog.h"

class QLabel;

namespace quillon {

class ModMisc;

// The picture information window: the headers of the current bitmap file, or of the
// bitmap Save would write for the canvas when the current file is none.
class frmProperties : public FormDialog
{
    Q_OBJECT
public:
    frmProperties(ModMisc &misc, const QString &programDir, QWidget *owner);

    QLabel *lblPath = nullptr;
    QLabel *lblSize = nullptr;
    QLabel *lblHeight = nullptr;
    QLabel *lblWidth = nullptr;
    QLabel *lblBitDepth = nullptr;
    QLabel *lblRLE = nullptr;
    QLabel *lblPlanes = nullptr;
};

} // namespace quillon
