#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Writes plain text as a rich-text (RTF) document: one font, no other formatting.
namespace kit {

struct RtfWriteOptions
{
    QString fontName = QStringLiteral("Sans Serif");
    int fontHalfPoints = 20;   // \fsN: size in half points
    // Off: CR and LF are characters of the text like any other control character, and the
    // whole text stays one paragraph.
    bool lineBreaksAsParagraphs = true;
};

// Line breaks (CR LF, CR or LF) become paragraph marks (see the options); the document
// always ends with a paragraph mark, which a reader does not count as text. `\`, `{`, `}` are escaped, control
// and non-ASCII characters of the Windows-1252 code page are written as \'hh, anything
// else as \uN with "?" for readers that cannot show it.
QByteArray writeRtf(QStringView text, const RtfWriteOptions &options = {});

} // namespace kit
