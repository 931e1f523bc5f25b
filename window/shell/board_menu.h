#pragma once
// The board's menu: its entries, their keys and the board's keys without an entry, each
// handing a command to the run, and the entries enabled as the run allows. Event thread only.

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace hanoi4::window {

class DiscView;
class MethodPane;
class RunControl;
class SurfaceView;

class BoardMenu final : public QObject {
    Q_OBJECT

public:
    // The choices among the entries, which the window and its remembered choices follow.
    struct Choices {
        QAction* discs;
        QAction* numbers;
        QAction* split;
        QAction* fewest;
        QAction* sound;
        QAction* method;
        QAction* highlight;
    };
    // What the window itself does for an entry: the boxes it opens first.
    struct WindowEntries {
        std::function<void()> goToMove;
        std::function<void()> playByHand;
        std::function<void()> exportBoard;
    };

    // Puts the menu on both views of the board; the entries are the window's, as its children.
    BoardMenu(QWidget& window, RunControl& run, SurfaceView& numbers, DiscView& discs,
              WindowEntries entries);
    // Puts the run's keys on the method pane, made when it is first shown, and takes its lines
    // as commands.
    void addPane(MethodPane& pane);

    [[nodiscard]] const Choices& choices() const noexcept { return choices_; }

private:
    void addChoices(SurfaceView& numbers, DiscView& discs);
    void addCommands(QWidget& window, const WindowEntries& entries);
    // Enables the entries the run allows at the display shown.
    void enable();

    RunControl& run_;
    struct Commands {
        QAction* hold;
        QAction* resume;
        QAction* previous;
        QAction* next;
        QAction* goTo;
        QAction* stop;
        QAction* play;
        QAction* undo;
        QAction* redo;
        QAction* solve;
        QAction* hint;
        QAction* exportBoard;
    } commands_{};
    Choices choices_{};
};

}  // namespace hanoi4::window
