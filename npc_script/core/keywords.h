#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

// The keywords of the NPC script language and where their first occurrences lie.
namespace npc {

struct Keyword
{
    const char16_t *text;
    uint32_t colour;   // 0x00BBGGRR
};

constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t DarkRed = 0x000080;

// In the order they are searched.
inline constexpr std::array<Keyword, 11> Keywords = {{
    {u"Name", Blue},    {u"Move", Blue}, {u"Take", Blue}, {u"Give", Blue},
    {u"Set", Blue},     {u"Me", Red},    {u"Visible", Blue}, {u"True", Red},
    {u"False", Red},    {u"(", DarkRed}, {u")", DarkRed},
}};

struct KeywordHit
{
    qsizetype position;
    qsizetype length;
    uint32_t colour;
    friend bool operator==(const KeywordHit &, const KeywordHit &) = default;
};

// The first occurrence of each keyword, in the keywords' order; a keyword matches inside
// longer words too, and letters match regardless of case. Keywords that do not occur are
// left out.
std::vector<KeywordHit> findFirstKeywords(QStringView text);

// Where each keyword first occurs, in the keywords' order; -1 where it does not.
using FirstPositions = std::array<qsizetype, Keywords.size()>;

FirstPositions firstKeywordPositions(QStringView text);

// The first occurrences in `text` after one edit replaced `removed` characters at `position`
// with `added` characters, from those before it. Only what the edit can have moved is
// searched again: around the edit, and on to the end only for an occurrence the edit broke.
FirstPositions updateFirstPositions(const FirstPositions &before, QStringView text, qsizetype position,
                                    qsizetype removed, qsizetype added);

// The same after any edits that left the text before `position` as it was.
FirstPositions updateFirstPositions(const FirstPositions &before, QStringView text, qsizetype position);

std::vector<KeywordHit> hitsAt(const FirstPositions &positions);

} // namespace npc
