#pragma once
// The program's one window; event thread only.

#include <QWidget>
#include <functional>
#include <memory>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "rules/start_check.h"
#include "window/choices/choices.h"
#include "window/model/board_model.h"
#include "window/run/qt_window_services.h"
#include "window/run/run_control.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class BoardAnnouncer;
class BoardMenu;
class CloseWhileBlocked;
class EndWhenDestroyed;
class DiscView;
class FormLayout;
class GameFiles;
class SetupMode;
class KeptChoices;
class MethodPane;
class ProgressLine;
class SurfaceView;

// The program's one window: two fields, three buttons, and the board printed on its left part.
// It builds the controls and connects them; what each part does is its own.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    // `quit` finishes the event loop when the program ends; tests pass their own.
    explicit Form1(std::function<void()> quit = defaultQuit, QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // The window's run, which owns everything about it but the run's record.
    [[nodiscard]] RunControl& run() noexcept { return run_; }
    [[nodiscard]] const RunControl& run() const noexcept { return run_; }

    // The window's game files: open, save, and the game in progress kept.
    [[nodiscard]] GameFiles& files() noexcept { return *files_; }
    // Setting up any position on the board.
    [[nodiscard]] SetupMode& setup() noexcept { return *setup_; }

    static void defaultQuit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void connectHandlers();
    void load();

    // Shows the board as discs, or as the printed numbers; the position stays as it is.
    void showDiscs(bool discs);
    // Shows or hides the method pane below the board; the window grows by the pane, or gives its
    // room back, so that the board keeps its size.
    void showMethod(bool on);
    // The method pane, made at the first call.
    MethodPane& pane();
    [[nodiscard]] QWidget* boardInView() const;

    void startClicked();
    void pauseClicked();
    void exitClicked();
    // Sets up a game by hand of the typed number of discs.
    void playByHand();

    engine::TowerState state_;

    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    // Declared after the fields, which its services read. The window's other parts read its
    // model or ask it, and go before it (~Form1 says in which order).
    RunControl run_;
    // Owns the printed text, so nothing that reads it can outlive it.
    SurfaceView* view_;
    DiscView* discs_;
    ProgressLine* progress_;
    // Made when first shown, which most starts never ask for.
    MethodPane* pane_ = nullptr;
    std::unique_ptr<FormLayout> layout_;
    BoardMenu* menu_ = nullptr;
    GameFiles* files_ = nullptr;
    SetupMode* setup_ = nullptr;
    // The choices as the last start left them; written as they change, and at the end.
    KeptChoices* kept_ = nullptr;
    // Tells screen readers of the board's changes; owned by the window like every control.
    BoardAnnouncer* announcer_ = nullptr;
    // Ends the program when the close box is pressed while a box of the window's blocks it.
    std::unique_ptr<CloseWhileBlocked> closeWhileBlocked_;
    // Ends the program when the window system destroys the window without asking.
    std::unique_ptr<EndWhenDestroyed> endWhenDestroyed_;
};

}  // namespace hanoi4::window
