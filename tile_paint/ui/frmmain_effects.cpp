// The effects: the effects list, the items of the "Effects" submenu, the bursts of the
// Hammer and Hook tools and the rotation dialog.
#include "frmmain.h"

#include "frmrotate.h"
#include "core/effects.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QProgressBar>

namespace quillon {

void frmMain::connectEffects()
{
    const std::pair<const char *, Mirror> flips[] = {
        {"mnuFlip1", Mirror::TopBottom}, {"mnuFlip2", Mirror::LeftRight}, {"mnuFlip3", Mirror::Both}};
    for (const auto &[name, mirror] : flips) {
        const Mirror which = mirror;
        connect(item(QString::fromLatin1(name)), &QAction::triggered, this, [this, which] { Flip(m_misc, which); });
    }
    connect(item(QStringLiteral("mnuWave")), &QAction::triggered, this, &frmMain::runWave);
    connect(item(QStringLiteral("mnuRotate")), &QAction::triggered, this, &frmMain::showRotateDialog);
    connect(m_cboEffects, &QComboBox::activated, this, &frmMain::cboEffectsClick);
}

void frmMain::cboEffectsClick(int index)
{
    m_misc.hideSelection();
    if (index == 0)
        return;
    switch (index) {
    case 1: Flip(m_misc, Mirror::TopBottom); break;
    case 2: Flip(m_misc, Mirror::LeftRight); break;
    case 3: Flip(m_misc, Mirror::Both); break;
    case 4: chooseTool(25, false); break;
    case 5: runWave(); break;
    case 6: chooseTool(20, false); break;
    case 7: chooseTool(21, false); break;
    case 8: showRotateDialog(); break;
    default: break;
    }
    m_cboEffects->setCurrentIndex(0);
}

void frmMain::runWave()
{
    // The bar repaints at once when its value moves, so each step shows during the wave.
    const bool done = Wave(m_misc, [this](int p) { setProgress(p); });
    if (!done)
        kit::errorBox(this, QStringLiteral("There is not enough memory for the wave; the picture is unchanged."));
}

void frmMain::showRotateDialog()
{
    showForm(m_frmRotate, [this] { return std::make_unique<frmRotate>(m_misc, this); });
}

frmRotate *frmMain::rotateDialog() const
{
    return m_frmRotate.get();
}

void frmMain::drawBurst(int x, int y)
{
    DrawBurst(m_misc, x, y);
}

} // namespace quillon
