/*
 * Lays out the print dialog by hand and turns its fields into one call of printPicture. The
 * constructor creates the controls and then sets the starting values; the Print button checks the
 * typed numbers, copies the canvas without its frame into picPrint, asks the printer source for a
 * printer and prints. The dialog closes as accepted only after a successful print. An event filter
 * on the slider keeps the copies label up to date.
 */
#include "frmprint.h"

#include "core/modmisc.h"
#include "core/printsettings.h"
#include "core/runtime.h"
#include "picprint.h"
#include "ui/dialogs.h"

#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace quillon {

namespace {

// Returns the widget with its own type, so that creating, naming, placing and storing it in a
// typed member fit in one expression.
template <typename W> W *named(W *w, const char *name, const QRect &r)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(r);
    return w;
}

QLabel *label(QWidget *parent, const char *name, const char *caption, int x, int y)
{
    auto *l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The y counts from the top of the group box. Sharing that parent is what makes the radio buttons
// exclude each other.
QRadioButton *option(QWidget *parent, const char *name, const char *caption, int y)
{
    return named(new QRadioButton(QString::fromLatin1(caption), parent), name, QRect(8, y, 124, 20));
}

} // namespace

// Writes the reason only when it returns null, and then always, so why must point to a string.
std::unique_ptr<QPrinter> frmPrint::defaultPrinter(QString *why)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        *why = QStringLiteral("No printer is installed, so nothing was printed.");
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Keeps a reference to misc, which must outlive the dialog. The printer source is a parameter, so
// a caller can supply a different printer without touching the dialog.
frmPrint::frmPrint(ModMisc &misc, QWidget *owner, PrinterSource printers)
    : FormDialog(owner, QStringLiteral("frmPrint"), QStringLiteral("Print the picture"), 5475, 3315), m(misc),
      m_printers(std::move(printers))
{
    fraPQu = named(new QGroupBox(QStringLiteral("Print Quality"), this), "fraPQu", QRect(6, 6, 136, 176));
    optBad = option(fraPQu, "optBad", "Bad Quality", 20);
    optGood = option(fraPQu, "optGood", "Good Quality", 42);
    optBetter = option(fraPQu, "optBetter", "Better Quality", 64);
    optBest = option(fraPQu, "optBest", "Best Quality", 86);
    optUDef = option(fraPQu, "optUDef", "User defined:", 108);
    txtDpi = named(new QLineEdit(fraPQu), "txtDpi", QRect(24, 134, 56, 22));
    // Four characters hold at most 9999 in plain digits, which still fits the int16_t that
    // quality() returns.
    txtDpi->setMaxLength(4);
    txtDpi->setAlignment(Qt::AlignRight);
    lblDpi = label(fraPQu, "lblDpi", "dpi", 86, 137);

    lblTop = label(this, "lblTop", "Distance from the Top of the page", 150, 8);
    lblPix1 = label(this, "lblPix1", "in Centimeters:", 150, 30);
    txtTop = named(new QLineEdit(QStringLiteral("3"), this), "txtTop", QRect(256, 27, 56, 22));
    txtTop->setAlignment(Qt::AlignRight);
    lblLeft = label(this, "lblLeft", "Distance from the Left of the page", 150, 58);
    lblPix2 = label(this, "lblPix2", "in Centimeters:", 150, 80);
    txtLeft = named(new QLineEdit(QStringLiteral("3"), this), "txtLeft", QRect(256, 77, 56, 22));

    lblNumCopEx = label(this, "lblNumCopEx", "Number of copies:", 150, 110);
    lblNumCop = label(this, "lblNumCop", "01", 272, 110);
    ctlNumCopies = named(new QSlider(Qt::Horizontal, this), "ctlNumCopies", QRect(148, 128, 208, 28));
    // The lower end of 1 means that printPicture is never asked for zero copies.
    ctlNumCopies->setRange(1, 10);
    ctlNumCopies->setSingleStep(1);
    ctlNumCopies->setPageStep(5);
    ctlNumCopies->setTickPosition(QSlider::TicksBelow);
    ctlNumCopies->setTickInterval(1);
    ctlNumCopies->installEventFilter(this);

    cmdPrint = named(new QPushButton(QStringLiteral("Print"), this), "cmdPrint", QRect(168, 188, 90, 26));
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", QRect(266, 188, 90, 26));
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrint::print);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because it sets controls that must exist by then.
    formLoad();
}

// Setting the slider does not refresh the label, so the label's initial "01" has to agree with the
// value 1 set here.
void frmPrint::formLoad()
{
    ctlNumCopies->setValue(1);
    optGood->setChecked(true);
}

bool frmPrint::eventFilter(QObject *watched, QEvent *event)
{
    // The label follows the slider only when it is clicked, not when a key moves it.
    if (watched == ctlNumCopies && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The filter runs before the slider handles the release, but the value is already current,
        // since a slider with default tracking updates it during the press and the drag.
        const bool handled = QDialog::eventFilter(watched, event);
        numCopiesClick();
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrint::numCopiesClick()
{
    lblNumCop->setText(copiesCaption(ctlNumCopies->value()));
}

// The buttons are tested in turn, and what is left over is "User defined:", whose text is
// converted. print() checks that text first.
int16_t frmPrint::quality() const
{
    if (optBad->isChecked())
        return QualityDraft;
    if (optGood->isChecked())
        return QualityLow;
    if (optBetter->isChecked())
        return QualityMedium;
    if (optBest->isChecked())
        return QualityHigh;
    return qualityFromDpi(txtDpi->text());
}

// Checks left, then top, then the resolution, and stops at the first bad field, so one click gives
// at most one message.
void frmPrint::print()
{
    if (!kit::isNumeric(txtLeft->text())) {
        kit::errorBox(this, QStringLiteral("Type in a number, LEFT."));
        return;
    }
    if (!kit::isNumeric(txtTop->text())) {
        kit::errorBox(this, QStringLiteral("Type in a number, TOP."));
        return;
    }
    // The resolution field counts only while its option is chosen; otherwise it may stay empty.
    if (optUDef->isChecked() && !kit::isNumeric(txtDpi->text())) {
        kit::errorBox(this, QStringLiteral("Type in a valid number, DPI."));
        return;
    }
    const int16_t q = quality();
    const float left = float(kit::val(txtLeft->text()));
    const float top = float(kit::val(txtTop->text()));
    m.picPrint.setPicture(m.pictureWithoutFrame());

    // The dialog stays open with its values when nothing could be printed.
    QString why;
    // Either step can fill in why. When the source returns no printer, the || skips printPicture,
    // so the null pointer is never dereferenced.
    std::unique_ptr<QPrinter> printer = m_printers(&why);
    if (!printer || !printPicture(*printer, m.picPrint.image(), ctlNumCopies->value(), q, left, top, &why)) {
        kit::errorBox(this, why);
        return;
    }
    accept();
}

} // namespace quillon
