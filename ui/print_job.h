#pragma once

#include <QCoreApplication>
#include <QPageSize>
#include <QString>

class QWidget;

namespace orthavel {

// Whether the page went to the print service and, when it did not, why in plain words.
struct PrintOutcome {
    bool printed = false;
    QString reason;
};

// Prints an image of a window as it looks now.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(QWidget* window, const QString& jobTitle) = 0;
};

// Draws the window's widgets onto one PDF page at print resolution, so text stays
// sharp, scaled to fit the printable area with its proportions kept, and centred.
bool renderToPdf(QWidget* window, const QString& pdfPath, const QPageSize& pageSize);

// Submits the page to the default destination through libcups and checks that the
// print service took the job. Qt's own print engine does not tell a refused job from
// a printed one, so it is not used for the submission.
class CupsPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(CupsPrinter)

public:
    PrintOutcome print(QWidget* window, const QString& jobTitle) override;
};

} // namespace orthavel
