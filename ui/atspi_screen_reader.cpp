/*
 * Follows one D-Bus property and keeps its latest value in m_running, which running() hands out
 * without touching the bus. The constructor subscribes to changes first and then sends one
 * asynchronous question, so a change made between the two steps is not missed. The reply and the
 * change signal both write the same flag.
 */
#include "atspi_screen_reader.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace orthavel {

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kEnabled = QStringLiteral("ScreenReaderEnabled");

} // namespace

AtspiScreenReader::AtspiScreenReader()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus there is nothing to subscribe to or ask, and m_running stays false for
    // good.
    if (!bus.isConnected()) {
        return;
    }
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    ask << kStatus << kEnabled;
    // Only a bus already there is asked: none is started for the question.
    ask.setAutoStartService(false);
    // The watcher is a child of this object, so the callback cannot run after the object has gone.
    // An error, or no reply within 2000 ms, leaves m_running as it was.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                if (!reply.isError()) {
                    m_running = reply.value().variant().toBool();
                }
                call->deleteLater();
            });
}

void AtspiScreenReader::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                          const QStringList&)
{
    // The signal covers whatever interface changed on that path, and `changed` may hold other
    // properties, so both names must match.
    if (interface == kStatus && changed.contains(kEnabled)) {
        m_running = changed.value(kEnabled).toBool();
    }
}

} // namespace orthavel
