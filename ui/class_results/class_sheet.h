#pragma once

// The class sheet: the Class Results window's tables on paper, as text, over as many pages
// as they need.

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemModel;

namespace orthavel {

struct SheetTable {
    QString title;
    QStringList header;
    std::vector<QStringList> rows;
};

struct ClassSheet {
    // The results folder's name, first on the first page and at each page's foot.
    QString folderName;
    // "Printed: ...", the counts and the like, each on a line of its own under the name.
    QStringList notes;
    std::vector<SheetTable> tables;
};

// A model's header and rows as it shows them, in its own order (a sort proxy's, say).
SheetTable sheetTable(const QString& title, const QAbstractItemModel& model);

// The sheet as a PDF document of real text on `paper` with 12 mm margins: each table under
// its title, its header row repeated at the top of each page it goes on to, a cell too wide
// for its column wrapped onto more lines, and each page numbered at its foot. Portrait,
// unless a table is too wide for it and landscape gives it more room. Empty when it could
// not be made.
QByteArray renderClassSheet(const ClassSheet& sheet, const QPageSize& paper);

} // namespace orthavel
