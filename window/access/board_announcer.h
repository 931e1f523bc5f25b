#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "window/model/board_model.h"

class QWidget;

namespace hanoi4::window {

// The one place the board speaks from, on behalf of whichever view of the board is shown. It
// tells screen readers what each display changed, as the whole rows it touched, and says where
// the run is in short sentences at a pace a listener can follow: a run's start, its progress now
// and then, a hold, a resume, its end, and every display the user moves to while browsing.
//
// A sentence is said through a notification in a status bar of the board's window, shown for a
// moment: Orca 43 speaks such a notification by its name alone as it is shown, wherever the focus
// is. It drops name changes of a label, speaks other changes of names and descriptions only on
// the focused object and has no handler for announcements; and Qt 6.4 sends none, and sends a
// changed name or description without its text. Orca queues what it says: a sentence said at
// once comes before its words for a focus that moves at the same time, as from the Go to move box
// back to the board.
class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;
    // Asks the run that goes on to answer the window's events for at most `longest`, or until
    // `over` returns true, at once after its display has reached every view: the run's own way to
    // let a screen reader's questions be answered between its steps.
    using AskForAnswers =
        std::function<void(std::chrono::milliseconds longest, std::function<bool()> over)>;

    // `speaker` names the view that is shown at the time of each change; `askForAnswers` reaches
    // the run that shows the model; `now` tells the time, tests pass their own clock.
    BoardAnnouncer(const BoardModel& model, std::function<QWidget*()> speaker,
                   AskForAnswers askForAnswers, QObject* parent,
                   std::function<Clock::time_point()> now = Clock::now);

    // A running run's changes of rows reach screen readers merged, once in this long at most, so
    // that the run does not flood them; the board still shows every display. Each change costs a
    // screen reader questions that a running run answers only between its waits, so at a slow
    // pace more would pile up in its queue until it drops the run's sentences too.
    static constexpr std::chrono::milliseconds mergeInterval{2000};
    // The object name of the timer that brings merged changes out, which waits its time on the
    // event loop's clock.
    static constexpr const char* mergeTimerName = "MergeTimer";
    // A running run's progress is said once in this long, and only when it has moved on.
    static constexpr std::chrono::seconds progressInterval{15};

    // Says `sentence` to screen readers, as the board's own sentences are said.
    void say(const QString& sentence) { tell(sentence); }

signals:
    // A sentence has been given to screen readers; for tests.
    void told(const QString& sentence);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void displayed();
    void phaseChanged(BoardModel::Phase phase);
    void announceRows();
    void tell(const QString& sentence);
    // Has the running run answer the screen reader's questions for at most `longest`, less once
    // it has read the sentence last said.
    void answerScreenReader(std::chrono::milliseconds longest);
    // The same for a run whose steps leave questions unanswered.
    void answerSoon(std::chrono::milliseconds longest);
    void focusChanged(QWidget* old, QWidget* now);
    // Whether a running run waits long enough between its steps to leave questions unanswered.
    [[nodiscard]] bool slowSteps() const noexcept;

    const BoardModel& model_;
    std::function<QWidget*()> speaker_;
    AskForAnswers askForAnswers_;
    std::function<Clock::time_point()> now_;
    // A new run has begun and not yet been said to have started.
    bool starting_ = false;
    // The text screen readers were last told of, so that the next change can be described.
    QString announced_;
    // Brings the rows merged during a fast run to screen readers.
    QTimer rowTimer_{this};
    Clock::time_point rowsAt_{};
    // The last progress said of a running run, from which the next one's pace is worked out.
    Clock::time_point toldAt_{};
    std::int64_t toldMove_ = 0;
    // The status bar and its notification that speak, made at the first sentence; the bar is
    // shown only while it speaks.
    QPointer<QWidget> bar_;
    QPointer<QWidget> line_;
    QTimer quiet_{this};
    // Says the game's line once the event at hand has changed all it changes.
    QTimer gameTold_{this};
    // When a running run last showed a display, and how long its steps take, as far as known:
    // a run whose steps are quick answers questions at each of them, and needs no moment of its
    // own to answer, which would only hold up what the user sees.
    Clock::time_point displayAt_{};
    Clock::duration stepTime_ = Clock::duration::max();
    // The closing line in the language of the printout.
    QString closingLine_;
};

}  // namespace hanoi4::window
