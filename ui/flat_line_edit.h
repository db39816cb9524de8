#pragma once

#include <QColor>
#include <QPainter>
#include <QLineEdit>

namespace orthavel {

// A single-line edit field with a plain one-pixel frame instead of the style's sunken one.
class FlatLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatLineEdit(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain frame around `rect`, whole device pixels thick at any scale factor.
void drawPlainFrame(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace orthavel
