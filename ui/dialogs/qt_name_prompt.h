#pragma once

#include "seams/name_prompt.h"

namespace orthavel {

// Qt's input dialog, modal, titled "Your Name", whose field takes kPupilNameLength
// characters at most.
class QtNamePrompt final : public NamePrompt {
public:
    std::optional<QString> askName(QWidget* parent, const QString& current) override;
    std::optional<QString> askNameForResults(QWidget* parent, const QString& current) override;

private:
    std::optional<QString> ask(QWidget* parent, const QString& current, const QString& label);
};

} // namespace orthavel
