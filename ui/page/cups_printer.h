#pragma once

#include "seams/printer.h"

#include <QCoreApplication>

namespace orthavel {

// The page rendered for the default printer's paper and submitted through the print
// service (see print/cups_submission.h), each failure told in plain words.
class CupsPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(CupsPrinter)

public:
    PrintOutcome print(QWidget* window, const PrintJob& job) override;
};

} // namespace orthavel
