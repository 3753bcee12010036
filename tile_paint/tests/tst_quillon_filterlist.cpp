#include "quillontest.h"

#include "core/filters.h"
#include "ui/frmmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>

#include <memory>

using namespace quillon;
namespace t = quillon::test;

namespace {

constexpr int Blur = 14, Invert = 15;

QImage opaque(const QImage &img)
{
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The filters as the user reaches them: the list on the tools toolbar and the submenu.
class TstFilterList : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<frmMain> m_w;

    ModMisc &misc() { return m_w->misc(); }

    // Opens the list and clicks its entry, as the user does.
    void choose(int index)
    {
        QComboBox *list = m_w->filtersList();
        list->showPopup();
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect r = view->visualRect(view->model()->index(index, 0));
        QVERIFY(r.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTRY_VERIFY(!view->isVisible());
    }
    void showFrame()
    {
        ModMisc &m = misc();
        m.SelX1 = 3, m.SelY1 = 4, m.SelX2 = 20, m.SelY2 = 12;
        m.drawSelectionFrame();
        m.SelVisible = true;
    }

private Q_SLOTS:
    void init()
    {
        m_w = std::make_unique<frmMain>(kit::KitPaths(m_dir.path()));
        m_w->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        misc().picMain.setPicture(t::pattern(32, 32));
        m_w->ResetScrollBars();
    }
    void cleanup() { m_w.reset(); }

    void listAndMenuHoldTheTable()
    {
        QComboBox *list = m_w->filtersList();
        QCOMPARE(list->count(), 19);
        QCOMPARE(list->itemText(0), QStringLiteral("Filters"));
        QCOMPARE(list->itemText(7), QStringLiteral("Darkness"));
        QCOMPARE(list->currentIndex(), 0);
        const QList<QAction *> items = m_w->menu(QStringLiteral("mnuFilters"))->actions();
        QCOMPARE(items.size(), FilterCount);
        QCOMPARE(items.at(6)->objectName(), QStringLiteral("mnuDark"));
        QCOMPARE(items.at(6)->text(), QStringLiteral("Dark"));
        QCOMPARE(items.at(17)->text(), QStringLiteral("Black and White"));
    }

    // Blur from the list on a white tile: the Part's values, the list back at "Filters",
    // the bar back at 0 after it moved, and Undo takes back exactly the one run.
    void blurFromTheList()
    {
        misc().picMain.setPicture(QImage());
        misc().picMain.setSize(32, 32);
        misc().picMain.filledBox(0, 0, 31, 31, 0xFFFFFF);
        m_w->ResetScrollBars();
        misc().SaveUndo();
        const QImage before = opaque(misc().picMain.image());
        QList<int> bar;
        connect(m_w->progressBar(), &QProgressBar::valueChanged, this, [&bar](int v) { bar << v; });
        choose(Blur);
        const PictureBox &pic = misc().picMain;
        QCOMPARE(pic.point(0, 5), 0xFFFFFF);
        QCOMPARE(pic.point(10, 10), 0xE6E6E6);
        QCOMPARE(pic.point(31, 10), 0x999999);
        QCOMPARE(pic.point(31, 31), 0x666666);
        QCOMPARE(m_w->filtersList()->currentIndex(), 0);
        QCOMPARE(m_w->filtersList()->currentText(), QStringLiteral("Filters"));
        QVERIFY(bar.contains(100));
        QCOMPARE(m_w->progressBar()->value(), 0);
        QCOMPARE(opaque(misc().picUndo.image()), before);
        m_w->editUndo();
        QCOMPARE(opaque(misc().picMain.image()), before);
    }

    // From the list, a shown frame is erased before the undo copy is taken: neither the
    // copy nor the result holds it.
    void listErasesTheFrameFirst()
    {
        const QImage picture = opaque(misc().picMain.image());
        showFrame();
        QVERIFY(opaque(misc().picMain.image()) != picture);
        choose(Invert);
        QVERIFY(!misc().SelVisible);
        QImage inverted = picture;
        inverted.invertPixels();
        QCOMPARE(opaque(misc().picMain.image()), inverted);
        QCOMPARE(opaque(misc().picUndo.image()), picture);
    }

    // Entry 0 runs nothing and leaves the undo copy alone.
    void entryZeroDoesNothing()
    {
        misc().picMain.filledBox(0, 0, 5, 5, 0xFF);
        const QImage canvas = opaque(misc().picMain.image());
        const QImage undo = opaque(misc().picUndo.image());
        QVERIFY(canvas != undo);
        choose(0);
        QCOMPARE(opaque(misc().picMain.image()), canvas);
        QCOMPARE(opaque(misc().picUndo.image()), undo);
        QCOMPARE(m_w->filtersList()->currentIndex(), 0);
    }

    // A menu item runs at once and leaves the list and a shown frame as they are.
    void menuItemRunsAtOnce()
    {
        showFrame();
        const QImage framed = opaque(misc().picMain.image());
        m_w->filtersList()->setCurrentIndex(3);
        m_w->item(QStringLiteral("mnuInvert"))->trigger();
        QImage inverted = framed;
        inverted.invertPixels();
        QCOMPARE(opaque(misc().picMain.image()), inverted);
        QVERIFY(misc().SelVisible);
        QCOMPARE(m_w->filtersList()->currentIndex(), 3);
        m_w->editUndo();
        QCOMPARE(opaque(misc().picMain.image()), opaque(misc().pictureWithoutFrame()));
    }

    // The working size bounds the pass: after "Make 32x32" on a larger picture the loops
    // still cover the old size, and nothing outside the canvas is written.
    void workingSizeBoundsThePass()
    {
        misc().picMain.setPicture(t::pattern(40, 40));
        m_w->ResetScrollBars();
        misc().picMain.setSize(32, 32);
        QCOMPARE(misc().PicW, 40);
        m_w->item(QStringLiteral("mnuEmboss"))->trigger();
        QCOMPARE(misc().picMain.size(), QSize(32, 32));
        // The last column of the canvas reads (32, y + 1), outside: R + 129 and so on.
        const QRgb before = t::pattern(40, 40).pixel(31, 5);
        const QRgb after = misc().picMain.image().pixel(31, 5);
        QCOMPARE(qRed(after), std::min(qRed(before) + 129, 255));
        QCOMPARE(qGreen(after), std::min(qGreen(before) + 128, 255));
    }
};

QTEST_MAIN(TstFilterList)
#include "tst_quillon_filterlist.moc"
