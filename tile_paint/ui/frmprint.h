#pragma once

#include "formdialog.h"

#include <QPrinter>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;

class QPushButton;
class QRadioButton;
class QSlider;

namespace quillon {

class ModMisc;

// The print window: copies, quality and the picture's distances from the top and the left
// of the page; prints the canvas at its natural size on one page.
class frmPrint : public FormDialog
{
    Q_OBJECT
public:
    // Gives the printer to print on, or nothing with the reason.
    using PrinterSource = std::function<std::unique_ptr<QPrinter>(QString *why)>;
    // The system's default printer.
    static std::unique_ptr<QPrinter> defaultPrinter(QString *why);

    frmPrint(ModMisc &misc, QWidget *owner, PrinterSource printers = &frmPrint::defaultPrinter);

    QGroupBox *fraPQu = nullptr;
    QRadioButton *optBad = nullptr;
    QRadioButton *optGood = nullptr;
    QRadioButton *optBetter = nullptr;
    QRadioButton *optBest = nullptr;
    QRadioButton *optUDef = nullptr;
    QLineEdit *txtDpi = nullptr;
    QLabel *lblDpi = nullptr;
    QLabel *lblTop = nullptr;
    QLabel *lblPix1 = nullptr;
    QLineEdit *txtTop = nullptr;
    QLabel *lblLeft = nullptr;
    QLabel *lblPix2 = nullptr;
    QLineEdit *txtLeft = nullptr;
    QSlider *ctlNumCopies = nullptr;
    QLabel *lblNumCopEx = nullptr;
    QLabel *lblNumCop = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;

    // The quality value of the chosen option (the typed resolution for "User defined:").
    int16_t quality() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void formLoad();
    void numCopiesClick();
    void print();

    ModMisc &m;
    PrinterSource m_printers;
};

} // namespace quillon
