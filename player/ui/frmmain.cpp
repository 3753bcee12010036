// The player window: its controls and their connections, its load steps and its picture.
// Transport, bars, docking and the other windows are in the frmmain_*.cpp files beside it.
#include "frmmain.h"

#include "core/backgrounds.h"
#include "core/runtime.h"
#include "form1.h"
#include "frmlist.h"
#include "media/mediaplayer.h"
#include "skinning.h"
#include "ui/commondialog.h"
#include "widgets.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <cstdlib>
#include <optional>
#include <utility>

namespace mp3 {

namespace {

// Holds the one action that ends the program, created on first use and returned by reference so
// that setProgramEnd() can replace it. The default, std::_Exit(0), stops the process at once: no
// destructors run and no open C streams are flushed, so whatever must be kept has to be written
// before.
std::function<void()> &programEnd()
{
    static std::function<void()> end = [] { std::_Exit(0); };
    return end;
}

} // namespace

frmMain::frmMain(const kit::KitPaths &paths, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Mp3 Player"));
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    setMouseTracking(true);
    setBackColour(this, 0xE0E0E0);
    move(kit::twipsToPixels(5370), kit::twipsToPixels(3840));

    MediaPlayer1 = new kit::MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    CommonDialog1 = new kit::CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TimerStepMs);
    Timer1->setTimerType(Qt::PreciseTimer);   // it wakes once for each change it shows
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(TimerStepMs);

    // The order matters: connecting needs the controls to exist, and load() comes after the
    // connections so that its volume setting reaches onVolumeChange().
    buildControls();
    connectControls();
    load();
    Timer1->start();   // one tick shows the position; then it rests until something plays
    Timer2->start();   // the load's volume change stops it before its first tick
    setMarqueeRunning(false);
}

// Sets m_closing before anything else, so that a state change of the player cannot start Timer1
// again. The player and the two windows are deleted here, while this object's members still exist;
// left to the base class, they would go only after those members.
frmMain::~frmMain()
{
    m_closing = true;
    Timer1->stop();
    Timer2->stop();
    m_playerBusy = true;
    delete MediaPlayer1;
    delete m_list;
    delete m_form1;
}

// Creates the controls with their places, ranges and first texts. Nothing is connected to the
// handlers yet, so the values set here start no action.
void frmMain::buildControls()
{
    using G = GlyphButton::Glyph;
    // The captions below are characters that Webdings draws as transport signs, "4" being the play
    // triangle; in another font they would read as plain digits and marks.
    const QFont webdings = kitFont(QStringLiteral("Webdings"), 9.75, true);
    auto transport = [&](QPushButton *&b, const char *name, const QString &caption, G glyph,
                         int left) {
        b = new GlyphButton(caption, glyph, this);
        b->setObjectName(QLatin1String(name));
        // The first five buttons start 360 apart but are 375 wide, so neighbours overlap by 15:
        // the first ends at 120 + 375 = 495 and the second starts at 480.
        b->setGeometry(twips(left, 1440, 375, 255));
        b->setFont(webdings);
    };
    transport(Command4, "Command4", QStringLiteral("7"), G::Previous, 120);
    transport(cmdplay, "cmdplay", QStringLiteral("4"), G::Play, 480);
    transport(Command1, "Command1", QStringLiteral(";"), G::Pause, 840);
    transport(Command7, "Command7", QStringLiteral("<"), G::Stop, 1200);
    transport(Command3, "Command3", QStringLiteral("8"), G::Next, 1560);
    transport(Command5, "Command5", QStringLiteral("5"), G::Open, 2040);

    OptRND = new QPushButton(QStringLiteral("Shuffle"), this);
    OptRND->setObjectName(QStringLiteral("OptRND"));
    OptRND->setCheckable(true);
    OptRND->setGeometry(twips(2520, 1440, 735, 195));
    OptRND->setFont(kitFont(QStringLiteral("Terminal"), 6, true));
    setBackColour(OptRND, kit::ButtonFaceColour);

    OptRes = new GlyphButton(QStringLiteral("Q"), G::Repeat, this);
    OptRes->setObjectName(QStringLiteral("OptRes"));
    OptRes->setCheckable(true);
    OptRes->setGeometry(twips(3360, 1440, 375, 180));

    auto box = [&](QPushButton *&b, const char *name, const QString &caption, int left) {
        b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setGeometry(twips(left, 1200, 255, 195));
        b->setFont(kitFont(QStringLiteral("Terminal"), 6, true));
        setBackColour(b, 0x0000FF);
        setForeColour(b, 0xFFFFFF);
    };
    box(Check1, "Check1", QStringLiteral("PL"), 3600);
    box(Check2, "Check2", QStringLiteral("EQ"), 3960);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(twips(600, 1200, 2775, 135));
    // A range for the time before any track; frmList::playSelected() sets the maximum to the
    // rounded duration.
    Slider1->setRange(0, 10);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(twips(1560, 960, 1095, 135));
    // The range has to be in place before load() sets 1700: in a scroll bar's default range of 0
    // to 99 that value would be cut to 99.
    HScroll1->setRange(0, 2500);
    HScroll1->setPageStep(10);
    HScroll1->setSingleStep(1);
    HScroll1->setTracking(false);   // a change when the thumb is let go; scrolls meanwhile
    HScroll1->setFocusPolicy(Qt::StrongFocus);

    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll2->setGeometry(twips(2880, 960, 1215, 135));
    // The range is even on both sides of 0, so the bar, whose value starts at 0, begins in the
    // middle.
    HScroll2->setRange(-5000, 5000);
    HScroll2->setPageStep(1);
    HScroll2->setSingleStep(1);
    HScroll2->setTracking(false);
    HScroll2->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's keys run against its value by default (Up scrolls back); on these
    // level bars Right and Up raise, Left and Down lower.
    for (QScrollBar *bar : {HScroll1, HScroll2}) {
        bar->setInvertedControls(false);
        bar->setContextMenuPolicy(Qt::NoContextMenu);   // the bars have no menu of their own
    }

    lblTime = new QLabel(QStringLiteral("00:00"), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(twips(480, 360, 615, 255));
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setFont(kitFont(QStringLiteral("Times New Roman"), 8.25, true));
    setBackColour(lblTime, 0xFF0000);
    setForeColour(lblTime, 0x80FFFF);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twips(1560, 360, 2535, 255));
    setBackColour(Picture1, 0x000000);

    // The title is a child of Picture1 and is clipped by it, so it can slide past the strip's
    // edges without covering the controls around it.
    Text6 = new QLabel(QStringLiteral("Label6"), Picture1);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setFont(kitFont(QStringLiteral("Terminal"), 4.5, true));
    setForeColour(Text6, 0x0080FF);
    Text6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTitleLeft(1800);

    // The font before the text: a text box lays out its text at once, in the font it has.
    auto field = [&](QLineEdit *&e, const char *name, const QString &text, QRect r,
                     const std::optional<QFont> &font = std::nullopt) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(r);
        e->setFrame(false);
        if (font)
            e->setFont(*font);
        setBoxText(e, text);
    };
    field(Text2, "Text2", QStringLiteral("------"), twips(480, 600, 735, 255),
          kitFont(QStringLiteral("Times New Roman"), 8.25, false, true));
    Text2->setContextMenuPolicy(Qt::NoContextMenu);   // its right button opens the player's menu
    setBackColour(Text2, 0x000000);
    setForeColour(Text2, 0xC0C0C0);
    field(Text5, "Text5", QStringLiteral("128"), twips(1680, 720, 375, 195),
          kitFont(QStringLiteral("Terminal"), 6, true));
    Text5->setReadOnly(true);
    Text5->setCursor(Qt::ArrowCursor);
    setBackColour(Text5, 0x0080FF);
    field(Text4, "Text4", QStringLiteral("49"), twips(2520, 720, 375, 195),
          kitFont(QStringLiteral("Terminal"), 6, true));
    setBackColour(Text4, 0x0080FF);
    // Hidden, but in use: frmList::playSelected() puts the path of the chosen entry here and gives
    // the player the text it reads back.
    field(Text1, "Text1", QString(), twips(120, 2520, 1000, 255));
    Text1->hide();
    field(txtLoad, "txtLoad", QString(), twips(720, 3000, 1000, 255));
    txtLoad->hide();

    auto caption = [&](QLabel *&l, const char *name, const QString &text, int left) {
        l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(twips(left, 720, 375, 135));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(kitFont(QStringLiteral("Terminal"), 6, true));
        setBackColour(l, 0x000000);
        setForeColour(l, 0xC0C0C0);
    };
    caption(Label1, "Label1", QStringLiteral("kbps"), 2040);
    caption(Label2, "Label2", QStringLiteral("khz"), 2880);

    Label5 = new GlyphLabel(QStringLiteral("8"), QStringLiteral("\u2261"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(twips(0, 0, 255, 135));
    Label5->setFont(kitFont(QStringLiteral("Sans"), 6, true));
    setForeColour(Label5, 0x404080);

    Label3 = new GlyphLabel(QStringLiteral("-"), QStringLiteral("\u2013"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twips(3960, 0, 255, 135));
    Label3->setFrameShape(QFrame::Box);
    Label3->setFont(kitFont(QStringLiteral("Sans"), 6));
    setForeColour(Label3, 0xC0C0C0);

    Label4 = new GlyphLabel(QStringLiteral("x"), QStringLiteral("\u2715"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(twips(4200, 0, 255, 255));
    Label4->setFont(kitFont(QStringLiteral("Sans"), 8.25, true));
    setForeColour(Label4, 0x808080);

    // Presses on these labels start a drag and moves over them dock the other windows.
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, Label2, Label5, lblTime, Text2, Text6}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    HScroll1->installEventFilter(this);
    HScroll2->installEventFilter(this);
    Label3->installEventFilter(this);
    Label4->installEventFilter(this);
}

void frmMain::connectControls()
{
    connect(cmdplay, &QPushButton::clicked, this, &frmMain::play);
    connect(Command1, &QPushButton::clicked, this, &frmMain::pause);
    connect(Command7, &QPushButton::clicked, this, &frmMain::stop);
    connect(Command3, &QPushButton::clicked, this, &frmMain::next);
    connect(Command4, &QPushButton::clicked, this, &frmMain::previous);
    connect(Command5, &QPushButton::clicked, this, &frmMain::open);
    // toggled() also comes when code calls setChecked(), not only on a click, so these handlers
    // run whenever the state really changes, and setting the state it already has does nothing.
    connect(OptRND, &QPushButton::toggled, this, &frmMain::shuffleColour);
    connect(Check1, &QPushButton::toggled, this, &frmMain::onCheck1);
    connect(Check2, &QPushButton::toggled, this, &frmMain::onCheck2);
    // Only signals of the user's own actions lead to seek(). The slider's valueChanged() is left
    // unconnected, so code that moves it with setValue() to show the position does not cause a
    // jump in the track.
    connect(Slider1, &QSlider::sliderMoved, this, &frmMain::seek);
    // Covers keys and clicks beside the handle; drags are left out because sliderMoved() reports
    // them. Qt sends this signal before value() is updated, when only sliderPosition() has the new
    // place.
    connect(Slider1, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove && action != QAbstractSlider::SliderNoAction)
            seek();
    });
    connect(Slider1, &QSlider::sliderReleased, this, &frmMain::seek);
    // With tracking off, valueChanged() comes when the thumb is let go or when code sets a value,
    // and sliderMoved() comes during the drag; each bar therefore needs both connections.
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmMain::onVolumeChange);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &frmMain::onVolumeScroll);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmMain::onBalanceChange);
    connect(HScroll2, &QScrollBar::sliderMoved, this, &frmMain::onBalanceScroll);
    connect(MediaPlayer1, &kit::MediaPlayer::endOfStream, this, &frmMain::endOfTrack);
    connect(Timer1, &QTimer::timeout, this, &frmMain::positionTick);
    connect(MediaPlayer1, &kit::MediaPlayer::stateChanged, this, [this] {
        // start(0) asks for a tick on the next pass of the event loop, so a change of state shows
        // at once. It also replaces the timer's interval with 0, which stays until another is set.
        if (!m_closing)
            Timer1->start(0);
    });
    connect(Timer2, &QTimer::timeout, this, &frmMain::marqueeStep);
}

// Gives the window its first state: volume, size, title and picture. It runs once, from the
// constructor.
void frmMain::load()
{
    // The bar still stands at 0, so this is a real change and calls onVolumeChange(); setting the
    // value it already has would send no signal.
    HScroll1->setValue(1700);
    setFixedSize(skinPictureSize(BackgroundOf::Player));
    Text6->setText(QStringLiteral("Artist -Song"));
    // The built-in picture goes in first, so there is one to draw when no saved skin applies.
    m_background = playerBackground();
    ApplySavedSkin(this, m_paths, BackgroundOf::Player, IniKey, IniValue, txtLoad, m_background);
}

// The window keeps the fixed size from load(): a larger picture is cut off at the right and
// bottom, and a smaller one leaves the grey of paintEvent() showing.
void frmMain::setBackgroundPicture(const QImage &picture)
{
    m_background = picture;
    update();
}

void frmMain::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Colours here are blue, green, red; for this grey the order makes no difference. The fill
    // comes first, since the picture may not cover the whole window.
    p.fillRect(rect(), kit::colourFromBgr(0xE0E0E0));
    p.drawImage(0, 0, m_background);
    // The frame around the time display and the rule under the buttons. The window's own
    // palette holds its back colour, so the system window colour comes from the runtime.
    const QPoint topLeft(kit::twipsToPixels(240), kit::twipsToPixels(240));
    // The frame is 1200 wide and 720 high in twips. At 15 twips to the pixel it runs from (16, 16)
    // to (96, 64).
    const QPoint bottomRight(kit::twipsToPixels(1440), kit::twipsToPixels(960));
    const QPoint topRight(bottomRight.x(), topLeft.y()), bottomLeft(topLeft.x(), bottomRight.y());
    p.setPen(kit::colourFromBgr(0xFFFFFF));
    p.drawLine(topLeft, topRight);
    p.drawLine(bottomLeft, bottomRight);
    // Not a plain colour: the high bit marks a system colour by its number, here 5, the window
    // background. It is used for the left and right sides, after white for the top and bottom.
    p.setPen(kit::colourFromBgr(0x80000005));
    p.drawLine(topLeft, bottomLeft);
    p.drawLine(topRight, bottomRight);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(kit::twipsToPixels(120), kit::twipsToPixels(1800), kit::twipsToPixels(4440),
               kit::twipsToPixels(1800));
}

void frmMain::endProgramNow()
{
    // The first pair of brackets fetches the stored action and the second runs it. The default
    // does not return, but a replacement may, so callers should not count on the program being
    // gone afterwards.
    programEnd()();
}

// The action is shared by the whole process and not kept per window; the last one set wins. It
// must not be empty, because calling an empty std::function throws std::bad_function_call.
void frmMain::setProgramEnd(std::function<void()> end)
{
    programEnd() = std::move(end);
}

} // namespace mp3
