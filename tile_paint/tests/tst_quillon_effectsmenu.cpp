/*
 * Drives the effects list, the effects menu items and the rotation dialog of a real main window
 * with clicks and keys, then compares the canvas and the undo copy with expected images. Those
 * images come from mirroring with Qt or from calling the core functions on separate data. Each
 * test starts with a new window whose canvas and undo copy hold the same 32 by 32 pattern. Answers
 * to modal dialogs are queued before the action that opens them, since the dialog holds up that
 * action until it is closed.
 */
#include "quillontest.h"

#include "core/effects.h"
#include "core/rotation.h"
#include "core/toolnames.h"
#include "modal.h"
#include "ui/canvasview.h"
#include "ui/frmmain.h"
#include "ui/frmrotate.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>
#include <memory>

using namespace quillon;
namespace t = quillon::test;
using kit::test::ModalAnswerer;

namespace {

// Picks an entry of a list as the user does: open it with a click, walk down to the entry
// and take it with Enter.
void choose(QComboBox *c, int index)
{
    QTest::mouseClick(c, Qt::LeftButton);
    QAbstractItemView *v = c->view();
    // The popup opens asynchronously, so keys sent before it is visible would miss it. A failed
    // check here leaves only this helper; the calling test runs on, though it is already marked as
    // failed.
    QTRY_VERIFY(v->isVisible());
    QCOMPARE(v->currentIndex().row(), c->currentIndex());
    // This walks downwards only. From row 0, entry 5 takes five Down keys; entry 0 takes none, and
    // Enter then picks the current row again.
    for (int i = c->currentIndex(); i < index; ++i)
        QTest::keyClick(v, Qt::Key_Down);
    QTest::keyClick(v, Qt::Key_Return);
}

// Runs `steps` in the rotation dialog once it shows; the dialog may be answered again at
// its next opening.
ModalAnswerer::Answer inRotateDialog(std::function<void(frmRotate *)> steps)
{
    // The steps are captured by value because this function has returned long before the dialog
    // shows.
    return [steps](QWidget *w) {
        auto *d = qobject_cast<frmRotate *>(w);
        QVERIFY(d);
        // The mark sits on the dialog object, which is hidden and reused between openings, so it
        // has to be cleared for the next queued answer to act on it.
        w->setProperty("kitTestAnswered", false);
        steps(d);
    };
}

QPushButton *button(frmRotate *d, const char *name)
{
    return d->findChild<QPushButton *>(QString::fromLatin1(name));
}

void typeAngle(frmRotate *d, const QString &text)
{
    QLineEdit *e = d->angleList()->lineEdit();
    // Selecting first makes the typed text replace the old: over "90", typing "45" gives "45" and
    // not "9045".
    e->selectAll();
    QTest::keyClicks(e, text);
}

} // namespace

class TstEffectsMenu : public QObject
{
    Q_OBJECT
private:
    // One directory serves the windows of all tests and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_w;
    // The reference points into the current window, so it must not be kept beyond cleanup().
    ModMisc &m() { return m_w->misc(); }
    QComboBox *list() { return m_w->effectsList(); }
    void trigger(const char *name) { m_w->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    // The undo copy is taken after the picture is set, so both start out equal. Tests that expect
    // an untouched undo copy rely on this order.
    void picture(const QImage &img)
    {
        m().picMain.setPicture(img);
        m_w->ResetScrollBars();
        m().SaveUndo();
    }

private Q_SLOTS:
    void init()
    {
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir.path()));
        m_w->show();
        // Mouse events and the list's popup need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        picture(t::pattern(32, 32));
    }
    void cleanup() { m_w.reset(); }

    // The entry is the row in the list; the tool is the number expected in CurTool.
    void listEntriesChooseTools_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("tool");
        QTest::newRow("Replace Color") << 4 << 25;
        QTest::newRow("Hammer") << 6 << 20;
        QTest::newRow("Hook") << 7 << 21;
    }
    void listEntriesChooseTools()
    {
        QFETCH(int, entry);
        QFETCH(int, tool);
        const QImage before = m().picMain.image();
        choose(list(), entry);
        QCOMPARE(int(m().CurTool), tool);
        QCOMPARE(m_w->panelText(2), toolName(tool));
        // The list falls back to its title row after a choice, which is also what lets choose()
        // count from row 0 next time.
        QCOMPARE(list()->currentIndex(), 0);
        QCOMPARE(list()->currentText(), QStringLiteral("Effects"));
        QCOMPARE(m().picMain.image(), before);
    }

    void firstEntryDoesNothing()
    {
        const QImage before = m().picMain.image();
        choose(list(), 0);
        QCOMPARE(m().picMain.image(), before);
        QCOMPARE(m().picUndo.image(), before);
        QCOMPARE(int(m().CurTool), 1);
        QCOMPARE(list()->currentIndex(), 0);
    }

    // The list removes a shown selection frame before the effect, so the frame is neither
    // flipped into the picture nor kept in the undo copy.
    void listErasesTheFrameThenFlips()
    {
        // Taken before the frame is drawn, so it shows the picture without it. The frame spans
        // rows 4 to 25, which is off centre: if it were flipped along, its edges would turn up in
        // rows 27 and 6.
        const QImage before = m().picMain.image();
        m().SelX1 = 3;
        m().SelY1 = 4;
        m().SelX2 = 20;
        m().SelY2 = 25;
        m().drawSelectionFrame();
        m().SelVisible = true;
        choose(list(), 1);
        QVERIFY(!m().SelVisible);
        QCOMPARE(m().picMain.image(), before.mirrored(false, true));
        QCOMPARE(m().picUndo.image(), before);
        QCOMPARE(list()->currentIndex(), 0);
    }

    // The two flags are the arguments of QImage::mirrored: horizontal swaps left and right,
    // vertical swaps top and bottom.
    void menuItemsRunTheEffects_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("mnuFlip1") << "mnuFlip1" << false << true;
        QTest::newRow("mnuFlip2") << "mnuFlip2" << true << false;
        QTest::newRow("mnuFlip3") << "mnuFlip3" << true << true;
    }
    void menuItemsRunTheEffects()
    {
        QFETCH(QString, item);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        const QImage before = m().picMain.image();
        trigger(item.toLatin1().constData());
        QCOMPARE(m().picMain.image(), before.mirrored(horizontal, vertical));
    }

    void waveRunsTheBarTwice()
    {
        QList<int> bar;
        // valueChanged fires only when the value differs from the last one, so two counts of 100
        // prove that the bar dropped back between the passes.
        connect(m_w->progressBar(), &QProgressBar::valueChanged, this, [&](int v) { bar << v; });
        const QImage before = m().picMain.image();
        choose(list(), 5);
        QCOMPARE(bar.count(100), 2);
        QCOMPARE(m_w->progressBar()->value(), 0);
        QVERIFY(m().picMain.image() != before);
        QCOMPARE(m().picUndo.image(), before);
        QCOMPARE(list()->currentIndex(), 0);
    }

    void waveWithoutMemoryIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer stops at a failed allocation");
#endif
        const QImage before = m().picMain.image();
        // Only the working size grows, to 4194304 each way or 2^44 cells, so the work arrays
        // cannot be allocated; the picture itself stays 32 by 32.
        m().PicW = m().PicH = 1 << 22;
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        choose(list(), 5);
        QCOMPARE(answers.pending(), 0);
        // value(0) yields an empty text when nothing was logged, so a missing message fails the
        // check instead of reading past the end.
        QVERIFY(answers.log().texts.value(0).contains(QStringLiteral("not enough memory")));
        QCOMPARE(m().picMain.image(), before);
        QCOMPARE(list()->currentIndex(), 0);
    }

    void hammerDrawsOneBurstAtThePress()
    {
        // A second model with the same picture gets a single burst at the press point. The move to
        // (20, 20) must therefore add nothing.
        ModMisc expected;
        expected.picMain.setPicture(m().picMain.image());
        DrawBurst(expected, 10, 12);
        choose(list(), 6);
        t::press(m_w->canvasView(), Qt::LeftButton, QPoint(10, 12));
        t::move(m_w->canvasView(), QPoint(20, 20), Qt::LeftButton);
        t::release(m_w->canvasView(), Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(m().picMain.image(), expected.picMain.image());
        // A burst leaves the pen in the colour of its last spike, so the pen has to match as well.
        QCOMPARE(m().picMain.foreColor(), expected.picMain.foreColor());
    }

    // Every burst of a drag writes the undo copy, so Undo takes back the last one only.
    void hookDragThenUndo()
    {
        ModMisc expected;
        expected.picMain.setPicture(m().picMain.image());
        DrawBurst(expected, 8, 8);
        DrawBurst(expected, 14, 14);
        // The state after the press and the first move, which is what one Undo must bring back. A
        // further burst on release would save the third burst in the undo copy and break this.
        const QImage afterTwo = expected.picMain.image();
        DrawBurst(expected, 20, 20);
        choose(list(), 7);
        QWidget *c = m_w->canvasView();
        t::press(c, Qt::LeftButton, QPoint(8, 8));
        t::move(c, QPoint(14, 14), Qt::LeftButton);
        t::move(c, QPoint(20, 20), Qt::LeftButton);
        t::release(c, Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(m().picMain.image(), expected.picMain.image());
        m_w->editUndo();
        QCOMPARE(m().picMain.image(), afterTwo);
    }

    void rotateEntryOpensTheDialog()
    {
        ModalAnswerer answers;
        answers.then(inRotateDialog([](frmRotate *d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Rotate the Picture"));
            // Both 0 and 360 are entries, which makes 361, and the row number equals the degrees.
            QCOMPARE(d->angleList()->count(), 361);
            QCOMPARE(d->angleList()->itemText(0), QStringLiteral("0"));
            QCOMPARE(d->angleList()->itemText(360), QStringLiteral("360"));
            QCOMPARE(d->angleList()->currentText(), QStringLiteral("90"));
            QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
        }));
        const QImage before = m().picMain.image();
        choose(list(), 8);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(list()->currentIndex(), 0);
        QCOMPARE(m().picMain.image(), before);
        // Cancel hides the dialog but keeps the object, which is how its state can outlast an
        // opening.
        QVERIFY(m_w->rotateDialog() && !m_w->rotateDialog()->isVisible());
    }

    void rotateFromTheMenu()
    {
        // This makes the canvas differ from the undo copy, so the last check can tell a newly
        // taken copy from the old one.
        m().picMain.setPixel(3, 3, 0); // drawn since the last undo copy
        const QImage before = m().picMain.image().copy();
        // Set beforehand so that its clearing by the rotation can be seen.
        m().IsBitmap = true;
        ModalAnswerer answers;
        answers.then(inRotateDialog([](frmRotate *d) { QTest::mouseClick(button(d, "cmdRotate"), Qt::LeftButton); }));
        trigger("mnuRotate");
        QCOMPARE(answers.pending(), 0);
        QVERIFY(!m_w->rotateDialog()->isVisible());
        QImage expected = QImage(32, 32, QImage::Format_RGB32);
        // The rotation writes only points whose source lies inside the picture; the rest must show
        // the window colour, so the target is filled first.
        expected.fill(PictureBox::toRgb(SystemWindowColour));
        RotatePicture(before, expected, angleFromDegrees(90));
        QCOMPARE(m().picMain.image(), expected);
        // Around the centre (16, 16), the point 15 right and 15 up takes its colour from 15 right
        // and 15 down, (31, 31). Row 0 would need source column 32, which is outside.
        QCOMPARE(m().picMain.image().pixel(31, 1), before.pixel(31, 31)); // the right edge is now the top
        QVERIFY(!m().IsBitmap);
        QCOMPARE(m().picUndo.image(), before);
    }

    // The rotation takes the undo copy as every picture command does: Undo right after it
    // gives the picture as the command before left it, not the one before that command.
    void undoAfterRotateKeepsTheCommandBefore_data()
    {
        QTest::addColumn<bool>("invert");
        QTest::newRow("Invert from the filter list") << true;
        QTest::newRow("a pencil stroke") << false;
    }
    void undoAfterRotateKeepsTheCommandBefore()
    {
        QFETCH(bool, invert);
        const QImage original = m().picMain.image().copy();
        if (invert) {
            choose(m_w->filtersList(), 15); // Invert
        } else {
            QWidget *c = m_w->canvasView();
            // Press, two moves and release form one stroke with the tool a new window starts with,
            // and Undo must later give back the whole of it.
            t::press(c, Qt::LeftButton, QPoint(4, 20));
            t::move(c, QPoint(12, 20), Qt::LeftButton);
            t::move(c, QPoint(26, 6), Qt::LeftButton);
            t::release(c, Qt::LeftButton, QPoint(26, 6));
        }
        const QImage changed = m().picMain.image().copy();
        QVERIFY(changed != original);
        // The complement flips the alpha byte too, so both sides are cut to the 24 colour bits.
        if (invert)
            QCOMPARE(changed.pixel(7, 9) & 0xFFFFFFu, ~original.pixel(7, 9) & 0xFFFFFFu);

        ModalAnswerer answers;
        answers.then(inRotateDialog([](frmRotate *d) { QTest::mouseClick(button(d, "cmdRotate"), Qt::LeftButton); }));
        choose(list(), 8); // Rotate
        QCOMPARE(answers.pending(), 0);
        QVERIFY(m().picMain.image() != changed);

        // Undo is clicked on its toolbar button, so the path from button to action is tested as
        // well.
        auto *bar = m_w->findChild<QToolBar *>(QStringLiteral("ctlToolBar"));
        QWidget *undo = bar->widgetForAction(m_w->findChild<QAction *>(QStringLiteral("cmUndo")));
        QVERIFY(undo);
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(m().picMain.image(), changed);
    }

    // Previews are drawn over each other; a typed angle that is no entry does nothing; the
    // dialog keeps its state while hidden and starts afresh after its close box.
    void previewsAndTheDialogsState()
    {
        const QImage canvas = m().picMain.image();
        // Declared outside the answers because the second opening compares its preview with the
        // image stored by the first.
        QImage at90;
        ModalAnswerer answers;
        answers.then(inRotateDialog([&](frmRotate *d) {
            QVERIFY(d->preview().image().allGray()); // white at first
            QTest::mouseClick(button(d, "cmdSmallPrev"), Qt::LeftButton);
            at90 = d->preview().image();
            QCOMPARE(d->preview().size(), QSize(201, 153));
            // The centre of the preview shows the canvas's centre, the turned corner its edge.
            QCOMPARE(at90.pixel(100, 76), canvas.pixel(16, 16));
            // The preview's centre is (100, 76), so this point is 15 to the right, and at 90
            // degrees it reads 15 below the canvas's centre: (16, 31).
            QCOMPARE(at90.pixel(115, 76), canvas.pixel(16, 31)); // right of the centre: from below

            typeAngle(d, QStringLiteral("45.5"));
            // No entry matches 45.5, so neither button may act: the dialog stays open and the
            // preview stays as it was.
            QCOMPARE(d->selectedEntry(), -1);
            QTest::mouseClick(button(d, "cmdSmallPrev"), Qt::LeftButton);
            QTest::mouseClick(button(d, "cmdRotate"), Qt::LeftButton);
            QVERIFY(d->isVisible());
            QCOMPARE(d->preview().image(), at90);

            typeAngle(d, QStringLiteral("45"));
            QTest::mouseClick(button(d, "cmdSmallPrev"), Qt::LeftButton);
            const QImage at45 = d->preview().image();
            QVERIFY(at45 != at90);
            // A corner of the 90-degree square lies outside the source at 45 degrees.
            QCOMPARE(at45.pixel(115, 91), at90.pixel(115, 91));
            // The point is 15 right and 15 down, about 21 from the centre. At 45 degrees that
            // falls along an axis of the source, which reaches only 16, so the old colour remains.
            // Had the preview been cleared first, it would be white here.
            QVERIFY(at45.pixel(115, 91) != qRgb(255, 255, 255));
            QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
        }));
        answers.then(inRotateDialog([&](frmRotate *d) {
            // Cancel ended the first opening, so the angle and the drawn preview are still there.
            QCOMPARE(d->angleList()->currentText(), QStringLiteral("45"));
            QVERIFY(d->preview().image() != at90);
            QVERIFY(!d->preview().image().allGray());
            d->close(); // the close box
        }));
        answers.then(inRotateDialog([&](frmRotate *d) {
            QCOMPARE(d->angleList()->currentText(), QStringLiteral("90"));
            QVERIFY(d->preview().image().allGray());
            QTest::mouseClick(button(d, "cmdCancel"), Qt::LeftButton);
        }));
        trigger("mnuRotate");
        trigger("mnuRotate");
        trigger("mnuRotate");
        QCOMPARE(answers.pending(), 0);
        // Previews draw into the dialog's own box, so three openings leave the canvas as it was.
        QCOMPARE(m().picMain.image(), canvas);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TstEffectsMenu)
#include "tst_quillon_effectsmenu.moc"
