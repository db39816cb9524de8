/*
 * Asks where class results are read from or written to, and hands back only a path: nothing is
 * opened or saved here. Each dialog runs to its end inside the call, and an empty string means
 * that no path was chosen.
 */
#include "dialogs/qt_results_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace orthavel {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ClassResults)
};

} // namespace

QString QtResultsDialogs::chooseFolder(QWidget* parent, const QString& start)
{
    QFileDialog dialog(parent, Words::tr("Choose a Results Folder"), start);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtResultsDialogs::saveSpreadsheet(QWidget* parent, const QString& suggested)
{
    // Qt reads the pattern in brackets, so a translation must keep "(*.xlsx)" and "(*.csv)" as
    // they are.
    const QString workbook = Words::tr("Spreadsheet workbook (*.xlsx)");
    const QString csv = Words::tr("Comma-separated values (*.csv)");
    QFileDialog dialog(parent, Words::tr("Export the Class Results"), suggested);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({workbook, csv});
    // The suffix goes on before the dialog asks about replacing a file, so it asks about
    // the file that will be written.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    // The signal carries the whole filter text, so it can be compared with the string given to
    // setNameFilters(). With the csv filter chosen, "marks" comes back as "marks.csv"; until a
    // filter is picked, the suffix is xlsx, matching the first filter.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, csv](const QString& filter) {
            dialog.setDefaultSuffix(filter == csv ? QStringLiteral("csv") : QStringLiteral("xlsx"));
        });
    // The name box gets the bare file name: "marks.xlsx" for "/class/marks.xlsx".
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtResultsDialogs::savePdf(QWidget* parent, const QString& suggested)
{
    // The file mode stays at Qt's default, AnyFile, so a file that does not exist yet can be
    // named.
    QFileDialog dialog(parent, Words::tr("Save the Class Sheet as PDF"), suggested);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Words::tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace orthavel
