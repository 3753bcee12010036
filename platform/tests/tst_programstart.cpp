#include "ui/fontwarmup.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

// A program started and ended again and again, as main() does it: every way out ends with
// status 0, and the application's font is the same on every start.
class TstProgramStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsAndEnds_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("with a window") << QStringLiteral("window");
        QTest::newRow("without a window") << QStringLiteral("no-window");
        QTest::newRow("before the window is built") << QStringLiteral("before-window");
    }
    void startsAndEnds()
    {
        QFETCH(QString, way);
        // The family every start must give: the desktop's default under its installed name.
        kit::matchInstalledFamilies({});
        QString expected = QApplication::font().family();
        if (expected == QLatin1String("Sans Serif"))
            expected = kit::installedFamily(expected);
        for (int run = 0; run < 40; ++run) {
            QProcess probe;
            probe.start(QStringLiteral(KIT_START_PROBE), {way});
            QVERIFY(probe.waitForFinished(60000));
            const QByteArray errors = probe.readAllStandardError();
            QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
                     qPrintable(QStringLiteral("run %1 ended with %2: %3")
                                    .arg(run)
                                    .arg(probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1)
                                    .arg(QString::fromLocal8Bit(errors))));
            QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
        }
    }
};

QTEST_MAIN(TstProgramStart)
#include "tst_programstart.moc"
