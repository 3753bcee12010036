// Map files: Save Map, New Map, Load Map and the reader's procedures.
#include "frmmain.h"

#include "frmgraphics.h"
#include "frmload.h"
#include "mapcanvas.h"
#include "module2.h"

#include "core/runtime.h"
#include "core/tiles.h"
#include "core/textdata.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tarrow {

namespace {

// Rows are copied from top to bottom, so the lines of a saved map stand in the order the list
// shows them.
QStringList entries(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Selects the last entry, which runs the list's click handling once, also when that entry
// was selected already.
void selectLast(QListWidget *list)
{
    if (list->count() == 0)
        return;
    {
        // Setting a row that is already current makes QListWidget send no change signal, so the
        // selection is first dropped to -1. The blocker keeps that step from the click handling
        // and ends with these braces, before the last row is set.
        const QSignalBlocker block(list);
        list->setCurrentRow(-1);
    }
    list->setCurrentRow(list->count() - 1);
}

} // namespace

// The scratch file is kept on disk for others to read; a link under its name is replaced,
// never written through.
void frmMain::writeNpcScratch(const QString &line)
{
    kit::TextDataWriter scratch;
    scratch.writeLine(line);
    QString why;
    if (scratch.save(m_paths.programFile(QStringLiteral("Temp.txt")), &why, kit::SaveLinks::Replace)
        || m_npcScratchFailureShown)
        return;
    m_npcScratchFailureShown = true;
    kit::errorBox(this, QStringLiteral("The scratch file \"Temp.txt\" cannot be written: %1").arg(why));
}

void frmMain::connectMapCommands()
{
    graphics = std::make_unique<frmGraphics>();
    module2 = new Module2(m_paths, Picture1->playerImage(), *graphics, this);

    connect(Command2, &QPushButton::clicked, this, &frmMain::saveMap);
    connect(mnuMapSave, &QAction::triggered, this, &frmMain::saveMap);
    connect(Command6, &QPushButton::clicked, this, &frmMain::newMap);
    connect(mnuFileNew, &QAction::triggered, this, &frmMain::newMap);
    connect(Command5, &QPushButton::clicked, this, &frmMain::loadMap);
    connect(mnuMapOpen, &QAction::triggered, this, &frmMain::loadMap);

    connect(Command7, &QPushButton::clicked, this, &frmMain::runTest);
    connect(mnuRunTest, &QAction::triggered, this, &frmMain::runTest);
    connect(Command8, &QPushButton::clicked, this, &frmMain::stopTest);
    connect(mnuStopTest, &QAction::triggered, this, &frmMain::stopTest);
    connect(Picture1, &MapCanvas::keyDown, this, &frmMain::testWalkKey);

    connect(mnuAddinsQuillon, &QAction::triggered, this,
            [this] { startAddIn(QStringLiteral("Tile Utility"), QStringLiteral("Quillon")); });
    connect(mnuAddInsFennick, &QAction::triggered, this,
            [this] { startAddIn(QStringLiteral("Fennick"), QStringLiteral("NPC")); });
}

MapDocument frmMain::currentDocument() const
{
    // Width and height are taken as the raw text of their boxes, not as numbers, so judging them
    // is left to whoever receives the document; saveMap passes it to whyNotReadBack. Cell i is
    // column + row * MapColumns, the same numbering DisplayMapLine uses when it fills txtBoxes.
    MapDocument doc;
    doc.width = txtWidth->text();
    doc.height = txtHeight->text();
    doc.title = txtMapName->text();
    doc.music = txtMusic->text();
    for (int i = 0; i < MapDocument::Cells; ++i)
        doc.cells[static_cast<size_t>(i)] = txtBoxes.text(i);
    doc.warps = entries(List1);
    doc.npcs = entries(lstNPCs);
    doc.signs = entries(lstSigns);
    return doc;
}

void frmMain::saveMap()
{
    if (txtBoxes.firstEmpty() >= 0) {
        kit::msgBox(this, QStringLiteral("Please fill in all the spaces with tiles."), QMessageBox::Ok,
                    kit::MsgIcon::None, QStringLiteral("Error"));
        return;
    }
    if (kit::isBlankOnly(txtMapName->text())) {
        kit::msgBox(this, QStringLiteral("Please entitle your map."), QMessageBox::Ok, kit::MsgIcon::None,
                    QStringLiteral("Error Saving"));
        txtMapName->setFocus();
        return;
    }
    // A map is written only when it reads back as it stands.
    const MapDocument doc = currentDocument();
    const QString why = whyNotReadBack(doc);
    if (!why.isEmpty()) {
        kit::msgBox(this, why, QMessageBox::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Error Saving"));
        return;
    }

    const QString current = lblMap->text();
    const QString offered = current == QStringLiteral("Unsaved Map") ? QString() : current;
    const QString name = kit::inputBox(this, QStringLiteral("Please enter a filename for the map: (ie. 'Map1.map')"),
                                       QStringLiteral("Save Map"), offered);
    if (kit::isBlankOnly(name))
        return;
    const QString badName = whyNotMapFileName(name);
    if (!badName.isEmpty()) {
        kit::msgBox(this, badName, QMessageBox::Ok, kit::MsgIcon::Exclamation, QStringLiteral("Error Saving"));
        return;
    }

    const QString path = QDir(m_paths.dataDir(QStringLiteral("Maps"))).filePath(name);
    QString error;
    if (!saveMapFile(path, doc, &error)) {
        kit::errorBox(this, QStringLiteral("The map could not be saved as \"%1\": %2").arg(name, error));
        return;
    }
    lblMap->setText(name);
    // The last entry of each list ends up selected, with the highlight a click on it gives.
    selectLast(List1);
    selectLast(lstNPCs);
    selectLast(lstSigns);
}

void frmMain::newMap()
{
    // Also the first step of DrawMap, which relies on it to empty the lists, cells and NPC
    // pictures. The width and height boxes keep their text; DrawMap fills them itself.
    Picture1->clearPicture();
    txtMapName->clear();
    txtMusic->clear();
    txtBoxes.clear();
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (List1->count() > 0)
        delete List1->takeItem(0);
    // NPC pictures are numbered from 1, one for each list entry. Going down from the highest
    // number keeps the numbers still to be visited valid while pictures are unloaded.
    for (int i = Picture1->imgNPCUpperBound(); i >= 1; --i)
        Picture1->unloadImgNPC(i);
    lstNPCs->clear();
    lstSigns->clear();
    lblMap->setText(QStringLiteral("Unsaved Map"));
    Shape2->hide();
    Shape3->hide();
    Shape4->hide();
}

void frmMain::loadMap()
{
    const QString maps = m_paths.dataDir(QStringLiteral("Maps"));
    if (!QFileInfo(maps).isDir()) {
        kit::errorBox(this, QStringLiteral("The maps folder \"%1\" is missing.").arg(QDir::cleanPath(maps)));
        return;
    }
    // The chooser calls back into DrawMap with the picked name while exec is running. DrawMap
    // reports its own failures, so its result is not needed here.
    frmLoad chooser(maps, [this](const QString &name) { DrawMap(name); }, this);
    chooser.exec();
}

bool frmMain::DrawMap(const QString &FileName)
{
    // The whole file is read and checked first; the editor changes only for a good map.
    auto result = loadMapFile(m_paths.dataDir(QStringLiteral("Maps")), m_paths.dataDir(QStringLiteral("Images")),
                              FileName);
    if (!result.ok()) {
        kit::errorBox(this, result.error.message());
        return false;
    }
    const LoadedMap &map = *result.value;

    X1 = 0;
    Y1 = 0;
    TotalMapData.clear();
    newMap();
    lblMap->setText(FileName);

    MapWidth = map.mapWidth;
    MapHeight = map.mapHeight;
    txtWidth->setText(QString::number(MapWidth));
    txtHeight->setText(QString::number(MapHeight));
    MapName = map.document.title;
    txtMapName->setText(MapName);
    txtMusic->setText(map.document.music);

    for (qsizetype row = 0; row < map.rowData.size(); ++row) {
        MapData = map.rowData[row];
        DisplayMapLine(static_cast<int16_t>(qMin<qsizetype>(row, 32767)));
    }
    MapData.clear();
    // The warp marker passes through as a row without codes: it leaves the working cell at
    // column 0 of the row after the last.
    if (map.warpMarkerRead)
        DisplayMapLine(static_cast<int16_t>(qMin<qsizetype>(map.rowData.size(), 32767)));
    TotalMapData = map.totalMapData;

    MapName.clear();
    ClearWarps();
    List1->addItems(map.document.warps);
    MapName = map.mapName;

    // Each NPC line was parsed, and its picture read, by the load: they are shown as they
    // are. Only the last line goes to the scratch file, once: each line would overwrite the
    // one before, and thousands of writes would stall the load.
    lstNPCs->addItems(map.document.npcs);
    for (qsizetype i = 0; i < map.npcs.size(); ++i)
        placeNpc(int(i) + 1, map.npcs[i].line, map.npcs[i].image);
    if (!map.document.npcs.isEmpty())
        writeNpcScratch(map.document.npcs.last());

    lstSigns->addItems(map.document.signs);
    return true;
}

void frmMain::DisplayMapLine(int16_t TLine)
{
    // TLine counts from 0. For MapData "5,12," and TLine 2, code 5 goes to cell 2 * MapColumns and
    // code 12 to the cell after it; the empty third field ends the row with X1 at 2.
    X1 = 0;
    Y1 = TLine;
    if (MapData.isEmpty())
        return;
    const QStringList fields = MapData.split(u',');
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (fields[k].isEmpty())
            break;   // a trailing comma ends the row
        const int code = fields[k].toInt();
        // toInt gives 0 for text that is no number, so code < 1 catches that too. A column past
        // MapColumns would otherwise land in the cells of the next row.
        if (k >= MapColumns || TLine >= MapRows || code < 1 || code > FloorTileCount)
            break;   // the reader refuses such rows before anything is drawn
        Pic->setPixmap(QPixmap::fromImage(imlFloorTiles.at(code - 1)));
        Picture1->drawPicture(imlFloorTiles.at(code - 1), TileSize * int(k), TileSize * TLine);
        txtBoxes.setText(int(k) + TLine * MapColumns, QString::number(code));
        ++X1;
    }
}

void frmMain::ClearWarps()
{
    // Everything from the second entry on; the first is left, as it always was.
    const int n = List1->count();
    // Entries move up after each removal, so index 1 is always the next to go. With four entries,
    // three passes remove one each and the fourth finds only the first left.
    for (int i = 0; i < n; ++i) {
        if (List1->count() > 1)
            delete List1->takeItem(1);
    }
}

bool frmMain::LoadNPC3(const QString &str)
{
    writeNpcScratch(str);

    QString what;
    const auto npc = parseNpcLine(str, &what);
    if (!npc) {
        kit::errorBox(this, QStringLiteral("The NPC \"%1\" cannot be shown: %2.").arg(str.left(60), what));
        return false;
    }
    const QString path = findImage(m_paths.dataDir(QStringLiteral("Images")), npc->picture);
    const QImage image = path.isEmpty() ? QImage() : QImageReader(path).read();
    if (image.isNull()) {
        kit::errorBox(this, QStringLiteral("The NPC picture \"%1\" cannot be loaded from the images folder.")
                                .arg(npc->picture));
        return false;
    }
    placeNpc(lstNPCs->count(), *npc, image);
    return true;
}

void frmMain::placeNpc(int index, const NpcLine &npc, const QImage &image)
{
    CanvasPicture &pic = Picture1->loadImgNPC(index);
    pic.setPicture(image);
    pic.setToolTip(QString());
    pic.setGeometry(QRect(int(kit::roundHalfEven(npc.x * TileSize)), int(kit::roundHalfEven(npc.y * TileSize)),
                          int(kit::roundHalfEven(npc.width)), int(kit::roundHalfEven(npc.height))));
    pic.show();
}

} // namespace tarrow
