#pragma once

// Reads a class's results folder on a thread of its own, so the window stays answering
// while ten thousand files are read: the reading, the counting by id and the summary are
// all done there, and the window is handed the whole of it at the end. A later read
// reuses the files already read and reads only the new ones (a full read when asked).

#include "class_summary.h"
#include "results_folder.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

namespace orthavel {

// Each file read so far, by path: what it gave.
using ReadFiles = std::map<std::string, std::variant<ResultRecord, UnreadFile>>;

// A folder as one read found it.
struct LoadedClass {
    std::string folder;
    std::vector<ResultRecord> records;           // one per id
    std::vector<std::vector<std::string>> paths; // each record's files
    std::vector<UnreadFile> unread;
    int duplicates = 0;
    bool complete = true; // false: the folder itself could not be listed
    OpenFailure why = OpenFailure::None;
    ClassSummary summary;
    std::shared_ptr<const ReadFiles> files;
};

class ResultsLoader : public QObject {
    Q_OBJECT
public:
    explicit ResultsLoader(QObject* parent = nullptr);
    ~ResultsLoader() override;

    // Starts reading `folder`, stopping any read under way. With `reuse`, the files the last
    // read of the same folder gave are taken as they were.
    void load(const std::string& folder, bool reuse);
    bool busy() const { return m_thread.joinable() && !m_finished; }

signals:
    // Now and then during a read: files read, of how many.
    void progressed(qsizetype done, qsizetype total);
    void loaded(std::shared_ptr<const LoadedClass> loaded);

private:
    void stop();

    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<const LoadedClass> m_last;
    bool m_finished = true;
    unsigned m_generation = 0;
};

} // namespace orthavel
