/*
 * Turns an RTF byte buffer into plain UTF-16 text in one forward pass. run() checks the opening,
 * then loops until the document's own group closes, taking \'hh escapes and runs of plain bytes
 * directly and leaving the rest to step(), which hands named words to controlWord(). Text reaches
 * one string through emitChar(), emitBreak() or emitPlainRun(). Whether it is kept depends on two
 * shared states: the skip flag of the innermost group and the count of fallback characters still
 * to drop. A failure sets m_error and ends the loop, and the text read so far is not returned.
 */
#include "rtfreader.h"
#include "cp1252.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace kit {

namespace {

// Settings that a group inherits: an opening brace copies the entry on top of the stack and a
// closing brace drops the copy, which brings back the outer group's values.
struct GroupState
{
    bool skip = false;   // inside a destination whose text is not document text
    int uc = 1;          // fallback characters that follow a \uN
};

enum class Word {
    Unknown,
    SkipDestination,
    Par,
    Line,
    Tab,
    Uc,
    U,
    Bin,
    Text,   // a control word that stands for one character
};

struct WordInfo
{
    Word kind;
    char16_t ch = 0;
};

// Built once, on the first call, and shared by all readers afterwards. Names are matched with
// their letter case, and a name missing here is ignored by controlWord().
const QHash<QByteArray, WordInfo> &wordTable()
{
    static const QHash<QByteArray, WordInfo> table = [] {
        QHash<QByteArray, WordInfo> t;
        // Destinations whose content is not part of the text.
        for (const char *d : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object",
                              "objdata", "header", "headerl", "headerr", "headerf", "footer",
                              "footerl", "footerr", "footerf", "footnote", "fldinst",
                              "listtable", "listoverridetable", "revtbl", "rsidtbl",
                              "generator", "filetbl", "xmlnstbl", "themedata",
                              "colorschememapping", "latentstyles", "datastore", "pn",
                              "pntext", "pntxta", "pntxtb", "author", "operator", "title",
                              "subject", "keywords", "comment", "doccomm", "xe", "tc", "txe",
                              "bkmkstart", "bkmkend", "shpinst", "nonshppict", "sp", "sn",
                              "sv", "picprop", "blipuid", "pgdsctbl", "atnid", "atnauthor",
                              "annotation", "userprops", "mmathPr", "listtext",
                              "private", "printim", "buptim", "creatim", "revtim"})
            t.insert(QByteArray(d), {Word::SkipDestination});
        // Section, page and table row ends have no counterpart in plain text, so they end a
        // paragraph; a cell end further down becomes a tab.
        t.insert("par", {Word::Par});
        t.insert("sect", {Word::Par});
        t.insert("page", {Word::Par});
        t.insert("row", {Word::Par});
        t.insert("line", {Word::Line});
        t.insert("tab", {Word::Tab});
        t.insert("cell", {Word::Tab});
        t.insert("uc", {Word::Uc});
        t.insert("u", {Word::U});
        t.insert("bin", {Word::Bin});
        const std::pair<const char *, char16_t> chars[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}, {"bullet", 0x2022},
            {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"zwj", 0x200D}, {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F}};
        for (const auto &[name, ch] : chars)
            t.insert(QByteArray(name), {Word::Text, ch});
        return t;
    }();
    return table;
}

// For each byte, the character it stands for in document text; 0 for the bytes that do not
// stand for themselves (\\, braces, line ends, NUL).
struct PlainTable
{
    char16_t ch[256] = {};
    PlainTable()
    {
        for (int b = 0; b < 256; ++b)
            ch[b] = cp1252::toUnicode(static_cast<unsigned char>(b));
        // A zero entry ends a plain run, so the bytes that need handling of their own always get
        // back to step().
        for (char c : {'\\', '{', '}', '\r', '\n', '\0'})
            ch[static_cast<unsigned char>(c)] = 0;
    }
};
const PlainTable Plain;

bool isPlain(char c)
{
    return Plain.ch[static_cast<unsigned char>(c)] != 0;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one document and is used once: run() starts from the initial member values and moves its
// text out at the end.
class Reader
{
public:
    Reader(QByteArrayView data, const RtfReadLimits &limits) : m_data(data), m_limits(limits) {}

    RtfReadResult run();

private:
    bool fail(const QString &message)
    {
        m_error = message;
        return false;
    }
    bool step();
    bool controlWord();
    void emitChar(char16_t ch);
    void emitBreak(bool paragraph);
    void emitPlainRun();

    QByteArrayView m_data;
    RtfReadLimits m_limits;
    qsizetype m_pos = 0;
    int m_line = 1;
    // The bottom entry stands for the space outside the document, so the number of open groups is
    // size() - 1 and back() is valid throughout the loop.
    std::vector<GroupState> m_groups;
    bool m_done = false;
    int m_fallbackLeft = 0;   // characters of a \uN fallback still to drop
    QString m_text;
    // Length of m_text just after the latest paragraph break, or -1 before the first; it equals
    // the final length only when nothing followed that break.
    qsizetype m_lastParagraphEnd = -1;
    QString m_error;
};

// The skip test comes first, so text in a skipped destination does not use up the fallback count.
void Reader::emitChar(char16_t ch)
{
    if (m_groups.back().skip)
        return;
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    m_text.append(QChar(ch));
}

void Reader::emitPlainRun()
{
    // m_pos stands on a plain byte, outside a skipped destination and a \uN fallback.
    // Converted in one pass into room for the rest of the document, then cut to what the
    // run gave.
    const auto *data = reinterpret_cast<const unsigned char *>(m_data.data());
    const qsizetype size = m_data.size();
    const qsizetype at = m_text.size();
    // Writing through a raw pointer needs the room beforehand: each byte gives at most one
    // character, so the bytes left are an upper bound. The pointer is taken after the resize,
    // which may move the buffer.
    m_text.resize(at + (size - m_pos));
    char16_t *const begin = reinterpret_cast<char16_t *>(m_text.data()) + at;
    char16_t *out = begin;
    qsizetype i = m_pos;
    for (char16_t c; i < size && (c = Plain.ch[data[i]]) != 0; ++i)
        *out++ = c;
    m_text.resize(at + (out - begin));
    m_pos = i;
}

// Inside a fallback the whole break counts as one character, although it would add two to the
// text.
void Reader::emitBreak(bool paragraph)
{
    if (m_groups.back().skip)
        return;
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    m_text.append(u"\r\n");
    if (paragraph)
        m_lastParagraphEnd = m_text.size();
}

// Reads the name, an optional signed number and one delimiting blank, then acts on the word. False
// means that the document is refused.
bool Reader::controlWord()
{
    // m_pos stands on the first letter.
    const qsizetype nameStart = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
        ++m_pos;
    const QByteArrayView name = m_data.sliced(nameStart, m_pos - nameStart);

    bool hasParam = false;
    bool negative = false;
    long long param = 0;
    // A minus belongs to the number only when a digit follows; otherwise it stays in the input and
    // is read as text.
    if (m_pos < m_data.size() && m_data[m_pos] == '-' && m_pos + 1 < m_data.size() &&
        isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
        hasParam = true;
        // Clamped: a number in the file is never trusted to fit.
        param = std::min<long long>(param * 10 + (m_data[m_pos] - '0'), 1LL << 32);
        ++m_pos;
    }
    if (negative)
        param = -param;
    // One blank ends the word and is not text, so a second blank after it is kept. For \bin it
    // must be passed before the data is counted.
    if (m_pos < m_data.size() && m_data[m_pos] == ' ')
        ++m_pos;

    if (name.size() > 32)
        return true;   // not a word of the format: ignored like any unknown one
    const auto it = wordTable().constFind(name.toByteArray());
    // An unknown word does nothing, but it still counts as one character of a pending fallback.
    if (it == wordTable().constEnd()) {
        if (m_fallbackLeft > 0 && !m_groups.back().skip)
            --m_fallbackLeft;
        return true;
    }
    GroupState &g = m_groups.back();
    switch (it->kind) {
    case Word::Unknown:
        break;
    // Only the current group is marked, so skipping ends at its closing brace; groups opened
    // inside it inherit the flag.
    case Word::SkipDestination:
        g.skip = true;
        break;
    case Word::Par:
        emitBreak(true);
        break;
    case Word::Line:
        emitBreak(false);
        break;
    case Word::Tab:
        emitChar(u'\t');
        break;
    case Word::Text:
        emitChar(it->ch);
        break;
    // Applies to this group and those opened in it later. The clamp keeps a large or negative
    // number from dropping unbounded text or making the count negative.
    case Word::Uc:
        if (hasParam)
            g.uc = static_cast<int>(std::clamp<long long>(param, 0, 16));
        break;
    case Word::U: {
        if (!hasParam)
            break;
        // The number is written as signed 16 bits: -4064 becomes 65536 - 4064 = 61472, which is
        // 0xF020. Whatever is still out of range becomes the replacement character U+FFFD.
        long long v = param;
        if (v < 0)
            v += 65536;
        const char16_t ch = (v >= 0 && v <= 0xFFFF) ? static_cast<char16_t>(v) : 0xFFFD;
        m_fallbackLeft = 0;
        emitChar(ch);
        if (!g.skip)
            m_fallbackLeft = g.uc;
        break;
    }
    case Word::Bin: {
        if (!hasParam || param < 0)
            return fail(QStringLiteral("binary data without a valid length"));
        // Compared with the bytes that remain, so the additions below cannot pass the end of the
        // data.
        if (param > m_data.size() - m_pos)
            return fail(QStringLiteral("binary data runs past the end of the file"));
        // The data is jumped over unread, except for counting its line ends so that later errors
        // name the right line.
        for (qsizetype i = m_pos; i < m_pos + param; ++i) {
            if (m_data[i] == '\n')
                ++m_line;
        }
        m_pos += static_cast<qsizetype>(param);
        if (m_fallbackLeft > 0 && !g.skip)
            --m_fallbackLeft;
        break;
    }
    }
    return true;
}

// Handles one brace, line end, NUL, character, control symbol or control word at m_pos. The caller
// makes sure that a byte is there; false means that m_error is set.
bool Reader::step()
{
    const char c = m_data[m_pos];
    switch (c) {
    case '{':
        ++m_pos;
        // Tested before the push: with a limit of 2, the third nested brace finds 3 entries, 3 - 1
        // >= 2 holds, and the document is refused.
        if (static_cast<int>(m_groups.size()) - 1 >= m_limits.maxDepth)
            return fail(QStringLiteral("groups are nested more than %1 deep").arg(m_limits.maxDepth));
        m_groups.push_back(m_groups.back());
        // A brace ends a pending fallback, whether it opens or closes a group.
        m_fallbackLeft = 0;
        return true;
    case '}':
        ++m_pos;
        // The bottom entry is never popped: run() starts on an opening brace, and the loop stops
        // once only that entry is left.
        m_groups.pop_back();
        m_fallbackLeft = 0;
        if (m_groups.size() == 1)
            m_done = true;   // the document's own group has closed
        return true;
    // Bare line ends only wrap the source; breaks in the text come from control words or an
    // escaped line end.
    case '\r':
    case '\n':
        if (c == '\n')
            ++m_line;
        ++m_pos;
        return true;
    case '\0':
        ++m_pos;
        return true;
    case '\\':
        break;
    // Plain bytes get here when run() cannot take them as a run, that is in a skipped group or
    // while a fallback is pending.
    default:
        ++m_pos;
        emitChar(cp1252::toUnicode(static_cast<unsigned char>(c)));
        return true;
    }

    // A control word or symbol.
    ++m_pos;
    if (m_pos >= m_data.size())
        return fail(QStringLiteral("the file ends inside a control word"));
    const char n = m_data[m_pos];
    if (isLetter(n))
        return controlWord();
    ++m_pos;
    switch (n) {
    case '\'': {
        // Both digits must be present before either is read.
        if (m_pos + 2 > m_data.size())
            return fail(QStringLiteral("the file ends inside a \\' escape"));
        const int hi = hexValue(m_data[m_pos]);
        const int lo = hexValue(m_data[m_pos + 1]);
        if (hi < 0 || lo < 0)
            return fail(QStringLiteral("a \\' escape without two hexadecimal digits"));
        m_pos += 2;
        emitChar(cp1252::toUnicode(static_cast<unsigned char>(hi * 16 + lo)));
        return true;
    }
    case '\\':
    case '{':
    case '}':
        emitChar(static_cast<char16_t>(n));
        return true;
    // These three symbols stand for the no-break space, the soft hyphen and the non-breaking
    // hyphen.
    case '~':
        emitChar(0x00A0);
        return true;
    case '-':
        emitChar(0x00AD);
        return true;
    case '_':
        emitChar(0x2011);
        return true;
    case '*':
        // An ignorable destination: no text of it belongs to the document.
        m_groups.back().skip = true;
        return true;
    // An escaped line end is a paragraph mark. For CR LF the CR makes the break, and the LF is
    // then passed over as a bare line end, so there is only one.
    case '\r':
    case '\n':
        if (n == '\n')
            ++m_line;
        emitBreak(true);
        return true;
    default:
        // Other control symbols (\:, \|, ...) carry no text.
        if (m_fallbackLeft > 0 && !m_groups.back().skip)
            --m_fallbackLeft;
        return true;
    }
}

RtfReadResult Reader::run()
{
    RtfReadResult result;
    // Blank lines before the document are tolerated; then it must open with {\rtf.
    while (m_pos < m_data.size() &&
           (m_data[m_pos] == ' ' || m_data[m_pos] == '\r' || m_data[m_pos] == '\n' ||
            m_data[m_pos] == '\t')) {
        if (m_data[m_pos] == '\n')
            ++m_line;
        ++m_pos;
    }
    if (!m_data.sliced(m_pos).startsWith("{\\rtf")) {
        result.error = QStringLiteral("the file is not a rich-text document");
        result.errorLine = m_line;
        return result;
    }
    m_groups.reserve(64);
    m_groups.push_back(GroupState{});   // outside every group
    // Markup makes the source longer than its text, so the first reservation is capped at 16777216
    // characters; the string still grows past that when needed.
    m_text.reserve(std::min<qsizetype>(m_data.size(), qsizetype(1) << 24));

    while (!m_done) {
        // The common case first: a \'hh escape of document text.
        if (m_pos + 3 < m_data.size() && m_data[m_pos] == '\\' && m_data[m_pos + 1] == '\'') {
            const int hi = hexValue(m_data[m_pos + 2]);
            const int lo = hexValue(m_data[m_pos + 3]);
            // With bad digits nothing is consumed, and step() meets the same escape and reports
            // the error.
            if (hi >= 0 && lo >= 0) {
                m_pos += 4;
                emitChar(cp1252::toUnicode(static_cast<unsigned char>(hi * 16 + lo)));
                continue;
            }
        }
        // Then runs of plain text, the bulk of most documents.
        if (m_pos < m_data.size() && m_fallbackLeft == 0 && !m_groups.back().skip && isPlain(m_data[m_pos])) {
            emitPlainRun();
            continue;
        }
        if (m_pos >= m_data.size()) {
            m_error = QStringLiteral("the file ends before the document is closed (%1 group(s) open)")
                          .arg(m_groups.size() - 1);
            break;
        }
        if (!step())
            break;
    }
    if (!m_done) {
        result.error = m_error;
        result.errorLine = m_line;
        return result;
    }
    // What follows the document's closing brace (a NUL, line ends) is not part of it.
    if (m_lastParagraphEnd == m_text.size())
        m_text.chop(2);
    result.ok = true;
    result.text = std::move(m_text);
    return result;
}

} // namespace

RtfReadResult readRtf(QByteArrayView data, const RtfReadLimits &limits)
{
    return Reader(data, limits).run();
}

} // namespace kit
