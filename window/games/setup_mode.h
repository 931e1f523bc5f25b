#pragma once
// Setting up a position in the window: any disc chosen and put on any peg, by keys or the mouse,
// or a position pasted in its text form; Return starts a game from it and Escape leaves the board
// as it was. Also "Copy position", which gives the position shown in that form. Event thread only.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "positions/position.h"
#include "rules/game_file.h"

class QAction;
class QLineEdit;
class QWidget;

namespace hanoi4::window {

class DiscView;
class GameFiles;
class RunControl;

class SetupMode final : public QObject {
    Q_OBJECT

public:
    struct Window {
        QWidget* window;
        RunControl* run;
        // The disc field: the count set up, which a pasted position sets.
        QLineEdit* discs;
        // The board's views: their keys and mouse set up while setting up.
        DiscView* discView;
        QWidget* numbers;
        // Keeps no game while a position is set up.
        GameFiles* files;
        // The disc field's count, or nothing when it is refused, with the refusal shown.
        std::function<std::optional<int>()> discCount;
    };

    // Puts the entries on the board's menu; a child of the window.
    explicit SetupMode(const Window& window);

    [[nodiscard]] bool active() const noexcept { return position_.has_value(); }
    // The position being set up and the disc chosen in it, 1 the smallest.
    [[nodiscard]] const std::optional<engine::Position>& position() const noexcept {
        return position_;
    }
    [[nodiscard]] int chosen() const noexcept { return chosen_; }

    // Starts setting up, from the position shown when it has the disc field's count, or else
    // from that many discs on peg 1.
    void begin();
    void choose(int disc);
    // Puts the disc chosen on `peg`, 1 to 4, where it takes its place by size.
    void place(int peg);
    // Sets up the position `text` names, starting to set up when not yet; false, with a message,
    // when it names none.
    bool paste(const QString& text);
    // The position shown in its text form; empty when the board shows none.
    [[nodiscard]] QString copyText() const;
    // Return: a game starts from the position set up.
    void finish();
    // Escape: the board, the game and the disc field as they were before.
    void cancel();

signals:
    // A sentence for screen readers: the disc chosen, where it went, how setting up began and
    // ended.
    void said(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void leave();
    [[nodiscard]] bool key(int key, Qt::KeyboardModifiers modifiers);
    void mouse(QEvent* event);
    void enable();

    QWidget& window_;
    RunControl& run_;
    QLineEdit& discs_;
    DiscView& discView_;
    QWidget& numbers_;
    GameFiles& files_;
    std::function<std::optional<int>()> discCount_;
    std::optional<engine::Position> position_;
    int chosen_ = 1;
    // What the board and the disc field showed before setting up began.
    std::optional<rules::SavedGame> before_;
    QString discsBefore_;
    // A display of setting up's own is being shown, not one that ends it.
    bool showing_ = false;
    // Where the mouse was pressed on the discs: the peg and the disc under it (0 for none).
    int pressedPeg_ = 0;
    int pressedDisc_ = 0;
    QAction* setUp_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
};

}  // namespace hanoi4::window
