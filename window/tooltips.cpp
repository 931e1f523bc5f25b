#include "window/tooltips.h"

#include <variant>

#include "engine/tower_state.h"
#include "rules/forecast.h"

namespace hanoi4::window {
namespace {

QString reasonNotACount(platform::ParseError error) {
    const QString range =
        QStringLiteral("type a number of discs from 1 to %1.").arg(engine::maxDiscs);
    switch (error) {
        case platform::ParseError::Empty:
            break;
        case platform::ParseError::NotWholeNumber:
            return QStringLiteral("Not a whole number: ") + range;
        case platform::ParseError::OutOfRange:
            return QStringLiteral("Out of range: ") + range;
    }
    return QStringLiteral("Type a number of discs from 1 to %1.").arg(engine::maxDiscs);
}

}  // namespace

QLocale numberLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : system;
}

QString runTooltip(std::u16string_view discText) {
    const auto forecast = rules::runForecast(discText);
    if (const auto* error = std::get_if<platform::ParseError>(&forecast)) {
        return reasonNotACount(*error);
    }
    const auto& cost = std::get<rules::RunCost>(forecast);
    const QLocale locale = numberLocale();
    return QStringLiteral("%1 %2: %3 %4 (fewest possible: %5)")
        .arg(locale.toString(cost.discs),
             cost.discs == 1 ? QStringLiteral("disc") : QStringLiteral("discs"),
             locale.toString(static_cast<qlonglong>(cost.moves)),
             cost.moves == 1 ? QStringLiteral("move") : QStringLiteral("moves"),
             locale.toString(static_cast<qlonglong>(cost.fewest)));
}

QString durationText(std::chrono::nanoseconds duration) {
    const rules::ReadableDuration readable = rules::readableDuration(duration);
    return QStringLiteral("%1 %2").arg(
        numberLocale().toString(readable.amount, 'f', readable.decimals),
        QString::fromUtf8(readable.unit.data(), static_cast<qsizetype>(readable.unit.size())));
}

QString delayTooltip(std::chrono::nanoseconds defaultDelayWait) {
    // Three short lines: a tooltip does not wrap plain text by itself.
    return QStringLiteral(
               "The delay is a computed wait, not a timed one:\nits length depends on the speed "
               "of the machine.\nOn this machine %1 takes about %2 and %3 about %4.")
        .arg(QString::number(rules::defaultDelay), durationText(defaultDelayWait),
             QString::number(rules::largestDelay),
             durationText(rules::largestDelayWait(defaultDelayWait)));
}

}  // namespace hanoi4::window
