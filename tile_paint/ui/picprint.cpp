#include "picprint.h"

#include "core/printsettings.h"

#include <QLibrary>
#include <QPageLayout>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <optional>

namespace quillon {

namespace {

// The print system's engine takes extra options of the job as name and value pairs under
// this key (its value has stood since Qt 4.2; Qt names it only in a private header).
const auto JobOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The print system's answer to the last request of this thread, when it refused it. The
// library is the one Qt's print support loaded to print; the program is not linked with it,
// so that it starts without it.
std::optional<QString> printSystemRefusal()
{
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError = reinterpret_cast<decltype(&cupsLastError)>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<decltype(&cupsLastErrorString)>(cups.resolve("cupsLastErrorString"));
    if (!lastError || !lastErrorString || lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;
    return QString::fromUtf8(lastErrorString());
}

bool printsThroughPrintSystem(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

void setJobOption(QStringList &options, const QString &name, const QString &value)
{
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == name) {
            options[i + 1] = value;
            return;
        }
    }
    options << name << value;
}

// Qt's resolution shapes only the document it makes; the printer learns the quality from the
// job: a grade as the job's print quality, a resolution as the printer's own resolution choice.
void sendQualityWithTheJob(QPrinter &printer, int16_t quality, int dpi, bool printerListsResolutions)
{
    QPrintEngine *engine = printer.printEngine();
    QStringList options = engine->property(JobOptionsKey).toStringList();
    if (const int grade = jobPrintQuality(quality))
        setJobOption(options, QStringLiteral("print-quality"), QString::number(grade));
    if (dpi > 0 && printerListsResolutions)
        setJobOption(options, QStringLiteral("Resolution"), QStringLiteral("%1dpi").arg(dpi));
    engine->setProperty(JobOptionsKey, options);
}

} // namespace

bool printPicture(QPrinter &printer, const QImage &picture, int copies, int16_t quality, double leftCm,
                  double topCm, QString *why)
{
    const QPrinterInfo info(printer);
    const QList<int> resolutions = info.isNull() ? QList<int>() : info.supportedResolutions();
    const int dpi = resolutionForQuality(quality, resolutions);
    if (dpi > 0)
        printer.setResolution(dpi);
    if (printsThroughPrintSystem(printer))
        sendQualityWithTheJob(printer, quality, dpi, !resolutions.isEmpty());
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
    // Qt hands the page to the print system without looking at the answer (a queue that
    // refuses jobs, say); the answer to that last request is still the library's last status.
    if (printsThroughPrintSystem(printer)) {
        if (const std::optional<QString> refusal = printSystemRefusal()) {
            *why = QStringLiteral("The printer did not accept the print job: %1").arg(*refusal);
            return false;
        }
    }
    return true;
}

} // namespace quillon
