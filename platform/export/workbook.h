#pragma once

// A spreadsheet workbook (.xlsx) through libxlsxwriter, opened on first use: each table a
// sheet, its header row bold and frozen, every cell typed as the table says (text as text,
// never as a formula; numbers as numbers; a record's time as a date and time, its local
// wall-clock), and each column wide enough for what it holds.

#include "results_table.h"

#include <string>
#include <vector>

namespace orthavel {

struct WorkbookSheet {
    std::string name; // at most 31 characters, none of []:*?/\ (cut and replaced here)
    const ExportTable* table = nullptr;
};

// Writes the workbook to `path`. 0, or the errno of the failure: ENOSYS when libxlsxwriter
// is not installed, EIO when it refused the workbook for another reason.
int writeWorkbook(const std::string& path, const std::vector<WorkbookSheet>& sheets);

} // namespace orthavel
