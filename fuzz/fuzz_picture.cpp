// Pictures the tile paint program opens; the first byte picks the file's kind.
#include "fuzzsupport.h"

#include "core/pictureloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    if (size == 0)
        return 0;
    static const char *kinds[] = {"bmp", "jpg", "gif", "ico", "cur", "wmf"};
    const QString name = QStringLiteral("fuzz.") + QLatin1String(kinds[data[0] % 6]);
    QString error;
    QString damage;
    const auto img = quillon::loadPicture(kit::fuzz::writeScratch(name, data + 1, size - 1), &error, &damage);
    if (!img && error.isEmpty())
        abort();
    return 0;
}
