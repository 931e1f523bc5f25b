#include "window/words/tooltips.h"

#include <QCoreApplication>
#include <variant>

#include "engine/tower_state.h"
#include "rules/forecast.h"
#include "rules/move_number.h"

namespace hanoi4::window {
namespace {

QString reasonNotACount(platform::ParseError error) {
    switch (error) {
        case platform::ParseError::Empty:
            break;
        case platform::ParseError::NotWholeNumber:
            return QCoreApplication::translate(
                       "Tooltips", "Not a whole number: type a number of discs from 1 to %1.")
                .arg(engine::maxDiscs);
        case platform::ParseError::OutOfRange:
            return QCoreApplication::translate("Tooltips",
                                               "Out of range: type a number of discs from 1 to %1.")
                .arg(engine::maxDiscs);
    }
    return QCoreApplication::translate("Tooltips", "Type a number of discs from 1 to %1.")
        .arg(engine::maxDiscs);
}

}  // namespace

QString numberText(std::int64_t count) {
    const QLocale locale = numberLocale();
    constexpr qlonglong smallestGroupedWhereFourDigitsAreNot = 10'000;
    if (count < smallestGroupedWhereFourDigitsAreNot) {
        return locale.toString(static_cast<qlonglong>(count));
    }
    const QString separator = locale.groupSeparator();
    if (locale.toString(qlonglong{1000}).contains(separator)) {
        return locale.toString(static_cast<qlonglong>(count));
    }
    // Where a four-digit number stays whole (Spanish, Polish), Qt 6.4 keeps the top group whole
    // too and writes "6291.449"; such locales group longer numbers in threes like any other.
    QLocale whole = locale;
    whole.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = whole.toString(static_cast<qlonglong>(count));
    for (qsizetype at = text.size() - 3; at > 0; at -= 3) {
        text.insert(at, separator);
    }
    return text;
}

std::variant<std::int64_t, platform::ParseError> readTypedMove(const QString& typed,
                                                               std::int64_t last) {
    const QString separator = numberLocale().groupSeparator();
    const auto read = [&](const QString& text) {
        // Every locale the program speaks has a separator of one UTF-16 unit.
        return rules::readMoveNumber(
            std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                static_cast<std::size_t>(text.size())),
            separator.size() == 1 ? separator.front().unicode() : u',', last);
    };
    const auto move = read(typed);
    if (move != decltype(move){platform::ParseError::NotWholeNumber}) {
        return move;
    }
    // A locale that groups otherwise than in threes, such as Indian English's 62,91,449, gets
    // back what numberText() wrote.
    const auto bare = read(QString(typed).remove(separator));
    const auto* value = std::get_if<std::int64_t>(&bare);
    return value != nullptr && numberText(*value) == typed.trimmed() ? bare : move;
}

int pluralCount(std::int64_t count) noexcept {
    constexpr std::int64_t million = 1'000'000;
    return count < million ? static_cast<int>(count) : static_cast<int>(million + count % million);
}

QString runTooltip(std::u16string_view discText, engine::Method method) {
    const auto forecast = rules::runForecast(discText, method);
    if (const auto* error = std::get_if<platform::ParseError>(&forecast)) {
        return reasonNotACount(*error);
    }
    const auto& cost = std::get<rules::RunCost>(forecast);
    //: %1 is a number of discs, written with the user's digit grouping.
    const QString discs = QCoreApplication::translate("Tooltips", "%1 discs", nullptr, cost.discs)
                              .arg(numberText(cost.discs));
    //: %1 is a number of moves, written with the user's digit grouping.
    const QString moves =
        QCoreApplication::translate("Tooltips", "%1 moves", nullptr, pluralCount(cost.moves))
            .arg(numberText(cost.moves));
    if (method == engine::Method::FewestMoves) {
        //: What a run by the fewest-moves method takes: %1 is "10 discs", %2 "49 moves", which
        //: are the fewest moves that four pegs allow for that many discs.
        return QCoreApplication::translate("Tooltips", "%1: %2, the fewest possible")
            .arg(discs, moves);
    }
    //: What a run of that many discs takes: %1 is "5 discs", %2 "13 moves", and %3 the fewest
    //: moves that four pegs allow for that many discs.
    return QCoreApplication::translate("Tooltips", "%1: %2 (fewest possible: %3)")
        .arg(discs, moves, numberText(cost.fewest));
}

QString durationText(std::chrono::nanoseconds duration) {
    const rules::ReadableDuration readable = rules::readableDuration(duration);
    return QStringLiteral("%1 %2").arg(
        numberLocale().toString(readable.amount, 'f', readable.decimals),
        QString::fromUtf8(readable.unit.data(), static_cast<qsizetype>(readable.unit.size())));
}

QString delayTooltip(std::chrono::nanoseconds defaultDelayWait) {
    // Three short lines: a tooltip does not wrap plain text by itself.
    //: Keep the three lines: a tooltip does not wrap them. %1 and %3 are delays, %2 and %4 how
    //: long they wait, such as "2.8 ms".
    return QCoreApplication::translate(
               "Tooltips",
               "The delay is a computed wait, not a timed one:\nits length depends on the speed "
               "of the machine.\nOn this machine %1 takes about %2 and %3 about %4.")
        .arg(QString::number(rules::defaultDelay), durationText(defaultDelayWait),
             QString::number(rules::largestDelay),
             durationText(rules::largestDelayWait(defaultDelayWait)));
}

}  // namespace hanoi4::window
