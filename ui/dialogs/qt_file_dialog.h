#pragma once

#include "seams/file_dialog.h"

namespace orthavel {

// Qt's own file dialog widget, modal, titled "File Open" or "Save as PDF".
class QtFileDialog final : public FileDialog {
public:
    QString showOpen(QWidget* parent, const QString& fileName) override;
    QString showSavePdf(QWidget* parent, const QString& folder, const QString& fileName) override;
};

} // namespace orthavel
