#pragma once

// Takes each finish's result to the class's results folder without the window ever
// waiting for a share or a disk: the window puts the result in the pupil's outbox (a write
// and a rename, no flush) and goes on, so that a kill from then on loses nothing; a thread
// of its own flushes it to the disk, and another delivers the outbox and tells the window
// afterwards what became of it. The outbox is delivered again once the first frame is up,
// after each finish and every minute. A share that hangs holds up the delivering thread
// only. A result the window could not put in the outbox (a full disk, an outbox that cannot
// be made) is kept there with a flush on the thread, or written straight to its folder.

#include "result_outbox.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>

namespace orthavel {

class ResultKeeper : public QObject {
    Q_OBJECT
public:
    // Delivers into the outbox at `outbox` (outboxFolder() when empty).
    explicit ResultKeeper(QObject* parent = nullptr, std::string outbox = {});
    // Waits a moment for a result still being flushed to the outbox, never for a share.
    ~ResultKeeper() override;
    ResultKeeper(const ResultKeeper&) = delete;
    ResultKeeper& operator=(const ResultKeeper&) = delete;

    // Puts a finish's result in the outbox, then has it flushed and the outbox delivered;
    // returns without waiting for either.
    void keep(PendingResult result);
    // Delivers the outbox now, and from then on every minute; returns at once.
    void startDelivering();

    const std::string& outbox() const { return m_outbox; }

signals:
    // What the last delivery of the outbox came to.
    void delivered(const orthavel::OutboxDelivery& delivery);
    // A finish's result could be kept neither in the outbox nor in its folder.
    void lost(const orthavel::OutboxDelivery& delivery);

private:
    struct Worker;
    void deliverNow();

    std::string m_outbox;
    std::shared_ptr<Worker> m_worker;
    QTimer m_minute;
};

} // namespace orthavel
