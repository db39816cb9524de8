#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPainter>

namespace orthavel {

// A single-line edit field with a plain one-pixel frame instead of the style's sunken one.
class FlatLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatLineEdit(QWidget* parent = nullptr);

    // Text the program writes: shown from its start, so a long correction reads from its
    // first letter. The pupil's own typing never comes through here.
    void showProgramText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Coming into a field the program wrote, the cursor goes to the end as it always did
    // (a click still puts it where the pupil clicked).
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_writtenByProgram = false;
};

// A plain frame around `rect`, whole device pixels thick at any scale factor.
void drawPlainFrame(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace orthavel
