#pragma once

#include <QString>

class QWidget;

namespace orthavel {

// The program's modal message boxes: captioned "Orthavel", one OK button.
class MessageBoxes {
public:
    enum class Kind { Information, Warning };
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* parent, Kind kind, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget* parent, Kind kind, const QString& text) override;
};

} // namespace orthavel
