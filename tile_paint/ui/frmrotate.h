#pragma once

#include "core/modmisc.h"
#include "formdialog.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quillon {

class CanvasView;

// The rotation dialog: an angle from the list, a small preview drawn over the earlier ones,
// and the rotation of the canvas. "Rotate" and "Cancel" only hide it, so it keeps its angle
// and previews; its close box unloads it.
class frmRotate : public FormDialog
{
    Q_OBJECT
public:
    frmRotate(ModMisc &misc, QWidget *owner);

    // The entry the field shows (an entry's text exactly), or -1 for any other text.
    int selectedEntry() const;
    const PictureBox &preview() const { return m_prev; }
    QComboBox *angleList() const { return m_cboAngle; }

private:
    void smallPreviewClick();
    void rotateClick();
    void showProgress(int percent);

    ModMisc &m;
    PictureBox m_prev{White, 0};
    QLabel *m_lblAngle = nullptr;
    QComboBox *m_cboAngle = nullptr;
    QPushButton *m_cmdSmallPrev = nullptr;
    QPushButton *m_cmdRotate = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    CanvasView *m_picPrev = nullptr;
    QProgressBar *m_ctlRotProgBar = nullptr;
};

} // namespace quillon
