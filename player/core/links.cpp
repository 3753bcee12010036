/*
 * Builds the fixed table of link entries once, on the first request, and hands out a reference to
 * it. The rows take their addresses from one shared base, so changing that base moves every link.
 */
#include "links.h"

namespace mp3 {

namespace {

// Placeholder addresses under a reserved example domain; a kit that ships links sets them here.
const QString SiteName = QStringLiteral("Example Music");

QString address(const char *path)
{
    // The path is appended as it stands, with no escaping, so it has to be Latin-1 text already
    // fit for a URL.
    return QStringLiteral("https://music.example.com/") + QLatin1String(path);
}

LinkEntry entry(const char *label, const char *path, const QString &description)
{
    // The same address fills the second and third fields; the Label2 row is written out in full
    // because its second field is a caption instead.
    const QString a = address(path);
    return {QLatin1String(label), a, a, description};
}

} // namespace

QString linksSiteName()
{
    return SiteName;
}

const std::array<LinkEntry, 11> &linkTable()
{
    // Row order does not follow the label numbers, as Label14 comes third, so an index cannot be
    // worked out from a label.
    static const std::array<LinkEntry, 11> table = [] {
        std::array<LinkEntry, 11> t = {
            LinkEntry{QStringLiteral("Label2"), SiteName + QStringLiteral("... (Offers New hits.)"),
                      address("hits"), SiteName + QStringLiteral(". Offers New hits. Updated daily")},
            entry("Label3", "euro", QStringLiteral(" Offers Euro hits and Us top 40")),
            entry("Label14", "new", QStringLiteral("New Hits ")),
            entry("Label5", "charts", QStringLiteral("New Mp3s. Dutch top 40. Us top40")),
            entry("Label6", "archive", QStringLiteral("Huge Mp3 Archive and Lots of Lyrics")),
            entry("Label7", "site", SiteName),
            entry("Label8", "albums", QStringLiteral("Latest Hits and Album Search")),
            entry("Label9", "releases",
                  QStringLiteral("New Releases, Summer hits, trance and club, full albums")),
            entry("Label10", "classics",
                  QStringLiteral("New Releases,Dance Classix, trance and club, full albums")),
            entry("Label11", "mp3archives", QStringLiteral("New Releases and Mp3 Archives")),
            entry("Label12", "mp3s", QStringLiteral("New mp3s")),
        };
        return t;
    }();
    return table;
}

} // namespace mp3
