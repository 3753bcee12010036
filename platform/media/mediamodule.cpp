// The media engine as a plugin: built into the module kitmedia beside a program, or, with
// QT_STATICPLUGIN, linked into a program that wants it without the module (tests, benchmarks).
#include "mediaengine.h"

#include <QObject>

namespace kit {

class MediaEnginePlugin : public QObject, public MediaModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KIT_MEDIA_MODULE_IID)
    Q_INTERFACES(kit::MediaModule)

public:
    MediaEngine *createEngine(QObject *context, MediaEngine::Events events) override
    {
        return createMediaEngine(context, std::move(events));
    }
};

} // namespace kit

#include "mediamodule.moc"

#ifdef QT_STATICPLUGIN
Q_IMPORT_PLUGIN(MediaEnginePlugin)
#endif
