#include "scriptfile.h"

#include "core/modscramble.h"
#include "core/rtfreader.h"
#include "core/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace npc {

namespace {
QString shown(const QString &path)
{
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}
} // namespace

QString scriptPath(const kit::KitPaths &paths, const QString &typedName)
{
    return paths.dataDir(QStringLiteral("NPCs")) + typedName;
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
        result.error = QStringLiteral("The script %1 is too large to open (%2 bytes).")
                           .arg(shown(path))
                           .arg(info.size());
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("The script %1 cannot be read: %2").arg(shown(path), file.errorString());
        return result;
    }
    // Asking for the limit itself would allocate all of it for every script opened.
    const QByteArray bytes = file.read(std::min(file.size(), MaxScriptFileSize) + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxScriptFileSize) {
        result.error = QStringLiteral("The script %1 cannot be read: %2").arg(shown(path), file.errorString());
        return result;
    }
    const kit::RtfReadResult doc = kit::readRtf(bytes);
    if (!doc.ok) {
        result.error = QStringLiteral("%1 is not a script file: %2 (line %3).")
                           .arg(shown(path), doc.error)
                           .arg(doc.errorLine);
        return result;
    }
    modScramble::ShiftError shiftError;
    QString script = modScramble::UnscrambleScript(doc.text, &shiftError);
    if (script.isNull() && !doc.text.isEmpty()) {
        result.error = QStringLiteral("%1 is not a script file: %2")
                           .arg(shown(path), modScramble::describeShiftError(shiftError, doc.text));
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
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        result.error = QStringLiteral("%1 is not a file; the script was not saved.").arg(shown(path));
        return result;
    }
    // A save file replaces the old one by renaming, which a read-only file must not allow;
    // a file without its owner's write right is read-only even to those who could write it.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))) {
        result.error = QStringLiteral("The script %1 is read-only; it was not replaced.").arg(shown(path));
        return result;
    }
    const QByteArray document = kit::writeRtf(shifted, options);
    QString why;
    if (!kit::saveFile(path, document, &why)) {
        result.error = QStringLiteral("The script %1 cannot be written: %2").arg(shown(path), why);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace npc
