#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The Open dialog. Given the name to start with ("*.tst"), it gives back the name
// after the dialog: the full path of the chosen file, or the same name unchanged when
// the user cancels or closes the dialog. The editor's dialogs give back the full path
// chosen, or an empty text when the user cancels.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual QString showOpen(QWidget* parent, const QString& fileName) = 0;
    // Where to save a list, starting at `suggested` (a path; its folder and name).
    virtual QString showSaveList(QWidget* parent, const QString& suggested) = 0;
    // A sound file for a word, starting in `folder`.
    virtual QString showChooseSound(QWidget* parent, const QString& folder) = 0;
};

} // namespace orthavel
