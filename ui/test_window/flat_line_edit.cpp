#include "test_window/flat_line_edit.h"

#include "test_window/accessible_notices.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace orthavel {

FlatLineEdit::FlatLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1);
}

void FlatLineEdit::showProgramText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    m_writtenByProgram = !hasFocus();
}

void FlatLineEdit::focusInEvent(QFocusEvent* event)
{
    {
        // Qt selects the text as Tab arrives and tells that as a caret and a selection
        // notice before the focus notice itself: a screen reader then took the focus as
        // already known and said nothing on Tab into an empty answer. The focus notice,
        // sent just after this, tells where the caret is.
        const QuietWrite quiet(this);
        QLineEdit::focusInEvent(event);
    }
    if (m_writtenByProgram && event->reason() != Qt::MouseFocusReason && !hasSelectedText()) {
        // Told as a caret move just before the focus itself, this made a screen reader take
        // the focus as already known and say nothing; the focus tells where the caret is.
        const QuietWrite quiet(this);
        end(false);
    }
    m_writtenByProgram = false;
}

void FlatLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Marks come back as the cursor leaves (drawn from the first letter, however far the
    // text was scrolled; the cursor stays where it was for when the pupil comes back).
    if (m_marked) {
        update();
    }
}

void FlatLineEdit::setLetterMarks(const std::string& utf8, const std::vector<LetterMark>& marks,
                                  const std::vector<std::size_t>& missing)
{
    MarkedText marked;
    int end = 0;
    // On the letters as the field holds them, which need not be in the form compared.
    for (const std::string& letter : lettersAsWritten(utf8)) {
        const QString unit = QString::fromStdString(letter);
        marked.text += unit;
        end += static_cast<int>(unit.size());
        marked.letterEnds.push_back(end);
    }
    marked.marks = marks;
    marked.missing = missing;
    // Marks that do not fit their text are not drawn at all rather than drawn astray.
    if (marked.marks.size() != marked.letterEnds.size()) {
        clearLetterMarks();
        return;
    }
    m_marked = std::move(marked);
    update();
}

void FlatLineEdit::clearLetterMarks()
{
    m_marked.reset();
    update();
}

bool FlatLineEdit::showsLetterMarks() const
{
    return m_marked && !hasFocus() && text() == m_marked->text;
}

void FlatLineEdit::paintEvent(QPaintEvent* event)
{
    if (showsLetterMarks()) {
        QPainter painter(this);
        paintMarkedText(painter);
    } else {
        QLineEdit::paintEvent(event);
    }
    QPainter painter(this);
    drawPlainFrame(painter, rect(), palette().color(QPalette::WindowText));
}

// The field as QLineEdit draws it without focus (its panel, and the text from its first
// letter, placed as QLineEdit places it), with the marked letters in the mark colour: a
// wrong letter underlined, an extra one struck through (an extra space drawn as an open
// box, so that it can be seen), a swapped pair joined by a curve beneath, and a caret
// below each place where a letter is missing. Every mark has a shape as well as a
// colour, so it reads in black and white and on paper.
void FlatLineEdit::paintMarkedText(QPainter& painter)
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    painter.setClipRect(contents);
    const QFontMetrics metrics = fontMetrics();
    // QLineEdit's own margins inside the contents: two pixels across, centred down.
    QPointF origin(contents.x() + 2, contents.y() + (contents.height() - metrics.height() + 1) / 2);

    const MarkedText& marked = *m_marked;
    // Marked letters in the mark colour, and a marked space drawn as an open box (U+2423),
    // so the pupil sees it is there.
    QString shown = marked.text;
    std::vector<bool> boxed(marked.marks.size(), false);
    QList<QTextLayout::FormatRange> formats;
    for (std::size_t k = 0; k < marked.marks.size(); ++k) {
        if (marked.marks[k] == LetterMark::Right) {
            continue;
        }
        const int start = marked.letterStart(k);
        const int length = marked.letterEnds[k] - start;
        if (length == 1 && shown.at(start).isSpace()) {
            shown[start] = QChar(0x2423);
            boxed[k] = true;
        }
        QTextCharFormat format;
        format.setForeground(kMarkColour);
        formats.append({start, length, format});
    }
    QTextLayout layout(shown, font());
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(marked.text.size()));
    layout.endLayout();
    // Right-to-left text stands at the right, as QLineEdit puts it.
    if (marked.text.isRightToLeft()) {
        origin.setX(contents.right() + 1 - 2 - line.naturalTextWidth());
    }
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin);

    const qreal baseline = origin.y() + line.ascent();
    const qreal stroke = std::max<qreal>(2.0, std::round(metrics.height() / 12.0));
    const qreal below = std::min<qreal>(line.descent() - stroke, 2.0 * stroke);
    auto xAt = [&](int position) { return origin.x() + line.cursorToX(position); };
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kMarkColour, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (std::size_t k = 0; k < marked.marks.size(); ++k) {
        const qreal left = xAt(marked.letterStart(k));
        const qreal right = xAt(marked.letterEnds[k]);
        switch (marked.marks[k]) {
        case LetterMark::Right:
            break;
        case LetterMark::Wrong:
        case LetterMark::Missing:
            painter.fillRect(QRectF(left, baseline + below, right - left, stroke), kMarkColour);
            break;
        case LetterMark::Extra:
            // An extra space shows as its box alone; an extra letter is struck through.
            if (!boxed[k]) {
                const qreal middle = baseline - metrics.xHeight() / 2.0;
                painter.fillRect(QRectF(left - 1, middle - stroke / 2, right - left + 2, stroke),
                                 kMarkColour);
            }
            break;
        case LetterMark::Swapped:
            if (k + 1 < marked.marks.size() && marked.marks[k + 1] == LetterMark::Swapped) {
                const qreal end = xAt(marked.letterEnds[k + 1]);
                QPainterPath join;
                join.moveTo(left + 1, baseline + stroke / 2);
                join.quadTo((left + end) / 2, baseline + below + 2 * stroke, end - 1,
                            baseline + stroke / 2);
                painter.drawPath(join);
                ++k;
            }
            break;
        }
    }
    // The carets, below the line and pointing up into the gap: one for each missing
    // letter, side by side where several are missing.
    const qreal half = std::max<qreal>(3.0, metrics.height() / 7.0);
    const qreal foot = baseline + line.descent();
    for (std::size_t m = 0; m < marked.missing.size();) {
        const std::size_t place = marked.missing[m];
        std::size_t count = 0;
        while (m + count < marked.missing.size() && marked.missing[m + count] == place) {
            ++count;
        }
        const int position = marked.letterStart(std::min(place, marked.letterEnds.size()));
        // Centred on the gap, but kept inside the field at either end.
        const qreal pitch = 2 * half + 1;
        const qreal width = static_cast<qreal>(count) * pitch;
        const qreal first = std::clamp(xAt(position) - width / 2, contents.left() + 1.0,
                                       std::max(contents.left() + 1.0, contents.right() - width));
        for (std::size_t c = 0; c < count; ++c) {
            const qreal x = first + (static_cast<qreal>(c) + 0.5) * pitch;
            painter.drawPolyline(
                QPolygonF({{x - half, foot}, {x, foot - 1.5 * half}, {x + half, foot}}));
        }
        m += count;
    }
}

void drawPlainFrame(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // Drawn in whole device pixels. At a fractional scale a field may start half-way into
    // a device pixel; a line drawn there in logical units falls on the pixel the field does
    // not own, and its top or left edge is lost. So the frame goes on the outermost device
    // pixels that lie wholly inside the field, as thick as the scale's whole part (one
    // logical pixel at 1 and 2, one device pixel at 1.25 to 1.75).
    painter.save();
    painter.resetTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(QRectF(rect));
    const int left = static_cast<int>(std::ceil(device.left() - 1e-6));
    const int top = static_cast<int>(std::ceil(device.top() - 1e-6));
    const int right = static_cast<int>(std::floor(device.right() + 1e-6)); // one past the last
    const int bottom = static_cast<int>(std::floor(device.bottom() + 1e-6));
    const qreal scale = toDevice.m11();
    const int thickness = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
    painter.setWorldTransform(toDevice.inverted());
    const int width = right - left;
    const int height = bottom - top;
    painter.fillRect(QRect(left, top, width, thickness), colour);
    painter.fillRect(QRect(left, bottom - thickness, width, thickness), colour);
    painter.fillRect(QRect(left, top, thickness, height), colour);
    painter.fillRect(QRect(right - thickness, top, thickness, height), colour);
    painter.restore();
}

} // namespace orthavel
