/*
 * Sorts key events by their code, modifiers and text, and changes none of them.
 */
#include "test_window/keyboard_policy.h"

#include <QKeyEvent>

namespace orthavel {

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool isWordMove(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) &&
           key.modifiers().testFlag(Qt::ControlModifier);
}

bool movesOnFromAnswer(const QKeyEvent& key)
{
    // Key_Tab also carries the tab text, so the code is checked to leave it out.
    const bool tabCharacter = key.text() == QLatin1String("\t") && key.key() != Qt::Key_Tab;
    return isEnter(key) || tabCharacter;
}

} // namespace orthavel
