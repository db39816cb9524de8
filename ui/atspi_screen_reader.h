#pragma once

#include "seams/screen_reader.h"

#include <QObject>
#include <QVariant>

namespace orthavel {

// AT-SPI's own answer, as every screen reader sets it: the accessibility bus's
// org.a11y.Status ScreenReaderEnabled on the session bus, asked once without waiting and
// then followed as it changes. False until the bus has answered, and without a bus.
class AtspiScreenReader final : public QObject, public ScreenReader {
    Q_OBJECT
public:
    AtspiScreenReader();
    bool running() const override { return m_running; }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    bool m_running = false;
};

} // namespace orthavel
