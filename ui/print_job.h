#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPageSize>
#include <QString>

class QPainter;
class QWidget;

namespace orthavel {

// Whether the page went to the print service and, when it did not, why in plain words.
struct PrintOutcome {
    bool printed = false;
    QString reason;
};

// What is printed besides the window: the job's name in the print queue, and the line
// above the window's image (the list, the time, the honest count).
struct PrintJob {
    QString title;
    QString header;
};

// Prints an image of a window as it looks now.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(QWidget* window, const PrintJob& job) = 0;
};

// Draws one page into `painter`, whose viewport is the printable area: the header line
// in the window's font, and below it the window as it looks, without a text cursor or
// a focus frame, scaled as large as the room allows with its proportions kept.
void paintPage(QPainter& painter, QWidget* window, const QString& header);

// The page as a PDF document in memory, at print resolution so text stays sharp, on
// `pageSize` with 12 mm margins, turned to landscape where the window comes out larger.
// Empty when it could not be made.
QByteArray renderPdf(QWidget* window, const QString& header, const QPageSize& pageSize);

// Submits the page to the default destination through libcups, streamed to the job
// (nothing is written to disk), and checks every step. Qt's own print engine does not
// tell a refused job from a printed one, so it is not used for the submission.
class CupsPrinter final : public Printer {
    Q_DECLARE_TR_FUNCTIONS(CupsPrinter)

public:
    PrintOutcome print(QWidget* window, const PrintJob& job) override;
};

} // namespace orthavel
