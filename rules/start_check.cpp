/*
 * Checks the Start fields in a fixed order, disc count first, so a refusal names the first field
 * to correct. It also turns a refusal into two translated sentences. checkStart passes each
 * reading's own parse error through. It adds OutOfRange for a disc count that reads as a number
 * but that engine::isValidDiscCount rejects. The delay gets no range check beyond its 16-bit
 * reading.
 */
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
    // The count read without error, but the engine cannot run with it, so the disc field is
    // refused as out of range.
    if (!engine::isValidDiscCount(discs.value())) {
        return Refusal{Field::DiscCount, ParseError::OutOfRange};
    }
    if (!delay.ok()) {
        return Refusal{Field::Delay, delay.error()};
    }
    return discs.value();
}

namespace {

// Whole sentences, so that every language can word each refusal its own way.
struct Sentences {
    std::string_view empty;
    std::string_view notWholeNumber;
    std::string_view outOfRange;
    std::string_view allowed;
};

// The initialisers follow the Sentences members in order: empty, not whole, out of range, allowed.
// QT_TRANSLATE_NOOP only marks the text for translation and leaves the string as written.
constexpr Sentences discSentences{
    QT_TRANSLATE_NOOP("StartCheck", "Please enter the number of discs."),
    QT_TRANSLATE_NOOP("StartCheck", "The number of discs must be a whole number."),
    QT_TRANSLATE_NOOP("StartCheck", "The number of discs is out of range."),
    QT_TRANSLATE_NOOP("StartCheck", "Enter a whole number from 1 to 100."),
};

constexpr Sentences delaySentences{
    QT_TRANSLATE_NOOP("StartCheck", "Please enter the delay time."),
    QT_TRANSLATE_NOOP("StartCheck", "The delay time must be a whole number."),
    QT_TRANSLATE_NOOP("StartCheck", "The delay time is out of range."),
    //: The delay is a count of rounds of a computed wait, not a time in a unit.
    QT_TRANSLATE_NOOP("StartCheck",
                      "Enter a whole number from -32768 to 32767; 0 or less means no wait."),
};

}  // namespace

std::string refusalMessage(Refusal refusal, const platform::Translator& translator) {
    const Sentences& sentences = refusal.field == Field::DiscCount ? discSentences : delaySentences;
    std::string_view problem;
    switch (refusal.error) {
        case ParseError::Empty:
            problem = sentences.empty;
            break;
        case ParseError::NotWholeNumber:
            problem = sentences.notWholeNumber;
            break;
        case ParseError::OutOfRange:
            problem = sentences.outOfRange;
            break;
    }
    const auto translated = [&](std::string_view text) {
        // Uses the same "StartCheck" context the sentences were marked with, so the translator can
        // find them.
        return translator.translate({"StartCheck", text});
    };
    // An empty disc field gives "Please enter the number of discs.", a line break, then "Enter a
    // whole number from 1 to 100.", each in the translator's language.
    return translated(problem) + "\n" + translated(sentences.allowed);
}

}  // namespace hanoi4::rules
