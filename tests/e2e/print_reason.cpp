// Prints a small window through the real CupsPrinter, as File > Print does, and writes
// what came of it to standard output: "printed", or the reason the message box would
// give. The print tests run it against their own print service in each state.

#include "page/cups_printer.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Orthavel print check"));
    window.resize(200, 100);
    window.show();
    orthavel::CupsPrinter printer;
    orthavel::PrintJob job;
    job.title = QStringLiteral("Orthavel - check");
    job.listName = QStringLiteral("check");
    printer.print(&window, job, [](const orthavel::PrintOutcome& outcome) {
        std::puts(outcome.printed ? "printed" : qPrintable(outcome.reason));
        QApplication::quit();
    });
    return QApplication::exec();
}
