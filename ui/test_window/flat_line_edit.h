#pragma once

#include "letter_marks.h"

#include <QColor>
#include <QLineEdit>
#include <QPainter>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orthavel {

// The test's single-line edit field: a plain frame instead of the style's sunken one,
// in whole device pixels at any scale factor (drawPlainFrame); text the program writes
// shown from its first letter; and, after the finish, a wrong answer's letter marks drawn
// on its letters.
class FlatLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FlatLineEdit(QWidget* parent = nullptr);

    // Text the program writes: shown from its start, so a long correction reads from its
    // first letter. The pupil's own typing never comes through here.
    void showProgramText(const QString& text);

    // Marks to draw on the letters of `utf8` (one for each of its letters, as
    // lettersAsWritten() splits it) and carets where letters are missing: before the letters at
    // `missing`. They show while the field holds that very text and the pupil is not
    // typing in it; an edit that changes the text leaves them undrawn. No marks: none.
    void setLetterMarks(const std::string& utf8, const std::vector<LetterMark>& marks,
                        const std::vector<std::size_t>& missing);
    void clearLetterMarks();
    // Whether marks are drawn now.
    bool showsLetterMarks() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Coming into a field the program wrote, the cursor goes to the end as it always did
    // (a click still puts it where the pupil clicked).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct MarkedText {
        QString text;
        std::vector<int> letterEnds; // where each letter ends, in UTF-16 units
        std::vector<LetterMark> marks;
        std::vector<std::size_t> missing;

        int letterStart(std::size_t k) const { return k == 0 ? 0 : letterEnds[k - 1]; }
    };
    void paintMarkedText(QPainter& painter);

    bool m_writtenByProgram = false;
    std::optional<MarkedText> m_marked;
};

// The colour of a marked letter, with its underline, stroke, caret or join.
inline const QColor kMarkColour{0xC0, 0x00, 0x00};

// A plain frame around `rect`, whole device pixels thick at any scale factor.
void drawPlainFrame(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace orthavel
