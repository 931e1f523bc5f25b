#pragma once

#include <QWidget>
#include <functional>

#include "engine/solver.h"
#include "engine/tower_state.h"
#include "platform/text_surface.h"
#include "rules/start_check.h"
#include "window/board_model.h"
#include "window/qt_window_services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class SurfaceView;

class DiscView;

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void connectHandlers();
    void load();
    void addBoardMenu();
    void fitFields();

    // Shows the board as discs, or as the printed numbers; the position stays as it is.
    void showDiscs(bool discs);
    [[nodiscard]] QWidget* boardInView() const;
    void forecastRun();

    void startClicked();
    void pauseClicked();
    void exitClicked();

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
    // The method the next Start uses; a run keeps the one it started with.
    engine::Method method_ = engine::Method::SplitOfThree;

    QtWindowServices services_;
    bool running_ = false;
};

}  // namespace hanoi4::window
