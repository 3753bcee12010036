/*
 * Tries the media player with its engine module present, with it absent, and the module loader
 * with names that cannot be loaded. What can be found depends on Qt's library paths, which belong
 * to the whole process: initTestCase saves them, single tests change them, and cleanup puts them
 * back after each test. The failing cases also check the console warning, which has to be
 * announced before the call that prints it.
 */
#include "core/moduleloader.h"
#include "media/mediaengine.h"
#include "media/mediaplayer.h"
#include "mediafixtures/mp3fixtures.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// This program links the player without its engine, as the kit's programs do: the engine
// comes from the module the build lays beside the player.
class TstMediaModule : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_file;
    QStringList m_paths;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath(QStringLiteral("tone.mp3"));
        QString error;
        QVERIFY2(kit::test::encodeTone(m_file, 44100, 2, 1.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error),
                 qPrintable(error));
        m_paths = QCoreApplication::libraryPaths();
    }

    // Runs after each test function and each data row, also after a failed one, so the folder
    // added by one test cannot help the next to find the module.
    void cleanup() { QCoreApplication::setLibraryPaths(m_paths); }

    // Found where the program finds it: in the library paths, the program's folder among them.
    void moduleBesideThePlayerOpensAFile()
    {
        QCoreApplication::addLibraryPath(QStringLiteral(KIT_BUILD_KIT "/Mp3"));
        kit::MediaPlayer player;
        QSignalSpy changed(&player, &kit::MediaPlayer::stateChanged);
        QVERIFY(player.setFileName(m_file));
        QVERIFY(player.isOpen());
        QCOMPARE(player.fileName(), m_file);
        // The encoder adds delay and padding, so the file lasts a little longer than the tone of
        // one second.
        QVERIFY(std::abs(player.duration() - 1.0) < 0.1);
        QVERIFY(changed.count() > 0);
        QVERIFY(player.stop());
        QVERIFY(!player.isPlaying());
    }

    // No module beside this test program: nothing opens, nothing plays, the settings and the
    // name are still what was set, and the console says why.
    void withoutTheModuleNothingPlays()
    {
        kit::MediaPlayer player;
        QSignalSpy changed(&player, &kit::MediaPlayer::stateChanged);
        // Below the range on purpose: it reads back as -10000 further down, while the balance of
        // 1200 is kept as given.
        player.setVolume(-20000);
        player.setBalance(1200);
        // Announced before setFileName, which prints it. A message announced here that never comes
        // fails the test, so this also proves that the warning is given.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^tst_mediamodule: no module kitmedia, nothing can be "
                                                               "played: not found in .*/platform/tests")));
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

    // Each way a module can be missing is named on the console.
    void loaderSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("iid");
        QTest::addColumn<QString>("reason");
        // The reason is used as a pattern, so the folder's path is escaped, and the closing $
        // makes sure that nothing follows it.
        QTest::newRow("not found") << QStringLiteral("nosuchmodule") << QByteArray(KIT_MEDIA_MODULE_IID)
                                      << QStringLiteral("not found in %1$").arg(QRegularExpression::escape(m_dir.path()));
        // The file is there under this very name but holds plain text, so the search succeeds and
        // the loading fails. Only the file's name is asked for in the message.
        QTest::newRow("not a library") << QStringLiteral("libbroken.so") << QByteArray(KIT_MEDIA_MODULE_IID)
                                       << QStringLiteral("libbroken\\.so");
        // The real module, given by its full path so that the library paths do not matter, but
        // asked for an interface it does not have.
        QTest::newRow("another interface") << QStringLiteral(KIT_BUILD_KIT "/Mp3/kitmedia")
                                           << QByteArray("kit.OtherModule/1")
                                           << QStringLiteral("libkitmedia\\.so does not offer kit\\.OtherModule/1$");
    }
    void loaderSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, iid);
        QFETCH(QString, reason);
        QFile broken(m_dir.filePath(QStringLiteral("libbroken.so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QVERIFY(broken.write("no code in here\n") > 0);
        broken.close();
        // Leaves the temporary folder as the only library path, which is why the first row can
        // expect exactly that folder in its message.
        QCoreApplication::setLibraryPaths({m_dir.path()});
        // The name is escaped because it is plain text, the reason is not because it already is a
        // pattern. Both go into one arg call, so a place mark inside the name would not be filled
        // by the reason.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^tst_mediamodule: no module %1, it is done without: .*%2")
                                                    .arg(QRegularExpression::escape(name), reason)));
        QVERIFY(!kit::loadModule(name, iid.constData(), "it is done without"));
    }
};

QTEST_GUILESS_MAIN(TstMediaModule)
#include "tst_mediamodule.moc"
