#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace orthavel {

// The longest name the printed page takes, in characters as the reader sees them.
inline constexpr int kPupilNameLength = 60;

// The modal dialog that asks for the pupil's name, given the name so far. It gives back
// what was typed (at most kPupilNameLength characters), or nothing when the user cancels.
class NamePrompt {
public:
    virtual ~NamePrompt() = default;
    virtual std::optional<QString> askName(QWidget* parent, const QString& current) = 0;
    // The same before a test whose list keeps its pupils' results, with a line saying so:
    // the pupil knows who will read the name, and why it is asked.
    virtual std::optional<QString> askNameForResults(QWidget* parent, const QString& current)
    {
        return askName(parent, current);
    }
};

} // namespace orthavel
