#pragma once

#include <QString>

#include <array>

namespace mp3 {

// The links window's entries. The addresses and the site's name are set here.
struct LinkEntry
{
    QString label;         // the label's object name
    QString text;          // what the label shows
    QString address;
    QString description;   // shown in the status line, blanks and all
};

QString linksSiteName();
const std::array<LinkEntry, 11> &linkTable();

} // namespace mp3
