/*
 * Finds the first place of each keyword in a single walk. At each ASCII character the start table
 * names the keywords that may begin there, those already found are masked out, and matchesAt
 * checks the rest; the walk ends early once none is missing. The hits are then collected in table
 * order.
 */
#include "keywords.h"

#include <bit>

namespace npc {

namespace {

constexpr char16_t fold(char16_t c)
{
    return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
}

constexpr qsizetype length(const char16_t *s)
{
    qsizetype n = 0;
    while (s[n])
        ++n;
    return n;
}

// For each folded ASCII character, the keywords that start with it (one bit each).
struct StartTable
{
    // Bit k stands for Keywords[k], so 16 bits limit the table to 16 keywords. 'm' holds Move (1)
    // and Me (5): 0x22.
    uint16_t mask[128] = {};
    constexpr StartTable()
    {
        for (size_t k = 0; k < Keywords.size(); ++k)
            mask[fold(Keywords[k].text[0])] |= uint16_t(1u << k);
    }
};
constexpr StartTable Starts;

bool matchesAt(QStringView text, qsizetype at, const char16_t *word, qsizetype n)
{
    if (at + n > text.size())
        return false;
    // Starts at index 1: the caller's table lookup has already matched the first character.
    for (qsizetype i = 1; i < n; ++i) {
        if (fold(text[at + i].unicode()) != fold(word[i]))
            return false;
    }
    return true;
}

} // namespace

std::vector<KeywordHit> findFirstKeywords(QStringView text)
{
    // One pass over the text for all keywords at once: scripts can be long.
    constexpr uint16_t all = uint16_t((1u << Keywords.size()) - 1);
    // Left unset for a keyword that does not occur; read only where its missing bit is clear.
    qsizetype found[Keywords.size()];
    uint16_t missing = all;
    const char16_t *data = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n && missing; ++i) {
        const char16_t c = data[i];
        if (c >= 128)
            continue;
        uint16_t candidates = Starts.mask[fold(c)] & missing;
        while (candidates) {
            const int k = std::countr_zero(candidates);
            candidates &= uint16_t(candidates - 1);
            if (matchesAt(text, i, Keywords[k].text, length(Keywords[k].text))) {
                found[k] = i;
                missing &= uint16_t(~(1u << k));
            }
        }
    }
    std::vector<KeywordHit> hits;
    for (size_t k = 0; k < Keywords.size(); ++k) {
        if (!(missing & (1u << k)))
            hits.push_back({found[k], length(Keywords[k].text), Keywords[k].colour});
    }
    return hits;
}

} // namespace npc
