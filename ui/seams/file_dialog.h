#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The Open dialog, the printed page's Save dialog and the editor's dialogs. The Save and
// editor dialogs give back the full path chosen, or an empty text when the user cancels.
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
    // Where to save a list, starting at `suggested` (a path; its folder and name).
    virtual QString showSaveList(QWidget* parent, const QString& suggested) = 0;
    // A sound file for a word, starting in `folder`.
    virtual QString showChooseSound(QWidget* parent, const QString& folder) = 0;
    // A folder, starting in `folder`: the full path chosen, or empty when cancelled.
    virtual QString showChooseFolder(QWidget* parent, const QString& folder) = 0;
};

} // namespace orthavel
