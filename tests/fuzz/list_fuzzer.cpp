// libFuzzer target for the word list reader, the board's load and the letter marks: any
// bytes as a list file must give ten entries or a clean failure, never a crash, a hang, a
// leak or unbounded memory, and whatever loads must be well-formed UTF-8 within the field
// bound; two of its words marked against each other give well-formed marks.

#include "fuzz_support.h"
#include "letter_marks.h"
#include "quiz_board.h"
#include "text_encoding.h"
#include "word_list.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using orthavel::fuzzing::check;

// One in-memory file, reopened by path on every run, as LoadList opens a list.
const orthavel::fuzzing::InMemoryFile& listFile()
{
    static const orthavel::fuzzing::InMemoryFile file("orthavel-list");
    return file;
}

bool validUtf8(const std::string& text)
{
    // toUtf8 leaves valid UTF-8 alone, so a second pass changes nothing.
    return orthavel::toUtf8(text) == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    listFile().write(data, size);
    const std::string& listPath = listFile().path();

    FieldReader reader;
    check(!reader.open(listPath));
    for (int i = 0; i < 2 * 2 * kRowCount; ++i) {
        const auto field = reader.nextField();
        if (field.error) {
            check(field.text.empty());
            break;
        }
        // Windows-1252 needs at most three bytes of UTF-8 for each byte of the file.
        check(field.text.size() <= 3 * kMaxFieldBytes);
        check(validUtf8(field.text));
    }
    reader.close();

    QuizBoard board;
    if (!board.LoadList(listPath)) {
        board.RefreshRows();
        for (int i = 0; i < kRowCount; ++i) {
            check(board.row(i).correctSpelling == board.Words()[static_cast<std::size_t>(i)]);
            check(validUtf8(board.Sounds()[static_cast<std::size_t>(i)]));
            board.SetAnswer(i, i % 2 ? board.Words()[static_cast<std::size_t>(i)] : "");
        }
        board.FinishQuiz();
        // The first two words marked against each other (one pair keeps the reader's runs
        // fast): one mark a letter, and every missing letter's place within the answer.
        const LetterMarks marks = markLetters(board.Words()[0], board.Words()[1]);
        check(marks.answer.size() == lettersOf(board.Words()[0]).size());
        check(marks.correct.size() == lettersOf(board.Words()[1]).size());
        for (const std::size_t place : marks.missing) {
            check(place <= marks.answer.size());
        }
        check(std::count(marks.correct.begin(), marks.correct.end(), LetterMark::Missing) ==
              static_cast<std::ptrdiff_t>(marks.missing.size()));
        check(!describeMarks(board.Words()[0], board.Words()[1], marks).empty());
        // After the finish a wrong row carries the marks of its answer, a right row none.
        board.SetAnswer(0, board.Words()[1]);
        check(board.row(0).letterMarks.has_value() ==
              (!board.Words()[1].empty() && board.Words()[1] != "?" &&
               !sameText(board.Words()[1], board.Words()[0])));
        const std::optional<float> percent = board.score().percent;
        check(percent.has_value() && *percent >= 0.0f && *percent <= 100.0f);
    }
    return 0;
}
