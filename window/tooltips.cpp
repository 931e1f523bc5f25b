#include "window/tooltips.h"

#include <QCoreApplication>
#include <variant>

#include "engine/tower_state.h"
#include "rules/forecast.h"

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

QLocale numberLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}

int pluralCount(std::int64_t count) noexcept {
    constexpr std::int64_t million = 1'000'000;
    return count < million ? static_cast<int>(count) : static_cast<int>(million + count % million);
}

QString runTooltip(std::u16string_view discText) {
    const auto forecast = rules::runForecast(discText);
    if (const auto* error = std::get_if<platform::ParseError>(&forecast)) {
        return reasonNotACount(*error);
    }
    const auto& cost = std::get<rules::RunCost>(forecast);
    const QLocale locale = numberLocale();
    //: %1 is a number of discs, written with the user's digit grouping.
    const QString discs = QCoreApplication::translate("Tooltips", "%1 discs", nullptr, cost.discs)
                              .arg(locale.toString(cost.discs));
    //: %1 is a number of moves, written with the user's digit grouping.
    const QString moves =
        QCoreApplication::translate("Tooltips", "%1 moves", nullptr, pluralCount(cost.moves))
            .arg(locale.toString(static_cast<qlonglong>(cost.moves)));
    //: What a run of that many discs takes: %1 is "5 discs", %2 "13 moves", and %3 the fewest
    //: moves that four pegs allow for that many discs.
    return QCoreApplication::translate("Tooltips", "%1: %2 (fewest possible: %3)")
        .arg(discs, moves, locale.toString(static_cast<qlonglong>(cost.fewest)));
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
