#pragma once

#include "core/backgrounds.h"
#include "core/kitpaths.h"
#include "core/skins.h"

#include <QImage>
#include <QString>

class QLineEdit;
class QWidget;

namespace mp3 {

// The settings file "Myini.ini" in the program folder.
QString settingsFile(const kit::KitPaths &paths);

// Reads the key from the section with the empty name into value; a read that copies nothing
// (the key present but empty) shows the error box and leaves value as it is. A missing file,
// section or key gives the settings file's own path.
void Ini_Read(QWidget *parent, const kit::KitPaths &paths, const QString &key, QString &value);
// Stores the value; a failed write shows the error box. False when it failed.
bool Ini_Write(QWidget *parent, const kit::KitPaths &paths, const QString &key,
               const QString &value);

// One window's picture of a skin. A missing or unreadable picture is reported, naming the
// file, and gives a null image, so the window keeps the picture it has.
QImage loadSkinPicture(QWidget *parent, const kit::KitPaths &paths, const Skin &skin,
                       BackgroundOf window);

// The remembered skin at a window's load: sets the window's settings fields and txtLoad,
// and its background picture when the setting names a skin whose picture loads (then true).
bool ApplySavedSkin(QWidget *window, const kit::KitPaths &paths, BackgroundOf which,
                    QString &IniKey, QString &IniValue, QLineEdit *txtLoad, QImage &background);

} // namespace mp3
