#pragma once

#include "seams/results_dialogs.h"

namespace orthavel {

// Qt's own folder and save dialogs (not the desktop's), as the program's other dialogs.
class QtResultsDialogs final : public ResultsDialogs {
public:
    QString chooseFolder(QWidget* parent, const QString& start) override;
    QString saveSpreadsheet(QWidget* parent, const QString& suggested) override;
    QString savePdf(QWidget* parent, const QString& suggested) override;
};

} // namespace orthavel
