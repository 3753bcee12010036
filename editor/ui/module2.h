#pragma once

#include "core/kitpaths.h"

#include <QObject>
#include <QString>

#include <cstdint>


namespace tarrow {

class CanvasPicture;
class SoundModule;
class frmGraphics;

// The walk's footsteps, the figure's facing and the player's cell.
class Module2 : public QObject
{
    Q_OBJECT

public:
    Module2(const kit::KitPaths &paths, CanvasPicture &player, const frmGraphics &sprites,
            QObject *parent);

    int16_t PlayerX = 0;   // the figure's cell, from 0
    int16_t PlayerY = 0;

    // Plays a wave file of the kit's sounds folder without waiting; a new sound cuts off
    // the one still playing, and a missing file (or sound module) gives the system's beep.
    void PlayWave(const QString &name);

    // Loads the sound module the first time and makes the sound object ("stepSound") when
    // there is none; the walk calls it as it starts, so that the first step is not kept waiting.
    void prepareSound();
    // Gives the sound object up as the walk ends: the sound server then holds no stream of
    // the editor until the next walk (one cut off while playing would stay open and running).
    void releaseSound();

    // Each plays the footstep and turns the figure to face its way.
    void WalkUp();
    void WalkDown();
    void WalkLeft();
    void WalkRight();

private:
    void face(int sprite);

    kit::KitPaths m_paths;
    CanvasPicture &m_player;
    const frmGraphics &m_sprites;
    SoundModule *m_soundModule = nullptr;
    QObject *m_sound = nullptr;
    bool m_soundTried = false;
};

} // namespace tarrow
