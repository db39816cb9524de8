#pragma once

// One page to the print service's default destination, through libcups (loaded with the
// first print, not with the program). Qt's own print engine does not tell a refused job
// from a printed one, so the submission is ours and checks every step.
//
// Every step is bounded: a service that leaves a step unanswered for kAnswerWait (paused,
// or gone part-way) is given up on, where libcups alone would wait a minute and then take
// the silence for success. The steps block, so they belong on a thread of their own.

#include <chrono>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace orthavel {

// The paper the default destination is set up with; anything else is taken as A4.
enum class PaperSize { A4, Letter, Legal };

enum class PrintFailure {
    None,
    NoLibrary,        // libcups is not installed
    NoDefaultPrinter, // the service answers but has no default destination
    Unreachable,      // the service cannot be reached at all
    NoAnswer,         // the service stopped answering, or went away, part-way
    PageNotPrepared,  // the page to print came back empty
    Refused,          // the service refused a step of the job
};

struct PrintResult {
    PrintFailure failure = PrintFailure::None;
    // For Refused: what the service said of its last request; empty when it said nothing.
    std::string serviceAnswer;
};

// How long one step may go unanswered before the service is taken as not answering.
inline constexpr std::chrono::milliseconds kAnswerWait{5000};

// A job as the service reports it (IPP job-state and job-state-reasons).
struct JobState {
    int state = 0;
    std::vector<std::string> reasons;
};

// Whether the service holds the job's whole document to print: waiting, printing,
// printed, or held back by the queue or the user's settings. Not a job still waiting
// for its document, nor one that ended unprinted.
bool holdsWholeDocument(const JobState& job);

// One job on the default destination, over a connection of its own. Each step returns
// at the latest kAnswerWait after the service last answered, and soon after `stop` is
// requested.
class PrintSubmission {
public:
    explicit PrintSubmission(std::stop_token stop);
    ~PrintSubmission();
    PrintSubmission(const PrintSubmission&) = delete;
    PrintSubmission& operator=(const PrintSubmission&) = delete;

    // Connects and finds the default destination; on success `paper` is its paper.
    PrintResult findDefaultPrinter(PaperSize& paper);
    // A new job named `title` on it, still without its document.
    PrintResult createJob(const std::string& title);
    // Streams the document (a PDF) to the job, then asks the service whether it holds
    // all of it (holdsWholeDocument). Nothing is written to disk on the way.
    PrintResult sendDocument(const std::string& pdf);

    // The job made by createJob when the print failed after it and the service has not
    // cancelled it; 0 when there is none.
    int halfMadeJob() const;
    // Asks for the half-made job to be cancelled, over a fresh connection each try, until
    // the service answers or `stop` is requested: a paused service answers once it goes
    // on, and one that was killed once it is started again.
    void cancelHalfMadeJob();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace orthavel
