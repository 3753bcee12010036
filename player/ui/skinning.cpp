/*
 * Reads and writes the settings file and loads the pictures of a skin. When a window loads,
 * ApplySavedSkin reads the remembered name, looks the skin up and fetches that window's picture;
 * it returns false when no skin or no picture is found and then leaves the background alone.
 * Failures to read, write or load are reported here in a message box.
 */
#include "skinning.h"

#include "core/profile.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

namespace mp3 {

namespace {

// The receiving buffer's size: 49 characters and the closing NUL.
constexpr int ValueBufferSize = 50;

void apiErrorBox(QWidget *parent)
{
    kit::msgBox(parent, QStringLiteral("An error has occurred while calling the API function"),
                QMessageBox::Ok, kit::MsgIcon::Exclamation);
}

} // namespace

QString settingsFile(const kit::KitPaths &paths)
{
    return paths.programFile(QStringLiteral("Myini.ini"));
}

void Ini_Read(QWidget *parent, const kit::KitPaths &paths, const QString &key, QString &value)
{
    const QString file = settingsFile(paths);
    const QString got = kit::profileString(QString(), key, file, ValueBufferSize, file);
    if (got.isEmpty()) {
        apiErrorBox(parent);
        return;
    }
    value = got.trimmed();
}

bool Ini_Write(QWidget *parent, const kit::KitPaths &paths, const QString &key,
               const QString &value)
{
    if (kit::writeProfileString(QString(), key, value, settingsFile(paths)))
        return true;
    apiErrorBox(parent);
    return false;
}

QImage loadSkinPicture(QWidget *parent, const kit::KitPaths &paths, const Skin &skin,
                       BackgroundOf window)
{
    const QString path = paths.programFile(skinPictureName(skin, window));
    QImageReader reader(path);
    // A skin picture is the size of a window; anything far larger is not one.
    const QSize size = reader.size();
    QImage img;
    // size() asks for the dimensions without decoding the pixels, so an oversized picture is never
    // read into memory. 4096 by 4096 still passes; 4097 in either direction leaves img null and is
    // reported like an unreadable file.
    if (size.isValid() && size.width() <= 4096 && size.height() <= 4096)
        img = reader.read();
    if (img.isNull()) {
        const QString why = QFileInfo::exists(path) ? QStringLiteral("cannot be read as a picture")
                                                    : QStringLiteral("is missing");
        kit::msgBox(parent,
                    QStringLiteral("The skin picture \"%1\" %2; the window keeps its picture.")
                        .arg(QDir::toNativeSeparators(path), why),
                    QMessageBox::Ok, kit::MsgIcon::Exclamation);
    }
    return img;
}

bool ApplySavedSkin(QWidget *window, const kit::KitPaths &paths, BackgroundOf which,
                    QString &IniKey, QString &IniValue, QLineEdit *txtLoad, QImage &background)
{
    IniKey = QStringLiteral("load");
    Ini_Read(window, paths, IniKey, IniValue);
    // Text from the first NUL on is dropped. If the read failed, IniValue still holds what the
    // caller passed in, and that is used.
    txtLoad->setText(IniValue.section(QChar(0), 0, 0));
    const Skin *skin = findSkin(txtLoad->text());
    if (!skin)
        return false;
    const QImage img = loadSkinPicture(window, paths, *skin, which);
    if (img.isNull())
        return false;
    // Assigned only after both checks, so the caller's picture survives each false return.
    background = img;
    return true;
}

} // namespace mp3
