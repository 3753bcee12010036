// Tool choice, drawing settings and the canvas's mouse: the window's side of the tools.
#include "frmmain.h"

#include "canvasview.h"
#include "core/cursorfiles.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>

namespace quillon {

namespace {

// The name is a menu item in ToolItems and a button key in ToolButtons. Several names may share
// one code: mnuRect and mnusRect both give 14.
struct ToolItem
{
    const char *name;
    int code;
    bool resetsEffects;
};

// Every command that chooses a tool.
const ToolItem ToolItems[] = {
    {"mnuPencil", 1, true}, {"mnuStar", 2, true}, {"mnuHorzLine", 3, true}, {"mnuVertLine", 4, true},
    {"mnuCross", 5, true}, {"mnuDiagCross", 6, true}, {"mnuDiagLineLR", 7, true},
    {"mnuDiagLineRL", 8, true}, {"mnuUserDefPolygon", 9, true}, {"mnuText", 10, true},
    {"mnuStraightLine", 11, true}, {"mnuBrush", 12, true}, {"mnuPolygon", 13, true},
    {"mnuRect", 14, true}, {"mnuCircle", 15, true}, {"mnuFilledRect", 16, true},
    {"mnuFilledCircle", 17, true}, {"mnuFillRgn", 18, true}, {"mnuErase", 19, true},
    {"mnuChooseCol", 24, true},
    {"mnusRect", 14, true}, {"mnusCircle", 15, true}, {"mnusFRect", 16, true}, {"mnusFCircle", 17, true},
    {"mnuNormPolygon", 13, true}, {"mnuUDefPolygon", 9, true}, {"mnuOnPic", 24, true},
    {"mnuHammer", 20, false}, {"mnuHook", 21, false}, {"mnuRepColor", 25, false},
    {"mnuCopy", 22, false}, {"mnuCut", 23, false},
};

// Buttons of the tools bar that choose a tool at once.
const ToolItem ToolButtons[] = {
    {"cmPencil", 1, true}, {"cmStar", 2, true}, {"cmHorzLine", 3, true}, {"cmVertLine", 4, true},
    {"cmCross", 5, true}, {"cmDiagCross", 6, true}, {"cmDiagLineRL", 8, true},
    {"cmDiagLineLR", 7, true}, {"cmInsertText", 10, true}, {"cmBrush", 12, true},
    {"cmStLine", 11, true}, {"cmFillRgn", 18, true}, {"cmErase", 19, true},
};

struct StyleItem
{
    const char *name;
    int value;
};
const StyleItem LineStyles[] = {
    {"mnuDSFilled", 0}, {"mnuDSLine", 1}, {"mnuDSPoint", 2}, {"mnuDSLinePoint", 3}, {"mnuDSLinePointPoint", 4},
};
// The values skip 1, so an index into this table is not a style value.
const StyleItem FillStyles[] = {
    {"mnuFSTFilled", 0}, {"mnuFSTHorzLine", 2}, {"mnuFSTVertLine", 3}, {"mnuFSTDiagLineRL", 4},
    {"mnuFSTDiagLineLR", 5}, {"mnuFSTCross", 6}, {"mnuFSTDiagCross", 7},
};

} // namespace

// Meant to run once, after the canvas, the colour boxes and the menus exist. A second run would
// connect the lambdas again, and each click would then act twice.
void frmMain::connectTools()
{
    connect(m_picMain, &CanvasView::mouseDown, this,
            [this](int b, int s, int x, int y) { m_tools.mouseDown(b, s, x, y); });
    connect(m_picMain, &CanvasView::mouseMove, this,
            [this](int b, int s, int x, int y) { m_tools.mouseMove(b, s, x, y); });
    connect(m_picMain, &CanvasView::mouseUp, this,
            [this](int b, int s, int x, int y) { m_tools.mouseUp(b, s, x, y); });

    for (const ToolItem &t : ToolItems) {
        const int code = t.code;
        const bool reset = t.resetsEffects;
        connect(item(QString::fromLatin1(t.name)), &QAction::triggered, this,
                [this, code, reset] { chooseTool(code, reset); });
    }
    for (const StyleItem &s : LineStyles) {
        const int v = s.value;
        connect(item(QString::fromLatin1(s.name)), &QAction::triggered, this, [this, v] { setLineStyle(v); });
    }
    for (const StyleItem &s : FillStyles) {
        const int v = s.value;
        connect(item(QString::fromLatin1(s.name)), &QAction::triggered, this,
                [this, v] { setFillStyleOfRegions(v); });
    }
    connect(item(QStringLiteral("mnuDrawWidth")), &QAction::triggered, this, &frmMain::askDrawWidth);
    connect(item(QStringLiteral("mnuWithDialog")), &QAction::triggered, this,
            [this] { chooseColourWithDialog(false); });
    connect(m_picForeCol, &ColourBox::clicked, this, [this] { chooseColourWithDialog(false); });
    connect(m_picBackCol, &ColourBox::clicked, this, [this] { chooseColourWithDialog(true); });

    connect(this, &frmMain::toolsButtonClicked, this, &frmMain::ctlToolsButtonClick);
    connect(this, &frmMain::toolBarButtonClicked, this, &frmMain::ctlToolBarButtonClick);
    connect(item(QStringLiteral("mnuPaste")), &QAction::triggered, this, &frmMain::editPaste);
}

// CurTool is set before ShowToolName, which reads it. The code must fit 16 bits; the tables use 1
// to 25. With resetEffects false the effects list keeps its entry, as for mnuHammer or mnuCopy.
void frmMain::chooseTool(int code, bool resetEffects)
{
    m_misc.CurTool = int16_t(code);
    ShowToolName();
    if (resetEffects)
        m_cboEffects->setCurrentIndex(0);
}

// popup() returns at once and the choice comes later through the item's triggered signal, so a
// caller has no result to work with. An unknown name does nothing.
void frmMain::popUp(const QString &menuName)
{
    if (QMenu *m = menu(menuName))
        m->popup(QCursor::pos());
}

void frmMain::ctlToolsButtonClick(const QString &key)
{
    // Done before the key is looked at, so it also happens when the button just opens a pop-up.
    m_misc.hideSelection();
    for (const ToolItem &t : ToolButtons) {
        if (key == QLatin1String(t.name)) {
            chooseTool(t.code, true);
            return;
        }
    }
    // These buttons change no tool themselves; the picked item does. cmCircRect opens mnuShapes,
    // and mnusCircle there chooses 15.
    if (key == u"cmCircRect")
        popUp(QStringLiteral("mnuShapes"));
    else if (key == u"cmPolygon")
        popUp(QStringLiteral("mnuPolGon"));
    else if (key == u"cmGetCol")
        popUp(QStringLiteral("mnuChooseCol2"));
}

// The input box starts with the present width. A negative result counts as bad input and brings an
// error box, 0 ends quietly with the old width, and a positive one becomes the new width.
void frmMain::askDrawWidth()
{
    PictureBox &pic = m_misc.picMain;
    const QString answer = kit::inputBox(this, QStringLiteral("Type in the desired Draw Width!"),
                                         QStringLiteral("Halvo - Paint 2.0"), QString::number(pic.drawWidth()));
    const int value = penWidthFromAnswer(answer);
    if (value < 0) {
        kit::errorBox(this, QStringLiteral("You must type in a valid number!"));
        return;
    }
    if (value == 0)
        return;
    pic.setDrawWidth(value);
}

// Qt flips a checkable item's mark before this runs, so a click on the current style would leave
// it unchecked. Setting all the marks anew prevents that: value 2 leaves mnuDSPoint as the one
// checked.
void frmMain::setLineStyle(int value)
{
    m_misc.picMain.setDrawStyle(value);
    for (const StyleItem &s : LineStyles)
        item(QString::fromLatin1(s.name))->setChecked(s.value == value);
}

// Stored in m_misc, apart from the picture box's own fill style, which formLoad sets to 0. The
// marks are set anew as in setLineStyle.
void frmMain::setFillStyleOfRegions(int value)
{
    m_misc.RgnFillStyle = value;
    for (const StyleItem &s : FillStyles)
        item(QString::fromLatin1(s.name))->setChecked(s.value == value);
}

void frmMain::chooseColourWithDialog(bool fillColour)
{
    // Open and Save use the same dialog object, so they must cope with this setting; chosenFile
    // does.
    m_ctlCommDiag->CancelError = true;
    if (m_ctlCommDiag->ShowColor() != kit::CommonDialog::Result::Ok)
        return;
    const uint32_t c = m_ctlCommDiag->Color;
    // The shown colour and the stored one are separate copies and must change together.
    if (fillColour) {
        m_picBackCol->setColour(c);
        m_misc.BackCol = c;
    } else {
        m_picForeCol->setColour(c);
        m_misc.ForeCol = c;
    }
}

void frmMain::showCanvasMenu()
{
    popUp(QStringLiteral("mnuPopup"));
}

// Changes the box alone; unlike chooseColourWithDialog, neither this nor backColourShown writes
// the colour to m_misc.
void frmMain::foreColourShown(uint32_t colour)
{
    m_picForeCol->setColour(colour);
}

void frmMain::backColourShown(uint32_t colour)
{
    m_picBackCol->setColour(colour);
}

// The bar runs from 0 to 100, and Qt ignores a value outside that range.
void frmMain::setProgress(int percent)
{
    m_progBar->setValue(percent);
}

void frmMain::setCoordinates(const QString &text)
{
    setPanelText(1, text);
}

void frmMain::setToolCursor(const QString &fileName)
{
    // A file that went missing or cannot be read since the start keeps the pointer as it is.
    const QString path = findFileNoCase(m_paths.programDir(), fileName);
    if (path.isEmpty())
        return;
    const auto c = readCursorFile(path);
    if (!c)
        return;
    // The hot spot has to be passed on: without it Qt would take the middle of the image as the
    // pointing position. The cursor is set on the canvas alone, not on the whole window.
    m_picMain->setCursor(QCursor(QPixmap::fromImage(c->image), c->hotSpot.x(), c->hotSpot.y()));
}

// Replaces whatever the clipboard held, text included. editPaste can read the result back, since
// it asks the clipboard for an image.
void frmMain::putOnClipboard(const QImage &picture)
{
    QClipboard *cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setImage(picture);
}

} // namespace quillon
