#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace mp3 {

// The pictures a window shows until a skin picture replaces it, drawn here rather than shipped.
enum class BackgroundOf { Player, Equalizer, Playlist };

QImage builtinBackground(BackgroundOf window, QSize size);

// The player window's built-in background at the window's size. Drawn once, on whichever
// thread asks first: main() has it drawn while the window is built.
const QImage &playerBackground();

// A one-pixel bevel round a picture of that size: light top and left, dark bottom and right.
void drawBevel(QPainter &p, QSize size, const QColor &light, const QColor &dark);

// The about box's picture: a night sky over a record.
QImage aboutPicture(QSize size);

// What the playlist's "Dir" and "File" sub-buttons show while pressed: a folder and a note.
QImage folderPicture(QSize size);
QImage notePicture(QSize size);

// The program's icon, shown with the window's task bar button.
QImage programIcon();

} // namespace mp3
