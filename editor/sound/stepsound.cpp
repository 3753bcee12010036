// The sound module of the test walk: the one part of the map editor that uses Qt Multimedia.
#include "ui/soundmodule.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {

class StepSound : public QObject, public tarrow::SoundModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARROW_SOUND_MODULE_IID)
    Q_INTERFACES(tarrow::SoundModule)

public:
    QObject *createEffect(QObject *parent) override { return new QSoundEffect(parent); }

    void play(QObject *effect, const QUrl &source) override
    {
        auto *sound = qobject_cast<QSoundEffect *>(effect);
        if (!sound)
            return;
        sound->stop();
        if (sound->source() != source)
            sound->setSource(source);
        sound->play();
    }
};

} // namespace

#include "stepsound.moc"
