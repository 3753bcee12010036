/*
 * Converts between packed blue-green-red colours and QColor, and reads numbers from text in a
 * lenient and a strict way. val() takes the longest number at the start and gives 0 when there is
 * none, while isNumeric() wants the whole trimmed text to be a number, and toInt16() builds on it.
 * Both rely on numberPrefix() to find where a number ends.
 */
#include "runtime.h"

#include <charconv>

#include <QGuiApplication>
#include <QPalette>

namespace kit {

QColor colourFromBgr(uint32_t bgr)
{
    if (isSystemColour(bgr)) {
        // Only the colours the kit uses are mapped; the rest fall back to the window colour.
        const QPalette pal = QGuiApplication::palette();
        // For a system colour the low byte is an index, not a red value.
        switch (bgr & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t bgrFromColour(const QColor &c)
{
    // Brings a colour held in another model, such as HSV, to RGB first; alpha is not stored.
    const QColor rgb = c.toRgb();
    return uint32_t(rgb.red()) | (uint32_t(rgb.green()) << 8) | (uint32_t(rgb.blue()) << 16);
}

namespace {

bool isHexDigit(QChar c)
{
    return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

// Length of the number at the start of s (after blanks), 0 when there is none.
qsizetype numberPrefix(QStringView s, qsizetype start, bool allowBlanksInside)
{
    qsizetype i = start;
    auto skipBlanks = [&] {
        while (allowBlanksInside && i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
            ++i;
    };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    skipBlanks();
    // A sign, a point or blanks alone are no number, so at least one digit must turn up.
    bool digits = false;
    while (i < s.size() && (s[i].isDigit() || (allowBlanksInside && s[i] == u' '))) {
        digits = digits || s[i].isDigit();
        ++i;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && (s[i].isDigit() || (allowBlanksInside && s[i] == u' '))) {
            digits = digits || s[i].isDigit();
            ++i;
        }
    }
    if (!digits)
        return 0;
    // The exponent is taken only when a digit follows: "2e5" has length 3, but "2e" and "2e+" stop
    // after the 2.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < s.size() && s[j].isDigit()) {
            while (j < s.size() && s[j].isDigit())
                ++j;
            i = j;
        }
    }
    return i - start;
}

} // namespace

double val(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    // Val also reads &H hexadecimal.
    if (text.mid(start, 2).compare(u"&H", Qt::CaseInsensitive) == 0) {
        qsizetype i = start + 2;
        while (i < text.size() && isHexDigit(text[i]))
            ++i;
        bool ok = false;
        const qlonglong v = text.mid(start + 2, i - start - 2).toLongLong(&ok, 16);
        return ok ? double(v) : 0.0;
    }
    // Blanks inside are allowed, so "1 2 3x" gives the prefix "1 2 3", which the slower path below
    // reads as 123.
    const qsizetype n = numberPrefix(text, start, true);
    if (n == 0)
        return 0.0;
    const QStringView number = text.sliced(start, n);
    // The common short number of ASCII characters without blanks is read straight from
    // them; from_chars rounds as the general reader does. Other scripts' digits pass the
    // prefix and are left to the general reader, which refuses them.
    if (n < 40) {
        char buf[40];
        qsizetype len = 0;
        for (const QChar c : number) {
            if (c == u' ' || c == u'\t' || c.unicode() > 0x7F) {
                len = -1;
                break;
            }
            buf[len++] = char(c.unicode());
        }
        // from_chars does not accept a leading plus, so it is stepped over.
        const char *first = buf + (len > 0 && buf[0] == '+' ? 1 : 0);
        double quick = 0;
        if (len > 0) {
            const auto [end, ec] = std::from_chars(first, buf + len, quick);
            // Anything but a complete, in-range read is left to the general reader.
            if (ec == std::errc() && end == buf + len)
                return quick;
        }
    }
    bool ok = false;
    double v = 0;
    if (number.contains(u' ') || number.contains(u'\t')) {
        QString digits = number.toString();
        digits.remove(u' ');
        digits.remove(u'\t');
        v = digits.toDouble(&ok);
    } else {
        v = number.toDouble(&ok);
    }
    return ok ? v : 0.0;
}

bool isNumeric(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    // No blanks inside here: "1 2" stops at length 1 of 3 and is refused.
    const qsizetype n = numberPrefix(t, 0, false);
    return n == t.size();
}

std::optional<int> toInt16(QStringView text)
{
    if (!isNumeric(text))
        return std::nullopt;
    const double v = text.trimmed().toDouble();
    const long long r = roundHalfEven(v);
    // The range is tested after rounding, so it holds for the number returned.
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return int(r);
}

// True for an empty text as well; a tab does not count as a blank.
bool isBlankOnly(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace kit
