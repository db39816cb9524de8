#pragma once

// The state of one spelling test and every rule that changes it: ten rows (number,
// answer, verdict, correct spelling) and the score. It holds values, not display text:
// the window turns a verdict into a face and a score into "Your Score is  N%". The window
// shows this state and feeds the pupil's actions in; the board tells an observer each
// change it makes, so the window can mirror it without reading its controls back.

#include "letter_marks.h"
#include "word_list.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orthavel {

inline constexpr int kRowCount = kListEntries;

// What an empty answer becomes when the pupil finishes.
inline constexpr std::string_view kUnanswered = "?";

// A row's judgement: its answer equals its correct spelling, or not; or the row has not
// been judged since the last load.
enum class Verdict { NotJudged, Right, Wrong };

struct BoardRow {
    // The row's number as the pupil sees it (1 to 10) once the rows are refreshed; 0 before.
    int number = 0;
    std::string answer;
    Verdict verdict = Verdict::NotJudged;
    // What the pupil typed over the shown marker, until the row is judged again; the
    // window shows it in place of the verdict's face.
    std::optional<std::string> markerEdit;
    bool markerShown = false;
    std::string correctSpelling;
    bool correctSpellingShown = false;
    // Where a wrong answer went wrong, once its marker is shown (after the finish);
    // empty for a right answer, an empty or "?" answer, and before the finish.
    std::optional<LetterMarks> letterMarks;
};

struct ScoreLine {
    // The score of the last finish, as a percentage; none before the first.
    std::optional<float> percent;
    // What the pupil typed over the shown score line, until the next finish.
    std::optional<std::string> edit;
    bool shown = false;
};

// One change the board made. `row` is 0..9 for row items and the list entries, -1 for
// the score line.
struct BoardChange {
    enum class Item {
        Word,
        Sound,
        Number,
        Answer,
        Marker, // the verdict or the marker's edit
        MarkerShown,
        CorrectSpelling,
        CorrectSpellingShown,
        LetterMarks,
        Score, // the percentage or the score line's edit
        ScoreShown,
    };
    Item item;
    int row;

    friend bool operator==(const BoardChange&, const BoardChange&) = default;
};

class QuizBoard {
public:
    using Observer = std::function<void(const BoardChange&)>;

    // Called after every change, with the board already holding the new value.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    // Reads the ten entries of a list (readWordList) into Words and Sounds, hides the
    // score line and each row's marker and correct spelling, and forgets the tries. All
    // twenty fields are read first: on a failure nothing has changed. The file is closed
    // on every path. The language its words are spoken in and the folder of its results
    // come after them (readListExtras).
    std::optional<LoadError> LoadList(const std::string& path);

    // The same for entries that are already read, from the list at `listPath` (which
    // the sounds' relative names are resolved against; it need not be read again).
    void loadEntries(const WordEntries& entries, std::string listPath, std::string language = {},
                     std::string resultsFolder = {});

    // Row numbers, empty answers, no verdicts, and each row's word as its correct
    // spelling. Changes nothing that is shown or hidden.
    void RefreshRows();

    // A new answer for row i, typed or written by the program; always re-judges the row.
    void SetAnswer(int row, std::string_view text);

    // Judges row i Right when its answer equals its correct spelling exactly (both taken
    // in Unicode form C, so a composed and a decomposed accent are one letter), else
    // Wrong, and drops any edit of its marker. Never shows or hides the marker. Once the
    // marker is shown, a wrong answer's letter marks follow it.
    void CheckRow(int row);

    // The "I'm Done!" step: "?" for empty answers, every marker and each wrong row's
    // correct spelling shown, then the score line with the percentage right (any edit of
    // it dropped). Only ever shows things. Each finish is one try: it records how many
    // answers are spelt as in the list (spelledAsListed).
    void FinishQuiz();

    // Whether retryWrongRows has anything to do: the test is finished (its score line is
    // shown) and some answer is not spelt as in the list.
    bool canRetryWrongRows() const;

    // Another try at the words missed: every row whose answer is not spelt as in the list
    // gets an empty answer, its marker, correction and letter marks hidden and no verdict,
    // and its list word back as its correction; the rows spelt right keep their answers and
    // faces. The score line is hidden; the tries stay. Gives the rows emptied, in order:
    // none when canRetryWrongRows is false, and then nothing changes.
    std::vector<int> retryWrongRows();

    // The same list from the start, as after loading it again, though nothing is read:
    // every row empty and hidden, no tries.
    void restart();

    // As restart, with the ten entries in another order: each word keeps its own sound,
    // and the order drawn from `seed` is never the one the rows are in now (unless all
    // ten entries are the same, when there is no other). The rows keep their numbers.
    void restartInAnotherOrder(std::uint64_t seed);

    // Edits the pupil may make in fields that are shown; no rule runs on them.
    void setMarkerEdit(int row, std::string_view text);
    void setCorrectSpelling(int row, std::string_view text);
    void setScoreEdit(std::string_view text);

    const std::array<std::string, kRowCount>& Words() const { return m_words; }
    const std::array<std::string, kRowCount>& Sounds() const { return m_sounds; }
    const BoardRow& row(int i) const { return m_rows.at(static_cast<std::size_t>(i)); }

    // How many answers equal the list's own words (Words), whatever the correction
    // fields or the score line have been edited to: the count a printout can vouch for.
    int spelledAsListed() const;
    // Each finish's spelledAsListed since the rows were last filled (by a load or a
    // restart), first to last.
    const std::vector<int>& tries() const { return m_tries; }
    const ScoreLine& score() const { return m_score; }
    // The list the current Sounds came from: the last one that opened.
    const std::string& listPath() const { return m_listPath; }
    // The language that list's words are spoken in, as a tag; empty for the desktop's.
    const std::string& listLanguage() const { return m_language; }
    // The folder that list keeps its pupils' results in, as the list names it (relative to
    // the list's folder, or absolute; resultsFolderOf); empty when it keeps none.
    const std::string& listResultsFolder() const { return m_resultsFolder; }

private:
    BoardRow& rowAt(int i) { return m_rows.at(static_cast<std::size_t>(i)); }
    void setText(std::string& target, std::string_view value, BoardChange::Item item, int row);
    void setShown(bool& target, bool value, BoardChange::Item item, int row);
    void notify(BoardChange::Item item, int row) const;
    // The row's letter marks as its answer and marker now stand.
    void markRow(int row);
    // The rows' entries, as a list would give them again.
    WordEntries entries() const;

    std::array<std::string, kRowCount> m_words;
    std::array<std::string, kRowCount> m_sounds;
    std::array<BoardRow, kRowCount> m_rows;
    ScoreLine m_score;
    std::vector<int> m_tries;
    std::string m_listPath;
    std::string m_language;
    std::string m_resultsFolder;
    Observer m_observer;
};

} // namespace orthavel
