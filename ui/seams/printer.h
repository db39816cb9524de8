#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

#include <functional>

class QWidget;

namespace orthavel {

// Whether the page went to the print service and, when it did not, why in plain words.
struct PrintOutcome {
    bool printed = false;
    QString reason;
};

// What is printed besides the window: the job's name in the print queue, and the header
// above the window's image, each item on a line of its own (the tries on as many as they
// need), so that nothing in a name (a right-to-left mark, say) reaches another line. The
// names are kept apart from the program's own words, so that the page can shorten them,
// and so that no text is ever made by putting anything after them.
struct PrintJob {
    QString title;
    // The pupil's name; when empty, the page has "Name:" and a line to write it on.
    QString pupilName;
    QString listName;
    // The date and time of printing.
    QString when;
    // Each try's count of answers spelt as in the list.
    QString tries;
};

// Prints an image of a window as it looks now. The print service may take its time, so
// printing goes on in the background: `done` is called on the window's thread with the
// outcome, once (perhaps before print returns), unless the printer is destroyed first.
class Printer {
public:
    using Done = std::function<void(const PrintOutcome&)>;
    // Makes the document to print, as PDF, for the printer's paper; empty when it could
    // not be made. Called on the window's thread, once the paper is known.
    using Pages = std::function<QByteArray(const QPageSize& paper)>;

    virtual ~Printer() = default;
    virtual void print(QWidget* window, const PrintJob& job, Done done) = 0;
    // Prints a document of its own (a sheet of pages, say), named `title` in the print
    // queue, in the same way.
    virtual void printPages(const QString& title, Pages pages, Done done) = 0;
};

} // namespace orthavel
