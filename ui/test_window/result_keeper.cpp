#include "test_window/result_keeper.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace orthavel {

// The thread and what it shares with the window. It outlives the keeper when a share
// hangs at the program's end: the keeper then lets it go, and the process ends with it.
struct ResultKeeper::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<PendingResult> results;
    bool deliveryAsked = false;
    bool busy = false;
    // The keeper, while it lives: the thread tells it through queued calls, only under the
    // mutex, which the keeper's end takes to clear this.
    ResultKeeper* keeper = nullptr;
    bool stopping = false;
    std::string outbox;

    void run();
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

void ResultKeeper::Worker::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !results.empty() || deliveryAsked; });
        if (stopping) {
            // The program is ending: what was handed over goes to the outbox, and the
            // share waits for the next start.
            busy = true;
            std::deque<PendingResult> left = std::move(results);
            results.clear();
            lock.unlock();
            for (const PendingResult& result : left) {
                keepInOutbox(outbox, result);
            }
            lock.lock();
            busy = false;
            idle.notify_all();
            return;
        }
        std::optional<PendingResult> result;
        if (!results.empty()) {
            result = std::move(results.front());
            results.pop_front();
        }
        deliveryAsked = false;
        busy = true;
        lock.unlock();
        if (result) {
            const FinishDelivery done = keepAndDeliver(outbox, *result);
            tell(done.delivery, !done.kept);
        } else {
            tell(deliverOutbox(outbox), false);
        }
        lock.lock();
        busy = false;
        idle.notify_all();
    }
}

ResultKeeper::ResultKeeper(QObject* parent, std::string outbox)
    : QObject(parent), m_outbox(outbox.empty() ? outboxFolder() : std::move(outbox)),
      m_worker(std::make_shared<Worker>())
{
    m_worker->keeper = this;
    m_worker->outbox = m_outbox;
    std::thread([worker = m_worker] { worker->run(); }).detach();
    m_minute.setInterval(std::chrono::minutes(1));
    connect(&m_minute, &QTimer::timeout, this, &ResultKeeper::deliverNow);
}

ResultKeeper::~ResultKeeper()
{
    std::unique_lock lock(m_worker->mutex);
    m_worker->keeper = nullptr;
    m_worker->stopping = true;
    m_worker->deliveryAsked = false;
    m_worker->wake.notify_all();
    // A result handed over just before the end is put in the outbox first (local, quick);
    // a delivery to a share that does not answer is not waited for past two seconds: what
    // it holds is in the outbox, for the next start.
    m_worker->idle.wait_for(lock, std::chrono::seconds(2),
                            [this] { return m_worker->results.empty() && !m_worker->busy; });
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
