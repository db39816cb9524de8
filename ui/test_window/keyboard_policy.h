#pragma once

// What the test window's keys do beyond the toolkit's own focus navigation.

class QKeyEvent;

namespace orthavel {

// In an answer field: Enter, or a tab character that got past focus navigation (as an
// input method may send one), moves on to the next Read button; the key itself still
// reaches the field. Tab and Shift+Tab themselves are focus navigation and never get here.
bool movesOnFromAnswer(const QKeyEvent& key);

// On a focused button, Enter presses it as Space does; none is a default button, so Enter
// never presses one on the window's behalf. An auto-repeated Enter presses nothing more.
bool isEnter(const QKeyEvent& key);

// Ctrl+Left or Ctrl+Right: a word move in a field, nothing at all on a button.
bool isWordMove(const QKeyEvent& key);

} // namespace orthavel
