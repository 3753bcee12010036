// Draws the fifteen skin pictures into the given folder.
#include "core/skins.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

// Writes one JPEG per skin and window, 5 x 3 in all. Returns 2 for a wrong argument count and 1 at
// the first picture that cannot be written, leaving the earlier ones in place.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_skins <folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too; if that fails, the first write below reports it.
    QDir().mkpath(dir);
    for (const mp3::Skin &skin : mp3::skinTable()) {
        for (const auto window : {mp3::BackgroundOf::Player, mp3::BackgroundOf::Equalizer,
                                  mp3::BackgroundOf::Playlist}) {
            const QString path = dir + QLatin1Char('/') + mp3::skinPictureName(skin, window);
            QImageWriter w(path, "jpg");
            w.setQuality(92);
            if (!w.write(mp3::drawSkinPicture(skin, window))) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(w.errorString()));
                return 1;
            }
        }
    }
    return 0;
}
