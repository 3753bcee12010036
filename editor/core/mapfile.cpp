/*
 * Turns a map's text file into a document for the editor and back again. loadMapFile reads the
 * bytes under a size and a line limit, hands the lines to readMapLines, and then finds and decodes
 * the picture of each NPC. In the other direction mapWriter lays a document out in the order
 * readMapLines expects, and mapFileBytes gives that layout as bytes. whyNotReadBack runs both
 * halves in memory, so the reader itself judges what would be written. saveMapFile checks nothing
 * but the size, so whyNotReadBack has to be asked first.
 */
#include "mapfile.h"

#include "core/readfile.h"
#include "core/runtime.h"
#include "core/textdata.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cmath>

namespace tarrow {

namespace {

// The markers end the sections, and the reader tests each in its own way: the warp marker must be
// the whole line, the NPC marker is compared with the first field of a warp, and the signs marker
// may have blanks around it.
const QString WarpMarker = QStringLiteral("*WARP*");
const QString NpcMarker = QStringLiteral("*NPC*");
const QString SignsMarker = QStringLiteral("*SIGNS*");

// NPC sizes and places are pixel geometry on the canvas.
constexpr double PixelLimit = 32767;

// A whole number in 16-bit range: a number without a fraction.
std::optional<int> wholeInt16(const QString &text)
{
    if (!kit::isNumeric(text))
        return std::nullopt;
    const double v = kit::val(text);
    // The range is tested before the conversion, because turning a double that does not fit into
    // an int is undefined. A value of 3 passes; 3.5 and 40000 give nothing.
    if (v != std::trunc(v) || v < -32768 || v > 32767)
        return std::nullopt;
    return int(v);
}

// A warp's X or DX: a number comes back in plain decimal, anything else as it stands.
QString numberOrText(const QString &text)
{
    // Both the reader and warpMeaning go through here, so the two sides of the check before a save
    // can be compared as plain text.
    return kit::isNumeric(text) ? kit::numberText(kit::val(text)) : text;
}

// Keeps messages short, since a field from a file can be very long: 41 characters come out as the
// first 40 and three dots.
QString clip(const QString &text)
{
    return text.size() > 40 ? text.left(40) + QStringLiteral("...") : text;
}

// The lines of a text file as the reader counts them: a final line end makes no extra line.
qsizetype lineCount(const QByteArray &bytes)
{
    // "a\nb" has one line end and an open last line, so 2; "a\nb\n" has two line ends, also 2; no
    // bytes at all make 0.
    return bytes.count('\n') + (!bytes.isEmpty() && !bytes.endsWith('\n'));
}

struct RowCodes
{
    // After a failure this still holds the codes before the bad one; `what` has to be tested
    // first.
    QList<int> codes;
    QString what;   // empty when the row is good
};

// The codes of a row's digits and commas, taken from `line`. A trailing comma ends the row.
RowCodes parseRow(const QString &mapData, const QString &line)
{
    RowCodes out;
    // A line with neither digits nor commas, such as the warp marker, arrives here empty and gives
    // no codes and no error.
    if (mapData.isEmpty())
        return out;
    const QStringList fields = mapData.split(u',');
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const QString &f = fields[k];
        if (f.isEmpty()) {
            // "1,2," splits into "1", "2" and an empty last field, which ends the row. A lone ","
            // fails, because its first field is empty and is not the last.
            if (k == fields.size() - 1)
                break;
            // The line has the same commas: its field says whether it was empty or held no digit.
            const QString written = line.section(u',', int(k), int(k)).trimmed();
            // The digits alone cannot tell "1,x,3" from "1,,3", as both arrive as "1,,3". Field 1
            // of the written line is "x" in one and empty in the other, which picks the message.
            if (written.isEmpty())
                out.what = QStringLiteral("the tile row has an empty field at position %1").arg(k + 1);
            else
                out.what = QStringLiteral("the tile code \"%1\" at position %2 is not a number")
                               .arg(clip(written)).arg(k + 1);
            return out;
        }
        // Tested when a further code turns up, so a full row followed by a trailing comma still
        // passes.
        if (out.codes.size() == MapDocument::Columns) {
            out.what = QStringLiteral("the tile row has more than %1 codes").arg(MapDocument::Columns);
            return out;
        }
        // Drops leading zeros but keeps the last character: "007" becomes "7", and "000" becomes
        // "0", which the range test below refuses.
        qsizetype start = 0;
        while (start < f.size() - 1 && f[start] == u'0')
            ++start;
        const QString digits = f.mid(start);
        // Three or more digits without a leading zero mean at least 100, so they count as 0 and
        // are refused without being converted.
        const int code = digits.size() <= 2 ? digits.toInt() : 0;
        if (code < 1 || code > 31) {
            out.what = QStringLiteral("the tile code %1 is not between 1 and 31").arg(f.left(12));
            return out;
        }
        out.codes.append(code);
    }
    return out;
}

} // namespace

QString MapError::message() const
{
    if (line > 0)
        return QStringLiteral("The map \"%1\" cannot be loaded: line %2: %3.").arg(file).arg(line).arg(what);
    return QStringLiteral("The map \"%1\" cannot be loaded: %2.").arg(file, what);
}

// With both kinds of slash, "." and ".." refused, a name joined to a folder stays directly inside
// that folder. An empty name is refused too.
bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')
        && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(QChar(0));
}

// Gives the path of the picture, or empty text when there is none. A name spelled exactly wins;
// after that "G.PNG" also finds "g.png".
QString findImage(const QString &imagesDir, const QString &name)
{
    if (!isBareFileName(name))
        return {};
    const QDir dir(imagesDir);
    const QFileInfo exact(dir.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    // Sorted by name, so that when several files differ only in case, the choice does not hang on
    // the order in which the file system lists them.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &f : files) {
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    }
    return {};
}

// Serves the reader and, through npcProblem, the check before a save. `what` must point to a
// string; it is set on each failure and left alone on success.
std::optional<NpcLine> parseNpcLine(const QString &line, QString *what)
{
    NpcLine npc;
    // In the order of the fields on the line, where Height comes before Width. The numbers start
    // at index 3, which the second loop relies on.
    const char *names[] = {"name", "script file name", "picture file name", "X", "Y", "Height", "Width"};
    QStringView fields[7];
    qsizetype col = 0;
    for (int i = 0; i < 7; ++i) {
        // fieldAt moves `col` on, and a negative value means the line is used up. The test comes
        // before each field, so text after the seventh is not looked at here; npcProblem counts
        // the fields before a save.
        if (col < 0) {
            *what = QStringLiteral("the NPC line ends before its %1").arg(QLatin1String(names[i]));
            return std::nullopt;
        }
        fields[i] = kit::TextDataReader::fieldAt(line, col);
    }
    npc.name = fields[0].toString();
    npc.script = fields[1].toString();
    npc.picture = fields[2].toString();
    if (!isBareFileName(npc.picture)) {
        *what = QStringLiteral("the NPC picture \"%1\" is not a file name in the images folder").arg(clip(npc.picture));
        return std::nullopt;
    }
    double *numbers[] = {&npc.x, &npc.y, &npc.height, &npc.width};
    for (int i = 0; i < 4; ++i) {
        const QStringView f = fields[3 + i];
        const QLatin1String name(names[3 + i]);
        if (!kit::isNumeric(f)) {
            *what = QStringLiteral("the NPC's %1 \"%2\" is not a number").arg(name, clip(f.toString()));
            return std::nullopt;
        }
        const double v = kit::val(f);
        *numbers[i] = v;
        // X and Y are in cells of 32 pixels and are scaled before the test: 1023 gives 32736 and
        // passes, 1024 gives 32768 and fails. The same holds to the left and above. Height and
        // Width are pixels already and are tested as they stand.
        if (i < 2 && std::fabs(v * 32) > PixelLimit) {
            *what = QStringLiteral("the NPC's %1 %2 lies too far off the map").arg(name, clip(f.toString()));
            return std::nullopt;
        }
        if (i >= 2 && (v < 0 || v > PixelLimit)) {
            *what = QStringLiteral("the NPC's %1 %2 is not a size from 0 to 32767 pixels").arg(name, clip(f.toString()));
            return std::nullopt;
        }
    }
    return npc;
}

// Works on lines alone and touches no file; `fileName` serves only the error. Each section runs to
// its marker or to the end of the lines, so once the header is complete, a file that stops between
// entries still loads, with the later lists empty.
MapResult<LoadedMap> readMapLines(const QStringList &lines, const QString &fileName)
{
    MapResult<LoadedMap> result;
    // The value is filled only at the very end, so a map that was read halfway never reaches the
    // caller.
    auto fail = [&](int line, const QString &what) {
        result.value.reset();
        result.error = MapError{fileName, line, what};
        return result;
    };
    LoadedMap map;
    MapDocument &doc = map.document;
    kit::TextDataReader r(lines);
    const int endLine = int(lines.size()) + 1;

    // Header.
    const char *headerNames[] = {"width", "height", "title", "music file name"};
    QString header[4];
    for (int i = 0; i < 4; ++i) {
        const auto f = r.readField();
        if (!f)
            return fail(endLine, QStringLiteral("the file ends before the map's %1").arg(QLatin1String(headerNames[i])));
        header[i] = *f;
        if (i < 2) {
            const auto v = kit::toInt16(header[i]);
            if (!v)
                return fail(r.lineNumber(), QStringLiteral("the map's %1 \"%2\" is not a number from -32768 to 32767")
                                                .arg(QLatin1String(headerNames[i]), clip(header[i])));
            (i == 0 ? map.mapWidth : map.mapHeight) = int16_t(*v);
        }
    }
    // Kept as the number's own text, not as the file spelled it. The two numbers do not change the
    // grid: the cells are placed by MapDocument::Columns and Rows whatever the header says.
    doc.width = QString::number(map.mapWidth);
    doc.height = QString::number(map.mapHeight);
    doc.title = header[2];
    doc.music = header[3];

    // Tile rows, up to and including the warp marker, which adds only its comma.
    int row = 0;
    QString last;
    // `last` starts empty so that the loop is entered, and it is tested only after the line has
    // been handled, so the marker itself passes through the body once.
    while (last != WarpMarker && !r.atEnd()) {
        last = *r.readLine();
        const int lineNo = r.lineNumber();
        if (last.size() > MapRowLimit)
            return fail(lineNo, QStringLiteral("the tile row is longer than %1 characters").arg(MapRowLimit));
        QString mapData;
        // Anything but ASCII digits and commas is dropped, including the blank that mapWriter puts
        // before each row.
        for (const QChar c : last) {
            if ((c >= u'0' && c <= u'9') || c == u',')
                mapData.append(c);
        }
        const RowCodes parsed = parseRow(mapData, last);
        if (!parsed.what.isEmpty())
            return fail(lineNo, parsed.what);
        // Together with the column limit in parseRow this keeps the cell index below inside the
        // grid. Lines without codes may still follow the last row.
        if (!parsed.codes.isEmpty() && row >= MapDocument::Rows)
            return fail(lineNo, QStringLiteral("the map has more than %1 tile rows").arg(MapDocument::Rows));
        // The marker adds no codes but does add this comma: rows "1,2" and "3,4" followed by the
        // marker give "1,2,3,4,".
        if (!map.totalMapData.isEmpty())
            map.totalMapData.append(u',');
        QStringList codeTexts;
        for (qsizetype k = 0; k < parsed.codes.size(); ++k) {
            codeTexts.append(QString::number(parsed.codes[k]));
            doc.cells[int(k) + row * MapDocument::Columns] = codeTexts.last();
        }
        map.totalMapData.append(codeTexts.join(u','));
        // rowData keeps the digits as written, so "07" stays "07" here while the cell above gets
        // "7".
        if (last != WarpMarker)
            map.rowData.append(mapData);
        else
            map.warpMarkerRead = true;
        // A line without codes counts as a row as well; its cells keep what the new document held.
        ++row;
    }

    // Warps, up to the NPC marker.
    while (!r.atEnd()) {
        const QString x = *r.readField();
        if (x == NpcMarker)
            break;
        // Noted now because a warp is read field by field, and the later fields may move the
        // reader to another line.
        const int warpLine = r.lineNumber();
        QString f[4];
        const char *names[] = {"row Y", "destination map", "destination column DX", "destination row DY"};
        for (int i = 0; i < 4; ++i) {
            const auto v = r.readField();
            if (!v)
                return fail(endLine, QStringLiteral("the file ends inside the warp that starts on line %1 (before its %2)")
                                         .arg(warpLine).arg(QLatin1String(names[i])));
            f[i] = *v;
            // Only the two rows must be whole numbers; X and DX may be any text.
            if (i == 0 || i == 3) {
                if (!wholeInt16(f[i]))
                    return fail(r.lineNumber(), QStringLiteral("the warp's %1 \"%2\" is not a whole number from -32768 to 32767")
                                                    .arg(QLatin1String(names[i]), clip(f[i])));
            }
        }
        // The warp is put together again as one line in normal form. Both numbers can be taken
        // without a test, since the loop above has refused anything else.
        doc.warps.append(QStringList{numberOrText(x), QString::number(*wholeInt16(f[0])), f[1],
                                     numberOrText(f[2]), QString::number(*wholeInt16(f[3]))}
                             .join(u','));
        // Each warp overwrites this, so the last destination in the file remains.
        map.mapName = f[1];
    }

    // NPCs, up to the signs marker.
    while (!r.atEnd()) {
        const QString line = *r.readLine();
        if (line.trimmed() == SignsMarker)
            break;
        QString what;
        const auto npc = parseNpcLine(line, &what);
        if (!npc)
            return fail(r.lineNumber(), what);
        // The line is kept word for word, so saving writes it back unchanged. The parsed copy gets
        // the same index in map.npcs, with its line number for picture errors; path and image stay
        // empty until loadMapFile fills them.
        doc.npcs.append(line);
        map.npcs.append(LoadedNpc{*npc, r.lineNumber(), {}, {}});
    }

    // Signs: every remaining line.
    while (!r.atEnd())
        doc.signs.append(*r.readLine());

    result.value = std::move(map);
    return result;
}

// Gives either a complete map with all its pictures or an error, never a part of one. The first
// failure ends the load.
MapResult<LoadedMap> loadMapFile(const QString &mapsDir, const QString &imagesDir,
                                 const QString &fileName)
{
    MapResult<LoadedMap> result;
    QString error;
    const auto bytes = kit::readFileBytes(QDir(mapsDir).filePath(fileName), MapFileLimit, &error);
    if (!bytes) {
        result.error = MapError{fileName, 0, error};
        return result;
    }
    // Counted before the lines are made.
    if (lineCount(*bytes) > MapLineLimit) {
        result.error = MapError{fileName, 0, QStringLiteral("the file has more than %1 lines").arg(MapLineLimit)};
        return result;
    }
    result = readMapLines(kit::splitLines(kit::decodeText(*bytes)), fileName);
    if (!result.ok())
        return result;

    // Every picture is loaded before the editor changes; each name is looked up, and each
    // file read, once.
    QHash<QString, QImage> cache;
    // Paths are kept by the name as written and images by the path found, so "G.png" and "g.png"
    // that lead to one file are looked up twice but decoded once.
    QHash<QString, QString> paths;
    // `what` is made by the caller, so it holds no reference into the map dropped here.
    auto fail = [&](int line, const QString &what) {
        result.value.reset();
        result.error = MapError{fileName, line, what};
        return result;
    };
    // `map` and each `npc` refer into the result, and fail destroys what they refer to, so its
    // result must be returned at once.
    LoadedMap &map = *result.value;
    for (LoadedNpc &npc : map.npcs) {
        const int line = npc.lineNumber;
        auto known = paths.constFind(npc.line.picture);
        if (known == paths.constEnd())
            known = paths.insert(npc.line.picture, findImage(imagesDir, npc.line.picture));
        npc.picturePath = *known;
        if (npc.picturePath.isEmpty())
            return fail(line, QStringLiteral("the NPC picture \"%1\" is not in the images folder").arg(clip(npc.line.picture)));
        auto it = cache.find(npc.picturePath);
        if (it == cache.end()) {
            // A reader object is used because it can say why decoding failed, which a null image
            // cannot.
            QImageReader reader(npc.picturePath);
            QImage image = reader.read();
            if (image.isNull())
                return fail(line, QStringLiteral("the NPC picture \"%1\" cannot be loaded (%2)")
                                      .arg(clip(npc.line.picture), reader.errorString()));
            it = cache.insert(npc.picturePath, image);
        }
        // QImage shares its pixels between copies, so a thousand NPCs with one picture hold the
        // pixel data once.
        npc.image = *it;
    }
    return result;
}

namespace {

// The order here must stay in step with readMapLines. Nothing is checked while writing.
kit::TextDataWriter mapWriter(const MapDocument &doc)
{
    kit::TextDataWriter w;
    w.writeLine(doc.width);
    w.writeLine(doc.height);
    // The quotes let a title hold commas. The music name below is written bare, which is why
    // whyNotReadBack refuses a comma there.
    w.writeLine(kit::TextDataWriter::quoted(doc.title));
    w.writeLine(doc.music);
    for (int row = 0; row < MapDocument::Rows; ++row) {
        QString line = QStringLiteral(" ");
        for (int c = 0; c < MapDocument::Columns; ++c)
            line += doc.cells[c + row * MapDocument::Columns] + u',';
        // Takes off the comma after the last code, so a row ends with a code.
        line.chop(1);
        w.writeLine(line);
    }
    w.writeLine(WarpMarker);
    for (const QString &l : doc.warps)
        w.writeLine(l);
    w.writeLine(NpcMarker);
    for (const QString &l : doc.npcs)
        w.writeLine(l);
    w.writeLine(SignsMarker);
    for (const QString &l : doc.signs)
        w.writeLine(l);
    return w;
}

// Why a map file of these bytes cannot be written; empty when it can.
QString whyTooLarge(const QByteArray &bytes)
{
    // Counted by the same function and against the same limit as in loadMapFile. When both limits
    // are passed, the lines are the reason given.
    const qsizetype lines = lineCount(bytes);
    const qint64 size = bytes.size();
    if (lines > MapLineLimit)
        return QStringLiteral("The map would have %1 lines, more than the %2 lines a map file can hold, "
                              "so it is not saved.")
            .arg(lines)
            .arg(MapLineLimit);
    if (size <= MapFileLimit)
        return {};
    return QStringLiteral("The map would take %1 bytes, more than the %2 bytes (%3 MiB) a map file can hold, "
                          "so it is not saved.")
        .arg(size)
        .arg(MapFileLimit)
        .arg(MapFileLimit / (1024 * 1024));
}

} // namespace

QByteArray mapFileBytes(const MapDocument &doc)
{
    return mapWriter(doc).bytes();
}

namespace {

// Each text is written on a line of its own, so a break inside one would turn it into two entries
// and shift what follows.
bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// The text without the blanks the reader skips before a field.
QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

// In the order of the fields warpMeaning returns; whyNotReadBack uses the same index to name the
// field that changed.
const char *const WarpFieldNames[] = {"X", "row", "destination map", "destination column", "destination row"};

// A warp line as the editor means it: numbers by their value, the destination map as typed.
// Empty, with *why set, when the reader could not take it.
QStringList warpMeaning(const QString &line, QString *why)
{
    const QStringList f = line.split(u',');
    if (f.size() != 5) {
        *why = QStringLiteral("it must have five fields; a destination map name cannot hold a comma");
        return {};
    }
    // Read with the reader's own function, so that an X with blanks before the marker is caught as
    // well.
    qsizetype col = 0;
    if (kit::TextDataReader::fieldAt(f[0], col) == NpcMarker) {
        *why = QStringLiteral("its X would read as the NPC marker");
        return {};
    }
    for (int i : {1, 4}) {
        if (!wholeInt16(f[i])) {
            *why = QStringLiteral("its %1 \"%2\" is not a whole number").arg(QLatin1String(WarpFieldNames[i]), clip(f[i]));
            return {};
        }
    }
    // The same steps as the reader takes when it puts a warp together, so an unchanged warp
    // compares equal, field by field.
    return {numberOrText(f[0]), QString::number(*wholeInt16(f[1])), f[2], numberOrText(f[3]),
            QString::number(*wholeInt16(f[4]))};
}

QString npcProblem(const QString &line)
{
    // Counted first, because parseNpcLine would accept an eighth field.
    if (line.split(u',').size() != 7)
        return QStringLiteral("it must have seven fields; a name or file name cannot hold a comma");
    QString what;
    if (!parseNpcLine(line, &what))
        return what;
    if (line.trimmed() == SignsMarker)
        return QStringLiteral("it would read as the signs marker");
    return {};
}

// What a cell means: its tile code, or nothing when it holds none.
std::optional<int> cellCode(const QString &text)
{
    // Cells are compared by value, so "07" and "7" mean the same code.
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok || code < 1 || code > 31)
        return std::nullopt;
    return code;
}

} // namespace

// Gives the first reason against saving, or empty text when there is none. The tests by field come
// first because they can name the entry at fault; the trial read after them catches what they
// miss. No file is touched.
QString whyNotReadBack(const MapDocument &doc)
{
    for (const QString *v : {&doc.width, &doc.height}) {
        // The comparison of sizes further down takes these values without a test and relies on
        // this one.
        if (!kit::toInt16(*v))
            return QStringLiteral("The map size \"%1\" is not a number from -32768 to 32767.").arg(clip(*v));
    }
    if (doc.title.contains(u'"'))
        return QStringLiteral("The map title cannot hold a double quote (\").");
    if (hasLineBreak(doc.title))
        return QStringLiteral("The map title cannot hold a line break.");
    if (doc.music.contains(u','))
        return QStringLiteral("The music file name cannot hold a comma.");
    // The reader skips the blanks and would then take the quote as the start of a quoted field.
    if (withoutLeadingBlanks(doc.music).startsWith(u'"'))
        return QStringLiteral("The music file name cannot start with a double quote.");
    if (hasLineBreak(doc.music))
        return QStringLiteral("The music file name cannot hold a line break.");
    for (int i = 0; i < MapDocument::Cells; ++i) {
        // Column and row are given from 1: with 20 columns, index 25 is column 6, row 2.
        if (!cellCode(doc.cells[i]))
            return QStringLiteral("The cell in column %1, row %2 holds no tile code from 1 to 31.")
                .arg(i % MapDocument::Columns + 1).arg(i / MapDocument::Columns + 1);
    }
    // Holds the meaning of each warp, in the order of doc.warps, for the comparison after the
    // trial read.
    QList<QStringList> warps;
    for (qsizetype i = 0; i < doc.warps.size(); ++i) {
        const QString &l = doc.warps[i];
        QString p = hasLineBreak(l) ? QStringLiteral("it holds a line break") : QString();
        if (p.isEmpty())
            warps.append(warpMeaning(l, &p));
        if (!p.isEmpty())
            return QStringLiteral("Warp %1 (%2) cannot be saved: %3.").arg(i + 1).arg(clip(l), p);
    }
    for (qsizetype i = 0; i < doc.npcs.size(); ++i) {
        const QString &l = doc.npcs[i];
        const QString p = hasLineBreak(l) ? QStringLiteral("it holds a line break") : npcProblem(l);
        if (!p.isEmpty())
            return QStringLiteral("NPC %1 (%2) cannot be saved: %3.").arg(i + 1).arg(clip(l), p);
    }
    for (qsizetype i = 0; i < doc.signs.size(); ++i) {
        // A sign needs no other test: the reader takes every line after the signs marker as it is,
        // even one that looks like a marker.
        if (hasLineBreak(doc.signs[i]))
            return QStringLiteral("Sign %1 (%2) cannot be saved: it holds a line break.").arg(i + 1).arg(clip(doc.signs[i]));
    }

    // The last word: what would be written must read back with the same meaning. Numbers
    // may come back in another form, and the blanks the reader skips before the music name
    // are lost; everything else comes back as it stands.
    const QByteArray bytes = mapFileBytes(doc);
    const QString tooLarge = whyTooLarge(bytes);
    if (!tooLarge.isEmpty())
        return tooLarge;
    // The same decoding, splitting and reading as in loadMapFile, but without looking for
    // pictures. The file name can be empty because only the line and the reason are used.
    const auto back = readMapLines(kit::splitLines(kit::decodeText(bytes)), QString());
    if (!back.ok())
        return QStringLiteral("The map would not read back: line %1: %2.").arg(back.error.line).arg(back.error.what);
    const LoadedMap &m = *back.value;
    const MapDocument &b = m.document;
    const QString changed = QStringLiteral("The map would not read back as it stands.");
    // The number of warps is compared here, before the loop below uses one index for both lists.
    if (m.mapWidth != *kit::toInt16(doc.width) || m.mapHeight != *kit::toInt16(doc.height) || b.title != doc.title ||
        b.music != withoutLeadingBlanks(doc.music) || b.warps.size() != warps.size() || b.npcs != doc.npcs ||
        b.signs != doc.signs)
        return changed;
    for (int i = 0; i < MapDocument::Cells; ++i) {
        if (cellCode(b.cells[i]) != cellCode(doc.cells[i]))
            return changed;
    }
    for (qsizetype i = 0; i < warps.size(); ++i) {
        const QStringList read = b.warps[i].split(u',');
        for (int k = 0; k < 5; ++k) {
            // A destination typed as " a.map" comes back as "a.map", since the reader skips the
            // blank, and is reported here with both spellings.
            const QString got = k < read.size() ? read[k] : QString();
            if (got != warps[i][k])
                return QStringLiteral("Warp %1 (%2) cannot be saved: its %3 \"%4\" would read back as \"%5\".")
                    .arg(i + 1)
                    .arg(clip(doc.warps[i]), QLatin1String(WarpFieldNames[k]), clip(doc.warps[i].split(u',')[k]), clip(got));
        }
    }
    return {};
}

QString whyNotMapFileName(const QString &name)
{
    if (name.contains(u'/'))
        return QStringLiteral("A map file name cannot hold \"/\": the map is saved in the maps folder.");
    // These two name folders, not files.
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QStringLiteral("\"%1\" is not a file name.").arg(name);
    if (name.contains(QChar(0)) || hasLineBreak(name))
        return QStringLiteral("A map file name cannot hold control characters.");
    return {};
}

bool saveMapFile(const QString &path, const MapDocument &doc, QString *error)
{
    // Nothing is written that the reader would refuse for its size.
    const QByteArray bytes = mapFileBytes(doc);
    // A refusal returns before anything is written, so a map already at that path stays as it was.
    const QString tooLarge = whyTooLarge(bytes);
    if (!tooLarge.isEmpty()) {
        *error = tooLarge;
        return false;
    }
    return kit::saveFile(path, bytes, error);
}

} // namespace tarrow
