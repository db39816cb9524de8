#include "quiz_board.h"

#include "list_language.h"
#include "text_encoding.h"

#include <algorithm>
#include <random>
#include <utility>
#include <variant>

namespace orthavel {

namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

} // namespace

std::optional<LoadError> QuizBoard::LoadList(const std::string& path)
{
    // All twenty fields are read and checked before anything changes: a list that fails
    // part-way leaves the board, its words and sounds, what is shown and the list's path
    // exactly as they were, so the pupil is never marked against one list while hearing
    // another.
    auto read = readWordList(path);
    if (const auto* failure = std::get_if<LoadError>(&read)) {
        return *failure;
    }
    ListExtras extras = readListExtras(path);
    loadEntries(std::get<WordEntries>(read), path, std::move(extras.language),
                std::move(extras.resultsFolder));
    return std::nullopt;
}

void QuizBoard::loadEntries(const WordEntries& entries, std::string listPath, std::string language,
                            std::string resultsFolder)
{
    m_listPath = std::move(listPath);
    m_tries.clear();
    m_language = std::move(language);
    m_resultsFolder = std::move(resultsFolder);
    setShown(m_score.shown, false, BoardChange::Item::ScoreShown, -1);
    for (int i = 0; i < kRowCount; ++i) {
        BoardRow& r = rowAt(i);
        const WordEntry& entry = entries[at(i)];
        setShown(r.markerShown, false, BoardChange::Item::MarkerShown, i);
        markRow(i);
        setShown(r.correctSpellingShown, false, BoardChange::Item::CorrectSpellingShown, i);
        // Words are kept in form C, as they are compared; a sound's name is a file's name
        // and goes to the player exactly as the list gives it.
        setText(m_words[at(i)], toNfc(entry.word), BoardChange::Item::Word, i);
        setText(m_sounds[at(i)], entry.sound, BoardChange::Item::Sound, i);
    }
}

int QuizBoard::spelledAsListed() const
{
    int count = 0;
    for (int i = 0; i < kRowCount; ++i) {
        count += sameText(m_rows[at(i)].answer, m_words[at(i)]);
    }
    return count;
}

WordEntries QuizBoard::entries() const
{
    WordEntries entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = {m_words[i], m_sounds[i]};
    }
    return entries;
}

void QuizBoard::RefreshRows()
{
    for (int i = 0; i < kRowCount; ++i) {
        BoardRow& r = rowAt(i);
        if (r.number != i + 1) {
            r.number = i + 1;
            notify(BoardChange::Item::Number, i);
        }
        SetAnswer(i, "");
        // Clearing the answer judged it against the last list's word: not a judgement.
        if (r.verdict != Verdict::NotJudged) {
            r.verdict = Verdict::NotJudged;
            notify(BoardChange::Item::Marker, i);
        }
        setText(r.correctSpelling, m_words[at(i)], BoardChange::Item::CorrectSpelling, i);
    }
}

void QuizBoard::SetAnswer(int row, std::string_view text)
{
    setText(rowAt(row).answer, text, BoardChange::Item::Answer, row);
    CheckRow(row);
}

void QuizBoard::CheckRow(int row)
{
    BoardRow& r = rowAt(row);
    const Verdict verdict = sameText(r.answer, r.correctSpelling) ? Verdict::Right : Verdict::Wrong;
    if (r.verdict != verdict || r.markerEdit) {
        r.verdict = verdict;
        r.markerEdit.reset();
        notify(BoardChange::Item::Marker, row);
    }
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
        notify(BoardChange::Item::LetterMarks, row);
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
    // Worked out in single precision, as tenths of the rows: with ten rows always whole.
    const float percent = static_cast<float>(rightCount * 100) / static_cast<float>(kRowCount);
    if (m_score.percent != percent || m_score.edit) {
        m_score.percent = percent;
        m_score.edit.reset();
        notify(BoardChange::Item::Score, -1);
    }
    m_tries.push_back(spelledAsListed());
}

bool QuizBoard::canRetryWrongRows() const
{
    // The score line is shown from a finish until the rows are emptied again: exactly the
    // time in which there is a finished test to practise.
    return m_score.shown && spelledAsListed() < kRowCount;
}

std::vector<int> QuizBoard::retryWrongRows()
{
    std::vector<int> emptied;
    if (!canRetryWrongRows()) {
        return emptied;
    }
    setShown(m_score.shown, false, BoardChange::Item::ScoreShown, -1);
    for (int i = 0; i < kRowCount; ++i) {
        BoardRow& r = rowAt(i);
        // Measured against the list, as the tries are: a correction typed over to match a
        // wrong answer does not spare the row.
        if (sameText(r.answer, m_words[at(i)])) {
            continue;
        }
        // Hidden first, so that emptying the answer leaves it no letter marks.
        setShown(r.markerShown, false, BoardChange::Item::MarkerShown, i);
        setShown(r.correctSpellingShown, false, BoardChange::Item::CorrectSpellingShown, i);
        setText(r.correctSpelling, m_words[at(i)], BoardChange::Item::CorrectSpelling, i);
        SetAnswer(i, "");
        // Emptying the answer judged it: the row starts afresh, as after a load.
        if (r.verdict != Verdict::NotJudged) {
            r.verdict = Verdict::NotJudged;
            notify(BoardChange::Item::Marker, i);
        }
        emptied.push_back(i);
    }
    return emptied;
}

void QuizBoard::restart()
{
    loadEntries(entries(), m_listPath, m_language, m_resultsFolder);
    RefreshRows();
}

void QuizBoard::restartInAnotherOrder(std::uint64_t seed)
{
    const WordEntries now = entries();
    WordEntries next = now;
    std::mt19937_64 random(seed);
    std::shuffle(next.begin(), next.end(), random);
    if (next == now) {
        // Drawn the same order again (one draw in 3628800 when the ten entries all
        // differ, more often when a list repeats some): the first two neighbours that
        // differ trade places, so the pupil never meets the same order twice in a row.
        const auto differs = std::adjacent_find(next.begin(), next.end(), std::not_equal_to<>());
        if (differs != next.end()) {
            std::iter_swap(differs, differs + 1);
        }
    }
    loadEntries(next, m_listPath, m_language, m_resultsFolder);
    RefreshRows();
}

void QuizBoard::setMarkerEdit(int row, std::string_view text)
{
    BoardRow& r = rowAt(row);
    if (r.markerEdit != text) {
        r.markerEdit = std::string(text);
        notify(BoardChange::Item::Marker, row);
    }
}

void QuizBoard::setCorrectSpelling(int row, std::string_view text)
{
    setText(rowAt(row).correctSpelling, text, BoardChange::Item::CorrectSpelling, row);
}

void QuizBoard::setScoreEdit(std::string_view text)
{
    if (m_score.edit != text) {
        m_score.edit = std::string(text);
        notify(BoardChange::Item::Score, -1);
    }
}

void QuizBoard::setText(std::string& target, std::string_view value, BoardChange::Item item,
                        int row)
{
    if (target == value) {
        return;
    }
    target.assign(value);
    notify(item, row);
}

void QuizBoard::setShown(bool& target, bool value, BoardChange::Item item, int row)
{
    if (target == value) {
        return;
    }
    target = value;
    notify(item, row);
}

void QuizBoard::notify(BoardChange::Item item, int row) const
{
    if (m_observer) {
        m_observer({item, row});
    }
}

} // namespace orthavel
