/*
 * Gives each step of the player's walk its sound and its picture: a Walk method plays step.wav,
 * then face fetches one numbered picture from the sprites and sets it on the figure. PlayerX and
 * PlayerY are not changed here, so the caller keeps the cell in step. The figure and the sprites
 * are held by reference and must outlive this object.
 */
#include "module2.h"

#include "frmgraphics.h"
#include "mapcanvas.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tarrow {

Module2::Module2(const kit::KitPaths &paths, CanvasPicture &player, const frmGraphics &sprites,
                 QObject *parent)
    : QObject(parent), m_paths(paths), m_player(player), m_sprites(sprites), m_sound(new QSoundEffect(this))
{
    setObjectName(QStringLiteral("Module2"));
    m_sound->setObjectName(QStringLiteral("stepSound"));
}

void Module2::PlayWave(const QString &name)
{
    const QString path = m_paths.dataDir(QStringLiteral("Sounds")) + name;
    if (!QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    m_sound->stop();
    // The source is set only when it differs, so repeated steps reuse the loaded sound.
    if (m_sound->source() != url)
        m_sound->setSource(url);
    m_sound->play();
}

void Module2::face(int sprite)
{
    m_player.setPicture(m_sprites.Player(sprite));
}

void Module2::WalkUp()
{
    PlayWave(QStringLiteral("step.wav"));
    face(30);
}

void Module2::WalkDown()
{
    PlayWave(QStringLiteral("step.wav"));
    face(32);
}

void Module2::WalkLeft()
{
    PlayWave(QStringLiteral("step.wav"));
    face(31);
}

void Module2::WalkRight()
{
    PlayWave(QStringLiteral("step.wav"));
    face(33);
}

} // namespace tarrow
