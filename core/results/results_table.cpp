/*
 * Turns result records into tables of typed cells, and such a table into CSV text. resultsTable()
 * and answersTable() decide what each column holds, keeping numbers and times as their own kinds;
 * csvText() decides how a cell is written. Header and cells meet only by position, so a column
 * added or moved has to change in the header texts, the cells and the column count together.
 * Nothing here keeps state between calls.
 */
#include "results_table.h"

#include <cmath>
#include <cstdio>

namespace orthavel {

namespace {

// Goes over the pattern once, so a "%2" inside an inserted text is left as it is. With 4, e and a,
// "letter %1: %2 for %3" gives "letter 4: e for a"; a '%' not followed by 1, 2 or 3 stays.
std::string replacedArgs(std::string pattern, const std::array<std::string, 3>& args)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '3') {
            out += args[static_cast<std::size_t>(pattern[i + 1] - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool needsNeutralising(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// Whole numbers below 1e15 in size go through long long, which holds them exactly; the test must
// come first, as casting a value out of range is undefined. Other fractions are rounded to four
// decimals and lose their trailing zeros: 0.75 is printed as 0.7500 and cut back to 0.75, and 2/3
// gives 0.6667.
std::string numberText(double n)
{
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) {
        return std::to_string(static_cast<long long>(n));
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", n);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    // The zeros stop at the point: 0.00001, printed as 0.0000, is "0." here and ends as "0".
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

void appendField(std::string& out, std::string_view text)
{
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!quoted) {
        out += text;
        return;
    }
    out += '"';
    // A quote inside is doubled: a"b becomes "a""b".
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

std::string wrongWords(const ResultRecord& r)
{
    std::string words;
    for (const ResultRow& row : r.rows) {
        if (!row.right) {
            if (!words.empty()) {
                words += ", ";
            }
            words += row.word;
        }
    }
    return words;
}

} // namespace

std::string slipText(const Slip& slip, const SlipTexts& texts)
{
    // Set before the switch, so the pointer holds a text whatever the kind.
    const std::string* pattern = &texts.wrong;
    switch (slip.kind) {
    case Slip::Kind::Wrong:
        break;
    case Slip::Kind::Extra:
        pattern = &texts.extra;
        break;
    case Slip::Kind::Swapped:
        pattern = &texts.swapped;
        break;
    case Slip::Kind::Missing:
        pattern = &texts.missing;
        break;
    }
    return replacedArgs(*pattern, {std::to_string(slip.letter), slip.written, slip.expected});
}

std::string localTimeText(std::string_view t)
{
    if (!isRecordTime(t)) {
        return std::string(t);
    }
    // The first 19 characters are the date, one separator at index 10 and the time; whatever
    // follows is dropped, with no conversion between time zones.
    std::string text(t.substr(0, 19));
    text[10] = ' ';
    return text;
}

ExportTable resultsTable(const std::vector<ResultRecord>& records,
                         std::array<std::string, kResultColumns> header,
                         std::array<std::string, 2> tryStartTexts)
{
    ExportTable table;
    table.header.assign(header.begin(), header.end());
    for (const ResultRecord& r : records) {
        table.rows.push_back({
            ExportCell::ofText(r.pupilName),
            ExportCell::ofText(r.account),
            ExportCell::ofText(r.host),
            ExportCell::ofText(r.listName),
            ExportCell::ofTime(r.started),
            ExportCell::ofTime(r.finished),
            ExportCell::ofNumber(r.tryNumber),
            ExportCell::ofText(tryStartTexts[r.tryStart == TryStart::WholeList ? 0 : 1]),
            ExportCell::ofNumber(r.right),
            ExportCell::ofNumber(r.percent),
            ExportCell::ofText(wrongWords(r)),
            ExportCell::ofText(r.id),
        });
    }
    return table;
}

ExportTable answersTable(const std::vector<ResultRecord>& records,
                         std::array<std::string, kAnswerColumns> header,
                         std::array<std::string, 2> yesNo, const SlipTexts& slipTexts)
{
    ExportTable table;
    table.header.assign(header.begin(), header.end());
    for (const ResultRecord& r : records) {
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            const ResultRow& row = r.rows[i];
            std::string slips;
            for (const Slip& slip : row.slips) {
                if (!slips.empty()) {
                    slips += "; ";
                }
                slips += slipText(slip, slipTexts);
            }
            // The cast makes this a floating-point division: 3 of 4 gives 0.75. An answer with no
            // possible sequences gets 0 and not a division by zero.
            const double share =
                row.sequences.possible > 0
                    ? static_cast<double>(row.sequences.correct) / row.sequences.possible
                    : 0.0;
            table.rows.push_back({
                ExportCell::ofText(r.pupilName),
                ExportCell::ofText(r.account),
                ExportCell::ofText(r.listName),
                ExportCell::ofTime(r.finished),
                ExportCell::ofNumber(r.tryNumber),
                ExportCell::ofNumber(static_cast<double>(i + 1)),
                ExportCell::ofText(row.word),
                ExportCell::ofText(row.answer),
                ExportCell::ofText(yesNo[row.right ? 0 : 1]),
                ExportCell::ofText(slips),
                ExportCell::ofNumber(row.sequences.correct),
                ExportCell::ofNumber(row.sequences.possible),
                ExportCell::ofNumber(share),
                ExportCell::ofText(r.id),
            });
        }
    }
    return table;
}

std::string csvText(const ExportTable& table)
{
    std::string out;
    // Serves header strings and cells alike, through textOf. The flag marks the first field, since
    // out already holds the rows before.
    const auto appendRow = [&out](const auto& cells, auto textOf) {
        bool first = true;
        for (const auto& cell : cells) {
            if (!first) {
                out += ',';
            }
            first = false;
            appendField(out, textOf(cell));
        }
        out += "\r\n";
    };
    // Runs before appendField() quotes: =1,2 becomes '=1,2 and is then quoted for its comma, so
    // the mark stands inside the quotes.
    const auto neutral = [](std::string_view text) {
        return needsNeutralising(text) ? "'" + std::string(text) : std::string(text);
    };
    appendRow(table.header, [&](const std::string& h) { return neutral(h); });
    for (const auto& row : table.rows) {
        appendRow(row, [&](const ExportCell& cell) {
            switch (cell.kind) {
            // Numbers pass by neutral(), which would turn -5 into the text '-5.
            case ExportCell::Kind::Number:
                return numberText(cell.number);
            case ExportCell::Kind::Time:
                return localTimeText(cell.text);
            case ExportCell::Kind::Text:
                break;
            }
            return neutral(cell.text);
        });
    }
    return out;
}

} // namespace orthavel
