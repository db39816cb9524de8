/*
 * Prints a page on a background thread while the window's thread stays free. print wraps the
 * window in a page-drawing callback and passes it to printPages, which starts one thread per
 * print. That thread finds the default printer and its paper size, queues the drawing to the
 * window's thread, waits in PageHandoff for the PDF, then creates the job and sends the document.
 * The outcome travels back through the same receiver object, so the done callback also runs on the
 * window's thread.
 */
#include "page/cups_printer.h"

#include "page/printed_page.h"
#include "print/cups_submission.h"

#include <QObject>
#include <QPageSize>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>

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

// The page, drawn on the window's thread and handed to the print's.
class PageHandoff {
public:
    void give(std::string pdf)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pdf = std::move(pdf);
        }
        m_given.notify_all();
    }
    // The page once it is given; nothing when a stop comes first.
    std::optional<std::string> take(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        // A page already given wins over a stop, since the wait returns the predicate's value. An
        // empty string counts as given, so a failed drawing still wakes the print's thread.
        if (!m_given.wait(lock, stop, [this] { return m_pdf.has_value(); })) {
            return std::nullopt;
        }
        return std::move(m_pdf);
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_given;
    std::optional<std::string> m_pdf;
};

} // namespace

PrintOutcome printOutcome(const PrintResult& result)
{
    // Refused is the one failure that leaves the switch: with an empty serviceAnswer the text ends
    // "answered: no reason given".
    switch (result.failure) {
    case PrintFailure::None:
        return {true, {}};
    case PrintFailure::NoLibrary:
        return {false, CupsPrinter::tr("The print service's library (libcups) is not installed.")};
    case PrintFailure::NoDefaultPrinter:
        return {false, CupsPrinter::tr("No default printer is set up.")};
    case PrintFailure::Unreachable:
        return {false, CupsPrinter::tr("The print service cannot be reached.")};
    case PrintFailure::NoAnswer:
        return {false, CupsPrinter::tr("The print service did not answer.")};
    case PrintFailure::PageNotPrepared:
        return {false, CupsPrinter::tr("The page could not be prepared.")};
    case PrintFailure::Refused:
        break;
    }
    const QString said = result.serviceAnswer.empty()
                             ? CupsPrinter::tr("no reason given")
                             : QString::fromStdString(result.serviceAnswer);
    return {false, CupsPrinter::tr("The print service answered: %1").arg(said)};
}

struct CupsPrinter::Run {
    std::atomic<bool> finished = false;
    // Last, so that it is stopped and joined before the rest of the run goes.
    std::jthread thread;
};

CupsPrinter::CupsPrinter() : m_receiver(std::make_unique<QObject>()) {}

CupsPrinter::~CupsPrinter()
{
    // All are told at once, then each is waited for.
    for (const auto& run : m_runs) {
        // Clearing alone would stop and join one run at a time, so the waits would add up.
        run->thread.request_stop();
    }
    m_runs.clear();
}

void CupsPrinter::print(QWidget* window, const PrintJob& job, Done done)
{
    printPages(
        job.title,
        [target = QPointer<QWidget>(window), job](const QPageSize& paper) {
            // The window may be destroyed while the printer is being looked up; the QPointer is
            // then null, and the empty array becomes PageNotPrepared.
            return target != nullptr ? renderPdf(target, job, paper) : QByteArray();
        },
        std::move(done));
}

void CupsPrinter::printPages(const QString& title, Pages pages, Done done)
{
    // Erasing a run joins its thread, which is brief here because finished is the last thing the
    // thread sets.
    std::erase_if(m_runs, [](const auto& run) { return run->finished.load(); });
    // Each Run is held by pointer, so the thread's reference to finished stays valid when the
    // vector grows or is compacted.
    Run& run = *m_runs.emplace_back(std::make_unique<Run>());
    QObject* receiver = m_receiver.get();
    // Shared, because the queued drawing may still hold the handoff after a stopped thread has
    // returned.
    auto page = std::make_shared<PageHandoff>();
    run.thread = std::jthread([receiver, page, &finished = run.finished, pages = std::move(pages),
                               title = title.toStdString(),
                               done = std::move(done)](const std::stop_token& stop) {
        PrintSubmission submission(stop);
        PaperSize paper = PaperSize::A4;
        PrintResult result = submission.findDefaultPrinter(paper);
        if (result.failure == PrintFailure::None) {
            // Widgets are drawn on their own thread only.
            QMetaObject::invokeMethod(
                receiver,
                [page, pages, paper] { page->give(pages(qtPageSize(paper)).toStdString()); },
                Qt::QueuedConnection);
            const std::optional<std::string> pdf = page->take(stop);
            if (!pdf) {
                // On this path done is not called.
                finished = true;
                return; // the printer is going
            }
            // No job is created for an empty page, so nothing is left in the queue for it.
            result = pdf->empty() ? PrintResult{PrintFailure::PageNotPrepared, {}}
                                  : submission.createJob(title);
            if (result.failure == PrintFailure::None) {
                result = submission.sendDocument(*pdf);
            }
        }
        QMetaObject::invokeMethod(
            receiver, [done, result] { done(printOutcome(result)); }, Qt::QueuedConnection);
        // The window has its answer; a job left half-made is cancelled in the background,
        // when the service answers again.
        submission.cancelHalfMadeJob();
        finished = true;
    });
}

} // namespace orthavel
