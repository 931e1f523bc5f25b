#include "rules/start_check.h"

#include "engine/solver.h"

namespace hanoi4::rules {

using platform::Field;
using platform::ParseError;

StartCheck checkStart(const platform::Int16Reading& discs,
                      const platform::Int16Reading& delay) noexcept {
    if (!discs.ok()) {
        return Refusal{Field::DiscCount, discs.error()};
    }
    if (!engine::isValidDiscCount(discs.value())) {
        return Refusal{Field::DiscCount, ParseError::OutOfRange};
    }
    if (!delay.ok()) {
        return Refusal{Field::Delay, delay.error()};
    }
    return discs.value();
}

std::string refusalMessage(Refusal refusal) {
    const bool discs = refusal.field == Field::DiscCount;
    const std::string what = discs ? "number of discs" : "delay time";
    std::string message;
    switch (refusal.error) {
        case ParseError::Empty:
            message = "Please enter the " + what + ".";
            break;
        case ParseError::NotWholeNumber:
            message = "The " + what + " must be a whole number.";
            break;
        case ParseError::OutOfRange:
            message = "The " + what + " is out of range.";
            break;
    }
    message += discs ? "\nEnter a whole number from 1 to 100."
                     : "\nEnter a whole number from -32768 to 32767; 0 or less means no wait.";
    return message;
}

}  // namespace hanoi4::rules
