#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window_services.h"

namespace hanoi4::testing {

// A stand-in for the toolkit that keeps a log of what the program asked of it. The user's clicks
// are played by `onPump`, which runs at every event pump, the only point where a real window
// would handle them.
class RecordingServices : public platform::WindowServices {
public:
    // Wait is logged only by a test that passes the step display a wait of its own.
    enum class Event { Show, Beep, Wait, Pump, Confirm, End };

    void beep() override;
    void pumpEvents() override;
    Answer confirm(std::string_view message, std::string_view title) override;
    platform::Int16Reading readField(platform::Field field) const override;
    void end() override;
    bool ended() const noexcept override { return ended_; }

    // Field texts as the user left them.
    std::u16string discText = u"5";
    std::u16string delayText = u"0";
    // Answers of the confirmation box, in order; OK once they run out.
    std::deque<Answer> answers;
    // Runs while the question is open, before it is answered.
    std::function<void()> onConfirm;
    // Runs at every event pump with the pump's number, counting from 1.
    std::function<void(int)> onPump;
    // Off for measurements that must not be disturbed by the log's own allocations.
    bool recording = true;

    // Each text the surface showed, in order.
    std::vector<std::string> displays;
    std::vector<Event> events;
    // Message and title of every question asked.
    std::vector<std::pair<std::string, std::string>> questions;
    int pumps = 0;
    // What the last display was shown as.
    platform::Display lastDisplay = platform::Display::Step;

    // The text as the last display left it.
    [[nodiscard]] const platform::TextSurface& shownText() const noexcept { return surface_; }

protected:
    // Called with every display as it is shown.
    void present(platform::Display display) override;

private:
    platform::TextSurface& text() noexcept final { return surface_; }
    void log(Event event);

    platform::TextSurface surface_;
    bool ended_ = false;
};

}  // namespace hanoi4::testing
