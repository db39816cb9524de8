#pragma once

// A class's results as tables for a spreadsheet: one row a result, or one row an answer.
// The same tables feed the CSV text here and the workbook (platform/), so both hold the
// same cells; the header texts come from the window, in the teacher's language.

#include "result_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orthavel {

struct ExportCell {
    enum class Kind { Text, Number, Time };
    Kind kind = Kind::Text;
    std::string text; // Text: as it is; Time: the record's time
    double number = 0;

    static ExportCell ofText(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static ExportCell ofNumber(double n) { return {Kind::Number, {}, n}; }
    static ExportCell ofTime(std::string t) { return {Kind::Time, std::move(t), 0}; }
    friend bool operator==(const ExportCell&, const ExportCell&) = default;
};

struct ExportTable {
    std::vector<std::string> header;
    std::vector<std::vector<ExportCell>> rows;
};

// The columns of each table, in order.
inline constexpr std::size_t kResultColumns = 12;
inline constexpr std::size_t kAnswerColumns = 14;

// One row a result: pupil, account, host, list, started, finished, try, began (the whole
// list, or the words missed again: `tryStartTexts`), right, percent, words wrong, id.
ExportTable resultsTable(const std::vector<ResultRecord>& records,
                         std::array<std::string, kResultColumns> header,
                         std::array<std::string, 2> tryStartTexts);

// One row an answer: pupil, account, list, finished, try, row (from 1), word, answer, right
// (`yesNo`), slips ("letter 4: e for a; ..." in `slipText`'s words), correct letter
// sequences, possible sequences, their share, id.
struct SlipTexts {
    // Each takes the letter (from 1), what was written and what was expected: for example
    // "letter %1: %2 for %3". %1, %2 and %3 are replaced.
    std::string wrong, extra, swapped, missing;
};
ExportTable answersTable(const std::vector<ResultRecord>& records,
                         std::array<std::string, kAnswerColumns> header,
                         std::array<std::string, 2> yesNo, const SlipTexts& slipTexts);

// A slip in words, from its pattern (see SlipTexts).
std::string slipText(const Slip& slip, const SlipTexts& texts);

// The local wall-clock time of a record's time, "2026-03-04 09:15:02" (as spreadsheets read
// a time), or the text as it is when it is not a record's time.
std::string localTimeText(std::string_view recordTime);

// The table as CSV (RFC 4180): UTF-8 without a byte order mark, CR LF after every row, a
// field quoted when it holds a comma, a quote or a line end. A text that starts with
// '=', '+', '-', '@', a tab or a CR gets a leading "'", so no spreadsheet takes it for a
// formula; numbers are written as they are.
std::string csvText(const ExportTable& table);

} // namespace orthavel
