#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The Open and Save dialogs.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    // Given the name to start with ("*.tst"), gives back the name after the dialog: the
    // full path of the chosen file, or the same name unchanged when the user cancels or
    // closes the dialog.
    virtual QString showOpen(QWidget* parent, const QString& fileName) = 0;
    // Opens in `folder` with `fileName` in its name box, asks before a file is replaced,
    // and gives back the full path chosen (".pdf" added when no extension was typed), or
    // an empty text when the user cancels or closes the dialog.
    virtual QString showSavePdf(QWidget* parent, const QString& folder,
                                const QString& fileName) = 0;
};

} // namespace orthavel
