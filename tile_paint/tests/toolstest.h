#pragma once

// A tool host that records what the tools asked of the window, and a text picture of a
// canvas area for pixel-exact comparisons.

#include "core/canvastools.h"
#include "core/modmisc.h"
#include "core/rnd.h"

#include <QStringList>

#include <memory>

namespace quillon::test {

struct RecordingHost : ToolHost
{
    int menus = 0, textDialogs = 0;
    QList<QPoint> bursts;
    QList<int> progress;
    QStringList coordinates, cursors;
    QList<QImage> clipboard;
    uint32_t fore = 0xFFFFFFFF, back = 0xFFFFFFFF;
    void showCanvasMenu() override { ++menus; }
    void showTextDialog() override { ++textDialogs; }
    void drawBurst(int x, int y) override { bursts << QPoint(x, y); }
    void foreColourShown(uint32_t c) override { fore = c; }
    void backColourShown(uint32_t c) override { back = c; }
    void setProgress(int p) override { progress << p; }
    void setCoordinates(const QString &t) override { coordinates << t; }
    void setToolCursor(const QString &f) override { cursors << f; }
    void putOnClipboard(const QImage &p) override { clipboard << p; }
};

// A fresh 32x32 canvas model with its tools and a recording host; reset() before each case.
struct ToolsFixture
{
    std::unique_ptr<ModMisc> m;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<CanvasTools> tools;

    void reset()
    {
        m = std::make_unique<ModMisc>();
        host = std::make_unique<RecordingHost>();
        tools = std::make_unique<CanvasTools>(*m, *host);
        m->PicW = m->PicH = 32;
        Rnd::reset();
    }
};

// '.' white, '#' black, 'r' red, 'b' blue, '?' anything else; one text line per row.
inline QString grid(const PictureBox &b, QRect area)
{
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x) {
            switch (b.point(x, y)) {
            case 0xFFFFFF: row += u'.'; break;
            case 0x000000: row += u'#'; break;
            case 0x0000FF: row += u'r'; break;
            case 0xFF0000: row += u'b'; break;
            default: row += u'?'; break;
            }
        }
        rows << row;
    }
    return rows.join(u'\n');
}

inline QString rows(std::initializer_list<const char *> lines)
{
    QStringList out;
    for (const char *l : lines)
        out << QString::fromLatin1(l);
    return out.join(u'\n');
}

} // namespace quillon::test
