#pragma once

#include "seams/file_dialog.h"

namespace orthavel {

// Qt's own file dialog widget, modal: titled "File Open" for a list to take, "Save as PDF"
// for the printed page, "Save List" and "Choose a Sound" for the editor.
class QtFileDialog final : public FileDialog {
public:
    QString showOpen(QWidget* parent, const QString& fileName) override;
    QString showSavePdf(QWidget* parent, const QString& folder, const QString& fileName) override;
    QString showSaveList(QWidget* parent, const QString& suggested) override;
    QString showChooseSound(QWidget* parent, const QString& folder) override;
    QString showChooseFolder(QWidget* parent, const QString& folder) override;
};

} // namespace orthavel
