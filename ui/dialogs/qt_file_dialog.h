#pragma once

#include "seams/file_dialog.h"

namespace orthavel {

// Qt's own file dialog widget, modal, titled "File Open".
class QtFileDialog final : public FileDialog {
public:
    QString showOpen(QWidget* parent, const QString& fileName) override;
};

} // namespace orthavel
