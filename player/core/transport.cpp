/*
 * Chooses the playlist entry to move to, as pure index arithmetic; callers apply the result.
 */
#include "transport.h"

#include <chrono>

namespace mp3 {

int nextIndex(int count, int selected)
{
    if (count <= 0)
        return -1;
    if (selected < 0 || selected >= count)
        return 0;
    return selected + 1 < count ? selected + 1 : selected;
}

int previousIndex(int count, int selected)
{
    if (count <= 0)
        return -1;
    if (selected >= 1 && selected < count)
        return selected - 1;
    return count - 1;
}

EndOfTrackStep endOfTrack(int count, int selected, bool repeat)
{
    EndOfTrackStep step;
    if (count <= 0)
        return step;
    // Without repeat, the last entry yields the default step: no selection, no start.
    const int last = count - 1;
    if (!repeat) {
        if (selected != last) {
            step.select = selected < 0 ? 0 : selected + 1;
            // A selection beyond the list wraps to the first entry: count 3, selected 5 gives 0.
            if (step.select > last)
                step.select = 0;
            step.start = true;
        }
    } else if (selected == last) {
        // Here start stays false, so only the selection moves.
        step.select = 0;
    }
    return step;
}

ShufflePicker::ShufflePicker()
    : m_gen(static_cast<unsigned>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

int ShufflePicker::pick(int count)
{
    if (count < 1)
        return -1;
    // Both bounds are inclusive, hence count - 1.
    std::uniform_int_distribution<int> dist(0, count - 1);
    return dist(m_gen);
}

} // namespace mp3
