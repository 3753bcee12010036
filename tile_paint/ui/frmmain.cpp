#include "frmmain.h"

#include "canvasview.h"
#include "frmabout.h"
#include "frminstext.h"
#include "frmprint.h"
#include "frmrotate.h"
#include "core/runtime.h"
#include "core/cursorfiles.h"
#include "core/filters.h"
#include "core/toolnames.h"
#include "ui/commondialog.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

namespace quillon {

frmMain::frmMain(const kit::KitPaths &paths, QWidget *parent)
    : QWidget(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Quillon Pro 2.1"));
    setMouseTracking(true);
    m_ctlCommDiag = new kit::CommonDialog(this);
    m_ctlCommDiag->setObjectName(QStringLiteral("ctlCommDiag"));
    m_ctlCommDiag->AcceptMissingFile = true; // Open says "File doesn't exist." itself

    buildToolbars();

    m_picBack = new WorkArea(this);
    m_picBack->setObjectName(QStringLiteral("picBack"));
    m_picBack->move(0, 2 * ToolbarHeight);
    m_picMain = new CanvasView(m_misc.picMain, m_picBack);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    m_picMain->move(0, 0);

    m_scrHorz = new QScrollBar(Qt::Horizontal, this);
    m_scrHorz->setObjectName(QStringLiteral("scrHorz"));
    m_scrVert = new QScrollBar(Qt::Vertical, this);
    m_scrVert->setObjectName(QStringLiteral("scrVert"));
    for (QScrollBar *bar : {m_scrHorz, m_scrVert}) {
        bar->setMinimum(0);
        bar->setMaximum(32767);
        bar->setSingleStep(1);
        bar->setPageStep(10);
    }
    m_scrHorz->resize(100, BarThickness);
    m_scrVert->resize(BarThickness, 100);
    connect(m_scrHorz, &QScrollBar::valueChanged, this,
            [this](int v) { m_picMain->move(-v, m_picMain->y()); });
    connect(m_scrVert, &QScrollBar::valueChanged, this,
            [this](int v) { m_picMain->move(m_picMain->x(), -v); });

    m_progBar = new QProgressBar(this);
    m_progBar->setObjectName(QStringLiteral("ctlProgBar"));
    m_progBar->setRange(0, 100);
    m_progBar->setValue(0);
    m_progBar->setTextVisible(false);
    m_progBar->resize(100, ProgressHeight);

    m_statBar = new QStatusBar(this);
    m_statBar->setObjectName(QStringLiteral("ctlStatBar"));
    m_statBar->setSizeGripEnabled(false);
    m_panelMouse = new QLabel(QStringLiteral("Mouse - Coords"), m_statBar);
    m_panelMouse->setObjectName(QStringLiteral("mnuMouseC"));
    m_panelMouse->setMinimumWidth(120);
    m_panelTool = new QLabel(QStringLiteral("Current Tool"), m_statBar);
    m_panelTool->setObjectName(QStringLiteral("mnuCurTool"));
    m_panelTool->setMinimumWidth(140);
    m_statBar->addWidget(m_panelMouse);
    m_statBar->addWidget(m_panelTool);

    m_picForeCol = new ColourBox(this);
    m_picForeCol->setObjectName(QStringLiteral("picForeCol"));
    m_picForeCol->resize(kit::twipsToPixels(375), kit::twipsToPixels(255));
    m_picBackCol = new ColourBox(this);
    m_picBackCol->setObjectName(QStringLiteral("picBackCol"));
    m_picBackCol->resize(kit::twipsToPixels(375), kit::twipsToPixels(255));

    buildMenus();

    connect(m_picBack, &WorkArea::mouseDown, this, &frmMain::picBackMouseDown);
    connect(m_picBack, &WorkArea::mouseMove, this,
            [this](int, int, int, int) { setPanelText(1, QString()); });
    connectTools();
    connectFilters();
    connectEffects();
    connectDialogs();

    // The design size, 9135 by 7845 twips, less the frame.
    resize(kit::twipsToPixels(9135) - 8, kit::twipsToPixels(7845) - 30);
    formLoad();
}

// The members go first, m_misc among them, and the QWidget base deletes the child widgets after
// that. The canvas view still refers to m_misc.picMain then, so its destruction must not touch the
// picture.
frmMain::~frmMain() = default;

void frmMain::formLoad()
{
    m_misc.SaveUndo();
    m_cboFilters->clear();
    m_cboFilters->addItem(QStringLiteral("Filters"));
    for (int i = 0; i < FilterCount; ++i)
        m_cboFilters->addItem(QString::fromLatin1(filterTable()[i].listEntry));
    m_cboFilters->setCurrentIndex(0);
    m_cboEffects->clear();
    m_cboEffects->addItems({QStringLiteral("Effects"), QStringLiteral("Flip1"), QStringLiteral("Flip2"),
                            QStringLiteral("Flip3"), QStringLiteral("Replace Color"), QStringLiteral("Wave"),
                            QStringLiteral("Hammer"), QStringLiteral("Hook"), QStringLiteral("Rotate")});
    m_cboEffects->setCurrentIndex(0);
    m_misc.fillTables();
    m_misc.CursorsOK = CursorsPresent(m_paths.programDir());
    m_misc.ForeCol = 0;
    m_misc.BackCol = 255;
    m_picBackCol->setColour(255);
    m_picForeCol->setColour(0);
    m_misc.RgnFillStyle = 0;
    m_misc.CurTool = 1;
    m_misc.picMain.setFillStyle(0);
    m_misc.picMain.setDrawStyle(0);
    ResetScrollBars();
    ShowToolName();
}

void frmMain::ResetScrollBars()
{
    PictureBox &pic = m_misc.picMain;
    m_scrHorz->setValue(0);
    m_scrHorz->setMaximum(scrollMaximum(pic.width()));
    m_scrVert->setValue(0);
    m_scrVert->setMaximum(scrollMaximum(pic.height()));
    // A bar already at 0 sends no valueChanged, so the canvas is moved here as well.
    m_picMain->move(-m_scrHorz->value(), -m_scrVert->value());
    m_misc.PicW = pic.width();
    m_misc.PicH = pic.height();
}

void frmMain::ShowToolName()
{
    setPanelText(2, toolName(m_misc.CurTool));
}

QString frmMain::panelText(int panel) const
{
    return panel == 1 ? m_panelMouse->text() : m_panelTool->text();
}

// Any number other than 1 means panel 2, here and in panelText.
void frmMain::setPanelText(int panel, const QString &text)
{
    (panel == 1 ? m_panelMouse : m_panelTool)->setText(text);
}

void frmMain::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layoutControls();
}

// The work area is sized first and the other parts read its real size, so they stay attached to it
// even after a skipped step. In a window of 601 by 493 it gets 601 - 17 = 584 wide and 493 - (56 +
// 17 + 22 + 17) = 381 high. It starts at 56, so the horizontal bar lands at 437, the progress bar
// at 454 and the status bar at 471, without a gap.
void frmMain::layoutControls()
{
    const int W = width(), H = height();
    m_ctlToolBar->setGeometry(0, 0, W, ToolbarHeight);
    m_ctlTools->setGeometry(0, ToolbarHeight, W, ToolbarHeight);
    m_statBar->setGeometry(0, H - StatusHeight, W, StatusHeight);

    // Each step stands alone; one that would give a negative size is skipped.
    const int backW = W - m_scrVert->width();
    if (backW >= 0)
        m_picBack->resize(backW, m_picBack->height());
    const int backH = H - (2 * m_ctlTools->height() + m_progBar->height() + m_statBar->height()
                           + m_scrHorz->height());
    if (backH >= 0)
        m_picBack->resize(m_picBack->width(), backH);
    m_scrVert->setGeometry(m_picBack->width(), m_picBack->y(), m_scrVert->width(), m_picBack->height());
    m_scrHorz->setGeometry(0, 2 * m_ctlTools->height() + m_picBack->height(), m_picBack->width(),
                           m_scrHorz->height());
    m_progBar->setGeometry(0, m_scrHorz->y() + m_scrHorz->height(),
                           m_picBack->width() + m_scrVert->width(), m_progBar->height());
    m_picBackCol->move(m_scrHorz->width() - m_picBackCol->width(), H - (m_picBackCol->height() + 5));
    m_picForeCol->move(m_picBackCol->x() - (m_picForeCol->width() + 5), m_picBackCol->y());
    // The colour boxes lie over the status bar, their sibling, and must stay above it to be seen.
    m_picForeCol->raise();
    m_picBackCol->raise();
}

void frmMain::mouseMoveEvent(QMouseEvent *e)
{
    setPanelText(1, QString());
    QWidget::mouseMoveEvent(e);
}

// The point of a right press becomes the new picture size: a press at 200, 150 gives 200 by 150.
// The undo picture takes the same size, and ResetScrollBars follows because it reads the new one.
void frmMain::picBackMouseDown(int button, int, int x, int y)
{
    if (button != 2)
        return;
    m_misc.picMain.setSize(x, y);
    m_misc.picUndo.setSize(x, y);
    m_misc.IsBitmap = false;
    ResetScrollBars();
}

void frmMain::command1Click()
{
    m_misc.picMain.setHeight(32);
    m_misc.picMain.setWidth(32);
}

} // namespace quillon
