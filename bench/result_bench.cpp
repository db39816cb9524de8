// A class's results, timed: what one finish costs the window, and how soon its result is in
// its folder.
//
//   result_bench finish FOLDER ROUNDS   "I'm Done!" in the real window (offscreen) on a list
//                                       keeping its results in FOLDER, then on one keeping
//                                       none: one line a round, the two click times and the
//                                       time from the click until the result is in FOLDER
//   result_bench write FOLDER ROUNDS    one result kept and delivered into FOLDER (the
//                                       outbox, then the folder): one line a round, its ms
//
// Every time is in milliseconds.
#include "bench_seams.h"
#include "list_writer.h"
#include "result_outbox.h"
#include "test_window/kept_results.h"
#include "test_window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using orthavel::bench::NoDialog;
using orthavel::bench::NoPrinter;
using orthavel::bench::Silent;

using namespace orthavel;
namespace fs = std::filesystem;

class SilentMessages final : public MessageBoxes {
public:
    void show(QWidget*, Kind, const QString&, const QString&) override {}
    Choice ask(QWidget*, const QString&, const QString&, const std::vector<Choice>&) override
    {
        return Choice::Cancel;
    }
};
class Named final : public NamePrompt {
public:
    std::optional<QString> askName(QWidget*, const QString&) override
    {
        return QStringLiteral("Ana");
    }
};

double msSince(const std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

std::string writeList(const std::string& folder, const std::string& name,
                      const std::string& results)
{
    WordEntries entries;
    for (auto& entry : entries) {
        entry = {"friend", ""};
    }
    const std::string path = folder + "/" + name;
    return writeWordList(path, entries, {}, results) ? std::string() : path;
}

std::size_t filesIn(const fs::path& folder)
{
    std::error_code ignored;
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        n += entry.path().extension() == ".json" ? 1u : 0u;
    }
    return n;
}

// One finish on the window: the click's own time, and (for a list keeping results) the
// time until the folder holds one result more.
int finishBench(const std::string& folder, int rounds)
{
    const std::string work =
        fs::temp_directory_path() / ("result-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    const std::string keeping = writeList(work, "week 3.tst", folder);
    const std::string plain = writeList(work, "plain.tst", "");
    if (keeping.empty() || plain.empty()) {
        return 2;
    }
    Form1 form({std::make_unique<Silent>(), std::make_unique<SilentMessages>(),
                std::make_unique<NoDialog>(), std::make_unique<NoPrinter>(), nullptr,
                std::make_unique<Named>()});
    form.show();
    QCoreApplication::processEvents();
    const fs::path results = fs::path(folder) / "week 3";
    for (int round = 0; round < rounds; ++round) {
        double clicks[2] = {0, 0};
        double arrived = 0;
        for (int k = 0; k < 2; ++k) {
            if (!form.loadAtStart(k == 0 ? keeping : plain)) {
                return 1;
            }
            form.Command1(0)->click();
            form.Text1(0)->setText(QStringLiteral("freind"));
            const std::size_t before = filesIn(results);
            const auto start = std::chrono::steady_clock::now();
            form.Command2()->click();
            clicks[k] = msSince(start);
            if (k == 0) {
                while (filesIn(results) == before && msSince(start) < 30000) {
                    QCoreApplication::processEvents();
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                arrived = msSince(start);
            }
        }
        std::printf("%.3f %.3f %.3f\n", clicks[0], clicks[1], arrived);
    }
    fs::remove_all(work);
    return 0;
}

int writeBench(const std::string& folder, int rounds)
{
    const std::string outbox = outboxFolder();
    for (int round = 0; round < rounds; ++round) {
        ResultRecord r;
        r.program = "Orthavel bench";
        r.id = newResultId();
        r.listName = "week 3.tst";
        r.listDigest = "sha256:" + std::string(64, '0');
        r.pupilName = "Ana";
        r.account = "pupil";
        r.host = "pc";
        r.started = "2026-03-04T09:15:02+01:00";
        r.finished = "2026-03-04T09:21:40+01:00";
        for (auto& row : r.rows) {
            row = {"friend", "freind", false, slipsOf("freind", "friend"),
                   letterSequences("freind", "friend")};
        }
        const PendingResult pending{
            r.id,
            {folder, "week 3", resultFileName(r), resultFileNameWithWholeId(r)},
            resultJson(r)};
        const auto start = std::chrono::steady_clock::now();
        const FinishDelivery done = keepAndDeliver(outbox, pending);
        const double ms = msSince(start);
        if (!done.kept || done.delivery.waiting != 0) {
            std::fprintf(stderr, "result_bench: a result was not delivered\n");
            return 1;
        }
        std::printf("%.3f\n", ms);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: result_bench finish|write FOLDER ROUNDS\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    const int rounds = std::atoi(argv[3]);
    if (mode == "write") {
        return writeBench(argv[2], rounds);
    }
    QApplication app(argc, argv);
    return finishBench(argv[2], rounds);
}
