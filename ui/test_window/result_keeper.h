#pragma once

// Takes each finish's result to the class's results folder without the window ever
// waiting for it: the window hands the result over and goes on, one thread of its own keeps
// it in the pupil's outbox and delivers the outbox, and tells the window afterwards what
// became of it. The outbox is delivered again once the first frame is up, after each finish
// and every minute. A share that hangs holds up the delivering thread only: a result handed
// over goes into the outbox, on the pupil's own disk, on a thread of its own.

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
    // Waits a moment for a result still being put in the outbox, never for a share.
    ~ResultKeeper() override;
    ResultKeeper(const ResultKeeper&) = delete;
    ResultKeeper& operator=(const ResultKeeper&) = delete;

    // Keeps a finish's result and delivers the outbox; returns at once.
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
