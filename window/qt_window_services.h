#pragma once

#include <QApplication>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tower_state.h"
#include "platform/window_services.h"

class QLineEdit;
class QWidget;

namespace hanoi4::window {

using platform::Field;
using platform::Int16Reading;
using platform::TextSurface;
using platform::WindowServices;

class BoardModel;

// The window services on Qt Widgets.
class QtWindowServices final : public WindowServices {
public:
    struct Widgets {
        QWidget* window;
        QLineEdit* discCount;
        QLineEdit* delay;
    };

    // Every display shows `state` on `board`. `quit` finishes the event loop; tests replace it
    // so that ending leaves the test running.
    QtWindowServices(Widgets widgets, BoardModel& board, const engine::TowerState& state,
                     std::function<void()> quit);

    void beep() override;
    void pumpEvents() override;
    Answer confirm(std::string_view message, std::string_view title) override;
    Int16Reading readField(Field field) const override;
    // The language installed on the application (see Translations).
    std::string translate(platform::Marked text) const override;
    void end() override;
    bool ended() const noexcept override { return ended_; }
    bool holding() const noexcept override { return holding_; }
    // Holds the run at the display shown when the current event pump is over; clearHold() once
    // the run has stopped.
    void askToHold() noexcept { holding_ = true; }
    void clearHold() noexcept { holding_ = false; }
    // Off, no display beeps; everything else, the wait included, stays as it is.
    void setSound(bool on) noexcept { sound_ = on; }
    // What sounds the beep: the system's alert unless a test listens for it.
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

private:
    TextSurface& text() noexcept override;
    void present(platform::Display display) override;

    Widgets widgets_;
    BoardModel& board_;
    const engine::TowerState& state_;
    std::function<void()> quit_;
    bool ended_ = false;
    bool holding_ = false;
    bool sound_ = true;
    std::function<void()> bell_ = [] { QApplication::beep(); };
};

}  // namespace hanoi4::window
