/*
 * Plays entries of the playlist and checks what the player and its file information window show of
 * their MP3 headers. initTestCase() makes five files once: two plain tones, one cut short, one
 * under a .wav name and one with a tag in front. The tests load them as playlist rows, so the row
 * numbers in the table follow the order given to fill(). The last test opens the information
 * window itself and checks its looks, its text and the two labels that close it.
 */
#include "mp3test.h"
#include "core/runtime.h"
#include "ui/dialogs.h"
#include "ui/mp3info.h"

#include <QLabel>
#include <QLineEdit>

using mp3test::Fixture;

class TstFileInfo : public QObject
{
    Q_OBJECT
private:
    Fixture m_fx;
    QString m_low, m_high, m_short, m_wave, m_tagged;

    // Double-clicks entry `row` of the playlist, as the user plays it.
    void playEntry(mp3::frmMain &w, int row)
    {
        mp3::frmList *l = w.playlist();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        // visualItemRect() answers in the viewport's coordinates, so the clicks go to the viewport
        // and not to the list. The wait above makes sure that the list is on screen before the
        // row's place is asked for.
        const QRect r = l->List1->visualItemRect(l->List1->item(row));
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->List1->viewport(), Qt::LeftButton, {}, r.center());
    }

private Q_SLOTS:
    // When a check fails here, Qt Test runs none of the tests, so they can count on the files
    // being there.
    void initTestCase()
    {
        kit::setProgramTitle(QStringLiteral("Mp3"));
        m_low = m_fx.tone(QStringLiteral("low.mp3"), 1.0);
        m_high = m_fx.musicDir() + QStringLiteral("/high.mp3");
        QString error;
        QVERIFY2(kit::test::encodeTone(m_high, 44100, 2, 1.0, {QStringLiteral("-b"), QStringLiteral("128")}, &error),
                 qPrintable(error));
        // Shorter than the header read: the reader finds nothing, though a frame is there.
        m_short = m_fx.musicDir() + QStringLiteral("/short.mp3");
        // At 128 kbit/s and 44100 Hz a frame takes 144 * 128000 / 44100, about 417 bytes, so the
        // 4000 bytes kept still hold about nine frames.
        QVERIFY(mp3test::writeFile(m_short, mp3test::readFile(m_high).left(4000)));
        m_wave = m_fx.musicDir() + QStringLiteral("/tone.wav");
        // The same bytes as high.mp3, so a different result can come only from the name.
        QVERIFY(mp3test::writeFile(m_wave, mp3test::readFile(m_high)));
        // A title in UTF-16 puts FF FE in the tag before the first frame.
        m_tagged = m_fx.musicDir() + QStringLiteral("/tagged.mp3");
        // An MPEG frame starts with eleven set bits, and FF FE has them too. A plain search for
        // that pattern would stop inside the tag, while the row for this file expects the values
        // of the real frame behind it.
        QVERIFY2(kit::test::encodeTone(m_tagged, 44100, 2, 1.0,
                                       {QStringLiteral("-b"), QStringLiteral("128"), QStringLiteral("--id3v2-only"),
                                        QStringLiteral("--id3v2-utf16"), QStringLiteral("--tt"), QStringLiteral("Title")},
                                       &error),
                 qPrintable(error));
        QVERIFY(mp3test::readFile(m_tagged).startsWith("ID3"));
    }

    // Each play of an entry shows what its header says; an entry that gives no header
    // leaves nothing of the one before on show.
    void playShowsTheHeader_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("kbps");
        QTest::addColumn<QString>("mpeg");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("info");
        QTest::newRow("MPEG-1 128k") << 1 << "128" << "MPEG-III" << "44100"
                                     << "ID: MPEG-1\nLayer: Layer III\nBitrate: 128000\nSample rate: 44100";
        QTest::newRow("MPEG-2 32k") << 0 << "32" << "MPEG-III" << "22050"
                                    << "ID: MPEG-2\nLayer: Layer III\nBitrate: 32000\nSample rate: 22050";
        QTest::newRow("too short for the reader") << 2 << "" << "" << "" << "";
        // The boxes are empty for this row and the one before, but the information text differs:
        // nothing for the short file, a single space here.
        QTest::newRow("not an .mp3 name") << 3 << "" << "" << "" << " ";
        QTest::newRow("tagged MPEG-1 128k") << 4 << "128" << "MPEG-III" << "44100"
                                            << "ID: MPEG-1\nLayer: Layer III\nBitrate: 128000\nSample rate: 44100";
    }
    void playShowsTheHeader()
    {
        QFETCH(int, row);
        QFETCH(QString, kbps);
        QFETCH(QString, mpeg);
        QFETCH(QString, rate);
        QFETCH(QString, info);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_low, m_high, m_short, m_wave, m_tagged});
        // The display texts are bare names, and the current folder is elsewhere.
        QVERIFY(QDir::currentPath() != m_fx.musicDir());
        // This row goes first to fill the boxes, so that values left standing by a file without a
        // header would be noticed. Bare names do not lead to the files from the current folder, so
        // the full paths must be used.
        playEntry(*w, 1);
        QCOMPARE(w->Text5->text(), QStringLiteral("128"));
        playEntry(*w, row);
        QCOMPARE(w->Text5->text(), kbps);
        QCOMPARE(w->Text2->text(), mpeg);
        QCOMPARE(w->Text4->text(), rate);
        // Boxes too narrow for their text show it from its start.
        for (const QLineEdit *box : {w->Text5, w->Text2, w->Text4})
            QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(w->loadedFileInfo());
        // Playing makes the information window and fills in its text, but must not put it on show.
        QVERIFY(!w->loadedFileInfo()->isVisible());
        QCOMPARE(w->loadedFileInfo()->lblInfo->text(), info);
        w->MediaPlayer1->stop();
    }

    void theWindowOverThePlaylist_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::newRow("x bar") << "Label1";
        QTest::newRow("info label") << "lblInfo";
    }
    void theWindowOverThePlaylist()
    {
        QFETCH(QString, closer);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {m_low, m_high});
        w->playlist()->show();
        w->playlist()->setListIndex(1);
        mp3::mp3Info *info = w->fileInfo();
        info->showForSelectedEntry();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QVERIFY(info->windowFlags() & Qt::FramelessWindowHint);
        // Qt::Tool consists of several bits, some of them shared with other window types, so the
        // masked value is compared with the whole of it and not just tested for non-zero.
        QCOMPARE(info->windowFlags() & Qt::Tool, Qt::Tool);
        QCOMPARE(info->size(), QSize(203, 170));
        QCOMPARE(info->pos(), w->playlist()->pos());
        QCOMPARE(info->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(info->Label2->text(), QStringLiteral("high.mp3"));
        QCOMPARE(info->lblInfo->text(),
                 QStringLiteral("ID: MPEG-1\nLayer: Layer III\nBitrate: 128000\nSample rate: 44100"));
        QCOMPARE(info->actual_bitrate, 128000);
        // Nothing has been played in this test: opening the information window fills the player's
        // own box as well.
        QCOMPARE(w->Text4->text(), QStringLiteral("44100"));
        auto *target = info->findChild<QLabel *>(closer);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        // A click on either label unloads the window and does not just hide it. That may happen
        // after the click has returned, hence the wait.
        QTRY_VERIFY(!w->loadedFileInfo());
    }
};

QTEST_MAIN(TstFileInfo)
#include "tst_fileinfo.moc"
