#pragma once

// One page to the print service's default destination, through libcups (loaded with the
// first print, not with the program). Qt's own print engine does not tell a refused job
// from a printed one, so the submission is ours and checks every step.

#include <functional>
#include <string>

namespace orthavel {

// The paper the default destination is set up with; anything else is taken as A4.
enum class PaperSize { A4, Letter, Legal };

enum class PrintFailure {
    None,
    NoLibrary,        // libcups is not installed
    NoDefaultPrinter, // the service answers but has no default destination
    Unreachable,      // the service cannot be reached at all
    PageNotPrepared,  // the page to print came back empty
    Refused,          // the service refused a step of the job
};

struct PrintResult {
    PrintFailure failure = PrintFailure::None;
    // For Refused: what the service said of its last request; empty when it said nothing.
    std::string serviceAnswer;
};

// Finds the default destination, asks `render` for the page (a PDF document) on its
// paper, and streams it to a new job named `title`: nothing is written to disk on the
// way. A job whose document fails part-way is cancelled.
PrintResult submitToDefaultPrinter(const std::string& title,
                                   const std::function<std::string(PaperSize)>& render);

} // namespace orthavel
