#include "media/mediaengine.h"
#include "media/mediaplayer.h"
#include "mediafixtures/mp3fixtures.h"

#include <QLibrary>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// This program links the player without its engine, as the kit's programs do: the engine
// comes from the module the build lays beside the player.
class TstMediaModule : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("tone.mp3"));
        QString error;
        QVERIFY2(kit::test::encodeTone(m_file, 44100, 2, 1.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error),
                 qPrintable(error));
    }

    void moduleBesideThePlayerOpensAFile()
    {
        QLibrary module(QStringLiteral(KIT_BUILD_KIT "/Mp3/kitmedia"));
        auto create = reinterpret_cast<KitCreateMediaEngine>(module.resolve("kit_createMediaEngine"));
        QVERIFY2(create, qPrintable(module.errorString()));
        QObject context;
        int changes = 0;
        kit::MediaEngine::Events events;
        events.stateChanged = [&changes] { ++changes; };
        std::unique_ptr<kit::MediaEngine> engine(create(&context, std::move(events)));
        QVERIFY(engine->setFileName(m_file));
        QVERIFY(engine->isOpen());
        QCOMPARE(engine->fileName(), m_file);
        QVERIFY(std::abs(engine->duration() - 1.0) < 0.1);
        QVERIFY(changes > 0);
        QVERIFY(engine->stop());
        QVERIFY(!engine->isPlaying());
    }

    // No module beside this test program: nothing opens, nothing plays, and the settings and
    // the name are still what was set.
    void withoutTheModuleNothingPlays()
    {
        kit::MediaPlayer player;
        QSignalSpy changed(&player, &kit::MediaPlayer::stateChanged);
        player.setVolume(-20000);
        player.setBalance(1200);
        QVERIFY(!player.setFileName(m_file));
        QCOMPARE(player.fileName(), m_file);
        QVERIFY(!player.isOpen());
        QVERIFY(!player.play());
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.position(), 0.0);
        QCOMPARE(player.duration(), 0.0);
        QCOMPARE(player.volume(), -10000);
        QCOMPARE(player.balance(), 1200);
        QVERIFY(!player.hasAudioDevice());
        QVERIFY(changed.count() >= 2);
    }
};

QTEST_GUILESS_MAIN(TstMediaModule)
#include "tst_mediamodule.moc"
