// How long large map files take to read and to show in a shown editor: 1 MiB of NPC lines
// (each with a picture) or of sign lines, a 6 MB map of 100,000 signs and one sign of 60 MiB.
// Each is then saved again as Save does it, and must come out byte for byte.
#include "core/mapfile.h"
#include "core/textdata.h"
#include "ui/dialogs.h"
#include "ui/frmmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A full map whose lists are `line` repeated: up to `bytes` bytes, or `count` lines.
QByteArray bigMap(const QByteArray &line, qsizetype bytes, int count)
{
    tarrow::MapDocument d;
    d.title = QStringLiteral("Big");
    for (auto &c : d.cells)
        c = QStringLiteral("1");
    const QByteArray whole = tarrow::mapFileBytes(d);
    QByteArray out = whole.left(whole.indexOf("*SIGNS*"));
    const bool npcs = line.contains(".png");
    if (!npcs)
        out += "*SIGNS*\r\n";
    for (int n = 0; count > 0 ? n < count : out.size() + line.size() + 11 < bytes; ++n)
        out += line;
    if (npcs)
        out += "*SIGNS*\r\n";
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kit::setProgramTitle(QStringLiteral("Tarrow"));
    QTemporaryDir kitDir;
    QDir root(kitDir.path());
    root.mkpath(QStringLiteral("Tarrow"));
    root.mkpath(QStringLiteral("Maps"));
    root.mkpath(QStringLiteral("Images"));
    QImage pic(32, 32, QImage::Format_RGB32);
    pic.fill(Qt::red);
    pic.save(root.filePath(QStringLiteral("Images/g.png")));

    const qsizetype small = qEnvironmentVariableIntValue("BENCH_BYTES") > 0 ? qEnvironmentVariableIntValue("BENCH_BYTES")
                                                                            : 1024 * 1024;
    const struct { const char *name; QByteArray line; qsizetype bytes; int count; double goal; } cases[] = {
        {"npcs", "g,g.npc,g.png,1,1,32,32\r\n", small, 0, 100},
        {"signs", "1,1,a sign with some words, and commas\r\n", small, 0, 100},
        // 60 bytes a line: 100,000 of them make 6 MB.
        {"signs6MB", "12,7,A sign on the big map, with a few words and commas...\r\n", 0, 100000, 300},
        // One sign of 60 MiB: the list draws only its start.
        {"longsign", QByteArray("1,1,") + QByteArray(60 * 1024 * 1024, 'a') + "\r\n", 0, 1, 1000},
    };
    for (const auto &c : cases) {
        const QString path = root.filePath(QStringLiteral("Maps/big.map"));
        const QByteArray bytes = bigMap(c.line, c.bytes, c.count);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        // Medians of several rounds: the machine may be busy with other work.
        std::vector<double> reads, shows, laidOut, saves;
        long long lines = 0;
        bool ok = true;
        for (int round = 0; round < 7; ++round) {
            QElapsedTimer t;
            t.start();
            const auto r = tarrow::loadMapFile(root.filePath(QStringLiteral("Maps")),
                                               root.filePath(QStringLiteral("Images")), QStringLiteral("big.map"));
            reads.push_back(t.nsecsElapsed() / 1e6);
            lines = r.ok() ? static_cast<long long>(r.value->document.npcs.size() + r.value->document.signs.size()) : 0;
            // Into an editor as it starts, holding no map yet.
            tarrow::frmMain w(kit::KitPaths(root.filePath(QStringLiteral("Tarrow"))));
            w.show();
            QCoreApplication::processEvents();
            t.restart();
            ok = w.DrawMap(QStringLiteral("big.map")) && ok;
            // Until the window has shown what was loaded and takes input again.
            w.repaint();
            QCoreApplication::processEvents();
            shows.push_back(t.nsecsElapsed() / 1e6);
            // The lists lay the rest of their entries out while the window takes input.
            QListWidget *list = w.lstSigns->count() > 0 ? w.lstSigns : w.lstNPCs;
            while (list->count() > 1 && list->visualItemRect(list->item(list->count() - 1)).top() <= 0)
                QCoreApplication::processEvents();
            laidOut.push_back(t.nsecsElapsed() / 1e6);
            // Saved again as Save does it: checked, then written.
            t.restart();
            const tarrow::MapDocument doc = w.currentDocument();
            QString error;
            ok = tarrow::whyNotReadBack(doc).isEmpty() && tarrow::saveMapFile(path, doc, &error) && ok;
            saves.push_back(t.nsecsElapsed() / 1e6);
            QFile back(path);
            ok = back.open(QIODevice::ReadOnly) && back.readAll() == bytes && ok;
        }
        std::printf("%-8s %8lld bytes %6lld lines  read %6.1f ms  load into the editor %6.1f ms (goal: at most %.0f ms)"
                    "  list laid out %6.1f ms  save %6.1f ms  %s\n",
                    c.name, static_cast<long long>(bytes.size()), lines, median(reads), median(shows), c.goal,
                    median(laidOut), median(saves), ok ? "ok" : "failed");
    }
    return 0;
}
