#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace quillon {

// Collects the warnings Qt's picture readers give on this thread while it lives. A reader
// that meets damaged data (a JPEG cut short) says so only this way, and still gives the
// picture as far as it read it. The warnings reach the program's log as before.
class ReaderWarnings
{
public:
    ReaderWarnings();
    ~ReaderWarnings();
    ReaderWarnings(const ReaderWarnings &) = delete;
    ReaderWarnings &operator=(const ReaderWarnings &) = delete;

    const QStringList &texts() const { return m_texts; }
    void add(const QString &text) { m_texts << text; }

private:
    ReaderWarnings *m_outer;
    QStringList m_texts;
};

// What a picture file lacks of the data its own headers call for, in words; empty when it
// holds all of it. A bitmap needs its pixel rows (or its compressed data) from the offset
// its file header gives; a GIF needs its first picture up to that picture's end. Other
// kinds give an empty text: their readers tell such damage themselves.
QString missingPictureData(const QByteArray &kind, QIODevice &file);

} // namespace quillon
