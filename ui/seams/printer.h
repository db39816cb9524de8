#pragma once

#include <QString>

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

} // namespace orthavel
