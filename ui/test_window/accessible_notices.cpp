/*
 * Sifts the accessibility notices Qt sends and lends a control a passing description. Once
 * installed, the filter sees each notice as Qt's update handler: it drops those of a caretless or
 * quiet field and hands the rest to the sink, or to the platform when there is none. Caretless is
 * a mark on the field itself, while the quiet field and the sink are globals shared by the whole
 * program. A lent description is kept with the old one in a property of the control until the
 * focus leaves.
 */
#include "test_window/accessible_notices.h"

#include <QAccessibleEvent>
#include <QEvent>
#include <QObject>
#include <QPair>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace orthavel {

namespace {

const char* const kCaretless = "orthavelCaretless";

QObject* g_quiet = nullptr;
QAccessible::UpdateHandler g_sink = nullptr;

bool isTextNotice(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

bool dropped(const QAccessibleEvent& event)
{
    QObject* object = event.object();
    if (object == nullptr) {
        return false;
    }
    // A caretless field loses its caret moves alone; its text changes still pass unless it is also
    // the quiet field.
    if (event.type() == QAccessible::TextCaretMoved && object->property(kCaretless).toBool()) {
        return true;
    }
    return object == g_quiet && isTextNotice(event.type());
}

void filterNotice(QAccessibleEvent* event)
{
    if (dropped(*event)) {
        return;
    }
    if (g_sink != nullptr) {
        g_sink(event);
        return;
    }
    // To the platform, as without the filter: it is out of the way for this one call.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    // Without this the filter would be gone after the first notice passed on; left in place during
    // the call, it would be called again by updateAccessibility() without end.
    QAccessible::installUpdateHandler(filterNotice);
}

const char* const kHeldDescription = "orthavelHeldDescription";

// Gives a control its own description back as the focus leaves it, unless something has
// written another one meanwhile.
class NoticeRelease final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && watched->isWidgetType()) {
            release(static_cast<QWidget*>(watched));
        }
        return false;
    }
    static void release(QWidget* control)
    {
        const QVariant held = control->property(kHeldDescription);
        if (!held.isValid()) {
            return;
        }
        const auto [description, notice] = held.value<QPair<QString, QString>>();
        // An invalid value removes the property, so a second release finds nothing held and
        // returns early.
        control->setProperty(kHeldDescription, QVariant());
        control->removeEventFilter(instance());
        if (control->accessibleDescription() == notice) {
            control->setAccessibleDescription(description);
        }
    }
    static NoticeRelease* instance()
    {
        static NoticeRelease* const filter = new NoticeRelease;
        return filter;
    }
};

} // namespace

void tellWith(QWidget* control, const QString& notice)
{
    // Puts back a description still held from an earlier notice. With "A" held over "Name",
    // telling "B" thus saves "Name", not "A", as the one to restore.
    NoticeRelease::release(control);
    control->setProperty(kHeldDescription, QVariant::fromValue(QPair<QString, QString>(
                                               control->accessibleDescription(), notice)));
    control->installEventFilter(NoticeRelease::instance());
    control->setAccessibleDescription(notice);
}

void installNoticeFilter()
{
    static const bool installed = [] {
        QAccessible::installUpdateHandler(filterNotice);
        return true;
    }();
    (void)installed;
}

void markCaretless(QObject* field)
{
    field->setProperty(kCaretless, true);
}

// Quiet fields nest: the newest is the quiet one, and its end brings back the one before, so they
// must end in reverse order.
QuietWrite::QuietWrite(QObject* field) : m_previous(std::exchange(g_quiet, field)) {}

QuietWrite::~QuietWrite()
{
    g_quiet = m_previous;
}

QAccessible::UpdateHandler setNoticeSink(QAccessible::UpdateHandler sink)
{
    return std::exchange(g_sink, sink);
}

} // namespace orthavel
