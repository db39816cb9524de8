#include "file_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>

namespace orthavel {

QString QtFileDialog::showOpen(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent, QFileDialog::tr("File Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Any name may be typed; one that does not load ends the command quietly.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The pattern in the name box lists only matching files. There is no list of file
    // types to choose from, so Qt's type chooser is hidden.
    dialog.setNameFilter(fileName);
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
        if (auto* widget = dialog.findChild<QWidget*>(QLatin1String(name))) {
            widget->hide();
        }
    }
    dialog.selectFile(fileName);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return fileName;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace orthavel
