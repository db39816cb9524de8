#pragma once

// What the window's fields tell assistive technology, less what no reader needs and what
// leads a reader astray: a marker's caret moves (a marker's interface has no text for a
// caret to move in), and the text and caret notices of a field the program writes while
// the pupil is elsewhere. Orca reads its notices a little late; one from a field that has
// meanwhile taken the focus makes it take the focus as already known and say nothing, so
// the score line, written at the finish and then given the focus, went unheard.

#include <QAccessible>

class QObject;
class QWidget;
class QString;

namespace orthavel {

// Puts the filter in front of the platform's accessibility, once.
void installNoticeFilter();

// A field whose caret notices are never sent.
void markCaretless(QObject* field);

// While one lives, the text, caret and selection notices of `field` are not sent: for a
// write the pupil is not to hear as it happens (in a field the pupil is elsewhere from, or a
// caret move that a focus notice just after it tells anyway).
class QuietWrite {
public:
    explicit QuietWrite(QObject* field);
    ~QuietWrite();
    QuietWrite(const QuietWrite&) = delete;
    QuietWrite& operator=(const QuietWrite&) = delete;

private:
    QObject* m_previous;
};

// Tells `notice` to a screen reader with `control`, once: as its description, which a screen
// reader says with the focus as it comes to the control, or at once when the control has
// it already; the description it had is back when the focus leaves. A notice of its own
// would cut short the focus announcement after it, or be cut short by it.
void tellWith(QWidget* control, const QString& notice);

// Where the notices that pass go: the platform's accessibility when none is given. For
// tests, which record what would have been sent. Returns the one it replaces.
QAccessible::UpdateHandler setNoticeSink(QAccessible::UpdateHandler sink);

} // namespace orthavel
