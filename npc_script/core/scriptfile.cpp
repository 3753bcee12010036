#include "scriptfile.h"

#include "core/modscramble.h"
#include "core/readfile.h"
#include "core/rtfreader.h"
#include "core/savefile.h"

#include <QFileInfo>
#include <QLocale>


namespace npc {

namespace {
QString shown(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString number(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

// The size limit as the messages name it.
QString sizeLimit()
{
    return QStringLiteral("%1 bytes (64 MiB)").arg(number(MaxScriptFileSize));
}

struct LongLine
{
    qsizetype number = 0;   // from 1; 0 when no line is too long
    qsizetype length = 0;
};

// The first line longer than the script box takes; CR LF, CR and LF each end a line.
LongLine firstTooLongLine(QStringView script)
{
    qsizetype number = 1, start = 0;
    for (qsizetype i = 0; i <= script.size(); ++i) {
        if (i < script.size() && script[i] != u'\r' && script[i] != u'\n')
            continue;
        if (i - start > MaxScriptLineLength)
            return {number, i - start};
        if (i + 1 < script.size() && script[i] == u'\r' && script[i + 1] == u'\n')
            ++i;
        ++number;
        start = i + 1;
    }
    return {};
}

QString lineLimit()
{
    return QStringLiteral("%1 characters").arg(number(MaxScriptLineLength));
}

QString tooLargeToSave(const QString &size)
{
    return QStringLiteral("The script was not saved: its file would take %1 bytes, and Open reads script "
                          "files of at most %2.")
        .arg(size, sizeLimit());
}
} // namespace

QString scriptPath(const kit::KitPaths &paths, const QString &typedName)
{
    // No separator is added, so the join relies on dataDir ending its result with one.
    return paths.dataDir(QStringLiteral("NPCs")) + typedName;
}

QString whyNotScriptFileName(const QString &typedName)
{
    if (typedName.contains(u'/'))
        return QStringLiteral("A script file name cannot hold \"/\": scripts are kept in the NPCs folder.");
    if (typedName == QStringLiteral(".") || typedName == QStringLiteral(".."))
        return QStringLiteral("\"%1\" is not a file name.").arg(typedName);
    // A line break would split the name where another file names the script.
    if (typedName.contains(QChar(0)) || typedName.contains(u'\n') || typedName.contains(u'\r'))
        return QStringLiteral("A script file name cannot hold control characters.");
    return {};
}

ScriptLoad loadScriptFile(const QString &path)
{
    ScriptLoad result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = QStringLiteral("The script %1 does not exist in the NPCs folder.").arg(shown(path));
        return result;
    }
    if (!info.isFile()) {
        result.error = QStringLiteral("%1 is not a script file.").arg(shown(path));
        return result;
    }
    if (info.size() > MaxScriptFileSize) {
        result.error = QStringLiteral("The script %1 is too large to open: it has %2 bytes, and script files "
                                      "of at most %3 open.")
                           .arg(shown(path), number(info.size()), sizeLimit());
        return result;
    }
    QString why;
    // A file that has grown past the limit since it was looked at is refused as it is read.
    const std::optional<QByteArray> bytes = kit::readFileBytes(path, MaxScriptFileSize, &why);
    if (!bytes) {
        result.error = QStringLiteral("The script %1 cannot be read: %2").arg(shown(path), why);
        return result;
    }
    kit::RtfReadResult doc = kit::readRtf(*bytes);
    if (!doc.ok) {
        result.error = QStringLiteral("%1 is not a script file: %2 (line %3).")
                           .arg(shown(path), doc.error)
                           .arg(doc.errorLine);
        return result;
    }
    modScramble::ShiftError shiftError;
    // The decoded text's memory becomes the script's; a refusal leaves it for the report.
    QString script = modScramble::UnscrambleScript(std::move(doc.text), &shiftError);
    if (script.isNull() && !doc.text.isEmpty()) {
        result.error = QStringLiteral("%1 is not a script file: %2")
                           .arg(shown(path), modScramble::describeShiftError(shiftError, doc.text));
        return result;
    }
    if (const LongLine line = firstTooLongLine(script); line.number > 0) {
        result.error = QStringLiteral("The script %1 cannot be opened: its line %2 has %3 characters, and the "
                                      "script box takes lines of at most %4.")
                           .arg(shown(path), number(line.number), number(line.length), lineLimit());
        return result;
    }
    result.ok = true;
    result.script = script;
    return result;
}

ScriptSave saveScriptFile(const QString &path, const QString &script,
                          const kit::RtfWriteOptions &options)
{
    ScriptSave result;
    modScramble::ShiftError shiftError;
    const QString shifted = modScramble::ScrambleScript(script, &shiftError);
    if (shifted.isNull() && !script.isEmpty()) {
        result.refused = true;
        result.error = QStringLiteral("The script was not saved. %1")
                           .arg(modScramble::describeShiftError(shiftError, script));
        return result;
    }
    if (const LongLine line = firstTooLongLine(script); line.number > 0) {
        result.refused = true;
        result.error = QStringLiteral("The script was not saved: its line %1 has %2 characters, and Open takes "
                                      "lines of at most %3.")
                           .arg(number(line.number), number(line.length), lineLimit());
        return result;
    }
    // Every character takes at least a byte: a script this long needs no document to tell.
    if (shifted.size() > MaxScriptFileSize) {
        result.refused = true;
        result.error = tooLargeToSave(QStringLiteral("more than ") + number(shifted.size()));
        return result;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.error = QStringLiteral("%1 is not a file; the script was not saved.").arg(shown(path));
        return result;
    }
    // The shifted text may hold CR and LF of its own: they are text, not paragraph marks.
    kit::RtfWriteOptions plain = options;
    plain.lineBreaksAsParagraphs = false;
    const QByteArray document = kit::writeRtf(shifted, plain);
    if (document.size() > MaxScriptFileSize) {
        result.refused = true;
        result.error = tooLargeToSave(number(document.size()));
        return result;
    }
    QString why;
    if (!kit::saveFile(path, document, &why)) {
        result.error = QStringLiteral("The script %1 cannot be written: %2").arg(shown(path), why);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace npc
