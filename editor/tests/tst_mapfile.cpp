/*
 * Checks how a map becomes text and is read back, and which maps and file names are turned down on
 * the way. Most tests start from sampleDocument(), write it with mapFileBytes() or change one
 * value or line, and give the decoded lines to readMapLines(); hand-written maps come in through
 * readFixture(). whyNotReadBack() stands before a save: an empty answer means the map may be
 * written, and otherwise its text is the error that saveMapFile() reports. loadMapFile() adds the
 * file limits and the NPC pictures to the reading. Tests that write files do so in a temporary
 * folder of their own.
 */
#include "core/mapfile.h"
#include "core/textdata.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "files.h"

#include <QTest>

using namespace tarrow;

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(KIT_TEST_DATA "/maps/") + name;
}

// Reads only the text of a fixture, without its pictures. A fixture that cannot be read ends the
// whole run through qFatal(), so it cannot be mistaken for a map that the reader refused.
MapResult<LoadedMap> readFixture(const QString &name)
{
    QString error;
    const auto lines = kit::readTextFile(fixture(name), &error);
    if (!lines)
        qFatal("fixture %s: %s", qPrintable(name), qPrintable(error));
    return readMapLines(*lines, name);
}

// The code the fixtures use for most cells.
QString plainCode(int column, int row)
{
    // Gives codes from 1 to 31 that shift by one from row to row, so a cell read into the wrong
    // place shows. Column 19 in row 13 gives 1 + 32 % 31 = 2.
    return QString::number(1 + (column + row) % 31);
}

// A full map of the editor's kind with some of everything.
MapDocument sampleDocument()
{
    // Written out, this map has a fixed line layout that other tests index from 0: header 0 to 3,
    // rows 4 to 17, the warp marker at 18, warps from 19, the NPC marker at 22, NPCs from 23, the
    // signs marker at 25 and signs from 26. Adding or removing an entry here moves those lines.
    MapDocument d;
    d.title = QStringLiteral("Harbour, east side");
    d.music = QString();
    for (int i = 0; i < MapDocument::Cells; ++i)
        d.cells[i] = QString::number(1 + i % 31);
    // The last warp decides LoadedMap::mapName. Its destination column is a word, which is allowed
    // there.
    d.warps = QStringList{"3,5,Cave.map,10,12", "20,1,Next.map,1,1", "1,1,Odd map.map,east,3"};
    // The last two numbers are height and width, in that order, and may be fractions.
    d.npcs = QStringList{"guard,guard.npc,guard.gif,3,2,32,32", "Bob,bob.npc,bob.png,1,1,58.5,68"};
    // A sign's text runs to the end of the line, so its commas and blanks belong to it.
    d.signs = QStringList{"4,7,Welcome, stranger", "1,2,  kept as typed  "};
    return d;
}

// Goes through the bytes and the decoder, so the tests work on lines as the reader would get them
// from a file.
QStringList sampleLines()
{
    return kit::splitLines(kit::decodeText(mapFileBytes(sampleDocument())));
}

} // namespace

class TstMapFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writesTheFormat()
    {
        const QByteArray bytes = mapFileBytes(sampleDocument());
        // Splitting at the line feed alone leaves the carriage return at the end of each piece, so
        // every comparison below also checks for Windows line ends.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines[0], QByteArray("20\r"));
        QCOMPARE(lines[1], QByteArray("14\r"));
        // The title is written in quotes. The empty music name becomes a blank line, not a missing
        // one, so the rows still begin at index 4.
        QCOMPARE(lines[2], QByteArray("\"Harbour, east side\"\r"));
        QCOMPARE(lines[3], QByteArray("\r"));
        // A row of codes begins with a blank.
        QVERIFY(lines[4].startsWith(" 1,2,3,4,5,"));
        QVERIFY(lines[4].endsWith(",19,20\r"));
        QCOMPARE(lines[18], QByteArray("*WARP*\r"));
        QCOMPARE(lines[22], QByteArray("*NPC*\r"));
        QCOMPARE(lines[25], QByteArray("*SIGNS*\r"));
        QCOMPARE(lines[27], QByteArray("1,2,  kept as typed  \r"));
        // The last line is ended like the others.
        QVERIFY(bytes.endsWith("kept as typed  \r\n"));
    }

    void roundTripsByteForByte()
    {
        const MapDocument doc = sampleDocument();
        QCOMPARE(whyNotReadBack(doc), QString());
        const QByteArray bytes = mapFileBytes(doc);
        const auto back = readMapLines(kit::splitLines(kit::decodeText(bytes)), "sample.map");
        QVERIFY2(back.ok(), qPrintable(back.error.message()));
        // Comparing both the document and the bytes written from it again catches a value that is
        // lost in reading as well as one that is only written differently.
        QCOMPARE(back.value->document, doc);
        QCOMPARE(mapFileBytes(back.value->document), bytes);
        QCOMPARE(back.value->mapName, QString("Odd map.map"));
        QCOMPARE(back.value->npcs.size(), 2);
        // From Bob's line "bob.png,1,1,58.5,68": the first of the two sizes is the height.
        QCOMPARE(back.value->npcs[1].line.height, 58.5);
        QCOMPARE(back.value->npcs[1].line.width, 68.0);
    }

    // The warps and signs columns hold what the reader keeps, which need not be what stands in the
    // file: the numbers of a warp come back in plain form, while a sign's blanks and commas are
    // left alone.
    void readsHandWrittenMaps_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("music");
        QTest::addColumn<QStringList>("warps");
        QTest::addColumn<QStringList>("signs");
        QTest::addColumn<QString>("mapName");
        QTest::newRow("warp numbers rewritten, title with commas, empty music")
            << "warps.map" << "North, the cold, end" << ""
            << QStringList{"3,5,Cave.map,10,12", "1,2,Town.map,east,4"} << QStringList{} << "Town.map";
        QTest::newRow("blanks after commas, trailing commas, sign commas")
            << "spaced-rows.map" << "Spaced" << "town.mid" << QStringList{}
            << QStringList{"4,7,Welcome, stranger", "1,1,  blanks kept, here  "} << "";
        QTest::newRow("ends right after the signs marker, LF ends")
            << "ends-at-signs.map" << "LF file" << "song.mp3" << QStringList{} << QStringList{} << "";
        QTest::newRow("Windows-1252 file from an older kit")
            << "cp1252.map" << QStringView(u"Caf\u00e9 \u20ac").toString() << QStringView(u"m\u00fasica.mid").toString()
            << QStringList{} << QStringList{QStringView(u"2,2,\u201cHi\u201d").toString()} << "";
    }
    void readsHandWrittenMaps()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, music);
        QFETCH(QStringList, warps);
        QFETCH(QStringList, signs);
        QFETCH(QString, mapName);
        // Only the text is read here, so the fixtures may name pictures that are not there.
        const auto r = readFixture(file);
        QVERIFY2(r.ok(), qPrintable(r.error.message()));
        const MapDocument &d = r.value->document;
        QCOMPARE(d.title, title);
        QCOMPARE(d.music, music);
        QCOMPARE(d.warps, warps);
        QCOMPARE(d.signs, signs);
        QCOMPARE(r.value->mapName, mapName);
        QCOMPARE(r.value->mapWidth, int16_t(20));
        QCOMPARE(r.value->mapHeight, int16_t(14));
        for (int row = 0; row < MapDocument::Rows; ++row)
            for (int c = 0; c < MapDocument::Columns; ++c)
                QCOMPARE(d.cells[c + row * 20], plainCode(c, row));
        // 280 codes, then the one comma the warp marker adds.
        QStringList codes;
        for (const QString &c : d.cells)
            codes.append(c);
        QCOMPARE(r.value->totalMapData, codes.join(u',') + u',');
    }

    void leavesMissingCellsEmpty()
    {
        const auto r = readFixture("short.map");
        QVERIFY2(r.ok(), qPrintable(r.error.message()));
        const MapDocument &d = r.value->document;
        // The first row is full, so its last code sits in cell 19. The second row has five codes,
        // which fill cells 20 to 24, and from cell 25 on nothing was given.
        QCOMPARE(d.cells[19], QString("2"));
        QCOMPARE(d.cells[20 + 4], QString("3"));
        QCOMPARE(d.cells[20 + 5], QString());
        QCOMPARE(d.cells[279], QString());
        // The joined rows keep the gaps as they are: a short row stays short, and a blank one
        // becomes an empty string.
        QCOMPARE(r.value->rowData, (QStringList{"2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2", "3,3,3,3,3", ""}));
        // Reading puts up with missing cells, saving does not: the map can be opened, but it has
        // to be filled before it is written again.
        QVERIFY(!whyNotReadBack(d).isEmpty());
    }

    // Compares the same map in plain and in hand-written form.
    void buildsTotalMapDataFromCodes()
    {
        // A hand-written trailing comma or leading zero changes nothing in the joined codes.
        QStringList lines = sampleLines();
        const auto plain = readMapLines(lines, "a.map");
        lines[4] = lines[4] + u',';
        lines[5] = lines[5].replace(QStringLiteral(",2"), QStringLiteral(",02"));
        const auto hand = readMapLines(lines, "b.map");
        QVERIFY(plain.ok() && hand.ok());
        QCOMPARE(hand.value->totalMapData, plain.value->totalMapData);
        QCOMPARE(hand.value->document.cells, plain.value->document.cells);
        // Without a warp marker the rows end at the file's end, with no comma after them.
        const QStringList noMarker = sampleLines().mid(0, 18);
        // The first 18 lines are the header of 4 and the 14 rows, so the input stops just before
        // the warp marker.
        const auto r = readMapLines(noMarker, "c.map");
        QVERIFY(r.ok());
        QVERIFY(!r.value->totalMapData.endsWith(u','));
        // 280 codes with 279 commas between them.
        QCOMPARE(r.value->totalMapData.count(u','), 279);
        QVERIFY(r.value->document.warps.isEmpty());
    }

    // The width in the header is kept as it is given, as a number in the result and as text in the
    // document; it need not be 20.
    void readsTheHeaderWidth()
    {
        const auto r = readFixture("narrow.map");
        QVERIFY(r.ok());
        QCOMPARE(r.value->mapWidth, int16_t(10));
        QCOMPARE(r.value->document.width, QString("10"));
    }

    void refusesBrokenMaps_data()
    {
        // Each case changes one line of a good map (index from 0); an empty replacement list
        // cuts the file there.
        QTest::addColumn<int>("index");
        // One line can be replaced by several, which is how the row that adds a 15th line of codes
        // works.
        QTest::addColumn<QStringList>("replacement");
        // Lines are reported counting from 1, so a fault in the changed line is expected at index
        // + 1.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");
        const QString row20 = QStringLiteral(" 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
        QTest::newRow("width not a number") << 0 << QStringList{"wide"} << 1 << "width";
        // The sizes are 16-bit numbers, and 40000 is above their top value of 32767.
        QTest::newRow("height past 16 bits") << 1 << QStringList{"40000"} << 2 << "height";
        QTest::newRow("ends before the title") << 2 << QStringList{} << 3 << "title";
        QTest::newRow("ends before the music") << 3 << QStringList{} << 4 << "music";
        QTest::newRow("empty field inside a row") << 4 << QStringList{" 1,,2"} << 5 << "empty field";
        QTest::newRow("leading comma") << 4 << QStringList{" ,1,2"} << 5 << "empty field";
        QTest::newRow("blank field inside a row") << 4 << QStringList{" 1,  ,2"} << 5 << "empty field at position 2";
        // Positions in a row count from 1: "abc" is the second field.
        QTest::newRow("letters inside a row") << 4 << QStringList{" 1,abc,1"} << 5
                                              << "tile code \"abc\" at position 2 is not a number";
        QTest::newRow("code 0") << 6 << QStringList{" 1,0,2"} << 7 << "tile code 0";
        QTest::newRow("code 32") << 6 << QStringList{" 32"} << 7 << "tile code 32";
        // This number is too big even for 64 bits, so it must be refused before it can wrap round
        // into the range of valid codes.
        QTest::newRow("huge code") << 6 << QStringList{" 99999999999999999999"} << 7 << "tile code";
        QTest::newRow("21 codes") << 7 << QStringList{row20 + ",1"} << 8 << "more than 20";
        QTest::newRow("15th row") << 17 << QStringList{row20, row20} << 19 << "more than 14";
        QTest::newRow("row too long") << 8 << QStringList{QString(40000, u' ') + "1"} << 9 << "longer";
        QTest::newRow("warp Y letters") << 19 << QStringList{"3,y,Cave.map,10,12"} << 20 << "row Y";
        QTest::newRow("warp Y fraction") << 19 << QStringList{"3,5.5,Cave.map,10,12"} << 20 << "row Y";
        QTest::newRow("warp DY past 16 bits") << 19 << QStringList{"3,5,Cave.map,10,99999"} << 20 << "destination row";
        QTest::newRow("file ends inside a warp") << 19 << QStringList{"3,5,Cave.map"} << 21 << "inside the warp";
        QTest::newRow("NPC X not a number") << 23 << QStringList{"g,g.npc,g.gif,x,2,32,32"} << 24 << "X";
        QTest::newRow("NPC line too short") << 23 << QStringList{"g,g.npc,g.gif,3"} << 24 << "Y";
        // An empty name is let through, so the first fault in a blank line is the missing script
        // file name.
        QTest::newRow("blank NPC line") << 23 << QStringList{""} << 24 << "script file name";
        QTest::newRow("NPC negative width") << 23 << QStringList{"g,g.npc,g.gif,3,2,32,-5"} << 24 << "Width";
        // 3e9 is a proper number, so it passes the number check and has to be caught by the limit
        // on distance.
        QTest::newRow("NPC far off the map") << 23 << QStringList{"g,g.npc,g.gif,3e9,2,32,32"} << 24 << "too far";
        // A picture must be named by a bare file name. A folder part, an absolute path and ".."
        // are refused while the text is read, before any picture is looked up.
        QTest::newRow("NPC picture with a folder") << 23 << QStringList{"g,g.npc,../../etc/x.gif,3,2,32,32"} << 24 << "not a file name";
        QTest::newRow("NPC picture absolute") << 23 << QStringList{"g,g.npc,/etc/passwd,3,2,32,32"} << 24 << "not a file name";
        QTest::newRow("NPC picture dot dot") << 23 << QStringList{"g,g.npc,..,3,2,32,32"} << 24 << "not a file name";
    }
    // Changes one line of a good map and checks three things about the refusal: the line number,
    // the reason, and a message that names both file and line.
    void refusesBrokenMaps()
    {
        QFETCH(int, index);
        QFETCH(QStringList, replacement);
        QFETCH(int, line);
        QFETCH(QString, what);
        QStringList lines = sampleLines();
        // These two comparisons tie the indexes in the rows above to sampleDocument(). If its
        // layout shifts, the test stops here and not with a puzzling message later.
        QCOMPARE(lines[19], QString("3,5,Cave.map,10,12"));
        QCOMPARE(lines[23], QString("guard,guard.npc,guard.gif,3,2,32,32"));
        if (replacement.isEmpty()) {
            lines = lines.mid(0, index);
        } else {
            lines.removeAt(index);
            // Inserting from last to first at the same index keeps the order: for {a, b}, b goes
            // in first and a is then put before it.
            for (qsizetype i = replacement.size(); i-- > 0;)
                lines.insert(index, replacement[i]);
            // The unfinished warp must also be the end of the file, or the reader could look for
            // its missing fields in the lines that follow.
            if (what == "inside the warp")
                lines = lines.mid(0, index + 1);
        }
        const auto r = readMapLines(lines, "broken.map");
        QVERIFY(!r.ok());
        QCOMPARE(r.error.line, line);
        QVERIFY2(r.error.what.contains(what), qPrintable(r.error.what));
        const QString msg = r.error.message();
        QVERIFY2(msg.contains("broken.map") && msg.contains(QStringLiteral("line %1").arg(line)), qPrintable(msg));
    }

    void loadsPicturesFromImagesOnly()
    {
        // This local name does not get in the way of kit::test::writeFile() below, because a name
        // before :: is looked up among namespaces and types only.
        QTemporaryDir kit;
        QDir root(kit.path());
        QVERIFY(root.mkdir("Maps") && root.mkdir("Images"));
        const QString maps = root.filePath("Maps"), images = root.filePath("Images");
        QImage red(8, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(images + "/guard.png"));
        QVERIFY(red.scaled(4, 4).save(images + "/Bob.png"));   // named BOB.PNG in the map
        QVERIFY(QFile::copy(fixture("npcs.map"), maps + "/npcs.map"));

        auto r = loadMapFile(maps, images, "npcs.map");
        QVERIFY2(r.ok(), qPrintable(r.error.message()));
        QCOMPARE(r.value->npcs.size(), 2);
        // The pictures differ in size, so the size tells which file was loaded.
        QCOMPARE(r.value->npcs[0].image.size(), QSize(8, 6));
        QCOMPARE(r.value->npcs[1].image.size(), QSize(4, 4));
        // The map says BOB.PNG, and the path holds the name of the file that was really found.
        QCOMPARE(QFileInfo(r.value->npcs[1].picturePath).fileName(), QString("Bob.png"));
        QCOMPARE(r.value->document.signs, QStringList{"5,5,Hello"});

        // The exact name wins over one in other letter case.
        QVERIFY(red.scaled(2, 2).save(images + "/BOB.PNG"));
        r = loadMapFile(maps, images, "npcs.map");
        QVERIFY(r.ok());
        // 2 by 2 is the size of BOB.PNG; Bob.png, still in the folder, is 4 by 4.
        QCOMPARE(r.value->npcs[1].image.size(), QSize(2, 2));

        // A picture that is not there, or is not a picture, fails the load at its line.
        QVERIFY(QFile::remove(images + "/guard.png"));
        r = loadMapFile(maps, images, "npcs.map");
        QVERIFY(!r.ok());
        QCOMPARE(r.error.line, 21);
        QVERIFY(kit::test::writeFile(images + "/guard.png", "not a picture"));
        r = loadMapFile(maps, images, "npcs.map");
        QVERIFY(!r.ok());
        QCOMPARE(r.error.line, 21);
        QVERIFY(r.error.message().contains("guard.png"));
    }

    // The formats are known by what QImage can read, so the test needs Qt's image plugins for JPEG
    // and GIF to be installed.
    void loadsEachPictureFormat_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");   // empty: the bytes are given
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("BMP") << "a.bmp" << QByteArray("BMP") << QByteArray();
        QTest::newRow("JPEG") << "a.jpg" << QByteArray("JPEG") << QByteArray();
        QTest::newRow("PNG") << "a.png" << QByteArray("PNG") << QByteArray();
        // A 1 by 1 GIF (Qt writes no GIF).
        QTest::newRow("GIF") << "a.gif" << QByteArray()
                             << QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    }
    void loadsEachPictureFormat()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QByteArray, bytes);
        QTemporaryDir kit;
        QDir root(kit.path());
        QVERIFY(root.mkdir("Maps") && root.mkdir("Images"));
        if (format.isEmpty()) {
            QVERIFY(kit::test::writeFile(root.filePath("Images/" + name), bytes));
        } else {
            // Any picture will do here, since the test only asks whether it was decoded.
            QImage img(4, 3, QImage::Format_RGB32);
            img.fill(Qt::green);
            QVERIFY(img.save(root.filePath("Images/" + name), format.constData()));
        }
        QStringList lines = sampleLines();
        lines[23] = "g,g.npc," + name + ",3,2,32,32";
        // Takes out the second NPC, whose bob.png is not in this Images folder and would fail the
        // load.
        lines.removeAt(24);
        kit::TextDataWriter w;
        for (const QString &l : lines)
            w.writeLine(l);
        QString error;
        QVERIFY(w.save(root.filePath("Maps/a.map"), &error));
        const auto r = loadMapFile(root.filePath("Maps"), root.filePath("Images"), "a.map");
        QVERIFY2(r.ok(), qPrintable(r.error.message()));
        QCOMPARE(r.value->npcs.size(), 1);
        QVERIFY(!r.value->npcs[0].image.isNull());
    }

    void refusesMissingAndOversizedFiles()
    {
        QTemporaryDir dir;
        auto r = loadMapFile(dir.path(), dir.path(), "none.map");
        QVERIFY(!r.ok());
        QVERIFY(r.error.message().contains("none.map"));
        // One byte over the limit. The content is no map either, so the word "larger" below shows
        // that the file was refused for its size and not for its text.
        QVERIFY(kit::test::writeFile(dir.filePath("big.map"), QByteArray(MapFileLimit + 1, '1')));
        r = loadMapFile(dir.path(), dir.path(), "big.map");
        QVERIFY(!r.ok());
        QVERIFY(r.error.message().contains("larger"));
    }

    void survivesTruncatedInput()
    {
        // Every prefix of a good file either loads or is refused; none may crash.
        const QByteArray bytes = mapFileBytes(sampleDocument());
        int loaded = 0;
        // Runs from 0 to the full size inclusive, so both the empty file and the whole one are
        // among the inputs.
        for (qsizetype n = 0; n <= bytes.size(); ++n) {
            const auto r = readMapLines(kit::splitLines(kit::decodeText(bytes.left(n))), "cut.map");
            if (r.ok())
                ++loaded;
            else
                QVERIFY(r.error.line >= 1);
        }
        // The whole file at least must load; without this check a reader that refused everything
        // would pass.
        QVERIFY(loaded > 0);
    }

    void survivesGarbage()
    {
        // The fixed seed gives the same junk in every run, so a failure can be repeated.
        QRandomGenerator gen(1234);
        // Holds the letters of the three section markers, digits, separators and two bytes above
        // 127, which makes it likelier that the junk gets past the first lines. A hex escape takes
        // in every hex digit after it, so a digit or a letter from a to f must not directly follow
        // \x80.
        const QByteArray alphabet(",\"0123456789 *WARPNCSIG\r\n\xE9\x80-.e");
        for (int round = 0; round < 300; ++round) {
            QByteArray junk;
            const int size = int(gen.bounded(4000));
            // Odd rounds take any byte, even rounds only those of the alphabet above.
            for (int i = 0; i < size; ++i)
                junk.append(round % 2 ? char(gen.bounded(256)) : alphabet[gen.bounded(int(alphabet.size()))]);
            const auto r = readMapLines(kit::splitLines(kit::decodeText(junk)), "junk.map");
            if (!r.ok())
                continue;
            // What loads is whole: one picture entry per NPC line, each of which parses,
            // and the last warp's destination kept.
            const LoadedMap &m = *r.value;
            QCOMPARE(m.npcs.size(), m.document.npcs.size());
            for (const QString &line : m.document.npcs) {
                QString what;
                QVERIFY2(parseNpcLine(line, &what), qPrintable(what));
            }
            // The destination comes from the last warp, so without warps it must be empty.
            if (m.document.warps.isEmpty())
                QVERIFY(m.mapName.isEmpty());
            else
                QVERIFY(m.document.warps.last().contains(m.mapName));
        }
    }

    void readsManyLinesWithoutMarkersAsRows()
    {
        // Many lines without markers: read as empty rows, no hang.
        QStringList lines{"32767", "32767", "\"big\"", ""};
        // Empty rows do not count towards the limit of 14; a 15th row that holds codes is refused,
        // as refusesBrokenMaps() shows.
        for (int i = 0; i < 200000; ++i)
            lines.append(QString());
        const auto r = readMapLines(lines, "long.map");
        QVERIFY(r.ok());
        QCOMPARE(r.value->rowData.size(), 200000);
    }

    // The rule behind the rows: a value may change its spelling on the way through the file, but
    // not its meaning. A row with a message is refused for that reason, and a row without one is
    // accepted and must read back as given.
    void refusesWhatWouldNotReadBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");   // empty: the map is accepted
        QTest::addColumn<QString>("readBack");  // what an accepted value reads back as; empty: itself
        QTest::newRow("comma in music") << "music" << "a,b.mid" << "music file name cannot hold a comma" << "";
        QTest::newRow("blank before music is lost") << "music" << " a.mid" << "" << "a.mid";
        // A quote matters only where the music name begins, leading blanks aside; inside the name
        // it is plain text.
        QTest::newRow("quote before music") << "music" << "\"a.mid" << "double quote" << "";
        QTest::newRow("quote after a blank before music") << "music" << "  \"a.mid" << "double quote" << "";
        QTest::newRow("quote inside music is kept") << "music" << "a\"b.mid" << "" << "";
        // The title is written between quotes, so a quote within it cannot be kept.
        QTest::newRow("quote in title") << "title" << "The \"Inn\"" << "double quote" << "";
        QTest::newRow("line break in title") << "title" << "a\nb" << "line break" << "";
        QTest::newRow("blanks around the title are kept") << "title" << "  Inn  " << "" << "";
        QTest::newRow("width with a leading zero") << "width" << "020" << "" << "20";
        QTest::newRow("width not a number") << "width" << "wide" << "map size \"wide\"" << "";
        QTest::newRow("comma in destination map") << "warp" << "3,5,Ca,ve.map,10,12" << "Warp 1" << "";
        // A destination row must be a whole number, while a destination column may be a word, as
        // the row with "east" below shows.
        QTest::newRow("letters as destination row") << "warp" << "3,5,Cave.map,10,x" << "destination row \"x\" is not a whole number" << "";
        QTest::newRow("fraction as warp row") << "warp" << "3,5.5,Cave.map,10,12" << "row \"5.5\"" << "";
        // Lost here, the blank would make the warp point to a map of another name, so it is
        // refused and not dropped in silence as it is before the music.
        QTest::newRow("blank before destination map") << "warp" << "3,5, Cave.map,10,12"
                                                      << "destination map \" Cave.map\" would read back as \"Cave.map\"" << "";
        QTest::newRow("quoted destination map") << "warp" << "3,5,\"Cave.map\",10,12" << "destination map" << "";
        QTest::newRow("blank before a text X") << "warp" << " east,5,Cave.map,10,12" << "its X \" east\" would read back as \"east\"" << "";
        // At the start of a line this text would be taken for the marker, and the warps would end
        // there.
        QTest::newRow("NPC marker as X") << "warp" << "*NPC*,5,Cave.map,10,12" << "NPC marker" << "";
        QTest::newRow("quoted NPC marker as X") << "warp" << "\"*NPC*\",5,Cave.map,10,12" << "NPC marker" << "";
        QTest::newRow("leading zero in destination column") << "warp" << "3,5,Cave.map,010,12" << "" << "3,5,Cave.map,10,12";
        // Each number is brought to plain form: "3 " becomes 3, 5.0 becomes 5, 3.0 becomes 3 and
        // 012 becomes 12.
        QTest::newRow("warp numbers as typed") << "warp" << "3 ,5.0,Cave.map,3.0,012" << "" << "3,5,Cave.map,3,12";
        QTest::newRow("text destination column") << "warp" << "3,5,Cave.map,east,12" << "" << "";
        QTest::newRow("comma in NPC name") << "npc" << "Bob, the guard,b.npc,b.gif,1,1,32,32" << "NPC 1" << "";
        QTest::newRow("letters as NPC X") << "npc" << "Bob,b.npc,b.gif,one,1,32,32" << "not a number" << "";
        QTest::newRow("blank before NPC script") << "npc" << "Bob, b.npc,b.gif,1,1,32,32" << "" << "";
        QTest::newRow("blank before NPC name") << "npc" << " Bob,b.npc,b.gif,1,1,32,32" << "" << "";
        QTest::newRow("blanks after every comma") << "npc" << "Bob, b.npc, b.gif, 1, 1, 32, 32" << "" << "";
        QTest::newRow("NPC picture with a folder") << "npc" << "Bob,b.npc,pics/b.gif,1,1,32,32" << "not a file name" << "";
        QTest::newRow("line break in a sign") << "sign" << "1,1,two\nlines" << "Sign 1" << "";
        QTest::newRow("commas in a sign") << "sign" << "1,1,a, b, c" << "" << "";
        // The "cell" rows set cell 279, which is 13 * 20 + 19, so the message speaks of column 20
        // and row 14.
        QTest::newRow("empty cell") << "cell" << "" << "column 20, row 14" << "";
        QTest::newRow("tile code 32") << "cell" << "32" << "column 20, row 14" << "";
        QTest::newRow("tile code with a leading zero") << "cell" << "07" << "" << "7";
    }
    void refusesWhatWouldNotReadBack()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, readBack);
        MapDocument d = sampleDocument();
        // Picks the place that the row speaks of, so the same choice serves to set the value, to
        // build the expected document and to look at the one read back. The return type must be
        // written as a reference: without it the lambda would return a copy, and the assignment
        // below would change nothing in the document.
        const auto entry = [&field](MapDocument &doc) -> QString & {
            if (field == "music")
                return doc.music;
            if (field == "title")
                return doc.title;
            if (field == "width")
                return doc.width;
            if (field == "warp")
                return doc.warps.first();
            if (field == "npc")
                return doc.npcs.first();
            if (field == "sign")
                return doc.signs.first();
            return doc.cells[279];
        };
        // One entry of each kind, so the changed one is number 1 in messages such as "Warp 1" or
        // "Sign 1".
        d.warps = QStringList{"3,5,Cave.map,10,12"};
        d.npcs = QStringList{"Bob,b.npc,b.gif,1,1,32,32"};
        d.signs = QStringList{"1,1,Hello"};
        entry(d) = value;
        const QString why = whyNotReadBack(d);
        if (message.isEmpty()) {
            QCOMPARE(why, QString());
            // Written as typed; read back with the same meaning.
            const QByteArray bytes = mapFileBytes(d);
            QVERIFY(bytes.contains(value.toUtf8()));
            auto back = readMapLines(kit::splitLines(kit::decodeText(bytes)), "x.map");
            QVERIFY(back.ok());
            MapDocument expected = d;
            // An empty readBack stands for "comes back as typed".
            entry(expected) = readBack.isEmpty() ? value : readBack;
            // The width is compared as a number, since "020" and "20" both mean 20.
            if (field == "width")
                QCOMPARE(back.value->mapWidth, int16_t(expected.width.toInt()));
            else
                QCOMPARE(entry(back.value->document), entry(expected));
            // What was read saves again.
            QCOMPARE(whyNotReadBack(back.value->document), QString());
        } else {
            QVERIFY2(why.contains(message), qPrintable(why));
        }
    }

    void refusesUnsafeSaveNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Map1.map" << true;
        // Blanks are part of the name and no reason to refuse it.
        QTest::newRow("blanks kept") << " town .map" << true;
        // Dots are refused only when the whole name is "." or "..", not at the start of a longer
        // name.
        QTest::newRow("dots inside") << "..old.map" << true;
        QTest::newRow("folder part") << "sub/Map1.map" << false;
        QTest::newRow("parent") << "../Map1.map" << false;
        QTest::newRow("absolute") << "/tmp/Map1.map" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
    }
    void refusesUnsafeSaveNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // An empty reason means that the name is accepted.
        QCOMPARE(whyNotMapFileName(name).isEmpty(), accepted);
    }

    void savesWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.map");
        // Longer than the sample map, so any rest of the old file left behind the new text would
        // show in the comparison below.
        QVERIFY(kit::test::writeFile(path, QByteArray(5000, 'x')));
        QString error;
        QVERIFY(saveMapFile(path, sampleDocument(), &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), mapFileBytes(sampleDocument()));
        // A map its owner may not write is left alone, even where the folder would let a
        // rename pass over it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        // Taken before the attempt, to prove that the refused save did not touch a byte.
        const QByteArray before = kit::test::readFile(path);
        MapDocument changed = sampleDocument();
        changed.title = QStringLiteral("Changed");
        QVERIFY(!saveMapFile(path, changed, &error));
        QVERIFY2(error.contains(QLatin1String("read-only")), qPrintable(error));
        QCOMPARE(kit::test::readFile(path), before);
        // Gives the owner the right to write again, since some systems, Windows among them, do not
        // delete read-only files when the temporary folder is cleared.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // A missing maps folder is reported.
        QVERIFY(!saveMapFile(dir.filePath("gone/a.map"), sampleDocument(), &error));
        QVERIFY(!error.isEmpty());
    }

    // Save writes a map up to the size the reader takes, and refuses a larger one before
    // anything is written.
    void savesUpToTheReadersLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.map");
        MapDocument doc = sampleDocument();
        doc.npcs.clear();   // no pictures to find
        doc.signs.clear();
        // Signs of a mebibyte each, and a shorter last one, fill the file to the last byte.
        const qsizetype line = 1024 * 1024;
        // The bytes left once the rest of the map is written, measured with no signs in it.
        qsizetype room = MapFileLimit - mapFileBytes(doc).size();
        // A sign of line characters takes line + 2 bytes with its line end. The loop goes on only
        // while more than 8 bytes would remain, so the last sign has room for "1,1,", some text
        // and its line end.
        while (room > line + 2 + 8) {
            doc.signs.append(QStringLiteral("1,1,") + QString(line - 4, u'w'));
            room -= line + 2;
        }
        doc.signs.append(QStringLiteral("1,1,") + QString(room - 2 - 4, u'w'));
        // Proves the sum above: one byte more or less and the test would miss the edge it is
        // about.
        QCOMPARE(mapFileBytes(doc).size(), MapFileLimit);
        QCOMPARE(whyNotReadBack(doc), QString());
        QString error;
        QVERIFY2(saveMapFile(path, doc, &error), qPrintable(error));
        const auto back = loadMapFile(dir.path(), dir.path(), "big.map");
        QVERIFY2(back.ok(), qPrintable(back.error.message()));
        QCOMPARE(back.value->document.signs, doc.signs);

        // One character more and nothing is written: the file stays as it was.
        const QByteArray before = kit::test::readFile(path);
        doc.signs.last() += u'w';
        const QString why = whyNotReadBack(doc);
        // 64 * 1024 * 1024 is 67108864, and the added letter makes it 67108865.
        QVERIFY2(why.contains("67108865 bytes") && why.contains("67108864 bytes (64 MiB)"), qPrintable(why));
        QVERIFY(!saveMapFile(path, doc, &error));
        QCOMPARE(error, why);
        // A new file must not appear either, not even an empty one.
        QVERIFY(!saveMapFile(dir.filePath("new.map"), doc, &error));
        QVERIFY(!QFile::exists(dir.filePath("new.map")));
        QCOMPARE(kit::test::readFile(path), before);
    }

    // However short its lines, a map holds at most MapLineLimit of them, on the way in and
    // on the way out.
    void keepsToTheLineLimit()
    {
        QTemporaryDir dir;
        const QByteArray header("20\r\n14\r\n\"Lines\"\r\n\r\n");
        QByteArray bytes = header;
        // Two line feeds are laid down for each line wanted, and each pair is turned into one
        // Windows line end. That makes MapLineLimit - 4 blank lines, which with the 4 header lines
        // reach the limit exactly.
        bytes += QByteArray((MapLineLimit - 4) * 2, '\n').replace("\n\n", "\r\n");
        QVERIFY(kit::test::writeFile(dir.filePath("full.map"), bytes));
        QVERIFY(kit::test::writeFile(dir.filePath("over.map"), bytes + "\r\n"));
        // The marker has no line end after it but still counts as a line, so this file is one over
        // as well.
        QVERIFY(kit::test::writeFile(dir.filePath("unended.map"), bytes + "*WARP*"));
        auto r = loadMapFile(dir.path(), dir.path(), "full.map");
        QVERIFY2(r.ok(), qPrintable(r.error.message()));
        for (const char *name : {"over.map", "unended.map"}) {
            r = loadMapFile(dir.path(), dir.path(), name);
            QVERIFY(!r.ok());
            QVERIFY2(r.error.message().contains("more than 1048576 lines"), qPrintable(r.error.message()));
        }

        MapDocument doc = sampleDocument();
        doc.npcs.clear();
        doc.signs.clear();
        // The lines still free after the rest of the map. Each sign added takes one of them and
        // only 7 bytes, so a million or so stay far below the limit on size, and it is the line
        // limit that is tested.
        const qsizetype room = MapLineLimit - kit::splitLines(kit::decodeText(mapFileBytes(doc))).size();
        for (qsizetype i = 0; i < room; ++i)
            doc.signs.append(QStringLiteral("1,1,x"));
        QCOMPARE(whyNotReadBack(doc), QString());
        QString error;
        QVERIFY2(saveMapFile(dir.filePath("signs.map"), doc, &error), qPrintable(error));
        // What was saved at the limit can also be loaded, so writer and reader count lines alike.
        QVERIFY(loadMapFile(dir.path(), dir.path(), "signs.map").ok());
        doc.signs.append(QStringLiteral("1,1,x"));
        const QString why = whyNotReadBack(doc);
        QVERIFY2(why.contains("1048577 lines") && why.contains("1048576 lines"), qPrintable(why));
        QVERIFY(!saveMapFile(dir.filePath("more.map"), doc, &error));
        QCOMPARE(error, why);
        QVERIFY(!QFile::exists(dir.filePath("more.map")));
    }
};

// Starts without a GUI application, which QImage does not need for loading, scaling and saving
// pictures.
QTEST_GUILESS_MAIN(TstMapFile)
#include "tst_mapfile.moc"
