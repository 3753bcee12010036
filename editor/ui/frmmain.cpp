/*
 * Assembles the map editor's main window and brings it to its starting state. The constructor runs
 * the build steps, which create the controls and store them in the public fields, and then arrange
 * places the loose widgets in layouts under one scroll area. Signals are connected after that, and
 * startUp comes last because it needs both the palette slots and the floor tile images. Later,
 * paletteSlot makes further slots on request, eventFilter hides the cursor box over the empty
 * background, and closeEvent takes the program's other windows down with this one.
 */
#include "frmmain.h"

#include "frmgraphics.h"
#include "mapcanvas.h"
#include "paletteslot.h"

#include "core/pictures.h"
#include "core/runtime.h"
#include "core/tiles.h"
#include "ui/fontwarmup.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarrow {

namespace {

// Pixels on each side of the canvas. It sets the size of the holder, the offset of the canvas in
// it and the geometry of the four lines, so they stay in step.
constexpr int LineThickness = 4;

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel *picture(QWidget *parent, const char *name, Decoration which)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(QPixmap::fromImage(decorationPicture(which)));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    return g;
}

// Only a frame's caption is bold: the controls inside keep the window's font. (A style
// sheet would do the same, but it slows the polish of every widget in the window.) The
// caption turns bold once the controls hold their own font: text boxes lay out their text
// at once, and would otherwise do it twice, the first time in a bold font they never show.
void boldCaptionOnly(QGroupBox *g, QFont normal)
{
    // Set outright: a font that sets nothing would still take the frame's weight.
    normal.setBold(false);
    // Reaches only the controls that are already children of the box, so the call belongs after
    // the last one is created.
    for (QWidget *w : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setFont(normal);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
}

// Draws at most the start of a long entry: an entry is laid out whole to be measured and
// drawn, and a sign of millions of characters would hold the window for seconds. The entry
// itself keeps its whole text.
class EntryDelegate : public QStyledItemDelegate
{
public:
    // Counted in QChars. An entry of 4096 is drawn whole; one of 4097 is cut to its first 4096
    // plus an ellipsis.
    static constexpr qsizetype ShownLength = 4096;
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base class fills option->text from the model, so it has to run before the text can
        // be shortened. Only this copy is cut, not the model's data.
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->text.size() > ShownLength)
            option->text = option->text.left(ShownLength) + QChar(0x2026);
    }
};

QListWidget *list(QWidget *parent, const char *name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    // The view does not take ownership of its delegate; passing the list as parent is what frees
    // it.
    l->setItemDelegate(new EntryDelegate(l));
    // A loaded map may hold a hundred thousand entries: the window shows them and takes
    // input at once while the rest of the list is laid out in batches.
    l->setLayoutMode(QListView::Batched);
    return l;
}

} // namespace

frmMain::frmMain(const kit::KitPaths &paths, QWidget *parent)
    : QMainWindow(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Map Editor"));

    // The builders make most of the outer widgets without a parent, and arrange gives them one by
    // putting them into layouts. It therefore runs after them all, and the connections below need
    // the controls to exist as well.
    buildCanvas();
    buildPalette();
    buildCommands();
    buildFrames();
    buildMenus();
    arrange();

    connect(Picture1, &MapCanvas::mouseDown, this, &frmMain::canvasMouseDown);
    connect(Picture1, &MapCanvas::mouseMoved, this, &frmMain::canvasMouseMove);
    connect(Picture1, &MapCanvas::mouseUp, this, &frmMain::canvasMouseUp);
    connect(Command4, &QPushButton::clicked, this, &frmMain::floodWithTile);
    connect(Command16, &QPushButton::clicked, this, &frmMain::toggleGridLines);
    // Exit goes through close(), so the menu entry takes the same path through closeEvent as the
    // window's own close button.
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connectMapCommands();
    setupWarps();
    setupNpcsAndSigns();

    // The tiles come last: main() may still be drawing them on another thread.
    imlFloorTiles = floorTiles();
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    // Reads imlFloorTiles by index, so the list must be filled before this call.
    startUp();
}

// Defined here and not in the header, because the unique_ptr to frmGraphics can only be destroyed
// where that class is complete; the header merely declares it.
frmMain::~frmMain() = default;

void frmMain::buildCanvas()
{
    // The canvas framed by four thick lines.
    m_canvasHolder = new QWidget;
    m_canvasHolder->setObjectName(QStringLiteral("canvasFrame"));
    // One line thickness on each side, so the canvas at (LineThickness, LineThickness) is framed
    // evenly and no line covers its edge cells.
    const int outerW = CanvasWidth + 2 * LineThickness, outerH = CanvasHeight + 2 * LineThickness;
    m_canvasHolder->setFixedSize(outerW, outerH);
    Picture1 = new MapCanvas(m_canvasHolder);
    Picture1->move(LineThickness, LineThickness);

    auto line = [this](const char *name, const QRect &r) {
        auto *f = new QFrame(m_canvasHolder);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(r);
        // A child widget does not paint its palette's background by itself; without this the line
        // would show the holder through it instead of the colour set below.
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, QColor(32, 32, 32));
        f->setPalette(pal);
        return f;
    };
    // The horizontal and vertical lines overlap in the corners, which does not show because they
    // share one colour.
    Line1 = line("Line1", QRect(0, 0, outerW, LineThickness));
    Line2 = line("Line2", QRect(0, outerH - LineThickness, outerW, LineThickness));
    Line3 = line("Line3", QRect(0, 0, LineThickness, outerH));
    Line4 = line("Line4", QRect(outerW - LineThickness, 0, LineThickness, outerH));

    Pic = new QLabel(Picture1);
    Pic->setObjectName(QStringLiteral("Pic"));
    Pic->hide();

    // These five pointers lead into shapes that the canvas holds. They are valid as long as
    // Picture1 is and must not be deleted through these fields.
    Shape2 = &Picture1->shape2();
    Shape3 = &Picture1->shape3();
    Shape4 = &Picture1->shape4();
    Shape5 = &Picture1->shape5();
    shpNPC = &Picture1->shpNPC();
    Picture1->playerImage().setToolTip(QStringLiteral("You"));
    Picture1->playerImage().move(128, 128);
}

void frmMain::buildPalette()
{
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QColor markerColour = kit::colourFromBgr(0x0000C0C0u);
    for (int p = 0; p < PalettePages; ++p) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1Page%1").arg(p + 1));
        // Room for eight columns and eleven rows of slots at a pitch of 600 twips, after a left
        // margin of 240 and a top margin of 720: 5040 by 7320 twips, with 16 pixels added to the
        // height. paletteSlot places the slots by the same numbers, so a change to one needs the
        // other.
        page->setMinimumSize(kit::twipsToPixels(240 + 600 * 8), kit::twipsToPixels(720 + 600 * 11) + 16);
        auto *marker = new PageMarker(markerColour, page);
        marker->setObjectName(QStringLiteral("Shape1(%1)").arg(p));
        marker->hide();
        Shape1[static_cast<size_t>(p)] = marker;
        SSTab1->addTab(page, QString::number(p + 1));
    }
    // Called only to create the slots, which startUp then reads straight from Image1. The pages
    // have to be in the tab widget by now, since each slot takes its page as parent.
    for (int i = 0; i < FloorTileCount; ++i)
        paletteSlot(i);
    SSTab1->setCurrentIndex(0);
}

PaletteSlot *frmMain::paletteSlot(int index)
{
    if (index < 0 || index >= PaletteSlots)
        return nullptr;
    // A reference to the array entry, so that creating the slot below also records it and the next
    // call returns the same object.
    PaletteSlot *&slot = Image1[static_cast<size_t>(index)];
    if (!slot) {
        // The first four pages hold 88, 88, 88 and 16 slots, eight to a row; slot k of row r
        // stands at (240 + 600 k, 720 + 600 r) twips on its page.
        constexpr int PerPage = 88;
        // For index 100 the page is 100 / 88 = 1 and local is 12, so r = 1 and k = 4, which puts
        // the slot at (2640, 1320) twips on the second page. The last index, 279, falls on the
        // fourth page, so the remaining two pages get no slots.
        const int local = index % PerPage, r = local / 8, k = local % 8;
        slot = new PaletteSlot(index, SSTab1->widget(index / PerPage));
        slot->move(kit::twipsToPixels(240 + 600 * k), kit::twipsToPixels(720 + 600 * r));
        // Hidden explicitly, because a child that was never hidden would appear as soon as its
        // page is shown. Whoever wants the slot seen has to call show() on it.
        slot->hide();
        connect(slot, &PaletteSlot::clicked, this, &frmMain::chooseTile);
    }
    return slot;
}

void frmMain::buildCommands()
{
    m_commands = new QWidget;
    m_commands->setObjectName(QStringLiteral("mapCommands"));
    auto *grid = new QGridLayout(m_commands);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    Command4 = button(m_commands, "Command4", QStringLiteral("Flood With Tile"));
    Command6 = button(m_commands, "Command6", QStringLiteral("New Map"));
    Command15 = button(m_commands, "Command15", QStringLiteral("Map Converter"));
    Command7 = button(m_commands, "Command7", QStringLiteral("Run a Map Test"));
    Command8 = button(m_commands, "Command8", QStringLiteral("Stop Test Run"));
    // No test runs at the start, so there is nothing to stop. The menu entry mnuStopTest starts
    // disabled for the same reason.
    Command8->setEnabled(false);
    Command16 = button(m_commands, "Command16", QStringLiteral("Toggle Grid Lines"));
    Command2 = button(m_commands, "Command2", QStringLiteral("Save Map"));
    Command5 = button(m_commands, "Command5", QStringLiteral("Load Map"));
    Command17 = button(m_commands, "Command17", QStringLiteral("another button"));
    // The place in this array is the place in the grid, filled row by row with three to a row:
    // Command8 has i = 4 and stands in row 1, column 1, the middle. The loop's bound of 9 has to
    // follow the array's length.
    QPushButton *order[] = {Command4, Command6, Command15, Command7, Command8, Command16, Command2, Command5, Command17};
    for (int i = 0; i < 9; ++i)
        grid->addWidget(order[i], i / 3, i % 3);

    // Made without a parent; arrange puts it into the right-hand column, and the window owns it
    // from then on.
    lblMap = label(nullptr, "lblMap", QStringLiteral("Unsaved Map"));
    lblMap->setAlignment(Qt::AlignCenter);
    QFont f(kit::installedFamily(QStringLiteral("Arial")));
    f.setPointSizeF(11.25);
    f.setBold(true);
    lblMap->setFont(f);

    // The right-button tools.
    m_rightClick = new QWidget;
    m_rightClick->setObjectName(QStringLiteral("rightClickTools"));
    auto *v = new QVBoxLayout(m_rightClick);
    v->setContentsMargins(4, 4, 4, 4);
    Label8 = label(m_rightClick, "Label8", QStringLiteral("Right Click:"));
    QFont bold = Label8->font();
    bold.setBold(true);
    Label8->setFont(bold);
    // The three options exclude one another because radio buttons with the same parent form a
    // group. Moving one to another parent would let two be checked at once.
    Option1 = new QRadioButton(QStringLiteral("Horizontal Line"), m_rightClick);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Vertical Line"), m_rightClick);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option3 = new QRadioButton(QStringLiteral("Select Tile"), m_rightClick);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setChecked(true);
    v->addWidget(Label8);
    v->addWidget(Option1);
    v->addWidget(Option2);
    v->addWidget(Option3);
    v->addStretch();
}

// Creates the four group boxes and the landscape picture. The boxes have no parent until arrange
// places them, but each control inside is parented to its box at once, so the two always move
// together.
void frmMain::buildFrames()
{
    Frame1 = frame(nullptr, "Frame1", QStringLiteral("Map Info"));
    {
        auto *g = new QGridLayout(Frame1);
        Label1 = label(Frame1, "Label1", QStringLiteral("Name:"));
        txtMapName = new QLineEdit(Frame1);
        txtMapName->setObjectName(QStringLiteral("txtMapName"));
        Label2 = label(Frame1, "Label2", QStringLiteral("Height:"));
        // Starting text only. Both size boxes are read-only, so the user cannot type in them, but
        // code can still set them.
        txtHeight = new QLineEdit(QStringLiteral("14"), Frame1);
        txtHeight->setObjectName(QStringLiteral("txtHeight"));
        txtHeight->setReadOnly(true);
        Label3 = label(Frame1, "Label3", QStringLiteral("Width:"));
        txtWidth = new QLineEdit(QStringLiteral("20"), Frame1);
        txtWidth->setObjectName(QStringLiteral("txtWidth"));
        txtWidth->setReadOnly(true);
        Label4 = label(Frame1, "Label4", QStringLiteral("Music File Name:"));
        txtMusic = new QLineEdit(Frame1);
        txtMusic->setObjectName(QStringLiteral("txtMusic"));
        txtHeight->setMaximumWidth(60);
        txtWidth->setMaximumWidth(60);
        g->addWidget(Label1, 0, 0);
        g->addWidget(txtMapName, 0, 1, 1, 3);
        g->addWidget(Label2, 1, 0);
        g->addWidget(txtHeight, 1, 1);
        g->addWidget(Label3, 1, 2, Qt::AlignRight);
        g->addWidget(txtWidth, 1, 3);
        g->addWidget(Label4, 2, 0);
        g->addWidget(txtMusic, 2, 1, 1, 3);
        Image6 = picture(Frame1, "Image6", Decoration::Compass);
        g->addWidget(Image6, 0, 4, 3, 1);
        // Takes the window's own font as the normal one. Frame1 is the only box treated this way.
        boldCaptionOnly(Frame1, font());
    }

    frmSigns = frame(nullptr, "frmSigns", QStringLiteral("Signs"));
    {
        auto *g = new QGridLayout(frmSigns);
        Command11 = button(frmSigns, "Command11", QStringLiteral("Add A Sign"));
        Command14 = button(frmSigns, "Command14", QStringLiteral("Delete Selected Sign"));
        lstSigns = list(frmSigns, "lstSigns");
        Image4 = picture(frmSigns, "Image4", Decoration::Signpost);
        g->addWidget(Command11, 0, 0);
        g->addWidget(Command14, 1, 0);
        g->addWidget(Image4, 2, 0);
        // The list spans the three rows beside the buttons and the picture, and its column alone
        // has a stretch, so extra width goes to the list. The warp and NPC boxes follow the same
        // pattern.
        g->addWidget(lstSigns, 0, 1, 3, 1);
        g->setColumnStretch(1, 1);
    }

    Frame2 = frame(nullptr, "Frame2", QStringLiteral("Warps"));
    {
        auto *g = new QGridLayout(Frame2);
        Command3 = button(Frame2, "Command3", QStringLiteral("Make A Warp"));
        Command1 = button(Frame2, "Command1", QStringLiteral("Delete Selected Warp"));
        Command13 = button(Frame2, "Command13", QStringLiteral("Clear All Warps"));
        Command12 = button(Frame2, "Command12", QStringLiteral("Make a Screen Mirror Warp"));
        List1 = list(Frame2, "List1");
        Image2 = picture(Frame2, "Image2", Decoration::Warp);
        g->addWidget(Command3, 0, 0);
        g->addWidget(Command1, 1, 0);
        g->addWidget(Command13, 2, 0);
        g->addWidget(Command12, 3, 0);
        g->addWidget(Image2, 0, 1, 4, 1);
        g->addWidget(List1, 0, 2, 4, 1);
        g->setColumnStretch(2, 1);
    }

    Frame3 = frame(nullptr, "Frame3", QStringLiteral("NPCs"));
    {
        auto *g = new QGridLayout(Frame3);
        Command9 = button(Frame3, "Command9", QStringLiteral("Add NPC"));
        Command10 = button(Frame3, "Command10", QStringLiteral("Delete NPC"));
        lstNPCs = list(Frame3, "lstNPCs");
        Image3 = picture(Frame3, "Image3", Decoration::Character);
        g->addWidget(Command9, 0, 0);
        g->addWidget(Command10, 1, 0);
        g->addWidget(Image3, 2, 0);
        g->addWidget(lstNPCs, 0, 1, 3, 1);
        g->setColumnStretch(1, 1);
    }

    Image5 = picture(nullptr, "Image5", Decoration::Landscape);
}

void frmMain::buildMenus()
{
    // Makes a menu entry that can be found by its object name. An empty key sequence leaves the
    // entry without a shortcut.
    auto action = [](QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(keys);
        return a;
    };
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = action(mnuFile, "mnuFileNew", QStringLiteral("&Open A New Map"), QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSep1 = mnuFile->addSeparator();
    mnuSep1->setObjectName(QStringLiteral("mnuSep1"));
    mnuFileExit = action(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    mnuMap = menuBar()->addMenu(QStringLiteral("&Map"));
    mnuMap->setObjectName(QStringLiteral("mnuMap"));
    mnuMapOpen = action(mnuMap, "mnuMapOpen", QStringLiteral("&Open Map"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuMapSave = action(mnuMap, "mnuMapSave", QStringLiteral("&Save Map"), QKeySequence(Qt::CTRL | Qt::Key_S));

    mnuTestRun = menuBar()->addMenu(QStringLiteral("&Test Run"));
    mnuTestRun->setObjectName(QStringLiteral("mnuTestRun"));
    mnuRunTest = action(mnuTestRun, "mnuRunTest", QStringLiteral("&Run A Test"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuStopTest = action(mnuTestRun, "mnuStopTest", QStringLiteral("&Stop the Test"), QKeySequence());
    mnuStopTest->setEnabled(false);

    mnuAddins = menuBar()->addMenu(QStringLiteral("&Add-Ins"));
    mnuAddins->setObjectName(QStringLiteral("mnuAddins"));
    mnuAddinsQuillon = action(mnuAddins, "mnuAddinsQuillon", QStringLiteral("&Quillon"), QKeySequence());
    mnuAddInsFennick = action(mnuAddins, "mnuAddInsFennick", QStringLiteral("&Fennick"), QKeySequence(Qt::CTRL | Qt::Key_W));
}

// Places the canvas at the top left with the map and sign boxes under it, the palette and commands
// in a right column beside both, and the tools, warps and NPCs in a row across the full width
// below. Adding a widget to these layouts also gives it its parent.
void frmMain::arrange()
{
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("background"));
    // Without tracking, Qt reports moves only while a button is held, and eventFilter would not
    // notice the pointer merely passing over the background.
    central->setMouseTracking(true);
    central->installEventFilter(this);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(SSTab1, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addWidget(lblMap);
    right->addWidget(m_commands);
    right->addStretch();

    auto *under = new QHBoxLayout;
    // Equal stretch factors split the width evenly between these two boxes; in the bottom row
    // Frame2 and Frame3 share the spare width 3 to 2.
    under->addWidget(Frame1, 1);
    under->addWidget(frmSigns, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_rightClick);
    bottom->addWidget(Frame2, 3);
    bottom->addWidget(Image5);
    bottom->addWidget(Frame3, 2);

    // The controls keep their size and stand centred in the (maximized) window.
    auto *content = new QGridLayout;
    content->setHorizontalSpacing(12);
    content->addWidget(m_canvasHolder, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // Spans rows 0 and 1, so the tall palette column does not push the boxes under the canvas
    // downwards.
    content->addLayout(right, 0, 1, 2, 1);
    content->addLayout(under, 1, 0);
    content->addLayout(bottom, 2, 0, 1, 2);

    auto *rows = new QHBoxLayout;
    rows->addStretch(1);
    rows->addLayout(content);
    rows->addStretch(1);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addLayout(rows);
    // The only vertical stretch is below the rows, so the content is centred sideways but stays at
    // the top.
    outer->addStretch(1);

    // On a screen smaller than the layout, the window scrolls instead of running off the
    // screen; where the layout fits, the area is the window's inside and shows no bars.
    m_background = central;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("backgroundScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the inner widget grow to the size of the visible area. Without it the widget would keep
    // its own size, and the stretches that centre the content would have no space to share.
    scroll->setWidgetResizable(true);
    scroll->setWidget(central);
    // The window owns the scroll area, which in turn owns the background widget, so m_background
    // is only a borrowed pointer.
    setCentralWidget(scroll);
}

void frmMain::startUp()
{
    // Slots 0 to 30 show the floor tiles; the rest stay hidden and empty.
    for (int i = 0; i < FloorTileCount; ++i) {
        // Reads the array directly, without the check and creation that paletteSlot does. This
        // relies on buildPalette having made these slots.
        PaletteSlot *slot = Image1[static_cast<size_t>(i)];
        slot->setPicture(imlFloorTiles.at(i));
        slot->show();
    }
    // Starts with no tile codes stored for the map.
    txtBoxes.clear();
    // Moves the window to the top of the screen and leaves its horizontal position as it is.
    move(x(), 0);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A move over the window's own background (not over a control) hides the cursor box.
    if (watched == m_background && event->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(event);
        // The position is relative to the watched widget, which is the background itself, so
        // childAt can take it unchanged. The check is needed because a move that a child ignores
        // is passed on to its parent and arrives here too.
        if (!m_background->childAt(me->position().toPoint()))
            Shape2->hide();
    }
    // The event is only observed: the base class decides the result, so the background still
    // receives the move.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program: every other window of it closes too.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Skips this window, whose close is already under way, and windows that are already
        // hidden. The result of close() is not looked at, so a window that refuses does not hold
        // this one open.
        if (w != this && !w->isHidden())
            w->close();
    }
    event->accept();
}

} // namespace tarrow
