#pragma once
// The boxes in which the window tells the user why Start or Play by hand cannot go ahead, or asks
// before a game is given up. Event thread only; each box is modal and returns once answered.

#include "platform/translatable.h"
#include "rules/start_check.h"

class QLineEdit;
class QWidget;

namespace hanoi4::window {

// Tells why the fields' values are refused, in the language of `translator`, and hands the user
// the field to correct: `discs` or `delay`.
void showRefusal(QWidget& window, rules::Refusal refusal, const platform::Translator& translator,
                 QLineEdit& discs, QLineEdit& delay);

// Whether the user lets a new run or game throw away the game they are playing.
[[nodiscard]] bool askToGiveUpGame(QWidget& window);

}  // namespace hanoi4::window
