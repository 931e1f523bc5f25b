/*
 * Builds Start's refusal text in two parts: a sentence naming the field and its fault, then a line
 * giving that field's allowed range.
 */
#include "window/refusal.h"

namespace hanoi4::window {

std::string refusalMessage(platform::Field field, platform::ParseError error) {
    const bool discs = field == platform::Field::DiscCount;
    const std::string what = discs ? "number of discs" : "delay time";
    std::string message;
    switch (error) {
        case platform::ParseError::Empty:
            message = "Please enter the " + what + ".";
            break;
        case platform::ParseError::NotWholeNumber:
            message = "The " + what + " must be a whole number.";
            break;
        case platform::ParseError::OutOfRange:
            message = "The " + what + " is out of range.";
            break;
    }
    // Any field but DiscCount is taken as the delay; an empty disc count reads "Please enter the
    // number of discs." followed by the 1-to-100 line.
    message += discs ? "\nEnter a whole number from 1 to 100."
                     : "\nEnter a whole number from -32768 to 32767; 0 or less means no wait.";
    return message;
}

}  // namespace hanoi4::window
