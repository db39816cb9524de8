// The desktop's screen reader as AT-SPI tells of it, on the test's own session bus with an
// accessibility bus beside it (with_atspi_bus.sh): the desktop's flag, and a client that
// listens for focus events with the flag left off, as a screen reader started by hand does;
// each followed as it comes and goes.

#include "atspi_screen_reader.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QTest>

#include <memory>

using namespace orthavel;

namespace {

const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRegistryPath = QStringLiteral("/org/a11y/atspi/registry");

QString a11yAddress()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(ask);
    return reply.isValid() ? reply.value() : QString();
}

// A client of the accessibility bus of its own, as a screen reader is: its registrations
// are its own, and go with it when it leaves.
class Listener {
public:
    // Held by name only: the connection closes once no QDBusConnection holds it.
    explicit Listener(const QString& name)
        : m_name(QDBusConnection::connectToBus(a11yAddress(), name).name())
    {
    }
    ~Listener() { leave(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool connected() const { return QDBusConnection(m_name).isConnected(); }
    bool registerEvent(const QString& event) { return call("RegisterEvent", event); }
    bool deregisterEvent(const QString& event) { return call("DeregisterEvent", event); }
    void leave() { QDBusConnection::disconnectFromBus(m_name); }

private:
    bool call(const char* method, const QString& event)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kRegistry, kRegistryPath, kRegistry,
                                                              QLatin1String(method));
        message << event;
        if (QByteArrayView(method) == "RegisterEvent") {
            message << QStringList() << QString();
        }
        return QDBusConnection(m_name).call(message).type() == QDBusMessage::ReplyMessage;
    }
    QString m_name;
};

bool setDesktopFlag(bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
        << QVariant::fromValue(QDBusVariant(on));
    return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
}

} // namespace

class AtspiScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void focusEventNames_data();
    void focusEventNames();
    void theDesktopFlagIsFollowed();
    void aFocusListenerIsFollowedAsItComesAndGoes();
    void aListenerAlreadyThereCounts();
};

void AtspiScreenReaderTest::focusEventNames_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("focus");
    QTest::newRow("the focus change itself") << "object:state-changed:focused" << true;
    QTest::newRow("every state change") << "object:state-changed:" << true;
    QTest::newRow("every state change, no colon") << "object:state-changed" << true;
    QTest::newRow("every object event") << "object:" << true;
    QTest::newRow("the old focus event") << "focus:" << true;
    // As the registry gives them back.
    QTest::newRow("the registry's focus change") << "Object:StateChanged:Focused" << true;
    QTest::newRow("the registry's state changes") << "Object:StateChanged:" << true;
    QTest::newRow("the registry's old focus event") << "Focus::" << true;
    QTest::newRow("the registry's windows") << "Window:Activate" << false;
    QTest::newRow("another state") << "object:state-changed:checked" << false;
    QTest::newRow("a longer state") << "object:state-changed:focusedx" << false;
    QTest::newRow("a name only begun") << "object:state-chan" << false;
    QTest::newRow("text changes") << "object:text-changed:insert" << false;
    QTest::newRow("windows") << "window:activate" << false;
    QTest::newRow("keys") << "keyboard:" << false;
    QTest::newRow("nothing") << "" << false;
}

void AtspiScreenReaderTest::focusEventNames()
{
    QFETCH(QString, event);
    QFETCH(bool, focus);
    QCOMPARE(AtspiScreenReader::namesFocusEvents(event), focus);
}

void AtspiScreenReaderTest::theDesktopFlagIsFollowed()
{
    QVERIFY(!a11yAddress().isEmpty());
    const AtspiScreenReader reader;
    QVERIFY(setDesktopFlag(true));
    QTRY_VERIFY(reader.running());
    QVERIFY(setDesktopFlag(false));
    QTRY_VERIFY(!reader.running());
}

void AtspiScreenReaderTest::aFocusListenerIsFollowedAsItComesAndGoes()
{
    const AtspiScreenReader reader;
    // The reader has had its answers: the flag, set and cleared, is seen to come and go.
    QVERIFY(setDesktopFlag(true));
    QTRY_VERIFY(reader.running());
    QVERIFY(setDesktopFlag(false));
    QTRY_VERIFY(!reader.running());

    Listener windows(QStringLiteral("windows"));
    Listener orca(QStringLiteral("orca"));
    QVERIFY(windows.connected() && orca.connected());
    // A client listening for other events only is no screen reader: told before the
    // focus listener's own registration, it is seen first, and counts for nothing once
    // that one is gone.
    QVERIFY(windows.registerEvent(QStringLiteral("window:activate")));
    QVERIFY(orca.registerEvent(QStringLiteral("object:state-changed:focused")));
    QTRY_VERIFY(reader.running());
    QVERIFY(orca.deregisterEvent(QStringLiteral("object:state-changed:focused")));
    QTRY_VERIFY(!reader.running());

    // Back again, then gone from the bus without a word.
    QVERIFY(orca.registerEvent(QStringLiteral("object:")));
    QTRY_VERIFY(reader.running());
    orca.leave();
    QTRY_VERIFY(!reader.running());
}

void AtspiScreenReaderTest::aListenerAlreadyThereCounts()
{
    Listener orca(QStringLiteral("started-before"));
    QVERIFY(orca.connected());
    QVERIFY(orca.registerEvent(QStringLiteral("focus:")));
    const AtspiScreenReader reader;
    QTRY_VERIFY(reader.running());
}

QTEST_GUILESS_MAIN(AtspiScreenReaderTest)
#include "atspi_screen_reader_test.moc"
