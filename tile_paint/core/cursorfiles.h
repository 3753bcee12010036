#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillon {

// The ten cursor files the tools may use, as the program looks for them in its folder.
QStringList cursorFileNames();
// The cursor file of a tool code (1..25).
QString cursorFileForTool(int code);
// The path of a file in a folder, its name matched without regard to letter case; empty
// when there is none.
QString findFileNoCase(const QString &folder, const QString &name);
// True only when all ten cursor files lie in the folder.
bool CursorsPresent(const QString &programDir);

struct CursorPicture
{
    QImage image;
    QPoint hotSpot;
};
// Reads a cursor file: its first picture and the hot spot from its directory entry.
std::optional<CursorPicture> readCursorFile(const QString &path);

} // namespace quillon
