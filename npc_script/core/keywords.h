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

} // namespace npc
