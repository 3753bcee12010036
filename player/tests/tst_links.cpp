/*
 * Opens the links window and the about box from a player and checks their texts, colours, dragging
 * and closing, and that a press on a link hands its address to the desktop's opener. The opener is
 * a script that initTestCase() puts first in PATH. It adds its arguments to the file m_record,
 * which init() removes before each test and pressOpensTheAddress() reads back. Expected addresses
 * come from mp3::linkTable(), whose order matches the window's links array.
 */
#include "mp3test.h"
#include "core/links.h"
#include "ui/form2.h"
#include "ui/frmabout.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using mp3test::Fixture;
using kit::test::readFile;

namespace {

void send(QWidget *target, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton b,
          Qt::MouseButtons bs)
{
    QMouseEvent e(type, QPointF(local), QPointF(global), b, bs, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void hover(QWidget *target, QPoint local = {3, 3})
{
    send(target, QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton);
}

// Presses and drags by 30, 20; gives how far the window moved.
QPoint dragBy(QWidget *window, QWidget *target, QPoint local)
{
    const QPoint start = window->pos();
    // Mapped once, before the window moves. Mapping again after the move would add the window's
    // own motion to the release point.
    const QPoint g = target->mapToGlobal(local);
    send(target, QEvent::MouseButtonPress, local, g, Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseMove, local, g + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, local, g + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    // (30, 20) means that the window followed the mouse, (0, 0) that the target kept the press to
    // itself.
    return window->pos() - start;
}

QColor textColour(QWidget *w)
{
    // QLabel draws plain text in its palette's WindowText colour.
    return w->palette().color(QPalette::WindowText);
}

const QColor Blue(0x00, 0x00, 0xFF), Red(0xFF, 0x00, 0x00);

} // namespace

class TstLinks : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_bin;
    QString m_record;

private Q_SLOTS:
    // The desktop's opener, replaced by one that writes down what it was given.
    void initTestCase()
    {
        m_record = m_bin.filePath(QStringLiteral("opened"));
        const QString script = m_bin.filePath(QStringLiteral("xdg-open"));
        // Each argument goes on a line of its own at the end of the record, so a second opening or
        // an extra argument would show as a further line.
        QVERIFY(kit::test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + m_record.toUtf8()
                                                 + "\"\n"));
        // Without the execute permission a search of PATH would pass the script over.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The script's folder goes in front, so that it is found ahead of an installed xdg-open.
        // The two variables are cleared so that they cannot name a browser to use instead. All
        // this must be done before the first link is pressed.
        qputenv("PATH", m_bin.path().toUtf8() + ':' + qgetenv("PATH"));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    // The script appends, so a record left by one row would be read as part of the next one's.
    void init() { QFile::remove(m_record); }

    void entries()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showLinks();
        mp3::Form2 *f = w->loadedLinks();
        QCOMPARE(f->Label4->text(), QStringLiteral("Select Link to Visit"));
        QCOMPARE(f->Label1->text(),
                 QStringLiteral("Below Are Some Good Mp3 Sites Ihave found WhileSurfing the net."));
        QCOMPARE(f->windowTitle(), QStringLiteral("FrmMp3"));
        // The links from top to bottom. Label14 stands third, between Label3 and Label5; Label4 is
        // the status line and not a link.
        const QStringList names{"Label2", "Label3", "Label14", "Label5", "Label6", "Label7",
                                "Label8", "Label9", "Label10", "Label11", "Label12"};
        for (int i = 0; i < 11; ++i) {
            QLabel *l = f->links[size_t(i)];
            QCOMPARE(l->objectName(), names[i]);
            // The links are 360 twips apart, 24 pixels, so y runs 8, 32, 56 and so on to 248 for
            // the last.
            QCOMPARE(l->y(), (120 + 360 * i) / 15);
            QCOMPARE(textColour(l), Blue);
            const mp3::LinkEntry &e = mp3::linkTable()[size_t(i)];
            QVERIFY(QUrl(e.address).host().endsWith(QStringLiteral("example.com")));
            // The first link shows a name in place of its address; the other ten show the address
            // itself.
            QCOMPARE(l->text(), i == 0 ? mp3::linksSiteName() + QStringLiteral("... (Offers New hits.)")
                                       : e.address);
        }
        QCOMPARE(mp3::linkTable()[2].description, QStringLiteral("New Hits "));
        QCOMPARE(mp3::linkTable()[5].description, mp3::linksSiteName());
    }

    // Any button's press opens the address at once.
    void pressOpensTheAddress_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("button");
        QTest::newRow("first, left") << 0 << int(Qt::LeftButton);
        QTest::newRow("second, right") << 1 << int(Qt::RightButton);
        QTest::newRow("last, middle") << 10 << int(Qt::MiddleButton);
    }
    void pressOpensTheAddress()
    {
        QFETCH(int, entry);
        QFETCH(int, button);
        Fixture fx;
        auto w = fx.makePlayer();
        w->showLinks();
        mp3::Form2 *f = w->loadedLinks();
        QLabel *l = f->links[size_t(entry)];
        const auto b = Qt::MouseButton(button);
        // No release is sent. If a link waited for one, nothing would be recorded and the check
        // below would time out.
        send(l, QEvent::MouseButtonPress, {3, 3}, l->mapToGlobal(QPoint(3, 3)), b, b);
        // The opener is a process of its own, so the record is polled until it holds the address
        // and one line end, and nothing more.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(m_record),
                                  mp3::linkTable()[size_t(entry)].address.toUtf8() + '\n', mp3test::WaitMs);
        QVERIFY(f->isVisible());
    }

    void hoverColoursAndStatusLine()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showLinks();
        mp3::Form2 *f = w->loadedLinks();
        hover(f->links[3]);
        QCOMPARE(textColour(f->links[3]), Red);
        QCOMPARE(f->Label4->text(), QStringLiteral("New Mp3s. Dutch top 40. Us top40"));
        // This point is near the picture's right edge and just below the link. Moving there turns
        // the link blue again, but the status line keeps the last description.
        hover(f->Picture1, QPoint(f->Picture1->width() - 5, f->links[3]->geometry().bottom() + 2));
        QCOMPARE(textColour(f->links[3]), Blue);
        QCOMPARE(f->Label4->text(), QStringLiteral("New Mp3s. Dutch top 40. Us top40"));
        hover(f->links[1]);
        QCOMPARE(f->Label4->text(), QStringLiteral(" Offers Euro hits and Us top 40"));
        // Leaving for the black background reports nothing: the link stays red.
        hover(f, QPoint(2, f->height() - 40));
        QCOMPARE(textColour(f->links[1]), Red);
        // Puts the colours back without any mouse move.
        f->ResetLinkColors();
        QCOMPARE(textColour(f->links[1]), Blue);
    }

    void linksWindowDragAndExit()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showLinks();
        mp3::Form2 *f = w->loadedLinks();
        // The heading and the bare form drag the window; the status line does not.
        QCOMPARE(dragBy(f, f->Label1, {20, 5}), QPoint(30, 20));
        QCOMPARE(dragBy(f, f, {2, f->height() - 40}), QPoint(30, 20));
        QCOMPARE(dragBy(f, f->Label4, {5, 5}), QPoint(0, 0));
        QTest::mouseClick(f->Label13, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // The click hides the window at once, but unloading may come later. It is waited for so
        // that showLinks() has to make a new window, whose status line starts with its first text
        // again.
        QTRY_VERIFY(!w->loadedLinks());
        w->showLinks();
        QCOMPARE(w->loadedLinks()->Label4->text(), QStringLiteral("Select Link to Visit"));
    }

    void aboutBox()
    {
        Fixture fx;
        auto w = fx.makePlayer();
        w->showAbout();
        mp3::frmAbout *a = w->loadedAbout();
        QCOMPARE(a->Label1->text(), QStringLiteral("MP3 Player Adapted For Tessaly"));
        QCOMPARE(a->size(), QSize(297, 220));
        // Unlike the heading of the links window, this label does not drag its window; the
        // background does.
        QCOMPARE(dragBy(a, a->Label1, {30, 30}), QPoint(0, 0));
        QCOMPARE(dragBy(a, a, {5, 5}), QPoint(30, 20));
        w->showAbout();   // shown again: the same box
        QCOMPARE(w->loadedAbout(), a);
        QTest::mouseClick(a->Command1, Qt::LeftButton);
        QVERIFY(!a->isVisible());
    }
};

QTEST_MAIN(TstLinks)
#include "tst_links.moc"
