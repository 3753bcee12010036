#include "fuzzsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace kit::fuzz {

void init()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives for the whole run, as the fuzzer's process does
}

QString scratchDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString writeScratch(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratchDir() + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort(); // a fuzz run without its scratch file would test nothing
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

} // namespace kit::fuzz
