#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QMenu;
class QWidget;

namespace hanoi4::window {

// The keys of a board: the shortcuts of its enabled actions and the `extra` keys that have no
// action of their own. They act when the board has the focus, on the key's press as an ordinary
// key, so that the accessibility bridge hands each press to the screen reader before the board
// acts on it: a shortcut is taken before the press is delivered, and the screen reader would hear
// only the release. The keypad's keys are left to the screen reader, whose review keys they are:
// none acts on the board, but Ctrl with the keypad's + and - still zoom, and with NumLock on its
// digits are digits.
class BoardKeys final : public QObject {
    Q_OBJECT

public:
    struct Key {
        QKeySequence key;
        std::function<void()> go;
    };

    // Watches `board`'s keys, as a child of it.
    BoardKeys(QWidget* board, std::vector<Key> extra);

    // Whether `event` comes from the keypad (with or without NumLock).
    [[nodiscard]] static bool fromKeypad(const QKeyEvent& event) noexcept;
    // Whether `event` is a keypad key left to the screen reader: any but the digits.
    [[nodiscard]] static bool screenReaders(const QKeyEvent& event) noexcept;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the key of `event` does on the board; empty when it is none of the board's keys.
    [[nodiscard]] std::function<void()> commandFor(const QKeyEvent& event) const;

    QWidget* board_;
    std::vector<Key> extra_;
};

// Makes the first enabled entry of a menu just opened from the keyboard the current one, so that
// a screen reader says it, with its shortcut, as the menu opens.
void selectFirstEntry(QMenu& menu);

}  // namespace hanoi4::window
