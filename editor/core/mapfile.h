#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace tarrow {

// What a map file holds, in the form the editor's boxes and lists show it.
struct MapDocument
{
    static constexpr int Columns = 20;
    static constexpr int Rows = 14;
    static constexpr int Cells = Columns * Rows;

    QString width = QStringLiteral("20");    // as the width box shows it
    QString height = QStringLiteral("14");
    QString title;
    QString music;
    std::array<QString, Cells> cells;        // tile code as decimal text; empty: unpainted
    QStringList warps;                       // warp lines X,Y,Map,DX,DY
    QStringList npcs;                        // NPC lines Name,Script,Picture,X,Y,Height,Width
    QStringList signs;                       // sign lines X,Y,Text

    bool operator==(const MapDocument &) const = default;
};

// One NPC line taken apart.
struct NpcLine
{
    QString name;
    QString script;
    QString picture;   // bare file name in the images folder
    double x = 0;      // column and row of the top-left cell, from 0
    double y = 0;
    double height = 0; // pixels
    double width = 0;
};

// An NPC of a loaded map with its picture.
struct LoadedNpc
{
    NpcLine line;
    int lineNumber = 0;   // where it stands in the file
    QString picturePath;
    QImage image;
};

// Where a map file is wrong.
struct MapError
{
    QString file;
    int line = 0;      // 1-based; 0 when the file as a whole failed
    QString what;

    QString message() const;
};

// A map file read whole, with what the reader leaves in the editor's working fields.
struct LoadedMap
{
    MapDocument document;
    int16_t mapWidth = 0;
    int16_t mapHeight = 0;
    QString totalMapData;      // every row's codes joined by commas (see readMapLines)
    QStringList rowData;       // the digits and commas of each tile row line, in order
    bool warpMarkerRead = false;   // the rows ended at the "*WARP*" line, not at the file's end
    QString mapName;           // destination of the last warp, empty without warps
    QList<LoadedNpc> npcs;     // one per NPC line (pictures only from loadMapFile)
};

template<typename T>
struct MapResult
{
    std::optional<T> value;
    MapError error;
    bool ok() const { return value.has_value(); }
};

// Map files larger than this are refused, and Save writes none larger. A map of long sign
// texts or many signs runs to megabytes.
constexpr qint64 MapFileLimit = 64 * 1024 * 1024;
// So are map files of more lines: each line costs the editor a row or a list entry, whatever
// its length, so the count bounds what a file can ask for.
constexpr qsizetype MapLineLimit = 1024 * 1024;
// A tile row longer than this is refused.
constexpr int MapRowLimit = 32767;

// Reads the lines of a map file; pictures are not loaded. `fileName` names the file in errors.
MapResult<LoadedMap> readMapLines(const QStringList &lines, const QString &fileName);

// Reads `fileName` from the maps folder and loads its NPC pictures from the images folder.
// Either the whole map or an error: nothing is half-read.
MapResult<LoadedMap> loadMapFile(const QString &mapsDir, const QString &imagesDir,
                                 const QString &fileName);

// Takes one NPC line apart as the reader does. On failure gives nothing and sets *what.
std::optional<NpcLine> parseNpcLine(const QString &line, QString *what);

// The picture file for an NPC: the exact name in the images folder, or else a file there whose
// name differs only in letter case. Empty when there is none or the name is not a bare name.
QString findImage(const QString &imagesDir, const QString &name);
bool isBareFileName(const QString &name);

// The bytes of the map file for a document.
QByteArray mapFileBytes(const MapDocument &doc);

// Why the document would not read back as it stands, naming the entry or the size limit;
// empty when it would.
QString whyNotReadBack(const MapDocument &doc);

// Why a typed name cannot be a map file in the maps folder; empty when it can.
QString whyNotMapFileName(const QString &name);

// Writes the map file whole; the old file stays as it was when the write fails, and a
// read-only file is not replaced. A map past MapFileLimit or MapLineLimit is refused before
// anything is written.
bool saveMapFile(const QString &path, const MapDocument &doc, QString *error);

} // namespace tarrow
