/*
 * Drives the playlist window and the "Add Dir" window with synthetic mouse, key and focus events
 * and checks what ends up in two parallel lists, List1 with the display texts and List2 with the
 * paths. A test makes its own player from the shared fixture, mp3test::fill() replaces the entries
 * the player started with, and the lists are compared after the action. The fixture's folder
 * outlives each test, so init() removes the automatic file that would otherwise fill the next
 * player. Answers to modal dialogs are queued before the action that opens the dialog, because
 * that action does not return until the dialog is closed.
 */
#include "core/folderfiles.h"
#include "modal.h"
#include "mp3test.h"
#include "ui/dialogs.h"
#include "ui/form1.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <sys/stat.h>

using mp3test::Fixture;
using kit::test::listTexts;

namespace {

// Sends the move straight to the widget, so the real pointer stays where it is and no Leave event
// reaches the widget hovered before. The global position is computed from the same local point to
// keep the two coordinates of the event consistent.
void hover(QWidget *target)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), QPointF(target->mapToGlobal(QPoint(3, 3))),
                  Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// Reads the palette, not painted pixels, so the result does not depend on how the style draws a
// button.
QColor back(QWidget *w)
{
    return w->palette().color(QPalette::Button);
}

// Colours of a hovered and of a resting sub-button. QColor compares exactly, so a shade one step
// off fails hoverColours().
const QColor Red(0xFF, 0, 0);
const QColor Grey(0xE0, 0xE0, 0xE0);

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Helpers therefore stay outside the slots section, or they would be taken for tests.
class TstPlaylist : public QObject
{
    Q_OBJECT
private:
    // One fixture for the whole run. Tests share its root, so each one uses a folder name of its
    // own: "songs", "empty", "keys/inner", "one".
    Fixture m_fx;

    // Makes the folder with any missing parents, so "keys/inner" also creates "keys", and returns
    // its full path. The files hold a single byte because only their names matter here. A failed
    // write ends the run through qFatal, since QVERIFY expands to a bare return that does not fit
    // a function returning a value.
    QString folderWith(const QString &name, const QStringList &files)
    {
        const QString dir = m_fx.root() + QLatin1Char('/') + name;
        QDir().mkpath(dir);
        for (const QString &f : files)
            if (!mp3test::writeFile(dir + QLatin1Char('/') + f, "x"))
                qFatal("cannot write %s", qPrintable(f));
        return dir;
    }

private Q_SLOTS:
    void initTestCase() { kit::setProgramTitle(QStringLiteral("Mp3")); }

    // Runs before each test and each data row. closingWritesBothFiles() leaves a load1.lst behind,
    // and a player made after it would start with those entries. Without the file the lists start
    // with one empty entry, not with none.
    void init() { QFile::remove(m_fx.programFile(QStringLiteral("load1.lst"))); }

    void joinFolderFile_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        // The root already ends in a slash, so none is added: "/" and "a.mp3" give "/a.mp3", not
        // "//a.mp3".
        QTest::newRow("root") << "/" << "a.mp3" << "/a.mp3";
        // "/ab" is only three characters long but is an ordinary folder, so it needs the separator
        // and must keep its last letter.
        QTest::newRow("short folder keeps every character") << "/ab" << "x.mp3" << "/ab/x.mp3";
        QTest::newRow("folder of three characters") << "/ab" << "x.MP3" << "/ab/x.MP3";
        QTest::newRow("trailing slash not doubled") << "/music/" << "x.mp3" << "/music/x.mp3";
        QTest::newRow("deep folder") << "/home/u/My Music" << "x.mp3" << "/home/u/My Music/x.mp3";
    }
    void joinFolderFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(mp3::joinFolderFile(folder, name), path);
    }

    // The "Add Dir" window adds a folder's MP3 files in name order after what is there.
    void addFolderInNameOrder()
    {
        // Three names match whatever the case of their extension; "c.txt" fails on the extension
        // and ".hidden.mp3" is left out as a hidden file.
        const QString dir = folderWith(QStringLiteral("songs"),
                                       {QStringLiteral("b.mp3"), QStringLiteral("A.MP3"),
                                        QStringLiteral("a2.Mp3"), QStringLiteral("c.txt"),
                                        QStringLiteral(".hidden.mp3")});
        // A folder and a FIFO whose names end in .mp3 must not be listed: only regular files
        // count. mkfifo fails if the name already exists, so this folder can be set up once per
        // root.
        QDir(dir).mkdir(QStringLiteral("d.mp3"));
        QVERIFY(mkfifo(QFile::encodeName(dir + QStringLiteral("/f.mp3")).constData(), 0600) == 0);

        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/old/z.mp3")});
        mp3::frmList *l = w->playlist();
        QVERIFY(!l->isVisible());
        QTest::mouseClick(l->Command5, Qt::LeftButton);   // "Add" shows its pair even hidden
        // isVisibleTo() asks whether the button would show if the playlist did. isVisible() would
        // be false here for every child, because the playlist itself is hidden.
        QVERIFY(l->addDirSub->isVisibleTo(l));
        QTest::mouseClick(l->addDirSub, Qt::LeftButton);
        // The QPointer turns null when the window is destroyed, which is how the tests see that it
        // went away and was not merely hidden.
        QPointer<mp3::Form1> f = w->loadedAddDirWindow();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->Dir1->path(), QDir::currentPath());
        f->Dir1->setPath(dir);
        QTest::mouseClick(f->Command1, Qt::LeftButton);

        // "A.MP3" comes before "a2.Mp3" because '.' sorts before '2' when case is ignored; plain
        // character order gives the same result, 'A' being below 'a'. The old entry stays first,
        // as sorting covers only the added files.
        QCOMPARE(listTexts(l->List1), QStringList({QStringLiteral("z.mp3"), QStringLiteral("A.MP3"),
                                               QStringLiteral("a2.Mp3"), QStringLiteral("b.mp3")}));
        QCOMPARE(listTexts(l->List2),
                 QStringList({QStringLiteral("/old/z.mp3"), dir + QStringLiteral("/A.MP3"),
                              dir + QStringLiteral("/a2.Mp3"), dir + QStringLiteral("/b.mp3")}));
        // Destruction may wait for the event loop, so the check is repeated while events are
        // processed.
        QTRY_VERIFY(!f);
        QVERIFY(!l->isVisible());   // the window does not show the playlist
    }

    void addFolderWithoutFiles()
    {
        const QString dir = folderWith(QStringLiteral("empty"), {QStringLiteral("notes.txt")});
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/old/z.mp3")});
        QPointer<mp3::Form1> f = w->addDirWindow();
        f->show();
        f->Dir1->setPath(dir);
        // The answer has to be queued before the click: the message box blocks inside it.
        // Afterwards the old entry is untouched, and the window closes just as it does after a
        // successful add.
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QCOMPARE(answer.log().texts, QStringList{QStringLiteral("No files were found in specific folder")});
        QCOMPARE(answer.log().titles, QStringList{QStringLiteral("Error")});
        QCOMPARE(listTexts(w->playlist()->List2), QStringList{QStringLiteral("/old/z.mp3")});
        QTRY_VERIFY(!f);
    }

    // Enter opens the folder highlighted with the arrow keys, and the focused button takes it.
    void addDirByKeys_data()
    {
        // The button is given by object name and looked up with findChild(), so renaming the
        // widget's object breaks the rows.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << "Command1";
        QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << "Command1";
        QTest::newRow("Return on CANCEL") << int(Qt::Key_Return) << "Command2";
    }
    void addDirByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, button);
        const QString inner = folderWith(QStringLiteral("keys/inner"), {QStringLiteral("k.mp3")});
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {});
        QPointer<mp3::Form1> f = w->addDirWindow();
        f->show();
        // Key and focus handling need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->Dir1->setPath(m_fx.root() + QStringLiteral("/keys"));
        f->Dir1->setFocus();
        // Steps down until the highlighted row carries the wanted path in its UserRole data. The
        // count bounds the loop, so a missing folder ends it and the comparison below reports the
        // failure.
        for (int i = 0; i < f->Dir1->count() && f->Dir1->currentItem()->data(Qt::UserRole) != inner; ++i)
            QTest::keyClick(f->Dir1, Qt::Key_Down);
        QCOMPARE(f->Dir1->currentItem()->data(Qt::UserRole).toString(), inner);
        // A real keypad Enter arrives with the keypad modifier set, so the synthetic one carries
        // it too.
        const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // The first Enter must only open the folder. If it also reached the OK button, the window
        // would close and the visibility check would fail.
        QTest::keyClick(f->Dir1, Qt::Key(key), mods);
        QCOMPARE(f->Dir1->path(), inner);
        QVERIFY(f->isVisible());

        auto *b = f->findChild<QPushButton *>(button);
        b->setFocus();
        QTest::keyClick(b, Qt::Key(key), mods);
        QTRY_VERIFY(!f);
        // Both buttons close the window, but only Command1 adds the file of the folder opened by
        // key.
        const QStringList added = button == QLatin1String("Command1")
                                      ? QStringList{inner + QStringLiteral("/k.mp3")}
                                      : QStringList{};
        QCOMPARE(listTexts(w->playlist()->List2), added);
    }

    // The window's frame is its own, so no window manager adds buttons to it: it shows its
    // caption and moves by it.
    void addDirFrame()
    {
        auto w = m_fx.makePlayer();
        QPointer<mp3::Form1> f = w->addDirWindow();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Dir"));
        QLabel *caption = nullptr;
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->text() == QLatin1String("Add Dir") && l->isVisible())
                caption = l;
        QVERIFY(caption);
        // The caption's bottom edge must lie above the top of Drive1. mapTo() turns Drive1's
        // origin into window coordinates; the caption's geometry is relative to its parent, so the
        // two compare only while that parent starts at the window's top.
        QVERIFY(caption->geometry().bottom() < f->Drive1->mapTo(f, QPoint()).y());
        const QPoint from = f->pos();
        const QPoint at(20, 5);
        const QPoint start = caption->mapToGlobal(at);
        // The local point stays the same for all three events because the caption travels with the
        // window; only the global point moves. The drag has to be worked out from global
        // positions.
        auto send = [caption, at](QEvent::Type type, QPoint global, Qt::MouseButton b,
                                  Qt::MouseButtons bs) {
            QMouseEvent e(type, QPointF(at), QPointF(global), b, bs, Qt::NoModifier);
            QApplication::sendEvent(caption, &e);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // Qt reports a move with no causing button while the held ones are in the button set; on
        // release the set no longer contains the left button. The global point shifts by (30, 20),
        // and so must the window.
        send(QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f->pos(), from + QPoint(30, 20));
        f->close();
    }

    void addDirCancelAddsNothing()
    {
        auto w = m_fx.makePlayer();
        // Emptying the lists first matters: with no automatic file they hold one empty entry, and
        // the count below would be 1.
        mp3test::fill(*w, {});
        QPointer<mp3::Form1> f = w->addDirWindow();
        f->show();
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        QTRY_VERIFY(!f);
        QCOMPARE(w->playlist()->List1->count(), 0);
    }

    void removeWithoutSelection()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        mp3::frmList *l = w->playlist();
        l->setListIndex(-1);
        QTest::mouseClick(l->cmdRem, Qt::LeftButton);
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        QTest::mouseClick(l->remOne, Qt::LeftButton);
        QCOMPARE(answer.log().texts, QStringList{QStringLiteral("     No file selected    ")});
        QCOMPARE(answer.log().titles,
                 QStringList{QStringLiteral("Ostro Mp3 Player -No file Selected")});
        QCOMPARE(l->List1->count(), 2);
        QCOMPARE(l->List2->count(), 2);
        // The sub-button goes away after use even though the command removed nothing.
        QVERIFY(!l->remOne->isVisibleTo(l));
    }

    // Whatever leaves no entry highlighted leaves none selected, for every command: Play
    // hands no name and "Sel" says so and removes nothing.
    void hiddenSelection_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click below the rows") << "below";
        QTest::newRow("ctrl+click on the selected row") << "ctrl";
        QTest::newRow("click below, then the focus comes back") << "refocus";
    }
    void hiddenSelection()
    {
        QFETCH(QString, how);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"),
                           QStringLiteral("/m/c.mp3")});
        mp3::frmList *l = w->playlist();
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(l));
        QWidget *rows = l->List1->viewport();
        // The row's rectangle is in viewport coordinates, so the clicks go to the viewport and not
        // to the list widget.
        const QPoint second = l->List1->visualItemRect(l->List1->item(1)).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, second);
        QCOMPARE(w->selectedIndex(), 1);
        QCOMPARE(l->List2->currentRow(), 1);
        if (how != QLatin1String("ctrl")) {
            // Three pixels above the viewport's lower edge. This needs a viewport taller than its
            // three rows, which the itemAt() check confirms.
            const QPoint below(second.x(), rows->height() - 3);
            QVERIFY(!l->List1->itemAt(below));
            QTest::mouseClick(rows, Qt::LeftButton, {}, below);
        }
        if (how == QLatin1String("refocus")) {
            // The list puts its cursor on the first row when it gets the focus without one.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(l->List1, &out);
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(l->List1, &in);
            // The cursor may be cleared only after the focus event has been handled, hence the
            // repeated check.
            QTRY_VERIFY(l->List1->currentRow() < 0);
        } else if (how == QLatin1String("ctrl")) {
            // Ctrl+click switches the selected row off, yet Qt can keep that row as the current
            // one. Code that looked only at the current row would still see entry 1 as chosen.
            QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, second);
        }
        // The highlight, the player's index and the row of List2 must all agree that nothing is
        // chosen.
        QVERIFY(l->List1->selectedItems().isEmpty());
        QCOMPARE(w->selectedIndex(), -1);
        QCOMPARE(l->List2->currentRow(), -1);

        QTest::mouseClick(w->cmdplay, Qt::LeftButton);
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->MediaPlayer1->fileName(), QString());

        QTest::mouseClick(l->cmdRem, Qt::LeftButton);
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        QTest::mouseClick(l->remOne, Qt::LeftButton);
        QCOMPARE(answer.log().texts, QStringList{QStringLiteral("     No file selected    ")});
        QCOMPARE(l->List1->count(), 3);
        QCOMPARE(l->List2->count(), 3);
    }

    void removeSelectedFromBothLists()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"),
                           QStringLiteral("/m/c.mp3")});
        mp3::frmList *l = w->playlist();
        l->setListIndex(1);
        QCOMPARE(l->List2->currentRow(), 1);
        l->removeSelected(true);
        QCOMPARE(listTexts(l->List1), QStringList({QStringLiteral("a.mp3"), QStringLiteral("c.mp3")}));
        QCOMPARE(listTexts(l->List2),
                 QStringList({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/c.mp3")}));
        // The selection is dropped and does not slide to "c.mp3", which has moved into row 1; a
        // second removal without a new choice therefore has no target.
        QCOMPARE(l->listIndex(), -1);
        QCOMPARE(l->List2->currentRow(), -1);
    }

    void clearEmptiesBothLists()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        mp3::frmList *l = w->playlist();
        QTest::mouseClick(l->cmdRem, Qt::LeftButton);
        QTest::mouseClick(l->remTwo, Qt::LeftButton);
        QCOMPARE(l->List1->count(), 0);
        QCOMPARE(l->List2->count(), 0);
        QVERIFY(!l->remTwo->isVisibleTo(l));
    }

    // Each bar button shows its own pair of sub-buttons and hides the others.
    void subButtonPairs_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("Add") << "Command5" << QStringList{"addFileSub", "addDirSub"};
        QTest::newRow("REM") << "cmdRem" << QStringList{"remOne", "remTwo"};
        QTest::newRow("List") << "Command2" << QStringList{"Command7", "Command8"};
        QTest::newRow("Sel does nothing") << "Command3" << QStringList{};
    }
    void subButtonPairs()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        auto w = m_fx.makePlayer();
        mp3::frmList *l = w->playlist();
        l->show();
        // REM's pair is opened first so that each row can show that the others get hidden. In the
        // REM row the button is thus clicked twice, and the pair must stay open: the click does
        // not toggle it.
        QTest::mouseClick(l->findChild<QPushButton *>(QStringLiteral("cmdRem")), Qt::LeftButton);
        // Command3 leaves the bar as it was, so the pair opened just above is still expected.
        if (button == QLatin1String("Command3"))
            shown = QStringList{"remOne", "remTwo"};
        QTest::mouseClick(l->findChild<QPushButton *>(button), Qt::LeftButton);
        // Command6 and Command4 belong to no row's expected pair, so they must stay hidden
        // whichever button is pressed.
        for (const char *name : {"addFileSub", "addDirSub", "remOne", "remTwo", "Command7",
                                 "Command8", "Command6", "Command4"}) {
            auto *b = l->findChild<QPushButton *>(QLatin1String(name));
            QCOMPARE(b->isVisible(), shown.contains(QLatin1String(name)));
        }
        // A press in the list hides them all.
        QTest::mousePress(l->List1->viewport(), Qt::LeftButton, {}, QPoint(5, 150));
        for (const char *name : {"addFileSub", "addDirSub", "remOne", "remTwo", "Command7", "Command8"})
            QVERIFY(!l->findChild<QPushButton *>(QLatin1String(name))->isVisible());
    }

    void hoverColours()
    {
        auto w = m_fx.makePlayer();
        mp3::frmList *l = w->playlist();
        l->show();
        QTest::mouseClick(l->Command5, Qt::LeftButton);
        hover(l->addDirSub);
        QCOMPARE(back(l->addDirSub), Red);
        QCOMPARE(back(l->addFileSub), Grey);
        hover(l->addFileSub);
        QCOMPARE(back(l->addFileSub), Red);
        QCOMPARE(back(l->addDirSub), Grey);
        // Since no Leave event is sent, the grey has to come from the list handling the move
        // itself.
        hover(l->List1->viewport());
        QCOMPARE(back(l->addFileSub), Grey);
        QCOMPARE(back(l->addDirSub), Grey);
        QTest::mouseClick(l->cmdRem, Qt::LeftButton);
        hover(l->remTwo);
        QCOMPARE(back(l->remTwo), Red);
        hover(l->remOne);
        QCOMPARE(back(l->remOne), Red);
        QCOMPARE(back(l->remTwo), Grey);
    }

    void addOneFile()
    {
        const QString dir = folderWith(QStringLiteral("one"), {QStringLiteral("song.mp3")});
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        mp3::frmList *l = w->playlist();
        kit::test::ModalAnswerer answer;
        // Answers are used in order: the first dialog is cancelled, the second gets a path typed
        // in. The line edit is found by the object name it has in Qt's own file dialog, so a
        // native one would not work. accept() is protected in QFileDialog and is therefore invoked
        // by name. A failed QVERIFY leaves only the lambda, not the test.
        answer.cancel().then([&](QWidget *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(dir + QStringLiteral("/song.mp3"));
            QMetaObject::invokeMethod(fd, "accept");
        });
        // Cancelling adds nothing and leaves the playlist hidden. Accepting, in the second call,
        // adds the file and shows the playlist, unlike the "Add Dir" window.
        l->addOneFile(true);
        QCOMPARE(l->List1->count(), 1);
        QVERIFY(!l->isVisible());
        l->addOneFile(true);
        QCOMPARE(listTexts(l->List1), QStringList({QStringLiteral("a.mp3"), QStringLiteral("song.mp3")}));
        QCOMPARE(listTexts(l->List2),
                 QStringList({QStringLiteral("/m/a.mp3"), dir + QStringLiteral("/song.mp3")}));
        QVERIFY(l->isVisible());
    }

    // The automatic file feeds both lists, line by line, when the window is made.
    void automaticFile_data()
    {
        QTest::addColumn<QByteArray>("content");   // "-" no file, "fifo" a FIFO
        QTest::addColumn<QStringList>("entries");
        // A line is one entry as it stands: the comma does not split it and the quotes are kept,
        // only the line end is dropped.
        QTest::newRow("three lines") << QByteArray("/m/a.mp3\r\n/m/b, c.mp3\r\n\"q\".mp3\r\n")
                                     << QStringList{"/m/a.mp3", "/m/b, c.mp3", "\"q\".mp3"};
        QTest::newRow("LF line ends") << QByteArray("/m/a.mp3\n/m/b.mp3\n")
                                      << QStringList{"/m/a.mp3", "/m/b.mp3"};
        QTest::newRow("missing file gives one empty entry") << QByteArray("-") << QStringList{""};
        // Empty content differs from "-", so a file of zero bytes is really written.
        QTest::newRow("empty file gives one empty entry") << QByteArray() << QStringList{""};
        QTest::newRow("a FIFO is not read") << QByteArray("fifo") << QStringList{""};
        // A long playlist of long paths passes the usual text file limit and is still read.
        QStringList longPaths;
        QByteArray longFile;
        // Each line is 3 + 5 + 1 + 240 + 4 = 253 characters plus CR LF, 255 bytes; 20000 of them
        // make 5,100,000 bytes, above 4 MB (4,194,304). The zero-padded number makes each path
        // distinct and every line equally long.
        for (int i = 0; i < 20000; ++i) {
            longPaths << QStringLiteral("/m/%1/").arg(i, 5, 10, QLatin1Char('0'))
                             + QString(240, QLatin1Char('x')) + QStringLiteral(".mp3");
            longFile += longPaths.constLast().toUtf8() + "\r\n";
        }
        QTest::newRow("larger than 4 MB") << longFile << longPaths;
    }
    void automaticFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        const QString auto1 = m_fx.programFile(QStringLiteral("load1.lst"));
        QFile::remove(auto1);
        if (content == "fifo")
            QVERIFY(mkfifo(QFile::encodeName(auto1).constData(), 0600) == 0);
        else if (content != "-")
            QVERIFY(mp3test::writeFile(auto1, content));
        // A file that is there but cannot be read is said so, once.
        kit::test::ModalAnswerer answer;
        // Only the FIFO row queues an answer. The other rows expect no dialog at all, which the
        // count of 0 below checks.
        if (content == "fifo")
            answer.pressButton(QMessageBox::Ok);
        auto w = m_fx.makePlayer();
        mp3::frmList *l = w->playlist();
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.log().answered, content == "fifo" ? 1 : 0);
        // Both lists receive the full line, so List1 shows paths here, not the short names it gets
        // when files are added.
        QCOMPARE(listTexts(l->List1), entries);
        QCOMPARE(listTexts(l->List2), entries);
        QFile::remove(auto1);
    }

    // Closing the window writes the paths and the display texts to the two files.
    void closingWritesBothFiles()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3"), QString(), QStringLiteral("/m/b.mp3")});
        w->endTheList();
        QVERIFY(!w->loadedPlaylist());
        // The flag is 0 while the window is gone and -1, not 1, once it is made again.
        QCOMPARE(w->values().PlaylistShown, int16_t(0));
        // Every entry ends in CR LF, the last one too. The empty entry becomes a blank line, so
        // the two files keep the same number of lines and stay in step.
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load1.lst"))),
                 QByteArray("/m/a.mp3\r\n\r\n/m/b.mp3\r\n"));
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load2.lst"))),
                 QByteArray("a.mp3\r\n\r\nb.mp3\r\n"));
        // Made again, it shows the paths in both lists.
        QCOMPARE(listTexts(w->playlist()->List1),
                 QStringList({QStringLiteral("/m/a.mp3"), QString(), QStringLiteral("/m/b.mp3")}));
        QCOMPARE(w->values().PlaylistShown, int16_t(-1));
    }
};

// Creates the QApplication that widgets need. The .moc include has to follow the class because
// Q_OBJECT is used in a source file.
QTEST_MAIN(TstPlaylist)
#include "tst_playlist.moc"
