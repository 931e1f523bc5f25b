#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_services.h"

class QLineEdit;
class QWidget;

namespace hanoi4::window {

using platform::Field;
using platform::Int16Reading;
using platform::TextSurface;
using platform::WindowServices;

// What the services print each display on, and whom they tell when it is ready: the owner of the
// run, which alone publishes what the board shows.
class BoardWriter {
public:
    // The text the next display is printed on.
    [[nodiscard]] virtual TextSurface& printout() noexcept = 0;
    // The text printed is ready to be shown as `display`.
    virtual void present(platform::Display display) = 0;
    // The user has asked to hold the run at the display shown.
    [[nodiscard]] virtual bool holdAsked() const noexcept = 0;

protected:
    BoardWriter() = default;
    ~BoardWriter() = default;
    BoardWriter(const BoardWriter&) = default;
    BoardWriter& operator=(const BoardWriter&) = default;
};

// The window services on Qt Widgets.
class QtWindowServices final : public WindowServices {
public:
    struct Widgets {
        QWidget* window;
        QLineEdit* discCount;
        QLineEdit* delay;
    };

    // Every display is printed on `board`. `quit` finishes the event loop; tests replace it so
    // that ending leaves the test running.
    QtWindowServices(Widgets widgets, BoardWriter& board, std::function<void()> quit);
    QtWindowServices(const QtWindowServices&) = delete;
    QtWindowServices& operator=(const QtWindowServices&) = delete;

    void beep() override;
    void pumpEvents() override;
    [[nodiscard]] Answer confirm(std::string_view message, std::string_view title) override;
    [[nodiscard]] Int16Reading readField(Field field) const override;
    // The language installed on the application (see Translations).
    [[nodiscard]] std::string translate(platform::Marked text) const override;
    void end() override;
    [[nodiscard]] bool ended() const noexcept override { return ended_; }
    [[nodiscard]] bool holding() const noexcept override { return board_.holdAsked(); }
    // Off, no display beeps; everything else, the wait included, stays as it is.
    void setSound(bool on) noexcept { sound_ = on; }
    // What sounds the beep: the system's alert unless a test listens for it.
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

    // Asks a running run to answer the window's events a while longer than its steps do, for
    // someone who must not wait for the next step: a screen reader asking about a sentence or a
    // key, say. The run answers in its own event pump: at once after the display being shown has
    // reached every view, or at the end of the step's event pump, and for `longest` at most, or
    // until `over` returns true. Nothing is answered for a run that is being held or ended, which
    // goes back to the event loop. For a part of the window that follows the run, which must not
    // pump events itself while a change of the model is being told, and is handed this by the
    // window: what is asked is these services' own, for their run alone. Event thread only.
    void answerLonger(std::chrono::milliseconds longest, std::function<bool()> over = {});

private:
    [[nodiscard]] TextSurface& text() noexcept override;
    void present(platform::Display display) override;
    // Answers what answerLonger() asked for.
    void answerAsked();

    // A longer answer asked for, and not yet over.
    struct Asked {
        QDeadlineTimer deadline;
        std::function<bool()> over;
    };

    Widgets widgets_;
    BoardWriter& board_;
    std::function<void()> quit_;
    bool ended_ = false;
    bool sound_ = true;
    std::function<void()> bell_ = [] { QApplication::beep(); };
    std::vector<Asked> asked_;
    bool answering_ = false;
};

}  // namespace hanoi4::window
