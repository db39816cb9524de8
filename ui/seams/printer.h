#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orthavel {

// Whether the page went to the print service and, when it did not, why in plain words.
struct PrintOutcome {
    bool printed = false;
    QString reason;
};

// What is printed besides the window: the job's name in the print queue, and the line
// above the window's image. That line is the list's name, then the details (the time and
// the honest count); the name is kept apart so that the page can shorten it, and so that
// no text is ever made by putting anything after it.
struct PrintJob {
    QString title;
    QString listName;
    QString details;
};

// Prints an image of a window as it looks now. The print service may take its time, so
// printing goes on in the background: `done` is called on the window's thread with the
// outcome, once (perhaps before print returns), unless the printer is destroyed first.
class Printer {
public:
    using Done = std::function<void(const PrintOutcome&)>;

    virtual ~Printer() = default;
    virtual void print(QWidget* window, const PrintJob& job, Done done) = 0;
};

} // namespace orthavel
