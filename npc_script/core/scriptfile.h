#pragma once

#include "core/kitpaths.h"
#include "core/rtfwriter.h"

#include <QString>

// NPC script files: a rich-text document whose text is the shifted script.
namespace npc {

// A script file is read whole, and only up to this size; Save writes nothing larger.
inline constexpr qint64 MaxScriptFileSize = 64 * 1024 * 1024;

// The script box lays a line out whole each time it changes; a line this long takes it
// about a second, a longer one would keep the window from answering. Open refuses a
// script with a longer line, and Save does not write one.
inline constexpr qsizetype MaxScriptLineLength = 4 * 1024 * 1024;

// The file in the kit's NPCs folder, under the name exactly as typed.
QString scriptPath(const kit::KitPaths &paths, const QString &typedName);

// Why a typed name cannot name a file in the NPCs folder; empty when it can.
QString whyNotScriptFileName(const QString &typedName);

struct ScriptLoad
{
    bool ok = false;
    QString script;   // line breaks as CR LF, as they were shifted
    QString error;
};

// Reads and decodes the whole file; a failure says what is wrong.
ScriptLoad loadScriptFile(const QString &path);

struct ScriptSave
{
    bool ok = false;
    bool refused = false;   // the script cannot be shifted; nothing was touched
    QString error;
};

// Shifts the script and writes it through a save file: nothing is written when the script
// cannot be shifted or is one Open refuses (too large, a line too long), a read-only file is not
// replaced, and a failed write leaves the old file whole.
ScriptSave saveScriptFile(const QString &path, const QString &script,
                          const kit::RtfWriteOptions &options = {});

} // namespace npc
