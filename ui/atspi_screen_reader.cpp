/*
 * Tracks over D-Bus whether a screen reader is in use, from two sources that running() joins with
 * an "or": a flag and a list of focus listeners. The constructor subscribes to the flag's changes
 * and asks for its present value, and separately asks for the address of the accessibility bus.
 * When that address comes, followListeners opens a second connection, subscribes to the registry
 * and asks for the registrations it already holds. From then on the slots keep m_enabled and
 * m_focusListeners current. Replies and signals arrive through the event loop, so a new reader
 * answers false at first.
 */
#include "atspi_screen_reader.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <atomic>
#include <optional>

namespace orthavel {

namespace {

// Used as the bus name and, in the GetAddress call, as the interface name too; kRegistry doubles
// in the same way.
const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kEnabled = QStringLiteral("ScreenReaderEnabled");

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");

// Kept in the form namesFocusEvents reduces its input to, lower case without hyphens; in another
// spelling it would match nothing.
const QString kFocusEvent = QStringLiteral("object:statechanged:focused");

// Each reader its own connection name: QtDBus shares connections by name.
QString connectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("orthavel-screen-reader-%1").arg(++count);
}

// The bus name and event of a listener signal, whose arguments start with those two.
std::optional<QPair<QString, QString>> listenerOf(const QDBusMessage& message)
{
    // Further arguments after the first two are let through unread; fewer than two, or another
    // type in either place, gives nullopt and the callers ignore the signal.
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments[0].metaType() != QMetaType::fromType<QString>() ||
        arguments[1].metaType() != QMetaType::fromType<QString>()) {
        return std::nullopt;
    }
    return QPair<QString, QString>(arguments[0].toString(), arguments[1].toString());
}

} // namespace

bool AtspiScreenReader::namesFocusEvents(const QString& event)
{
    // A client registers "object:state-changed:focused"; the registry tells it in D-Bus's
    // own spelling, "Object:StateChanged:Focused". Compared in one form.
    QString name = event.toLower().remove(QLatin1Char('-'));
    // "object:" and "object" thus count as the same name, and ":" alone becomes empty and is
    // refused.
    while (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        return false;
    }
    if (name == QLatin1String("focus")) {
        return true;
    }
    // A prefix counts only where it ends at a colon: "object:statechanged" is followed by one and
    // matches, "object:state" is followed by "c" and does not. The index stays in range because a
    // full-length match was already taken by the equality test.
    return kFocusEvent == name ||
           (kFocusEvent.startsWith(name) && kFocusEvent.at(name.size()) == QLatin1Char(':'));
}

AtspiScreenReader::AtspiScreenReader()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Subscribed before the value is asked for, so that a change made while the question is under
    // way is not missed.
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    ask << kStatus << kEnabled;
    // Only a bus already there is asked: none is started for the question.
    ask.setAutoStartService(false);
    // The watcher is a child of the reader: if the reader goes first, the watcher goes with it and
    // the lambda never runs on a destroyed object. With no answer in 2000 ms the call finishes
    // with an error.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // An error leaves m_enabled as it is: false, or what propertiesChanged has set
                // meanwhile.
                if (!reply.isError()) {
                    m_enabled = reply.value().variant().toBool();
                }
                call->deleteLater();
            });

    QDBusMessage address =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("GetAddress"));
    address.setAutoStartService(false);
    auto* found = new QDBusPendingCallWatcher(bus.asyncCall(address, 2000), this);
    connect(found, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QString> reply = *call;
        if (!reply.isError() && !reply.value().isEmpty()) {
            followListeners(reply.value());
        }
        call->deleteLater();
    });
}

AtspiScreenReader::~AtspiScreenReader()
{
    // Empty when the second connection was never made. The session bus is shared with the rest of
    // the process and is left open.
    if (!m_a11yBus.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_a11yBus);
    }
}

void AtspiScreenReader::followListeners(const QString& address)
{
    QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName());
    if (!bus.isConnected()) {
        // A failed connection still keeps its name in QtDBus until it is dropped here. m_a11yBus
        // stays empty, so the destructor has nothing to close.
        QDBusConnection::disconnectFromBus(bus.name());
        return;
    }
    m_a11yBus = bus.name();
    // Followed first, then asked: a change between the two is in the answer already.
    bus.connect(kRegistry, kRegistryPath, kRegistry, QStringLiteral("EventListenerRegistered"),
                this, SLOT(listenerRegistered(QDBusMessage)));
    bus.connect(kRegistry, kRegistryPath, kRegistry, QStringLiteral("EventListenerDeregistered"),
                this, SLOT(listenerDeregistered(QDBusMessage)));
    // A client that leaves the bus leaves its registrations with it.
    bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                SLOT(nameOwnerChanged(QString, QString, QString)));
    QDBusMessage ask = QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry,
                                                      QStringLiteral("GetRegisteredEvents"));
    // The registry is started by the first client that listens; until then none does.
    ask.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusMessage reply = call->reply();
                call->deleteLater();
                // QtDBus hands over an array of structures as a QDBusArgument still to be read,
                // hence the check for that type rather than for a list.
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
                    !reply.arguments()[0].canConvert<QDBusArgument>()) {
                    return;
                }
                // a(ss): each client's bus name and the event it listens for.
                const auto events = reply.arguments()[0].value<QDBusArgument>();
                // Checked before reading, since the extraction below relies on exactly two strings
                // in each structure.
                if (events.currentSignature() != QLatin1String("a(ss)")) {
                    return;
                }
                QList<QPair<QString, QString>> listening;
                events.beginArray();
                while (!events.atEnd()) {
                    QString client;
                    QString event;
                    events.beginStructure();
                    events >> client >> event;
                    events.endStructure();
                    if (namesFocusEvents(event)) {
                        listening.append({client, event});
                    }
                }
                events.endArray();
                // Replaces the list instead of adding to it: a registration signalled before this
                // reply is in the reply as well, and kept twice it would outlast its single
                // removal.
                m_focusListeners = listening;
            });
}

void AtspiScreenReader::propertiesChanged(const QString& interface, const QVariantMap& changed,
                                          const QStringList&)
{
    // Other properties are announced by the same signal. Without the contains() test, a change to
    // one of them would read a missing value as false and clear the flag.
    if (interface == kStatus && changed.contains(kEnabled)) {
        m_enabled = changed.value(kEnabled).toBool();
    }
}

void AtspiScreenReader::listenerRegistered(const QDBusMessage& message)
{
    if (const auto listener = listenerOf(message); listener && namesFocusEvents(listener->second)) {
        // Repeats are kept on purpose: a client registered for two matching events has two
        // entries, and still counts as listening after giving up one.
        m_focusListeners.append(*listener);
    }
}

void AtspiScreenReader::listenerDeregistered(const QDBusMessage& message)
{
    if (const auto listener = listenerOf(message)) {
        // No event filter is needed, as a pair that was never stored is simply not found. The
        // match is on the exact text received, and one entry goes per signal.
        m_focusListeners.removeOne(*listener);
    }
}

void AtspiScreenReader::nameOwnerChanged(const QString& name, const QString&,
                                         const QString& newOwner)
{
    // An empty new owner means the name has left the bus. All entries of that client go at once,
    // however many events it had registered.
    if (newOwner.isEmpty()) {
        m_focusListeners.removeIf(
            [&name](const QPair<QString, QString>& listener) { return listener.first == name; });
    }
}

} // namespace orthavel
