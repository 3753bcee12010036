#pragma once

#include <QByteArrayView>
#include <QString>

// Reads the plain text of a rich-text (RTF) document as word processors and rich text
// controls write it. The reader is iterative, limits how deeply groups nest and checks
// every length the document gives against what is really there.
namespace kit {

struct RtfReadResult
{
    bool ok = false;
    // Paragraph and line marks become CR LF; the document's last paragraph mark is not
    // part of the text.
    QString text;
    QString error;    // what is wrong, when not ok
    int errorLine = 0;  // 1-based line of the document where it went wrong
};

struct RtfReadLimits
{
    int maxDepth = 512;   // nesting of groups
};

RtfReadResult readRtf(QByteArrayView data, const RtfReadLimits &limits = {});

} // namespace kit
