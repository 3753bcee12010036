#pragma once

#include <random>

namespace mp3 {

// The entry that Next selects with shuffle off: the one after the selection, the first when
// none is selected, the last again on the last. -1 for an empty list.
int nextIndex(int count, int selected);

// The entry that Previous selects: the one before, or the last from the first entry or from
// no selection. -1 for an empty list (Previous then does nothing).
int previousIndex(int count, int selected);

// What the end of a track does with shuffle off.
struct EndOfTrackStep
{
    int select = -1;     // entry to select, -1 to leave the selection
    bool start = false;  // hand that entry to the player
};
EndOfTrackStep endOfTrack(int count, int selected, bool repeat);

// Random picks for shuffle. Seeded once from a fine clock: reseeding from whole seconds
// before each pick would repeat the same pick within a second.
class ShufflePicker
{
public:
    ShufflePicker();
    explicit ShufflePicker(unsigned seed) : m_gen(seed) {}
    // A whole number from 0 to count - 1, each equally likely; -1 when count < 1.
    int pick(int count);

private:
    std::mt19937 m_gen;
};

} // namespace mp3
