/*
 * Tests CommonDialog's filter conversion and its open, save and colour dialogs by driving the real
 * dialogs. Each dialog call blocks until its dialog closes, so a test first queues an answer in
 * ModalAnswerer, then makes the call, then compares the result and the members. Answers are used
 * up in the order the dialogs open, which makes log().answered and pending() a check on how many
 * dialogs appeared. The CancelError member decides which result a cancel gives: Cancelled when it
 * is on, Closed when it is off.
 */
#include "ui/commondialog.h"
#include "modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using kit::CommonDialog;
using Result = kit::CommonDialog::Result;

namespace {

// Types a name into a file dialog and presses its accept button, as a user would.
kit::test::ModalAnswerer::Answer chooseFile(const QString &path, QStringList *filtersSeen = nullptr,
                                            QString *titleSeen = nullptr)
{
    // Captures by value, because the answer runs after chooseFile has returned. The strings behind
    // the two pointers belong to the test and must live until the dialog has been answered.
    return [=](QWidget *w) {
        auto *fd = qobject_cast<QFileDialog *>(w);
        QVERIFY(fd);
        // Read before the click, while the dialog is still open.
        if (filtersSeen)
            *filtersSeen = fd->nameFilters();
        if (titleSeen)
            *titleSeen = fd->windowTitle();
        // The object names are those inside Qt's own file dialog, so this finds nothing in a
        // native one.
        auto *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(path);   // typing would open the name completer's pop-up
        auto *box = fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(box);
        QPushButton *accept = box->button(QDialogButtonBox::Open);
        // A save dialog has no Open button, so the first lookup gives null there.
        if (!accept)
            accept = box->button(QDialogButtonBox::Save);
        QVERIFY(accept);
        accept->click();
    };
}

// Makes a one-byte file. A failed QVERIFY leaves only this helper, and the calling test runs on,
// though it is marked as failed.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

class TstCommonDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filterConversion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one pair") << "MP3 Files|*.mp3" << QStringList{"MP3 Files (*.mp3)"};
        // A description that already shows its pattern does not get it a second time.
        QTest::newRow("description shows pattern")
            << "lis Files (*.lis)|*.lis" << QStringList{"lis Files (*.lis)"};
        QTest::newRow("two pairs") << "Text|*.txt|All|*.*"
                                   << QStringList{"Text (*.txt)", "All (*.*)"};
        QTest::newRow("pair with pattern list")
            << "Pictures|*.bmp;*.jpg" << QStringList{"Pictures (*.bmp *.jpg)"};
        // Without a "|" the whole text is one list of patterns, which becomes a single filter with
        // no description.
        QTest::newRow("bare pattern list")
            << "*.bmp;*.jpg;*.gif;*.wmf;*.cur;*.ico"
            << QStringList{"*.bmp *.jpg *.gif *.wmf *.cur *.ico"};
        QTest::newRow("bare single pattern") << "*.bmp" << QStringList{"*.bmp"};
        QTest::newRow("empty") << "" << QStringList{};
        // The third part has no partner and is dropped; the complete pair before it stays.
        QTest::newRow("description without pattern")
            << "Text|*.txt|Lonely" << QStringList{"Text (*.txt)"};
        // Splits into "Nothing", "", "Text", "*.txt": the empty second part still counts as a
        // pattern, so the pairs stay in step and just the first is dropped.
        QTest::newRow("empty pattern") << "Nothing||Text|*.txt" << QStringList{"Text (*.txt)"};
        // Empty items between or after semicolons vanish and leave no extra spaces.
        QTest::newRow("stray separators") << "*.a;;*.b;" << QStringList{"*.a *.b"};
    }
    void filterConversion()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(CommonDialog::nameFilters(filter), expected);
    }

    // A bare pattern list must really restrict what the dialog lists.
    void barePatternsApplyInDialog()
    {
        QTemporaryDir dir;
        touch(dir.filePath("a.bmp"));
        touch(dir.filePath("b.jpg"));
        touch(dir.filePath("c.txt"));
        CommonDialog cd;
        cd.Filter = QStringLiteral("*.bmp;*.jpg");
        // Nothing else in the test points the dialog at the temporary folder.
        cd.FileName = dir.filePath("a.bmp");
        QStringList listed;
        kit::test::ModalAnswerer answer;
        answer.then([&](QWidget *w) {
            auto *fd = qobject_cast<QFileDialog *>(w);
            QVERIFY(fd);
            QTRY_VERIFY(fd->findChild<QAbstractItemView *>(QStringLiteral("listView")));
            auto *view = fd->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            // The file system model loads in the background, so the count is retried until it
            // settles. Three files exist and c.txt must be hidden, which leaves 2. Rows are
            // counted under the view's root, the folder on show.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
            for (int r = 0; r < 2; ++r)
                listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            fd->reject();
        });
        // The answer rejects the dialog and CancelError is off, hence Closed.
        QCOMPARE(cd.ShowOpen(), Result::Closed);
        // Takes the view's own sort order out of the comparison.
        listed.sort();
        QCOMPARE(listed, QStringList({"a.bmp", "b.jpg"}));
    }

    void okSetsNameAndTitle_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("cancelError");
        QTest::newRow("open") << false << false;
        QTest::newRow("open, cancel error on") << false << true;
        QTest::newRow("save") << true << false;
        QTest::newRow("save, cancel error on") << true << true;
    }
    void okSetsNameAndTitle()
    {
        QFETCH(bool, save);
        QFETCH(bool, cancelError);
        QTemporaryDir dir;
        const QString path = dir.filePath("song one.mp3");
        // Opening needs a file that exists, while saving is tested with a name that does not exist
        // yet.
        if (!save)
            touch(path);
        CommonDialog cd;
        cd.CancelError = cancelError;
        cd.Filter = QStringLiteral("MP3 Files|*.mp3");
        QStringList filters;
        kit::test::ModalAnswerer answer;
        answer.then(chooseFile(path, &filters));
        // CancelError must make no difference to an accepted dialog, so the rows that turn it on
        // expect Ok as well.
        QCOMPARE(save ? cd.ShowSave() : cd.ShowOpen(), Result::Ok);
        QCOMPARE(cd.FileName, path);
        // The title is the name without its folder; the space in it must survive.
        QCOMPARE(cd.FileTitle, QStringLiteral("song one.mp3"));
        QCOMPARE(filters, QStringList{"MP3 Files (*.mp3)"});
        QCOMPARE(cd.CancelError, cancelError);
    }

    void cancelKeepsName_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("expected");
        // Rows differ in the result alone: whatever the mode or starting name, the members must
        // come out as they went in.
        QTest::newRow("open, empty name")
            << false << false << "" << int(Result::Closed);
        QTest::newRow("open, cancel error") << false << true << "" << int(Result::Cancelled);
        QTest::newRow("save, default name")
            << true << false << "mylist.lis" << int(Result::Closed);
        QTest::newRow("save, default name, cancel error")
            << true << true << "mylist.lis" << int(Result::Cancelled);
    }
    void cancelKeepsName()
    {
        QFETCH(bool, save);
        QFETCH(bool, cancelError);
        QFETCH(QString, before);
        QFETCH(int, expected);
        CommonDialog cd;
        cd.CancelError = cancelError;
        cd.FileName = before;
        // Unlike any FileName in the rows, so a title rebuilt from the name on cancel would show.
        cd.FileTitle = QStringLiteral("older.lis");
        kit::test::ModalAnswerer answer;
        answer.cancel();
        QCOMPARE(int(save ? cd.ShowSave() : cd.ShowOpen()), expected);
        // Shows that a dialog really opened and was cancelled; a call that returned at once would
        // leave 0.
        QCOMPARE(answer.log().answered, 1);
        QCOMPARE(cd.FileName, before);
        QCOMPARE(cd.FileTitle, QStringLiteral("older.lis"));
        QCOMPARE(cd.CancelError, cancelError);
    }

    // A cancel after an earlier OK must not hand back the earlier choice as a new one.
    void cancelAfterOkIsNoChoice()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.mp3");
        touch(path);
        CommonDialog cd;
        kit::test::ModalAnswerer answer;
        // Two answers for two calls: the first picks the file, the second cancels.
        answer.then(chooseFile(path)).cancel();
        QCOMPARE(cd.ShowOpen(), Result::Ok);
        QCOMPARE(cd.ShowOpen(), Result::Closed);
        QCOMPARE(cd.FileName, path);   // kept, as the member rule says; the result tells
    }

    // A caller that tests for the file itself gets a typed name of a missing file.
    void openOfAMissingName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("none.bmp");
        CommonDialog cd;
        // Lets the missing name through; openRefusesMissingFile covers the case where it is left
        // unset.
        cd.AcceptMissingFile = true;
        kit::test::ModalAnswerer answer;
        answer.then(chooseFile(path));
        QCOMPARE(cd.ShowOpen(), Result::Ok);
        // The queued answer was used, so the result came from the dialog.
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(cd.FileName, path);
        QCOMPARE(cd.FileTitle, QStringLiteral("none.bmp"));
    }

    // Save over an existing file: the dialog itself asks nothing.
    void saveAsksNoOverwriteQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("mylist.lis");
        touch(path);
        CommonDialog cd;
        cd.FileName = QStringLiteral("mylist.lis");
        kit::test::ModalAnswerer answer;
        // The Yes is a spare, there to answer an overwrite question if one opened. It must stay
        // unused: one answer given, one still pending.
        answer.then(chooseFile(path)).pressButton(QMessageBox::Yes);
        QCOMPARE(cd.ShowSave(), Result::Ok);
        QCOMPARE(answer.log().answered, 1);
        QCOMPARE(answer.pending(), 1);
        QCOMPARE(cd.FileName, path);
    }

    // The open dialog takes no name of a file that is not there; a cancel then ends it.
    void openRefusesMissingFile()
    {
        QTemporaryDir dir;
        CommonDialog cd;
        cd.CancelError = true;
        // Starts as true, so the check below fails unless the answer really saw a disabled button.
        bool openEnabled = true;
        kit::test::ModalAnswerer answer;
        answer.then([&](QWidget *w) {
            auto *fd = qobject_cast<QFileDialog *>(w);
            QVERIFY(fd);
            fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(dir.filePath("missing.mp3"));
            auto *box = fd->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            // A disabled button is what keeps the missing name from being accepted, so the dialog
            // has to be rejected to end it.
            openEnabled = box->button(QDialogButtonBox::Open)->isEnabled();
            fd->reject();
        });
        QCOMPARE(cd.ShowOpen(), Result::Cancelled);
        QVERIFY(!openEnabled);
        // The typed name must not leak into the member after the cancel.
        QVERIFY(cd.FileName.isEmpty());
    }

    void titleKeptBetweenUses()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.lis");
        touch(path);
        CommonDialog cd;
        QString first, second, third;
        kit::test::ModalAnswerer answer;
        answer.then(chooseFile(path, nullptr, &first))
            .then(chooseFile(path, nullptr, &second))
            .then(chooseFile(path, nullptr, &third));
        // Save, open, save: the title is set once, after the first call. The first dialog shows a
        // default title, and the third must still show the set one though another kind of dialog
        // came between.
        QCOMPARE(cd.ShowSave(), Result::Ok);
        cd.DialogTitle = QStringLiteral("Load PlayList.");
        QCOMPARE(cd.ShowOpen(), Result::Ok);
        QCOMPARE(cd.ShowSave(), Result::Ok);
        QVERIFY(!first.isEmpty());
        QVERIFY(first != QStringLiteral("Load PlayList."));
        QCOMPARE(second, QStringLiteral("Load PlayList."));
        QCOMPARE(third, QStringLiteral("Load PlayList."));
    }

    void colour_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<int>("result");
        // Red 0x12, green 0x34, blue 0x56 is 0x00563412.
        QTest::newRow("ok") << true << false << 0x00563412u << int(Result::Ok);
        QTest::newRow("ok, cancel error on") << true << true << 0x00563412u << int(Result::Ok);
        // A cancel leaves the starting colour, although CancelError changes the result.
        QTest::newRow("cancel") << false << false << 0x000000FFu << int(Result::Closed);
        QTest::newRow("cancel, cancel error on")
            << false << true << 0x000000FFu << int(Result::Cancelled);
    }
    void colour()
    {
        QFETCH(bool, ok);
        QFETCH(bool, cancelError);
        QFETCH(uint, expected);
        QFETCH(int, result);
        CommonDialog cd;
        // Red sits in the low byte, so this is pure red. Reading the dialog's colour before
        // changing it shows that the member was passed in with the right byte order.
        cd.Color = 0x000000FFu;   // red
        cd.CancelError = cancelError;
        QColor preselected;
        kit::test::ModalAnswerer answer;
        answer.then([&](QWidget *w) {
            auto *d = qobject_cast<QColorDialog *>(w);
            QVERIFY(d);
            preselected = d->currentColor();
            if (ok) {
                // With the low byte as red, these three components come back as 0x00563412.
                d->setCurrentColor(QColor(0x12, 0x34, 0x56));
                d->accept();
            } else {
                d->reject();
            }
        });
        QCOMPARE(int(cd.ShowColor()), result);
        QCOMPARE(preselected, QColor(Qt::red));
        QCOMPARE(uint(cd.Color), expected);
    }
};

QTEST_MAIN(TstCommonDialog)
#include "tst_commondialog.moc"
