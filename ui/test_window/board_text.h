#pragma once

// The board's values in the window's words: row numbers, verdicts and the score.

#include "quiz_board.h"

#include <QString>

namespace orthavel {

// A number with one leading sign character, a space when it is not negative, and no
// fraction part when it is whole: 1 -> " 1", 80 -> " 80", -3 -> "-3".
QString numberText(double number);

// "Read  1" for row number 1; empty before the rows are numbered.
QString readCaption(int number);

// The marker's text: the pupil's edit, else "J" for a right answer and "K" for a wrong
// one (the marker's symbol font draws them as faces), else empty.
QString markerText(const BoardRow& row);

// "Your Score is  70%", or the pupil's edit of it; empty before the first finish.
QString scoreText(const ScoreLine& score);

} // namespace orthavel
