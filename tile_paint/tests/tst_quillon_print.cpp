// Printing: the print window's controls and checks, and real prints to PDF files and through
// a print scheduler of the test's own, rendered back with pdftoppm to see where the picture landed.
#include "quillontest.h"
#include "modal.h"
#include "printscheduler.h"

#include "core/printsettings.h"
#include "ui/frmmain.h"
#include "ui/frmprint.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>

using namespace quillon;
namespace t = quillon::test;
using kit::test::ModalAnswerer;

namespace {

constexpr double MarginMm = 10;
constexpr int RenderDpi = 254; // 100 pixels to the centimetre
// Turns typed centimetres into pixels of a rendered page: 3 cm is expected at pixel 300, counted
// from the edge of the paper and not from the margin.
constexpr double DotsPerCm = RenderDpi / 2.54;

// A PDF printer on A4 handed over with 1 cm margins; its printable area is still the whole page.
frmPrint::PrinterSource pdfPrinter(const QString &file)
{
    // The path is copied into the function because the window calls it later, when it prints, and
    // each call makes a new printer. The pointer argument goes unused here.
    return [file](QString *) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(file);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
        return p;
    };
}

// The pages of a PDF file as pictures at 100 pixels to the centimetre.
QList<QImage> renderPages(const QString &pdf, const QString &dir)
{
    // pdftoppm adds the page number and the ending to this prefix. The folder must hold no pages
    // from an earlier run, or they would be counted too; init() gives each test a new one.
    const QString prefix = QDir(dir).filePath(QStringLiteral("page"));
    // This waits for the program to end. If it fails there are no files, the list comes back empty
    // and the callers' page count check fails.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-png"), pdf, prefix});
    QList<QImage> pages;
    // pdftoppm pads the page numbers to equal length, so sorting by name gives the order of the
    // pages.
    const QStringList names = QDir(dir).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &n : names)
        pages << QImage(QDir(dir).filePath(n));
    return pages;
}

// The box around every dark pixel of a page.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        // The row may be read as QRgb only in a 32-bit format. Other pages are converted and
        // handed to this function again, which happens at row 0, before a pixel has been read.
        if (page.format() != QImage::Format_RGB32 && page.format() != QImage::Format_ARGB32)
            return inkBox(page.convertToFormat(QImage::Format_RGB32));
        // An edge pixel blended with the white paper counts only if its grey is below 128. A page
        // without such pixels gives a null box.
        for (int x = 0; x < page.width(); ++x)
            if (qGray(line[x]) < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

// The tests print in two ways. The form made in init() has a printer source that writes a PDF file
// into the test's folder, while the tests on the print system make a frmPrint without a source,
// which goes to the default printer. The scheduler is started by the first test that needs it and
// shared until cleanupTestCase().
class TstPrint : public QObject
{
    Q_OBJECT
public:
    // Before anything asks for a printer, so this test never prints on the machine's own.
    TstPrint() { qputenv("CUPS_SERVER", QFile::encodeName(m_scheduler.socketPath())); }

private Q_SLOTS:
    void cleanupTestCase()
    {
        // The scheduler is stopped first so that it can write no more files while they are being
        // removed.
        m_scheduler.stop();
        for (const QString &f : std::as_const(m_printed))
            QFile::remove(f);
        // A folder that was there before the run is left alone. rmdir also fails on a folder that
        // is not empty, so files of other jobs are not lost.
        if (!m_hadOutputFolder)
            QDir().rmdir(t::PrintScheduler::outputFolder());
    }

    void copiesCaptionHasTwoDigits_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "01";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "10";
    }
    void copiesCaptionHasTwoDigits()
    {
        QFETCH(int, copies);
        QFETCH(QString, caption);
        QCOMPARE(copiesCaption(copies), caption);
    }

    void resolutionFromQuality_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<int>("dpi");
        // The list is out of order on purpose: draft must give the lowest value, 150, and not the
        // first one, 1200.
        const QList<int> four{1200, 150, 300, 600};
        QTest::newRow("draft: lowest") << -1 << four << 150;
        QTest::newRow("low") << -2 << four << 300;
        QTest::newRow("medium") << -3 << four << 600;
        QTest::newRow("high: highest") << -4 << four << 1200;
        QTest::newRow("one resolution") << -1 << QList<int>{300} << 300;
        // A result of 0 means that no resolution is asked for; a grade can only be turned into one
        // when the list is known.
        QTest::newRow("grade without a list") << -4 << QList<int>() << 0;
        QTest::newRow("a resolution it has") << 300 << four << 300;
        QTest::newRow("a resolution it lacks") << 301 << four << 0;
        // Without a list there is nothing to check a typed resolution against, so it is passed on
        // as it is.
        QTest::newRow("any resolution when unknown") << 301 << QList<int>() << 301;
        QTest::newRow("0 asks for nothing") << 0 << four << 0;
        QTest::newRow("no such grade") << -5 << four << 0;
    }
    void resolutionFromQuality()
    {
        QFETCH(int, quality);
        QFETCH(QList<int>, supported);
        QFETCH(int, dpi);
        QCOMPARE(resolutionForQuality(int16_t(quality), supported), dpi);
    }

    // Runs before each test, so canvas, window and folder are new every time. The canvas is all
    // black, which lets inkBox() find the full extent of the printed picture.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_misc = std::make_unique<ModMisc>();
        m_misc->picMain.setSize(32, 32);
        m_misc->picMain.pixels().fill(Qt::black);
        // The path has to be set before the form is made, because pdfPrinter() takes a copy of it.
        m_pdf = m_dir->filePath(QStringLiteral("out.pdf"));
        m_form = std::make_unique<frmPrint>(*m_misc, nullptr, pdfPrinter(m_pdf));
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }
    void cleanup()
    {
        // The form refers to the ModMisc it was given, so it goes first. The folder goes last, as
        // the printed file lies in it.
        m_form.reset();
        m_misc.reset();
        m_dir.reset();
    }

    void loadsWithItsValues()
    {
        frmPrint &f = *m_form;
        QCOMPARE(f.windowTitle(), QStringLiteral("Print the picture"));
        QCOMPARE(f.size(), QSize(365, 221));
        QCOMPARE(f.fraPQu->title(), QStringLiteral("Print Quality"));
        const QList<QPair<QRadioButton *, const char *>> options{{f.optBad, "Bad Quality"}, {f.optGood, "Good Quality"},
            {f.optBetter, "Better Quality"}, {f.optBest, "Best Quality"}, {f.optUDef, "User defined:"}};
        for (const auto &o : options)
            QCOMPARE(o.first->text(), QLatin1String(o.second));
        QVERIFY(f.optGood->isChecked());
        // The four options stand for the grades -1 to -4, and Good, the one checked at the start,
        // is -2.
        QCOMPARE(f.quality(), int16_t(-2));
        QCOMPARE(f.txtDpi->text(), QString());
        QCOMPARE(f.txtDpi->maxLength(), 4);
        QCOMPARE(f.txtTop->text(), QStringLiteral("3"));
        QCOMPARE(f.txtLeft->text(), QStringLiteral("3"));
        QCOMPARE(f.lblTop->text(), QStringLiteral("Distance from the Top of the page"));
        QCOMPARE(f.lblLeft->text(), QStringLiteral("Distance from the Left of the page"));
        QCOMPARE(f.lblPix1->text(), QStringLiteral("in Centimeters:"));
        QCOMPARE(f.lblPix2->text(), QStringLiteral("in Centimeters:"));
        QCOMPARE(f.lblDpi->text(), QStringLiteral("dpi"));
        QCOMPARE(f.lblNumCopEx->text(), QStringLiteral("Number of copies:"));
        QCOMPARE(f.lblNumCop->text(), QStringLiteral("01"));
        QCOMPARE(f.ctlNumCopies->minimum(), 1);
        QCOMPARE(f.ctlNumCopies->maximum(), 10);
        QCOMPARE(f.ctlNumCopies->value(), 1);
        QCOMPARE(f.ctlNumCopies->pageStep(), 5);
        QCOMPARE(f.cmdPrint->text(), QStringLiteral("Print"));
        QCOMPARE(f.cmdCancel->text(), QStringLiteral("Cancel"));
    }

    void copiesLabelFollowsOnlyAClick()
    {
        QSlider *s = m_form->ctlNumCopies;
        // Drag the handle to the right end with the mouse.
        const QPoint from(8, s->height() / 2), to(s->width() - 2, s->height() / 2);
        // The value is 1, so the handle sits at the left end, where the press has to land for a
        // drag.
        t::press(s, Qt::LeftButton, from);
        t::move(s, to, Qt::LeftButton);
        t::release(s, Qt::LeftButton, to);
        QCOMPARE(s->value(), 10);
        QCOMPARE(m_form->lblNumCop->text(), QStringLiteral("10"));
        // The keyboard moves the slider but not the label.
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Left);
        QTest::keyClick(s, Qt::Key_Left);
        QTest::keyClick(s, Qt::Key_Left);
        QCOMPARE(s->value(), 7);
        // The label is meant to lag behind here: three key presses took the slider from 10 to 7
        // and the caption still says 10.
        QCOMPARE(m_form->lblNumCop->text(), QStringLiteral("10"));
        const QPoint here = s->rect().center();
        t::press(s, Qt::LeftButton, QPoint(s->width() * 6 / 10, here.y()));
        t::release(s, Qt::LeftButton, QPoint(s->width() * 6 / 10, here.y()));
        // Which value a click at six tenths of the width leads to depends on the widget style, so
        // the label is compared with whatever value the slider now has.
        QCOMPARE(m_form->lblNumCop->text(), copiesCaption(s->value()));
    }

    void numberChecks_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<bool>("userDpi");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<QString>("message");
        QTest::newRow("left empty") << "" << "3" << false << "" << "Type in a number, LEFT.";
        // Both fields are wrong, yet one message is expected, so the checks run in the order left,
        // top, dpi and stop at the first failure.
        QTest::newRow("left a word") << "abc" << "x" << false << "" << "Type in a number, LEFT.";
        QTest::newRow("top a word") << "1.5" << "top" << false << "" << "Type in a number, TOP.";
        QTest::newRow("dpi empty") << "3" << "3" << true << "" << "Type in a valid number, DPI.";
        // That the message is about the dpi shows that -2 and 1e1 pass as numbers. The dpi field
        // is looked at only when the user defined option is chosen.
        QTest::newRow("dpi a word") << "-2" << "1e1" << true << "hi" << "Type in a valid number, DPI.";
    }
    void numberChecks()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(bool, userDpi);
        QFETCH(QString, dpi);
        QFETCH(QString, message);
        m_form->txtLeft->setText(left);
        m_form->txtTop->setText(top);
        m_form->txtDpi->setText(dpi);
        if (userDpi)
            m_form->optUDef->setChecked(true);
        // The answer has to be waiting before the click, because the click does not return while
        // the message box is open.
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(m_form->cmdPrint, Qt::LeftButton);
        // Nothing left to answer means that the message box did appear.
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts, QStringList{message});
        QCOMPARE(answers.log().titles, QStringList{QStringLiteral("Error")});
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->txtLeft->text(), left);
        QVERIFY(!QFile::exists(m_pdf));
    }

    void qualityOfTheOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("dpi");
        QTest::addColumn<int>("quality");
        QTest::newRow("bad") << "optBad" << "" << -1;
        QTest::newRow("good") << "optGood" << "" << -2;
        QTest::newRow("better") << "optBetter" << "" << -3;
        QTest::newRow("best") << "optBest" << "" << -4;
        QTest::newRow("300 dpi") << "optUDef" << "300" << 300;
        // A tie goes to the even neighbour, so 72.5 becomes 72 and not 73. The text just fits the
        // four characters the field takes.
        QTest::newRow("rounded half to even") << "optUDef" << "72.5" << 72;
        // A number too large for 16 bits becomes 0, which resolutionForQuality() treats as no
        // request.
        QTest::newRow("past 16 bits") << "optUDef" << "9e99" << 0;
        // A typed grade is not told apart from a chosen one: -3 means the same as the Better
        // option.
        QTest::newRow("a grade typed") << "optUDef" << "-3" << -3;
    }
    void qualityOfTheOptions()
    {
        QFETCH(QString, option);
        QFETCH(QString, dpi);
        QFETCH(int, quality);
        // The button is looked up by its object name, which therefore has to stay equal to the
        // member's name.
        m_form->findChild<QRadioButton *>(option)->setChecked(true);
        m_form->txtDpi->setText(dpi);
        QCOMPARE(m_form->quality(), int16_t(quality));
    }

    void printsAtTheTypedDistancesToAPdfFile_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("option");
        QTest::newRow("defaults") << "3" << "3" << 1 << "optGood";
        QTest::newRow("the corner") << "0" << "0" << 1 << "optBest";
        QTest::newRow("decimals") << "1.5" << "4.25" << 1 << "optBad";
        QTest::newRow("three copies at 300 dpi") << "2" << "5" << 3 << "optUDef";
    }
    void printsAtTheTypedDistancesToAPdfFile()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(int, copies);
        QFETCH(QString, option);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed (scripts/install-deps.sh installs it)");
        m_form->txtLeft->setText(left);
        m_form->txtTop->setText(top);
        // The text is set for each row but matters only where the option is optUDef.
        m_form->txtDpi->setText(QStringLiteral("300"));
        m_form->findChild<QRadioButton *>(option)->setChecked(true);
        m_form->ctlNumCopies->setValue(copies);
        QTest::mouseClick(m_form->cmdPrint, Qt::LeftButton);
        // A hidden window means that the job was accepted; after a refusal it stays open.
        QVERIFY(!m_form->isVisible());

        const QList<QImage> pages = renderPages(m_pdf, m_dir->path());
        // The copies come out as repeated pages in a single file.
        QCOMPARE(pages.size(), copies);
        // The canvas prints at 96 pixels to the inch, so 32 pixels are a third of an inch, or
        // about 84.7 pixels on the rendered page.
        const double side = 32.0 / 96 * 2.54 * DotsPerCm; // about 0.85 cm
        const double x = left.toDouble() * DotsPerCm;
        const double y = top.toDouble() * DotsPerCm;
        for (const QImage &page : pages) {
            const QRect ink = inkBox(page);
            // Two pixels are 0.2 mm. The row with both distances at 0 expects the ink at the very
            // corner of the paper, although the printer was handed over with margins of 1 cm.
            QVERIFY2(std::abs(ink.left() - x) <= 2 && std::abs(ink.top() - y) <= 2,
                     qPrintable(QStringLiteral("picture at %1,%2").arg(ink.left()).arg(ink.top())));
            QVERIFY2(std::abs(ink.width() - side) <= 2 && std::abs(ink.height() - side) <= 2,
                     qPrintable(QStringLiteral("picture %1 by %2").arg(ink.width()).arg(ink.height())));
        }
    }

    void refusedJobIsReportedAndTheDialogStays()
    {
        m_form.reset();
        // The folder in this path does not exist, so the printer cannot open its output and the
        // job fails at the start.
        m_form = std::make_unique<frmPrint>(*m_misc, nullptr,
                                            pdfPrinter(m_dir->filePath(QStringLiteral("no/such/folder/out.pdf"))));
        m_form->show();
        m_form->txtLeft->setText(QStringLiteral("2"));
        m_form->optBest->setChecked(true);
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(m_form->cmdPrint, Qt::LeftButton);
        QCOMPARE(answers.pending(), 0);
        // The message ends here without a reason, whereas a refusal by a print queue adds one
        // after a colon.
        QCOMPARE(answers.log().texts, QStringList{QStringLiteral("The printer did not accept the print job.")});
        QVERIFY(m_form->isVisible());
        QCOMPARE(m_form->txtLeft->text(), QStringLiteral("2"));
        QVERIFY(m_form->optBest->isChecked());
    }

    void noPrinterIsReported()
    {
        // Qt runs the slots in the order they are declared, and the scheduler is first started by
        // a test further down. Placed after those, this test would find the scheduler's queue and
        // skip.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("this machine has a printer; the test would print on it");
        frmPrint form(*m_misc, nullptr);
        form.show();
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts, QStringList{QStringLiteral("No printer is installed, so nothing was printed.")});
        QVERIFY(form.isVisible());
    }

    // As users print: the default printer is a PDF queue of the test's own print scheduler.
    void printsThroughThePrintSystem_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("dpi");
        // The print system has three grades: 3 for draft, 4 for normal and 5 for high. Good and
        // Better therefore both go out as 4 and differ only in their resolution.
        QTest::addColumn<QString>("jobQuality");    // the job's print-quality, "-" for none
        QTest::addColumn<QString>("jobResolution"); // the printer's resolution choice, "-" for none
        // The PDF printer's resolutions: 150, 300, 600, 1200 and 2400 dpi.
        QTest::newRow("defaults") << "3" << "3" << 1 << "optGood" << "" << "4" << "300dpi";
        QTest::newRow("the corner, two copies") << "0" << "0" << 2 << "optBest" << "" << "5" << "2400dpi";
        QTest::newRow("decimals, draft") << "1.5" << "4.25" << 1 << "optBad" << "" << "3" << "150dpi";
        // The grades are spread over the whole list and not counted from its start: with five
        // resolutions Better is the fourth, 1200, while with four it is the third.
        QTest::newRow("three copies, better") << "2" << "5" << 3 << "optBetter" << "" << "4" << "1200dpi";
        // A typed resolution is sent alone, without a grade.
        QTest::newRow("a resolution typed") << "3" << "3" << 1 << "optUDef" << "600" << "-" << "600dpi";
        // The printer has no 301 dpi, so neither setting is sent, but the job is still printed and
        // checked like the others.
        QTest::newRow("a resolution it lacks") << "3" << "3" << 1 << "optUDef" << "301" << "-" << "-";
    }
    void printsThroughThePrintSystem()
    {
        QFETCH(QString, left);
        QFETCH(QString, top);
        QFETCH(int, copies);
        QFETCH(QString, option);
        QFETCH(QString, dpi);
        QFETCH(QString, jobQuality);
        QFETCH(QString, jobResolution);
        if (const QString why = schedulerMissing(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // This is asked after schedulerMissing() has started the scheduler.
        if (!m_scheduler.makesFiles())
            QSKIP("the PDF printer (cups-pdf) makes its files only under a print scheduler started as root");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed (scripts/install-deps.sh installs it)");
        t::PrintScheduler::Job job;
        printOnTheDefaultPrinter(left, top, copies, option, dpi, &job);
        // A failed check in a helper returns from the helper alone, so the test has to ask and
        // stop itself; job would otherwise be read without having been filled.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(job.copies, copies);
        QCOMPARE(job.quality, jobQuality);
        QCOMPARE(job.resolution, jobResolution);
        QString pdf;
        findPrintedFile(job, &pdf);
        if (QTest::currentTestFailed())
            return;
        const QList<QImage> pages = renderPages(pdf, m_dir->path());
        QCOMPARE(pages.size(), copies);
        // A 64 by 48 picture at 96 pixels to the inch: 1.693 by 1.270 cm; all within 0.05 cm.
        const double tolerance = 0.05 * DotsPerCm;
        // The tolerance is 5 pixels. The width follows from 64 / 96 * 2.54 = 1.693 cm, about 169
        // pixels, and the height from 48 in the same way.
        for (const QImage &page : pages) {
            const QRect ink = inkBox(page);
            QVERIFY2(std::abs(ink.left() - left.toDouble() * DotsPerCm) <= tolerance
                         && std::abs(ink.top() - top.toDouble() * DotsPerCm) <= tolerance,
                     qPrintable(QStringLiteral("picture at %1, %2 cm").arg(ink.left() / DotsPerCm).arg(ink.top() / DotsPerCm)));
            QVERIFY2(std::abs(ink.width() - 1.693 * DotsPerCm) <= tolerance
                         && std::abs(ink.height() - 1.270 * DotsPerCm) <= tolerance,
                     qPrintable(QStringLiteral("picture %1 by %2 cm").arg(ink.width() / DotsPerCm).arg(ink.height() / DotsPerCm)));
        }
    }

    void aJobTheQueueRefusesIsTold()
    {
        if (const QString why = schedulerMissing(); !why.isEmpty())
            QSKIP(qPrintable(why));
        const QString queue = QString::fromLatin1(t::PrintScheduler::Queue);
        // admin() gives back an empty text when the command worked.
        QCOMPARE(m_scheduler.admin(QStringLiteral("cupsreject"), {queue}), QString());
        // Counted before the click, so that the last check can show that the refused job left no
        // trace among the finished ones.
        const qsizetype before = m_scheduler.finishedJobs().size();
        frmPrint form(*m_misc, nullptr);
        // The distance, the option and the copies differ from the defaults, so a window that had
        // been reset would be noticed.
        fillIn(form, QStringLiteral("2"), QStringLiteral("3"), 4, QStringLiteral("optBest"), QString());
        ModalAnswerer answers;
        answers.pressButton(QMessageBox::Ok);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        // Taking jobs again before anything can fail, so the tests after this one can print.
        QCOMPARE(m_scheduler.admin(QStringLiteral("cupsaccept"), {queue}), QString());

        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().texts.size(), 1);
        const QString told = answers.log().texts.first();
        // The reason after the colon has to name the queue, which the plain refusal message does
        // not do.
        QVERIFY2(told.startsWith(QStringLiteral("The printer did not accept the print job: ")) && told.contains(queue),
                 qPrintable(told));
        QCOMPARE(answers.log().titles, QStringList{QStringLiteral("Error")});
        QVERIFY(form.isVisible());
        QCOMPARE(form.txtLeft->text(), QStringLiteral("2"));
        QVERIFY(form.optBest->isChecked());
        QCOMPARE(form.ctlNumCopies->value(), 4);
        QCOMPARE(m_scheduler.finishedJobs().size(), before);
    }

    void theToolbarButtonShowsItAndItKeepsItsValues()
    {
        // The main window brings its own print window, so the one from init() is closed first.
        m_form.reset();
        kit::KitPaths paths(m_dir->path());
        frmMain w(paths);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *bar = w.findChild<QToolBar *>(QStringLiteral("ctlToolBar"));
        QWidget *button = bar->widgetForAction(w.findChild<QAction *>(QStringLiteral("cmPrint")));

        ModalAnswerer answers;
        // The three answers belong to the three clicks below, in order. Cancel hides the window
        // and keeps what was typed, so the second opening finds 7 and Better; the close box gives
        // the values up, so the third finds the default 3 again.
        answers.then([](QWidget *d) {
            auto *f = qobject_cast<frmPrint *>(d);
            QVERIFY(f);
            f->txtTop->setText(QStringLiteral("7"));
            f->optBetter->setChecked(true);
            f->setProperty("kitTestAnswered", false); // the same window comes back
            QTest::mouseClick(f->cmdCancel, Qt::LeftButton);
        });
        QString top;
        bool better = false;
        answers.then([&](QWidget *d) {
            auto *f = qobject_cast<frmPrint *>(d);
            top = f->txtTop->text();
            better = f->optBetter->isChecked();
            f->close(); // the close box
        });
        QString afterClose;
        answers.then([&](QWidget *d) {
            afterClose = qobject_cast<frmPrint *>(d)->txtTop->text();
            d->close();
        });
        // Each click returns only when its window has been answered, so the openings cannot
        // overlap.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(answers.log().titles.first(), QStringLiteral("Print the picture"));
        QCOMPARE(top, QStringLiteral("7"));
        QVERIFY(better);
        QCOMPARE(afterClose, QStringLiteral("3"));
    }

private:
    // Why the print scheduler cannot run here; empty when it runs.
    QString schedulerMissing()
    {
        // Each test on the print system comes through here, once per row, so start() is also
        // called while the scheduler is already running.
        const QString why = m_scheduler.start();
        return why.isEmpty() ? why : QStringLiteral("no print scheduler: %1").arg(why);
    }

    // Prints the canvas (64 by 48, black) on the default printer with the values given and
    // waits for the job to end.
    void printOnTheDefaultPrinter(const QString &left, const QString &top, int copies, const QString &option,
                                  const QString &dpi, t::PrintScheduler::Job *job)
    {
        frmPrint form(*m_misc, nullptr);
        fillIn(form, left, top, copies, option, dpi);
        // Taken before the click, since a quick job could otherwise be finished before it is
        // counted and the wait below would never end well.
        const qsizetype before = m_scheduler.finishedJobs().size();
        // One second of slack, because a file time cut to whole seconds could otherwise seem to
        // lie before the start.
        m_printStart = QDateTime::currentDateTime().addSecs(-1);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // The job goes on in the scheduler after the window has closed, so its end is waited for,
        // up to 60 seconds, and the scheduler's log is shown if it does not come.
        QTRY_VERIFY2_WITH_TIMEOUT(m_scheduler.finishedJobs().size() > before, qPrintable(m_scheduler.errorLog()), 60000);
        *job = m_scheduler.finishedJobs().last();
    }

    // Shows the print window for a black 64 by 48 canvas, on the default printer, with these values.
    void fillIn(frmPrint &form, const QString &left, const QString &top, int copies, const QString &option,
                const QString &dpi)
    {
        // The canvas is resized before it is filled, because the columns and rows a resize adds
        // are not black.
        m_misc->picMain.setSize(64, 48);
        m_misc->picMain.pixels().fill(Qt::black);
        form.show();
        form.txtLeft->setText(left);
        form.txtTop->setText(top);
        form.txtDpi->setText(dpi);
        form.findChild<QRadioButton *>(option)->setChecked(true);
        form.ctlNumCopies->setValue(copies);
    }

    // The file the PDF printer made for a job; removed when the test ends.
    void findPrintedFile(const t::PrintScheduler::Job &job, QString *file)
    {
        *file = t::PrintScheduler::outputFile(job.id, m_printStart);
        // The path is checked before it is noted, so cleanupTestCase() gets no empty names to
        // remove.
        QVERIFY2(!file->isEmpty(), qPrintable(QStringLiteral("no file of job %1 in %2")
                                                  .arg(job.id)
                                                  .arg(t::PrintScheduler::outputFolder())));
        m_printed << *file;
    }

    t::PrintScheduler m_scheduler;
    // Set while the test object is being made, before any job is printed, so it tells whether the
    // folder was there already.
    const bool m_hadOutputFolder = QFileInfo::exists(t::PrintScheduler::outputFolder());
    QStringList m_printed;
    // Set by printOnTheDefaultPrinter() and read by findPrintedFile(), which must therefore come
    // second.
    QDateTime m_printStart;
    // Members are destroyed in reverse order, so the form still goes before the ModMisc and the
    // folder if cleanup() has not run.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ModMisc> m_misc;
    std::unique_ptr<frmPrint> m_form;
    QString m_pdf;
};

QTEST_MAIN(TstPrint)
#include "tst_quillon_print.moc"
