/*
 * Makes a temporary kit folder, opens and shows an editor window on it, and finds the window's
 * controls by object name so tests can read and drive them. A Window must outlive the pointers it
 * hands out. The free functions turn a box's colours and caret into plain values a test can
 * compare, without changing the box.
 */
#pragma once

// Shared set-up of the window tests: a temporary kit tree and the editor window on it.

#include "ui/frmmain.h"
#include "ui/scriptbox.h"

#include "modal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace npctest {

struct Window
{
    // Members go in reverse order, so the window is destroyed before the temporary folder is
    // removed.
    QTemporaryDir kit;
    kit::KitPaths paths;
    std::unique_ptr<npc::frmMain> w;

    Window()
    {
        QDir(kit.path()).mkpath(QStringLiteral("Fennick"));
        QDir(kit.path()).mkpath(QStringLiteral("NPCs"));
        paths = kit::KitPaths(kit.filePath(QStringLiteral("Fennick")));
        w = std::make_unique<npc::frmMain>(paths);
        w->show();
    }
    // The name is appended as it stands, so the folder path has to end in a separator.
    QString npcFile(const QString &name) const { return paths.dataDir(QStringLiteral("NPCs")) + name; }

    template <typename T>
    T *get(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        // qFatal ends the test program, so callers use the result without a null check.
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    npc::ScriptBox *box() const { return get<npc::ScriptBox>("txtScript"); }
    void trigger(const char *action) const { get<QAction>(action)->trigger(); }
};

// One letter per character of the box: B blue, R red, D dark red, k black or no colour,
// ? anything else, | a line break.
inline QString colourCodes(const QPlainTextEdit *box)
{
    QString codes;
    const QTextDocument *doc = box->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin())
            codes += u'|';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QBrush b = f.charFormat().foreground();
            QChar code = u'?';
            if (b.style() == Qt::NoBrush || b.color() == Qt::black)
                code = u'k';
            else if (b.color() == QColor(0, 0, 255))
                code = u'B';
            else if (b.color() == QColor(255, 0, 0))
                code = u'R';
            else if (b.color() == QColor(128, 0, 0))
                code = u'D';
            // One letter per character, plus one bar per block break, keeps index n of the result
            // at document position n. "Name" with a red "me" gives kkRR.
            codes += QString(f.length(), code);
        }
    }
    return codes;
}

inline bool caretAtEnd(const QPlainTextEdit *box)
{
    const QTextCursor c = box->textCursor();
    return !c.hasSelection() && c.atEnd();
}

} // namespace npctest
