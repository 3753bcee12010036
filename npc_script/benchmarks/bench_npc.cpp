// Keyword colouring per keystroke on long scripts, and Save and Open of a long script.
// Built with -DKIT_BUILD_BENCHMARKS=ON; run by hand: ./build/npc_script/bench_npc
// ("bench_npc oneline" runs only the Open of a script that is one long line).

#include "ui/frmmain.h"
#include "ui/scriptbox.h"

#include "core/modscramble.h"
#include "core/rtfwriter.h"
#include "core/scriptfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the script window from outside, in a temporary kit folder, with key events and the
// window's own commands. One-line scripts come first, then keystrokes and bare colouring at three
// sizes, then Save and Open of 1 MB compared with Qt's plain text box. makeScript repeats a fixed
// list of lines up to the wanted size; ms turns timers into samples, and stats reduces the
// repeated ones to a median and a maximum. Goals are only printed, while a failed write or an Open
// that gives back other text ends the run with status 1.
QString makeScript(qsizetype size, bool allKeywords)
{
    const QStringList typical = {
        QStringLiteral("Name = Old Guard"), QStringLiteral("Move 3, 4"),
        QStringLiteral("Say \"Welcome to the inn, traveller.\""), QStringLiteral("Take Gold 5"),
        QStringLiteral("Give Key 1"), QStringLiteral("Set Me Visible True"),
        QStringLiteral("If (Gold > 5) Then Set Visible False"), QStringLiteral("\tWalk north twice"),
    };
    // Without parentheses and False every keystroke searches the whole text.
    const QStringList sparse = {
        QStringLiteral("Name = Old Guard"), QStringLiteral("Move 3, 4"),
        QStringLiteral("Say \"Welcome to the inn, traveller.\""), QStringLiteral("Take Gold 5"),
        QStringLiteral("Give Key 1"), QStringLiteral("Set Me Visible True"),
        QStringLiteral("\tWalk north twice"),
    };
    const QStringList &lines = allKeywords ? typical : sparse;
    QString s;
    s.reserve(size + 64);
    // Whole lines are added until the size is reached or passed, which the 64 spare characters
    // allow for; the cut afterwards may leave the last line incomplete.
    for (int i = 0; s.size() < size; ++i)
        s += lines[i % lines.size()] + QStringLiteral("\r\n");
    s.truncate(size);
    return s;
}

// Both values are in milliseconds.
struct Stats
{
    double median = 0, max = 0;
};

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty. For
// an even count the upper middle value is used: of 40 samples, the one at index 20.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

double ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, which picks its platform then. A value already in
    // the environment wins, so the run can be made on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir kit;
    QDir(kit.path()).mkpath(QStringLiteral("Fennick"));
    QDir(kit.path()).mkpath(QStringLiteral("NPCs"));
    const kit::KitPaths paths(kit.filePath(QStringLiteral("Fennick")));
    npc::frmMain w(paths);
    w.show();
    // Found by object name, so a rename in the window has to be followed here, as for txtFile and
    // mnuFileSave below.
    auto *box = w.findChild<npc::ScriptBox *>(QStringLiteral("txtScript"));

    // Open of a 4 MB script that is one line, until the window has drawn it, and a key typed
    // at its end: a line of words, and one with no place to break it; then a 16 MB one.
    for (const auto &[size, blanks] : {std::pair{4 * 1024 * 1024, true}, std::pair{4 * 1024 * 1024, false},
                                       std::pair{16 * 1024 * 1024, false}}) {
        QString script = makeScript(size, true);
        if (blanks)
            script.replace(QStringLiteral("\r\n"), QStringLiteral("; "));
        else
            script.removeIf([](QChar c) { return c.isSpace() || c == u'"' || c == u','; });
        // Removing characters made the text shorter, so it is topped up from its own start, at
        // most doubling each time: 3 characters grow to 6, then to 10 for a size of 10. The
        // variant with blanks swaps two characters for two and skips this loop.
        while (script.size() < size)
            script += script.left(size - script.size());
        // Written as another kit may have: Save refuses lines longer than Open takes.
        kit::RtfWriteOptions plain;
        plain.lineBreaksAsParagraphs = false;
        QFile file(npc::scriptPath(paths, QStringLiteral("oneline.npc")));
        // The flush is checked too, since write may only have filled the buffer.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !file.write(kit::writeRtf(npc::modScramble::ScrambleScript(script), plain)) || !file.flush()) {
            std::printf("the one-line script was not written\n");
            return 1;
        }
        file.close();
        // A refusal's message box is answered.
        QTimer::singleShot(0, &w, [] {
            // The timer fires inside the box's own event loop, where openScriptFile would
            // otherwise wait for an answer. With no box up, there is no modal widget and nothing
            // happens.
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        QElapsedTimer t;
        t.start();
        const bool opened = w.openScriptFile(QStringLiteral("oneline.npc"));
        // repaint draws at once instead of queueing, so the time taken below includes the drawing.
        box->viewport()->repaint();
        QCoreApplication::processEvents();
        const double open = ms(t);
        double key = 0;
        if (opened) {
            t.restart();
            QTest::keyClick(box, Qt::Key_A);
            box->viewport()->repaint();
            key = ms(t);
        }
        const char *kind = blanks ? "1 line" : "1 word";
        std::printf("%-8d %-12s %-20s %10.3f %s\n", size, kind, "Open, drawn", open,
                    opened ? "(goal: at most 2000 ms)" : "(refused)");
        if (opened)
            std::printf("%-8d %-12s %-20s %10.3f\n", size, kind, "then a keystroke", key);
        // Shows each result before the next, possibly long, run begins.
        std::fflush(stdout);
        // Empties the box so the next Open is not charged for clearing away this script.
        box->setScriptText(QString());
    }
    if (argc > 1 && qstrcmp(argv[1], "oneline") == 0)
        return 0;

    std::printf("%-8s %-8s %-24s %10s %10s\n", "size", "script", "what", "median ms", "max ms");
    for (qsizetype size : {10 * 1024, 100 * 1024, 1024 * 1024}) {
        for (bool all : {true, false}) {
            box->setScriptText(makeScript(size, all));
            // Lets work left over from setting the text finish before the first sample.
            QCoreApplication::processEvents();
            std::vector<double> atEnd, atStart, colourOnly;
            for (int i = 0; i < 40; ++i) {
                QElapsedTimer t;
                t.start();
                QTest::keyClick(box, Qt::Key_A);
                atEnd.push_back(ms(t));
                // keyClick returns once the key has been handled; events queued by it, such as
                // repaints, run here, outside the sample.
                QCoreApplication::processEvents();
            }
            for (int i = 0; i < 40; ++i) {
                QTextCursor c = box->textCursor();
                c.setPosition(0);
                // textCursor gives a copy, so the moved cursor has to be set back. This happens
                // before the timer starts.
                box->setTextCursor(c);
                QElapsedTimer t;
                t.start();
                QTest::keyClick(box, i % 2 ? Qt::Key_Backspace : Qt::Key_Delete);   // changes the first word
                atStart.push_back(ms(t));
                QCoreApplication::processEvents();
            }
            for (int i = 0; i < 40; ++i) {
                QElapsedTimer t;
                t.start();
                // The text doesn't change between these calls, so they show colouring without the
                // cost of an edit.
                box->colourKeywords();
                colourOnly.push_back(ms(t));
            }
            const char *kind = all ? "typical" : "sparse";
            const auto print = [&](const char *what, const std::vector<double> &v) {
                const Stats s = stats(v);
                std::printf("%-8lld %-8s %-24s %10.3f %10.3f\n", static_cast<long long>(size), kind, what,
                            s.median, s.max);
            };
            if (size == 1024 * 1024) {
                // The goal: at most 1 ms a keystroke, wherever the caret stands.
                const double worst = std::max(stats(atEnd).median, stats(atStart).median);
                std::printf("%-8lld %-8s %-24s %10.3f (goal: at most 1 ms)\n", static_cast<long long>(size), kind,
                            "keystroke, worst median", worst);
            }
            print("keystroke at the end", atEnd);
            print("keystroke at the start", atStart);
            print("colouring alone", colourOnly);
        }
    }

    // Save and Open of a 1 MB script through the window's own commands, with short lines
    // (about 20 characters) and with lines of about 60.
    for (bool shortLines : {true, false}) {
        QString script = makeScript(1024 * 1024, true);
        if (!shortLines) {
            // Join every second line, twice: lines of about 80 characters.
            for (int pass = 0; pass < 2; ++pass) {
                bool join = false;
                for (qsizetype i = script.indexOf(u'\r'); i >= 0; i = script.indexOf(u'\r', i + 2)) {
                    // Toggles at every break, so the first is joined, the second kept, and so on.
                    // Lines A, B, C, D become "A; B" and "C; D" in the first pass and one line in
                    // the second. "; " is as long as CR LF, so the script keeps its size and the
                    // positions stay right.
                    if ((join = !join)) {
                        script[i] = u';';
                        script[i + 1] = u' ';
                    }
                }
            }
        }
        box->setScriptText(script);
        w.findChild<QLineEdit *>(QStringLiteral("txtFile"))->setText(QStringLiteral("bench.npc"));
        auto *save = w.findChild<QAction *>(QStringLiteral("mnuFileSave"));
        std::vector<double> saves, opensEmpty, opensOver, decodes, plain;
        // Qt's own: the same text set into a plain text box of the same size, shown.
        QPlainTextEdit reference;
        reference.resize(box->size());
        reference.show();
        QString referenceText = script;
        referenceText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (int i = 0; i < 7; ++i) {
            {
                // Emptied and settled outside the timer, so that each sample measures filling an
                // empty box.
                reference.clear();
                QCoreApplication::processEvents();
                QElapsedTimer t;
                t.start();
                reference.setPlainText(referenceText);
                plain.push_back(ms(t));
                QCoreApplication::processEvents();
            }
            QElapsedTimer t;
            t.start();
            // The file name was put in txtFile above, before the loop.
            save->trigger();
            saves.push_back(ms(t));
            QCoreApplication::processEvents();
            t.restart();
            w.openScriptFile(QStringLiteral("bench.npc"));   // over the script in the box
            opensOver.push_back(ms(t));
            QCoreApplication::processEvents();
            t.restart();
            // Reads the same file without the window, to show how much of Open is reading and
            // decoding.
            const npc::ScriptLoad load = npc::loadScriptFile(npc::scriptPath(paths, QStringLiteral("bench.npc")));
            decodes.push_back(ms(t));
            // Clearing comes before the restart, so the next sample covers Open alone, unlike the
            // one over a full box.
            box->setScriptText(QString());
            t.restart();
            const bool ok = load.ok && w.openScriptFile(QStringLiteral("bench.npc"));
            opensEmpty.push_back(ms(t));
            // Compared after the clock is read; a quick Open that loses text stops the run instead
            // of giving a figure.
            if (!ok || box->scriptText() != script) {
                std::printf("open did not give the script back\n");
                return 1;
            }
            QCoreApplication::processEvents();
        }
        // Counts breaks plus one, after any joining, so the label tells the two scripts apart.
        const int lines = int(script.count(QStringLiteral("\r\n"))) + 1;
        const QByteArray kind = QByteArray::number(lines) + " lines";
        const auto print = [&](const char *what, const std::vector<double> &v) {
            const Stats s = stats(v);
            std::printf("%-8d %-12s %-20s %10.3f %10.3f\n", 1024 * 1024, kind.constData(), what, s.median, s.max);
        };
        print("Save", saves);
        print("Open into empty box", opensEmpty);
        print("Open over the script", opensOver);
        print("  of it: read, decode", decodes);
        print("Qt's setPlainText", plain);
        // Divides the two medians, so a single slow round barely moves the result: 120 ms against
        // 100 ms prints 1.20x, just within the goal.
        std::printf("%-8d %-12s %-20s %10.2fx (goal: at most 1.2x)\n", 1024 * 1024, kind.constData(),
                    "Open / setPlainText", stats(opensEmpty).median / stats(plain).median);
    }
    return 0;
}
