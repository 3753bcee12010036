#include "keywords.h"

#include <algorithm>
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

FirstPositions firstKeywordPositions(QStringView text)
{
    // One pass over the text for all keywords at once: scripts can be long.
    constexpr uint16_t all = uint16_t((1u << Keywords.size()) - 1);
    FirstPositions found;
    found.fill(-1);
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
    return found;
}

std::vector<KeywordHit> hitsAt(const FirstPositions &positions)
{
    std::vector<KeywordHit> hits;
    for (size_t k = 0; k < Keywords.size(); ++k) {
        if (positions[k] >= 0)
            hits.push_back({positions[k], length(Keywords[k].text), Keywords[k].colour});
    }
    return hits;
}

std::vector<KeywordHit> findFirstKeywords(QStringView text)
{
    return hitsAt(firstKeywordPositions(text));
}

namespace {

// The first start of keyword k from `from` up to (not including) `to`, or -1.
qsizetype findFrom(QStringView text, size_t k, qsizetype from, qsizetype to)
{
    const char16_t *word = Keywords[k].text;
    const qsizetype n = length(word);
    const char16_t first = fold(word[0]);
    const char16_t *data = text.utf16();
    to = std::min(to, text.size() - n + 1);
    for (qsizetype i = std::max<qsizetype>(from, 0); i < to; ++i) {
        if (fold(data[i]) == first && matchesAt(text, i, word, n))
            return i;
    }
    return -1;
}

} // namespace

FirstPositions updateFirstPositions(const FirstPositions &before, QStringView text, qsizetype position,
                                    qsizetype removed, qsizetype added)
{
    FirstPositions after = before;
    for (size_t k = 0; k < Keywords.size(); ++k) {
        const qsizetype n = length(Keywords[k].text);
        const qsizetype f = before[k];
        if (f >= 0 && f + n <= position)
            continue;   // wholly before the edit: untouched
        // Text before the edit is as it was, and held no occurrence that ends there; the
        // text after it held none before f. So a new first one overlaps the edit...
        const qsizetype near = findFrom(text, k, position - n + 1, position + added);
        if (near >= 0)
            after[k] = near;
        else if (f < 0)
            after[k] = -1;
        else if (f >= position + removed)
            after[k] = f + added - removed;   // ...or is the old one, moved
        else
            after[k] = findFrom(text, k, position + added, text.size());   // ...or one the edit did not break
    }
    return after;
}

FirstPositions updateFirstPositions(const FirstPositions &before, QStringView text, qsizetype position)
{
    FirstPositions after = before;
    for (size_t k = 0; k < Keywords.size(); ++k) {
        const qsizetype n = length(Keywords[k].text);
        if (before[k] < 0 || before[k] + n > position)
            after[k] = findFrom(text, k, position - n + 1, text.size());
    }
    return after;
}

} // namespace npc
