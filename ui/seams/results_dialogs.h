#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The class results window's dialogs: a folder of results to open, and where to save the
// export. Each gives back the full path chosen, or an empty text when the user cancels.
class ResultsDialogs {
public:
    virtual ~ResultsDialogs() = default;
    virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;
    // `suggested` is a path ending in ".xlsx"; the user may choose CSV instead, and the path
    // given back ends in ".xlsx" or ".csv" as chosen.
    virtual QString saveSpreadsheet(QWidget* parent, const QString& suggested) = 0;
    // `suggested` is a path ending in ".pdf"; so is the path given back.
    virtual QString savePdf(QWidget* parent, const QString& suggested) = 0;
};

} // namespace orthavel
