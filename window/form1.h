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
#include "window/board_model.h"
#include "window/choices.h"
#include "window/qt_window_services.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class SurfaceView;

class DiscView;
class ProgressLine;

// The program's one window: two fields, three buttons, and the board printed on its left part.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    // `quit` finishes the event loop when the program ends; tests pass their own.
    explicit Form1(std::function<void()> quit = defaultQuit, QWidget* parent = nullptr);

    [[nodiscard]] const engine::TowerState& state() const noexcept { return state_; }
    [[nodiscard]] const platform::TextSurface& surface() const noexcept {
        return model_.printout();
    }
    [[nodiscard]] const BoardModel& model() const noexcept { return model_; }
    [[nodiscard]] bool ended() const noexcept { return services_.ended(); }
    [[nodiscard]] bool running() const noexcept { return running_; }

    static void defaultQuit();

    // What sounds each display's beep; tests listen here.
    void setBell(std::function<void()> bell) { services_.setBell(std::move(bell)); }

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
    [[nodiscard]] QWidget* boardInView() const;
    void forecastRun();

    void startClicked();
    void pauseClicked();
    void exitClicked();

    // Runs the model's run from display `from` until it ends, is held or the program ends.
    void runFrom(std::int16_t discs, engine::Method method, std::int64_t from);
    void hold();
    void resume();
    void stop();
    // Shows display `move` of the run, the closing one when `closed`, without beep or wait.
    void showDisplay(std::int64_t move, bool closed);
    void stepBy(int moves);
    void goToBoundary(bool forward);
    void goToMove();
    [[nodiscard]] bool browsing() const noexcept;
    void updateRunActions();

    // Tells the user why Start cannot run and hands them the field to correct.
    void refuse(rules::Refusal refusal);

    engine::TowerState state_;
    // Declared before the views, which draw from it.
    BoardModel model_;

    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    // Owns the printed text, so nothing that reads it can outlive it.
    SurfaceView* view_;
    DiscView* discs_;
    ProgressLine* progress_;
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
    } run_{};
    struct ChoiceActions {
        QAction* discs;
        QAction* numbers;
        QAction* split;
        QAction* fewest;
        QAction* sound;
    } choices_{};
    // The choices as the last start left them, and where they are kept.
    std::unique_ptr<RememberedChoices> remembered_;
    // Where the window system first placed the window, to tell whether the user has moved,
    // resized or maximised it since.
    std::optional<WindowGeometry> placedAt_;
    // Go to move was chosen during a run, which it holds first.
    bool goToWhenHeld_ = false;
    // The pace a resumed run starts with, until the delay field holds a number.
    std::int16_t lastDelay_ = 0;

    QtWindowServices services_;
    bool running_ = false;
};

}  // namespace hanoi4::window
