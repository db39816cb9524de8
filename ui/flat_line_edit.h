#pragma once

#include <QColor>
#include <QLineEdit>

namespace orthavel {

// A single-line edit field with a plain one-pixel frame instead of the style's sunken one.
class FlatLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatLineEdit(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_frameColor;
};

} // namespace orthavel
