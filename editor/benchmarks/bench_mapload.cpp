// How long the largest map file the editor accepts takes to read and to show: a file at the
// size limit made of NPC lines (each with a picture) or of sign lines.
#include "core/mapfile.h"
#include "core/textdata.h"
#include "ui/dialogs.h"
#include "ui/frmmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QByteArray bigMap(const QByteArray &line)
{
    tarrow::MapDocument d;
    d.title = QStringLiteral("Big");
    for (auto &c : d.cells)
        c = QStringLiteral("1");
    QByteArray bytes = tarrow::mapFileBytes(d);
    const QByteArray head = bytes.left(bytes.indexOf("*SIGNS*"));
    QByteArray out = head;
    const bool npcs = line.contains(".png");
    if (!npcs)
        out += "*SIGNS*\r\n";
    const qsizetype limit = qEnvironmentVariableIntValue("BENCH_BYTES") > 0 ? qEnvironmentVariableIntValue("BENCH_BYTES") : tarrow::MapFileLimit;
    while (out.size() + line.size() + 11 < limit)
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

    const struct { const char *name; QByteArray line; } cases[] = {
        {"npcs", "g,g.npc,g.png,1,1,32,32\r\n"},
        {"signs", "1,1,a sign with some words, and commas\r\n"},
    };
    for (const auto &c : cases) {
        QFile f(root.filePath(QStringLiteral("Maps/big.map")));
        f.open(QIODevice::WriteOnly);
        f.write(bigMap(c.line));
        f.close();
        // Medians of several rounds: the machine may be busy with other work.
        std::vector<double> reads, shows;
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
            t.restart();
            ok = w.DrawMap(QStringLiteral("big.map")) && ok;
            shows.push_back(t.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        std::printf("%-6s %7lld lines  read %7.1f ms  load into the editor %7.1f ms (goal: at most 100 ms)  %s\n",
                    c.name, lines, median(reads), median(shows), ok ? "ok" : "failed");
    }
    return 0;
}
