#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "rules/start_check.h"
#include "window/model/board_model.h"
#include "window/run/qt_window_services.h"
#include "window/run/run_control.h"
#include "window/shell/choices.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class BoardAnnouncer;
class CloseWhileBlocked;
class SurfaceView;

class DiscView;
class MethodPane;
class ProgressLine;

// The program's one window: two fields, three buttons, and the board printed on its left part.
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

    static void defaultQuit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectHandlers();
    void load();
    void restoreChoices();
    // Keeps the choices as they are now, with the window's size and place when `withWindow`.
    void rememberChoices(bool withWindow);
    void addBoardMenu();
    // Works out the controls' places from their designed ones and what their texts need.
    void arrangeControls();
    void placeControls();

    // Shows the board as discs, or as the printed numbers; the position stays as it is.
    void showDiscs(bool discs);
    // Shows or hides the method pane below the board; the window grows by the pane, or gives its
    // room back, so that the board keeps its size.
    void showMethod(bool on);
    [[nodiscard]] QWidget* boardInView() const;
    void forecastRun();

    void startClicked();
    void pauseClicked();
    void exitClicked();

    // Asks for a move number and shows the display after it, holding a running run first.
    void goToMove();
    void askForMove();
    // Sets up a game by hand of the typed number of discs.
    void playByHand();
    // Whether the user lets a new run or game throw away the game they are playing.
    [[nodiscard]] bool mayEndGame();
    void updateRunActions();

    // Tells the user why Start cannot run and hands them the field to correct.
    void refuse(rules::Refusal refusal);

    engine::TowerState state_;

    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    // Declared after the fields, which its services read, and before the views, which draw
    // from its model.
    RunControl run_;
    // Owns the printed text, so nothing that reads it can outlive it.
    SurfaceView* view_;
    DiscView* discs_;
    ProgressLine* progress_;
    MethodPane* pane_;
    // The window's smallest size without the pane, and the pane's height.
    QSize smallest_;
    int paneHeight_ = 0;
    // Where each control goes in a window of the designed width.
    std::vector<std::pair<QWidget*, QRect>> places_;
    // The method the next Start uses; a run keeps the one it started with.
    engine::Method method_ = engine::Method::SplitOfThree;
    struct RunActions {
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
    } runActions_{};
    struct ChoiceActions {
        QAction* discs;
        QAction* numbers;
        QAction* split;
        QAction* fewest;
        QAction* sound;
        QAction* method;
        QAction* highlight;
    } choices_{};
    // The choices as the last start left them, and where they are kept.
    std::unique_ptr<RememberedChoices> remembered_;
    // Tells screen readers of the board's changes; owned by the window like every control.
    BoardAnnouncer* announcer_ = nullptr;
    // Ends the program when the close box is pressed while a box of the window's blocks it.
    std::unique_ptr<CloseWhileBlocked> closeWhileBlocked_;
    // Where the window system first placed the window, to tell whether the user has moved,
    // resized or maximised it since.
    std::optional<WindowGeometry> placedAt_;
};

}  // namespace hanoi4::window
