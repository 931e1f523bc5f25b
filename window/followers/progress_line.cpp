#include "window/followers/progress_line.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

#include "window/model/board_model.h"
#include "window/words/progress_words.h"

namespace hanoi4::window {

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
