#include "frmmain.h"

#include "core/backgrounds.h"
#include "core/marquee.h"
#include "core/runtime.h"
#include "form1.h"
#include "form2.h"
#include "frmabout.h"
#include "frmeq.h"
#include "frmlist.h"
#include "frmlistentry.h"
#include "frmskin.h"
#include "menus.h"
#include "mp3info.h"
#include "media/mediaplayer.h"
#include "module1.h"
#include "skinning.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include <cstdlib>
#include <utility>
#include <optional>

namespace mp3 {

namespace {

std::function<void()> &programEnd()
{
    static std::function<void()> end = [] { std::_Exit(0); };
    return end;
}

// Shows a window of the program, making it first when it is not loaded.
template <class W, class Parent>
W *showWindow(QPointer<W> &window, Parent &&parent)
{
    if (!window)
        window = new W(std::forward<Parent>(parent));
    window->show();
    window->raise();
    return window;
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

    buildControls();
    connectControls();
    load();
    Timer1->start();   // one tick shows the position; then it rests until something plays
    Timer2->start();   // the load's volume change stops it before its first tick
    setMarqueeRunning(false);
}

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

void frmMain::buildControls()
{
    using G = GlyphButton::Glyph;
    const QFont webdings = kitFont(QStringLiteral("Webdings"), 9.75, true);
    auto transport = [&](QPushButton *&b, const char *name, const QString &caption, G glyph,
                         int left) {
        b = new GlyphButton(caption, glyph, this);
        b->setObjectName(QLatin1String(name));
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
    Slider1->setRange(0, 10);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setGeometry(twips(1560, 960, 1095, 135));
    HScroll1->setRange(0, 2500);
    HScroll1->setPageStep(10);
    HScroll1->setSingleStep(1);
    HScroll1->setTracking(false);   // a change when the thumb is let go; scrolls meanwhile
    HScroll1->setFocusPolicy(Qt::StrongFocus);

    HScroll2 = new QScrollBar(Qt::Horizontal, this);
    HScroll2->setObjectName(QStringLiteral("HScroll2"));
    HScroll2->setGeometry(twips(2880, 960, 1215, 135));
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
    connect(OptRND, &QPushButton::toggled, this, &frmMain::shuffleColour);
    connect(Check1, &QPushButton::toggled, this, &frmMain::onCheck1);
    connect(Check2, &QPushButton::toggled, this, &frmMain::onCheck2);
    connect(Slider1, &QSlider::sliderMoved, this, &frmMain::seek);
    connect(Slider1, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove && action != QAbstractSlider::SliderNoAction)
            seek();
    });
    connect(Slider1, &QSlider::sliderReleased, this, &frmMain::seek);
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmMain::onVolumeChange);
    connect(HScroll1, &QScrollBar::sliderMoved, this, &frmMain::onVolumeScroll);
    connect(HScroll2, &QScrollBar::valueChanged, this, &frmMain::onBalanceChange);
    connect(HScroll2, &QScrollBar::sliderMoved, this, &frmMain::onBalanceScroll);
    connect(MediaPlayer1, &kit::MediaPlayer::endOfStream, this, &frmMain::endOfTrack);
    connect(Timer1, &QTimer::timeout, this, &frmMain::positionTick);
    connect(MediaPlayer1, &kit::MediaPlayer::stateChanged, this, [this] {
        if (!m_closing)
            Timer1->start(0);
    });
    connect(Timer2, &QTimer::timeout, this, &frmMain::marqueeStep);
}

void frmMain::load()
{
    HScroll1->setValue(1700);
    setFixedSize(skinPictureSize(BackgroundOf::Player));
    Text6->setText(QStringLiteral("Artist -Song"));
    m_background = playerBackground();
    ApplySavedSkin(this, m_paths, BackgroundOf::Player, IniKey, IniValue, txtLoad, m_background);
}

void frmMain::setBackgroundPicture(const QImage &picture)
{
    m_background = picture;
    update();
}

void frmMain::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kit::colourFromBgr(0xE0E0E0));
    p.drawImage(0, 0, m_background);
    // The frame around the time display and the rule under the buttons. The window's own
    // palette holds its back colour, so the system window colour comes from the runtime.
    const QPoint topLeft(kit::twipsToPixels(240), kit::twipsToPixels(240));
    const QPoint bottomRight(kit::twipsToPixels(1440), kit::twipsToPixels(960));
    const QPoint topRight(bottomRight.x(), topLeft.y()), bottomLeft(topLeft.x(), bottomRight.y());
    p.setPen(kit::colourFromBgr(0xFFFFFF));
    p.drawLine(topLeft, topRight);
    p.drawLine(bottomLeft, bottomRight);
    p.setPen(kit::colourFromBgr(0x80000005));
    p.drawLine(topLeft, bottomLeft);
    p.drawLine(topRight, bottomRight);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(kit::twipsToPixels(120), kit::twipsToPixels(1800), kit::twipsToPixels(4440),
               kit::twipsToPixels(1800));
}

bool frmMain::isDockingSource(QWidget *w) const
{
    return w == this || w == Label1 || w == Label2 || w == Label5 || w == lblTime
           || w == Text2 || w == Text6;
}

void frmMain::pressOn(QWidget *source, QMouseEvent *e)
{
    const Qt::MouseButton button = e->button();
    const QPoint at = e->globalPosition().toPoint();
    auto menuAt = [this, at](bool show, QMenu *PlaylistMenus::*menu) {
        if (show)
            (playlist()->menus()->*menu)->popup(at);
    };
    if (source == this) {
        Module1::DragForm(this, source, e, [this, button, menuAt] {
            setMarqueeRunning(true);
            Text6->setText(MediaPlayer1->fileName());
            menuAt(button == Qt::RightButton, &PlaylistMenus::mnuFile3);
        });
    } else if (source == Label1 || source == Label2 || source == lblTime || source == Text2
               || source == Text6) {
        Module1::DragForm(this, source, e, [button, menuAt] {
            menuAt(button == Qt::RightButton, &PlaylistMenus::mnuFile3);
        });
    } else if (source == Label5) {
        Module1::DragForm(this, source, e, [menuAt] { menuAt(true, &PlaylistMenus::mnuFile2); });
    }
}

void frmMain::mousePressEvent(QMouseEvent *e)
{
    QWidget *source = childAt(e->position().toPoint());
    if (!source)
        source = this;
    if (source == Text2)
        return;   // handled by the filter
    pressOn(source, e);
}

void frmMain::mouseMoveEvent(QMouseEvent *e)
{
    if (Module1::isDragging())
        return;
    QWidget *source = childAt(e->position().toPoint());
    if (!source)
        source = this;
    if (isDockingSource(source))
        dock();
}

bool frmMain::eventFilter(QObject *watched, QEvent *e)
{
    auto *source = qobject_cast<QWidget *>(watched);
    if (source != this && isDockingSource(source)) {
        if (e->type() == QEvent::MouseButtonPress) {
            pressOn(source, static_cast<QMouseEvent *>(e));
            return source != Text2;   // the text box still takes its press
        }
        if (e->type() == QEvent::MouseMove) {
            if (!Module1::isDragging())
                dock();
            return source != Text2;
        }
        return QWidget::eventFilter(watched, e);
    }
    if ((watched == Label3 || watched == Label4)
               && e->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *label = static_cast<QWidget *>(watched);
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            if (watched == Label3)
                minimizeWindow();
            else
                QTimer::singleShot(0, this, &frmMain::closeWindow);
            return true;
        }
    } else if ((watched == Label3 || watched == Label4)
               && e->type() == QEvent::MouseButtonPress) {
        return true;   // a click target: no drag
    } else if (watched == HScroll1 || watched == HScroll2) {
        if (e->type() == QEvent::FocusIn) {
            setMarqueeRunning(false);
            if (watched == HScroll1)
                Text6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            else
                setTitleLeft(0);
        } else if (e->type() == QEvent::FocusOut) {
            Text6->setAlignment(Qt::AlignCenter);
            setMarqueeRunning(true);
            if (watched == HScroll1) {
                frmList *list = playlist();
                const int i = list->List1->currentRow();
                Text6->setText(i >= 0 ? list->List1->item(i)->text() : QString());
            } else {
                Text6->setText(MediaPlayer1->fileName());
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmMain::dock()
{
    const int below = y() + height();
    if (m_values.EqualizerOpen == -1 && m_eq)
        m_eq->redock();
    if (!m_list)
        return;
    if (m_values.EqualizerOpen == -1)
        m_list->move(x(), below + kit::twipsToPixels(1830));
    else if (m_values.EqualizerOpen == 0)
        m_list->move(x(), below);
}

void frmMain::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || m_closing)
        return;
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    if (m_values.PlaylistShown == -1)
        playlist()->show();
    if (m_values.EqualizerShown == -1)
        showEqualizer();
}

void frmMain::onCheck1(bool checked)
{
    if (checked) {
        playlist()->show();
        m_values.PlaylistShown = -1;
        playlist()->menus()->mnuPlaylist->setChecked(true);
    } else {
        endTheList();
        // The playlist window has just gone, and with it its check mark.
    }
}

void frmMain::onCheck2(bool checked)
{
    if (checked) {
        showEqualizer();
        m_values.EqualizerShown = -1;
        playlist()->menus()->mnuEqualizer->setChecked(true);
    } else {
        endMe();
        if (m_list)
            m_list->menus()->mnuEqualizer->setChecked(false);
    }
}

void frmMain::showEqualizer()
{
    if (!m_eq)
        m_eq = new Equalizer(*this);
    m_eq->show();
}

void frmMain::endMe()
{
    m_values.EqualizerOpen = 0;
    unloadEqualizer();
}

void frmMain::unloadEqualizer()
{
    if (m_eq)
        m_eq->unload();
    m_eq = nullptr;
}

Equalizer *frmMain::loadedEqualizer() const
{
    return m_eq;
}

void frmMain::showSkinBrowser()
{
    showWindow(m_skin, *this);
}

void frmMain::showAbout()
{
    showWindow(m_about, this);
}

void frmMain::showLinks()
{
    showWindow(m_links, this);
}

frmListEntry *frmMain::showListEntry()
{
    return showWindow(m_entry, this);
}

frmSkin *frmMain::loadedSkinBrowser() const
{
    return m_skin;
}

frmAbout *frmMain::loadedAbout() const
{
    return m_about;
}

Form2 *frmMain::loadedLinks() const
{
    return m_links;
}

frmListEntry *frmMain::loadedListEntry() const
{
    return m_entry;
}

void frmMain::saveLoadedPlaylist()
{
    if (!m_list)
        return;
    m_list->saveAutoLists();
    tellAutoListProblem(m_list->autoListProblem());
}

void frmMain::endProgramNow()
{
    programEnd()();
}

void frmMain::setProgramEnd(std::function<void()> end)
{
    programEnd() = std::move(end);
}

void frmMain::minimizeWindow()
{
    showMinimized();
    if (!Check1->isChecked())
        endTheList();
    else if (m_list)
        m_list->hide();
    if (!Check2->isChecked())
        endMe();
    else if (m_eq)
        m_eq->hide();
}

void frmMain::closeWindow()
{
    endMe();
    endTheList();
    for (QWidget *w : std::initializer_list<QWidget *>{m_about, m_entry, m_skin, m_form1, m_links, m_info}) {
        if (w)
            w->close();
    }
    close();
}

void frmMain::closeEvent(QCloseEvent *e)
{
    endTheList();
    endMe();
    m_closing = true;
    if (m_form1)
        m_form1->close();
    // Every other window of the program goes with this one.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            w->close();
    }
    e->accept();
}

frmList *frmMain::playlist()
{
    if (!m_list) {
        m_list = new frmList(*this);
        // Told once the window is in place: the message box runs its own event loop.
        tellAutoListProblem(m_list->autoListProblem());
    }
    return m_list;
}

frmList *frmMain::loadedPlaylist() const
{
    return m_list;
}

Form1 *frmMain::loadedAddDirWindow() const
{
    return m_form1;
}

void frmMain::endTheList()
{
    frmList *list = playlist();
    list->endTheList();
    const QString problem = list->autoListProblem();
    m_list = nullptr;
    tellAutoListProblem(problem);
}

void frmMain::tellAutoListProblem(const QString &text)
{
    if (text.isEmpty() || m_autoListProblemTold)
        return;
    m_autoListProblemTold = true;
    kit::errorBox(this, text);
}

mp3Info *frmMain::fileInfo()
{
    if (!m_info)
        m_info = new mp3Info(*this);
    return m_info;
}

mp3Info *frmMain::loadedFileInfo() const
{
    return m_info;
}

Form1 *frmMain::addDirWindow()
{
    if (!m_form1)
        m_form1 = new Form1(*this);
    return m_form1;
}

void frmMain::setMarqueeRunning(bool running)
{
    // Stopped is interval 0 in the old runtime; here the timer simply stops.
    if (running)
        Timer2->start(TimerStepMs);
    else
        Timer2->stop();
}

bool frmMain::marqueeRunning() const
{
    return Timer2->isActive();
}

void frmMain::setTitleLeft(double twipsLeft)
{
    m_titleLeft = twipsLeft;
    Text6->setGeometry(kit::twipsToPixels(twipsLeft), 0, kit::twipsToPixels(3015),
                       kit::twipsToPixels(255));
}

void frmMain::marqueeStep()
{
    setTitleLeft(nextMarqueeLeft(m_titleLeft));
}

void frmMain::onVolumeChange(int value)
{
    setMarqueeRunning(false);
    setTitleLeft(0);
    onVolumeScroll(value);
}

void frmMain::onVolumeScroll(int value)
{
    MediaPlayer1->setVolume(value - 2500);
    Text6->setText(QStringLiteral("Volume ") + QString::number(value / 25) + QStringLiteral(" %"));
}

namespace {
QString percent(double v)
{
    return QLocale::system().toString(v, 'g', 15);
}
} // namespace

void frmMain::onBalanceChange(int v)
{
    setMarqueeRunning(false);
    const int b = MediaPlayer1->balance();
    if (v > -500 && v < 500) {
        Text6->setText(QStringLiteral("Center"));
    } else if (v < -500) {
        Text6->setText(QStringLiteral("Balance:") + percent(-b / 50.0) + QStringLiteral(" % Left "));
    } else if (v > 500) {
        setTitleLeft(0);
        Text6->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Text6->setText(QStringLiteral("Balance :") + percent(b / 50.0)
                       + QStringLiteral(" % Right "));
    }
    MediaPlayer1->setBalance(v);
}

void frmMain::onBalanceScroll(int v)
{
    const int b = MediaPlayer1->balance();
    if (v > -2500 && v < 2500)
        Text6->setText(QStringLiteral("Center"));
    else if (v < -2500)
        Text6->setText(QStringLiteral("Balance:") + percent(-b / 50.0) + QStringLiteral(" % Left "));
    else if (v > 2500)
        Text6->setText(QStringLiteral("Balance:") + percent(b / 50.0) + QStringLiteral(" % Right "));
    MediaPlayer1->setBalance(v);
}

} // namespace mp3
