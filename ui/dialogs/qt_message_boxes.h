#pragma once

#include "seams/message_boxes.h"

#include <memory>

class QMessageBox;

namespace orthavel {

// QMessageBox, with the program's caption and one OK button, or a button for each answer
// to a question.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, Kind kind, const QString& text, const QString& detail) override;
    Choice ask(QWidget* parent, const QString& text, const QString& detail,
               const std::vector<Choice>& choices) override;
};

// The box show() runs, not yet shown: what a test measures in every language.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, MessageBoxes::Kind kind,
                                            const QString& text, const QString& detail);

} // namespace orthavel
