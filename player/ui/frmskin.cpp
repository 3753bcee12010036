/*
 * Builds a frameless window of radio buttons, captioned from skinTable(), and puts the chosen
 * skin's pictures on the player, equalizer and playlist windows. Its labels act as buttons: the
 * window is the event filter of its labels and options, and eventFilter() turns their mouse events
 * into hints, dragging, applying and closing. Option and skinTable() share one index, which ties a
 * button to its hover text and its pictures, so their order must agree. Applying opens the target
 * windows first, then loads the pictures, and stores the skin's name only when every picture
 * loaded.
 */
#include "frmskin.h"

#include "core/runtime.h"
#include "core/skins.h"
#include "frmeq.h"
#include "frmlist.h"
#include "frmmain.h"
#include "menus.h"
#include "module1.h"
#include "skinning.h"
#include "widgets.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace mp3 {

namespace {
// The colours are written with blue in the high byte and red in the low one: 0x0080FF is red FF,
// green 80, blue 00. Read as RGB it would come out blue.
constexpr uint32_t Orange = 0x0080FF;
constexpr uint32_t DarkGrey = 0x404040;
constexpr uint32_t PressedGrey = 0x808080;
} // namespace

// The player is both the Qt parent, which owns this window, and m_main, through which the skin is
// applied.
frmSkin::frmSkin(frmMain &main)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint)
    , m_main(main)
{
    setObjectName(QStringLiteral("frmSkin"));
    // Closing destroys the window. The player holds it in a QPointer, which then turns null, so
    // the next showSkinBrowser() builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, moves arrive only while a button is held, and the hint line would not
    // follow the pointer. Each option needs it as well.
    setMouseTracking(true);
    setBackColour(this, 0x000000);
    setFixedSize(kit::twipsToPixels(4920), kit::twipsToPixels(3315));

    // Sets the member passed by reference and installs the filter, which a label needs here
    // because QLabel has no click signal.
    auto label = [&](QLabel *&l, const char *name, const QString &text, QRect r, QWidget *parent) {
        l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(r);
        l->installEventFilter(this);
    };
    label(Label1, "Label1", QStringLiteral(" Skins Browser"), twips(0, 0, 4920, 255), this);
    setBackColour(Label1, 0xC00000);
    setForeColour(Label1, 0xFFFFFF);
    Label1->setFont(kitFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    // Made after Label1, which spans the full width, so it lies on top of the title bar's right
    // end and gets its own clicks.
    Label4 = new GlyphLabel(QStringLiteral("x"), QStringLiteral("\u2715"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twips(4665, 0, 255, 255));
    Label4->setFont(kitFont(QStringLiteral("Sans"), 8.25, true));
    setForeColour(Label4, 0xFFFFFF);
    Label4->installEventFilter(this);

    // The group lets one option be checked at a time. None is checked at the start, so
    // ApplyChosenSkin() has to cope with no choice.
    auto *group = new QButtonGroup(this);
    for (size_t i = 0; i < Option.size(); ++i) {
        const Skin &s = skinTable()[i];
        auto *o = new QRadioButton(QLatin1String(s.caption), this);
        o->setObjectName(QLatin1String(s.option));
        // Rows are 360 twips apart: the third option, i = 2, sits at 480 + 720 = 1200.
        o->setGeometry(twips(240, 480 + int(i) * 360, 2415, 255));
        // White caption on black; the round mark keeps the desktop's colours so it shows.
        useSystemColours(o);
        QPalette pal = o->palette();
        for (auto role : {QPalette::Window, QPalette::Button})
            pal.setColor(role, Qt::black);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(role, Qt::white);
        o->setPalette(pal);
        o->setAutoFillBackground(true);
        o->setMouseTracking(true);
        o->installEventFilter(this);
        group->addButton(o);
        Option[i] = o;
    }

    label(Label6, "Label6", QStringLiteral("Skin Browser"), twips(3030, 1110, 1335, 255), this);
    label(Label2, "Label2", QStringLiteral("OK"), twips(240, 2400, 855, 255), this);
    label(Label5, "Label5", QStringLiteral("APPLY"), twips(1320, 2400, 855, 255), this);
    label(Label3, "Label3", QStringLiteral("CANCEL"), twips(2400, 2400, 855, 255), this);
    for (QLabel *l : {Label6, Label2, Label5, Label3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(kitFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        setBackColour(l, DarkGrey);
        setForeColour(l, Orange);
    }

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(0, 3000, 4920, 315));
    setBackColour(Picture1, DarkGrey);
    // The label is a child of Picture1, so its place is relative to that strip: 4 pixels in from
    // the left, and 8 off the width leaves 4 on the right.
    label(Label7, "Label7", QStringLiteral("Choose a skin from above and click ok or Apply"),
          QRect(4, 0, Picture1->width() - 8, Picture1->height()), Picture1);
    setForeColour(Label7, Orange);

    txtLoad = new QLineEdit(this);
    txtLoad->setObjectName(QStringLiteral("txtLoad"));
    // Never shown; it only carries the skin's name to IniValue.
    txtLoad->hide();

    // Beside the player, so the windows it changes stay in sight.
    move(main.x() + main.width() + 8, main.y());
}

void frmSkin::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Shape1: the orange circle behind "Skin Browser".
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::colourFromBgr(Orange));
    p.drawEllipse(twips(2880, 480, 1635, 1635));
}

void frmSkin::mousePressEvent(QMouseEvent *e)
{
    if (!childAt(e->position().toPoint()))
        Module1::DragForm(this, this, e);
}

// Over bare ground the general hint replaces the hover text that an option left behind.
void frmSkin::mouseMoveEvent(QMouseEvent *e)
{
    if (Module1::isDragging() || childAt(e->position().toPoint()))
        return;
    Label7->setText(QStringLiteral("Choose a skin and then click Ok or Apply"));
}

bool frmSkin::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type t = e->type();
    // The loop does not consume the move, so the radio button still receives it.
    for (size_t i = 0; i < Option.size(); ++i) {
        if (watched == Option[i] && t == QEvent::MouseMove && !Module1::isDragging())
            Label7->setText(QLatin1String(skinTable()[i].hover));
    }
    if (watched == Label1 && t == QEvent::MouseButtonPress) {
        Module1::DragForm(this, Label1, static_cast<QMouseEvent *>(e));
        return true;
    }
    // Radio buttons give null here and so fall through to the base class with the plain labels.
    auto *label = qobject_cast<QLabel *>(watched);
    const bool command = label == Label2 || label == Label5 || label == Label3 || label == Label4;
    if (!command)
        return QWidget::eventFilter(watched, e);
    if (t == QEvent::MouseButtonPress) {
        if (label == Label2 || label == Label5)
            setBackColour(label, PressedGrey);
        return true;
    }
    if (t == QEvent::MouseButtonRelease) {
        // The colour goes back before the release is judged, so a press that is abandoned outside
        // the label does not leave it looking pressed.
        if (label == Label2 || label == Label5)
            setBackColour(label, DarkGrey);
        auto *me = static_cast<QMouseEvent *>(e);
        if (me->button() != Qt::LeftButton || !label->rect().contains(me->position().toPoint()))
            return true;
        // OK applies and closes, APPLY applies and stays open, CANCEL and the cross only close.
        // Deletion on close is deferred to the event loop, so returning afterwards still works.
        if (label == Label2 || label == Label5)
            ApplyChosenSkin();
        if (label != Label5)
            close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void frmSkin::ApplyChosenSkin()
{
    // Both windows are opened even when no option is checked. The equalizer must be loaded before
    // its picture is taken, or the setter below would skip it while the skin still counted as
    // complete.
    m_main.playlist()->show();
    m_main.showEqualizer();
    raise();   // the browser stays in front of the windows it has just opened
    frmList *list = m_main.playlist();
    list->menus()->mnuPlaylist->setChecked(true);
    list->menus()->mnuEqualizer->setChecked(true);

    const Skin *skin = nullptr;
    for (size_t i = 0; i < Option.size() && !skin; ++i) {
        if (Option[i]->isChecked())
            skin = &skinTable()[i];
    }
    if (!skin)
        return;
    // Each window takes its picture when it loads; a picture that fails keeps the one shown.
    bool allLoaded = true;
    const kit::KitPaths &paths = m_main.paths();
    // Each window is tried even after an earlier failure. If the player's picture loads and the
    // equalizer's does not, the player keeps its new picture but the skin's name is not saved.
    auto take = [&](BackgroundOf which, auto &&set) {
        const QImage img = loadSkinPicture(this, paths, *skin, which);
        if (img.isNull())
            allLoaded = false;
        else
            set(img);
    };
    take(BackgroundOf::Player, [&](const QImage &i) { m_main.setBackgroundPicture(i); });
    take(BackgroundOf::Equalizer, [&](const QImage &i) {
        if (Equalizer *eq = m_main.loadedEqualizer())
            eq->setBackgroundPicture(i);
    });
    take(BackgroundOf::Playlist, [&](const QImage &i) { list->setBackgroundPicture(i); });
    // A skin whose pictures are not all there is not stored, so the next start does not
    // report them again.
    if (!allLoaded)
        return;
    txtLoad->setText(QLatin1String(skin->name));
    IniKey = QStringLiteral("load");
    IniValue = txtLoad->text();
    Ini_Write(this, paths, IniKey, IniValue);
}

} // namespace mp3
