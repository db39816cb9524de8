#include "test_window/result_keeper.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace orthavel {

// Two threads and what they share with the window: one puts each result handed over into
// the outbox, on the pupil's own disk, and one delivers the outbox, which may wait long on a
// share that does not answer. A result is so in the outbox at once, however long a
// delivery hangs. Both outlive the keeper when a share hangs at the program's end: the
// keeper then lets them go, and the process ends with them.
struct ResultKeeper::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<PendingResult> results;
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
        PendingResult result = std::move(results.front());
        results.pop_front();
        keeping = true;
        lock.unlock();
        const int error = keepInOutbox(outbox, result);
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
    // A result handed over just before the end is put in the outbox (local, quick) before
    // the program ends; a delivery under way is not waited for: what it holds stays in the
    // outbox for the next start.
    m_worker->idle.wait_for(lock, std::chrono::seconds(5),
                            [this] { return m_worker->results.empty() && !m_worker->keeping; });
}

void ResultKeeper::keep(PendingResult result)
{
    const std::lock_guard lock(m_worker->mutex);
    m_worker->results.push_back(std::move(result));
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
