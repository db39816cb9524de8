// libFuzzer target for the word list reader and the board: any bytes as a list file must
// give ten entries or a clean failure, never a crash, a hang, a leak or unbounded memory;
// whatever loads must be well-formed UTF-8 within the field bound, read the same wherever
// the reader's buffer happens to be refilled, and the board must hold exactly what the
// reader read; the language and the results folder after the tenth entry are exactly what
// the pairs of fields there name, in any order, and the board keeps them; a finished board
// must judge, show and score its rows by its rules, try again exactly the rows not spelt as
// listed, and start again in another order of the same entries. Where letters are marked
// is marks_fuzzer.cpp's job: aligning two long words here cost more than all the reading
// (this target ran at a fifth of its speed), so the answers this one marks are a few bytes
// long.

#include "fuzz_support.h"
#include "list_language.h"
#include "quiz_board.h"
#include "text_encoding.h"
#include "word_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using orthavel::fuzzing::check;

// One in-memory file, reopened by path on every run, as LoadList opens a list.
const orthavel::fuzzing::InMemoryFile& listFile()
{
    static const orthavel::fuzzing::InMemoryFile file("orthavel-list");
    return file;
}

// The same list, moved on by blank lines: a list file that is longer than half the
// reader's 64 KiB buffer has its middle read across a refill, wherever its own length put
// the refill. Blank lines before a field are skipped, so nothing else may change.
const orthavel::fuzzing::InMemoryFile& movedFile()
{
    static const orthavel::fuzzing::InMemoryFile file("orthavel-moved-list");
    return file;
}
// The reader's buffer (kReadChunk in word_list.cpp).
constexpr std::size_t kBuffer = 64 * 1024;

bool validUtf8(const std::string& text)
{
    // toUtf8 leaves valid UTF-8 alone, so a second pass changes nothing.
    return orthavel::toUtf8(text) == text;
}

// The first `count` fields of the list at `path`, as far as they go, and the failure that
// ended them, if any.
struct Fields {
    std::vector<std::string> texts;
    std::optional<orthavel::LoadError> error;
};
Fields readFields(const std::string& path, std::size_t count)
{
    Fields fields;
    orthavel::FieldReader reader;
    check(!reader.open(path));
    for (std::size_t i = 0; i < count; ++i) {
        auto field = reader.nextField();
        if (field.error) {
            check(field.text.empty());
            check(field.error->path == path);
            fields.error = std::move(field.error);
            break;
        }
        // Windows-1252 needs at most three bytes of UTF-8 for each byte of the file.
        check(field.text.size() <= 3 * orthavel::kMaxFieldBytes);
        check(validUtf8(field.text));
        fields.texts.push_back(std::move(field.text));
    }
    reader.close();
    check(!reader.isOpen());
    return fields;
}

// At most `limit` bytes from the start of valid UTF-8, cut between characters: a short,
// cheap to mark answer that still comes from the list (empty, "?", a word's own start).
std::string_view leadingBytes(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

constexpr std::size_t kAnswerBytes = 4;

bool answered(std::string_view answer)
{
    return !answer.empty() && answer != orthavel::kUnanswered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orthavel;
    listFile().write(data, size);
    const std::string& listPath = listFile().path();

    // The reader on its own, on past the twenty fields a list needs.
    constexpr std::size_t kFields = 2 * kListEntries;
    const Fields fields = readFields(listPath, 2 * kFields);
    std::optional<LoadError> listError;
    if (fields.texts.size() < kFields) {
        listError = fields.error;
        // A list that ends early says how many whole entries it held.
        if (listError && listError->kind == LoadErrorKind::EndsEarly) {
            listError->entriesRead = static_cast<int>(fields.texts.size() / 2);
        }
    }

    // What the list says after its tenth entry: pairs of a name and its value, in any order,
    // the first eight read; the first "#language" names the language of the words when its
    // value is a tag (lower case), the first "#results" the folder of its results.
    ListExtras expected;
    bool languageSeen = false;
    bool resultsSeen = false;
    for (std::size_t at = kFields; at + 1 < fields.texts.size() && at < kFields + 16; at += 2) {
        const std::string& name = fields.texts[at];
        const std::string& value = fields.texts[at + 1];
        if (name == kLanguageField && !languageSeen) {
            languageSeen = true;
            if (isLanguageTag(value)) {
                expected.language = value;
                std::transform(
                    expected.language.begin(), expected.language.end(), expected.language.begin(),
                    [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
            }
        } else if (name == kResultsField && !resultsSeen) {
            resultsSeen = true;
            expected.resultsFolder = value;
        }
    }
    const ListExtras extras =
        fields.texts.size() >= kFields ? readListExtras(listPath) : ListExtras{};
    check(extras == expected);
    check(readListLanguage(listPath) == extras.language);

    if (size > kBuffer / 2) {
        // Moved on so the refill falls at the file's middle; after a byte order mark, which
        // only counts at the very start.
        const std::size_t bom =
            size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
        std::vector<std::uint8_t> moved(data, data + bom);
        moved.insert(moved.end(), kBuffer - std::min(kBuffer - 1, size / 2), '\n');
        moved.insert(moved.end(), data + bom, data + size);
        movedFile().write(moved.data(), moved.size());
        const Fields again = readFields(movedFile().path(), 2 * kFields);
        check(again.texts == fields.texts);
        check(again.error.has_value() == fields.error.has_value());
        check(!again.error || (again.error->kind == fields.error->kind &&
                               again.error->cause == fields.error->cause));
    }

    // The board loads the same twenty fields or fails as the reader did, and a failed
    // load changes nothing.
    QuizBoard board;
    const std::optional<LoadError> loadError = board.LoadList(listPath);
    check(loadError == listError);
    if (loadError) {
        check(board.listPath().empty());
        for (int i = 0; i < kRowCount; ++i) {
            check(board.Words()[static_cast<std::size_t>(i)].empty());
        }
        return 0;
    }
    check(board.listPath() == listPath);
    check(board.listLanguage() == extras.language);
    check(board.listResultsFolder() == extras.resultsFolder);
    check(!board.score().shown && !board.score().percent);
    for (int i = 0; i < kRowCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const std::string& word = board.Words()[at];
        // Words in form C, as they are compared; sounds byte for byte as the list has them.
        check(word == toNfc(fields.texts[2 * at]));
        check(validUtf8(word) && toNfc(word) == word);
        check(board.Sounds()[at] == fields.texts[2 * at + 1]);
        check(!board.row(i).markerShown && !board.row(i).correctSpellingShown);
    }

    board.RefreshRows();
    // As the pupil counts them: rows 1, 5 and 9 left empty, the even rows spelt as listed,
    // rows 3 and 7 given the start of the next row's word (right, wrong, empty or "?").
    std::array<std::string, kRowCount> answers;
    for (int i = 0; i < kRowCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const BoardRow& r = board.row(i);
        check(r.number == i + 1 && r.answer.empty() && r.verdict == Verdict::NotJudged);
        check(r.correctSpelling == board.Words()[at] && !r.letterMarks);
        answers[at] = i % 2        ? board.Words()[at]
                      : i % 4 == 2 ? std::string(leadingBytes(board.Words()[at + 1], kAnswerBytes))
                                   : std::string();
        board.SetAnswer(i, answers[at]);
        // Judged at once, but nothing is shown before the finish.
        check(r.verdict ==
              (sameText(answers[at], r.correctSpelling) ? Verdict::Right : Verdict::Wrong));
        check(!r.markerShown && !r.letterMarks);
    }

    board.FinishQuiz();
    int right = 0;
    for (int i = 0; i < kRowCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const BoardRow& r = board.row(i);
        const std::string expected = answers[at].empty() ? std::string(kUnanswered) : answers[at];
        check(r.answer == expected);
        const bool isRight = sameText(expected, board.Words()[at]);
        right += isRight;
        check(r.verdict == (isRight ? Verdict::Right : Verdict::Wrong));
        check(r.markerShown && r.correctSpellingShown == !isRight);
        // A finished board marks exactly its wrong answered rows.
        check(r.letterMarks.has_value() == (!isRight && answered(r.answer)));
    }
    check(board.spelledAsListed() == right);
    const std::optional<float> percent = board.score().percent;
    check(board.score().shown && percent.has_value());
    check(*percent >= 0.0f && *percent <= 100.0f);
    check(*percent == static_cast<float>(100 * right) / static_cast<float>(kRowCount));

    // After the finish a new answer is marked as soon as it is wrong, and the score stays
    // as the finish left it.
    const std::string_view late = leadingBytes(board.Words()[1], kAnswerBytes);
    board.SetAnswer(0, late);
    check(board.row(0).letterMarks.has_value() ==
          (answered(late) && !sameText(late, board.Words()[0])));
    check(board.score().percent == percent);

    // Another try empties exactly the rows whose answers are not spelt as in the list,
    // and keeps the finish's count among the tries.
    std::array<bool, kRowCount> spelt{};
    for (int i = 0; i < kRowCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        spelt[at] = sameText(board.row(i).answer, board.Words()[at]);
    }
    const bool anyWrong = std::find(spelt.begin(), spelt.end(), false) != spelt.end();
    check(board.canRetryWrongRows() == anyWrong);
    const std::vector<int> emptied = board.retryWrongRows();
    check(board.tries() == std::vector<int>{right});
    check(board.score().shown == !anyWrong);
    std::vector<int> wrongRows;
    for (int i = 0; i < kRowCount; ++i) {
        const BoardRow& r = board.row(i);
        if (spelt[static_cast<std::size_t>(i)]) {
            check(r.markerShown);
            continue;
        }
        wrongRows.push_back(i);
        check(r.answer.empty() && !r.markerShown && !r.correctSpellingShown && !r.letterMarks);
    }
    check(emptied == wrongRows);

    // Another order holds the same entries, each word with its sound, and is another order
    // unless the ten are all one.
    std::vector<std::pair<std::string, std::string>> before;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        before.emplace_back(board.Words()[i], board.Sounds()[i]);
    }
    board.restartInAnotherOrder(size);
    std::vector<std::pair<std::string, std::string>> after;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        after.emplace_back(board.Words()[i], board.Sounds()[i]);
    }
    const bool allOne =
        std::adjacent_find(before.begin(), before.end(), std::not_equal_to<>()) == before.end();
    check(allOne == (after == before));
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    check(after == before);
    check(board.tries().empty() && !board.score().shown);
    return 0;
}
