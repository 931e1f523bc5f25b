#include "tests/support/recording_services.h"

namespace hanoi4::testing {

void RecordingServices::present(platform::Display display) {
    log(Event::Show);
    lastDisplay = display;
    if (recording) {
        // The surface's text is copied at the moment of showing, so each frame stays in displays
        // after later displays overwrite the surface.
        displays.push_back(surface_.text());
    }
}

void RecordingServices::beep() {
    log(Event::Beep);
}

void RecordingServices::pumpEvents() {
    log(Event::Pump);
    ++pumps;
    if (onPump) {
        onPump(pumps);
    }
}

platform::WindowServices::Answer RecordingServices::confirm(std::string_view message,
                                                            std::string_view title) {
    log(Event::Confirm);
    questions.emplace_back(message, title);
    if (onConfirm) {
        onConfirm();
    }
    if (answers.empty()) {
        return Answer::Ok;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

platform::Int16Reading RecordingServices::readField(platform::Field field) const {
    // Any field other than Delay reads the disc text.
    return platform::toInt16(field == platform::Field::Delay ? delayText : discText);
}

void RecordingServices::end() {
    log(Event::End);
    ended_ = true;
}

void RecordingServices::log(Event event) {
    if (recording) {
        events.push_back(event);
    }
}

}  // namespace hanoi4::testing
