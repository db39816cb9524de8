#include "test_window/accessible_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orthavel {

namespace {

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

// Where the items of `text` begin and end, from 0 to its length, in order. A word or
// sentence item is what QTextBoundaryFinder marks as starting or ending one, so the
// space between two words is an item of its own, as in Qt's own line edit. The walk
// goes forwards only and takes at most one step a UTF-16 unit, whatever the finder
// answers.
std::vector<int> itemEdges(const QString& text, QAccessible::TextBoundaryType boundaryType)
{
    const int length = static_cast<int>(text.size());
    std::vector<int> edges{0};
    if (boundaryType != QAccessible::CharBoundary && boundaryType != QAccessible::WordBoundary &&
        boundaryType != QAccessible::SentenceBoundary) {
        // One line, one paragraph: a line edit holds no line breaks.
        edges.push_back(length);
        return edges;
    }
    const auto finderType =
        boundaryType == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
        : boundaryType == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                    : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(finderType, text);
    const QTextBoundaryFinder::BoundaryReasons ends =
        QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    int last = 0;
    for (int step = 0; step < length; ++step) {
        const qsizetype next = finder.toNextBoundary();
        if (next <= last || next >= length) {
            break; // the end, or a finder that no longer moves on
        }
        last = static_cast<int>(next);
        if (finderType == QTextBoundaryFinder::Grapheme || (finder.boundaryReasons() & ends)) {
            edges.push_back(last);
        }
    }
    edges.push_back(length);
    return edges;
}

QString none(int* startOffset, int* endOffset)
{
    *startOffset = *endOffset = -1;
    return {};
}

// QLineEdit::cursorRect() is protected; its place on screen is what characterRect()
// measures from.
struct CursorRect : QLineEdit {
    static QRect of(const QLineEdit& edit) { return (edit.*(&CursorRect::cursorRect))(); }
};

} // namespace

AccessibleLineEdit::AccessibleLineEdit(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void AccessibleLineEdit::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    (void)installed;
}

QLineEdit* AccessibleLineEdit::lineEdit() const
{
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleLineEdit::text(QAccessible::Text kind) const
{
    QString value;
    if (kind == QAccessible::Value) {
        if (lineEdit()->echoMode() == QLineEdit::Normal) {
            value = lineEdit()->text();
        } else if (lineEdit()->echoMode() != QLineEdit::NoEcho) {
            value = QString(lineEdit()->text().size(), QLatin1Char('*'));
        }
    }
    if (value.isEmpty()) {
        value = QAccessibleWidget::text(kind);
    }
    if (value.isEmpty() && kind == QAccessible::Description) {
        value = lineEdit()->placeholderText();
    }
    return value;
}

void AccessibleLineEdit::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    QString newText = text;
    if (const QValidator* validator = lineEdit()->validator()) {
        int position = 0;
        if (validator->validate(newText, position) != QValidator::Acceptable) {
            return;
        }
    }
    lineEdit()->setText(newText);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = lineEdit()->isReadOnly();
    state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLineEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !lineEdit()->hasSelectedText()) {
        return;
    }
    *startOffset = lineEdit()->selectionStart();
    *endOffset = lineEdit()->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const
{
    return lineEdit()->hasSelectedText() ? 1 : 0;
}

void AccessibleLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        lineEdit()->deselect();
    }
}

void AccessibleLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleLineEdit::cursorPosition() const
{
    return lineEdit()->cursorPosition();
}

void AccessibleLineEdit::setCursorPosition(int position)
{
    lineEdit()->setCursorPosition(position);
}

QString AccessibleLineEdit::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset || lineEdit()->echoMode() != QLineEdit::Normal) {
        return {};
    }
    return lineEdit()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleLineEdit::characterCount() const
{
    return static_cast<int>(lineEdit()->text().size());
}

QString AccessibleLineEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    return item(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return item(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleLineEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    return item(Side::At, offset, boundaryType, startOffset, endOffset);
}

// The item at `offset`, or the one before or after it. At the end of the text the item
// at the offset is the one that ends there (no character: nothing); before the first
// item and after the last there is nothing, as for an offset outside the text, and
// nothing is [-1, -1] as in Qt. Offset -1 is the end and -2 the cursor, as AT-SPI asks.
QString AccessibleLineEdit::item(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                 int* startOffset, int* endOffset) const
{
    const QString all = lineEdit()->text();
    const int length = static_cast<int>(all.size());
    if (lineEdit()->echoMode() != QLineEdit::Normal) {
        return none(startOffset, endOffset);
    }
    if (offset == -2) {
        offset = cursorPosition();
    } else if (offset == -1) {
        offset = length;
    }
    if (all.isEmpty() || offset < 0 || offset > length) {
        return none(startOffset, endOffset);
    }
    if (side == Side::At && (boundaryType == QAccessible::LineBoundary ||
                             boundaryType == QAccessible::ParagraphBoundary ||
                             boundaryType == QAccessible::NoBoundary)) {
        *startOffset = 0;
        *endOffset = length;
        return all;
    }

    const std::vector<int> edges = itemEdges(all, boundaryType);
    // The item holding the offset, [edges[k], edges[k + 1]]; at the end, the last one,
    // and for characters none, just past the last.
    auto k = static_cast<std::ptrdiff_t>(std::upper_bound(edges.begin(), edges.end(), offset) -
                                         edges.begin() - 1);
    const auto items = static_cast<std::ptrdiff_t>(edges.size()) - 1;
    if (offset == length) {
        k = boundaryType == QAccessible::CharBoundary ? items : items - 1;
    }
    if (side == Side::Before) {
        --k;
    } else if (side == Side::After) {
        ++k;
    }
    if (k < 0 || k >= items) {
        return none(startOffset, endOffset);
    }
    *startOffset = edges[static_cast<std::size_t>(k)];
    *endOffset = edges[static_cast<std::size_t>(k) + 1];
    return all.mid(*startOffset, *endOffset - *startOffset);
}

QRect AccessibleLineEdit::characterRect(int offset) const
{
    const QLineEdit* edit = lineEdit();
    const QString shown = edit->displayText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // The text laid out as the field lays it out, placed so that the cursor falls where
    // the field draws it.
    QTextLayout layout(shown, edit->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return {};
    }
    const QRect cursor = CursorRect::of(*edit);
    const qreal shift = cursor.center().x() - line.cursorToX(edit->cursorPosition());
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    const QFontMetrics metrics(edit->font());
    QRect rect(static_cast<int>(shift + std::min(from, to)), cursor.top(),
               std::max(1, static_cast<int>(std::abs(to - from) + 0.5)), metrics.height());
    rect.moveTopLeft(edit->mapToGlobal(rect.topLeft()));
    return rect;
}

int AccessibleLineEdit::offsetAtPoint(const QPoint& point) const
{
    return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
}

void AccessibleLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    lineEdit()->setCursorPosition(endIndex);
    lineEdit()->setCursorPosition(startIndex);
}

QString AccessibleLineEdit::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit's text has no attributes, so one run of none covers the whole text.
    // Screen readers split what they read at the runs' ends (Orca looks for a change of
    // language there): an empty run at each offset, as Qt's own interface gives, made Orca
    // leave the last letter off the line it read.
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset)
{
    lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
}

void AccessibleLineEdit::insertText(int offset, const QString& text)
{
    lineEdit()->setText(lineEdit()->text().insert(offset, text));
}

void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString& text)
{
    lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace orthavel
