#include "results_loader.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>

namespace orthavel {

namespace {

// How many files are read at once.
constexpr std::size_t kReaders = 8;

std::shared_ptr<LoadedClass>
readFolder(const std::string& folder, std::shared_ptr<const ReadFiles> before,
           const std::atomic<bool>& cancel,
           const std::function<void(std::size_t, std::size_t)>& progress)
{
    auto loaded = std::make_shared<LoadedClass>();
    loaded->folder = folder;
    const ResultFiles list = listResultFiles(folder);
    loaded->complete = list.complete;
    loaded->why = list.why;
    // The files not read before, read side by side: on a network share each read waits on
    // the server far longer than it works, so eight at once take an eighth of the time.
    std::vector<std::variant<ResultRecord, UnreadFile>> read(list.paths.size());
    std::vector<std::size_t> toRead;
    for (std::size_t i = 0; i < list.paths.size(); ++i) {
        const auto known = before ? before->find(list.paths[i]) : ReadFiles::const_iterator();
        if (before && known != before->end()) {
            read[i] = known->second;
        } else {
            toRead.push_back(i);
        }
    }
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = list.paths.size() - toRead.size();
    const auto work = [&] {
        for (std::size_t k = next++; k < toRead.size(); k = next++) {
            if (cancel.load(std::memory_order_relaxed)) {
                return;
            }
            read[toRead[k]] = readResultFile(list.paths[toRead[k]]);
            ++done;
        }
    };
    {
        std::vector<std::jthread> readers;
        const std::size_t count = std::min<std::size_t>(kReaders, toRead.size());
        for (std::size_t t = 1; t < count; ++t) {
            readers.emplace_back(work);
        }
        // This thread reads too, and tells the progress between its files.
        for (std::size_t k = next++; k < toRead.size(); k = next++) {
            if (cancel.load(std::memory_order_relaxed)) {
                break;
            }
            read[toRead[k]] = readResultFile(list.paths[toRead[k]]);
            ++done;
            progress(done.load(), list.paths.size());
        }
    }
    if (cancel.load(std::memory_order_relaxed)) {
        return nullptr;
    }
    progress(list.paths.size(), list.paths.size());
    auto files = std::make_shared<ReadFiles>();
    FolderReadBuilder builder;
    for (std::size_t i = 0; i < list.paths.size(); ++i) {
        builder.add(list.paths[i], read[i]);
        files->emplace_hint(files->end(), list.paths[i], std::move(read[i]));
    }
    FolderRead folderRead = builder.take();
    loaded->records.reserve(folderRead.results.size());
    loaded->paths.reserve(folderRead.results.size());
    for (FolderResult& result : folderRead.results) {
        loaded->records.push_back(std::move(result.record));
        loaded->paths.push_back(std::move(result.paths));
    }
    loaded->unread = std::move(folderRead.unread);
    loaded->duplicates = folderRead.duplicates;
    loaded->summary = summarise(loaded->records);
    loaded->files = std::move(files);
    return loaded;
}

} // namespace

ResultsLoader::ResultsLoader(QObject* parent) : QObject(parent) {}

ResultsLoader::~ResultsLoader()
{
    stop();
}

void ResultsLoader::stop()
{
    if (m_cancel) {
        m_cancel->store(true);
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void ResultsLoader::load(const std::string& folder, bool reuse)
{
    stop();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<const ReadFiles> before;
    if (reuse && m_last && m_last->folder == folder) {
        before = m_last->files;
    }
    m_finished = false;
    const unsigned generation = ++m_generation;
    m_thread = std::thread([this, folder, before, cancel = m_cancel, generation] {
        using Clock = std::chrono::steady_clock;
        auto lastTold = Clock::now();
        const auto progress = [&](std::size_t done, std::size_t total) {
            // A few times a second is enough for a bar, and keeps the window's queue short.
            const auto now = Clock::now();
            if (done != total && now - lastTold < std::chrono::milliseconds(50)) {
                return;
            }
            lastTold = now;
            QMetaObject::invokeMethod(
                this,
                [this, done, total, generation] {
                    if (generation == m_generation) {
                        emit progressed(static_cast<qsizetype>(done),
                                        static_cast<qsizetype>(total));
                    }
                },
                Qt::QueuedConnection);
        };
        std::shared_ptr<const LoadedClass> result = readFolder(folder, before, *cancel, progress);
        if (!result) {
            return;
        }
        // The loader outlives its thread (the destructor joins it), so `this` is safe to
        // queue a call on; a later load makes this one's result stale.
        QMetaObject::invokeMethod(
            this,
            [this, result, generation] {
                if (generation != m_generation) {
                    return;
                }
                m_finished = true;
                m_last = result;
                emit loaded(result);
            },
            Qt::QueuedConnection);
    });
}

} // namespace orthavel
