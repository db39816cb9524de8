// The result writer and the outbox in a process of their own, for the tests that kill it
// at each step or fail its file operations, and for many writers at once:
//
//   result_courier keep OUTBOX FOLDER COUNT [PUPIL]   COUNT finishes, each kept and delivered
//   result_courier deliver OUTBOX                     one delivery of the outbox
//   result_courier check FOLDER                       the id of each result in FOLDER/week 3
//
// "keep" prints "kept ID" once a result can no longer be lost; "check" prints "whole ID" for
// each result file that reads back as a record and "broken NAME" for one that does not.
#include "result_outbox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include <unistd.h>

namespace {

using namespace orthavel;

// A line straight to the descriptor: nothing buffered is lost when the process is killed.
void say(const std::string& line)
{
    const std::string out = line + "\n";
    [[maybe_unused]] const ssize_t wrote = ::write(1, out.data(), out.size());
}

ResultRecord finish(const std::string& pupil)
{
    ResultRecord r;
    r.program = "Orthavel test";
    r.id = newResultId();
    r.listName = "week 3.tst";
    r.listDigest = "sha256:" + std::string(64, '0');
    r.pupilName = pupil;
    r.account = "pupil";
    r.host = "pc";
    r.started = "2026-03-04T09:15:02+01:00";
    r.finished = "2026-03-04T09:21:40+01:00";
    for (auto& row : r.rows) {
        row = {"friend", "freind", false, slipsOf("freind", "friend"),
               letterSequences("freind", "friend")};
    }
    return r;
}

int keep(const std::string& outbox, const std::string& folder, int count, const std::string& pupil)
{
    for (int i = 0; i < count; ++i) {
        const ResultRecord r = finish(pupil);
        const PendingResult pending{r.id,
                                    {folder, resultsSubfolderName(r.listName), resultFileName(r),
                                     resultFileNameWithWholeId(r)},
                                    resultJson(r)};
        const FinishDelivery done = keepAndDeliver(outbox, pending);
        if (done.kept) {
            say("kept " + r.id);
        } else {
            say("lost " + r.id);
        }
        say("delivered " + std::to_string(done.delivery.delivered) + " waiting " +
            std::to_string(done.delivery.waiting));
    }
    return 0;
}

int deliver(const std::string& outbox)
{
    const OutboxDelivery done = deliverOutbox(outbox);
    say("delivered " + std::to_string(done.delivered) + " waiting " + std::to_string(done.waiting));
    return done.waiting == 0 ? 0 : 1;
}

int check(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::path(folder) / "week 3", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || !name.ends_with(".json")) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const auto read = readResultRecord(bytes);
        if (const auto* record = std::get_if<ResultRecord>(&read)) {
            say("whole " + record->id);
        } else {
            say("broken " + name);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keep" && (argc == 5 || argc == 6)) {
        return keep(argv[2], argv[3], std::atoi(argv[4]), argc == 6 ? argv[5] : "Ana");
    }
    if (command == "deliver" && argc == 3) {
        return deliver(argv[2]);
    }
    if (command == "check" && argc == 3) {
        return check(argv[2]);
    }
    std::fputs("usage: result_courier keep OUTBOX FOLDER COUNT [PUPIL] | deliver OUTBOX | "
               "check FOLDER\n",
               stderr);
    return 2;
}
