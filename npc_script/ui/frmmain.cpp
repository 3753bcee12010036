/*
 * Builds a fixed-size script editor window and carries text between its script box and files on
 * disk. The constructor lays out menu and controls once; after that, menu actions start opening
 * and saving, and a combo box switches how the preview label scales. Opening and saving put the
 * typed name through the same check before a path is made from m_paths, and report failures in a
 * message box. The window keeps no copy of the script: txtScript holds it, opening replaces it and
 * saving reads it back.
 */
#include "frmmain.h"

#include "artwork.h"
#include "lockedcombobox.h"
#include "scriptbox.h"

#include "core/runtime.h"
#include "core/scriptfile.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>


namespace npc {

namespace {

// The window's outer size is 11550 by 10440 twips; this is its inside, menu bar included.
constexpr int ClientWidth = 762;
// The menu bar takes its share of this height, so the form gets less than 666. The lowest control
// ends at 510 + 128 = 638, which leaves 28 pixels for the menu bar.
constexpr int ClientHeight = 666;

template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry,
              bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setGeometry(geometry);
    l->setAlignment(align);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A list as high as the whole rows nearest to the height it is given: no row is cut.
QListWidget *list(QWidget *parent, const char *name, const QStringList &items, QRect geometry)
{
    auto *l = named(new QListWidget(parent), name);
    l->addItems(items);
    // The items must be in before this measurement. An empty list gives a row hint of -1, which
    // max turns into 1 so that the division below stays valid.
    const int row = std::max(1, l->sizeHintForRow(0));
    const int frame = 2 * l->frameWidth();
    // Adding half a row rounds to the nearest count. With a height of 70, a frame of 2 and rows of
    // 20, (68 + 10) / 20 gives 3 rows and a list 62 high; rows of 17 give 4 and a height of 70.
    const int rows = std::max(1, (geometry.height() - frame + row / 2) / row);
    geometry.setHeight(rows * row + frame);
    l->setGeometry(geometry);
    return l;
}

} // namespace

frmMain::frmMain(const kit::KitPaths &paths, QWidget *parent)
    : QMainWindow(parent), m_paths(paths)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Fennick"));
    setWindowIcon(programIcon());
    // A fixed dialog frame: no minimize or maximize button, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildMenu();
    buildControls();
    setFixedSize(ClientWidth, ClientHeight);
    // Reads size(), so the fixed size must be set first. With no primary screen the position is
    // left to the window system.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmMain::buildMenu()
{
    mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuFileOpen = named(mnuFile->addAction(QStringLiteral("&Open")), "mnuFileOpen");
    mnuSep1 = named(mnuFile->addSeparator(), "mnuSep1");
    mnuFileSave = named(mnuFile->addAction(QStringLiteral("&Save")), "mnuFileSave");
    mnuSep2 = named(mnuFile->addSeparator(), "mnuSep2");
    mnuFileExit = named(mnuFile->addAction(QStringLiteral("E&xit")), "mnuFileExit");
    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::openScript);
    connect(mnuFileSave, &QAction::triggered, this, &frmMain::saveScript);
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
}

void frmMain::buildControls()
{
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("frmMainForm"));
    // The main window owns the form from here and places it under the menu bar. Coordinates below
    // count from the form's corner, those of Frame1's children from the group box.
    setCentralWidget(form);

    // 11580 by 2520 twips, a little wider than the window, as it was drawn.
    Image1 = named(new QLabel(form), "Image1");
    Image1->setGeometry(0, 0, kit::twipsToPixels(11580), kit::twipsToPixels(2520));
    Image1->setPixmap(bannerPicture(Image1->width(), Image1->height()));

    Label1 = label(form, "Label1", QStringLiteral("Image Preview:"), {8, 176, 120, 16}, true);
    imgPreview = named(new QLabel(form), "imgPreview");
    imgPreview->setGeometry(8, 196, 112, 112);
    imgPreview->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgPreview->setLineWidth(1);
    imgPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label8 = label(form, "Label8", QStringLiteral("Stretch:"), {130, 196, 60, 16});
    Combo1 = named(new LockedComboBox(form), "Combo1");
    Combo1->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
    Combo1->setGeometry(130, 214, 70, 24);
    // Connected after addItems, so the first item becoming current is not heard, and before
    // setCurrentIndex, so the step from Yes to No reaches applyStretch. That slot uses imgPreview,
    // which must exist by now.
    connect(Combo1, &QComboBox::currentTextChanged, this, &frmMain::applyStretch);
    Combo1->setCurrentIndex(1);

    Frame1 = named(new QGroupBox(QStringLiteral("NPC Info"), form), "Frame1");
    Frame1->setGeometry(8, 316, 264, 186);
    Label3 = label(Frame1, "Label3", QStringLiteral("Filename:"), {10, 20, 120, 16}, true);
    txtFile = named(new QLineEdit(Frame1), "txtFile");
    txtFile->setGeometry(10, 38, 244, 22);
    Label5 = label(Frame1, "Label5", QStringLiteral("Like: \"Bartender.npc\""), {10, 62, 244, 16},
                   false, Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label(Frame1, "Label4", QStringLiteral("NPC Name:"), {10, 82, 120, 16}, true);
    txtName = named(new QLineEdit(Frame1), "txtName");
    txtName->setGeometry(10, 100, 244, 22);
    Label6 = label(Frame1, "Label6", QStringLiteral("The name that shows up under it."),
                   {10, 124, 244, 16}, false, Qt::AlignRight | Qt::AlignVCenter);
    Label7 = label(Frame1, "Label7", QStringLiteral("NPC Visible:"), {10, 152, 100, 16}, true);
    cboVisible = named(new LockedComboBox(Frame1), "cboVisible");
    cboVisible->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
    cboVisible->setGeometry(112, 148, 70, 24);
    cboVisible->setCurrentIndex(0);

    Label2 = label(form, "Label2", QStringLiteral("Scripting:"), {282, 176, 120, 16});
    txtScript = named(new ScriptBox(form), "txtScript");
    txtScript->setGeometry(282, 196, 472, 306);

    buildTemplates();
    // buildTemplates leaves the tab widget without a parent; the form takes ownership here.
    // setParent moves a widget to (0, 0), so the geometry has to follow it.
    tbTemplates->setParent(form);
    tbTemplates->setGeometry(8, 510, 746, 128);
}

// The pages belong to the tab widget once addTab has taken them. The lists are kept in no member
// and can be found as children by object name. Their four columns are 170 wide and start 182 apart
// (8, 190, 372, 554), so the last ends at 724.
void frmMain::buildTemplates()
{
    tbTemplates = named(new QTabWidget, "tbTemplates");
    auto *badGuys = new QWidget;
    label(badGuys, "Label9", QStringLiteral("Image:"), {8, 4, 170, 16});
    list(badGuys, "lstBadGuys",
         {QStringLiteral("Bad Guy 1"), QStringLiteral("Bad Guy 2"), QStringLiteral("Bad Guy 3"),
          QStringLiteral("Bad Guy 4"), QStringLiteral("Bad Guy 5")},
         {8, 22, 170, 70});
    label(badGuys, "Label10", QStringLiteral("Damage:"), {190, 4, 170, 16});
    list(badGuys, "lstPower",
         {QStringLiteral("1/3 Piece"), QStringLiteral("2/3 Piece"), QStringLiteral("1 Full Piece"),
          QStringLiteral("1 1/2 Peice"), QStringLiteral("2 Pieces"), QStringLiteral("3 Pieces"),
          QStringLiteral("4 Pieces"), QStringLiteral("5 Pieces")},
         {190, 22, 170, 70});
    label(badGuys, "Label11", QStringLiteral("Movement Speed:"), {372, 4, 170, 16});
    list(badGuys, "lstSpeed",
         {QStringLiteral("1 32x32 block"), QStringLiteral("1 1/2 blocks"), QStringLiteral("2 blocks"),
          QStringLiteral("2 1/2 blocks")},
         {372, 22, 170, 70});
    label(badGuys, "Label12", QStringLiteral("Attacking Weapon:"), {554, 4, 170, 16});
    list(badGuys, "lstWeapon", {QStringLiteral("Sword")}, {554, 22, 170, 70});
    tbTemplates->addTab(badGuys, QStringLiteral("Bad Guy Templates"));
    tbTemplates->addTab(new QWidget, QStringLiteral("Bartender Templates"));
    tbTemplates->addTab(new QWidget, QStringLiteral("Custom Template"));
    tbTemplates->setCurrentIndex(0);
}

// The texts must match Combo1's items exactly, case included; any other text leaves the scaling as
// it was. Yes stretches a picture to fill the label without keeping its proportions.
void frmMain::applyStretch(const QString &text)
{
    if (text == QLatin1String("Yes"))
        imgPreview->setScaledContents(true);
    else if (text == QLatin1String("No"))
        imgPreview->setScaledContents(false);
}

void frmMain::openScript()
{
    const QString answer = kit::inputBox(this, QStringLiteral("Please type a filename to open: (ie. 'MyGuy.npc')"),
                                         QStringLiteral("NPC to Open"));
    // A blank answer ends here without a message, unlike a blank name when saving.
    if (kit::isBlankOnly(answer))
        return;
    openScriptFile(answer);
}

// txtFile is left alone: a later save goes to the name standing there, not to the one opened here.
bool frmMain::openScriptFile(const QString &typedName)
{
    // The file is read and decoded whole before the box is touched: a bad file costs
    // nothing of the script being edited.
    if (const QString bad = whyNotScriptFileName(typedName); !bad.isEmpty()) {
        kit::errorBox(this, bad);
        return false;
    }
    const ScriptLoad load = loadScriptFile(scriptPath(m_paths, typedName));
    if (!load.ok) {
        kit::errorBox(this, load.error);
        return false;
    }
    // This also clears the undo history, so undo cannot bring the previous script back.
    txtScript->setScriptText(load.script);
    return true;
}

void frmMain::saveScript()
{
    const QString name = txtFile->text();
    if (kit::isBlankOnly(name)) {
        kit::msgBox(this, QStringLiteral("Please enter a filename."), QMessageBox::Ok, kit::MsgIcon::None,
                    QStringLiteral("Filename Missing"));
        txtFile->setFocus();
        return;
    }
    if (const QString bad = whyNotScriptFileName(name); !bad.isEmpty()) {
        kit::errorBox(this, bad);
        txtFile->setFocus();
        return;
    }
    // The text comes with CR LF line breaks and without its colours; the box's font family goes
    // along separately in the options.
    const QString script = txtScript->scriptText();
    kit::RtfWriteOptions options;
    options.fontName = txtScript->font().family();
    const ScriptSave saved = saveScriptFile(scriptPath(m_paths, name), script, options);
    if (saved.refused) {
        // Refused before anything was written: the box keeps its text as it is.
        kit::errorBox(this, saved.error);
        return;
    }
    // The box shows its script as freshly set: coloured anew, the caret at its end.
    txtScript->colourAfresh();
    // Tested after the colouring: a save that was tried and failed still recolours the box before
    // its error is shown.
    if (!saved.ok)
        kit::errorBox(this, saved.error);
}

} // namespace npc
