// The submission through a real print service of the test's own (private_cupsd.h): a page
// that prints; a service that stops answering before the print or while the document is
// sent (paused with SIGSTOP, or killed), given up on within the bound and whose half-made
// job is cancelled once it answers again; and what a job's state says of its document.

#include "print/cups_submission.h"
#include "private_cupsd.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace orthavel {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A step the service leaves unanswered is given up on at kAnswerWait: not sooner, and
// well before the minute libcups itself would wait. The room past kAnswerWait is for a
// machine busy with other work, which can stretch any wait by seconds.
constexpr auto kLate = 25s;

// A one-page PDF document, small enough to go to the service in one write.
std::string onePagePdf()
{
    const std::string text = "BT /F1 24 Tf 72 720 Td (Orthavel print check) Tj ET";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R"
        " /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

bool printedSomething(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::file_size(file, error) > 0 && !error;
}

class PrintSubmissionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_cupsd.ready()) << m_cupsd.errorLog(); }

    PrivateCupsd m_cupsd;
};

TEST_F(PrintSubmissionTest, APagePrintsWhenTheServiceHoldsAllOfIt)
{
    PrintSubmission submission{std::stop_token()};
    PaperSize paper{};
    ASSERT_EQ(submission.findDefaultPrinter(paper).failure, PrintFailure::None);
    ASSERT_EQ(submission.createJob("Orthavel - check").failure, PrintFailure::None);
    const PrintResult sent = submission.sendDocument(onePagePdf());
    EXPECT_EQ(sent.failure, PrintFailure::None) << sent.serviceAnswer;
    EXPECT_EQ(submission.halfMadeJob(), 0);
    EXPECT_TRUE(PrivateCupsd::waitFor(30s, [&] {
        return m_cupsd.jobState(1) == std::optional<int>(IPP_JSTATE_COMPLETED);
    })) << m_cupsd.errorLog();
    EXPECT_TRUE(printedSomething(m_cupsd.printed()));
}

// Paused before File > Print, the service takes the connection but answers nothing: that
// is not a service without a default printer, and it takes no minute to say so.
TEST_F(PrintSubmissionTest, AServicePausedBeforeThePrintDoesNotAnswer)
{
    m_cupsd.pause();
    PrintSubmission submission{std::stop_token()};
    PaperSize paper{};
    const auto start = Clock::now();
    const PrintResult found = submission.findDefaultPrinter(paper);
    const auto took = Clock::now() - start;
    m_cupsd.resume();
    EXPECT_EQ(found.failure, PrintFailure::NoAnswer);
    EXPECT_GE(took, kAnswerWait);
    EXPECT_LT(took, kAnswerWait + kLate);
}

// Leaving the program while a step waits on a paused service: the step ends at once.
TEST_F(PrintSubmissionTest, AStopEndsAWaitAtOnce)
{
    m_cupsd.pause();
    std::stop_source stop;
    PrintSubmission submission(stop.get_token());
    const std::jthread leaving([&stop] {
        std::this_thread::sleep_for(500ms);
        stop.request_stop();
    });
    PaperSize paper{};
    const auto start = Clock::now();
    const PrintResult found = submission.findDefaultPrinter(paper);
    const auto took = Clock::now() - start;
    m_cupsd.resume();
    EXPECT_EQ(found.failure, PrintFailure::NoAnswer);
    // Ended by the stop, not by the bound.
    EXPECT_LT(took, kAnswerWait);
}

// How the service goes away once the job is made, just before the document is sent, and
// how it comes back.
struct GoneCase {
    std::string name;
    bool killed; // else paused
    friend void PrintTo(const GoneCase& row, std::ostream* out) { *out << row.name; }
};

class GoneWhileTheDocumentIsSent : public PrintSubmissionTest,
                                   public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneWhileTheDocumentIsSent, DoesNotAnswerAndTheJobIsCancelledWhenItIsBack)
{
    std::stop_source stop;
    PrintSubmission submission(stop.get_token());
    PaperSize paper{};
    ASSERT_EQ(submission.findDefaultPrinter(paper).failure, PrintFailure::None);
    ASSERT_EQ(submission.createJob("Orthavel - check").failure, PrintFailure::None);
    // Job 1 of a new service, written down so that it outlives a kill.
    ASSERT_TRUE(PrivateCupsd::waitFor(10s, [&] { return m_cupsd.jobWritten(1); }));
    GetParam().killed ? m_cupsd.kill() : m_cupsd.pause();

    const auto start = Clock::now();
    const PrintResult sent = submission.sendDocument(onePagePdf());
    const auto took = Clock::now() - start;
    EXPECT_EQ(sent.failure, PrintFailure::NoAnswer) << sent.serviceAnswer;
    EXPECT_LT(took, kAnswerWait + kLate);
    EXPECT_EQ(submission.halfMadeJob(), 1);

    if (GetParam().killed) {
        ASSERT_TRUE(m_cupsd.start());
    } else {
        m_cupsd.resume();
    }
    // The cancelling goes on until the service answers; should it never, this ends it.
    const std::jthread giveUp([&stop](const std::stop_token& done) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        if (!wake.wait_for(lock, done, 20s, [] { return false; })) {
            stop.request_stop();
        }
    });
    submission.cancelHalfMadeJob();
    EXPECT_EQ(submission.halfMadeJob(), 0);
    EXPECT_EQ(m_cupsd.jobState(1), IPP_JSTATE_CANCELED) << m_cupsd.errorLog();
    EXPECT_FALSE(printedSomething(m_cupsd.printed()));
}

INSTANTIATE_TEST_SUITE_P(Table, GoneWhileTheDocumentIsSent,
                         ::testing::Values(GoneCase{"paused", false}, GoneCase{"killed", true}),
                         CaseName());

struct StateCase {
    std::string name;
    JobState job;
    bool holds;
    friend void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }
};

class JobStateTable : public ::testing::TestWithParam<StateCase> {};

TEST_P(JobStateTable, SaysWhetherTheServiceHoldsTheWholeDocument)
{
    EXPECT_EQ(holdsWholeDocument(GetParam().job), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JobStateTable,
    ::testing::Values(
        StateCase{"pending", {IPP_JSTATE_PENDING, {"none"}}, true},
        StateCase{"processing", {IPP_JSTATE_PROCESSING, {"job-printing"}}, true},
        StateCase{"printer_stopped", {IPP_JSTATE_STOPPED, {"printer-stopped"}}, true},
        StateCase{"completed", {IPP_JSTATE_COMPLETED, {"job-completed-successfully"}}, true},
        StateCase{"held_until_a_time", {IPP_JSTATE_HELD, {"job-hold-until-specified"}}, true},
        StateCase{"held_by_the_queue", {IPP_JSTATE_HELD, {"job-held-on-create"}}, true},
        StateCase{"held_for_its_document", {IPP_JSTATE_HELD, {"job-incoming"}}, false},
        StateCase{"canceled", {IPP_JSTATE_CANCELED, {"job-canceled-by-user"}}, false},
        StateCase{"aborted", {IPP_JSTATE_ABORTED, {"aborted-by-system"}}, false},
        StateCase{"no_state_given", {0, {}}, false}),
    CaseName());

} // namespace
} // namespace orthavel
