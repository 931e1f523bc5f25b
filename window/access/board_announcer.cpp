#include "window/access/board_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "display/step_display.h"
#include "window/words/progress_words.h"
#include "window/words/translation.h"

namespace hanoi4::window {
namespace {

// Where line `index` of `lines` starts in the text they were split from.
qsizetype lineStart(const QStringList& lines, qsizetype index) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < index; ++i) {
        start += lines[i].size() + 1;
    }
    return start;
}

// The status bar and the notification in it that speak the sentences, known by their names.
constexpr const char* spokenBar = "SpokenBar";
constexpr const char* spokenLine = "SpokenLine";
constexpr const char* sentenceProperty = "sentence";
// Set once a screen reader has read the sentence.
constexpr const char* heardProperty = "heard";
constexpr std::chrono::milliseconds quietAfter{500};
// How long a running run lets a screen reader read a sentence, and the questions that follow it.
constexpr std::chrono::milliseconds readingTime{600};
constexpr std::chrono::milliseconds afterName{150};
// How long a running run answers the screen reader's questions about a new focus, and about a key.
constexpr std::chrono::milliseconds focusAnswerTime{400};
constexpr std::chrono::milliseconds keyAnswerTime{800};
// Steps that come at least this often answer a screen reader soon enough by themselves.
constexpr std::chrono::milliseconds quickStep{50};

// A notification whose name is the sentence it speaks.
class SpokenLineAccessible final : public QAccessibleWidget {
public:
    explicit SpokenLineAccessible(QWidget* line)
        : QAccessibleWidget(line, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        widget()->setProperty(heardProperty, true);
        return widget()->property(sentenceProperty).toString();
    }
};

QAccessibleInterface* spokenLines(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || className != QLatin1String("QWidget")) {
        return nullptr;
    }
    // Orca 43 says a notification within a status bar without the word "notification".
    if (widget->objectName() == QLatin1String(spokenBar)) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (widget->objectName() == QLatin1String(spokenLine)) {
        return new SpokenLineAccessible(widget);
    }
    return nullptr;
}

void installSpokenLines() {
    static const bool installed = [] {
        QAccessible::installFactory(spokenLines);
        return true;
    }();
    (void)installed;
}

}  // namespace

BoardAnnouncer::BoardAnnouncer(const BoardModel& model, std::function<QWidget*()> speaker,
                               AskForAnswers askForAnswers, QObject* parent,
                               std::function<Clock::time_point()> now)
    : QObject(parent),
      model_(model),
      speaker_(std::move(speaker)),
      askForAnswers_(std::move(askForAnswers)),
      now_(std::move(now)) {
    closingLine_ =
        QString::fromStdString(display::boardWords(InstalledTranslator()).closingLine).trimmed();
    // Named, so that tests can ring it as their own clock passes its time.
    rowTimer_.setObjectName(QLatin1String(mergeTimerName));
    rowTimer_.setSingleShot(true);
    connect(&rowTimer_, &QTimer::timeout, this, &BoardAnnouncer::announceRows);
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        if (bar_ == nullptr) {
            return;
        }
        // Hidden, each on its own so that the bar's next showing does not show them again, but
        // kept: a screen reader slowed down may ask the last one's name after this.
        for (QWidget* line : bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            line->hide();
        }
        bar_->hide();
    });
    connect(&model_, &BoardModel::displayChanged, this, &BoardAnnouncer::displayed);
    connect(&model_, &BoardModel::phaseChanged, this, &BoardAnnouncer::phaseChanged);
    connect(&model_, &BoardModel::runStarted, this, [this] { starting_ = true; });
    // A move of a game changes both the display and the play: it is said once, as the progress
    // line shows it.
    gameTold_.setSingleShot(true);
    gameTold_.setInterval(0);
    connect(&gameTold_, &QTimer::timeout, this, [this] {
        if (model_.phase() == BoardModel::Phase::Playing) {
            tell(gameLine(model_).heard);
        }
    });
    connect(&model_, &BoardModel::playChanged, this, [this] {
        if (model_.phase() == BoardModel::Phase::Playing && QAccessible::isActive()) {
            gameTold_.start();
        }
    });
    connect(qApp, &QApplication::focusChanged, this, &BoardAnnouncer::focusChanged);
    qApp->installEventFilter(this);
}

void BoardAnnouncer::displayed() {
    // Describing a change builds strings at every step, so it waits for a listener.
    if (!QAccessible::isActive()) {
        return;
    }
    const Clock::time_point now = now_();
    if (model_.phase() == BoardModel::Phase::Running) {
        if (displayAt_ != Clock::time_point{}) {
            stepTime_ = now - displayAt_;
        }
        displayAt_ = now;
        if (now - rowsAt_ < mergeInterval) {
            if (!rowTimer_.isActive()) {
                rowTimer_.start(std::chrono::duration_cast<std::chrono::milliseconds>(
                    mergeInterval - (now - rowsAt_)));
            }
        } else {
            announceRows();
        }
        const std::int64_t move = model_.position().steps;
        if (now - toldAt_ >= progressInterval && move != toldMove_) {
            // The pace since the last sentence gives the time left.
            std::optional<std::chrono::seconds> left;
            const double seconds = std::chrono::duration<double>(now - toldAt_).count();
            if (move > toldMove_ && seconds > 0.0) {
                const double perSecond = static_cast<double>(move - toldMove_) / seconds;
                constexpr double longest = 1e15;
                left = std::chrono::seconds(static_cast<std::int64_t>(
                    std::min(static_cast<double>(model_.lastMove() - move) / perSecond, longest)));
            }
            toldAt_ = now;
            toldMove_ = move;
            tell(progressSentence(move, model_.lastMove(), left));
        }
        return;
    }
    announceRows();
    // Browsing, each display is the user's move, heard as where the run now is.
    if (model_.phase() == BoardModel::Phase::Held || model_.phase() == BoardModel::Phase::Ended) {
        tell(displaySentence(model_));
    } else if (model_.phase() == BoardModel::Phase::Playing) {
        gameTold_.start();
    }
}

void BoardAnnouncer::phaseChanged(BoardModel::Phase phase) {
    // A new run's display 0 comes after it has begun; a resumed run goes on from the display
    // shown.
    const bool starting = phase == BoardModel::Phase::Running && std::exchange(starting_, false);
    if (!QAccessible::isActive()) {
        return;
    }
    if (phase != BoardModel::Phase::Running && rowTimer_.isActive()) {
        rowTimer_.stop();
        announceRows();
    }
    const std::int64_t move = model_.position().steps;
    const std::int64_t last = model_.lastMove();
    switch (phase) {
        case BoardModel::Phase::Running: {
            // A resumed run keeps the pace it had; a new run's is not known until its steps come.
            displayAt_ = {};
            if (starting) {
                stepTime_ = Clock::duration::max();
            }
            toldAt_ = now_();
            toldMove_ = starting ? 0 : move;
            tell(starting ? startSentence(last) : resumeSentence(move, last));
            break;
        }
        case BoardModel::Phase::Held:
            tell(heldText(move, last));
            break;
        case BoardModel::Phase::Ended:
            // A run ends only from running: its closing line is said as it comes.
            tell(closingLine_);
            break;
        case BoardModel::Phase::Playing:
            gameTold_.start();
            break;
        // Setting up says its own sentences, through say().
        case BoardModel::Phase::SettingUp:
        case BoardModel::Phase::Idle:
            break;
    }
}

void BoardAnnouncer::announceRows() {
    QWidget* speaker = speaker_();
    if (speaker == nullptr || !QAccessible::isActive()) {
        return;
    }
    rowsAt_ = now_();
    QString now = model_.text();
    // Orca 43 reads a change of the focused text whole when the last key held Ctrl, as Ctrl+End
    // does; on the focused board the sentences tell the change instead, and the rows are read with
    // the caret. What was told stays the base of the next change.
    if (speaker->hasFocus()) {
        announced_ = std::move(now);
        return;
    }
    const QStringList was = announced_.split(QLatin1Char('\n'));
    const QStringList is = now.split(QLatin1Char('\n'));
    const qsizetype common = std::min(was.size(), is.size());
    qsizetype head = 0;
    while (head < common && was[head] == is[head]) {
        ++head;
    }
    if (head == was.size() && head == is.size()) {
        return;
    }
    qsizetype tail = 0;
    while (tail < common - head && was[was.size() - 1 - tail] == is[is.size() - 1 - tail]) {
        ++tail;
    }
    const qsizetype from = lineStart(is, head);
    const qsizetype removedEnd = lineStart(was, was.size() - tail);
    const qsizetype insertedEnd = lineStart(is, is.size() - tail);
    QAccessibleTextUpdateEvent event(speaker, static_cast<int>(from),
                                     announced_.mid(from, removedEnd - from),
                                     now.mid(from, insertedEnd - from));
    QAccessible::updateAccessibility(&event);
    announced_ = std::move(now);
}

void BoardAnnouncer::tell(const QString& sentence) {
    if (!QAccessible::isActive()) {
        return;
    }
    QWidget* speaker = speaker_();
    if (speaker == nullptr) {
        return;
    }
    const auto pixel = [](QWidget* part) {
        // A pixel that nothing is drawn in and every click goes through.
        part->setGeometry(0, 0, 1, 1);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        part->setFocusPolicy(Qt::NoFocus);
    };
    if (bar_ == nullptr) {
        installSpokenLines();
        bar_ = new QWidget(speaker->window());
        bar_->setObjectName(QLatin1String(spokenBar));
        pixel(bar_);
    }
    // A notification of its own for each sentence: Orca skips a change of an object's state that
    // repeats the one before, and takes a hide and a show of one object close together for that.
    // The one before stays as long as this one may be read, for a reader still asking about it.
    for (QWidget* old : bar_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (old != line_) {
            delete old;
        }
    }
    line_ = new QWidget(bar_);
    line_->setObjectName(QLatin1String(spokenLine));
    pixel(line_);
    line_->setProperty(sentenceProperty, sentence);
    line_->setProperty(heardProperty, false);
    bar_->show();
    line_->show();
    // Hidden again once the screen reader has had time to read the name, so that the bar is not
    // met among the window's controls.
    quiet_.start(quietAfter);
    emit told(sentence);
    if (model_.phase() == BoardModel::Phase::Running && slowSteps()) {
        answerScreenReader(readingTime);
    }
}

bool BoardAnnouncer::slowSteps() const noexcept {
    return stepTime_ >= quickStep;
}

void BoardAnnouncer::answerScreenReader(std::chrono::milliseconds longest) {
    // A running run answers the screen reader's questions only between its waits, which may
    // last longer than the reader waits for an answer; the run answers them as soon as what it is
    // doing is done, until the sentence has been read and a little after, or for a moment at most
    // where nobody reads it. Answered by the run rather than here, as this may be told of a
    // change before the views that follow it are, and what the answer runs must find them alike.
    auto over = [self = QPointer<BoardAnnouncer>(this),
                 afterRead = std::optional<QDeadlineTimer>()]() mutable {
        if (self == nullptr) {
            return true;
        }
        const QWidget* line = self->line_;
        if (!afterRead && line != nullptr && line->property(heardProperty).toBool()) {
            afterRead = QDeadlineTimer(afterName);
        }
        return afterRead && afterRead->hasExpired();
    };
    askForAnswers_(longest, std::move(over));
}

void BoardAnnouncer::focusChanged(QWidget* old, QWidget* now) {
    // The board's own description says how to read it; heard once as the board is first reached,
    // it is not said again at every return to the board. Cleared once the screen readers have
    // moved to the new focus, so that the change is not spoken.
    if (old != nullptr && old == speaker_()) {
        QTimer::singleShot(0, old, [old] { old->setAccessibleDescription(QString()); });
    }
    // A running run answers questions only between its waits: the screen reader's about the new
    // focus are answered now, so that the user hears where the focus went before the next step.
    if (now != nullptr) {
        answerSoon(focusAnswerTime);
    }
}

bool BoardAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // The screen reader has each key before the program, and asks the program about it: during a
    // run it is answered at once, so that the key is heard and acted on before the next steps.
    if (event->type() == QEvent::KeyPress && event->spontaneous()) {
        answerSoon(keyAnswerTime);
    }
    return QObject::eventFilter(watched, event);
}

void BoardAnnouncer::answerSoon(std::chrono::milliseconds longest) {
    if (model_.phase() != BoardModel::Phase::Running || !slowSteps() || !QAccessible::isActive()) {
        return;
    }
    // Answered once the event at hand has been handled, at the end of the step's event pump, as
    // the key goes to the screen reader first.
    answerScreenReader(longest);
}

}  // namespace hanoi4::window
