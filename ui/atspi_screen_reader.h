#pragma once

#include "seams/screen_reader.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class QDBusMessage;

namespace orthavel {

// Whether a screen reader runs, as AT-SPI tells it, followed as it changes:
// - the desktop's flag, org.a11y.Status ScreenReaderEnabled of the accessibility bus;
// - or a client listening for focus events on the accessibility bus (the registry's
//   registered events), as a screen reader started by hand does with the flag left off.
// Everything is asked without waiting; false until an answer comes, and without a bus.
class AtspiScreenReader final : public QObject, public ScreenReader {
    Q_OBJECT
public:
    AtspiScreenReader();
    ~AtspiScreenReader() override;
    bool running() const override { return m_enabled || !m_focusListeners.isEmpty(); }

    // Whether an AT-SPI event name, as a client registers it, takes in focus events:
    // "object:state-changed:focused" and every prefix of it ("object:", ...), or "focus:",
    // in either spelling ("Object:StateChanged:Focused", as the registry gives it back).
    static bool namesFocusEvents(const QString& event);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);
    void listenerRegistered(const QDBusMessage& message);
    void listenerDeregistered(const QDBusMessage& message);
    void nameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    void followListeners(const QString& address);

    bool m_enabled = false;
    // The name of this reader's connection to the accessibility bus, once it is made.
    QString m_a11yBus;
    // (client's bus name, event) for each registration that takes in focus events.
    QList<QPair<QString, QString>> m_focusListeners;
};

} // namespace orthavel
