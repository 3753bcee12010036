#include "picprint.h"

#include "core/printsettings.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quillon {

bool printPicture(QPrinter &printer, const QImage &picture, int copies, int16_t quality, double leftCm,
                  double topCm, QString *why)
{
    const QPrinterInfo info(printer);
    const int dpi = resolutionForQuality(quality, info.isNull() ? QList<int>() : info.supportedResolutions());
    if (dpi > 0)
        printer.setResolution(dpi);
    printer.setCopyCount(copies);
    // A printer that cannot make copies itself gets the page once per copy.
    const int pages = printer.supportsMultipleCopies() ? 1 : copies;
    if (!printer.supportsMultipleCopies())
        printer.setCopyCount(1);
    // The distances count from the printable area, so the page margins are the printer's own
    // (Qt starts every printer with 10 pt margins of its choosing).
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());

    QPainter p;
    if (!p.begin(&printer)) {
        *why = QStringLiteral("The printer did not accept the print job.");
        return false;
    }
    const int res = printer.resolution();
    const QRectF target(centimetresToDots(leftCm, res), centimetresToDots(topCm, res),
                        naturalSizeInDots(picture.width(), res), naturalSizeInDots(picture.height(), res));
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            p.end();
            *why = QStringLiteral("The printer did not take page %1 of %2.").arg(page + 1).arg(pages);
            return false;
        }
        if (!picture.isNull())
            p.drawImage(target, picture);
    }
    if (!p.end() || printer.printerState() == QPrinter::Error) {
        *why = QStringLiteral("The printer reported an error; the picture may not have been printed.");
        return false;
    }
    return true;
}

} // namespace quillon
