#pragma once
// Setting up a position in the window: the entries of the board's menu, and the keys, the mouse
// and the clipboard turned into the run's commands of setting up, which keeps the position being
// set up; Return starts a game from it and Escape (EscapeKey) leaves the board as it was. Also
// "Copy position", which gives the position shown in that form. Event thread only.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "positions/position.h"
#include "window/run/run_control.h"

class QAction;
class QLineEdit;
class QWidget;

namespace hanoi4::window {

class DiscView;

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
        // The disc field's count, or nothing when it is refused, with the refusal shown.
        std::function<std::optional<int>()> discCount;
    };

    // Puts the entries on the board's menu; a child of the window.
    explicit SetupMode(const Window& window);

    [[nodiscard]] bool active() const noexcept { return run_.settingUp(); }
    // The disc chosen in the position being set up, 1 the smallest; 0 when none is set up.
    [[nodiscard]] int chosen() const noexcept;

    // Starts setting up, from the position shown when it has the disc field's count, or else
    // from that many discs on peg 1.
    void begin();
    void choose(int disc);
    // Puts the disc chosen on `peg`, 1 to 4, where it takes its place by size.
    void place(int peg);
    // Sets up the position `text` names, starting to set up when not yet; false, with a message
    // that says what is wrong with it, when it names none.
    bool paste(const QString& text);
    // The position shown in its text form; empty when the board shows none.
    [[nodiscard]] QString copyText() const;

signals:
    // A sentence for screen readers: the disc chosen, where it went, how setting up began and
    // ended.
    void said(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Setting up has ended, as the run says, by whatever ended it.
    void ended(RunControl::SetUpEnd how);
    [[nodiscard]] bool key(int key, Qt::KeyboardModifiers modifiers);
    void mouse(QEvent* event);
    void enable();

    QWidget& window_;
    RunControl& run_;
    QLineEdit& discs_;
    DiscView& discView_;
    QWidget& numbers_;
    std::function<std::optional<int>()> discCount_;
    // What the disc field held before setting up began, which Escape puts back.
    QString discsBefore_;
    // Where the mouse was pressed on the discs: the peg and the disc under it (0 for none).
    int pressedPeg_ = 0;
    int pressedDisc_ = 0;
    QAction* setUp_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
};

}  // namespace hanoi4::window
