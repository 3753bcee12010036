/*
 * Plays the footstep and swaps the player's picture for the direction walked; it does not change
 * the player's cell. The sound module is loaded on first need and kept, while the sound object is
 * made for a walk and given up after it. When either is missing, a step beeps instead.
 */
#include "module2.h"

#include "frmgraphics.h"
#include "mapcanvas.h"
#include "soundmodule.h"

#include "core/moduleloader.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

namespace tarrow {

Module2::Module2(const kit::KitPaths &paths, CanvasPicture &player, const frmGraphics &sprites,
                 QObject *parent)
    : QObject(parent), m_paths(paths), m_player(player), m_sprites(sprites)
{
    setObjectName(QStringLiteral("Module2"));
}

void Module2::prepareSound()
{
    if (!m_soundTried) {
        // Set before the load, so a failed one is not tried again at every step.
        m_soundTried = true;
        m_soundModule = kit::loadModule<SoundModule>(QStringLiteral("tarrowsound"), "the steps give the system's beep");
    }
    if (!m_soundModule || m_sound)
        return;
    m_sound = m_soundModule->createEffect(this);
    m_sound->setObjectName(QStringLiteral("stepSound"));
}

void Module2::releaseSound()
{
    if (!m_sound)
        return;
    // Its output's teardown may run the event loop: not inside the caller's handler.
    m_sound->setObjectName(QString());
    m_sound->deleteLater();
    // Cleared at once, so a walk that starts before the deferred deletion makes a fresh sound
    // object.
    m_sound = nullptr;
}

void Module2::PlayWave(const QString &name)
{
    const QString path = m_paths.dataDir(QStringLiteral("Sounds")) + name;
    // Does nothing when the walk has already prepared the sound.
    prepareSound();
    if (!m_sound || !QFileInfo(path).isFile()) {
        QApplication::beep();
        return;
    }
    m_soundModule->play(m_sound, QUrl::fromLocalFile(path));
}

void Module2::face(int sprite)
{
    m_player.setPicture(m_sprites.Player(sprite));
}

void Module2::WalkUp()
{
    PlayWave(QStringLiteral("step.wav"));
    // The sprites run 30 up, 31 left, 32 down, 33 right.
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
