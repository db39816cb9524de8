#pragma once

#include "seams/printer.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

class QObject;

namespace orthavel {

struct PrintResult;

// The page rendered for the default printer's paper and submitted through the print
// service (see print/cups_submission.h), each failure told in plain words. The service
// is spoken to on a thread of each print's own, so that the window goes on while it
// waits; the page is drawn on the window's thread, once the paper is known.
class CupsPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(CupsPrinter)

public:
    CupsPrinter();
    // Stops the prints under way (a step that waits on the service gives up at once) and
    // waits for their threads.
    ~CupsPrinter() override;
    CupsPrinter(const CupsPrinter&) = delete;
    CupsPrinter& operator=(const CupsPrinter&) = delete;

    void print(QWidget* window, const PrintJob& job, Done done) override;
    void printPages(const QString& title, Pages pages, Done done) override;

private:
    struct Run;

    // What the print threads hand to the window's thread goes through this object, which
    // outlives them: whatever is still on its way when the printer goes is dropped with it.
    std::unique_ptr<QObject> m_receiver;
    std::vector<std::unique_ptr<Run>> m_runs;
};

// What a print service's result means for File > Print: printed, or why not in plain words.
PrintOutcome printOutcome(const PrintResult& result);

} // namespace orthavel
