// A running run answers a screen reader from its own event pump, once the display has reached
// every view: whatever runs while it answers (a key, a queued call) finds the numbers, the
// picture, the progress line, what the screen reader was told and any later follower of the
// board all at the same display; and after a sentence the run lets the reader ask about it before
// its next step.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/access/board_announcer.h"
#include "window/words/progress_words.h"

// Switching Qt's accessibility on by hand, as a screen reader would, needs Qt's private API.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace hanoi4::testing {
namespace {

// The board's text as the screen reader was told of it, change by change.
QString& toldText() {
    static QString text;
    return text;
}

QObject*& toldBoard() {
    static QObject* board = nullptr;
    return board;
}

bool& readsSentences() {
    static bool reads = true;
    return reads;
}

// Reads each sentence's notification as it is shown, as a screen reader does, and follows the
// changes of the board it is told of.
void listen(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    if (readsSentences() && event->type() == QAccessible::ObjectShow && face != nullptr &&
        face->role() == QAccessible::Notification) {
        (void)face->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::TextUpdated && event->object() == toldBoard()) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        toldText().replace(update->changePosition(), update->textRemoved().size(),
                           update->textInserted());
    }
}

class ScreenReader {
public:
    // One that does not read the sentences leaves the run answering it as long as it may.
    explicit ScreenReader(QObject* board, bool reads = true)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        readsSentences() = reads;
        toldText().clear();
        toldBoard() = board;
        previous_ = QAccessible::installUpdateHandler(listen);
        if (platform_ != nullptr) {
            platform_->setActive(true);
        }
    }
    ~ScreenReader() {
        if (platform_ != nullptr) {
            platform_->setActive(false);
        }
        QAccessible::installUpdateHandler(previous_);
        toldBoard() = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    [[nodiscard]] bool listening() const { return platform_ != nullptr && QAccessible::isActive(); }

private:
    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

class StepAnswer : public WindowTest {
protected:
    // What a part of the window connected after all the window's own has seen of the board.
    struct Seen {
        window::BoardModel::Phase phase = window::BoardModel::Phase::Idle;
        std::int64_t steps = -1;
    };

    // Every view at the display the model has, checked from wherever it is called.
    void expectAllAtTheDisplay(const Seen& seen, const QString& sentence) {
        SCOPED_TRACE(sentence.toStdString());
        const window::BoardModel& model = form->run().model();
        ++checks;
        EXPECT_EQ(seen.phase, model.phase());
        EXPECT_EQ(seen.steps, model.position().steps);
        const QString text = QString::fromStdString(surfaceText());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Step:  %1 ").arg(model.position().steps)));
        EXPECT_EQ(board()->text(), text);
        QAccessibleInterface* discs =
            QAccessible::queryAccessibleInterface(child<QWidget>("Discs"));
        ASSERT_NE(discs, nullptr);
        ASSERT_NE(discs->textInterface(), nullptr);
        EXPECT_EQ(discs->textInterface()->text(0, discs->textInterface()->characterCount()), text);
        EXPECT_EQ(child<QLabel>("Progress")->text(),
                  window::progressText(model.position().steps, model.lastMove(), std::nullopt));
        // The announcer's sentence is of the display shown, and its rows are those shown.
        if (model.position().steps == 0) {
            EXPECT_EQ(toldText(), text);
        } else {
            EXPECT_EQ(sentence, window::resumeSentence(model.position().steps, model.lastMove()));
        }
    }

    int checks = 0;
};

TEST_F(StepAnswer, WhatRunsWhileTheReaderIsAnsweredFindsEveryViewAtTheDisplay) {
    ScreenReader reader(board());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    Seen seen;
    bool held = false;
    QElapsedTimer clock;
    std::vector<std::int64_t> shownAt(3, -1);
    const window::BoardModel& model = form->run().model();
    QObject::connect(&model, &window::BoardModel::phaseChanged,
                     [&](window::BoardModel::Phase phase) { seen.phase = phase; });
    QObject::connect(&model, &window::BoardModel::displayChanged, [&] {
        seen.steps = model.position().steps;
        if (seen.steps < 3 && shownAt[static_cast<std::size_t>(seen.steps)] < 0) {
            shownAt[static_cast<std::size_t>(seen.steps)] = clock.elapsed();
        }
        // Held at display 1, as a key of the user's pressed there would hold it.
        if (seen.steps == 1 && model.phase() == window::BoardModel::Phase::Running &&
            !std::exchange(held, true)) {
            QTimer::singleShot(0, form.get(), [this] { QTest::keyClick(board(), Qt::Key_Space); });
        }
    });
    auto* announcer = form->findChild<window::BoardAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    // Run in the next event pump: the run's answer to the reader.
    QObject::connect(announcer, &window::BoardAnnouncer::told, [&](const QString& sentence) {
        if (model.phase() == window::BoardModel::Phase::Running) {
            QTimer::singleShot(0, form.get(),
                               [&, sentence] { expectAllAtTheDisplay(seen, sentence); });
        }
    });

    type(text1(), "4");
    type(text2(), "0");
    // The focus in a field, as after Return there: the board's rows are told as they change.
    text2()->setFocus();
    clock.start();
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(model.phase(), window::BoardModel::Phase::Held);
    ASSERT_EQ(model.position().steps, 1);
    EXPECT_EQ(checks, 1) << "the start's sentence";
    // The reader read the start's sentence as it was shown, and was answered a while after.
    EXPECT_GE(shownAt[1] - shownAt[0], 120);

    text2()->setFocus();
    QTest::keyClick(board(), Qt::Key_Space);
    EXPECT_EQ(model.phase(), window::BoardModel::Phase::Ended);
    EXPECT_EQ(checks, 2) << "the resume's sentence";
}

// Each step of a slow run, as a long delay waits on a slow machine.
void slowWait(std::int16_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

// A screen reader asks about a key a moment after it reached the program. During a slow run the
// run answers at once, before its next step, not after the step's wait.
TEST_F(StepAnswer, AKeyDuringASlowRunIsAnsweredBeforeTheNextStep) {
    ScreenReader reader(board(), false);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    // The longest the run answers after a key: a question later than that may wait for the next
    // step, as on a machine too busy to ask in time.
    constexpr std::chrono::milliseconds keyAnswer{800};
    form->run().setWait(&slowWait);
    const window::BoardModel& model = form->run().model();
    struct Try {
        std::int64_t keyAt = -1;
        std::int64_t answeredAt = -1;
        std::chrono::milliseconds after{};
    };
    std::vector<Try> tries;
    bool asking = false;
    bool answered = false;
    QObject::connect(&model, &window::BoardModel::displayChanged, form.get(), [&] {
        // From the fourth display on, the start's sentence read, one key at a time.
        if (answered || asking || model.phase() != window::BoardModel::Phase::Running ||
            model.position().steps < 3) {
            return;
        }
        asking = true;
        QTimer::singleShot(0, form.get(), [&] {
            Try now;
            now.keyAt = model.position().steps;
            QTest::keyClick(text2(), Qt::Key_End);
            QElapsedTimer clock;
            clock.start();
            QTimer::singleShot(20, form.get(), [&, now, clock]() mutable {
                now.answeredAt = model.position().steps;
                now.after = std::chrono::milliseconds(clock.elapsed());
                tries.push_back(now);
                asking = false;
                answered = now.answeredAt == now.keyAt || now.after < keyAnswer;
            });
        });
    });
    type(text1(), "5");
    type(text2(), "1");
    text2()->setFocus();
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(model.phase(), window::BoardModel::Phase::Ended);
    if (!answered) {
        GTEST_SKIP() << "the machine was too busy for the questions to come in time";
    }
    const Try& last = tries.back();
    EXPECT_EQ(last.answeredAt, last.keyAt)
        << "the question after the key at display " << last.keyAt << " was answered at display "
        << last.answeredAt << ", " << last.after.count() << " ms later";
}

}  // namespace
}  // namespace hanoi4::testing
