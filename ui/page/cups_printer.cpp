#include "page/cups_printer.h"

#include "page/printed_page.h"
#include "print/cups_submission.h"

#include <QPageSize>

namespace orthavel {

namespace {

QPageSize qtPageSize(PaperSize paper)
{
    switch (paper) {
    case PaperSize::Letter:
        return QPageSize(QPageSize::Letter);
    case PaperSize::Legal:
        return QPageSize(QPageSize::Legal);
    case PaperSize::A4:
        break;
    }
    return QPageSize(QPageSize::A4);
}

} // namespace

PrintOutcome CupsPrinter::print(QWidget* window, const PrintJob& job)
{
    const PrintResult result =
        submitToDefaultPrinter(job.title.toStdString(), [&](PaperSize paper) {
            return renderPdf(window, job, qtPageSize(paper)).toStdString();
        });
    switch (result.failure) {
    case PrintFailure::None:
        return {true, {}};
    case PrintFailure::NoLibrary:
        return {false, tr("The print service's library (libcups) is not installed.")};
    case PrintFailure::NoDefaultPrinter:
        return {false, tr("No default printer is set up.")};
    case PrintFailure::Unreachable:
        return {false, tr("The print service cannot be reached.")};
    case PrintFailure::PageNotPrepared:
        return {false, tr("The page could not be prepared.")};
    case PrintFailure::Refused:
        break;
    }
    const QString said = result.serviceAnswer.empty()
                             ? tr("no reason given")
                             : QString::fromStdString(result.serviceAnswer);
    return {false, tr("The print service answered: %1").arg(said)};
}

} // namespace orthavel
