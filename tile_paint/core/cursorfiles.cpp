/*
 * Maps tool codes to cursor file names, finds those files in a folder whatever their letter case,
 * and decodes them. CursorsPresent checks the whole set by running each listed name through
 * findFileNoCase. readCursorFile works apart from that on a single path: it checks the header by
 * hand, takes the hot spot from the raw bytes and leaves the picture to Qt's reader.
 */
#include "cursorfiles.h"

#include "modmisc.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace quillon {

QStringList cursorFileNames()
{
    return {QStringLiteral("Text.cur"), QStringLiteral("Brush.cur"), QStringLiteral("Copy.cur"),
            QStringLiteral("Cut.cur"), QStringLiteral("Hammer.cur"), QStringLiteral("Hook.cur"),
            QStringLiteral("NormDraw.cur"), QStringLiteral("FillRgn.cur"), QStringLiteral("Pinp.cur"),
            QStringLiteral("Erase.cur")};
}

QString cursorFileForTool(int code)
{
    switch (code) {
    case 10: return QStringLiteral("Text.cur");
    case 12: return QStringLiteral("Brush.cur");
    case 18: return QStringLiteral("FillRgn.cur");
    case 19: return QStringLiteral("Erase.cur");
    case 20: return QStringLiteral("Hammer.cur");
    case 21: return QStringLiteral("Hook.cur");
    case 22: return QStringLiteral("Copy.cur");
    case 23: return QStringLiteral("Cut.cur");
    case 24:
    // Spelled with a small p here and a capital in cursorFileNames, so on a case-sensitive file
    // system the name has to go through findFileNoCase.
    case 25: return QStringLiteral("pinp.cur");
    default: return QStringLiteral("NormDraw.cur");
    }
}

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QString exact = folder + u'/' + name;
    if (FileExists(exact))
        return exact;
    const QDir dir(folder);
    // Reached when the exact spelling is absent. Hidden and system files are listed too, so a file
    // with such an attribute is still found.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

bool CursorsPresent(const QString &programDir)
{
    for (const QString &name : cursorFileNames()) {
        if (findFileNoCase(programDir, name).isEmpty())
            return false;
    }
    return true;
}

std::optional<CursorPicture> readCursorFile(const QString &path)
{
    QFile f(path);
    // The size limit of 1 MiB is tested before reading, so a large file under a cursor's name is
    // never loaded into memory.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    // A 6-byte header and one 16-byte directory entry, 22 bytes in all, must be present before the
    // fixed offsets below may be read.
    if (bytes.size() < 6 + 16)
        return std::nullopt;
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    // The header must hold 0, then type 2 for a cursor (an icon has 1), then a picture count that
    // is not 0.
    if (qFromLittleEndian<quint16>(d) != 0 || qFromLittleEndian<quint16>(d + 2) != 2
        || qFromLittleEndian<quint16>(d + 4) == 0)
        return std::nullopt;
    CursorPicture c;
    // In a cursor's directory entry the words at offsets 4 and 6 are the hot spot, so they lie at
    // bytes 10 and 12 of the file.
    c.hotSpot = QPoint(qFromLittleEndian<quint16>(d + 6 + 4), qFromLittleEndian<quint16>(d + 6 + 6));
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "cur");
    if (!reader.read(&c.image) || c.image.isNull())
        return std::nullopt;
    // A hot spot outside the picture falls back to the top left corner; for a picture 32 wide, x
    // may be 0 to 31.
    if (!QRect(QPoint(0, 0), c.image.size()).contains(c.hotSpot))
        c.hotSpot = QPoint(0, 0);
    return c;
}

} // namespace quillon
