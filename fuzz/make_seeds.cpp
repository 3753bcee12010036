// Writes the seed corpora of the fuzz targets with the kit's own writers.
// Usage: make_fuzz_seeds <corpus folder>
#include "fuzzsupport.h"

#include "core/bitmapfile.h"
#include "core/mapfile.h"
#include "core/profile.h"
#include "core/rtfwriter.h"
#include "core/scriptfile.h"
#include "core/textdata.h"
#include "core/autolists.h"
#include "core/userlists.h"
#include "mediafixtures/mp3fixtures.h"
#include "metafilebuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Builds a starting corpus with one folder per fuzz target, mixing files made by the kit's own
// writers with hand-written bytes for damaged or rare forms. Each section function prepares its
// data and hands it to put, which places it under this root, so main has to set the root before
// calling them. Writers that need a path save into the scratch folder, and readAll brings the
// bytes back. A failed write in put or a failed open in readAll ends the program with status 1.
QString root;

// The target's folder is made on demand, and a seed of the same name is overwritten, so the
// program can be run again over an old corpus. A short write counts as a failure.
void put(const char *target, const char *name, const QByteArray &bytes)
{
    const QString dir = root + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s/%s\n", target, name);
        std::exit(1);
    }
}

// Ends the program when the file can't be opened, so a missing source never turns into an empty
// seed.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return f.readAll();
}

QString scratch(const char *name) { return kit::fuzz::scratchDir() + QLatin1Char('/') + QLatin1String(name); }

void maps()
{
    tarrow::MapDocument doc;
    // Written before any field is set, this seed holds the default document.
    put("fuzz_mapfile", "empty.map", tarrow::mapFileBytes(doc));
    doc.title = QStringLiteral("Harbour, \"north\" side");
    doc.music = QStringLiteral("tune.mp3");
    // 7 and 29 share no factor, so the cells run 0, 7, 14, 21, 28, 6 and so on through all of 0 to
    // 28 before repeating.
    for (int i = 0; i < tarrow::MapDocument::Cells; ++i)
        doc.cells[size_t(i)] = QString::number((i * 7) % 29);
    doc.warps = {QStringLiteral("3,4,town.map,1,2")};
    // The map target puts both pictures in its Images folder: npc.bmp is a real 32 by 32 image,
    // broken.bmp an empty file. The names must match there for both cases to be reached.
    doc.npcs = {QStringLiteral("Guard,guard,npc.bmp,2,3,32,32"), QStringLiteral("Ghost,ghost,broken.bmp,5,5,32,32")};
    doc.signs = {QStringLiteral("1,1,Welcome")};
    put("fuzz_mapfile", "full.map", tarrow::mapFileBytes(doc));
    doc.npcs = {QStringLiteral("Guard,guard,npc.bmp,2,3,32,32")};
    // The same document is reused, so small.map keeps the title, warp, sign and filled cells from
    // above; only the size and the NPC list differ.
    doc.width = QStringLiteral("6");
    doc.height = QStringLiteral("4");
    put("fuzz_mapfile", "small.map", tarrow::mapFileBytes(doc));
}

void textData()
{
    kit::TextDataWriter w;
    w.writeLine(QStringLiteral("20,14"));
    w.writeLine(kit::TextDataWriter::quoted(QStringLiteral("a, quoted field")) + QStringLiteral(",12.5,"));
    w.writeLine(QStringLiteral("Ünïcode, ×, €"));
    put("fuzz_textdata", "fields.txt", w.bytes());
    put("fuzz_textdata", "cp1252.txt", QByteArray("caf\xE9,na\xEFve\r\nend"));
    // The length is given because the zero byte would otherwise end the string after "a"; it
    // counts all 11 bytes, CR LF included.
    put("fuzz_textdata", "cp1252-unmapped.txt", QByteArray("a\0b,\x81\x8D\x8F\x90\x9D\r\n", 11));
    // The literal is split because the hex escape would otherwise swallow the "b" of "bom" as
    // another digit.
    put("fuzz_textdata", "bom.txt", QByteArray("\xEF\xBB\xBF" "bom,line\r\n"));
    // Mixes bare LF, a quote that is never closed, a doubled CR before LF, and a last line without
    // an ending.
    put("fuzz_textdata", "lf-quotes.txt", QByteArray("lf only\nx,\"unterminated, quote\n  ,,\r\r\nlast"));
}

void rtf()
{
    put("fuzz_rtf", "plain.rtf", kit::writeRtf(u"Hello, world"));
    put("fuzz_rtf", "lines.rtf", kit::writeRtf(u"First line\r\nSecond {braced} \\ line\r\n\r\nEnd"));
    put("fuzz_rtf", "unicode.rtf", kit::writeRtf(QStringLiteral("caf\u00E9 \u20AC \u4E2D\u6587 \U0001F600\ttab")));
    // What other programs write, damaged documents, and text that is no document at all
    // (the target also writes its bytes as text and reads them back).
    put("fuzz_rtf", "words.rtf",
        "{\\rtf1 {\\*\\unknown x}\\u-3913?\\uc2\\u8364ab \\'e9\\~\\-\\_\\:\\bin3 abc{\\b bold}\\\r\n"
        "\\par\\line\\tab\\lquote\\fonttbl x");
    put("fuzz_rtf", "bad-escape.rtf", "{\\rtf1 \\'zz}");
    // Announces 99 raw bytes where only a few follow.
    put("fuzz_rtf", "bin-past-end.rtf", "{\\rtf1 \\bin99 x}");
    put("fuzz_rtf", "ends-in-word.rtf", "{\\rtf1 x\\");
    // 600 groups are opened and none closed, to reach the reader's handling of deep nesting.
    put("fuzz_rtf", "too-deep.rtf", "{\\rtf1 " + QByteArray(600, '{'));
    put("fuzz_rtf", "plain.txt", QByteArray("Plain caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xFF\xFE text\twith\x01 controls\r\n"
                                            "and \\ {braces}"));
}

void scripts()
{
    const npc::ScriptSave s = npc::saveScriptFile(scratch("guard.npc"),
                                                  QStringLiteral("Say \"Halt!\"\r\nIf gold > 10\r\n\tWalk 3\r\nEnd"));
    if (!s.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(s.error));
        std::exit(1);
    }
    put("fuzz_npcscript", "guard.npc", readAll(scratch("guard.npc")));
    npc::saveScriptFile(scratch("empty.npc"), QString());
    put("fuzz_npcscript", "empty.npc", readAll(scratch("empty.npc")));
}

QByteArray metafile()
{
    using kit::test::MetaFile;
    // The text record below gives this length by hand as its first word, 2, so another text needs
    // that word changed as well, and an odd length needs a padding byte.
    QByteArray text("Hi");
    return MetaFile()
        .pen(0xFF0000, 3).select(0).brush(0x0000FF).select(1)
        .rec(0x020B, {0, 0}).rec(0x020C, {100, 100})
        .rec(0x041B, {60, 60, 20, 20}).rec(0x0418, {90, 90, 50, 50})
        .rec(0x0324, {3, 0, 0, 100, 0, 0, 100})
        .rec(0x0214, {10, 10}).rec(0x0213, {90, 90})
        .recBytes(0x0521, QByteArray("\x02\x00", 2) + text + QByteArray("\x14\x00\x0A\x00", 4))
        .eof().file();
}

// Every call goes through the same scratch file, so the bytes are read back at once, before the
// next call replaces them.
QByteArray bitmap(const QImage &img)
{
    if (!quillon::writeBitmap(img, scratch("seed.bmp"))) {
        std::fprintf(stderr, "cannot write a bitmap\n");
        std::exit(1);
    }
    return readAll(scratch("seed.bmp"));
}

void pictures(const QString &cursors)
{
    put("fuzz_wmf", "shapes.wmf", metafile());
    put("fuzz_wmf", "empty.wmf", kit::test::MetaFile().eof().file(0, 0, 16, 16));

    // These cursors and Hook.cur below come from the folder named on the command line; if one is
    // missing, the run stops here.
    for (const char *name : {"Brush.cur", "FillRgn.cur", "Text.cur"})
        put("fuzz_cursor", name, readAll(cursors + QLatin1Char('/') + QLatin1String(name)));

    QImage img(12, 7, QImage::Format_RGB32);
    QPainter p(&img);
    // A new QImage has undefined pixels, so the whole area is filled before the line is drawn.
    p.fillRect(img.rect(), Qt::yellow);
    p.setPen(Qt::darkGreen);
    p.drawLine(0, 0, 11, 6);
    p.end();
    // The first byte picks the kind: 0 bitmap, 4 cursor, 5 metafile.
    put("fuzz_picture", "tile.bmp", QByteArray(1, '\0') + bitmap(img));
    put("fuzz_picture", "tool.cur", QByteArray(1, '\4') + readAll(cursors + QStringLiteral("/Hook.cur")));
    put("fuzz_picture", "shapes.wmf", QByteArray(1, '\5') + metafile());
    put("fuzz_bmpheader", "tile.bmp", bitmap(img));
    // At one bit a pixel, 33 pixels need 5 bytes, which bitmap rows pad to 8: one pixel past a
    // 32-bit boundary.
    QImage mono(33, 2, QImage::Format_Mono);
    mono.fill(1);
    put("fuzz_bmpheader", "one-bit.bmp", bitmap(mono));
    // Headers that claim other colour counts, and a file that ends inside them.
    QByteArray deep = bitmap(img);
    // Bytes 28 and 29 hold the bit count, low byte first: 14 bytes of file header, then 14 into
    // the information header.
    deep[28] = char(32);
    put("fuzz_bmpheader", "deep-colour.bmp", deep);
    // Both bytes set make the count 65535.
    deep[28] = deep[29] = char(0xFF);
    put("fuzz_bmpheader", "huge-count.bmp", deep);
    // Cuts the file 6 bytes into the information header.
    put("fuzz_bmpheader", "short.bmp", deep.left(20));
}

// Whole frames enough for the file-info reader, which looks at 4096 bytes.
QByteArray framesFor4096(int version, int layer, int rateIndex, int bitrateIndex, bool mono)
{
    QByteArray frames;
    // The stream is built anew with one more frame each time until it is long enough. With frames
    // of 417 bytes, for instance, it would stop at n = 10, with 4170 bytes.
    for (int n = 1; frames.size() < 4096; ++n)
        frames = kit::test::silentMpegFrames(version, layer, rateIndex, bitrateIndex, mono, n);
    return frames;
}

// An ID3v2 tag around a body: "ID3", version, flags, the body's size in four 7-bit bytes,
// and a footer when the flags ask for one.
QByteArray id3Tag(char version, char flags, const QByteArray &body, quint32 claimed = 0)
{
    // A claimed size of 0 means the body's true size; any other value goes into the header as it
    // is, which lets a seed lie about its length.
    const quint32 size = claimed ? claimed : quint32(body.size());
    QByteArray size7;
    // Highest seven bits first, with the top bit of each byte clear. A body of 221 bytes gives 0,
    // 0, 1, 93, as 1 * 128 + 93 = 221.
    for (int shift = 21; shift >= 0; shift -= 7)
        size7 += char((size >> shift) & 0x7F);
    const QByteArray tail = QByteArray(1, version) + '\0' + char(flags) + size7;
    QByteArray tag = "ID3" + tail + body;
    // The footer repeats the header's fields under the reversed mark. Its 10 bytes are not counted
    // in the size.
    if (flags & 0x10)
        tag += "3DI" + tail;
    return tag;
}

// A title frame in UTF-16, as encoders write it: its byte-order mark FF FE looks like a sync.
QByteArray utf16Title()
{
    const QByteArray text = QByteArray("\x01\xFF\xFE", 3) + QByteArray("S\0e\0e\0d\0", 8);
    // The frame size is three zero bytes and one for the 11 bytes of text. Below 128 it reads the
    // same in version 3 and version 4 tags, and this title is used in both.
    return QByteArray("TIT2\0\0\0", 7) + char(text.size()) + QByteArray(2, '\0') + text;
}

// 4096 zero bytes with `bytes` at `at`.
QByteArray zerosWith(int at, const QByteArray &bytes)
{
    QByteArray r(4096, '\0');
    // Overwrites rather than inserts, so the length stays 4096; the final cut matters only if the
    // bytes run past the end.
    r.replace(at, bytes.size(), bytes);
    return r.left(4096);
}

void mpeg()
{
    using kit::test::silentMpegFrames;
    const QByteArray id3 = id3Tag(3, 0, QByteArray(10, '\0'));
    const QByteArray title = utf16Title() + QByteArray(200, '\0');
    // Short streams, which the walker and the decoder read to their end.
    {
        const QByteArray v1 = silentMpegFrames(1, 3, 0, 9, false, 6);
        for (const char *target : {"fuzz_mpegwalk", "fuzz_mpegdecoder"}) {
            put(target, "mpeg1.mp3", v1);
            put(target, "mpeg2-mono.mp3", silentMpegFrames(2, 3, 1, 8, true, 6));
            put(target, "mpeg25.mp3", silentMpegFrames(25, 3, 2, 2, true, 4));
            put(target, "layer2.mp3", silentMpegFrames(1, 2, 1, 5, false, 4));
            // After the tag come 300 bytes of the stream, 100 bytes of 0x55 that can't contain a
            // sync, and then the whole stream again, where reading can recover.
            put(target, "tagged-damaged.mp3", id3 + v1.left(300) + QByteArray(100, '\x55') + v1);
        }
    }
    // The header reader looks at 4096 bytes and finds nothing in fewer.
    const QByteArray v1 = framesFor4096(1, 3, 0, 9, false);
    const QByteArray v2 = framesFor4096(2, 3, 1, 8, true);
    put("fuzz_mpegheader", "mpeg1.mp3", v1);
    put("fuzz_mpegheader", "mpeg2-mono.mp3", v2);
    put("fuzz_mpegheader", "mpeg25.mp3", framesFor4096(25, 3, 2, 2, true));
    put("fuzz_mpegheader", "layer2.mp3", framesFor4096(1, 2, 1, 5, false));
    put("fuzz_mpegheader", "tagged-damaged.mp3", id3 + v1.left(300) + QByteArray(100, '\x55') + v1);
    put("fuzz_mpegheader", "tagged-title.mp3", id3Tag(3, 0, title) + v1);
    // The tag takes 241 bytes here: 10 of header, 221 of body and 10 of footer. Skipping only 231
    // would land on the footer.
    put("fuzz_mpegheader", "tagged-footer.mp3", id3Tag(4, 0x10, title) + v2);
    // The header reader's scan: syncs at half-byte positions and in the last bytes it looks at,
    // and tags that end too near the file's end or beyond it.
    put("fuzz_mpegheader", "half-byte-sync.mp3", zerosWith(1000, QByteArray("\x0F\xFF\xB9\x00", 4)) + v1);
    put("fuzz_mpegheader", "sync-next-to-last.mp3", zerosWith(4093, QByteArray("\xFF\xFB\x90", 3)));
    put("fuzz_mpegheader", "sync-last.mp3", zerosWith(4094, QByteArray("\xFF\xFB", 2)));
    // The sync's twelve set bits begin in the low half of the first byte, so the three bytes end
    // exactly at 4096.
    put("fuzz_mpegheader", "half-sync-last.mp3", zerosWith(4093, QByteArray("\x0F\xFF\xB9", 3)));
    // The tag is 3231 bytes long and at most 2000 follow it, fewer than the 4096 the header reader
    // wants.
    put("fuzz_mpegheader", "tagged-short.mp3", id3Tag(3, 0, title + QByteArray(3000, '\0')) + v1.left(2000));
    // The claim is the largest that four 7-bit bytes can hold, so each size byte becomes 0x7F.
    put("fuzz_mpegheader", "tag-past-the-end.mp3", id3Tag(3, 0, title, 0x0FFFFFFF) + v1);
}

void playlists()
{
    // The comma and the non-ASCII letter check that paths survive quoting and encoding.
    const QStringList entries = {QStringLiteral("/music/one.mp3"), QStringLiteral("/music/two, with comma.mp3"),
                                 QStringLiteral("/müsic/drei.mp3")};
    if (!mp3::saveUserList(entries, scratch("list.lis")) || !mp3::listSave(entries, scratch("load1.lst"), nullptr)) {
        std::fprintf(stderr, "cannot write a playlist\n");
        std::exit(1);
    }
    put("fuzz_userlist", "list.lis", readAll(scratch("list.lis")));
    put("fuzz_autolist", "load1.lst", readAll(scratch("load1.lst")));
    // Lists from older kits, in Windows-1252.
    put("fuzz_userlist", "cp1252.lis", QByteArray("\"/m\xFCsic/drei.mp3\",\"x\"\r\n"));
    put("fuzz_autolist", "cp1252.lst", QByteArray("/m\xFCsic/drei.mp3\r\n/two.mp3\r\n"));
}

void settings()
{
    const QString ini = scratch("Myini.ini");
    // The blanks around "kept" belong to the stored value.
    if (!kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("main2.jpg"), ini)
        || !kit::writeProfileString(QStringLiteral("Other"), QStringLiteral("key"), QStringLiteral(" kept "), ini)) {
        std::fprintf(stderr, "cannot write a settings file\n");
        std::exit(1);
    }
    put("fuzz_profile", "Myini.ini", readAll(ini));
    // Files where the value read and written is not there yet: another section only, the
    // section without the key, and lines outside any section.
    const QString other = scratch("other.ini");
    const QString noKey = scratch("nokey.ini");
    if (!kit::writeProfileString(QStringLiteral("Other"), QStringLiteral("key"), QStringLiteral("1"), other)
        || !kit::writeProfileString(QString(), QStringLiteral("other"), QStringLiteral("1"), noKey)) {
        std::fprintf(stderr, "cannot write a settings file\n");
        std::exit(1);
    }
    put("fuzz_profile", "other-section.ini", readAll(other));
    put("fuzz_profile", "no-key.ini", readAll(noKey));
    put("fuzz_profile", "no-section.ini", QByteArray("no section\nload=main3.jpg"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <corpus folder> <cursor folder>\n");
        return 2;
    }
    kit::fuzz::init();
    // Left empty, the root would make put write to folders directly under "/".
    root = QString::fromLocal8Bit(argv[1]);
    maps();
    textData();
    rtf();
    scripts();
    pictures(QString::fromLocal8Bit(argv[2]));
    mpeg();
    playlists();
    settings();
    return 0;
}
