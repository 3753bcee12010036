// The about box: the scrolling title, its background, and what Back and the close box do.
#include "quillontest.h"
#include "modal.h"

#include "ui/frmabout.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillon;
using kit::test::ModalAnswerer;

// The first two cases use the form alone. The third reaches it through the main window's menu
// item, where its lifetime shows: Back hides the object, closing removes it from the window's
// children.
class TstAbout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTitleRampAndScroller()
    {
        frmAbout f(nullptr);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("About Quillon Pro 2.1"));
        QCOMPARE(f.size(), QSize(224, 165));
        QVERIFY(f.txtScroll->isReadOnly());
        QCOMPARE(f.txtScroll->y(), 0);
        QCOMPARE(f.img1->size(), QSize(144, 96));
        QVERIFY(f.img1->hasScaledContents());
        QVERIFY(!f.img1->pixmap().isNull());
        QCOMPARE(f.cmdBack->text(), QStringLiteral("Back"));
        QCOMPARE(f.cmdBack->geometry().bottom(), f.height() - 1);
        QCOMPARE(f.timScroll->interval(), 30);
        QVERIFY(f.timScroll->isActive());
        // The ramp: the colour value is the column, red for the first 256 columns.
        const QImage shot = f.grab().toImage();
        // Column 223 is the last of the 224, so red runs from 0 to 223 here and stays short of
        // 255.
        for (int x : {0, 10, 30, 200, 223})
            QCOMPARE(shot.pixelColor(x, 60), QColor(x, 0, 0));
    }

    void titleScrollsOneCharacterATick()
    {
        frmAbout f(nullptr);
        f.timScroll->stop();
        const QString full = frmAbout::FullTitle;
        QCOMPARE(full, QString(20, u' ') + QStringLiteral("Quillon Pro 2.1") + QString(20, u' '));
        QCOMPARE(f.Banner, full);
        QStringList shown;
        // The title is 55 characters (20 + 15 + 20), so 112 ticks cover two whole rounds and two
        // more. Tick 55 leaves it empty and tick 56 shows it less its first character, which is
        // why the whole title is not among the texts shown.
        for (int i = 0; i < 2 * full.size() + 2; ++i) {
            f.timScrollTimer();
            shown << f.txtScroll->text();
        }
        QCOMPARE(shown.at(0), full.mid(1));
        QCOMPARE(shown.at(1), full.mid(2));
        QCOMPARE(shown.at(full.size() - 1), QString()); // empty for one tick
        QCOMPARE(shown.at(full.size()), full.mid(1)); // then round again
        QVERIFY(!shown.contains(full));
    }

    void backHidesItAndTheScrollingGoesOn()
    {
        QTemporaryDir dir;
        frmMain w{kit::KitPaths(dir.path())};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ModalAnswerer answers;
        answers.then([](QWidget *d) {
            auto *f = qobject_cast<frmAbout *>(d);
            QVERIFY(f);
            // Fewer than 52 of the 55 characters left means at least four timer ticks have passed.
            QTRY_VERIFY(f->txtScroll->text().size() < frmAbout::FullTitle.size() - 3);
            // The same object is shown and answered a second time below, so this property goes
            // back to false before Back is clicked.
            f->setProperty("kitTestAnswered", false);
            QTest::mouseClick(f->cmdBack, Qt::LeftButton);
        });
        w.item(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(answers.pending(), 0);
        auto *f = w.findChild<frmAbout *>();
        QVERIFY(f);
        QVERIFY(!f->isVisible());
        QVERIFY(f->timScroll->isActive());
        const QString hidden = f->Banner;
        QTRY_VERIFY(f->Banner != hidden);

        // Shown again it goes on where it stands; the close box unloads it.
        QString shownAgain;
        answers.then([&](QWidget *d) {
            shownAgain = qobject_cast<frmAbout *>(d)->Banner;
            d->close();
        });
        w.item(QStringLiteral("mnuAbout"))->trigger();
        QCOMPARE(answers.pending(), 0);
        // A new form starts with the whole title, as the case above checks, and no tick restores
        // it; a different text proves this is the hidden form again.
        QVERIFY(shownAgain != frmAbout::FullTitle);
        QVERIFY(!w.findChild<frmAbout *>());
    }
};

QTEST_MAIN(TstAbout)
#include "tst_quillon_about.moc"
