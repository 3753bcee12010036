#pragma once

#include <QString>

namespace kit {

// A small INI profile reader and writer with the rules of the old system's profile functions.
// Section and key names compare without regard to letter case; a value's leading and
// trailing blanks do not count. A section whose name is empty is kept as "[]".

// What a profile read copies into a buffer of `bufferSize` characters (one of them the
// closing NUL): the value, or `defaultValue` when the file, the section or the key is
// missing, cut to bufferSize - 1 characters. An empty result means that nothing was copied.
QString profileString(const QString &section, const QString &key, const QString &defaultValue,
                      int bufferSize, const QString &file);

// Stores key=value in the section, creating the file, the section and the key as needed and
// keeping every other line as it was. False, with the reason in `error`, when the file could
// not be read whole or written; the old file then stays as it was.
bool writeProfileString(const QString &section, const QString &key, const QString &value,
                        const QString &file, QString *error = nullptr);

} // namespace kit
