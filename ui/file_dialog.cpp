#include "file_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QSettings>

namespace orthavel {

namespace {

// Qt's file dialog saves its last folder, history and view to the user's QtProject.conf
// whenever it closes. Orthavel writes no files and keeps nothing between runs, so the
// user-scope settings of this process point at a place where no file can be made, and
// the dialog starts afresh each time.
void keepNoSettings()
{
    static const bool done = [] {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
        }
        return true;
    }();
    (void)done;
}

} // namespace

QString QtFileDialog::showOpen(QWidget* parent, const QString& fileName)
{
    keepNoSettings();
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
