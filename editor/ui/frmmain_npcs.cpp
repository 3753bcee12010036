// NPCs and signs: the NPC rectangle and its questions, the NPC pictures on the canvas, sign
// placement and the two lists' commands.
#include "frmmain.h"

#include "listclick.h"
#include "mapcanvas.h"

#include "core/mapfile.h"
#include "core/runtime.h"
#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace tarrow {

// The two mode buttons only set a flag. canvasMouseDown, canvasMouseMove and canvasMouseUp read MN
// to route a drag to npcAnchor, npcResize and npcRelease; MS sends the next press to placeSign.
void frmMain::setupNpcsAndSigns()
{
    connect(Command9, &QPushButton::clicked, this, [this] { MN = -1; });
    connect(Command10, &QPushButton::clicked, this, &frmMain::deleteNpc);
    connect(Command11, &QPushButton::clicked, this, [this] { MS = -1; });
    connect(Command14, &QPushButton::clicked, this, &frmMain::deleteSelectedSign);
    onListClick(lstSigns, this, [this] { signHighlight(); });
}

// X1 and Y1 count cells from 1, so cell 3,2 puts the box at 2 * TileSize, 1 * TileSize. MD is set
// only once the box stands: canvasMouseUp needs both MD and MN before it calls npcRelease, so a
// refused press asks no questions.
void frmMain::npcAnchor()
{
    if (X1 < 1 || Y1 < 1 || X1 - 1 >= MapColumns + 1 || Y1 - 1 >= MapRows + 1)
        return;
    shpNPC->setGeometry(QRect((X1 - 1) * TileSize, (Y1 - 1) * TileSize, TileSize, TileSize));
    shpNPC->show();
    MD = -1;
}

// Runs on pointer moves, before canvasMouseMove stores the new cell, so X1 and Y1 here still
// belong to the previous move.
void frmMain::npcResize(const QPointF &pos)
{
    Shape2->hide();
    if (!MD)
        return;
    shpNPC->show();
    if (X1 < 0 || X1 > MapColumns || Y1 < 0 || Y1 > MapRows)
        return;
    // A box with a side below 1 is no longer resized; the next npcAnchor gives it a full tile
    // again.
    if (shpNPC->height() < 1 || shpNPC->width() < 1)
        return;
    // The bottom-right corner follows the pointer; above or left of the anchor the size
    // stops at 0 rather than going negative.
    const int h = std::max(0, static_cast<int>(std::floor(pos.y())) - shpNPC->top());
    // The size is in whole pixels, not tiles: with the left edge at 64, a pointer at x 100.7 gives
    // a width of 36.
    const int w = std::max(0, static_cast<int>(std::floor(pos.x())) - shpNPC->left());
    shpNPC->setGeometry(QRect(shpNPC->left(), shpNPC->top(), w, h));
}

// Returns a null image on each failure and then sets *error, which must not be null. A successful
// read leaves *error untouched, so callers test the image and not the text.
QImage frmMain::loadNpcPicture(const QString &name, QString *error) const
{
    // The picture must be a file of the images folder itself, found as the map reader
    // finds it.
    if (!isBareFileName(name)) {
        *error = QStringLiteral("\"%1\" is not a file name in the images folder.").arg(name);
        return {};
    }
    const QString path = findImage(m_paths.dataDir(QStringLiteral("Images")), name);
    if (path.isEmpty()) {
        *error = QStringLiteral("The picture \"%1\" is not in the images folder.").arg(name);
        return {};
    }
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull())
        *error = QStringLiteral("The picture \"%1\" cannot be loaded: %2.").arg(name, reader.errorString());
    return img;
}

void frmMain::npcRelease()
{
    // Pictures are numbered from 1 in list order, so the next entry's picture is count + 1: with
    // three NPCs listed, the new one is 4.
    const int n = lstNPCs->count() + 1;
    Picture1->loadImgNPC(n);
    Picture1->repaint();
    // Lets pending paint events run before the first question opens.
    QCoreApplication::processEvents();

    const QString name = kit::inputBox(this, QStringLiteral("Please enter a name for the NPC:"), QStringLiteral("Name?"));
    const QString gif = kit::inputBox(
        this, QStringLiteral("Please enter a gifname in the images directory for the NPC: (ie. bob.gif)"),
        QStringLiteral("Gif To Use?"));
    const QString script = kit::inputBox(
        this, QStringLiteral("Please enter the filename of the NPC script to use: (ie. bob.npc)"),
        QStringLiteral("Script To Use?"));

    QImage picture;
    // All three questions are asked even when an earlier one was left empty. An empty answer
    // cancels silently; only a picture that fails to load shows an error.
    if (!name.isEmpty() && !gif.isEmpty() && !script.isEmpty()) {
        QString error;
        picture = loadNpcPicture(gif, &error);
        if (picture.isNull())
            kit::errorBox(this, error);
    }
    // Giving picture n back keeps the number of pictures equal to the number of list entries,
    // which the numbering by count relies on.
    if (picture.isNull()) {
        // Cancelled: the orange box stays until the next NPC rectangle is started.
        Picture1->unloadImgNPC(n);
        MD = 0;
        MN = 0;
        return;
    }

    const QRect r = shpNPC->geometry();
    CanvasPicture &pic = *Picture1->imgNPC(n);
    pic.setGeometry(r);
    pic.setPicture(picture);
    pic.setToolTip(name);
    pic.show();
    // The fields are name, script, picture, column, row, height, width, with height before width.
    // Column and row count from 0, unlike those of a sign line, and height and width are pixels.
    // npcAnchor placed the corner on a tile boundary, so the divisions leave no remainder.
    lstNPCs->addItem(QStringList{name, script, gif, QString::number(r.left() / TileSize),
                                 QString::number(r.top() / TileSize), QString::number(r.height()),
                                 QString::number(r.width())}
                         .join(u','));
    MN = 0;
    MD = 0;
    shpNPC->hide();
}

// The picture goes together with its entry, so count + 1 remains the next free number for
// npcRelease.
void frmMain::deleteNpc()
{
    const int row = selectedRow(lstNPCs);
    if (lstNPCs->count() == 0 || row < 0)
        return;
    // Entry k (from 0) owns picture k + 1; the later pictures move down with their entries.
    Picture1->removeImgNPC(row + 1);
    // Blocked so that neither the removal nor the new selection runs the list's handlers.
    const QSignalBlocker block(lstNPCs);
    delete lstNPCs->takeItem(row);
    lstNPCs->setCurrentRow(lstNPCs->count() > 0 ? 0 : -1);
}

// Leaving here keeps MS set, so sign mode waits for a press on a real cell.
void frmMain::placeSign()
{
    // A stale working cell (before any move, after a flood) names no cell of the grid.
    if (!isGridCell(X1, Y1))
        return;
    Shape2->hide();
    Shape5->setGeometry(QRect((X1 - 1) * TileSize, (Y1 - 1) * TileSize, TileSize, TileSize));
    Shape5->show();
    QCoreApplication::processEvents();

    const QString text = kit::inputBox(this, QStringLiteral("What will the sign say?"), QStringLiteral("Sign Text"));
    if (kit::isBlankOnly(text)) {
        MS = 0;
        MD = 0;
        MW = 0;
        Shape2->show();
        Shape5->hide();
        return;
    }
    // The text is appended after the arg calls, so a "%1" typed by the user stays as typed. Cell
    // 5,3 with "Hello" gives "5,3,Hello".
    lstSigns->addItem(QStringLiteral("%1,%2,").arg(X1).arg(Y1) + text);
    Shape5->hide();
    Shape2->show();
    QCoreApplication::processEvents();
    MD = 0;
    MW = 0;
    MS = 0;
}

// True only when the box was placed. No selection returns false silently, an unreadable line
// returns false with a message, and the box then stays as it was.
bool frmMain::signHighlight()
{
    const int row = selectedRow(lstSigns);
    if (row < 0)
        return false;
    QString why;
    const auto cell = listLineCell(lstSigns->item(row)->text(), &why);
    if (!cell) {
        kit::errorBox(this, QStringLiteral("The sign line \"%1\" cannot be highlighted: %2.")
                                .arg(lstSigns->item(row)->text(), why));
        return false;
    }
    // Sign lines count cells from 1, as placeSign writes them, hence the - 1.
    Shape5->setGeometry(QRect((cell->x() - 1) * TileSize, (cell->y() - 1) * TileSize, TileSize, TileSize));
    Shape5->show();
    return true;
}

void frmMain::deleteSelectedSign()
{
    const int row = selectedRow(lstSigns);
    if (row >= 0) {
        // Without the block, the list moving its selection to a neighbour would run signHighlight
        // for a sign nobody clicked.
        const QSignalBlocker block(lstSigns);
        delete lstSigns->takeItem(row);
        lstSigns->setCurrentRow(-1);
    }
    Shape5->hide();
}

} // namespace tarrow
