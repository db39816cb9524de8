/*
 * Filters Qt's accessibility notices, dropping the caret moves of marked objects and the text
 * notices of one quiet field. What passes goes to the sink if one is set, else on to the platform.
 * The quiet field and the sink are globals that QuietWrite and setNoticeSink swap; they have no
 * effect until installNoticeFilter has run.
 */
#include "test_window/accessible_notices.h"

#include <QAccessibleEvent>
#include <QObject>
#include <QVariant>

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
    // An object never marked lacks the property, which then reads as false.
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
    // With the filter still installed this would call filterNotice again without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterNotice);
}

} // namespace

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

// Guards nest and must end in reverse order: a guard for B inside one for A silences B alone, then
// A is quiet again.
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
