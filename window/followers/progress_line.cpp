#include "window/followers/progress_line.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "tables/exact_tables.h"
#include "window/model/board_model.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

QString number(std::int64_t value) {
    return numberText(value);
}

}  // namespace

QString timeLeftText(std::chrono::seconds left) {
    using namespace std::chrono;
    const double seconds = std::max<double>(1.0, static_cast<double>(left.count()));
    const auto about = [](double amount) { return std::max<qlonglong>(1, std::llround(amount)); };
    constexpr double secondsPerYear = 365.25 * 86400;
    // Each count chooses its sentence's plural form; the units are the international symbols.
    qlonglong count = 0;
    QString sentence;
    // Each unit is chosen by the count it rounds to, so that 59.6 min reads "about 1 h".
    if (std::llround(seconds) < 60) {
        count = about(seconds);
        //: The time a run still needs at its present pace; %1 is a number of seconds.
        sentence =
            QCoreApplication::translate("Progress", "about %1 s left", nullptr, pluralCount(count));
    } else if (std::llround(seconds / 60) < 60) {
        count = about(seconds / 60);
        //: %1 is a number of minutes.
        sentence = QCoreApplication::translate("Progress", "about %1 min left", nullptr,
                                               pluralCount(count));
    } else if (seconds < 2 * 86400) {
        count = about(seconds / 3600);
        //: %1 is a number of hours.
        sentence =
            QCoreApplication::translate("Progress", "about %1 h left", nullptr, pluralCount(count));
    } else if (seconds < secondsPerYear) {
        count = about(seconds / 86400);
        //: %1 is a number of days, 2 or more.
        sentence = QCoreApplication::translate("Progress", "about %1 days left", nullptr,
                                               pluralCount(count));
    } else {
        count = about(seconds / secondsPerYear);
        //: %1 is a number of years, written with the user's digit grouping.
        sentence = QCoreApplication::translate("Progress", "about %1 years left", nullptr,
                                               pluralCount(count));
    }
    return sentence.arg(number(count));
}

QString progressText(std::int64_t move, std::int64_t last,
                     std::optional<std::chrono::seconds> left) {
    // Rounded down to tenths in whole numbers, so that it reads 100 only once the last move is
    // made, however many moves are left.
    const std::int64_t tenths =
        last > 0 ? std::clamp<std::int64_t>(move, 0, last) * 1000 / last : 1000;
    const double percent = static_cast<double>(tenths) / 10.0;
    //: How far a run has got: move %1 of %2 moves, %3 the share done in per cent. The space
    //: before the per cent sign does not break.
    QString text = QCoreApplication::translate("Progress", "Move %1 of %2 (%3\u00a0%)")
                       .arg(number(move), number(last), numberLocale().toString(percent, 'f', 1));
    if (left) {
        text += QLatin1Char('\n') + timeLeftText(*left);
    }
    return text;
}

QString heldText(std::int64_t move, std::int64_t last) {
    //: The run is held (stopped for browsing) with move %1 of %2 moves shown.
    return QCoreApplication::translate("Progress", "Held at move %1 of %2")
        .arg(number(move), number(last));
}

QString stoppedText(std::int64_t move, std::int64_t last) {
    //: The run was given up (Stop) with move %1 of %2 moves shown; a new run starts afresh.
    return QCoreApplication::translate("Progress", "Stopped at move %1 of %2")
        .arg(number(move), number(last));
}

QString moveSentence(std::int64_t move, std::int64_t last, engine::Move made) {
    //: What a screen reader says of a move: move %1 of %2 moves moved disc %3 (its size) from
    //: peg %4 to peg %5.
    return QCoreApplication::translate("Progress", "Move %1 of %2: disc %3 from peg %4 to peg %5")
        .arg(number(move), number(last))
        .arg(made.disc)
        .arg(made.from)
        .arg(made.to);
}

QString gameText(std::int64_t move, std::optional<std::int64_t> fewestFromHere, bool atMost) {
    if (!fewestFromHere) {
        //: How far a game played by hand has got: %1 moves made.
        return QCoreApplication::translate("Progress", "Move %1").arg(number(move));
    }
    if (atMost) {
        //: How far a game played by hand of more discs than the fewest moves are known for has
        //: got: %1 moves made, %2 the moves of a way that finishes the game from the position
        //: shown (the fewest may be fewer), %3 the two together.
        return QCoreApplication::translate("Progress", "Move %1; at most %2 from here (%3 in all)")
            .arg(number(move), number(*fewestFromHere), number(move + *fewestFromHere));
    }
    //: How far a game played by hand has got: %1 moves made, %2 the fewest moves that finish
    //: the game from the position shown, %3 the two together.
    return QCoreApplication::translate("Progress", "Move %1; fewest from here: %2 (%3 in all)")
        .arg(number(move), number(*fewestFromHere), number(move + *fewestFromHere));
}

QString gameDoneText(std::int64_t moves, std::optional<std::int64_t> fewest) {
    if (!fewest) {
        //: A game played by hand is finished in %n moves; the fewest from where it started are
        //: not known.
        return QCoreApplication::translate("Progress", "Done in %n moves", nullptr,
                                           pluralCount(moves));
    }
    //: A game played by hand is finished in %n moves; %1 is the fewest moves from the position
    //: it started from.
    return QCoreApplication::translate("Progress", "Done in %n moves; the fewest is %1", nullptr,
                                       pluralCount(moves))
        .arg(number(*fewest));
}

QString setUpText(std::int16_t disc, std::int16_t peg) {
    //: While a position is set up: disc %1 (its size) is chosen, and stands on peg %2; the
    //: next peg asked for takes it.
    return QCoreApplication::translate("Progress", "Setting up: disc %1 chosen, on peg %2")
        .arg(disc)
        .arg(peg);
}

QString gameMoveSentence(std::int64_t move, engine::Move made) {
    //: What a screen reader says of a move of a game played by hand: move %1 moved disc %2 (its
    //: size) from peg %3 to peg %4.
    return QCoreApplication::translate("Progress", "Move %1: disc %2 from peg %3 to peg %4")
        .arg(number(move))
        .arg(made.disc)
        .arg(made.from)
        .arg(made.to);
}

QString refusalText(rules::MoveRefusal why, std::int16_t from, std::int16_t to,
                    std::int16_t fromTop, std::int16_t toTop) {
    switch (why) {
        case rules::MoveRefusal::SamePeg:
            //: A move by hand refused: the disc was put back on the peg it was taken from.
            return QCoreApplication::translate("Progress", "The disc is already on peg %1.")
                .arg(from);
        case rules::MoveRefusal::EmptyPeg:
            //: A move by hand refused: the peg to take from holds no disc.
            return QCoreApplication::translate("Progress", "There is no disc on peg %1.").arg(from);
        case rules::MoveRefusal::LargerOnSmaller:
            //: A move by hand refused: disc %1 from peg %2 is larger than disc %3 on top of
            //: peg %4.
            return QCoreApplication::translate("Progress",
                                               "Disc %1 from peg %2 cannot go on the smaller disc "
                                               "%3 on peg %4.")
                .arg(fromTop)
                .arg(from)
                .arg(toTop)
                .arg(to);
    }
    return {};
}

QString startSentence(std::int64_t last) {
    //: What a screen reader says when a run starts; %1 is its number of moves.
    return QCoreApplication::translate("Progress", "Run started: %1 moves", nullptr,
                                       pluralCount(last))
        .arg(number(last));
}

QString progressSentence(std::int64_t move, std::int64_t last,
                         std::optional<std::chrono::seconds> left) {
    //: What a screen reader says now and then of a running run: move %1 of %2 moves.
    QString sentence =
        QCoreApplication::translate("Progress", "Move %1 of %2").arg(number(move), number(last));
    if (left) {
        //: Joins the move and the time left (the time-left text) in a screen reader's sentence.
        sentence =
            QCoreApplication::translate("Progress", "%1, %2").arg(sentence, timeLeftText(*left));
    }
    return sentence;
}

QString resumeSentence(std::int64_t move, std::int64_t last) {
    //: What a screen reader says when a held run goes on from move %1 of %2 moves.
    return QCoreApplication::translate("Progress", "Going on from move %1 of %2")
        .arg(number(move), number(last));
}

QString displaySentence(const BoardModel& model) {
    const BoardModel::Position& shown = model.position();
    const std::int64_t last = model.lastMove();
    if (shown.closed) {
        //: What a screen reader says at the run's closing display; %1 is its number of moves.
        return QCoreApplication::translate("Progress", "The end: %1 moves made", nullptr,
                                           pluralCount(last))
            .arg(number(last));
    }
    if (shown.steps == 0 || shown.steps > last) {
        //: What a screen reader says at the run's first display, before move 1 of %1 moves.
        return QCoreApplication::translate("Progress", "Move 0 of %1: the start").arg(number(last));
    }
    // A solution's moves are its own: the run names each as it shows it.
    if (model.solving()) {
        const auto made = model.play().made;
        return made ? moveSentence(shown.steps, last, *made)
                    : progressText(shown.steps, last, std::nullopt);
    }
    return moveSentence(shown.steps, last,
                        engine::moveAt(shown.discs, shown.steps, model.method()));
}

ProgressLine::ProgressLine(const BoardModel& model, QWidget* parent,
                           std::function<Clock::time_point()> now)
    : QLabel(parent), model_(model), now_(std::move(now)) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, &ProgressLine::tick);
    connect(&model_, &BoardModel::displayChanged, this, &ProgressLine::follow);
    connect(&model_, &BoardModel::phaseChanged, this, &ProgressLine::phaseChanged);
    connect(&model_, &BoardModel::runStarted, this, [this] { stopped_ = false; });
    connect(&model_, &BoardModel::playChanged, this, [this] {
        if (model_.phase() == BoardModel::Phase::Playing) {
            followGame();
        } else if (model_.phase() == BoardModel::Phase::SettingUp) {
            followSetUp();
        }
    });
    // Nothing to tell before the first run.
    hide();
    // A box opened in the middle of a fast run would otherwise face the line of the last tick.
    QApplication::instance()->installEventFilter(this);
}

bool ProgressLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* shown = static_cast<QWidget*>(watched);
        if (shown->isWindow() && shown->isModal()) {
            catchUp();
        }
    }
    return QLabel::eventFilter(watched, event);
}

void ProgressLine::catchUp() {
    if (model_.phase() != BoardModel::Phase::Running) {
        return;  // the line follows every display but a running run's
    }
    // Without the time left: the run waits for the box, and the pace starts afresh after it.
    setText(progressText(model_.position().steps, model_.lastMove(), std::nullopt));
    setAccessibleName(sentence());
    repaint();
}

double ProgressLine::fraction() const noexcept {
    const std::int64_t last = model_.lastMove();
    return last > 0 ? static_cast<double>(model_.position().steps) / static_cast<double>(last)
                    : 0.0;
}

void ProgressLine::phaseChanged() {
    samples_.clear();
    // Only Stop takes a run with moves back to Idle.
    stopped_ = model_.phase() == BoardModel::Phase::Idle && model_.lastMove() > 0;
    setVisible(model_.lastMove() > 0);
    if (model_.phase() == BoardModel::Phase::Running) {
        // Named while the run goes on, so that the text's changes are not sent as the name's.
        setAccessibleName(progressText(model_.position().steps, model_.lastMove(), std::nullopt));
        timer_.start();
        // The run's first display is shown with it, so that a resumed run's line never keeps
        // the words of its hold, even while that step asks the pause question.
        showNextDisplay_ = true;
    } else {
        timer_.stop();
        follow();
    }
}

void ProgressLine::follow() {
    const std::int64_t move = model_.position().steps;
    const std::int64_t last = model_.lastMove();
    switch (model_.phase()) {
        case BoardModel::Phase::Running: {
            // The ticks follow a fast run. At a slow pace, where displays come a tick or more
            // apart, each is shown with its display, on the screen before the step's wait.
            const Clock::time_point now = now_();
            const bool slow = now - displayedAt_ >= interval;
            displayedAt_ = now;
            if (showNextDisplay_ || slow) {
                tick();
                repaint();
            }
            return;
        }
        case BoardModel::Phase::Held:
            setText(heldText(move, last));
            break;
        case BoardModel::Phase::Playing:
            followGame();
            return;
        case BoardModel::Phase::SettingUp:
            followSetUp();
            return;
        case BoardModel::Phase::Idle:
        case BoardModel::Phase::Ended:
            if (last == 0) {
                return;  // no run yet
            }
            setText(stopped_ ? stoppedText(move, last) : progressText(move, last, std::nullopt));
            break;
    }
    setAccessibleName(sentence());
}

void ProgressLine::tick() {
    // While the pause question is open the run waits; that time must not slow the pace.
    if (QApplication::activeModalWidget() != nullptr) {
        samples_.clear();
        return;
    }
    const Clock::time_point now = now_();
    showNextDisplay_ = false;
    const std::int64_t move = model_.position().steps;
    samples_.emplace_back(now, move);
    while (now - samples_.front().first > paceWindow) {
        samples_.pop_front();
    }
    setText(progressText(move, model_.lastMove(), timeLeft()));
    // The name stays as it was while the run goes on: screen readers do not speak a label's new
    // name, yet each change costs them a question, which a running run answers only between its
    // waits. The run's sentences are said by the board.
    emit progressed(fraction());
}

std::optional<std::chrono::seconds> ProgressLine::timeLeft() const {
    if (samples_.size() < 2) {
        return std::nullopt;
    }
    const auto& [since, from] = samples_.front();
    const auto& [now, to] = samples_.back();
    const double seconds = std::chrono::duration<double>(now - since).count();
    if (to <= from || seconds <= 0.0) {
        return std::nullopt;
    }
    const double movesPerSecond = static_cast<double>(to - from) / seconds;
    const double left = static_cast<double>(model_.lastMove() - to) / movesPerSecond;
    // Beyond this the count of years says enough; it also keeps the cast in range.
    constexpr double longest = 1e15;
    return std::chrono::seconds(static_cast<std::int64_t>(std::min(left, longest)));
}

QString cannotWorkOutText(BoardModel::Play::Unknown why) {
    if (why == BoardModel::Play::Unknown::OutOfMemory) {
        //: A game by hand whose table of the fewest moves could not be built, since the
        //: computer lacks the memory for it (about 1 GiB for 17 discs). The game goes on.
        return QCoreApplication::translate(
            "Progress", "The fewest moves cannot be worked out: there is not enough memory.");
    }
    //: A game by hand whose table of the fewest moves could not be built, for a reason other
    //: than memory. The game goes on.
    return QCoreApplication::translate(
        "Progress", "The fewest moves cannot be worked out: the work failed unexpectedly.");
}

GameLine gameLine(const BoardModel& model) {
    const BoardModel::Position& shown = model.position();
    const BoardModel::Play& play = model.play();
    QString text;
    if (play.refused) {
        // A refusal may name a peg outside 1..4, which has no disc to tell.
        const auto top = [&shown](std::int16_t peg) -> std::int16_t {
            if (peg < 1 || peg > 4) {
                return 0;
            }
            const auto& levels = shown.pegs[static_cast<std::size_t>(peg - 1)];
            return levels[static_cast<std::size_t>(levels[0])];
        };
        text = refusalText(play.refused->why, play.refused->from, play.refused->to,
                           top(play.refused->from), top(play.refused->to));
    } else if (shown.closed) {
        text = gameDoneText(shown.steps, play.fewestFromStart);
    } else if (play.hint) {
        // Beyond the exact range the fewest moves are not known: the hint is the move of the
        // method that finishes the game there, and is told as no more than that.
        if (shown.discs <= engine::exactRange) {
            //: A hint in a game by hand: the first of the fewest moves from the position shown.
            text = QCoreApplication::translate("Progress", "Hint: disc %1 from peg %2 to peg %3");
        } else {
            //: A hint in a game by hand of more discs than the fewest moves are known for: a
            //: move that leads on to every disc on peg 4, but not always by the fewest moves.
            text = QCoreApplication::translate("Progress",
                                               "Hint: disc %1 from peg %2 to peg %3, on the way to "
                                               "peg 4 (not always by the fewest moves)");
        }
        text = text.arg(play.hint->disc).arg(play.hint->from).arg(play.hint->to);
    } else if (play.picked) {
        //: A game by hand: the user has picked the peg to take a disc from, and picks the peg
        //: to put it on next.
        text =
            QCoreApplication::translate("Progress", "From peg %1 to which peg?").arg(*play.picked);
    } else if (play.workingOut) {
        //: A hint or a solution asked for in a game by hand waits while the program works out
        //: the fewest moves; %1 is how much of that is done, in per cent. The space before the
        //: per cent sign does not break.
        text = QCoreApplication::translate("Progress",
                                           "Working out the fewest moves\u2026 (%1\u00a0%)")
                   .arg(number(*play.workingOut));
    } else if (play.cannotWorkOut) {
        text = cannotWorkOutText(*play.cannotWorkOut);
    } else {
        // Above the exact range the count is the fewest only at the start, a whole tower on
        // peg 1; elsewhere it is the moves of a way that finishes (RunControl::fewestFromHere).
        const bool atMost = shown.discs > engine::exactRange && shown.pegs[0][0] != shown.discs;
        text = gameText(shown.steps, play.fewestFromHere, atMost);
        if (play.made) {
            return {text, gameMoveSentence(shown.steps, *play.made)};
        }
    }
    return {text, text};
}

void ProgressLine::followGame() {
    const GameLine line = gameLine(model_);
    setText(line.text);
    setAccessibleName(line.heard);
}

void ProgressLine::followSetUp() {
    const BoardModel::Play& play = model_.play();
    if (play.chosen && play.picked) {
        setText(setUpText(*play.chosen, *play.picked));
        setAccessibleName(text());
    }
}

QString ProgressLine::sentence() const {
    const std::int64_t move = model_.position().steps;
    const std::int64_t last = model_.lastMove();
    const BoardModel::Position& shown = model_.position();
    if (move == 0 || move > last) {
        return progressText(move, last, std::nullopt);
    }
    // A solution's moves are its own: the run names each as it shows it.
    if (model_.solving()) {
        const auto made = model_.play().made;
        return made ? moveSentence(move, last, *made) : progressText(move, last, std::nullopt);
    }
    return moveSentence(move, last, engine::moveAt(shown.discs, move, model_.method()));
}

}  // namespace hanoi4::window
