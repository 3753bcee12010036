// The settings file ("Myini.ini") as the player reads and writes it.
#include "fuzzsupport.h"

#include "core/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    const QString file = kit::fuzz::writeScratch(QStringLiteral("Myini.ini"), data, size);
    const QString self = kit::profileString(QString(), QStringLiteral("load"), file, 50, file);
    if (self.size() > 49)
        abort(); // never more than the buffer holds
    kit::profileString(QStringLiteral("Other"), QStringLiteral("key"), QString(), 1000, file);

    // A value stored reads back as stored, whatever else the file holds.
    const QString value = QStringLiteral("main3.jpg");
    QString why;
    if (kit::writeProfileString(QString(), QStringLiteral("load"), value, file, &why)
        && kit::profileString(QString(), QStringLiteral("load"), QString(), 50, file) != value)
        abort();
    return 0;
}
