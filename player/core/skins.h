#pragma once

#include "backgrounds.h"

#include <QImage>
#include <QString>

#include <array>

namespace mp3 {

// One skin: its name as stored in the settings file, its option in the skin browser and the
// picture file of each of the three skinned windows.
struct Skin
{
    const char *name;
    const char *option;
    const char *caption;
    const char *hover;
    const char *player;
    const char *equalizer;
    const char *playlist;
};

const std::array<Skin, 5> &skinTable();

// The skin of that exact name (letter case counts), or null.
const Skin *findSkin(const QString &name);

// The picture file of one window in a skin.
QString skinPictureName(const Skin &skin, BackgroundOf window);

// The size a window shows its picture at (its own size).
QSize skinPictureSize(BackgroundOf window);

// The artwork of a skin's picture for one window, drawn by the build's picture generator.
QImage drawSkinPicture(const Skin &skin, BackgroundOf window);

} // namespace mp3
