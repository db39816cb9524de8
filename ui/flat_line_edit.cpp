#include "flat_line_edit.h"

#include <QApplication>
#include <QPainter>

namespace orthavel {

FlatLineEdit::FlatLineEdit(QWidget* parent)
    : QLineEdit(parent), m_frameColor(QApplication::palette().color(QPalette::Text))
{
    setFrame(false);
    setTextMargins(2, 1, 2, 1);
}

void FlatLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_frameColor);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace orthavel
