#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a headless application for Qt's readers and fonts, and a
// scratch folder for readers that take a path.
namespace kit::fuzz {

// Makes the application once (offscreen); safe to call on every input.
void init();

// A folder of this process that lives until it ends.
QString scratchDir();

// Writes the bytes to a file of that name in the scratch folder and gives its path.
QString writeScratch(const QString &name, const uint8_t *data, size_t size);

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace kit::fuzz
