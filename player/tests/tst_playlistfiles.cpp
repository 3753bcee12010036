/*
 * Checks what the player reads from and writes to playlist files, both by calling loadUserList and
 * saveUserList directly and by driving a real player window. Two formats are in play: the user's
 * .lis files with quoted, comma-separated fields, and the plain line files load1.lst and load2.lst
 * that endTheList writes. A test usually prepares files, queues answers for the dialogs it
 * expects, acts, then compares file bytes and list contents. The answers must be queued before the
 * action, because the action does not return until its dialogs are closed. The tests share one
 * fixture folder, so whatever one leaves there is seen by the next.
 */
#include "core/userlists.h"
#include "modal.h"
#include "smallfs.h"
#include "mp3test.h"
#include "core/textdata.h"
#include "ui/commondialog.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

using kit::test::listTexts;
using mp3test::Fixture;

namespace {

// Types a name into a file dialog and accepts it.
kit::test::ModalAnswerer::Answer choose(const QString &path, QString *title = nullptr,
                                        QStringList *filters = nullptr)
{
    // The path is copied into the lambda, but title and filters are copied only as pointers, so
    // the caller's variables must still exist when the dialog opens. A failed QVERIFY in here
    // leaves the lambda only, not the test that queued it.
    return [=](QWidget *d) {
        auto *fd = qobject_cast<QFileDialog *>(d);
        QVERIFY(fd);
        if (title)
            *title = fd->windowTitle();
        if (filters)
            *filters = fd->nameFilters();
        // Selecting the name first keeps a file already selected in the view from winning.
        fd->selectFile(path);
        // The name box is set last, so its text is what the dialog accepts, whatever selectFile
        // made of a path that does not exist yet.
        fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog; as a slot it can still be invoked by name.
        QMetaObject::invokeMethod(fd, "accept");
    };
}

// Counts from zero: numbered(3) ends with /m/2.mp3, and numbered(101) ends with /m/100.mp3.
QStringList numbered(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("/m/%1.mp3").arg(i);
    return out;
}

// Builds the expected bytes of a saved user list without going through the code under test.
// Nothing is escaped, and the last line has its CR LF too: the single path /a gives "/a" in quotes
// plus two end bytes. No paths give no bytes.
QByteArray quotedLines(const QStringList &paths)
{
    QByteArray out;
    for (const QString &p : paths)
        out += '"' + p.toUtf8() + "\"\r\n";
    return out;
}

} // namespace

class TstPlaylistFiles : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so the folder is not renewed between tests; tests that
    // need a clean name remove it or choose one of their own.
    Fixture m_fx;

    QString userFile(const QString &name) const { return m_fx.root() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void initTestCase() { kit::setProgramTitle(QStringLiteral("Mp3")); }
    // Runs before each test function and again before each data row, so a player starts without a
    // list left by the test before. load2.lst is not touched here; tests that depend on it remove
    // it themselves.
    void init() { QFile::remove(m_fx.programFile(QStringLiteral("load1.lst"))); }

    // What a save writes, and what reading it back gives.
    void saveThenLoad_data()
    {
        // "bytes" is compared with the file after the save and "readBack" with the list loaded
        // from it, so a path that does not survive the round trip can still have a row.
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("readBack");
        const QStringList three{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"};
        QTest::newRow("empty playlist, empty file") << QStringList() << QByteArray() << QStringList();
        QTest::newRow("three in order") << three << quotedLines(three) << three;
        QTest::newRow("comma kept inside quotes")
            << QStringList{"/My, Music/a.mp3"} << QByteArray("\"/My, Music/a.mp3\"\r\n")
            << QStringList{"/My, Music/a.mp3"};
        // An empty entry takes a line of its own, a pair of quotes, so the entries after it keep
        // their positions.
        QTest::newRow("empty entry") << QStringList{"", "/m/a.mp3"}
                                     << QByteArray("\"\"\r\n\"/m/a.mp3\"\r\n")
                                     << QStringList{"", "/m/a.mp3"};
        // The blank stands inside the quotes: it is written with the path, and the list expected
        // back still has it.
        QTest::newRow("leading blanks of a path are skipped on reading")
            << QStringList{" /m/a.mp3"} << QByteArray("\" /m/a.mp3\"\r\n")
            << QStringList{" /m/a.mp3"};
        // The format has no escape: a quote in a path ends the text when read back.
        QTest::newRow("quote in a path")
            << QStringList{"/m/say \"hi\".mp3"} << QByteArray("\"/m/say \"hi\".mp3\"\r\n")
            << QStringList{"/m/say "};
        QTest::newRow("non-ASCII path")
            << QStringList{QStringLiteral("/m/caf\u00e9.mp3")}
            << QByteArray("\"/m/caf\xc3\xa9.mp3\"\r\n") << QStringList{QStringLiteral("/m/caf\u00e9.mp3")};
        // The largest list that is written whole: entries 0 to 100.
        QTest::newRow("101 written") << numbered(101) << quotedLines(numbered(101)) << numbered(101);
        // Entries 101 to 149 are dropped without the save reporting failure; the test still
        // requires saveUserList to return true.
        QTest::newRow("150 cut to 101") << numbered(150) << quotedLines(numbered(101))
                                        << numbered(101);
    }
    void saveThenLoad()
    {
        QFETCH(QStringList, paths);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, readBack);
        const QString file = userFile(QStringLiteral("round.lis"));
        // The file already holds text, so a save that did not replace all of it would leave a tail
        // behind. The empty playlist shows this best: its file must end up with no bytes.
        QVERIFY(mp3test::writeFile(file, "old content that is longer than some lists\r\n"));
        QVERIFY(mp3::saveUserList(paths, file));
        QCOMPARE(mp3test::readFile(file), bytes);
        const auto read = mp3::loadUserList(file);
        // The result has to be checked before it is dereferenced. An empty file is a successful
        // load of an empty list, which is not the same as a load that failed.
        QVERIFY(read);
        QCOMPARE(*read, readBack);
    }

    // Files written elsewhere are read field by field.
    void readFields_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("no lines") << QByteArray() << QStringList();
        // Outside quotes a comma ends the field, and the blank after it is skipped: the second
        // entry is "Music/a.mp3" without a leading blank.
        QTest::newRow("unquoted comma splits") << QByteArray("/My, Music/a.mp3\r\n")
                                               << QStringList{"/My", "Music/a.mp3"};
        QTest::newRow("several quoted fields on a line")
            << QByteArray("\"/a.mp3\",\"/b, c.mp3\"\r\n") << QStringList{"/a.mp3", "/b, c.mp3"};
        QTest::newRow("LF line ends, no final end") << QByteArray("\"/a.mp3\"\n\"/b.mp3\"")
                                                    << QStringList{"/a.mp3", "/b.mp3"};
        // A missing closing quote costs one line at most. The comma in "/a, b.mp3" does not split,
        // the field stops at the line end, and /c.mp3 is read as a new field.
        QTest::newRow("unclosed quote takes the rest of the line")
            << QByteArray("\"/a, b.mp3\r\n/c.mp3\r\n") << QStringList{"/a, b.mp3", "/c.mp3"};
        QTest::newRow("Windows-1252 bytes") << QByteArray("\"/m/caf\xe9.mp3\"\r\n")
                                            << QStringList{QStringLiteral("/m/caf\u00e9.mp3")};
    }
    void readFields()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        const QString file = userFile(QStringLiteral("fields.lis"));
        QVERIFY(mp3test::writeFile(file, content));
        const auto read = mp3::loadUserList(file);
        QVERIFY(read);
        QCOMPARE(*read, entries);
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // This kind matches no branch of the test, so nothing is created under its name.
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO does not block") << "fifo";
        QTest::newRow("too large") << "large";
    }
    void unreadableFiles()
    {
        QFETCH(QString, kind);
        // The kind is part of the name, so each row works on its own path; mkfifo would fail on
        // one that already exists.
        const QString file = userFile(QStringLiteral("odd-") + kind + QStringLiteral(".lis"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(file));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else if (kind == QLatin1String("large"))
            QVERIFY(mp3test::writeFile(file, QByteArray(kit::DefaultTextFileLimit + 1, 'x')));
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so
        // returning at all is part of what this line tests. The large file is a single byte over
        // the limit, the smallest size that must be refused.
        QVERIFY(!mp3::loadUserList(file));
    }

    // A save into a folder that does not exist fails and creates nothing.
    void saveFailure()
    {
        const QString file = userFile(QStringLiteral("no-such-folder/x.lis"));
        QVERIFY(!mp3::saveUserList({QStringLiteral("/m/a.mp3")}, file));
        QVERIFY(!QFile::exists(file));
    }

    // "Save" writes the paths in quotes, leaves the playlist and its selection alone.
    void saveButton()
    {
        auto w = m_fx.makePlayer();
        const QStringList paths = numbered(5);
        mp3test::fill(*w, paths);
        mp3::frmList *l = w->playlist();
        l->show();
        // A row in the middle is selected, so that the check at the end can tell a kept selection
        // from a reset to the first row or to none.
        l->setListIndex(2);
        // Command2 brings up the Command7 and Command8 buttons; Command8 must be visible before it
        // can be clicked below.
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QVERIFY(l->Command8->isVisible());
        const QString file = userFile(QStringLiteral("five.lis"));
        QString title;
        QStringList filters;
        kit::test::ModalAnswerer answer;
        answer.then(choose(file, &title, &filters));
        QTest::mouseClick(l->Command8, Qt::LeftButton);
        // Nothing left pending means the file dialog did appear and was answered; without this
        // check, the title and filters could be empty for want of a dialog.
        QCOMPARE(answer.pending(), 0);
        QVERIFY(!l->Command7->isVisible() && !l->Command8->isVisible());
        QCOMPARE(title, QStringLiteral("Save As"));
        QCOMPARE(filters, QStringList{QStringLiteral("lis Files (*.lis)")});
        QCOMPARE(mp3test::readFile(file), quotedLines(paths));
        QCOMPARE(l->listIndex(), 2);
        QCOMPARE(listTexts(l->List2), paths);
    }

    // The save dialog offers "mylist.lis"; an existing file is replaced without asking.
    void saveDefaultNameReplaces()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        mp3::frmList *l = w->playlist();
        // The preset name is a full path, while the dialog is expected to offer only its last
        // part, "mylist.lis".
        l->CommonDialog2->FileName = m_fx.root() + QStringLiteral("/mylist.lis");
        QVERIFY(mp3test::writeFile(userFile(QStringLiteral("mylist.lis")), "\"/old.mp3\"\r\n"));
        QString offered;
        kit::test::ModalAnswerer answer;
        // choose() does not serve here: it would overwrite the name box before the offered name
        // could be read.
        answer.then([&](QWidget *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            offered = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            // The name selected next has no folder, so the dialog must first stand in the
            // fixture's folder for the existing file to be the one replaced.
            fd->setDirectory(m_fx.root());
            fd->selectFile(QStringLiteral("mylist.lis"));
            QMetaObject::invokeMethod(fd, "accept");
        });
        l->saveUserPlaylist();
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(offered, QStringLiteral("mylist.lis"));
        QCOMPARE(mp3test::readFile(userFile(QStringLiteral("mylist.lis"))),
                 QByteArray("\"/m/a.mp3\"\r\n"));
    }

    // "Load" appends each field to both lists; twice gives the entries twice.
    void loadButton()
    {
        const QString file = userFile(QStringLiteral("in.lis"));
        // Three fields on two lines: the quoted comma stays in its path, and the bare one
        // separates /x.mp3 from /y.mp3.
        QVERIFY(mp3test::writeFile(file, "\"/My, Music/a.mp3\"\r\n/x.mp3,/y.mp3\r\n"));
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/old.mp3")});
        mp3::frmList *l = w->playlist();
        l->setListIndex(0);
        QString title;
        QStringList filters;
        kit::test::ModalAnswerer answer;
        // Two answers for two loads: the first serves the click on Command7, the second the direct
        // call of loadUserPlaylist() further down.
        answer.then(choose(file, &title, &filters)).then(choose(file));
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QTest::mouseClick(l->Command7, Qt::LeftButton);
        QVERIFY(!l->Command7->isVisibleTo(l) && !l->Command8->isVisibleTo(l));
        QCOMPARE(title, QStringLiteral("Load PlayList."));
        QCOMPARE(filters, QStringList{QStringLiteral("list Files (*.lis)")});
        const QStringList read{"/My, Music/a.mp3", "/x.mp3", "/y.mp3"};
        // The entry from fill() appears in List1 without its folder, but loaded fields go into
        // both lists just as they were read.
        QCOMPARE(listTexts(l->List1), QStringList{"old.mp3"} + read);
        QCOMPARE(listTexts(l->List2), QStringList{"/m/old.mp3"} + read);
        l->loadUserPlaylist();
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(listTexts(l->List2), QStringList{"/m/old.mp3"} + read + read);
        QCOMPARE(l->listIndex(), 0);
        QCOMPARE(answer.log().answered, 2);   // no message box

        // The save dialog, the same one, keeps the title "Load" gave it.
        const QString out = userFile(QStringLiteral("out.lis"));
        answer.then(choose(out, &title));
        l->saveUserPlaylist();
        QCOMPARE(title, QStringLiteral("Load PlayList."));
        // Writes and reads back the list as it now stands, seven entries: one old and twice three
        // loaded. If the load fails, value_or gives an empty list and the comparison fails instead
        // of dereferencing nothing.
        QCOMPARE(mp3::loadUserList(out).value_or(QStringList()), listTexts(l->List2));
    }

    // Cancelling either dialog changes nothing and writes nothing.
    void cancelDialogs()
    {
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        mp3::frmList *l = w->playlist();
        const QString mine = userFile(QStringLiteral("mylist.lis"));
        QVERIFY(mp3test::writeFile(mine, "\"/kept.mp3\"\r\n"));
        l->CommonDialog2->FileName = mine;   // a name from before is cleared by "Load"
        kit::test::ModalAnswerer answer;
        // One cancel for "Load" and one for "Save", used up in that order.
        answer.cancel().cancel();
        l->loadUserPlaylist();
        QCOMPARE(listTexts(l->List2), QStringList{"/m/a.mp3"});
        QVERIFY(l->CommonDialog2->FileName.isEmpty());
        l->saveUserPlaylist();
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.log().answered, 2);
        QCOMPARE(mp3test::readFile(mine), QByteArray("\"/kept.mp3\"\r\n"));
        // FileName is empty by the time "Save" runs, and a bare "mylist.lis" would land in the
        // current directory, so that place is checked as well as the fixture's folder.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("mylist.lis"))));
        QCOMPARE(listTexts(l->List2), QStringList{"/m/a.mp3"});
    }

    // A chosen name that cannot be read: "File Not Found", and nothing added.
    void loadUnreadable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO does not block") << "fifo";
        QTest::newRow("too large") << "large";
    }
    void loadUnreadable()
    {
        QFETCH(QString, kind);
        const QString file = userFile(QStringLiteral("bad-") + kind + QStringLiteral(".lis"));
        // mkfifo fails if the name is already taken.
        QFile::remove(file);
        // The large file consists of commas, each a field separator, so reading it in spite of the
        // limit would add entries and show up in List2.
        if (kind == QLatin1String("fifo"))
            QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        else
            QVERIFY(mp3test::writeFile(file, QByteArray(kit::DefaultTextFileLimit + 1, ',')));
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        mp3::frmList *l = w->playlist();
        kit::test::ModalAnswerer answer;
        // Order matters: the file dialog comes first and the message box second, which is why the
        // box is found at index 1 of the log.
        answer.then(choose(file)).pressButton(QMessageBox::Ok);
        l->loadUserPlaylist();
        QCOMPARE(answer.pending(), 0);
        // value(1) gives an empty string when there was no second dialog, so the comparison fails
        // cleanly where an index out of range would not.
        QCOMPARE(answer.log().titles.value(1), QStringLiteral("Error"));
        QCOMPARE(answer.log().texts.value(1), QStringLiteral("File Not Found"));
        QCOMPARE(listTexts(l->List2), QStringList{"/m/a.mp3"});
    }

    // A typed name of a file that does not exist: the dialog's Open takes it, and "Load" says
    // "File Not Found".
    void loadTypedMissingName()
    {
        const QString missing = userFile(QStringLiteral("not-there.lis"));
        QFile::remove(missing);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        mp3::frmList *l = w->playlist();
        bool openEnabled = false;
        kit::test::ModalAnswerer answer;
        // Captures by reference: missing and openEnabled are declared in the test and outlive the
        // dialog, which closes during the click on Command7.
        answer.then([&](QWidget *d) {
            auto *fd = qobject_cast<QFileDialog *>(d);
            QVERIFY(fd);
            // Typed as a whole: key by key, the name box's completer pop-up would take the click.
            fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(missing);
            auto *box = fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *open = box ? box->button(QDialogButtonBox::Open) : nullptr;
            openEnabled = open && open->isEnabled();
            if (openEnabled)
                QTest::mouseClick(open, Qt::LeftButton);
            // If Open did not close the dialog, it is rejected here so that the test cannot hang.
            if (fd->isVisible())
                fd->reject();
        });
        answer.pressButton(QMessageBox::Ok);
        QTest::mouseClick(l->Command2, Qt::LeftButton);
        QTest::mouseClick(l->Command7, Qt::LeftButton);
        // Checked out here because a failure inside the lambda would not end the test function.
        QVERIFY(openEnabled);
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.log().titles.value(1), QStringLiteral("Error"));
        QCOMPARE(answer.log().texts.value(1), QStringLiteral("File Not Found"));
        QCOMPARE(listTexts(l->List2), QStringList{"/m/a.mp3"});
    }

    // endTheList with the window closed writes the lines of load1.lst to both files.
    void endTheListWhileClosed()
    {
        const QString auto1 = m_fx.programFile(QStringLiteral("load1.lst"));
        // Line files have no quotes and no fields: "/m/a, b.mp3" is one entry, comma included,
        // where a .lis file would split it.
        QVERIFY(mp3test::writeFile(auto1, "/m/a, b.mp3\r\n/m/c.mp3\r\n"));
        QFile::remove(m_fx.programFile(QStringLiteral("load2.lst")));
        auto w = m_fx.makePlayer();
        QVERIFY(!w->loadedPlaylist());
        w->endTheList();
        // The close may need the playlist to write the files, but it must not leave the window
        // loaded.
        QVERIFY(!w->loadedPlaylist());
        QCOMPARE(mp3test::readFile(auto1), QByteArray("/m/a, b.mp3\r\n/m/c.mp3\r\n"));
        // With the window closed, load2.lst receives the same full paths as load1.lst, not names
        // without their folders.
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load2.lst"))),
                 QByteArray("/m/a, b.mp3\r\n/m/c.mp3\r\n"));
        QCOMPARE(w->values().PlaylistShown, int16_t(0));
    }

    // Lists the user made private stay private when the close writes them again.
    void automaticListsKeepTheirRights()
    {
        const QStringList files{m_fx.programFile(QStringLiteral("load1.lst")),
                                m_fx.programFile(QStringLiteral("load2.lst"))};
        // The rights are set after the content is written, and before the player exists, so they
        // are the state that the close finds.
        for (const QString &f : files) {
            QVERIFY(mp3test::writeFile(f, "/m/a.mp3\r\n"));
            QVERIFY(QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        auto w = m_fx.makePlayer();
        w->endTheList();
        for (const QString &f : files) {
            QCOMPARE(mp3test::readFile(f), QByteArray("/m/a.mp3\r\n"));
            // The mask drops the file type bits, leaving the nine permission bits to compare with
            // 0600. A file newly created with 0666 under the usual umask of 022 would show 0644
            // here.
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(f).constData(), &st), 0);
            QCOMPARE(st.st_mode & 0777, mode_t(0600));
        }
    }

    // An empty playlist closes to empty files and opens again with one empty entry.
    void emptyPlaylistAutomaticFiles()
    {
        auto w = m_fx.makePlayer();
        // Asking for the playlist loads its window, so this close writes from the lists
        // themselves, unlike a close with the window never opened.
        w->playlist()->clearLists();
        w->endTheList();
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load1.lst"))), QByteArray());
        QCOMPARE(mp3test::readFile(m_fx.programFile(QStringLiteral("load2.lst"))), QByteArray());
        QCOMPARE(listTexts(w->playlist()->List1), QStringList{QString()});
    }

    // The public line-file procedures work on any list box.
    void listSaveAndLoad()
    {
        auto w = m_fx.makePlayer();
        mp3::frmList *l = w->playlist();
        // A box that belongs to no window of the player, which shows that the procedures touch
        // only the widget they are given.
        QListWidget box;
        l->List_Add(&box, QStringLiteral("\"q\", r"));
        l->List_Add(&box, QString());
        const QString file = userFile(QStringLiteral("lines.txt"));
        l->List_Save(&box, file);
        // Quotes and commas are written as they are, one line for each entry; the empty entry is
        // the second CR LF.
        QCOMPARE(mp3test::readFile(file), QByteArray("\"q\", r\r\n\r\n"));
        // Loading appends and does not clear first, so the two entries become four.
        l->List_Load(&box, file);
        QCOMPARE(listTexts(&box), QStringList({"\"q\", r", "", "\"q\", r", ""}));
        l->List_Load(&box, userFile(QStringLiteral("none.txt")));
        // A file that does not exist still adds one entry: 2 added by hand, 2 from the file and 1
        // from this load.
        QCOMPARE(box.count(), 5);
        l->List_Save(&box, userFile(QStringLiteral("no-folder/x.txt")));   // silently nothing
        QVERIFY(!QFile::exists(userFile(QStringLiteral("no-folder/x.txt"))));
    }

    // On a full or read-only disk "Save" and the close keep the old files whole and tell it.
    void failedDiskKeepsOldFiles_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("readOnly");
        // Two disk states times two writers give four rows.
        for (const bool readOnly : {false, true}) {
            const char *disk = readOnly ? "read-only" : "full";
            QTest::addRow("user playlist, %s", disk) << "user" << readOnly;
            QTest::addRow("automatic lists, %s", disk) << "auto" << readOnly;
        }
    }
    void failedDiskKeepsOldFiles()
    {
        QFETCH(QString, writer);
        QFETCH(bool, readOnly);
        // Declared before the window, so it is destroyed after it, and the disk is still there
        // while the window goes away.
        kit::test::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        QVERIFY(QDir(disk.path()).mkpath(QStringLiteral("Mp3")));
        const QStringList files{disk.filePath("Mp3/load1.lst"), disk.filePath("Mp3/load2.lst"),
                                disk.filePath("mine.lis")};
        // The old files have to be written while the disk still takes data; fill() or the remount
        // comes later.
        QVERIFY(mp3test::writeFile(files[0], "/m/old.mp3\r\n"));
        QVERIFY(mp3test::writeFile(files[1], "old.mp3\r\n"));
        QVERIFY(mp3test::writeFile(files[2], "\"/m/old.mp3\"\r\n"));
        mp3::frmMain w(kit::KitPaths(disk.filePath("Mp3")));
        w.show();
        mp3test::fill(w, numbered(3));
        // Done only after the window is open and the list is filled, so the failure can come from
        // nothing but the save or the close.
        QVERIFY(readOnly ? disk.remountReadOnly() : disk.fill());

        kit::test::ModalAnswerer answer;
        if (writer == "user") {
            answer.then(choose(files[2])).pressButton(QMessageBox::Ok);
            w.playlist()->saveUserPlaylist();
        } else {
            answer.pressButton(QMessageBox::Ok);
            w.endTheList();
        }
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.log().texts.size(), writer == "user" ? 2 : 1);   // the close tells once
        QVERIFY2(answer.log().texts.last().contains(QStringLiteral("could not be saved")),
                 qPrintable(answer.log().texts.last()));
        // All three files are compared for both writers: the one being written must stay whole,
        // and the others must not be touched.
        QCOMPARE(mp3test::readFile(files[0]), QByteArray("/m/old.mp3\r\n"));
        QCOMPARE(mp3test::readFile(files[1]), QByteArray("old.mp3\r\n"));
        QCOMPARE(mp3test::readFile(files[2]), QByteArray("\"/m/old.mp3\"\r\n"));
    }

    // A "load1.lst" that is there but cannot be read is never written over; it is said once.
    void unreadableAutomaticListKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("over 64 MB") << "large";
        QTest::newRow("a folder") << "folder";
    }
    void unreadableAutomaticListKept()
    {
        QFETCH(QString, kind);
        const QString auto1 = m_fx.programFile(QStringLiteral("load1.lst"));
        const QString auto2 = m_fx.programFile(QStringLiteral("load2.lst"));
        // 67108865 bytes, one more than 64 times 1024 times 1024.
        const qint64 large = 64 * 1024 * 1024 + 1;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(auto1));
        } else {
            QFile f(auto1);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(large));   // sparse: cheap on disk
        }
        QVERIFY(mp3test::writeFile(auto2, "kept.mp3\r\n"));

        // Must be in place before the player is made: the message already appears while the player
        // starts or its list is filled.
        kit::test::ModalAnswerer answer;
        answer.pressButton(QMessageBox::Ok);
        auto w = m_fx.makePlayer();
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(answer.log().texts.size(), 1);
        QVERIFY2(answer.log().texts.first().contains(QStringLiteral("\"load1.lst\" cannot be read")),
                 qPrintable(answer.log().texts.first()));
        w->endTheList();
        w->endTheList();   // made again, it still cannot read the file, and says nothing more
        QCOMPARE(answer.log().texts.size(), 1);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(auto1).isDir());
        else
            QCOMPARE(QFileInfo(auto1).size(), large);
        QCOMPARE(mp3test::readFile(auto2), QByteArray("kept.mp3\r\n"));
        // init() uses QFile::remove, which does not delete a folder, so the folder has to go here
        // or load1.lst could not be written by later tests.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(auto1).removeRecursively());
        QFile::remove(auto2);
    }

    // The automatic lists replace a link under their names; what it points at stays.
    void automaticListLinkNotFollowed()
    {
        const QString target1 = userFile(QStringLiteral("paths.txt"));
        const QString target2 = userFile(QStringLiteral("titles.txt"));
        QVERIFY(mp3test::writeFile(target1, "/m/t.mp3\r\n"));
        QVERIFY(mp3test::writeFile(target2, "t.mp3\r\n"));
        const QString auto1 = m_fx.programFile(QStringLiteral("load1.lst"));
        const QString auto2 = m_fx.programFile(QStringLiteral("load2.lst"));
        // QFile::link does not replace an existing file. init() has already removed load1.lst, so
        // only load2.lst needs it here.
        QFile::remove(auto2);
        QVERIFY(QFile::link(target1, auto1));
        QVERIFY(QFile::link(target2, auto2));
        auto w = m_fx.makePlayer();
        // Reading does follow the link: the player starts with the path stored in target1. Only
        // the writing at the close must not go through it.
        QCOMPARE(listTexts(w->playlist()->List2), QStringList{QStringLiteral("/m/t.mp3")});
        mp3test::fill(*w, {QStringLiteral("/m/a.mp3")});
        w->endTheList();
        QVERIFY(!QFileInfo(auto1).isSymLink() && !QFileInfo(auto2).isSymLink());
        QCOMPARE(mp3test::readFile(auto1), QByteArray("/m/a.mp3\r\n"));
        QCOMPARE(mp3test::readFile(auto2), QByteArray("a.mp3\r\n"));
        // Writing through the links would have put a.mp3 into these two files.
        QCOMPARE(mp3test::readFile(target1), QByteArray("/m/t.mp3\r\n"));
        QCOMPARE(mp3test::readFile(target2), QByteArray("t.mp3\r\n"));
        QFile::remove(auto2);
    }
};

// QTEST_MAIN supplies main() with an application object, which the widgets need. The .moc include
// below it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstPlaylistFiles)
#include "tst_playlistfiles.moc"
