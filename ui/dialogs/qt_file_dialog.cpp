#include "dialogs/qt_file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTreeView>

#include <algorithm>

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

// Large enough that a long list name and the Size, Type and Date columns read in full,
// and centred over the test rather than at the corner of the screen.
void fitAndCentre(QFileDialog& dialog, QWidget* parent)
{
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    const QFontMetrics metrics(dialog.font());
    QSize size(metrics.averageCharWidth() * 110, metrics.height() * 26);
    const QWidget* window = parent != nullptr ? parent->window() : nullptr;
    const QScreen* screen = window != nullptr ? window->screen() : dialog.screen();
    if (screen != nullptr) {
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    }
    dialog.resize(size);
    if (window != nullptr) {
        QRect frame(QPoint(), size);
        frame.moveCenter(window->frameGeometry().center());
        if (screen != nullptr) {
            const QRect room = screen->availableGeometry();
            frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() - frame.width()));
            frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() - frame.height()));
        }
        dialog.move(frame.topLeft());
    }
}

// Qt's file dialog, closing the name box's list of completions before it closes itself.
// Enter on a typed name reaches the dialog while that list is still open; the list then
// closes after the dialog, as the window under it is activated, and Qt (6.4), still in the
// list's popup mode at that moment, leaves no window active: nothing has the focus, a
// screen reader has nothing to say, and the keys go nowhere a user can see.
class FileDialogWidget final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void done(int result) override
    {
        // Bounded: a popup that refuses to close cannot keep the dialog open.
        for (int k = 0; k < 8 && QApplication::activePopupWidget() != nullptr; ++k) {
            QApplication::activePopupWidget()->hide();
        }
        QFileDialog::done(result);
    }
};

struct Words {
    Q_DECLARE_TR_FUNCTIONS(QtFileDialog)
};

} // namespace

QString QtFileDialog::showOpen(QWidget* parent, const QString& fileName)
{
    keepNoSettings();
    FileDialogWidget dialog(parent, QFileDialog::tr("File Open"));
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
    fitAndCentre(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return fileName;
    }
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialog::showSavePdf(QWidget* parent, const QString& folder, const QString& fileName)
{
    keepNoSettings();
    FileDialogWidget dialog(parent, Words::tr("Save as PDF"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Words::tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(fileName);
    dialog.setWindowModality(Qt::ApplicationModal);
    fitAndCentre(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialog::showSaveList(QWidget* parent, const QString& suggested)
{
    keepNoSettings();
    FileDialogWidget dialog(parent, QCoreApplication::translate("QtFileDialog", "Save List"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension becomes a list: "week 4" saves "week 4.tst".
    dialog.setNameFilter(QCoreApplication::translate("QtFileDialog", "Word lists (*.tst)"));
    dialog.setDefaultSuffix(QStringLiteral("tst"));
    const QFileInfo start(suggested);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    dialog.setWindowModality(Qt::ApplicationModal);
    fitAndCentre(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialog::showChooseSound(QWidget* parent, const QString& folder)
{
    keepNoSettings();
    FileDialogWidget dialog(parent, QCoreApplication::translate("QtFileDialog", "Choose a Sound"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // What the sound helper decodes, by the names phones and programs give them; any
    // other file may still be chosen through "All files".
    // The filter's name alone: its list of patterns is wider than the dialog.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({QCoreApplication::translate(
                               "QtFileDialog", "Sounds (*.wav *.WAV *.flac *.FLAC *.ogg *.OGG "
                                               "*.oga *.opus *.mp3 *.MP3 *.aiff *.aif *.au *.caf)"),
                           QCoreApplication::translate("QtFileDialog", "All files (*)")});
    dialog.setDirectory(folder);
    dialog.setWindowModality(Qt::ApplicationModal);
    fitAndCentre(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialog::showChooseFolder(QWidget* parent, const QString& folder)
{
    keepNoSettings();
    QFileDialog dialog(parent,
                       QCoreApplication::translate("QtFileDialog", "Keep the Pupils' Results In"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(folder);
    dialog.setWindowModality(Qt::ApplicationModal);
    fitAndCentre(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace orthavel
