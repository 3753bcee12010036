// The test walk through the real buttons, menu and arrow keys on a saved map.
#include "editortest.h"

#include "modal.h"
#include "ui/frmgraphics.h"
#include "ui/module2.h"

#include "core/walktable.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSoundEffect>
#include <QStandardPaths>

using namespace tarrow;
using kit::test::ModalAnswerer;
using tarrow::test::Editor;

namespace {

// A map of walkable floor (code 1) with a wall (2) right of the first start cell (4,4)
// and a path (4) below that wall.
MapDocument walkMap()
{
    // The cells are one flat list, row after row with 20 to a row, so column x, row y is at x +
    // y*20. The wall at (5,4) is index 85 and the path at (5,5) is index 105.
    MapDocument d;
    d.title = QStringLiteral("Walk");
    for (auto &c : d.cells)
        c = QStringLiteral("1");
    d.cells[5 + 4 * 20] = QStringLiteral("2");
    d.cells[5 + 5 * 20] = QStringLiteral("4");
    return d;
}

// An Editor with a map already saved in its own kit folder and opened. The base class is built
// first, so `kit` and `w` can be used in this constructor.
struct Walk : Editor
{
    QString maps() const { return kit.path() + "/Maps/"; }

    explicit Walk(const MapDocument &doc = walkMap(), bool withSound = true)
    {
        if (withSound) {
            // QFile::copy() neither creates folders nor overwrites, so the folder has to be made
            // first and must not hold the sound yet.
            QDir(kit.path()).mkpath("Sounds");
            QVERIFY2(QFile::copy(QStringLiteral(KIT_BUILD_KIT "/Sounds/step.wav"), kit.path() + "/Sounds/step.wav"),
                     "the build lays down Sounds/step.wav");
        }
        QString error;
        QVERIFY(saveMapFile(maps() + "walk.map", doc, &error));
        // The map is opened from disk because a walk is refused until the map has been saved, as
        // refusesAnUnsavedMap shows.
        QVERIFY(w->DrawMap("walk.map"));
    }

    void start() const { QTest::mouseClick(find<QPushButton>("Command7"), Qt::LeftButton); }
    void stop() const { QTest::mouseClick(find<QPushButton>("Command8"), Qt::LeftButton); }
    // The key goes straight to the canvas whatever has the focus, so tests using this say nothing
    // about focus.
    void key(Qt::Key k) const { QTest::keyClick(canvas(), k); }
    CanvasPicture &figure() const { return canvas()->playerImage(); }
    // The cell comes from the walk's own position and place() from the picture's pixels. Tests
    // check both, since they are kept apart and must agree: cell (5,5) is place (160,160).
    QPoint cell() const { return QPoint(w->module2->PlayerX, w->module2->PlayerY); }
    QPoint place() const { return QPoint(figure().left(), figure().top()); }
    // The sprites, as the tests below expect them: 30 faces up, 31 left, 32 down and 33 right. A
    // walk starts with 32.
    bool faces(int sprite) const { return figure().picture() == w->graphics->Player(sprite); }
};

// This program's streams on the sound server, as its own tool lists them; false when the
// server cannot be asked.
bool ourStreams(int *playing, int *open)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                                          QStringLiteral("sink-inputs")});
    // A tool that cannot start, takes over ten seconds, crashes or returns an error gives false,
    // with both counts left untouched. Callers therefore have to check the result before they read
    // the counts.
    if (!pactl.waitForFinished(10000) || pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return false;
    const QJsonDocument list = QJsonDocument::fromJson(pactl.readAllStandardOutput());
    // Broken output parses to a null document and fails here, while an empty list is still an
    // array and gives true with both counts at 0.
    if (!list.isArray())
        return false;
    *playing = *open = 0;
    // The server lists the streams of all programs; the process id, compared as text, picks out
    // this one's.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const QJsonValue &input : list.array()) {
        const QJsonObject o = input.toObject();
        if (o.value(QStringLiteral("properties")).toObject().value(QStringLiteral("application.process.id")).toString() != pid)
            continue;
        ++*open;
        // A corked stream is paused: it counts as open but not as playing. One running and one
        // corked stream give open 2, playing 1.
        if (!o.value(QStringLiteral("corked")).toBool())
            ++*playing;
    }
    return true;
}

} // namespace

class TstTestWalk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refusesAnUnsavedMap()
    {
        // A bare Editor is used because Walk would already have saved and opened a map.
        Editor e;
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(e.find<QPushButton>("Command7"), Qt::LeftButton);
        QCOMPARE(answers.log().titles, QStringList{"Save First"});
        QCOMPARE(answers.log().texts, QStringList{"Please save your map first."});
        QCOMPARE(e.w->Testing, int16_t(0));
        QVERIFY(!e.canvas()->playerImage().isVisible());
    }

    void startsAtTheFirstPlaceAndDisablesTheEditing()
    {
        Walk e;
        e.start();
        QCOMPARE(e.w->Testing, int16_t(-1));
        QCOMPARE(e.cell(), QPoint(4, 4));
        // The figure stands on the cell's top left corner: 4*32 = 128 both ways.
        QCOMPARE(e.place(), QPoint(128, 128));
        QVERIFY(e.figure().isVisible());
        QVERIFY(e.faces(32));
        QCOMPARE(e.figure().width(), 32);
        QCOMPARE(e.figure().toolTip(), QString("You"));
        QVERIFY(e.find<QPushButton>("Command8")->isEnabled());
        for (const char *name : {"Command7", "Frame1", "Frame2", "SSTab1"})
            QVERIFY2(!e.find<QWidget>(name)->isEnabled(), name);
        QVERIFY(e.find<QWidget>("Frame3")->isEnabled());
        QVERIFY(e.find<QWidget>("Command4")->isEnabled());
        // Running again during a walk has to stay possible; restartDuringAWalkKeepsThePlace uses
        // this action.
        QVERIFY(e.w->mnuRunTest->isEnabled());
        QVERIFY(!e.w->mnuStopTest->isEnabled());
        // One entry for each cell, 20*14 = 280.
        QCOMPARE(Module1::WalkMap().size(), 280);
        QVERIFY(!QFile::exists(e.kit.path() + "/Tarrow/Temp.dat"));
    }

    void wallStopsTheStepWithSoundAndTurn()
    {
        Walk e;
        e.start();
        auto *sound = e.w->findChild<QSoundEffect *>("stepSound");
        QVERIFY(sound);
        // The spy is set up before the key, or a change of state during the step could be missed.
        QSignalSpy played(sound, &QSoundEffect::playingChanged);
        e.key(Qt::Key_Right);
        // The figure turns towards the wall even though the step is refused, so the turn must not
        // depend on the move.
        QVERIFY(e.faces(33));
        QCOMPARE(e.cell(), QPoint(4, 4));
        QCOMPARE(e.place(), QPoint(128, 128));
        QCOMPARE(sound->source(), QUrl::fromLocalFile(e.kit.path() + "/Sounds/step.wav"));
        // Playback starts asynchronously, so this waits. A change already recorded counts too,
        // because a short sound may be over by the time it is looked at.
        QTRY_VERIFY(played.count() > 0 || sound->isPlaying());
        // Below the wall lies a path (code 4): down, then right, is a step.
        e.key(Qt::Key_Down);
        QVERIFY(e.faces(32));
        QCOMPARE(e.cell(), QPoint(4, 5));
        e.key(Qt::Key_Right);
        QCOMPARE(e.cell(), QPoint(5, 5));
        QCOMPARE(e.place(), QPoint(160, 160));
        // Above (5,5) is the wall at (5,4), so this only turns the figure.
        e.key(Qt::Key_Up);
        QVERIFY(e.faces(30));
        QCOMPARE(e.cell(), QPoint(5, 5));
        // Other keys do nothing.
        e.key(Qt::Key_A);
        QVERIFY(e.faces(30));
        QCOMPARE(e.cell(), QPoint(5, 5));
    }

    // The walk goes round the map by way of all four edges. Each run after the first has more key
    // presses than there are cells, so the surplus ones must be stopped: 12 downs where 9 reach
    // row 13, 25 rights where 19 reach column 19, 20 ups where 13 reach row 0.
    void edgesStopTheFigure()
    {
        Walk e;
        e.start();
        for (int i = 0; i < 4; ++i)
            e.key(Qt::Key_Left);
        QCOMPARE(e.cell(), QPoint(0, 4));
        e.key(Qt::Key_Left);
        QVERIFY(e.faces(31));
        QCOMPARE(e.cell(), QPoint(0, 4));
        QCOMPARE(e.place(), QPoint(0, 128));
        for (int i = 0; i < 12; ++i)
            e.key(Qt::Key_Down);
        QCOMPARE(e.cell(), QPoint(0, 13));
        QCOMPARE(e.place(), QPoint(0, 416));
        for (int i = 0; i < 25; ++i)
            e.key(Qt::Key_Right);
        QCOMPARE(e.cell(), QPoint(19, 13));
        for (int i = 0; i < 20; ++i)
            e.key(Qt::Key_Up);
        QCOMPARE(e.cell(), QPoint(19, 0));
        QCOMPARE(e.place(), QPoint(608, 0));
    }

    // Stopping hides the figure and puts it at (32,96). The next walk takes its start from there,
    // 32/32 = 1 and 96/32 = 3, and not from (4,4).
    void stopAndStartAgain()
    {
        Walk e;
        e.start();
        e.key(Qt::Key_Down);
        e.stop();
        QCOMPARE(e.w->Testing, int16_t(0));
        QVERIFY(!e.figure().isVisible());
        QCOMPARE(e.place(), QPoint(32, 96));
        QVERIFY(!e.find<QPushButton>("Command8")->isEnabled());
        for (const char *name : {"Command7", "Frame1", "Frame2", "SSTab1"})
            QVERIFY2(e.find<QWidget>(name)->isEnabled(), name);
        // Keys do nothing while no walk runs.
        e.key(Qt::Key_Right);
        QCOMPARE(e.place(), QPoint(32, 96));

        e.start();
        QCOMPARE(e.cell(), QPoint(1, 3));
        QVERIFY(e.faces(32));
        e.key(Qt::Key_Right);
        QCOMPARE(e.cell(), QPoint(2, 3));
    }

    // The menu action is used because the start button is disabled during a walk. Down and left
    // lead from (4,4) to (3,5); the restart keeps that cell but turns the figure to face down
    // again.
    void restartDuringAWalkKeepsThePlace()
    {
        Walk e;
        e.start();
        e.key(Qt::Key_Down);
        e.key(Qt::Key_Left);
        QVERIFY(e.faces(31));
        e.w->mnuRunTest->trigger();
        QCOMPARE(e.w->Testing, int16_t(-1));
        QCOMPARE(e.cell(), QPoint(3, 5));
        QVERIFY(e.faces(32));
    }

    // Starting reads the map from disk again, so the painted cell and the edited title both go
    // back to what was saved.
    void unsavedEditsAreGoneWhenTheWalkStarts()
    {
        Walk e;
        e.chooseSlot(1);
        e.clickCell(Qt::LeftButton, 0, 0);
        // Shows that the edit took hold; without this the check after the start would prove
        // nothing.
        QCOMPARE(e.code(0, 0), QString("2"));
        e.w->txtMapName->setText("Edited");
        e.start();
        QCOMPARE(e.code(0, 0), QString("1"));
        QVERIFY(e.showsTile(0, 0, 1));
        QCOMPARE(e.w->txtMapName->text(), QString("Walk"));
        e.key(Qt::Key_Right);
        // The wall from the saved map still stops the step, so the walk uses the reloaded codes.
        QCOMPARE(e.cell(), QPoint(4, 4));
    }

    void narrowHeaderRefusesTheMissingColumn()
    {
        MapDocument narrow = walkMap();
        narrow.width = "10";
        // With the wall turned into floor, nothing but the narrow width can stop a walk along row
        // 4.
        narrow.cells[5 + 4 * 20] = "1";
        Walk e(narrow);
        e.start();
        // The table follows the width in the header: 10*14 = 140 entries.
        QCOMPARE(Module1::WalkMap().size(), 140);
        for (int i = 0; i < 5; ++i)
            e.key(Qt::Key_Right);
        QCOMPARE(e.cell(), QPoint(9, 4));
        ModalAnswerer report;
        report.pressButton(QMessageBox::Ok);
        // Five steps led from column 4 to 9, the last one present. The sixth asks for index 10,
        // which the report counts from 1 as column 11. The figure stays where it is and the walk
        // goes on.
        e.key(Qt::Key_Right);
        QCOMPARE(report.log().answered, 1);
        QVERIFY(report.log().texts.first().contains("column 11"));
        QCOMPARE(e.cell(), QPoint(9, 4));
        QCOMPARE(e.w->Testing, int16_t(-1));
        e.key(Qt::Key_Left);
        QCOMPARE(e.cell(), QPoint(8, 4));
    }

    void shortMapDoesNotStart()
    {
        Walk e;
        // Only one row of codes: the walk table cannot be filled.
        QFile f(e.maps() + "short.map");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("20\r\n14\r\n\"Short\"\r\n\r\n 1,1,1\r\n*WARP*\r\n*NPC*\r\n*SIGNS*\r\n");
        // Closing writes out the buffered text before DrawMap() reads the file.
        f.close();
        // Opening the short map succeeds; it is the start that needs all 280 codes and refuses
        // with one report, leaving the editor ready for editing.
        QVERIFY(e.w->DrawMap("short.map"));
        ModalAnswerer report;
        report.pressButton(QMessageBox::Ok);
        e.start();
        QCOMPARE(report.log().answered, 1);
        QVERIFY(report.log().texts.first().contains("3 tile codes"));
        QCOMPARE(e.w->Testing, int16_t(0));
        QVERIFY(!e.figure().isVisible());
        QVERIFY(e.find<QPushButton>("Command7")->isEnabled());
    }

    void clickOnTheFigureGivesTheKeysBack()
    {
        Walk e;
        e.chooseSlot(2);
        e.start();
        QTRY_VERIFY(e.canvas()->hasFocus());
        // The focus is moved away first, so that only the click can bring it back.
        e.w->lstSigns->setFocus();
        QTRY_VERIFY(e.w->lstSigns->hasFocus());
        // 128 + 16 is the middle of the start cell (4,4), where the figure stands.
        QTest::mouseClick(e.canvas(), Qt::LeftButton, {}, QPoint(128 + 16, 128 + 16));
        QTRY_VERIFY(e.canvas()->hasFocus());
        QCOMPARE(e.code(4, 4), QString("1"));   // the press painted nothing
        // The key goes to whichever widget has the focus, unlike key(), so the step shows that the
        // canvas really gets the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(e.cell(), QPoint(3, 4));
    }

    // Steps reach the sound server while the walk runs, each cutting off the one before as
    // a held key does; once the walk ends, no stream of the editor is left there.
    void noSoundStreamOutlivesTheWalk()
    {
        int playing = 0, open = 0;
        if (QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty() || !ourStreams(&playing, &open))
            QSKIP("no sound server to ask here; ./test.sh provides one");
        // Starting from no streams, each one counted later must come from the walk.
        QCOMPARE(open, 0);
        Walk e;
        // The second round shows that sound comes back after the first walk has given up its
        // stream.
        for (int walk = 0; walk < 2; ++walk) {
            e.start();
            e.key(Qt::Key_Left);
            QTRY_VERIFY_WITH_TIMEOUT(ourStreams(&playing, &open) && playing > 0, 15000);
            for (int i = 0; i < 12; ++i) {
                // Left and right take turns, so in the first walk the figure moves between columns
                // 2 and 3 and stays clear of wall and edge.
                e.key(i % 2 ? Qt::Key_Right : Qt::Key_Left);
                QTest::qWait(30);   // the keyboard's auto-repeat
            }
            QTRY_VERIFY_WITH_TIMEOUT(ourStreams(&playing, &open) && playing > 0, 15000);
            e.stop();
            // The server drops a stream some time after the stop, so the count is polled and not
            // read just once.
            QTRY_VERIFY_WITH_TIMEOUT(ourStreams(&playing, &open) && open == 0, 15000);
            // And none comes back while the editor rests.
            QTest::qWait(1500);
            QVERIFY(ourStreams(&playing, &open));
            QCOMPARE(open, 0);
        }
    }

    // A missing sound file may cost the sound, but not the step or the turn.
    void walksWithoutTheSoundFile()
    {
        Walk e(walkMap(), false);
        e.start();
        e.key(Qt::Key_Left);
        QCOMPARE(e.cell(), QPoint(3, 4));
        QVERIFY(e.faces(31));
    }

    void walksWithoutTheSoundModule()
    {
        // The editor is built with the normal library paths; they are changed only around start(),
        // which is where the sound module is looked up.
        Walk e;
        const QStringList paths = QCoreApplication::libraryPaths();
        QTemporaryDir nowhere;
        QCoreApplication::setLibraryPaths({nowhere.path()});
        // This has to be set before the warning appears, and the test fails if it never does. The
        // pattern leaves its end open because the folders listed there differ from one machine to
        // another.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^tst_testwalk: no module tarrowsound, the steps give the system's beep: not found in ")));
        e.start();
        // Library paths belong to the whole process, so they are put back at once.
        QCoreApplication::setLibraryPaths(paths);
        QVERIFY(!e.w->findChild<QObject *>("stepSound"));
        e.key(Qt::Key_Left);
        e.key(Qt::Key_Left);
        QCOMPARE(e.cell(), QPoint(2, 4));
        QVERIFY(e.faces(31));
    }
};

QTEST_MAIN(TstTestWalk)
#include "tst_testwalk.moc"
