/*
 * Builds an .xlsx workbook from export tables through libxlsxwriter, looked up on demand. Each
 * table becomes a sheet: the header goes in row 0, the cells follow by kind, and the column widths
 * gathered along the way are applied last. Helpers make sheet names acceptable, count characters
 * for the widths and parse times. A failed write stops the work early, but control still reaches
 * the closing call, which must run once the workbook exists.
 */
#include "workbook.h"

#include "shared_library.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace orthavel {

namespace {

// Each pointer takes its type from the library header's own declaration, so calls through it are
// checked by the compiler. Binding stops at the first symbol not found and returns false.
struct XlsxApi {
    static constexpr const char* kLibrary = "libxlsxwriter.so.4";

    decltype(&workbook_new) New = nullptr;
    decltype(&workbook_add_worksheet) AddWorksheet = nullptr;
    decltype(&workbook_add_format) AddFormat = nullptr;
    decltype(&workbook_close) Close = nullptr;
    decltype(&format_set_bold) SetBold = nullptr;
    decltype(&format_set_num_format) SetNumFormat = nullptr;
    decltype(&worksheet_write_string) WriteString = nullptr;
    decltype(&worksheet_write_number) WriteNumber = nullptr;
    decltype(&worksheet_write_datetime) WriteDatetime = nullptr;
    decltype(&worksheet_freeze_panes) FreezePanes = nullptr;
    decltype(&worksheet_set_column) SetColumn = nullptr;

    bool bind(const SharedLibrary& library)
    {
        return library.bind(New, "workbook_new") &&
               library.bind(AddWorksheet, "workbook_add_worksheet") &&
               library.bind(AddFormat, "workbook_add_format") &&
               library.bind(Close, "workbook_close") && library.bind(SetBold, "format_set_bold") &&
               library.bind(SetNumFormat, "format_set_num_format") &&
               library.bind(WriteString, "worksheet_write_string") &&
               library.bind(WriteNumber, "worksheet_write_number") &&
               library.bind(WriteDatetime, "worksheet_write_datetime") &&
               library.bind(FreezePanes, "worksheet_freeze_panes") &&
               library.bind(SetColumn, "worksheet_set_column");
    }
};

// A sheet name Excel takes: 31 characters at most (cut between UTF-8 characters), none of
// the few it refuses.
std::string sheetName(const std::string& name, std::size_t index)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < 31;) {
        // The lead byte gives the length of the UTF-8 sequence: 0xC3 starts two bytes, 0xE2 three,
        // 0xF0 four. ASCII and stray continuation bytes count as one.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // At the end of the name substr returns only what is left, so a sequence cut short is not
        // read past the end.
        std::string letter = name.substr(i, length);
        if (letter.size() == 1 &&
            std::string_view("[]:*?/\\").find(letter[0]) != std::string::npos) {
            letter = "_";
        }
        out += letter;
        i += length;
        ++characters;
    }
    // An empty name gets a number counted from one: index 0 gives "Sheet1".
    return out.empty() ? "Sheet" + std::to_string(index + 1) : out;
}

// The number of characters (not bytes) of a UTF-8 text.
std::size_t charactersOf(const std::string& text)
{
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é" (0xC3 0xA9) counts as one
    // character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Returns false, leaving `out` untouched, for a time that cannot become a date cell; the caller
// then writes the text itself.
bool toDatetime(const std::string& time, lxw_datetime& out)
{
    // "2026-03-04T09:15:02+01:00": the pupil's own wall-clock, as their school day ran.
    if (!isRecordTime(time)) {
        return false;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Reading stops after the seconds, so the offset is ignored: 09:15:02+01:00 stays 09:15:02. A
    // second of 60 is turned down and ends up as text.
    if (std::sscanf(time.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute,
                    &second) != 6 ||
        year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59) {
        return false;
    }
    out = {year, month, day, hour, minute, static_cast<double>(second)};
    return true;
}

} // namespace

int writeWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets)
{
    const XlsxApi* xlsx = lazyApi<XlsxApi>();
    if (xlsx == nullptr) {
        return ENOSYS;
    }
    lxw_workbook* book = xlsx->New(path.c_str());
    if (book == nullptr) {
        return errno != 0 ? errno : EIO;
    }
    // Formats belong to the workbook and are freed with it, so they are made once and shared by
    // all sheets.
    lxw_format* bold = xlsx->AddFormat(book);
    xlsx->SetBold(bold);
    lxw_format* timeFormat = xlsx->AddFormat(book);
    xlsx->SetNumFormat(timeFormat, "yyyy-mm-dd hh:mm:ss");
    lxw_format* shareFormat = xlsx->AddFormat(book);
    xlsx->SetNumFormat(shareFormat, "0.00");

    bool written = true;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        // The table pointer is followed unchecked, so every sheet passed in must have one.
        const ExportTable& table = *sheets[s].table;
        lxw_worksheet* sheet = xlsx->AddWorksheet(book, sheetName(sheets[s].name, s).c_str());
        if (sheet == nullptr) {
            written = false;
            break;
        }
        std::vector<std::size_t> widths(table.header.size(), 4);
        // Widths only grow, from 4 up to 60: an 80-character text gives 60. Cells beyond the
        // header's columns are written but not measured.
        const auto widen = [&widths](std::size_t column, std::size_t characters) {
            if (column < widths.size()) {
                widths[column] = std::max(widths[column], std::min<std::size_t>(characters, 60));
            }
        };
        for (std::size_t c = 0; c < table.header.size(); ++c) {
            written &= xlsx->WriteString(sheet, 0, static_cast<lxw_col_t>(c),
                                         table.header[c].c_str(), bold) == LXW_NO_ERROR;
            widen(c, charactersOf(table.header[c]) + 2);
        }
        // Row 0 holds the header, so table row r lands in sheet row r + 1. A failed write lets its
        // row finish, then ends the loop.
        for (std::size_t r = 0; r < table.rows.size() && written; ++r) {
            const auto row = static_cast<lxw_row_t>(r + 1);
            for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
                const ExportCell& cell = table.rows[r][c];
                const auto column = static_cast<lxw_col_t>(c);
                lxw_error error = LXW_NO_ERROR;
                lxw_datetime when{};
                switch (cell.kind) {
                case ExportCell::Kind::Number: {
                    // A whole number keeps the default format and shows as 3, while 2.5 takes the
                    // share format and shows as 2.50.
                    const bool whole =
                        cell.number == static_cast<double>(static_cast<long long>(cell.number));
                    error = xlsx->WriteNumber(sheet, row, column, cell.number,
                                              whole ? nullptr : shareFormat);
                    widen(c, 8);
                    break;
                }
                case ExportCell::Kind::Time:
                    if (toDatetime(cell.text, when)) {
                        error = xlsx->WriteDatetime(sheet, row, column, &when, timeFormat);
                        // The time format shows 19 characters, plus one to spare.
                        widen(c, 20);
                        break;
                    }
                    // A time that would not parse is kept as text rather than lost.
                    [[fallthrough]];
                case ExportCell::Kind::Text:
                    // An empty text is an empty cell; a text is never taken as a formula.
                    if (!cell.text.empty()) {
                        error = xlsx->WriteString(sheet, row, column, cell.text.c_str(), nullptr);
                    }
                    widen(c, charactersOf(cell.text) + 1);
                    break;
                }
                written &= error == LXW_NO_ERROR;
            }
        }
        // One row and no columns: the header stays in view while the rows scroll.
        xlsx->FreezePanes(sheet, 1, 0);
        for (std::size_t c = 0; c < widths.size(); ++c) {
            xlsx->SetColumn(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                            static_cast<double>(widths[c]), nullptr);
        }
    }
    // The workbook is written out (and freed) only here, written or not.
    errno = 0;
    const lxw_error closed = xlsx->Close(book);
    if (!written || closed != LXW_NO_ERROR) {
        // With errno cleared before closing, a cell that failed earlier is reported as EIO unless
        // closing sets an error of its own.
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

} // namespace orthavel
