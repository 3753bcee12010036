#include "profile.h"

#include "readfile.h"
#include "savefile.h"

#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <optional>

namespace kit {

namespace {

// Settings files are small; a larger file is not one of ours and is not taken in.
constexpr qint64 MaxProfileBytes = 1 << 20;

// The file's lines without their line ends; nullopt when it exists but cannot be read whole.
std::optional<QList<QByteArray>> readLines(const QString &file, bool *exists)
{
    // A link in the program folder is not a settings file of ours, nor is a FIFO or a device
    // (which would hold the read): read nothing from it, and a write puts a file of its own
    // in its place.
    const QFileInfo info(file);
    *exists = info.exists() && !info.isSymLink() && info.isFile();
    if (!*exists)
        return QList<QByteArray>{};
    const std::optional<QByteArray> all = readFileBytes(file, MaxProfileBytes, nullptr);
    if (!all)
        return std::nullopt;
    QList<QByteArray> lines = all->split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return lines;
}

// "[name]" gives the section's name.
std::optional<QByteArray> sectionName(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']'))
        return std::nullopt;
    return t.mid(1, t.size() - 2).trimmed();
}

bool sameName(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Found
{
    qsizetype sectionLine = -1;   // the section's header line
    qsizetype keyLine = -1;       // the key's line inside the section
    qsizetype sectionEnd = -1;    // the line after the section's last key line
    QByteArray value;
};

Found find(const QList<QByteArray> &lines, const QByteArray &section, const QByteArray &key)
{
    Found f;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (inSection)
                break;
            inSection = sameName(*name, section);
            if (inSection)
                f.sectionLine = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!lines[i].trimmed().isEmpty())
            f.sectionEnd = i + 1;
        const qsizetype eq = lines[i].indexOf('=');
        if (eq < 0 || f.keyLine >= 0)
            continue;
        if (sameName(lines[i].left(eq).trimmed(), key)) {
            f.keyLine = i;
            f.value = lines[i].mid(eq + 1).trimmed();
        }
    }
    if (f.sectionLine >= 0 && f.sectionEnd < 0)
        f.sectionEnd = f.sectionLine + 1;
    return f;
}

} // namespace

QString profileString(const QString &section, const QString &key, const QString &defaultValue,
                      int bufferSize, const QString &file)
{
    const int room = std::max(0, bufferSize - 1);
    bool exists = false;
    const auto lines = readLines(file, &exists);
    QString out = defaultValue.trimmed();
    if (lines) {
        const Found f = find(*lines, section.toUtf8(), key.toUtf8());
        if (f.keyLine >= 0)
            out = QString::fromUtf8(f.value);
    }
    return out.left(room);
}

bool writeProfileString(const QString &section, const QString &key, const QString &value,
                        const QString &file, QString *error)
{
    bool exists = false;
    auto lines = readLines(file, &exists);
    if (!lines) {
        if (error)
            *error = QStringLiteral("The settings file \"%1\" could not be read.").arg(file);
        return false;
    }
    const QByteArray s = section.toUtf8(), k = key.toUtf8();
    const QByteArray entry = k + '=' + value.toUtf8();
    const Found f = find(*lines, s, k);
    if (f.keyLine >= 0) {
        (*lines)[f.keyLine] = entry;
    } else if (f.sectionLine >= 0) {
        lines->insert(f.sectionEnd, entry);
    } else {
        lines->append('[' + s + ']');
        lines->append(entry);
    }
    QByteArray bytes;
    for (const QByteArray &l : *lines)
        bytes += l + "\r\n";
    QString why;
    if (!saveFile(file, bytes, &why, SaveLinks::Replace)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

} // namespace kit
