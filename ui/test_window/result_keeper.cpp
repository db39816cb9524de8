#include "test_window/result_keeper.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orthavel {

// Two threads and what they share with the window: one flushes each result the window put
// in the outbox to the pupil's own disk (or, when the window could not, keeps it there or
// writes it to its folder), and one delivers the outbox, which may wait long on a share that
// does not answer. A result is so in the outbox at once, however long a delivery hangs.
// Both outlive the keeper when a share hangs at the program's end: the keeper then lets
// them go, and the process ends with them.
struct ResultKeeper::Worker {
    // A finish's result, and whether the window has put it in the outbox already.
    struct Handed {
        PendingResult result;
        bool inOutbox = false;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Handed> results;
    bool keeping = false;
    bool deliveryAsked = false;
    bool stopping = false;
    // The keeper, while it lives: the threads tell it through queued calls, only under the
    // mutex, which the keeper's end takes to clear this.
    ResultKeeper* keeper = nullptr;
    std::string outbox;

    void keepResults();
    void deliver();
    void tell(OutboxDelivery delivery, bool lostOne);
};

void ResultKeeper::Worker::tell(OutboxDelivery delivery, bool lostOne)
{
    const std::lock_guard lock(mutex);
    if (keeper == nullptr) {
        return;
    }
    ResultKeeper* to = keeper;
    QMetaObject::invokeMethod(
        to,
        [to, delivery, lostOne] {
            if (lostOne) {
                emit to->lost(delivery);
            } else {
                emit to->delivered(delivery);
            }
        },
        Qt::QueuedConnection);
}

void ResultKeeper::Worker::keepResults()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !results.empty(); });
        if (results.empty()) {
            return; // stopping, with nothing left to keep
        }
        const Handed handed = std::move(results.front());
        results.pop_front();
        keeping = true;
        lock.unlock();
        const PendingResult& result = handed.result;
        // Put there by the window: flushed now. One the disk would not flush, or that is
        // no longer there, is kept again from the start, as one the window could not put
        // there; had a delivery taken it already, its folder holds the same bytes, and the
        // next delivery only lets it go.
        int error = handed.inOutbox ? flushOutboxResult(outbox, result.id) : -1;
        if (error != 0) {
            error = keepInOutbox(outbox, result);
        }
        bool lostOne = false;
        OutboxDelivery direct;
        if (error != 0) {
            // The pupil's own disk will not take it: straight to its folder, then.
            const ResultWriteOutcome outcome = writeResult(result.to, result.bytes);
            lostOne = !outcome.written;
            direct = {outcome.written ? 1 : 0, outcome.written ? 0 : 1, outcome.cause,
                      outcome.errorNumber, result.to.folder};
        }
        if (lostOne) {
            tell(direct, true);
        }
        lock.lock();
        keeping = false;
        // Every result kept is delivered next.
        deliveryAsked = true;
        wake.notify_all();
        idle.notify_all();
    }
}

void ResultKeeper::Worker::deliver()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || deliveryAsked; });
        if (stopping) {
            return;
        }
        deliveryAsked = false;
        lock.unlock();
        tell(deliverOutbox(outbox), false);
        lock.lock();
    }
}

ResultKeeper::ResultKeeper(QObject* parent, std::string outbox)
    : QObject(parent), m_outbox(outbox.empty() ? outboxFolder() : std::move(outbox)),
      m_worker(std::make_shared<Worker>())
{
    m_worker->keeper = this;
    m_worker->outbox = m_outbox;
    std::thread([worker = m_worker] { worker->keepResults(); }).detach();
    std::thread([worker = m_worker] { worker->deliver(); }).detach();
    m_minute.setInterval(std::chrono::minutes(1));
    connect(&m_minute, &QTimer::timeout, this, &ResultKeeper::deliverNow);
}

ResultKeeper::~ResultKeeper()
{
    std::unique_lock lock(m_worker->mutex);
    m_worker->keeper = nullptr;
    m_worker->stopping = true;
    m_worker->wake.notify_all();
    // A result handed over just before the end is flushed to the pupil's own disk (or kept
    // there, when the window could not put it there) before the program ends; a delivery
    // under way is not waited for: what it holds stays in the outbox for the next start.
    m_worker->idle.wait_for(lock, std::chrono::seconds(5),
                            [this] { return m_worker->results.empty() && !m_worker->keeping; });
}

void ResultKeeper::keep(PendingResult result)
{
    // Into the outbox here, before the window goes on to show the score, so that killing
    // the program from then on loses nothing: a write and a rename on the pupil's own disk,
    // which the kernel holds at once. The flush, which may take a while on a busy disk,
    // is the thread's.
    const bool inOutbox = putInOutbox(m_outbox, result) == 0;
    const std::lock_guard lock(m_worker->mutex);
    m_worker->results.push_back({std::move(result), inOutbox});
    m_worker->wake.notify_all();
}

void ResultKeeper::startDelivering()
{
    deliverNow();
    m_minute.start();
}

void ResultKeeper::deliverNow()
{
    const std::lock_guard lock(m_worker->mutex);
    // One asked for while one is under way or waiting is the same delivery.
    m_worker->deliveryAsked = true;
    m_worker->wake.notify_all();
}

} // namespace orthavel
