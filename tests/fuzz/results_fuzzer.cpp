// libFuzzer target for a class's result files: any bytes as a file in the shared folder
// must give a record or a clean refusal, never a crash, a hang, a leak or unbounded
// memory; the file reader must say what the record reader says of the same bytes; a record
// that reads must hold only what a result may (an id of its shape, a score that counts its
// rows, times that are instants), be written back to the same record, and summarise and
// export to tables without fault, its CSV one line a row when no text holds a line end.

#include "class_summary.h"
#include "fuzz_support.h"
#include "result_record.h"
#include "results_folder.h"
#include "results_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

using orthavel::fuzzing::check;

// A real file (not a link, as /proc/self/fd/N is): the reader refuses links.
struct ScratchFile {
    std::string path;
    int fd = -1;
    ScratchFile()
    {
        const char* tmp = std::getenv("TMPDIR");
        path = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
               "/orthavel-results-fuzz-" + std::to_string(::getpid()) + ".json";
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        check(fd >= 0);
    }
    ~ScratchFile()
    {
        ::close(fd);
        ::unlink(path.c_str());
    }
    void write(const std::uint8_t* data, std::size_t size) const
    {
        check(::ftruncate(fd, 0) == 0);
        check(size == 0 || ::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size));
    }
};

const ScratchFile& scratch()
{
    static const ScratchFile file;
    return file;
}

bool isId(const std::string& id)
{
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = readResultRecord(bytes);

    // The file reader reads the same bytes from a real file, on one input in sixteen: each
    // read parses the document again, and doing it on every input halved the rate, while
    // what the file adds (the bound, the type checks) depends on the length, not the text.
    static unsigned counter = 0;
    if (++counter % 16 == 0 || size > kMaxResultBytes) {
        scratch().write(data, size);
        const auto fromFile = readResultFile(scratch().path);
        if (const auto* error = std::get_if<ResultReadError>(&read)) {
            const auto* unread = std::get_if<UnreadFile>(&fromFile);
            check(unread != nullptr && unread->path == scratch().path);
            const auto* why = std::get_if<ResultReadError>(&unread->why);
            check(why != nullptr && *why == *error);
        } else {
            check(std::holds_alternative<ResultRecord>(fromFile) &&
                  std::get<ResultRecord>(fromFile) == std::get<ResultRecord>(read));
        }
    }
    if (const auto* error = std::get_if<ResultReadError>(&read)) {
        check(*error != ResultReadError::TooLarge || size > kMaxResultBytes);
        return 0;
    }
    const ResultRecord& record = std::get<ResultRecord>(read);
    check(size <= kMaxResultBytes);

    check(isId(record.id));
    check(isRecordTime(record.started));
    check(isRecordTime(record.finished));
    check(record.right >= 0 && record.right <= kListEntries);
    check(std::count_if(record.rows.begin(), record.rows.end(),
                        [](const ResultRow& r) { return r.right; }) == record.right);
    check(record.percent >= 0 && record.percent <= 100);
    for (const ResultRow& row : record.rows) {
        check(row.sequences.correct >= 0 && row.sequences.correct <= row.sequences.possible);
    }

    // Written and read back, the same record.
    const auto again = readResultRecord(resultJson(record));
    check(std::holds_alternative<ResultRecord>(again) && std::get<ResultRecord>(again) == record);

    // Twice over under another id (a second try), the class is one pupil with two tries.
    ResultRecord second = record;
    second.id[0] = second.id[0] == 'a' ? 'b' : 'a';
    const ClassSummary summary = summarise({record, second});
    check(summary.pupils.size() == 1 && summary.pupils[0].tries == 2);
    check(summary.lists.size() == 1);
    for (const WordSummary& w : summary.words) {
        check(w.rightFirstTries <= w.firstTries);
        check(!w.firstTryShare || (*w.firstTryShare >= 0 && *w.firstTryShare <= 1));
        check(!w.meanSequenceShare || (*w.meanSequenceShare >= 0 && *w.meanSequenceShare <= 1));
        check(w.misspellings.size() <= kMaxMisspellings);
        check(!w.commonestSlip || w.commonestSlip->pupils == 1);
    }
    check(hardestWords(summary).size() <= summary.words.size());

    std::array<std::string, kAnswerColumns> header;
    header.fill("h");
    const ExportTable answers =
        answersTable({record}, header, {"yes", "no"}, {"%1 %2 %3", "%1 %2", "%1 %2 %3", "%1 %3"});
    check(answers.rows.size() == kListEntries);
    const std::string csv = csvText(answers);
    // A field with a line end is quoted; without any, one line a row and the header.
    const bool lineEnds = csv.find('"') != std::string::npos;
    if (!lineEnds) {
        check(std::count(csv.begin(), csv.end(), '\n') == kListEntries + 1);
    }
    return 0;
}
