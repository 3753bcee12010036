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

QString root;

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
    put("fuzz_mapfile", "empty.map", tarrow::mapFileBytes(doc));
    doc.title = QStringLiteral("Harbour, \"north\" side");
    doc.music = QStringLiteral("tune.mp3");
    for (int i = 0; i < tarrow::MapDocument::Cells; ++i)
        doc.cells[size_t(i)] = QString::number((i * 7) % 29);
    doc.warps = {QStringLiteral("3,4,town.map,1,2")};
    doc.npcs = {QStringLiteral("Guard,guard,npc.bmp,2,3,32,32"), QStringLiteral("Ghost,ghost,broken.bmp,5,5,32,32")};
    doc.signs = {QStringLiteral("1,1,Welcome")};
    put("fuzz_mapfile", "full.map", tarrow::mapFileBytes(doc));
    doc.npcs = {QStringLiteral("Guard,guard,npc.bmp,2,3,32,32")};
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
}

void rtf()
{
    put("fuzz_rtf", "plain.rtf", kit::writeRtf(u"Hello, world"));
    put("fuzz_rtf", "lines.rtf", kit::writeRtf(u"First line\r\nSecond {braced} \\ line\r\n\r\nEnd"));
    put("fuzz_rtf", "unicode.rtf", kit::writeRtf(QStringLiteral("caf\u00E9 \u20AC \u4E2D\u6587 \U0001F600\ttab")));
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

    for (const char *name : {"Brush.cur", "FillRgn.cur", "Text.cur"})
        put("fuzz_cursor", name, readAll(cursors + QLatin1Char('/') + QLatin1String(name)));

    QImage img(12, 7, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), Qt::yellow);
    p.setPen(Qt::darkGreen);
    p.drawLine(0, 0, 11, 6);
    p.end();
    // The first byte picks the kind: 0 bitmap, 4 cursor, 5 metafile.
    put("fuzz_picture", "tile.bmp", QByteArray(1, '\0') + bitmap(img));
    put("fuzz_picture", "tool.cur", QByteArray(1, '\4') + readAll(cursors + QStringLiteral("/Hook.cur")));
    put("fuzz_picture", "shapes.wmf", QByteArray(1, '\5') + metafile());
    put("fuzz_bmpheader", "tile.bmp", bitmap(img));
    QImage mono(33, 2, QImage::Format_Mono);
    mono.fill(1);
    put("fuzz_bmpheader", "one-bit.bmp", bitmap(mono));
}

void mpeg()
{
    using kit::test::silentMpegFrames;
    const QByteArray v1 = silentMpegFrames(1, 3, 0, 9, false, 6);
    const QByteArray v2 = silentMpegFrames(2, 3, 1, 8, true, 6);
    const QByteArray v25 = silentMpegFrames(25, 3, 2, 2, true, 4);
    const QByteArray l2 = silentMpegFrames(1, 2, 1, 5, false, 4);
    const QByteArray id3 = QByteArray("ID3\x03\x00\x00\x00\x00\x00\x0A", 10) + QByteArray(10, '\0');
    for (const char *target : {"fuzz_mpegwalk", "fuzz_mpegdecoder", "fuzz_mpegheader"}) {
        put(target, "mpeg1.mp3", v1);
        put(target, "mpeg2-mono.mp3", v2);
        put(target, "mpeg25.mp3", v25);
        put(target, "layer2.mp3", l2);
        put(target, "tagged-damaged.mp3", id3 + v1.left(300) + QByteArray(100, '\x55') + v1);
    }
}

void playlists()
{
    const QStringList entries = {QStringLiteral("/music/one.mp3"), QStringLiteral("/music/two, with comma.mp3"),
                                 QStringLiteral("/müsic/drei.mp3")};
    if (!mp3::saveUserList(entries, scratch("list.lis")) || !mp3::listSave(entries, scratch("load1.lst"), nullptr)) {
        std::fprintf(stderr, "cannot write a playlist\n");
        std::exit(1);
    }
    put("fuzz_userlist", "list.lis", readAll(scratch("list.lis")));
    put("fuzz_autolist", "load1.lst", readAll(scratch("load1.lst")));
}

void settings()
{
    const QString ini = scratch("Myini.ini");
    if (!kit::writeProfileString(QString(), QStringLiteral("load"), QStringLiteral("main2.jpg"), ini)
        || !kit::writeProfileString(QStringLiteral("Other"), QStringLiteral("key"), QStringLiteral(" kept "), ini)) {
        std::fprintf(stderr, "cannot write a settings file\n");
        std::exit(1);
    }
    put("fuzz_profile", "Myini.ini", readAll(ini));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <corpus folder> <cursor folder>\n");
        return 2;
    }
    kit::fuzz::init();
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
