#include "fontwarmup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace kit {

namespace {

// The family every Unix desktop without a font setting of its own gives Qt.
const QString DefaultFamily = QStringLiteral("Sans Serif");

struct MatchedFamilies
{
    std::mutex mutex;
    QHash<QString, QString> byKey;
};

MatchedFamilies &matched()
{
    static MatchedFamilies m;
    return m;
}

QString keyOf(const QString &family, QFont::StyleHint hint)
{
    return family.toCaseFolded() + QLatin1Char('\n') + QString::number(hint);
}

// The generic family Qt adds, weakly, for a style hint when it looks for a family.
const char *genericFamily(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::SansSerif:
        return "sans-serif";
    case QFont::Serif:
    case QFont::OldEnglish:
        return "serif";
    case QFont::TypeWriter:
    case QFont::Monospace:
        return "monospace";
    case QFont::Cursive:
        return "cursive";
    case QFont::Fantasy:
        return "fantasy";
    default:
        return nullptr;
    }
}

QString matchFamily(const NamedFamily &named)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return {};
    const QByteArray family = named.family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (const char *generic = genericFamily(named.hint)) {
        FcValue v;
        v.type = FcTypeString;
        v.u.s = reinterpret_cast<const FcChar8 *>(generic);
        FcPatternAddWeak(pattern, FC_FAMILY, v, FcTrue);
    }
    QString found;
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8 *name = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
                found = QString::fromUtf8(reinterpret_cast<const char *>(name));
            FcPatternDestroy(match);
        }
    }
    FcPatternDestroy(pattern);
    return found;
}

} // namespace

void matchInstalledFamilies(const std::vector<NamedFamily> &families)
{
    QHash<QString, QString> found;
    std::vector<NamedFamily> all = families;
    all.push_back({DefaultFamily, QFont::AnyStyle});
    for (const NamedFamily &named : all) {
        const QString family = matchFamily(named);
        if (!family.isEmpty())
            found.insert(keyOf(named.family, named.hint), family);
    }
    MatchedFamilies &m = matched();
    std::lock_guard lock(m.mutex);
    m.byKey.insert(found);
}

QString installedFamily(const QString &family, QFont::StyleHint hint)
{
    MatchedFamilies &m = matched();
    std::lock_guard lock(m.mutex);
    return m.byKey.value(keyOf(family, hint), family);
}

void useInstalledDefaultFamily()
{
    QFont font = QApplication::font();
    if (font.families().size() != 1 || font.family() != DefaultFamily)
        return;
    // Qt's generic desktop gives this family; it sets no fonts for kinds of widget, which
    // setting the application's font would drop. (A desktop with font settings of its own
    // names an installed family.)
    const QString family = installedFamily(DefaultFamily);
    if (family == DefaultFamily)
        return;
    font.setFamilies({family});
    QApplication::setFont(font);
}

FontWarmUp::FontWarmUp(std::vector<NamedFamily> families)
    : m_families(std::move(families)), m_thread([this] { run(); })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::applicationReady()
{
    std::unique_lock lock(m_mutex);
    m_ready = true;
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return m_matched; });
}

void FontWarmUp::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::run()
{
    // Qt's font database starts with the same call; fontconfig makes its configuration
    // once, whichever thread comes first.
    FcInit();
    matchInstalledFamilies(m_families);
    std::unique_lock lock(m_mutex);
    m_matched = true;
    m_wake.notify_all();
    m_wake.wait(lock, [this] { return m_ready || m_quit; });
    if (m_quit)
        return;
    lock.unlock();
    // The list of families is the font database's own, guarded by its lock; the window's
    // first text then finds it made.
    QFontDatabase::families();
}

} // namespace kit
