#include "flat_line_edit.h"

#include <QFocusEvent>
#include <QPainter>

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
    QLineEdit::focusInEvent(event);
    if (m_writtenByProgram && event->reason() != Qt::MouseFocusReason && !hasSelectedText()) {
        end(false);
    }
    m_writtenByProgram = false;
}

void FlatLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawPlainFrame(painter, rect(), palette().color(QPalette::WindowText));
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
