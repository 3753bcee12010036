/*
 * Builds the rotation dialog and runs its two actions. Both take the angle from the editable list
 * and do nothing if its text is not one of the entries. The preview rotates the canvas picture
 * into the dialog's own m_prev, while Rotate works on the canvas itself and then hides the dialog.
 * Both report to the same progress bar.
 */
#include "frmrotate.h"

#include "canvasview.h"
#include "core/rotation.h"
#include "core/runtime.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace quillon {

// The design size, 5265 by 2850 twips, less the frame.
frmRotate::frmRotate(ModMisc &misc, QWidget *owner)
    : FormDialog(owner, QStringLiteral("frmRotate"), QStringLiteral("Rotate the Picture"), 5265 - 120,
                 2850 - 450)
    , m(misc)
{

    // Sized before the view is made, because the column of controls on the right is placed from
    // the view's width.
    m_prev.setSize(kit::twipsToPixels(3015), kit::twipsToPixels(2295));
    m_picPrev = new CanvasView(m_prev, this);
    m_picPrev->setObjectName(QStringLiteral("picPrev"));
    m_picPrev->move(4, 4);

    const int left = m_picPrev->x() + m_picPrev->width() + 8, w = width() - left - 4;
    m_lblAngle = new QLabel(QStringLiteral("Angle:"), this);
    m_lblAngle->setObjectName(QStringLiteral("lblAngle"));
    m_lblAngle->setGeometry(left, 4, w, 16);
    m_cboAngle = new QComboBox(this);
    m_cboAngle->setObjectName(QStringLiteral("cboAngle"));
    m_cboAngle->setEditable(true);
    // Pressing Enter on a typed text must not add an entry, as the entries' positions double as
    // degrees.
    m_cboAngle->setInsertPolicy(QComboBox::NoInsert);
    m_cboAngle->setCompleter(nullptr); // a typed text stays as typed
    m_cboAngle->setMaxVisibleItems(12);
    m_cboAngle->setGeometry(left, 20, w, 24);
    m_lblAngle->setBuddy(m_cboAngle);

    auto button = [&](QPushButton *&b, const char *name, const QString &caption, int y) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, y, w, 25);
    };
    button(m_cmdSmallPrev, "cmdSmallPrev", QStringLiteral("Small Preview"), 50);
    button(m_cmdRotate, "cmdRotate", QStringLiteral("Rotate"), 80);
    button(m_cmdCancel, "cmdCancel", QStringLiteral("Cancel"), 110);
    m_ctlRotProgBar = new QProgressBar(this);
    m_ctlRotProgBar->setObjectName(QStringLiteral("ctlRotProgBar"));
    m_ctlRotProgBar->setRange(0, 100);
    m_ctlRotProgBar->setValue(0);
    m_ctlRotProgBar->setTextVisible(false);
    m_ctlRotProgBar->setGeometry(left, height() - 21, w, 17);

    connect(m_cmdSmallPrev, &QPushButton::clicked, this, &frmRotate::smallPreviewClick);
    connect(m_cmdRotate, &QPushButton::clicked, this, &frmRotate::rotateClick);
    // Hides rather than destroys, so the angle and the preview are still there when the dialog is
    // shown again.
    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::hide);

    // Load: the entries 0 to 360, 90 selected.
    for (int i = 0; i <= 360; ++i)
        m_cboAngle->addItem(QString::number(i));
    // The entries were added in order from 0, so index and degrees agree: index 90 is the text
    // "90".
    m_cboAngle->setCurrentIndex(90);
}

// The index found is the angle in degrees. "45" gives 45, while "045", "45.0" and "400" match no
// entry and give -1.
int frmRotate::selectedEntry() const
{
    return m_cboAngle->findText(m_cboAngle->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void frmRotate::showProgress(int percent)
{
    m_ctlRotProgBar->setValue(percent); // it repaints at once when the value moves
}

void frmRotate::smallPreviewClick()
{
    const int entry = selectedEntry();
    if (entry < 0)
        return;
    // m_prev is not cleared first, so what earlier previews drew stays wherever the new one does
    // not paint.
    RotatePicture(m.picMain, m_prev, angleFromDegrees(entry), [this](int p) { showProgress(p); });
}

void frmRotate::rotateClick()
{
    const int entry = selectedEntry();
    if (entry < 0)
        return;
    rotateCanvas(m, angleFromDegrees(entry), [this](int p) { showProgress(p); });
    // Hidden only after the rotation has returned, so the progress bar stays visible while it
    // runs.
    hide();
}

} // namespace quillon
