#include "frmeq.h"

#include "core/backgrounds.h"
#include "core/docking.h"
#include "core/runtime.h"
#include "frmmain.h"
#include "module1.h"
#include "skinning.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace mp3 {

namespace {
constexpr int PanelHeightTwips = 1830;
}

Equalizer::Equalizer(frmMain &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("Equalizer"));
    setMouseTracking(true);
    setBackColour(this, 0x000000);
    resize(kit::twipsToPixels(4410), kit::twipsToPixels(1800));

    // Left to right: 8, 7, 6, 5, 4, 3, 1, 9, 10, 11; bar 2 stands apart at the right.
    const int order[] = {8, 7, 6, 5, 4, 3, 1, 9, 10, 11};
    for (int i = 0; i < 10; ++i) {
        auto *bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(QStringLiteral("VScroll%1").arg(order[i]));
        bar->setGeometry(twips(480 + 360 * i, 240, 135, 855));
        VScroll[size_t(order[i] - 1)] = bar;
    }
    VScroll[1] = new QScrollBar(Qt::Vertical, this);
    VScroll[1]->setObjectName(QStringLiteral("VScroll2"));
    VScroll[1]->setGeometry(twips(4080, 120, 255, 1095));
    // The bars keep the default range of the old scroll bar.
    for (QScrollBar *bar : VScroll) {
        bar->setRange(0, 32767);
        useSystemColours(bar);   // not the panel's black
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    }

    Label4 = new QLabel(QStringLiteral("EQUALIZER"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twips(1560, 1200, 1455, 255));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFont(kitFont(QStringLiteral("MS Sans Serif"), 9.75));
    setForeColour(Label4, 0x80FFFF);

    const QFont trebuchet = kitFont(QStringLiteral("Trebuchet MS"), 8.25, true);
    Check1 = new QPushButton(QStringLiteral("Auto"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setGeometry(twips(120, 1320, 735, 195));
    Check1->setFont(trebuchet);
    setBackColour(Check1, 0xE0E0E0);
    setForeColour(Check1, 0x400000);
    Command1 = new QPushButton(QStringLiteral("Presets"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips(120, 1560, 735, 195));
    Command1->setFont(trebuchet);
    setBackColour(Command1, 0xE0E0E0);

    txtLoad = new QLineEdit(this);
    txtLoad->setObjectName(QStringLiteral("txtLoad"));
    txtLoad->setGeometry(twips(120, 2040, 1000, 255));
    txtLoad->hide();

    mnuFile = new QMenu(QStringLiteral("file"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuSkins2 = mnuFile->addAction(QStringLiteral("Skins"));
    mnuSkins2->setObjectName(QStringLiteral("mnuSkins2"));
    connect(mnuSkins2, &QAction::triggered, &m_main, &frmMain::showSkinBrowser);

    // Load steps.
    m_background = builtinBackground(BackgroundOf::Equalizer, skinPictureSize(BackgroundOf::Equalizer));
    ApplySavedSkin(this, m_main.paths(), BackgroundOf::Equalizer, IniKey, IniValue, txtLoad,
                   m_background);
    m_main.values().EqualizerOpen = -1;
    m_main.values().EqualizerShown = -1;
    setGeometry(equalizerDock(m_main.dockFrame(), kit::twipsToPixels(PanelHeightTwips)));
}

Equalizer::~Equalizer() = default;

void Equalizer::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_main.values().EqualizerOpen = 0;
    m_main.values().EqualizerShown = 0;
    hide();
    deleteLater();
}

void Equalizer::closeEvent(QCloseEvent *e)
{
    unload();
    e->accept();
}

void Equalizer::setBackgroundPicture(const QImage &picture)
{
    m_background = picture;
    update();
}

void Equalizer::redock()
{
    setGeometry(equalizerDock(m_main.dockFrame(), height()));
}

void Equalizer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, m_background);
    // The thin fixed border.
    p.setPen(kit::colourFromBgr(0x808080));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Equalizer::mousePressEvent(QMouseEvent *e)
{
    if (childAt(e->position().toPoint()))
        return;
    const bool right = e->button() == Qt::RightButton;
    const QPoint at = e->globalPosition().toPoint();
    Module1::DragForm(this, this, e, [this, right, at] {
        if (right)
            mnuFile->popup(at);
    });
}

void Equalizer::mouseMoveEvent(QMouseEvent *e)
{
    if (Module1::isDragging() || childAt(e->position().toPoint()))
        return;
    redock();
}

} // namespace mp3
