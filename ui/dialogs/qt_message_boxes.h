#pragma once

#include "seams/message_boxes.h"

namespace orthavel {

// QMessageBox, with the program's caption and one OK button.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, Kind kind, const QString& text, const QString& detail) override;
};

} // namespace orthavel
