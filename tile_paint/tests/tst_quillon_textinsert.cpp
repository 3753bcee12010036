// Text insertion: the dial's angle, the rotated text on a picture, and the text window
// driven with the mouse, from its toolbar tool to Undo.
#include "quillontest.h"
#include "modal.h"

#include "core/angledial.h"
#include "core/rotatedtext.h"
#include "ui/canvasview.h"
#include "ui/frminstext.h"
#include "ui/frmmain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace quillon;
namespace t = quillon::test;
using kit::test::ModalAnswerer;

namespace {

// Colours are packed as 0x00BBGGRR, with red in the lowest byte. That is why 0x0000FF is red here
// and 0xFF0000 further down is blue.
constexpr uint32_t Red = 0x0000FF;

// The box around every pixel that is not the background, and whether all of them are `ink`.
struct Ink
{
    // It starts as a null rectangle and stays null when the picture holds no ink, so its edges
    // mean something only once count is above zero.
    QRect box;
    int count = 0;
    // It stays true on a blank picture, since no pixel ever contradicts it. A test that relies on
    // it therefore has to check count as well.
    bool onlyInk = true;
};
// Reads the picture pixel by pixel. The default background is white, so even a single smoothed
// grey pixel at a letter's edge counts as ink and clears onlyInk.
Ink inkOf(const PictureBox &b, uint32_t ink, uint32_t background = White)
{
    Ink out;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // point() gives a signed value. The cast makes it comparable with the unsigned colours
            // without a sign mismatch.
            const uint32_t c = uint32_t(b.point(x, y));
            if (c == background)
                continue;
            // Uniting with a null rectangle yields the other one, so the first ink pixel sets the
            // box and later ones only widen it. QRect's right() and bottom() are the last pixels
            // inside, not one past them.
            out.box |= QRect(x, y, 1, 1);
            ++out.count;
            out.onlyInk = out.onlyInk && c == ink;
        }
    return out;
}

// One named family for all the measuring tests, because the expected heights, widths and pixel
// counts depend on the design of the font.
QString family()
{
    return QStringLiteral("DejaVu Sans");
}

} // namespace

class TstTextInsert : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The dial is 93 units wide with its centre at 46.5, y grows downwards and angles run
    // counter-clockwise from the right. For (73, 20) the offsets are 26.5 right and 26.5 up, which
    // makes 45. For (46, 8) they are 0.5 left and 38.5 up, about 90.7, so 91 is expected. For (85,
    // 47) the point is just below the horizontal, about 359.3, and the result is 359 rather than a
    // negative angle.
    void dialAngle_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("angle");
        QTest::newRow("start point") << 93.0 << 46.5 << 0;
        QTest::newRow("up right") << 73.0 << 20.0 << 45;
        QTest::newRow("up left") << 20.0 << 20.0 << 135;
        QTest::newRow("down right") << 73.0 << 73.0 << 315;
        QTest::newRow("nearly up") << 46.0 << 8.0 << 91;
        QTest::newRow("nearly right") << 85.0 << 47.0 << 359;
        QTest::newRow("left") << 10.0 << 46.5 << 180;
        QTest::newRow("straight up") << 46.5 << 10.0 << 90;
        QTest::newRow("straight down") << 46.5 << 80.0 << 270;
        QTest::newRow("down left") << 20.0 << 73.0 << 225;
        // The centre has no direction, so the expected 0 is a convention that must hold without an
        // error.
        QTest::newRow("the centre") << 46.5 << 46.5 << 0;
    }
    void dialAngle()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, angle);
        // The namespace is spelled out because this slot has the same name and would hide the free
        // function.
        QCOMPARE(quillon::dialAngle(x, y), angle);
    }

    void textStartsAtTheCellCorner_data()
    {
        QTest::addColumn<int>("angle");
        QTest::newRow("0") << 0;
        QTest::newRow("90") << 90;
        QTest::newRow("180") << 180;
        QTest::newRow("270") << 270;
    }
    void textStartsAtTheCellCorner()
    {
        QFETCH(int, angle);
        PictureBox box;
        box.setSize(300, 300);
        // The start point is the middle of the 300 by 300 picture, so the text has 150 pixels to
        // run in whichever direction it is turned.
        const int x = 150, y = 150, h = 40;
        // The three colour bytes all differ, so swapping red and blue on the way to the canvas
        // would show up as foreign ink.
        PrintRotatedText(box, QStringLiteral("MMMM"), x, y, false, false, false, int16_t(h), 0, int16_t(angle), 400,
                         family(), 0x00C08040u);
        const Ink ink = inkOf(box, 0x00C08040u);
        // This comes before the other checks because a blank picture would pass the colour check
        // below.
        QVERIFY(ink.count > 100);
        QVERIFY2(ink.onlyInk, "smoothed or other colours on the canvas");
        // The cell lies on the side of the baseline where the text's top is: below it at 0,
        // right of it at 90 (the baseline runs up), above at 180, left at 270.
        const QRect cell = [&] {
            // The longer side of the ink is the run of the text, whether it is written across or
            // up and down.
            const int len = ink.box.width() > ink.box.height() ? ink.box.width() : ink.box.height();
            switch (angle) {
            case 0: return QRect(x, y, len + 4, h);
            case 90: return QRect(x, y - len - 4, h, len + 4);
            // The extra pixel in width and height takes in column x and row y themselves. With y =
            // 150 and h = 40 the cell covers rows 110 to 150.
            case 180: return QRect(x - len - 4, y - h, len + 5, h + 1);
            default: return QRect(x - h, y, h + 1, len + 4);
            }
        }();
        // One pixel of slack on each side allows for rounding when the glyphs are turned.
        QVERIFY2(cell.adjusted(-1, -1, 1, 1).contains(ink.box),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.box.x()).arg(ink.box.y())
                                .arg(ink.box.width()).arg(ink.box.height())));
        // Capital M reaches from about the cap height to the baseline: the ink begins near
        // the corner along the baseline.
        const int along = angle == 0 ? ink.box.left() - x : angle == 90 ? y - ink.box.bottom()
                        : angle == 180 ? x - ink.box.right() : ink.box.top() - y;
        // The value is the gap between the start point and the nearest ink, measured in the
        // writing direction: rightwards at 0, upwards at 90, leftwards at 180 and downwards at
        // 270. A negative gap would mean that the text starts before its corner, while up to 6
        // pixels are left for the blank space beside the M.
        QVERIFY2(along >= 0 && along <= 6, qPrintable(QString::number(along)));
    }

    // A positive height stands for the whole cell, ascent plus descent, and not for the pixel size
    // of the font. The tolerance of 1.5 covers the rounding of font sizes.
    void heightIsTheCellHeight()
    {
        for (int h : {12, 22, 60}) {
            const QFont f = textToolFont(family(), h, 0, false, false, false);
            const QFontMetricsF fm(f);
            QVERIFY2(std::abs(fm.ascent() + fm.descent() - h) <= 1.5,
                     qPrintable(QStringLiteral("%1 for %2").arg(fm.ascent() + fm.descent()).arg(h)));
        }
        // A negative height is the character height without the leading: the pixel size.
        QCOMPARE(textToolFont(family(), -30, 0, false, false, false).pixelSize(), 30);
    }

    void widthStretchesTheFont()
    {
        // Measures ten letters drawn at the left edge, so the ink width is about ten times the
        // width of a character. The picture is 600 wide to hold the widest case, about 240,
        // without cutting it off.
        auto inkWidth = [](int width) {
            PictureBox box;
            box.setSize(600, 60);
            PrintRotatedText(box, QStringLiteral("xxxxxxxxxx"), 0, 0, false, false, false, 30, int16_t(width), 0,
                             400, family(), 0);
            return inkOf(box, 0).box.width();
        };
        // Width 0 asks for the font's own proportions, so nothing more than visible ink is
        // expected of it.
        const int own = inkWidth(0), narrow = inkWidth(8), wide = inkWidth(24);
        QVERIFY(own > 0);
        // Ten characters of the average width given.
        QVERIFY2(std::abs(narrow - 80) <= 16 && std::abs(wide - 240) <= 40,
                 qPrintable(QStringLiteral("%1 and %2").arg(narrow).arg(wide)));
        // The ratio is checked apart from the sizes because their tolerances are loose: 96 and 200
        // would both pass above, yet their ratio is only about 2.1 where 24 to 8 asks for 3.
        QVERIFY(wide > 2.6 * narrow && wide < 3.4 * narrow);
    }

    void stylesAndWeights()
    {
        // The tool's weights use the same scale as QFont, from 100 for thin to 900 for the
        // heaviest, so 700 has to arrive as Bold.
        QCOMPARE(textToolFont(family(), 20, 700, false, false, false).weight(), QFont::Bold);
        QCOMPARE(textToolFont(family(), 20, 100, false, false, false).weight(), QFont::Thin);
        // Weight 0 leaves the family's default.
        QCOMPARE(textToolFont(family(), 20, 0, false, false, false).weight(), QFont(family()).weight());
        const QFont f = textToolFont(family(), 20, 0, true, true, true);
        QVERIFY(f.italic() && f.underline() && f.strikeOut());

        // Text, position and height are the same in each call, so a difference in the count can
        // come only from the weight or the underline.
        auto inkCount = [](int weight, bool underline) {
            PictureBox box;
            box.setSize(200, 50);
            PrintRotatedText(box, QStringLiteral("Hello"), 2, 2, underline, false, false, 30, 0, 0, weight,
                             family(), 0);
            return inkOf(box, 0).count;
        };
        QVERIFY(inkCount(900, false) > inkCount(400, false));
        QVERIFY(inkCount(400, true) > inkCount(400, false));
    }

    // Underlining is switched on here on purpose: with no characters the line has no length, and
    // not even a stray dot may appear.
    void emptyTextDrawsNothing()
    {
        PictureBox box;
        box.setSize(40, 40);
        PrintRotatedText(box, QString(), 5, 5, true, false, true, 20, 0, 0, 400, family(), 0);
        QCOMPARE(inkOf(box, 0).count, 0);
    }

    // Qt Test runs this before each test function and each data row, so every case starts with a
    // new window and a blank picture. The shared state is built first because the window is
    // constructed on a reference to it.
    void init()
    {
        m_misc = std::make_unique<ModMisc>();
        m_misc->picMain.setSize(32, 32);
        m_form = std::make_unique<frmInsText>(*m_misc, nullptr);
        m_form->show();
        // The window has to be on screen before mouse events are sent to it. If the wait fails
        // here, Qt Test skips the test function itself.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    // Takes things down in the reverse order of init, so the window never outlives the state it
    // refers to. It runs after a failed test too.
    void cleanup()
    {
        m_form.reset();
        m_misc.reset();
    }

    void loadsWithItsValues()
    {
        frmInsText &f = *m_form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Insert Text"));
        QCOMPARE(f.size(), QSize(486, 269));
        QCOMPARE(f.txtText->text(), QStringLiteral("Text"));
        // The list runs from 2 to 150 without gaps, so entry i reads i + 2: entry 0 is "2", entry
        // 20 is "22" and entry 148 is "150".
        QCOMPARE(f.cboHeight->count(), 149);
        QCOMPARE(f.cboHeight->itemText(0), QStringLiteral("2"));
        QCOMPARE(f.cboHeight->itemText(148), QStringLiteral("150"));
        QCOMPARE(f.cboHeight->currentText(), QStringLiteral("22"));
        QCOMPARE(f.cboWidth->currentText(), QStringLiteral("22"));
        QStringList weights;
        for (int i = 0; i < f.cboBold->count(); ++i)
            weights << f.cboBold->itemText(i);
        QCOMPARE(weights, (QStringList{"Heavy", "Extrabold", "Bold", "Semibold", "Medium", "Normal", "Light",
                                       "Extralight", "Thin"}));
        QCOMPARE(f.cboBold->currentText(), QStringLiteral("Normal"));
        const QStringList families = QFontDatabase::families();
        // The second family is the one selected at the start, so at least two must be installed
        // for the checks below to make sense.
        QVERIFY(families.size() >= 2);
        QCOMPARE(f.cboFonts->count(), families.size());
        QCOMPARE(f.cboFonts->currentIndex(), 1);
        QCOMPARE(f.cboFonts->currentText(), families.at(1));
        QVERIFY(!f.DialLocked);
        // The pointer rests at the right end of the horizontal through the centre, the same point
        // as the first row of the dial data, and that gives angle 0.
        QCOMPARE(f.AngleX, 93.0);
        QCOMPARE(f.AngleY, 46.5);
        QCOMPARE(f.angle(), 0);
        QCOMPARE(f.dialBox().size(), QSize(93, 93));
        QCOMPARE(f.dialBox().point(80, 46), int32_t(Red)); // the pointer at rest, to the right
        // Push buttons and check boxes share a list as plain widgets. The loop casts them to
        // QAbstractButton, the common base that has text().
        const QList<QPair<QWidget *, const char *>> captions{
            {f.cmdDrawPrev, "Draw Preview"}, {f.cmdDrawPic, "Draw in the pic"}, {f.cmdCancel, "Cancel"},
            {f.chbItalic, "Italic"}, {f.chbUnderlined, "Underlined"}, {f.chbStrikeout, "Strikeout"}};
        for (const auto &c : captions)
            QCOMPARE(qobject_cast<QAbstractButton *>(c.first)->text(), QLatin1String(c.second));
        const QList<QPair<QLabel *, const char *>> labels{{f.lblAngle, "Angle:"}, {f.lblPreview, "Preview:"},
            {f.lblText, "Text:"}, {f.lblWeight, "Weight"}, {f.lblH, "Height:"}, {f.lblWidth, "Width"},
            {f.lblFonts, "Fonts:"}};
        for (const auto &l : labels)
            QCOMPARE(l.first->text(), QLatin1String(l.second));
        // One row along the bottom: weight, height, width, fonts.
        QVERIFY(f.cboBold->x() < f.cboHeight->x() && f.cboHeight->x() < f.cboWidth->x()
                && f.cboWidth->x() < f.cboFonts->x());
        QCOMPARE(f.cboBold->y(), f.cboFonts->y());
    }

    // Walks the dial through its two states. While it is free the pointer follows the mouse. A
    // press fixes the angle at that point and locks the dial, and the next press only releases it.
    // Single pixels along the expected pointer line show where it is drawn.
    void dialFollowsLocksAndUnlocks()
    {
        CanvasView *dial = m_form->picAngle;
        PictureBox &box = m_form->dialBox();
        t::move(dial, QPoint(46, 8));
        QCOMPARE(box.point(46, 20), int32_t(Red)); // the pointer follows, up
        // This pixel was red while the pointer rested on the right, so the old line must have been
        // wiped and not just drawn over.
        QVERIFY(box.point(80, 46) != int32_t(Red));
        t::press(dial, Qt::LeftButton, QPoint(46, 8));
        t::release(dial, Qt::LeftButton, QPoint(46, 8));
        QVERIFY(m_form->DialLocked);
        // The press was at (46, 8), half a unit left of the vertical, hence 91 and not 90.
        QCOMPARE(m_form->angle(), 91);
        // An unlocked dial would turn to 225 here.
        t::move(dial, QPoint(20, 73));
        QCOMPARE(box.point(46, 20), int32_t(Red)); // locked: nothing moves
        QCOMPARE(m_form->angle(), 91);
        // The second click unlocks without changing the angle, any button.
        t::press(dial, Qt::RightButton, QPoint(20, 73));
        QVERIFY(!m_form->DialLocked);
        QCOMPARE(m_form->angle(), 91);
        t::move(dial, QPoint(73, 73));
        QVERIFY(box.point(46, 20) != int32_t(Red));
        // (60, 60) lies on the diagonal from the centre to (73, 73).
        QCOMPARE(box.point(60, 60), int32_t(Red));
        t::press(dial, Qt::LeftButton, QPoint(73, 73));
        QCOMPARE(m_form->angle(), 315);
    }

    // Previews are drawn on top of one another, so several settings can be compared, and a click
    // on the preview box wipes them all.
    void previewsPileUpUntilAClick()
    {
        // Text is drawn in the foreground colour. Setting it to black lets the helper be called
        // with ink 0.
        m_misc->ForeCol = 0x000000;
        PictureBox &preview = m_form->previewBox();
        QTest::mouseClick(m_form->cmdDrawPrev, Qt::LeftButton);
        const Ink first = inkOf(preview, 0);
        QVERIFY(first.count > 0);
        QVERIFY(first.onlyInk);
        // "Text" written horizontally from the centre of the box.
        const int cx = int(std::nearbyint(preview.width() / 2.0)), cy = int(std::nearbyint(preview.height() / 2.0));
        QVERIFY(first.box.left() >= cx && first.box.left() <= cx + 4);
        // The cell is 22 high, the size the window starts with, and its top lies on the centre
        // line.
        QVERIFY(first.box.top() >= cy && first.box.bottom() <= cy + 22);
        QVERIFY(m_form->isVisible());

        m_form->txtText->setText(QStringLiteral("Below"));
        // One press is enough to turn the dial and lock it; the test sends no move beforehand.
        t::press(m_form->picAngle, Qt::LeftButton, QPoint(46, 80)); // straight down
        QTest::mouseClick(m_form->cmdDrawPrev, Qt::LeftButton);
        const Ink both = inkOf(preview, 0);
        QVERIFY(both.box.contains(first.box));
        // "Below" now runs downwards, so the ink must reach well past the one line of "Text". The
        // check before this one shows that the first preview is still there.
        QVERIFY(both.box.bottom() > first.box.bottom() + 20);

        QTest::mouseClick(m_form->picTest, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(inkOf(preview, 0).count, 0);
    }

    void badSizesAreReported_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        // The tail begins with the closing quote, so a row supplies only the opening part and the
        // text as typed: big becomes The height "big" is not valid, and so on.
        const QString tail = QStringLiteral("\" is not valid: type in a whole number from -32768 to 32767.");
        QTest::newRow("height a word") << "big" << "22" << QStringLiteral("The height \"big") + tail;
        QTest::newRow("height not whole") << "22.5" << "22" << QStringLiteral("The height \"22.5") + tail;
        QTest::newRow("height past 16 bits") << "40000" << "22" << QStringLiteral("The height \"40000") + tail;
        QTest::newRow("width empty") << "22" << "" << QStringLiteral("The width \"") + tail;
        // One below the smallest 16-bit value, -32768. The 40000 of the height row lies past the
        // upper end, 32767.
        QTest::newRow("width past 16 bits") << "22" << "-32769" << QStringLiteral("The width \"-32769") + tail;
    }
    void badSizesAreReported()
    {
        QFETCH(QString, height);
        QFETCH(QString, width);
        QFETCH(QString, message);
        m_form->cboHeight->setEditText(height);
        m_form->cboWidth->setEditText(width);
        // Both buttons must refuse the same input. Each gets its own answerer, so the log holds
        // exactly one message per click.
        for (QPushButton *b : {m_form->cmdDrawPrev, m_form->cmdDrawPic}) {
            // The answer has to be queued before the click, because the message box is modal and
            // the click does not return until it is closed.
            ModalAnswerer answers;
            answers.pressButton(QMessageBox::Ok);
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(answers.pending(), 0);
            QCOMPARE(answers.log().texts, QStringList{message});
            QCOMPARE(answers.log().titles, QStringList{QStringLiteral("Error")});
        }
        // A refused size leaves both the preview and the real picture untouched, and the window
        // stays open so that the entry can be corrected.
        QCOMPARE(inkOf(m_form->previewBox(), 0).count, 0);
        QCOMPARE(inkOf(m_misc->picMain, 0).count, 0);
        QVERIFY(m_form->isVisible());
    }

    void typedSizesAndWeights()
    {
        // The size lists only offer suggestions: 300 is beyond the last entry, and the blanks
        // around it are ignored.
        m_form->cboHeight->setEditText(QStringLiteral(" 300 "));
        m_form->cboWidth->setEditText(QStringLiteral("-7"));
        // An unknown weight is no error, unlike a bad size. It is read as 0, the value that leaves
        // the weight to the font.
        m_form->cboBold->setEditText(QStringLiteral("Fat"));
        auto s = m_form->readSettings();
        QVERIFY(s);
        QCOMPARE(s->height, int16_t(300));
        QCOMPARE(s->width, int16_t(-7));
        QCOMPARE(s->weight, 0);
        // Entry 2 is "Bold" in the list from "Heavy" down to "Thin", so the weight must become
        // 700.
        m_form->cboBold->setCurrentIndex(2);
        m_form->chbItalic->setChecked(true);
        s = m_form->readSettings();
        QCOMPARE(s->weight, 700);
        QVERIFY(s->italic && !s->underline && !s->strikeout);
        QCOMPARE(s->fontName, m_form->cboFonts->currentText());
    }

    void textToolWritesIntoTheCanvasAndUndoTakesItAway()
    {
        // The directory is declared before the window, so it is removed only after the window is
        // gone.
        QTemporaryDir dir;
        frmMain w{kit::KitPaths(dir.path())};
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QAction *>(QStringLiteral("cmInsertText"))->trigger();
        QCOMPARE(w.misc().CurTool, int16_t(10));
        w.misc().ForeCol = 0xFF0000; // blue
        const QImage before = w.misc().picMain.image();

        // The queued steps are used up in order, one for each modal window that opens: the first
        // press draws, the second only looks and cancels.
        ModalAnswerer answers;
        answers.then([](QWidget *d) {
            auto *f = qobject_cast<frmInsText *>(d);
            QVERIFY(f);
            f->txtText->setText(QStringLiteral("W"));
            f->cboHeight->setCurrentIndex(10); // "12"
            f->cboWidth->setEditText(QStringLiteral("0"));
            // The mark is put back before the click that ends the dialog, because the same window
            // object returns for the next step.
            f->setProperty("kitTestAnswered", false);
            QTest::mouseClick(f->cmdDrawPic, Qt::LeftButton);
        });
        QString textAgain;
        answers.then([&](QWidget *d) {
            auto *f = qobject_cast<frmInsText *>(d);
            textAgain = f->txtText->text();
            f->setProperty("kitTestAnswered", false);
            QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        });
        t::press(w.canvasView(), Qt::LeftButton, QPoint(4, 6));
        t::release(w.canvasView(), Qt::LeftButton, QPoint(4, 6));
        // The press returns only after the modal window has closed, so the text is already on the
        // canvas here. One answer is used and the second step still waits.
        QCOMPARE(answers.log().answered, 1);
        QCOMPARE(answers.log().titles.first(), QStringLiteral("Insert Text"));
        const Ink ink = inkOf(w.misc().picMain, 0xFF0000);
        QVERIFY(ink.count > 5);
        QVERIFY(ink.onlyInk);
        // The text starts at the pressed point (4, 6): the ink begins at most 2 pixels to the
        // right of it and stays within the 12 rows of the cell.
        QVERIFY(ink.box.left() >= 4 && ink.box.left() <= 6);
        QVERIFY(ink.box.top() >= 6 && ink.box.bottom() <= 6 + 12);

        // The window kept its state; Cancel leaves the canvas.
        const QImage drawn = w.misc().picMain.image();
        t::press(w.canvasView(), Qt::LeftButton, QPoint(20, 20));
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(textAgain, QStringLiteral("W"));
        QCOMPARE(w.misc().picMain.image(), drawn);

        // Undo gives back the canvas of the press that opened the window, before the text.
        ModalAnswerer again;
        again.then([](QWidget *d) {
            QTest::mouseClick(qobject_cast<frmInsText *>(d)->cmdDrawPic, Qt::LeftButton);
        });
        t::press(w.canvasView(), Qt::LeftButton, QPoint(10, 10));
        QCOMPARE(again.pending(), 0);
        QVERIFY(w.misc().picMain.image() != drawn);
        // Only the last text may go: the picture must equal the one with the first "W", not the
        // blank canvas.
        w.findChild<QAction *>(QStringLiteral("cmUndo"))->trigger();
        QCOMPARE(w.misc().picMain.image(), drawn);
    }

    // Closing by the close box differs from Cancel: the window is thrown away, so the next press
    // shows the starting text again and not "changed".
    void closeBoxGivesAFreshWindow()
    {
        QTemporaryDir dir;
        frmMain w{kit::KitPaths(dir.path())};
        w.show();
        w.misc().CurTool = 10;
        ModalAnswerer answers;
        answers.then([](QWidget *d) {
            auto *f = qobject_cast<frmInsText *>(d);
            f->txtText->setText(QStringLiteral("changed"));
            f->close();
        });
        QString text;
        answers.then([&](QWidget *d) {
            text = qobject_cast<frmInsText *>(d)->txtText->text();
            d->close();
        });
        t::press(w.canvasView(), Qt::LeftButton, QPoint(3, 3));
        t::press(w.canvasView(), Qt::LeftButton, QPoint(3, 3));
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(text, QStringLiteral("Text"));
        QCOMPARE(inkOf(w.misc().picMain, 0).count, 0);
    }

    void fewerThanTwoFontsIsReported_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::newRow("one") << QStringList{family()};
        QTest::newRow("none") << QStringList();
    }
    void fewerThanTwoFontsIsReported()
    {
        QFETCH(QStringList, fonts);
        // The message comes up while the window is being constructed, so the answer must be
        // waiting before that line.
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        // The third argument takes the place of the system's font list, which lets the test run on
        // machines with many fonts.
        frmInsText form(*m_misc, nullptr, fonts);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().titles, QStringList{QStringLiteral("Error")});
        QVERIFY(answers.log().texts.first().startsWith(QStringLiteral("This system offers fewer than two fonts")));
        // The window still works, with what there is.
        QCOMPARE(form.cboFonts->count(), fonts.size());
        // value(0) gives an empty string for an empty list instead of failing, and that matches a
        // combo box without entries.
        QCOMPARE(form.cboFonts->currentText(), fonts.value(0));
        form.show();
        QTest::mouseClick(form.cmdDrawPrev, Qt::LeftButton);
        QVERIFY(inkOf(form.previewBox(), 0).count > 0);
    }

private:
    // Declared before the window so that it is destroyed after it, the same order that cleanup
    // keeps.
    std::unique_ptr<ModMisc> m_misc;
    std::unique_ptr<frmInsText> m_form;
};

// Provides main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstTextInsert)
#include "tst_quillon_textinsert.moc"
