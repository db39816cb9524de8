#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The Open dialog. Given the name to start with ("*.tst"), it gives back the name
// after the dialog: the full path of the chosen file, or the same name unchanged when
// the user cancels or closes the dialog.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual QString showOpen(QWidget* parent, const QString& fileName) = 0;
};

} // namespace orthavel
