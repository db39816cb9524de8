#include "results_loader.h"

#include <QMetaObject>

#include <chrono>

namespace orthavel {

namespace {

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
    auto files = std::make_shared<ReadFiles>();
    FolderReadBuilder builder;
    for (std::size_t i = 0; i < list.paths.size(); ++i) {
        if (cancel.load(std::memory_order_relaxed)) {
            return nullptr;
        }
        const std::string& path = list.paths[i];
        std::variant<ResultRecord, UnreadFile> file;
        const auto known = before ? before->find(path) : ReadFiles::const_iterator();
        if (before && known != before->end()) {
            file = known->second;
        } else {
            file = readResultFile(path);
        }
        builder.add(path, file);
        files->emplace_hint(files->end(), path, std::move(file));
        progress(i + 1, list.paths.size());
    }
    FolderRead read = builder.take();
    loaded->records.reserve(read.results.size());
    loaded->paths.reserve(read.results.size());
    for (FolderResult& result : read.results) {
        loaded->records.push_back(std::move(result.record));
        loaded->paths.push_back(std::move(result.paths));
    }
    loaded->unread = std::move(read.unread);
    loaded->duplicates = read.duplicates;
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
