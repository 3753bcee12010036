// The secondary windows of the main window: text, printing, picture information, about.
#include "frmmain.h"

#include "frmabout.h"
#include "frminstext.h"
#include "frmprint.h"
#include "frmproperties.h"

#include <QAction>

namespace quillon {

void frmMain::connectDialogs()
{
    connect(item(QStringLiteral("mnuGetPicInfo")), &QAction::triggered, this, &frmMain::showPictureInformation);
    connect(item(QStringLiteral("mnuAbout")), &QAction::triggered, this, &frmMain::showAbout);
}

void frmMain::showTextDialog()
{
    showForm(m_frmInsText, [this] { return std::make_unique<frmInsText>(m_misc, this); });
}

void frmMain::showPrintDialog()
{
    showForm(m_frmPrint, [this] { return std::make_unique<frmPrint>(m_misc, this); });
}

void frmMain::showPictureInformation()
{
    frmProperties form(m_misc, m_paths.programDir(), this);
    form.exec();
}

void frmMain::showAbout()
{
    showForm(m_frmAbout, [this] { return std::make_unique<frmAbout>(this); });
}

} // namespace quillon
