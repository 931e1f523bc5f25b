/*
 * The board's key filter: a ShortcutOverride for any key the board handles is accepted, so Qt
 * delivers it as a KeyPress, and on that press the matching enabled action, or else the matching
 * extra key, runs. Keypad keys other than digits are stopped at the press, except Ctrl with + or
 * -, which go on to the board's own zoom.
 */
#include "window/board/board_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace hanoi4::window {

BoardKeys::BoardKeys(QWidget* board, std::vector<Key> extra)
    : QObject(board), board_(board), extra_(std::move(extra)) {
    // Installed on the board so that it sees the ShortcutOverride before the window's shortcut
    // takes the key.
    board_->installEventFilter(this);
}

bool BoardKeys::fromKeypad(const QKeyEvent& event) noexcept {
    return (event.modifiers() & Qt::KeypadModifier) != 0;
}

bool BoardKeys::screenReaders(const QKeyEvent& event) noexcept {
    // With NumLock on the keypad's digits are digits, as on the main keyboard.
    return fromKeypad(event) && !(event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9);
}

std::function<void()> BoardKeys::commandFor(const QKeyEvent& event) const {
    if (screenReaders(event)) {
        return {};
    }
    // The keypad modifier is dropped, so a keypad digit matches the same shortcut as the main
    // keyboard's digit.
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    // Actions are tried before the extra keys, so an extra key sharing an enabled action's
    // shortcut never runs.
    for (QAction* action : board_->actions()) {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
            return [action] { action->trigger(); };
        }
    }
    for (const Key& key : extra_) {
        if (key.key == pressed) {
            return key.go;
        }
    }
    return {};
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, the key comes as a press instead of setting off the shortcut.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Keys left to the screen reader are claimed too, so that they reach the press and stop
        // there.
        if (screenReaders(key) || commandFor(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (screenReaders(key)) {
        const bool zoom = (key.modifiers() & Qt::ControlModifier) != 0 &&
                          (key.key() == Qt::Key_Plus || key.key() == Qt::Key_Minus);
        // The zoom is the board's own; every other keypad key stops here.
        return !zoom;
    }
    if (const std::function<void()> go = commandFor(key)) {
        go();
        return true;
    }
    return false;
}

void selectFirstEntry(QMenu& menu) {
    for (QAction* entry : menu.actions()) {
        // Separators, hidden and disabled entries are passed over; with none left, the menu keeps
        // no current entry.
        if (entry->isEnabled() && entry->isVisible() && !entry->isSeparator()) {
            menu.setActiveAction(entry);
            return;
        }
    }
}

}  // namespace hanoi4::window
