#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The program's modal message boxes: captioned "Orthavel", one OK button. `detail`, when
// given, is shown below the text, smaller (the reason behind a failure).
class MessageBoxes {
public:
    enum class Kind { Information, Warning };
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, Kind kind, const QString& text,
                      const QString& detail = {}) = 0;
};

} // namespace orthavel
