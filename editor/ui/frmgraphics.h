#pragma once

#include <QImage>

#include <array>

namespace tarrow {

// The sprite store of the test walk: never shown, it only holds the player's pictures.
// Player(30) faces up, Player(31) left, Player(32) down, Player(33) right; 32 by 32 each.
class frmGraphics
{
public:
    static constexpr int PlayerSprites = 40;

    frmGraphics();

    // The sprite of an index; a null image for an index without a picture.
    QImage Player(int index) const;

private:
    std::array<QImage, PlayerSprites> m_player;
};

// The player's four figures (up, left, down, right), drawn once a run on whichever thread
// first asks.
const std::array<QImage, 4> &playerFigures();

} // namespace tarrow
