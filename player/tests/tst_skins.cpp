/*
 * Checks the player's skins from the picture files to the windows that show them. A skin has one
 * picture for each of three windows, and its name is stored under "load" in Myini.ini, from which
 * the next start takes it. Tests choose a skin in the browser with OK or APPLY, or write the
 * settings file beforehand, then compare the windows' images with the files on disk and look at
 * what was stored. Most tests make a fixture of their own, so that no settings file carries over
 * to the next test.
 */
#include "mp3test.h"
#include "core/runtime.h"
#include "core/skins.h"
#include "ui/menus.h"
#include "smallfs.h"
#include "modal.h"
#include "ui/dialogs.h"
#include "ui/frmeq.h"
#include "ui/frmskin.h"

#include <QAction>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using mp3test::Fixture;
using kit::test::ModalAnswerer;
using kit::test::readFile;
using kit::test::writeFile;

namespace {

// Expected both for an empty "load" value at the start and for a refused write of the settings
// file.
const QString ApiError = QStringLiteral("An error has occurred while calling the API function");

// The three skinned windows' pictures, loaded as a load or a skin change leaves them.
struct Pictures
{
    // Held by value, so a set taken before a skin change still shows the old pictures afterwards.
    QImage player, equalizer, playlist;
};

// Loads the playlist and the equalizer first, since the loaded...() pointers used below are null
// until then. This has side effects: it shows the equalizer, and loading a window can bring up its
// error box. Tests that check whether the equalizer is open must do so before calling this.
Pictures picturesOf(mp3::frmMain &w)
{
    w.playlist();
    w.showEqualizer();
    return {w.backgroundPicture(), w.loadedEqualizer()->backgroundPicture(),
            w.loadedPlaylist()->backgroundPicture()};
}

// A file that is missing or cannot be decoded gives a null image, not an error. Comparisons are
// made on decoded pixels, not on file bytes.
QImage file(const QString &dir, const QString &name)
{
    return QImage(dir + QLatin1Char('/') + name);
}

// True only when all three windows match, so a skin that was applied in part does not count. A
// name that is not in the table gives a null pointer and false.
bool isSkin(const Pictures &p, const QString &dir, const QString &skin)
{
    const mp3::Skin *s = mp3::findSkin(skin);
    return s && p.player == file(dir, QLatin1String(s->player))
           && p.equalizer == file(dir, QLatin1String(s->equalizer))
           && p.playlist == file(dir, QLatin1String(s->playlist));
}

// Used to show that a window kept its own picture: it compares the image with each window's
// picture of each skin, whichever window the image came from.
bool isAnySkin(const QImage &img, const QString &dir)
{
    for (const mp3::Skin &s : mp3::skinTable()) {
        for (const char *n : {s.player, s.equalizer, s.playlist}) {
            if (img == file(dir, QLatin1String(n)))
                return true;
        }
    }
    return false;
}

// Separate from release(), so a test can look at the pressed state or let go somewhere else.
void press(QWidget *w, Qt::MouseButton b = Qt::LeftButton, QPoint at = {3, 3})
{
    QTest::mousePress(w, b, Qt::NoModifier, at);
}

void release(QWidget *w, QPoint at = {3, 3}, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseRelease(w, b, Qt::NoModifier, at);
}

void clickLabel(QWidget *w)
{
    press(w);
    release(w);
}

// Sends the move straight to the widget with no button held, so it does not depend on where the
// real pointer is. sendEvent finishes before it returns, which allows the event to live on the
// stack.
void hover(QWidget *w, QPoint at = {3, 3})
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The window keeps the browser; the pointer returned must not be used once the browser is closed,
// as it is then unloaded. A browser that is not exposed in time only gives a warning, and the test
// goes on.
mp3::frmSkin *openBrowser(mp3::frmMain &w)
{
    w.showSkinBrowser();
    mp3::frmSkin *s = w.loadedSkinBrowser();
    if (s && !QTest::qWaitForWindowExposed(s))
        qWarning("skin browser not exposed");
    return s;
}

QColor backColour(QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

} // namespace

class TstSkins : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The API error boxes are expected under this title.
    void initTestCase() { kit::setProgramTitle(QStringLiteral("Mp3")); }

    // The kit tree holds the fifteen pictures, as JPEG files of their windows' sizes, and no
    // two skins look alike.
    void builtPictures()
    {
        // KIT_BUILD_KIT has to be a string literal, because it is joined with the rest of the path
        // at compile time.
        const QString dir = QStringLiteral(KIT_BUILD_KIT "/Mp3");
        QSet<QRgb> centres;
        for (const mp3::Skin &s : mp3::skinTable()) {
            for (auto which : {mp3::BackgroundOf::Player, mp3::BackgroundOf::Equalizer,
                               mp3::BackgroundOf::Playlist}) {
                QImageReader r(dir + QLatin1Char('/') + mp3::skinPictureName(s, which));
                // Reads the format the file is recognised as, before the picture itself is
                // decoded.
                QCOMPARE(r.format(), QByteArray("jpeg"));
                const QImage img = r.read();
                QCOMPARE(img.size(), mp3::skinPictureSize(which));
                // One colour is taken from the middle of each player picture. Two skins sharing it
                // would leave fewer than five in the set, which the check after the loops would
                // catch.
                if (which == mp3::BackgroundOf::Player)
                    centres.insert(img.pixel(img.width() / 2, img.height() / 2));
            }
        }
        QCOMPARE(centres.size(), 5);
    }

    void savedSkinAtLoad_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("skin");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("no settings file") << false << QByteArray() << QString() << 0;
        // The key belongs to a section whose name is empty, hence the bare brackets in these
        // contents.
        QTest::newRow("no key") << true << QByteArray("[]\r\nother=blue\r\n") << QString() << 0;
        QTest::newRow("blue") << true << QByteArray("[]\r\nload=blue\r\n") << "blue" << 0;
        QTest::newRow("each skin: default") << true << QByteArray("[]\r\nload=default\r\n")
                                            << "default" << 0;
        QTest::newRow("each skin: L") << true << QByteArray("[]\r\nload=L\r\n") << "L" << 0;
        QTest::newRow("each skin: Iron") << true << QByteArray("[]\r\nload=Iron\r\n") << "Iron" << 0;
        // An unknown name is no error: the windows keep their own pictures and no box appears.
        QTest::newRow("letter case counts") << true << QByteArray("[]\r\nload=Blue\r\n")
                                            << QString() << 0;
        QTest::newRow("blanks around") << true << QByteArray("[]\r\nload=   red  \r\n") << "red"
                                       << 0;
        // "red" and 57 more letters make 60 characters. The value must not be cut down to a name
        // that happens to be valid.
        QTest::newRow("60 characters") << true
                                       << QByteArray("[]\r\nload=red" + QByteArray(57, 'd') + "\r\n")
                                       << QString() << 0;
        // The player, the playlist and the equalizer each read the setting as they load, so one
        // empty value gives three boxes.
        QTest::newRow("empty value: one box per window")
            << true << QByteArray("[]\r\nload=\r\n") << QString() << 3;
    }
    void savedSkinAtLoad()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, skin);
        QFETCH(int, errorBoxes);
        Fixture fx;
        fx.copySkins();
        if (exists)
            QVERIFY(writeFile(fx.programFile(QStringLiteral("Myini.ini")), content));
        ModalAnswerer answer;
        // One answer more than the largest number expected, so a surplus box is closed and counted
        // and does not stop the test.
        for (int i = 0; i < 4; ++i)
            answer.pressButton(QMessageBox::Ok);
        auto w = fx.makePlayer();
        // Must come before the count: the playlist and the equalizer load here, and their boxes
        // belong to the total.
        const Pictures p = picturesOf(*w);
        QCOMPARE(answer.log().answered, errorBoxes);
        for (const QString &t : answer.log().texts)
            QCOMPARE(t, ApiError);
        for (const QString &t : answer.log().titles)
            QCOMPARE(t, QStringLiteral("Mp3"));
        if (skin.isEmpty()) {
            QVERIFY(!isAnySkin(p.player, fx.programDir()));
            QVERIFY(!isAnySkin(p.equalizer, fx.programDir()));
            QVERIFY(!isAnySkin(p.playlist, fx.programDir()));
        } else {
            QVERIFY(isSkin(p, fx.programDir(), skin));
        }
        // Only the first 49 characters of the path are expected in the text box.
        if (!exists)   // the default of a missing file is the file's own path
            QCOMPARE(w->txtLoad->text(), fx.programFile(QStringLiteral("Myini.ini")).left(49));
    }

    // A FIFO as the settings file would hold the first read for ever: it reads as no file,
    // the window comes and answers, and a skin chosen then is stored in a file in its place.
    void fifoSettingsFileReadsAsNone()
    {
        Fixture fx;
        fx.copySkins();
        const QString settings = fx.programFile(QStringLiteral("Myini.ini"));
        // Has to exist before the player is made, because the first read happens while it starts.
        QVERIFY(kit::test::makeFifo(settings));
        ModalAnswerer answer;
        auto w = fx.makePlayer();
        QVERIFY(w->isVisible());
        QCOMPARE(answer.log().answered, 0);
        QCOMPARE(w->txtLoad->text(), settings.left(49));
        mp3::frmSkin *s = openBrowser(*w);
        QTest::mouseClick(s->Option[1], Qt::LeftButton);
        clickLabel(s->Label2);
        QVERIFY(isSkin(picturesOf(*w), fx.programDir(), QStringLiteral("blue")));
        // The FIFO itself is gone: a regular file now stands under its name, holding only the new
        // setting.
        QVERIFY(QFileInfo(settings).isFile());
        QCOMPARE(readFile(settings), QByteArray("[]\r\nload=blue\r\n"));
    }

    // Chosen with OK: shown at once on the three windows, stored, and there at the next start.
    void okAppliesStoresAndReturns()
    {
        Fixture fx;
        fx.copySkins();
        {
            // The block ends the first player before the second one is made, so the second can
            // know the skin only from the file.
            auto w = fx.makePlayer();
            QVERIFY(!w->loadedEqualizer());
            mp3::frmSkin *s = openBrowser(*w);
            QTest::mouseClick(s->Option[1], Qt::LeftButton);
            QVERIFY(s->Option[1]->isChecked());
            // Selecting an option stores nothing yet; the file appears with the click on Label2.
            QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
            clickLabel(s->Label2);
            QVERIFY(!s->isVisible());
            QVERIFY(w->loadedPlaylist()->isVisible());
            QVERIFY(w->loadedEqualizer()->isVisible());
            QVERIFY(w->loadedPlaylist()->menus()->mnuPlaylist->isChecked());
            QVERIFY(w->loadedPlaylist()->menus()->mnuEqualizer->isChecked());
            QVERIFY(!w->Check1->isChecked());   // the boxes are not touched
            QVERIFY(!w->Check2->isChecked());
            // Placed after the visibility checks on purpose, since picturesOf() would itself open
            // the equalizer.
            QVERIFY(isSkin(picturesOf(*w), fx.programDir(), QStringLiteral("blue")));
            QCOMPARE(readFile(fx.programFile(QStringLiteral("Myini.ini"))),
                     QByteArray("[]\r\nload=blue\r\n"));
        }
        auto again = fx.makePlayer();
        QVERIFY(isSkin(picturesOf(*again), fx.programDir(), QStringLiteral("blue")));
    }

    void applyStaysOpenAndKeepsOtherSettings()
    {
        Fixture fx;
        fx.copySkins();
        // "load" occurs in two sections. Only the one under the empty name may change, and "more"
        // after it must survive the rewriting.
        QVERIFY(writeFile(fx.programFile(QStringLiteral("Myini.ini")),
                          "[other]\r\nload=x\r\n[]\r\nload=red\r\nmore=1\r\n"));
        auto w = fx.makePlayer();
        mp3::frmSkin *s = openBrowser(*w);
        QTest::mouseClick(s->Option[4], Qt::LeftButton);
        clickLabel(s->Label5);
        QVERIFY(s->isVisible());
        QVERIFY(s->Option[4]->isChecked());
        QVERIFY(isSkin(picturesOf(*w), fx.programDir(), QStringLiteral("Iron")));
        QCOMPARE(readFile(fx.programFile(QStringLiteral("Myini.ini"))),
                 QByteArray("[other]\r\nload=x\r\n[]\r\nload=Iron\r\nmore=1\r\n"));
    }

    // With no option chosen the windows still open and are checked; nothing is stored.
    void noOptionChosen_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("APPLY") << false;
    }
    void noOptionChosen()
    {
        QFETCH(bool, ok);
        Fixture fx;
        fx.copySkins();
        auto w = fx.makePlayer();
        const QImage before = w->backgroundPicture();
        mp3::frmSkin *s = openBrowser(*w);
        // Label2 acts as OK and closes the browser, Label5 as APPLY and leaves it open; the next
        // check relies on this difference.
        clickLabel(ok ? s->Label2 : s->Label5);
        QCOMPARE(s->isVisible(), !ok);
        QVERIFY(w->loadedPlaylist()->isVisible());
        QVERIFY(w->loadedEqualizer()->isVisible());
        QVERIFY(w->loadedPlaylist()->menus()->mnuEqualizer->isChecked());
        QCOMPARE(w->backgroundPicture(), before);
        QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
    }

    void pressLookAndReleaseOutside()
    {
        Fixture fx;
        fx.copySkins();
        auto w = fx.makePlayer();
        mp3::frmSkin *s = openBrowser(*w);
        // An option is chosen first, so that an action wrongly set off by the release would have a
        // skin to apply and store.
        QTest::mouseClick(s->Option[3], Qt::LeftButton);
        for (QLabel *l : {s->Label2, s->Label5}) {
            press(l);
            QCOMPARE(backColour(l), QColor(0x80, 0x80, 0x80));
            // A release outside the label restores the colour but must not count as a click.
            release(l, QPoint(-20, -20));
            QCOMPARE(backColour(l), QColor(0x40, 0x40, 0x40));
        }
        QVERIFY(s->isVisible());
        // Applying opens the equalizer, so its absence shows that neither label acted.
        QVERIFY(!w->loadedEqualizer());
        QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
    }

    void closingControls_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("CANCEL") << "Label3";
        QTest::newRow("x") << "Label4";
    }
    void closingControls()
    {
        QFETCH(QString, label);
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::frmSkin *s = openBrowser(*w);
        QTest::mouseClick(s->Option[0], Qt::LeftButton);
        clickLabel(s->findChild<QWidget *>(label));
        QVERIFY(!s->isVisible());
        // Waits with the event loop running, so a browser that is deleted a little after it was
        // hidden passes too. From here on s must not be used.
        QTRY_VERIFY(!w->loadedSkinBrowser());
        QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
        // The next showing starts afresh.
        mp3::frmSkin *next = openBrowser(*w);
        for (QRadioButton *o : next->Option)
            QVERIFY(!o->isChecked());
    }

    void statusLineAndCaptions()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::frmSkin *s = openBrowser(*w);
        QCOMPARE(s->Label7->text(), QStringLiteral("Choose a skin from above and click ok or Apply"));
        QCOMPARE(s->Label1->text(), QStringLiteral(" Skins Browser"));
        const QStringList captions{"Default", "Skin2(Blue)", "Skin3 (spherized)", "Skin4 (RED)",
                                   "Skin5 (Iron)"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s->Option[size_t(i)]->text(), captions[i]);
        // A point on the browser's own surface near the right edge, away from the options, brings
        // back the general text in a slightly different wording.
        hover(s, QPoint(s->width() - 10, kit::twipsToPixels(2200)));
        QCOMPARE(s->Label7->text(), QStringLiteral("Choose a skin and then click Ok or Apply"));
        hover(s->Option[2]);
        QCOMPARE(s->Label7->text(), QStringLiteral("Spherized"));
        hover(s->Label2);
        // Neither Label2 nor Picture1 has a text of its own, so the last one stays.
        hover(s->Picture1);
        QCOMPARE(s->Label7->text(), QStringLiteral("Spherized"));
        // Showing it again brings it forward unchanged.
        w->showSkinBrowser();
        // The same object and not a new one, which is why the status text is still there.
        QCOMPARE(w->loadedSkinBrowser(), s);
        QCOMPARE(s->Label7->text(), QStringLiteral("Spherized"));
    }

    void draggedByTitleAndBackground_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("title") << "Label1";
        QTest::newRow("background") << "frmSkin";
    }
    void draggedByTitleAndBackground()
    {
        QFETCH(QString, source);
        Fixture fx;
        auto w = fx.makePlayer();
        mp3::frmSkin *s = openBrowser(*w);
        s->move(100, 100);
        QWidget *target = source == QLatin1String("frmSkin") ? s : s->findChild<QWidget *>(source);
        // The background point lies near the right edge, so the press reaches the form itself and
        // not one of its controls.
        const QPoint at = source == QLatin1String("frmSkin") ? QPoint(s->width() - 10, 150)
                                                             : QPoint(30, 5);
        const QPoint g = target->mapToGlobal(at);
        // The local position stays the same in all three events and only the global one moves, so
        // the drag has to be worked out from global coordinates.
        auto send = [&](QEvent::Type t, QPoint global, Qt::MouseButton b, Qt::MouseButtons bs) {
            QMouseEvent e(t, QPointF(at), QPointF(global), b, bs, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        };
        send(QEvent::MouseButtonPress, g, Qt::LeftButton, Qt::LeftButton);
        // Moves by (40, 25) from a window placed at (100, 100), which gives the (140, 125)
        // expected at the end.
        send(QEvent::MouseMove, g + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, g + QPoint(40, 25), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(s->pos(), QPoint(140, 125));
    }

    // A picture that is missing or not a picture is reported by name; that window keeps
    // what it shows, and a skin that did not come whole is not stored.
    void badPictureWhenChosen()
    {
        Fixture fx;
        fx.copySkins();
        // One picture is gone and one cannot be decoded, while the equalizer's main2red.jpg stays
        // good, so a single choice covers both failures and a success.
        QVERIFY(QFile::remove(fx.programFile(QStringLiteral("mainred.jpg"))));
        QVERIFY(writeFile(fx.programFile(QStringLiteral("main3red.jpg")), "not a picture"));
        auto w = fx.makePlayer();
        const QImage before = w->backgroundPicture();
        mp3::frmSkin *s = openBrowser(*w);
        QTest::mouseClick(s->Option[3], Qt::LeftButton);
        // Both windows are opened before the choice, so that the playlist's present picture can be
        // kept for comparison.
        w->playlist()->show();
        w->showEqualizer();
        const QImage listBefore = w->loadedPlaylist()->backgroundPicture();
        ModalAnswerer answer;
        // One box for each bad picture, the player's before the playlist's.
        answer.pressButton(QMessageBox::Ok).pressButton(QMessageBox::Ok);
        clickLabel(s->Label5);
        QCOMPARE(answer.log().answered, 2);
        QVERIFY(answer.log().texts[0].contains(QStringLiteral("mainred.jpg")));
        QVERIFY(answer.log().texts[1].contains(QStringLiteral("main3red.jpg")));
        QCOMPARE(w->backgroundPicture(), before);
        QCOMPARE(w->loadedPlaylist()->backgroundPicture(), listBefore);
        // One failure does not stop the others: the window whose picture is good still changes.
        QCOMPARE(w->loadedEqualizer()->backgroundPicture(),
                 file(fx.programDir(), QStringLiteral("main2red.jpg")));
        QVERIFY(!QFile::exists(fx.programFile(QStringLiteral("Myini.ini"))));
    }

    void badPictureAtLoad()
    {
        Fixture fx;
        fx.copySkins();
        QVERIFY(writeFile(fx.programFile(QStringLiteral("Myini.ini")), "[]\r\nload=L\r\n"));
        QVERIFY(QFile::remove(fx.programFile(QStringLiteral("mainL.jpg"))));
        ModalAnswerer answer;
        // Queued before the player is made, since the box appears while its window loads.
        answer.pressButton(QMessageBox::Ok);
        auto w = fx.makePlayer();
        QCOMPARE(answer.log().answered, 1);
        QVERIFY(answer.log().texts[0].contains(QStringLiteral("mainL.jpg")));
        QVERIFY(!isAnySkin(w->backgroundPicture(), fx.programDir()));
        // Each window loads its own picture, so the playlist has the skin although the player
        // could not get its part.
        QCOMPARE(w->playlist()->backgroundPicture(), file(fx.programDir(), QStringLiteral("main3L.jpg")));
    }

    // A write refused by the disk shows the error box; the pictures stay and OK still closes.
    void writeRefused()
    {
        kit::test::SmallFileSystem fs(4 * 1024 * 1024);
        if (!fs.isMounted())
            QSKIP(qPrintable(fs.skipReason()));
        // The pictures must be copied before the remount, after which nothing can be written to
        // this disk.
        Fixture::copySkinsTo(fs.path());
        QVERIFY(fs.remountReadOnly());
        // Declared after fs, so the window is destroyed before its disk goes away.
        mp3::frmMain w{kit::KitPaths(fs.path())};
        w.show();
        mp3::frmSkin *s = openBrowser(w);
        QTest::mouseClick(s->Option[1], Qt::LeftButton);
        ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        clickLabel(s->Label2);
        // Comparing the whole list also proves that there was exactly one box.
        QCOMPARE(answer.log().texts, QStringList{ApiError});
        QCOMPARE(answer.log().titles, QStringList{QStringLiteral("Mp3")});
        QVERIFY(!s->isVisible());
        // The skin is shown even though it could not be stored; only the next start would not know
        // of it.
        QCOMPARE(w.backgroundPicture(), file(fs.path(), QStringLiteral("mainblue.jpg")));
        QVERIFY(!QFile::exists(fs.filePath(QStringLiteral("Myini.ini"))));
    }
};

QTEST_MAIN(TstSkins)
#include "tst_skins.moc"
