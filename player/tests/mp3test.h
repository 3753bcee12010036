#pragma once

// Shared set-up of the player's window tests: a temporary program folder and MP3 files made
// with the test fixtures' encoder.

#include "mediafixtures/mp3fixtures.h"
#include "lists.h"
#include "media/mediaplayer.h"
#include "ui/frmlist.h"
#include "ui/frmmain.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include "files.h"

#include <QTest>

#include <memory>

namespace mp3test {

using kit::test::readFile;
using kit::test::writeFile;

// Timings stay loose: several builds share this machine.
constexpr int WaitMs = 20000;

// A kit tree with the player's folder, and tones of a given length in a music folder.
class Fixture
{
public:
    Fixture()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Mp3"));
        QDir(m_dir.path()).mkpath(QStringLiteral("music"));
    }
    QString programDir() const { return m_dir.filePath(QStringLiteral("Mp3")); }
    QString programFile(const QString &n) const { return programDir() + QLatin1Char('/') + n; }
    QString musicDir() const { return m_dir.filePath(QStringLiteral("music")); }
    QString root() const { return m_dir.path(); }

    // An MP3 tone in the music folder (made once per name).
    QString tone(const QString &name, double seconds)
    {
        const QString path = musicDir() + QLatin1Char('/') + name;
        if (!QFile::exists(path)) {
            QString error;
            if (!kit::test::encodeTone(path, 22050, 1, seconds,
                                       {QStringLiteral("-b"), QStringLiteral("32")}, &error))
                qWarning("%s", qPrintable(error));
        }
        return path;
    }

    // The built skin pictures in the program folder.
    void copySkins() const { copySkinsTo(programDir()); }
    static void copySkinsTo(const QString &dir)
    {
        const QDir built(QStringLiteral(KIT_BUILD_KIT "/Mp3"));
        for (const QString &n : built.entryList({QStringLiteral("*.jpg")}, QDir::Files)) {
            QFile::remove(dir + QLatin1Char('/') + n);
            if (!QFile::copy(built.filePath(n), dir + QLatin1Char('/') + n))
                qWarning("cannot copy %s", qPrintable(n));
        }
    }

    std::unique_ptr<mp3::frmMain> makePlayer()
    {
        auto w = std::make_unique<mp3::frmMain>(kit::KitPaths(programDir()));
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("player window not exposed");
        return w;
    }

private:
    QTemporaryDir m_dir;
};

// Fills the playlist with entries (display text = file name, path unchanged).
inline void fill(mp3::frmMain &w, const QStringList &paths)
{
    mp3::frmList *l = w.playlist();
    l->clearLists();
    for (const QString &p : paths) {
        l->List_Add(l->List1, p.isEmpty() ? QString() : QFileInfo(p).fileName());
        l->List_Add(l->List2, p);
    }
}

} // namespace mp3test
