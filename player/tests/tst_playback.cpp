/*
 * Plays generated tones through the real player window and checks what its buttons, its list and
 * the end of a track do. A test makes a player from the shared fixture, fills the playlist,
 * selects an entry and clicks or calls a command; it then compares the selection, the player's
 * file name, the slider's range and the time display. Playback runs in real time, so results that
 * take time are polled up to mp3test::WaitMs, while those due at once are compared directly.
 */
#include "mp3test.h"
#include "modal.h"
#include "core/runtime.h"
#include "ui/dialogs.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using mp3test::Fixture;

class TstPlayback : public QObject
{
    Q_OBJECT
private:
    // One fixture serves the whole class, unlike the menu tests, which make one per row. The tones
    // are generated once, and files saved in its program folder remain for the tests that follow.
    Fixture m_fx;
    QString m_a, m_b, m_c, m_long;

    // Only warns when there is no audio device; the test goes on, with time supplied by the clock
    // in place of the sound output.
    void requireSound(mp3::frmMain &w)
    {
        if (!w.MediaPlayer1->hasAudioDevice())
            qWarning("no sound server: playback runs on the clock");
    }

    // Translates the one-letter keys of the data rows into paths. The paths exist only after
    // initTestCase() has run, so the rows name them by key.
    QString path(const QString &key) const
    {
        if (key == QLatin1String("a"))
            return m_a;
        if (key == QLatin1String("b"))
            return m_b;
        if (key == QLatin1String("c"))
            return m_c;
        return {};   // "-": an entry with an empty path
    }

private Q_SLOTS:
    void initTestCase()
    {
        kit::setProgramTitle(QStringLiteral("Mp3"));
        // The first tone is the shortest because endOfTrack() plays it to its end once per row;
        // the longer ones leave time to pause, seek and read the display.
        m_a = m_fx.tone(QStringLiteral("a.mp3"), 0.4);
        m_b = m_fx.tone(QStringLiteral("b.mp3"), 3.0);
        m_c = m_fx.tone(QStringLiteral("c.mp3"), 2.6);
        m_long = m_fx.tone(QStringLiteral("long.mp3"), 3.0);
        QVERIFY(QFile::exists(m_a) && QFile::exists(m_c) && QFile::exists(m_long));
    }

    // What the end of a track does, for each setting of the two switches.
    void endOfTrack_data()
    {
        QTest::addColumn<QString>("entries");    // keys of the playlist's paths
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("shuffle");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("playingAfter"); // key of the file that then plays, "" none
        QTest::addColumn<QString>("message");

        QTest::newRow("off: first advances") << "abc" << 0 << false << false << 1 << "b" << "";
        // No selection counts as index -1, so advancing by one lands on entry 0, and that entry is
        // played.
        QTest::newRow("off: none selected starts the first")
            << "abc" << -1 << false << false << 0 << "a" << "";
        QTest::newRow("off: last ends playback") << "abc" << 2 << false << false << 2 << "" << "";
        QTest::newRow("off: empty list") << "" << -1 << false << false << -1 << "" << "";
        // With repeat on, the last entry only moves the selection back to 0. No file starts, in
        // contrast to the plain advance in the first row.
        QTest::newRow("repeat: last selects first, starts nothing")
            << "abc" << 2 << false << true << 0 << "" << "";
        QTest::newRow("repeat: middle does nothing") << "abc" << 1 << false << true << 1 << ""
                                                     << "";
        QTest::newRow("repeat: empty list") << "" << -1 << false << true << -1 << "" << "";
        // Shuffle picks at random, so a list of one entry is used to make the outcome certain.
        QTest::newRow("shuffle: one entry plays it")
            << "a" << -1 << true << false << 0 << "a" << "";
        // Repeat alone would select this last entry's successor, entry 0, and start nothing. That
        // "b" plays shows shuffle being tried first.
        QTest::newRow("shuffle wins over repeat") << "b" << 0 << true << true << 0 << "b" << "";
        QTest::newRow("shuffle: empty list") << "" << -1 << true << false << -1 << ""
                                             << "No file to play";
        // The entry is selected before its path is found to be empty: the selection ends at 0
        // although the message appears and nothing plays.
        QTest::newRow("shuffle: empty path") << "-" << -1 << true << false << 0 << ""
                                             << "No file to play";
    }
    void endOfTrack()
    {
        QFETCH(QString, entries);
        QFETCH(int, selected);
        QFETCH(bool, shuffle);
        QFETCH(bool, repeat);
        QFETCH(int, selectedAfter);
        QFETCH(QString, playingAfter);
        QFETCH(QString, message);

        auto w = m_fx.makePlayer();
        requireSound(*w);
        QStringList paths;
        // Each character is one playlist entry, so "abc" makes three.
        for (QChar k : entries)
            paths << path(QString(k));
        mp3test::fill(*w, paths);
        w->selectEntry(selected);
        w->OptRND->setChecked(shuffle);
        w->OptRes->setChecked(repeat);

        // Has to exist before the track ends: the message box appears inside the end handler and
        // would otherwise wait for a user. With no message expected, it still counts any box that
        // turns up.
        kit::test::ModalAnswerer answer;
        if (!message.isEmpty())
            answer.pressButton(QMessageBox::Ok);
        // What plays now is another tone, so the advance shows in the file name.
        QSignalSpy ends(w->MediaPlayer1, &kit::MediaPlayer::endOfStream);
        QVERIFY(w->setPlayerFile(m_a));
        QVERIFY(w->MediaPlayer1->play());
        // The window's handler is connected first, so it has run once the spy sees the end.
        QTRY_COMPARE_WITH_TIMEOUT(ends.count(), 1, mp3test::WaitMs);

        QCOMPARE(w->selectedIndex(), selectedAfter);
        // The list of paths must follow the list of display texts, since the path to play is taken
        // from the same row.
        QCOMPARE(w->playlist()->List2->currentRow(), selectedAfter);
        if (message.isEmpty()) {
            QCOMPARE(answer.log().answered, 0);
        } else {
            QCOMPARE(answer.log().texts, QStringList{message});
            QCOMPARE(answer.log().titles, QStringList{QStringLiteral("Error")});
        }
        if (playingAfter.isEmpty()) {
            QVERIFY(!w->MediaPlayer1->isPlaying());
        } else {
            QCOMPARE(w->MediaPlayer1->fileName(), path(playingAfter));
            // A tone that starts here may be the 0.4-second one and be over between two polls. A
            // second end signal then proves that it did play.
            QTRY_VERIFY_WITH_TIMEOUT(w->MediaPlayer1->isPlaying()
                                         || ends.count() > 1,
                                     mp3test::WaitMs);
            QCOMPARE(w->Slider1->maximum(),
                     int(kit::roundHalfEven(w->MediaPlayer1->duration())));
        }
    }

    void nextAndPrevious_data()
    {
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        // -1 and -2 differ: -1 means the command ran and left nothing selected, -2 that it
        // returned without touching the player.
        QTest::addColumn<int>("selectedAfter");   // -2: the command does nothing
        QTest::newRow("next from none") << true << 3 << -1 << 0;
        QTest::newRow("next from first") << true << 3 << 0 << 1;
        QTest::newRow("next from middle") << true << 3 << 1 << 2;
        // Next stops at the last entry and starts it again, whereas previous wraps, from entry 0
        // to entry 2 in a list of three.
        QTest::newRow("next on last starts it again") << true << 3 << 2 << 2;
        // On an empty list next still passes a name on, which replaces the player's current file
        // with none. Previous leaves that file in place.
        QTest::newRow("next on empty hands the empty name") << true << 0 << -1 << -1;
        QTest::newRow("previous from none") << false << 3 << -1 << 2;
        QTest::newRow("previous from first wraps") << false << 3 << 0 << 2;
        QTest::newRow("previous from middle") << false << 3 << 1 << 0;
        QTest::newRow("previous from last") << false << 3 << 2 << 1;
        QTest::newRow("previous on empty does nothing") << false << 0 << -1 << -2;
    }
    void nextAndPrevious()
    {
        QFETCH(bool, next);
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, selectedAfter);
        auto w = m_fx.makePlayer();
        const QStringList all{m_a, m_long, m_c};
        mp3test::fill(*w, all.mid(0, count));
        w->selectEntry(selected);
        // This tone is not among the list's entries, so a command that leaves the player alone is
        // recognised by the name staying m_b.
        w->setPlayerFile(m_b);
        QTest::mouseClick(next ? w->Command3 : w->Command4, Qt::LeftButton);
        if (selectedAfter == -2) {
            QCOMPARE(w->MediaPlayer1->fileName(), m_b);
            return;
        }
        QCOMPARE(w->selectedIndex(), selectedAfter);
        const QString expected = selectedAfter >= 0 ? all.at(selectedAfter) : QString();
        QCOMPARE(w->MediaPlayer1->fileName(), expected);
        if (!expected.isEmpty()) {
            // Setting the name starts the file; the slider spans the new file.
            QVERIFY(w->MediaPlayer1->isPlaying());
            QCOMPARE(w->Slider1->maximum(),
                     int(kit::roundHalfEven(w->MediaPlayer1->duration())));
        }
        // Keeps the tone from playing on while the window is being taken down.
        w->MediaPlayer1->stop();
    }

    // A command that hands the paused file's name again starts it from 0:00; only the play
    // button resumes it where it stands.
    void pausedFileAgain_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("restarts");
        QTest::newRow("next on the last entry") << "next" << true;
        QTest::newRow("previous with one entry") << "previous" << true;
        QTest::newRow("play selected") << "double click" << true;
        QTest::newRow("play resumes") << "play" << false;
    }
    void pausedFileAgain()
    {
        QFETCH(QString, command);
        QFETCH(bool, restarts);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_long});
        mp3::frmList *l = w->playlist();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        w->selectEntry(0);
        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        // At least one second has to pass before the pause. Only then are a restart, below 0.5,
        // and a resume, at 1.0 or more, clearly apart.
        QTRY_VERIFY_WITH_TIMEOUT(w->MediaPlayer1->position() >= 1.0, mp3test::WaitMs);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->MediaPlayer1->isPlaying());
        const double held = w->MediaPlayer1->position();
        QVERIFY(held >= 1.0);

        if (command == QLatin1String("next")) {
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        } else if (command == QLatin1String("previous")) {
            QTest::mouseClick(w->Command4, Qt::LeftButton);
        } else if (command == QLatin1String("play")) {
            QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        } else {
            // A double click's first press, then the second.
            const QRect r = l->List1->visualItemRect(l->List1->item(0));
            // The click and double click go to the list's viewport, where the row's rectangle is
            // measured; this is why the list window was shown and waited for first.
            QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
        }
        QCOMPARE(w->selectedIndex(), 0);
        QCOMPARE(w->MediaPlayer1->fileName(), m_long);
        QVERIFY(w->MediaPlayer1->isPlaying());
        const double now = w->MediaPlayer1->position();
        // A restart may already have run for a moment, hence the limit of 0.5 seconds. A resume
        // may report slightly less than the held position, hence the allowance of 0.05.
        if (restarts)
            QVERIFY2(now < 0.5, qPrintable(QString::number(now)));
        else
            QVERIFY2(now >= held - 0.05, qPrintable(QString::number(now)));
        if (restarts)
            QTRY_COMPARE_WITH_TIMEOUT(w->lblTime->text(), QStringLiteral("0:00"), mp3test::WaitMs);
        w->MediaPlayer1->stop();
    }

    void playWithoutSelectionStartsNothing()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_a});
        w->selectEntry(-1);
        // A name is set first to show that play replaces it: with nothing selected it hands over
        // an empty path and m_b is gone, so the old file does not start.
        w->setPlayerFile(m_b);
        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->MediaPlayer1->fileName(), QString());
        QVERIFY(!w->MediaPlayer1->isPlaying());
        // Pause with no name does nothing either.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->MediaPlayer1->isPlaying());
    }

    // A file plays for real: the time moves, pause holds it, stop resets the display.
    void playPauseStopShowTheTime()
    {
        auto w = m_fx.makePlayer();
        requireSound(*w);
        mp3test::fill(*w, {m_long});
        w->selectEntry(0);
        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), m_long);
        // The slider counts whole seconds, so a tone of 3.0 seconds gives a maximum of 3.
        QCOMPARE(w->Slider1->maximum(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(w->lblTime->text(), QStringLiteral("0:01"), mp3test::WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(w->Slider1->value(), 1, mp3test::WaitMs);

        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const double held = w->MediaPlayer1->position();
        // Had the pause not worked, 300 ms of playing would move the position by about 0.3, far
        // beyond the tolerance of 0.05.
        QTest::qWait(300);
        QVERIFY(std::abs(w->MediaPlayer1->position() - held) < 0.05);

        QTest::mouseClick(w->Command7, Qt::LeftButton);
        // The dashes are short-lived: the next update of the position display replaces them with
        // "0:00". They have to be compared right after the click, before any waiting.
        QCOMPARE(w->lblTime->text(), QStringLiteral("--:--:--"));
        QCOMPARE(w->Slider1->value(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(w->lblTime->text(), QStringLiteral("0:00"), mp3test::WaitMs);
    }

    void seekMovesThePosition()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_long});
        w->selectEntry(0);
        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        QTest::mouseClick(w->Command1, Qt::LeftButton);   // paused, so the time holds
        w->Slider1->setFocus();
        // One key press moves the slider by 1, which is one second. Two presses from the start
        // give 2.0, and one back gives 1.0.
        QTest::keyClick(w->Slider1, Qt::Key_Right);
        QTest::keyClick(w->Slider1, Qt::Key_Right);
        QVERIFY(std::abs(w->MediaPlayer1->position() - 2.0) < 0.1);
        QTRY_COMPARE_WITH_TIMEOUT(w->lblTime->text(), QStringLiteral("0:02"), mp3test::WaitMs);
        QTest::keyClick(w->Slider1, Qt::Key_Left);
        QVERIFY(std::abs(w->MediaPlayer1->position() - 1.0) < 0.1);
        w->MediaPlayer1->stop();
    }

    // The position display rests while nothing plays, and follows a play, a pause and a stop.
    void positionTimerRunsOnlyWhilePlaying()
    {
        auto w = m_fx.makePlayer();
        // Polled, because the timer of a new player may still be running for a short while before
        // it comes to rest.
        QTRY_VERIFY(!w->Timer1->isActive());
        mp3test::fill(*w, {m_long});
        w->playlist()->setListIndex(0);
        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        QVERIFY(w->MediaPlayer1->isPlaying());
        // Checked without waiting: the play command itself has to start the timer, since nothing
        // else would wake the display.
        QVERIFY(w->Timer1->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(w->lblTime->text(), QStringLiteral("0:01"), mp3test::WaitMs);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QTRY_VERIFY(!w->Timer1->isActive());
        const QString held = w->lblTime->text();
        // Well over half a second with the timer idle; a display still being updated by other
        // means could show a new time within it.
        QTest::qWait(700);
        QCOMPARE(w->lblTime->text(), held);
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        // Stop has to bring the display to "0:00" even though the timer was already at rest from
        // the pause, and must leave it at rest afterwards.
        QTRY_COMPARE(w->lblTime->text(), QStringLiteral("0:00"));
        QVERIFY(!w->Timer1->isActive());
    }

    // Cancelling the file dialog must not clear the list on the way. Both parallel lists are
    // compared, and then the saved file, so an early clear would be noticed in any of the three.
    void openThenCancelKeepsTheList()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_a, m_b});
        kit::test::ModalAnswerer answer;
        answer.cancel();
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(answer.log().answered, 1);
        QCOMPARE(kit::test::listTexts(w->playlist()->List1),
                 (QStringList{QStringLiteral("a.mp3"), QStringLiteral("b.mp3")}));
        QCOMPARE(kit::test::listTexts(w->playlist()->List2), (QStringList{m_a, m_b}));
        QVERIFY(!w->playlist()->isVisible());
        QVERIFY(!w->Check1->isChecked());
        // What the close then saves is the list as it was.
        w->endTheList();
        // Paths are compared in the file system's encoding, as QFile::encodeName() gives it,
        // because the file is read back as raw bytes.
        const QByteArray saved = mp3test::readFile(m_fx.programFile(QStringLiteral("load1.lst")));
        QVERIFY2(saved.contains(QFile::encodeName(m_a)) && saved.contains(QFile::encodeName(m_b)),
                 saved.constData());
    }

    // The chosen file replaces the two entries that were there: the list ends up with one entry
    // and not three.
    void openAddsOneEntryAndShowsTheList()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_a, m_b});
        QStringList filters;
        kit::test::ModalAnswerer answer;
        // Runs while the dialog is open, in place of a user. A failing QVERIFY in here returns
        // from the lambda only, and the test function carries on.
        answer.then([&](QWidget *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            filters = fd->nameFilters();
            // "fileNameEdit" is the object name inside Qt's own file dialog, so this works only as
            // long as the player does not use the platform's native one.
            fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(m_c);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        });
        QTest::mouseClick(w->Command5, Qt::LeftButton);
        QCOMPARE(filters, QStringList{QStringLiteral("MP3 Files (*.mp3)")});
        QCOMPARE(kit::test::listTexts(w->playlist()->List1), QStringList{QStringLiteral("c.mp3")});
        QCOMPARE(kit::test::listTexts(w->playlist()->List2), QStringList{m_c});
        QVERIFY(w->playlist()->isVisible());
        QCOMPARE(w->selectedIndex(), -1);
        QVERIFY(!w->MediaPlayer1->isPlaying());
        // Showing the list this way does not tick the check box, although the menu item that shows
        // the same window does.
        QVERIFY(!w->Check1->isChecked());
    }

    // The shuffle button shows its state by colour, green while it is on and the normal button
    // face when off; for repeat only the checked state is tested.
    void shuffleColour()
    {
        auto w = m_fx.makePlayer();
        QTest::mouseClick(w->OptRND, Qt::LeftButton);
        QCOMPARE(w->OptRND->palette().color(QPalette::Button), QColor(0, 0x80, 0));
        QTest::mouseClick(w->OptRND, Qt::LeftButton);
        QCOMPARE(w->OptRND->palette().color(QPalette::Button),
                 kit::colourFromBgr(kit::ButtonFaceColour));
        QTest::mouseClick(w->OptRes, Qt::LeftButton);
        QVERIFY(w->OptRes->isChecked());
    }

    // Play selected from the list: the title shows the display text, the path plays.
    void doubleClickPlaysTheEntry()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_a, m_long});
        mp3::frmList *l = w->playlist();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        const QRect r = l->List1->visualItemRect(l->List1->item(1));
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
        // A single click already moves the path list to the same row, so the double click that
        // follows finds the right path there.
        QCOMPARE(l->List2->currentRow(), 1);
        QTest::mouseDClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->Text6->text(), QStringLiteral("long.mp3"));
        QCOMPARE(w->Text1->text(), m_long);
        QCOMPARE(w->MediaPlayer1->fileName(), m_long);
        QVERIFY(w->MediaPlayer1->isPlaying());
        QCOMPARE(w->Slider1->maximum(), 3);
        w->MediaPlayer1->stop();
    }

    // Previous and the end of a track end at a file that cannot be opened: the slider keeps
    // its range and nothing is started.
    void missingFileEndsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("shuffle");
        QTest::newRow("previous") << "previous" << false;
        QTest::newRow("end of track advance") << "end" << false;
        QTest::newRow("end of track, shuffle") << "end" << true;
    }
    void missingFileEndsTheCommand()
    {
        QFETCH(QString, command);
        QFETCH(bool, shuffle);
        auto w = m_fx.makePlayer();
        const QString missing = m_fx.musicDir() + QStringLiteral("/gone.mp3");
        mp3test::fill(*w, {missing});
        // From no selection both commands arrive at entry 0: previous goes to the last entry, the
        // end of a track to the next or to the only one there is.
        w->selectEntry(-1);
        w->OptRND->setChecked(shuffle);
        // No tone here lasts 7 seconds, so finding 7 afterwards proves that the range was not
        // recalculated for the missing file.
        w->Slider1->setMaximum(7);
        kit::test::ModalAnswerer answer;
        if (command == QLatin1String("previous"))
            w->previous();
        else
            w->endOfTrack();
        QCOMPARE(w->selectedIndex(), 0);
        // The player keeps the name of the file it could not open. A test of the name alone would
        // therefore not tell a failed start from a good one.
        QCOMPARE(w->MediaPlayer1->fileName(), missing);
        QVERIFY(!w->MediaPlayer1->isPlaying());
        QCOMPARE(w->Slider1->maximum(), 7);
        // The failure is silent: no message box appears, unlike the one shuffle shows for an empty
        // path.
        QCOMPARE(answer.log().answered, 0);
    }

    void emptyPathEntryStartsNothing()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QString()});
        // Gives the player a real file first, so the empty names below show that playing the entry
        // cleared it and did not fall back to the old one.
        w->setPlayerFile(m_a);
        w->selectEntry(0);
        w->playlist()->playSelected();
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->MediaPlayer1->fileName(), QString());
        QVERIFY(!w->MediaPlayer1->isPlaying());
    }
};

QTEST_MAIN(TstPlayback)
#include "tst_playback.moc"
