// The two toolbars and the pop-up menu tree of the main window.
#include "frmmain.h"

#include "toolicons.h"

#include "core/filters.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace quillon {

namespace {

// One toolbar button. The key does four jobs: it selects the icon, becomes the action's text and
// object name, and is what the click signal carries, so changing it here also changes what the
// signal's receivers get.
struct Button
{
    const char *key;
    const char *tip;
};

// The buttons stand on the bar in the order of this table, and the separator and the "Make 32x32"
// button follow the last of them.
const Button MainButtons[] = {
    {"cmNew", "Create a new picture"},
    {"cmOpen", "Open a picture"},
    {"cmSave", "Save the Picture to the .bmp-File-Format"},
    {"cmCopy", "Copy a part of the picture to the clipboard"},
    {"cmCut", "Cut out a part of the picture"},
    {"cmPaste", "Paste the content of the clipboard into a new picture"},
    {"cmProps", "Show the Properties - Dialog"},
    {"cmUndo", "Undo the last action"},
    {"cmPrint", "Show the Printing - Dialog"},
};

// The keys reach toolsButtonClicked, not toolBarButtonClicked, so a button moved between the two
// tables also changes its signal. The doubled backslash in one tip shows as a single one.
const Button ToolButtons[] = {
    {"cmPencil", "Draw with a pencil"},
    {"cmStar", "Draw a star"},
    {"cmVertLine", "Draw a vertical line"},
    {"cmHorzLine", "Draw a horizontal line"},
    {"cmDiagLineRL", "Draw a diagonal line (/)"},
    {"cmDiagLineLR", "Draw a diagonal line (\\)"},
    {"cmCross", "Draw a cross"},
    {"cmDiagCross", "Draw a diagonal cross"},
    {"cmPolygon", "Draw a polygon"},
    {"cmGetCol", "Change the drawing color"},
    {"cmErase", "Erase some pixel"},
    {"cmInsertText", "Shows the Insert Text - Dialog."},
    {"cmBrush", "Draw with a brush"},
    {"cmStLine", "Draw a straight line"},
    {"cmFillRgn", "Fill Regions with the drawing - color"},
    {"cmCircRect", "Draw circles or rects"},
};

// One menu entry. The name is the key it is registered and looked up under, while the caption is
// only what the user reads and may repeat: "Filled" stands in both style menus under different
// names.
struct Item
{
    const char *name;
    const char *caption;
};

// Makes an empty bar that can't be dragged or torn off. The icon-only style matters because the
// callers pass the key as the action's text, and a bar that showed text would print "cmNew" under
// the icon. The bar only gets the owner as its parent here; it is not added to a toolbar area.
QToolBar *makeBar(QWidget *owner, const char *name, int height)
{
    auto *bar = new QToolBar(owner);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setFixedHeight(height);
    return bar;
}

} // namespace

// Fills both bars from their tables and creates the filter and effect lists. It has to run before
// connectFilters, which connects to m_cboFilters. The buttons do no work themselves: each reports
// its key by signal, for example "cmUndo" through toolBarButtonClicked.
void frmMain::buildToolbars()
{
    m_ctlToolBar = makeBar(this, "ctlToolBar", ToolbarHeight);
    for (const Button &b : MainButtons) {
        // Made anew in each pass and captured by value below, so every button keeps its own key
        // after the loop has ended.
        const QString key = QString::fromLatin1(b.key);
        QAction *a = m_ctlToolBar->addAction(toolIcon(key), key);
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { Q_EMIT toolBarButtonClicked(key); });
    }
    m_ctlToolBar->addSeparator();
    m_command1 = new QPushButton(QStringLiteral("Make 32x32"), m_ctlToolBar);
    m_command1->setObjectName(QStringLiteral("Command1"));
    // Reachable by the Tab key, but a mouse click does not move the keyboard focus to the button.
    m_command1->setFocusPolicy(Qt::TabFocus);
    m_ctlToolBar->addWidget(m_command1);
    connect(m_command1, &QPushButton::clicked, this, &frmMain::command1Click);

    m_ctlTools = makeBar(this, "ctlTools", ToolbarHeight);
    for (const Button &b : ToolButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction *a = m_ctlTools->addAction(toolIcon(key), key);
        a->setObjectName(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        connect(a, &QAction::triggered, this, [this, key] { Q_EMIT toolsButtonClicked(key); });
    }
    m_ctlTools->addSeparator();
    // Created without entries. Whoever fills it must keep entry 0 for "no filter", because
    // cboFiltersClick ignores that index, returns to it after a run, and passes 1 and up to
    // runFilter as the filter number.
    m_cboFilters = new QComboBox(m_ctlTools);
    m_cboFilters->setObjectName(QStringLiteral("cboFilters"));
    m_cboFilters->setFixedWidth(90);
    m_ctlTools->addWidget(m_cboFilters);
    m_cboEffects = new QComboBox(m_ctlTools);
    m_cboEffects->setObjectName(QStringLiteral("cboEffects"));
    m_cboEffects->setFixedWidth(84);
    m_ctlTools->addWidget(m_cboEffects);
}

// Without a parent the menu is a root of its own, owned by the window and opened as a pop-up; with
// one it becomes a submenu at the parent's current end. It is registered twice, as a menu and
// through its menuAction as an item, so a submenu's entry can be found by name just like a plain
// one. Names must therefore be unique across all the menus.
QMenu *frmMain::addMenu(QMenu *parent, const QString &name, const QString &caption)
{
    auto *m = parent ? parent->addMenu(caption) : new QMenu(caption, this);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m_menus.insert(name, m);
    m_items.insert(name, m->menuAction());
    return m;
}

// Appends the entry and registers it by name, but connects nothing. Handlers are attached later by
// name, as connectFilters does, so the menus must be built before that step.
QAction *frmMain::addItem(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    m_items.insert(name, a);
    return a;
}

// Builds four separate roots: the main pop-up and three small menus for shapes, polygons and the
// colour choice. Entries appear in the order of the calls, so moving a call moves its entry on the
// screen.
void frmMain::buildMenus()
{
    auto items = [this](QMenu *m, std::initializer_list<Item> list) {
        for (const Item &i : list)
            addItem(m, QString::fromLatin1(i.name), QString::fromLatin1(i.caption));
    };
    // A submenu whose items carry check marks, the first one checked. No exclusive group:
    // that would draw radio bullets; the style commands move the check themselves.
    auto checked = [this](QMenu *m, std::initializer_list<Item> list) {
        // Only the first entry of the list starts checked: in DrawStyle that is "Filled", and the
        // other four start clear. Reordering a list therefore changes the style shown as chosen at
        // the start.
        bool first = true;
        for (const Item &i : list) {
            QAction *a = addItem(m, QString::fromLatin1(i.name), QString::fromLatin1(i.caption));
            a->setCheckable(true);
            a->setChecked(first);
            first = false;
        }
    };

    QMenu *popup = addMenu(nullptr, QStringLiteral("mnuPopup"), QStringLiteral("Test"));
    items(popup, {{"mnuGetPicInfo", "Get Picture Information"}, {"mnuCopy", "Copy"},
                  {"mnuCut", "Cut"}, {"mnuPaste", "Paste"}});

    QMenu *props = addMenu(popup, QStringLiteral("mnuProps"), QStringLiteral("Properties"));
    items(props, {{"mnuDrawWidth", "Set the DrawWidth"}});
    QMenu *drawStyle = addMenu(props, QStringLiteral("mnuDrawStyle"), QStringLiteral("DrawStyle"));
    checked(drawStyle, {{"mnuDSFilled", "Filled"}, {"mnuDSLine", "Line"}, {"mnuDSPoint", "Point"},
                        {"mnuDSLinePoint", "Line-Point"}, {"mnuDSLinePointPoint", "Line-Point-Point"}});
    QMenu *fillStyle = addMenu(props, QStringLiteral("mnuFillStyle"), QStringLiteral("FillStyle"));
    checked(fillStyle, {{"mnuFSTFilled", "Filled"}, {"mnuFSTHorzLine", "Horizontal Line"},
                        {"mnuFSTVertLine", "Vertical Line"}, {"mnuFSTDiagLineLR", "Diagonal Line (\\)"},
                        {"mnuFSTDiagLineRL", "Diagonal Line (/)"}, {"mnuFSTCross", "Cross"},
                        {"mnuFSTDiagCross", "Diagonal Cross"}});

    QMenu *tools = addMenu(popup, QStringLiteral("mnuTools"), QStringLiteral("Tools"));
    items(tools, {{"mnuPencil", "Pencil"}, {"mnuStar", "Star"}, {"mnuHorzLine", "Horizontal Line"},
                  {"mnuVertLine", "Vertical Line"}, {"mnuCross", "Cross"}, {"mnuDiagCross", "Diagonal Cross"},
                  {"mnuDiagLineLR", "Diagonal Line (\\)"}, {"mnuDiagLineRL", "Diagonal Line (/)"},
                  {"mnuUserDefPolygon", "Userdefined Polygon"}, {"mnuText", "Insert Text"},
                  {"mnuStraightLine", "Straight Line"}, {"mnuBrush", "Brush"}, {"mnuPolygon", "Polygon"},
                  {"mnuRect", "Rect"}, {"mnuCircle", "Circle"}, {"mnuFilledRect", "Filled Rect"},
                  {"mnuFilledCircle", "Filled Circle"}, {"mnuFillRgn", "Fill Regions"},
                  {"mnuErase", "Erase"}, {"mnuChooseCol", "Choose Color"}});

    QMenu *filters = addMenu(popup, QStringLiteral("mnuFilters"), QStringLiteral("Filters"));
    // Reads the same table as connectFilters, which counts from 1: the entry added here for i = 0
    // is the one that runs filter 1 there. A new row in the table needs no change here as long as
    // FilterCount covers it.
    for (int i = 0; i < FilterCount; ++i)
        addItem(filters, QString::fromLatin1(filterTable()[i].menuItem), QString::fromLatin1(filterTable()[i].caption));

    QMenu *effects = addMenu(popup, QStringLiteral("mnuEffects"), QStringLiteral("Effects"));
    items(effects, {{"mnuFlip1", "Flip1"}, {"mnuFlip2", "Flip2"}, {"mnuFlip3", "Flip3"},
                    {"mnuRepColor", "Replace Color"}, {"mnuWave", "Wave"}, {"mnuHammer", "Hammer"},
                    {"mnuHook", "Hook"}, {"mnuRotate", "Rotate"}});
    // Added after the submenus so that it ends up as the last entry of the pop-up.
    items(popup, {{"mnuAbout", "About"}});

    // The names carry an extra "s" (mnusRect) because mnuRect is already taken by the Tools
    // submenu and both live in the same registry.
    QMenu *shapes = addMenu(nullptr, QStringLiteral("mnuShapes"), QStringLiteral("Shapes"));
    items(shapes, {{"mnusRect", "Rect"}, {"mnusCircle", "Circle"}, {"mnusFRect", "Filled Rect"},
                   {"mnusFCircle", "Filled Circle"}});
    QMenu *polGon = addMenu(nullptr, QStringLiteral("mnuPolGon"), QStringLiteral("PolyGon"));
    items(polGon, {{"mnuNormPolygon", "Normal"}, {"mnuUDefPolygon", "Userdefined"}});
    // The "2" keeps this menu's name apart from the mnuChooseCol entry of the Tools submenu.
    QMenu *chooseCol = addMenu(nullptr, QStringLiteral("mnuChooseCol2"), QStringLiteral("ChooseCol"));
    items(chooseCol, {{"mnuOnPic", "On the Picture"}, {"mnuWithDialog", "With the Dialog"}});
}

} // namespace quillon
