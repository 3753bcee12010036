// Map files as the editor opens them, then the walk table built from what was read.
#include "fuzzsupport.h"

#include "core/mapfile.h"
#include "core/walktable.h"

#include <QDir>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    kit::fuzz::init();
    static const QString maps = kit::fuzz::scratchDir() + QStringLiteral("/Maps");
    static const QString images = kit::fuzz::scratchDir() + QStringLiteral("/Images");
    static const bool made = [] {
        QDir().mkpath(maps);
        QDir().mkpath(images);
        QImage npc(32, 32, QImage::Format_RGB32);
        npc.fill(Qt::blue);
        return npc.save(images + QStringLiteral("/npc.bmp")) && QFile(images + QStringLiteral("/broken.bmp")).open(QIODevice::WriteOnly);
    }();
    if (!made)
        abort();
    kit::fuzz::writeScratch(QStringLiteral("Maps/fuzz.map"), data, size);
    auto result = tarrow::loadMapFile(maps, images, QStringLiteral("fuzz.map"));
    if (!result.ok()) {
        if (result.error.message().isEmpty())
            abort(); // a refusal must say why
        return 0;
    }
    tarrow::LoadedMap &map = *result.value;
    tarrow::WalkTable table;
    QString error;
    QString joined = map.totalMapData;
    if (table.BuildWalkMap(joined, map.mapWidth, map.mapHeight,
                           kit::fuzz::scratchDir() + QStringLiteral("/Temp.dat"), &error)) {
        for (int row = 0; row < map.mapHeight && row < 64; ++row)
            for (int column = 0; column < map.mapWidth && column < 64; ++column)
                (void)table.value(column, row);
    }
    // What was read is written back the way the editor saves it.
    (void)tarrow::mapFileBytes(map.document);
    return 0;
}
