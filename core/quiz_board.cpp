#include "quiz_board.h"

#include "text_encoding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace orthavel {

std::string numberText(double number)
{
    std::string text(1, std::signbit(number) && number != 0.0 ? '-' : ' ');
    const double magnitude = std::fabs(number);
    char digits[64];
    std::to_chars_result result{};
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        result =
            std::to_chars(std::begin(digits), std::end(digits), static_cast<long long>(magnitude));
    } else {
        result = std::to_chars(std::begin(digits), std::end(digits), magnitude);
    }
    text.append(digits, result.ptr);
    return text;
}

std::optional<LoadError> QuizBoard::LoadList(const std::string& path)
{
    // All twenty fields are read and checked before anything changes: a list that fails
    // part-way leaves the board, its words and sounds, what is shown and the list's path
    // exactly as they were, so the pupil is never marked against one list while hearing
    // another. The reader still stops at the twentieth field, and closes the file when
    // it goes out of scope, failures included, so a failed load never blocks the next.
    FieldReader reader;
    if (auto failure = reader.open(path)) {
        return failure;
    }
    std::array<WordEntry, kRowCount> entries;
    for (WordEntry& entry : entries) {
        auto word = reader.nextField();
        if (word.error) {
            return word.error;
        }
        auto sound = reader.nextField();
        if (sound.error) {
            return sound.error;
        }
        // Words are kept in form C, as they are compared; a sound's name is a file's name
        // and goes to the player exactly as the list gives it.
        entry = {toNfc(word.text), std::move(sound.text)};
    }
    reader.close();

    m_listPath = path;
    setShown(m_score.shown, false, BoardChange::Item::ScoreShown, -1);
    for (int i = 0; i < kRowCount; ++i) {
        BoardRow& r = rowAt(i);
        const WordEntry& entry = entries[static_cast<std::size_t>(i)];
        setShown(r.markerShown, false, BoardChange::Item::MarkerShown, i);
        markRow(i);
        setShown(r.correctSpellingShown, false, BoardChange::Item::CorrectSpellingShown, i);
        setText(m_words[static_cast<std::size_t>(i)], entry.word, BoardChange::Item::Word, i);
        setText(m_sounds[static_cast<std::size_t>(i)], entry.sound, BoardChange::Item::Sound, i);
    }
    return std::nullopt;
}

int QuizBoard::spelledAsListed() const
{
    int count = 0;
    for (int i = 0; i < kRowCount; ++i) {
        count += sameText(m_rows[static_cast<std::size_t>(i)].answer,
                          m_words[static_cast<std::size_t>(i)]);
    }
    return count;
}

void QuizBoard::RefreshRows()
{
    for (int i = 0; i < kRowCount; ++i) {
        BoardRow& r = rowAt(i);
        setText(r.readCaption, "Read " + numberText(i + 1), BoardChange::Item::ReadCaption, i);
        SetAnswer(i, "");
        setText(r.markerText, "", BoardChange::Item::MarkerText, i);
        setText(r.correctSpelling, m_words[static_cast<std::size_t>(i)],
                BoardChange::Item::CorrectSpelling, i);
    }
}

void QuizBoard::SetAnswer(int row, std::string_view text)
{
    setText(rowAt(row).answer, text, BoardChange::Item::Answer, row);
    CheckRow(row);
}

void QuizBoard::CheckRow(int row)
{
    const BoardRow& r = rowAt(row);
    const std::string_view marker =
        sameText(r.answer, r.correctSpelling) ? kMarkerRight : kMarkerWrong;
    setText(rowAt(row).markerText, marker, BoardChange::Item::MarkerText, row);
    markRow(row);
}

void QuizBoard::markRow(int row)
{
    BoardRow& r = rowAt(row);
    std::optional<LetterMarks> marks;
    // An answer left out (or rubbed out after the finish) has no letters to mark: its
    // correction says it all.
    const bool answered = !r.answer.empty() && r.answer != kUnanswered;
    if (r.markerShown && answered && !sameText(r.answer, r.correctSpelling)) {
        marks = markLetters(r.answer, r.correctSpelling);
    }
    if (marks != r.letterMarks) {
        r.letterMarks = std::move(marks);
        if (m_observer) {
            m_observer({BoardChange::Item::LetterMarks, row});
        }
    }
}

void QuizBoard::FinishQuiz()
{
    int rightCount = 0;
    for (int i = 0; i < kRowCount; ++i) {
        if (rowAt(i).answer.empty()) {
            SetAnswer(i, kUnanswered);
        }
        BoardRow& r = rowAt(i);
        if (sameText(r.answer, r.correctSpelling)) {
            ++rightCount;
        } else {
            setShown(r.correctSpellingShown, true, BoardChange::Item::CorrectSpellingShown, i);
        }
        setShown(r.markerShown, true, BoardChange::Item::MarkerShown, i);
        markRow(i);
    }
    setShown(m_score.shown, true, BoardChange::Item::ScoreShown, -1);
    const float score = static_cast<float>(rightCount * 100) / 10.0f;
    setText(m_score.text, "Your Score is " + numberText(score) + "%", BoardChange::Item::ScoreText,
            -1);
}

void QuizBoard::setMarkerText(int row, std::string_view text)
{
    setText(rowAt(row).markerText, text, BoardChange::Item::MarkerText, row);
}

void QuizBoard::setCorrectSpelling(int row, std::string_view text)
{
    setText(rowAt(row).correctSpelling, text, BoardChange::Item::CorrectSpelling, row);
}

void QuizBoard::setScoreText(std::string_view text)
{
    setText(m_score.text, text, BoardChange::Item::ScoreText, -1);
}

void QuizBoard::setText(std::string& target, std::string_view value, BoardChange::Item item,
                        int row)
{
    if (target == value) {
        return;
    }
    target.assign(value);
    if (m_observer) {
        m_observer({item, row});
    }
}

void QuizBoard::setShown(bool& target, bool value, BoardChange::Item item, int row)
{
    if (target == value) {
        return;
    }
    target = value;
    if (m_observer) {
        m_observer({item, row});
    }
}

} // namespace orthavel
