// The board's menu and keys: every entry and key of the run hands its command to the run.
#include "board_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <cstdint>

#include "window/board/board_keys.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/followers/method_pane.h"
#include "window/run/run_control.h"

namespace hanoi4::window {

using Command = RunControl::Command;

BoardMenu::BoardMenu(QWidget& window, RunControl& run, SurfaceView& numbers, DiscView& discs,
                     WindowEntries entries)
    : QObject(&window), run_(run) {
    addChoices(numbers, discs);
    addCommands(window, entries);
    const auto separator = [&window] {
        auto* between = new QAction(&window);
        between->setSeparator(true);
        return between;
    };
    const Commands& c = commands_;
    const QList<QAction*> menu = {c.hold,      c.resume,        c.previous,
                                  c.next,      c.goTo,          c.stop,
                                  separator(), c.play,          c.undo,
                                  c.redo,      c.solve,         c.hint,
                                  separator(), choices_.discs,  choices_.numbers,
                                  separator(), choices_.method, choices_.highlight,
                                  separator(), choices_.split,  choices_.fewest,
                                  separator(), choices_.sound};
    // What the board shows, taken away: last, as it leaves the run as it is.
    const QList<QAction*> takeAway = {separator(), c.exportBoard};
    // The keys without a menu entry of their own: the run's parts, its first and closing display,
    // and in a game the pegs to take from and to put on, by their numbers. Escape, which drops a
    // pick among other things, has an owner of its own (EscapeKey).
    const auto key = [this](QKeySequence key, Command command) {
        return BoardKeys::Key{key, [this, command] { run_.command(command); }};
    };
    const std::vector<BoardKeys::Key> keys = {
        key(Qt::CTRL | Qt::Key_PageUp, Command::Boundary{false}),
        key(Qt::CTRL | Qt::Key_PageDown, Command::Boundary{true}),
        key(Qt::CTRL | Qt::Key_Home, Command::Edge{false}),
        key(Qt::CTRL | Qt::Key_End, Command::Edge{true}),
        key(Qt::Key_1, Command::Pick{1}),
        key(Qt::Key_2, Command::Pick{2}),
        key(Qt::Key_3, Command::Pick{3}),
        key(Qt::Key_4, Command::Pick{4}),
    };
    for (QWidget* board : {static_cast<QWidget*>(&numbers), static_cast<QWidget*>(&discs)}) {
        board->addActions(menu);
        board->addActions(takeAway);
        // The entries' shortcuts and the keys without an entry act on the board's key presses,
        // which screen readers hear first.
        new BoardKeys(board, keys);
    }
    connect(&numbers, &SurfaceView::pegClicked, this,
            [this](std::int16_t peg) { run_.command(Command::Pick{peg}); });
    connect(&discs, &DiscView::pegClicked, this,
            [this](std::int16_t peg) { run_.command(Command::Pick{peg}); });
    connect(&discs, &DiscView::discDragged, this, [this](std::int16_t from, std::int16_t to) {
        run_.command(Command::Move{from, to});
    });
    connect(&run_, &RunControl::abilitiesChanged, this, &BoardMenu::enable);
    enable();
}

void BoardMenu::addPane(MethodPane& pane) {
    const Commands& c = commands_;
    // With the pane focused the run's keys act as on the board, and Ctrl+M hides it again.
    pane.addActions({c.hold, c.resume, c.previous, c.next, c.goTo, choices_.method});
    // A line of the pane chosen is its display, reached as the mouse reaches a peg: by a command.
    connect(&pane, &MethodPane::displayAsked, this, [this](std::int64_t move, bool closing) {
        run_.command(Command::Reach{move, closing});
    });
}

void BoardMenu::addChoices(SurfaceView& numbers, DiscView& discs) {
    QObject* window = parent();
    const auto choice = [](QActionGroup* group, const QString& text) {
        QAction* action = group->addAction(text);
        action->setCheckable(true);
        return action;
    };
    auto* views = new QActionGroup(window);
    //: Board menu: draw the board as a picture of discs on pegs.
    choices_.discs =
        choice(views, QCoreApplication::translate("hanoi4::window::Form1", "Show discs"));
    //: Board menu: show the board as the printed grid of numbers.
    choices_.numbers =
        choice(views, QCoreApplication::translate("hanoi4::window::Form1", "Show numbers"));

    auto* methods = new QActionGroup(window);
    //: Board menu: the program's own method, which moves the three bottom discs with three pegs.
    choices_.split = choice(
        methods, QCoreApplication::translate("hanoi4::window::Form1", "Method: split of three"));
    //: Board menu: the method that needs the fewest moves four pegs allow.
    choices_.fewest = choice(
        methods, QCoreApplication::translate("hanoi4::window::Form1", "Method: fewest moves"));
    connect(choices_.fewest, &QAction::toggled, this, [this](bool fewest) {
        const engine::Method method =
            fewest ? engine::Method::FewestMoves : engine::Method::SplitOfThree;
        run_.setMethod(method);
    });

    //: Board menu, a switch: every move beeps while it is checked.
    choices_.sound =
        new QAction(QCoreApplication::translate("hanoi4::window::Form1", "Sound"), window);
    choices_.sound->setCheckable(true);
    connect(choices_.sound, &QAction::toggled, this, [this](bool on) { run_.setSound(on); });

    //: Board menu, a switch: a pane below the board lists the calls of the method under way.
    choices_.method = new QAction(
        QCoreApplication::translate("hanoi4::window::Form1", "Show the method"), window);
    choices_.method->setCheckable(true);
    choices_.method->setShortcut(Qt::CTRL | Qt::Key_M);
    choices_.method->setShortcutContext(Qt::WidgetShortcut);
    //: Board menu, a switch: the disc and pegs, or the numbers, of the last move are marked.
    choices_.highlight = new QAction(
        QCoreApplication::translate("hanoi4::window::Form1", "Highlight the last move"), window);
    choices_.highlight->setCheckable(true);
    connect(choices_.highlight, &QAction::toggled, this, [&numbers, &discs](bool on) {
        discs.isHidden() ? numbers.setHighlight(on) : discs.setHighlight(on);
    });

    // The designed view, method and sound at a first start.
    choices_.numbers->setChecked(true);
    choices_.split->setChecked(true);
    choices_.sound->setChecked(true);
}

void BoardMenu::addCommands(QWidget& window, const WindowEntries& entries) {
    const auto entry = [&window](const QString& text, QKeySequence key,
                                 const std::function<void()>& go) {
        auto* action = new QAction(text, &window);
        action->setShortcut(key);
        // The keys work where the board has the focus, and leave the fields' own keys alone.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, &window, go);
        return action;
    };
    const auto command = [this, &entry](const QString& text, QKeySequence key, Command asked) {
        return entry(text, key, [this, asked] { run_.command(asked); });
    };
    Commands& c = commands_;
    //: Board menu: stop the running tower where it is, to step through its moves by hand.
    c.hold = command(QCoreApplication::translate("hanoi4::window::Form1", "Hold"), Qt::Key_Space,
                     Command::Hold{});
    // Space also resumes; only one of the two is enabled at a time, and only that one keeps it.
    //: Board menu: let the held tower run on from the move shown.
    c.resume = command(QCoreApplication::translate("hanoi4::window::Form1", "Resume"), {},
                       Command::Resume{});
    //: Board menu: show the position one move (one disc moved) earlier.
    c.previous = command(QCoreApplication::translate("hanoi4::window::Form1", "Previous move"),
                         Qt::Key_Left, Command::Step{-1});
    //: Board menu: show the position one move (one disc moved) later.
    c.next = command(QCoreApplication::translate("hanoi4::window::Form1", "Next move"),
                     Qt::Key_Right, Command::Step{1});
    //: Board menu: asks for a move number and shows the position after that move.
    c.goTo = entry(QCoreApplication::translate("hanoi4::window::Form1", "Go to move\u2026"),
                   Qt::CTRL | Qt::Key_G, entries.goToMove);
    //: Board menu: give up the held run; the board stays as shown until the next Start.
    c.stop =
        command(QCoreApplication::translate("hanoi4::window::Form1", "Stop"), {}, Command::Stop{});
    //: Board menu: set up the tower of the typed number of discs on peg 1 and move the discs by
    //: hand.
    c.play = entry(QCoreApplication::translate("hanoi4::window::Form1", "Play by hand"),
                   Qt::CTRL | Qt::Key_N, entries.playByHand);
    //: Board menu, in a game by hand: take the last move back.
    c.undo = command(QCoreApplication::translate("hanoi4::window::Form1", "Undo move"),
                     QKeySequence::Undo, Command::Undo{});
    //: Board menu, in a game by hand: make the move taken back again.
    c.redo = command(QCoreApplication::translate("hanoi4::window::Form1", "Redo move"),
                     Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Command::Redo{});
    c.redo->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    //: Board menu, in a game by hand: the program moves the discs on from the position shown.
    c.solve = command(QCoreApplication::translate("hanoi4::window::Form1", "Solve from here"),
                      Qt::Key_S, Command::Solve{});
    //: Board menu, in a game by hand: mark the next move to make from here, the first of the
    //: fewest where they are known.
    c.hint = command(QCoreApplication::translate("hanoi4::window::Form1", "Hint"), Qt::Key_H,
                     Command::Hint{});
    //: Board menu: write the position shown, or a range of the run's moves, to a picture, an
    //: animation or a handout.
    c.exportBoard = entry(QCoreApplication::translate("hanoi4::window::Form1", "Export\u2026"),
                          Qt::CTRL | Qt::Key_E, entries.exportBoard);
}

void BoardMenu::enable() {
    const RunControl::Abilities can = run_.abilities();
    const Commands& c = commands_;
    c.hold->setEnabled(can.hold);
    c.resume->setEnabled(can.resume);
    c.hold->setShortcut(can.hold ? QKeySequence(Qt::Key_Space) : QKeySequence());
    c.resume->setShortcut(can.resume ? QKeySequence(Qt::Key_Space) : QKeySequence());
    c.previous->setEnabled(can.previous);
    c.next->setEnabled(can.next);
    c.goTo->setEnabled(can.goTo);
    c.stop->setEnabled(can.stop);
    c.play->setEnabled(can.play);
    c.undo->setEnabled(can.undo);
    c.redo->setEnabled(can.redo);
    c.solve->setEnabled(can.solve);
    c.hint->setEnabled(can.hint);
    // Whatever the board shows can be taken away, once it shows a run or a game.
    c.exportBoard->setEnabled(run_.phase() != RunControl::Phase::Idle && !run_.settingUp() &&
                              !run_.ended());
}

}  // namespace hanoi4::window
