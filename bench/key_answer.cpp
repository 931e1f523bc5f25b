// Times the program's answer to Space in a delay-0 run, and to Right and Left while the run is
// held, from the key's arrival at the X server to the window painting the answer, as
// bench/screen_reader_keys.py runs it with and without a screen reader listening.
//
// The program's own window (Form1, with the accessible board installed as main() installs it) runs
// here, in this process, so that the answer can be stamped where it happens, on the same clock as
// the key. The key itself comes as a keyboard's would: a second thread sends its press and release
// to the X server through the XTEST extension, and Qt takes it from there by its normal path,
// which, with the accessibility bridge on, first hands it to the accessibility registry and so to
// a listening screen reader, and acts on it only once they have answered.
//
// Space alternately holds the running run and resumes it, at random moments of the run, as a
// user's keys come. While the run is held, before its resume, Right shows the next move and Left
// the move held at again: the same way in for a key, with no run going on, as a floor for the
// run's keys. The answer to a hold is the first paint after the run has become held (the progress
// line's "Held at move…"); the answer to a resume is the first paint after the resumed run's first
// display; the answer to Right or Left is the first paint after the held run's display has moved
// by one. Each key's times go to standard output as "KEY SHOWN ACTED" (KEY: hold, resume, right,
// left), in seconds from the key to the paint and to the run's change (its phase for Space, its
// display for Right and Left); a key left unanswered for `timeout` as "missed KEY", and "done" at
// the end, once the run is held again.
//
// Usage: key_answer DISCS KEYS   (KEYS holds, each with its Right, Left and resume but the last)
// Runs inside a session with an X server, a session bus and the accessibility bus; the
// accessibility bridge must be on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) for the measurement to mean
// anything.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "bench/real_window.h"
#include "tests/support/private_config.h"
#include "window/app/command_line.h"
#include "window/board/disc_view.h"
#include "window/board/surface_accessible.h"
#include "window/board/surface_view.h"

namespace {

using Clock = std::chrono::steady_clock;
using hanoi4::window::BoardModel;
using namespace std::chrono_literals;

// Longer than any answer seen, even with the screen reader's own timeout of a key (Qt gives up on
// the registry's answer after some hundred milliseconds); a key left longer is counted as missed.
constexpr auto timeout = 5s;
// A user's keys come a while apart: the run goes on for this long between a resume and the next
// hold, and the keys while it is held come this far apart, long enough for the screen reader to
// hear of the last one's answer.
constexpr auto running = std::pair{150ms, 450ms};
constexpr auto held = std::pair{300ms, 700ms};

// The keys timed, as named on standard output.
enum class Key { Hold, Resume, Right, Left };

const char* name(Key key) {
    switch (key) {
        case Key::Hold:
            return "hold";
        case Key::Resume:
            return "resume";
        case Key::Right:
            return "right";
        case Key::Left:
            return "left";
    }
    return "";
}

// What the main thread sees of the run, for the thread that sends the keys.
class Answers final : public QObject {
public:
    Answers(const BoardModel& model, const QWidget& window) : model_(model), window_(window) {
        phase_ = model.phase();
        move_ = model.position().steps;
        connect(&model, &BoardModel::phaseChanged, this, [this](BoardModel::Phase phase) {
            const std::lock_guard lock(mutex_);
            phase_ = phase;
            if (!acted_ && ((awaiting_ == Key::Hold && phase == BoardModel::Phase::Held) ||
                            (awaiting_ == Key::Resume && phase == BoardModel::Phase::Running))) {
                acted_ = Clock::now();
            }
            changed_.notify_all();
        });
        connect(&model, &BoardModel::displayChanged, this, [this] {
            const std::lock_guard lock(mutex_);
            move_ = model_.position().steps;
        });
        qApp->installEventFilter(this);
    }

    // Starts waiting for the answer to `key`, about to be sent.
    void expect(Key key) {
        const std::lock_guard lock(mutex_);
        awaiting_ = key;
        from_ = move_;
        acted_.reset();
        answered_.reset();
    }

    struct Answer {
        Clock::time_point acted;  // the run changed its phase, or its display
        Clock::time_point shown;  // the window painted the answer
    };

    // The key's answer, or nothing when none came within `timeout`.
    std::optional<Answer> answer() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [this] { return answered_.has_value(); });
        awaiting_.reset();
        if (!answered_) {
            return std::nullopt;
        }
        return Answer{acted_.value_or(*answered_), *answered_};
    }

    // Waits until the run is in `phase`, or has ended; returns the phase it is in.
    BoardModel::Phase waitFor(BoardModel::Phase phase) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [this, phase] {
            return phase_ == phase || phase_ == BoardModel::Phase::Ended;
        });
        return phase_;
    }

    BoardModel::Phase phase() {
        const std::lock_guard lock(mutex_);
        return phase_;
    }

protected:
    // A paint shows the answer once the model has it. The model is asked here, on its own thread,
    // rather than told by its signals, because the board paints a new display at once, from its
    // own handler of the signal, before a handler connected after the window's could hear of it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr || widget->window() != &window_) {
            return false;
        }
        const std::lock_guard lock(mutex_);
        if (!awaiting_ || answered_ || !answers(*awaiting_)) {
            return false;
        }
        answered_ = Clock::now();
        // A display is printed and painted in one go: it changed as its paint began.
        if (!acted_ || *acted_ > *answered_) {
            acted_ = answered_;
        }
        changed_.notify_all();
        return false;
    }

private:
    // Whether the model shows the answer to `key`, sent at move `from_`.
    [[nodiscard]] bool answers(Key key) const {
        const BoardModel::Phase phase = model_.phase();
        const std::int64_t move = model_.position().steps;
        switch (key) {
            case Key::Hold:
                return phase == BoardModel::Phase::Held;
            case Key::Resume:
                // The resumed run's first display, which moves on from the one held at.
                return phase == BoardModel::Phase::Running && move != from_;
            case Key::Right:
                return move == from_ + 1;
            case Key::Left:
                return move == from_ - 1;
        }
        return false;
    }

    const BoardModel& model_;
    const QWidget& window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    BoardModel::Phase phase_;
    // The move the board shows, as last heard, and the one it showed when the key was sent.
    std::int64_t move_ = 0;
    std::int64_t from_ = 0;
    std::optional<Key> awaiting_;
    std::optional<Clock::time_point> acted_;
    std::optional<Clock::time_point> answered_;
};

// A keyboard of its own on the X server: presses and releases keys through XTEST, as a real
// keyboard's keys arrive, on a connection apart from Qt's.
class Keyboard {
public:
    Keyboard() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X server");
        }
        // XK_space for both meanings of Space, then XK_Right and XK_Left, in the order of Key.
        codes_ = {keycode(0x20), keycode(0x20), keycode(0xff53), keycode(0xff51)};
    }
    ~Keyboard() { xcb_disconnect(connection_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases the key that sends `key`; returns once the X server has both.
    void type(Key key) {
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_test_fake_input(connection_, type, codes_.at(static_cast<std::size_t>(key)),
                                XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(connection_);
    }

private:
    // The key that types `keysym` in the server's keyboard map.
    xcb_keycode_t keycode(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count),
                nullptr),
            &std::free);
        if (!map) {
            throw std::runtime_error("no keyboard map");
        }
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
        for (int key = 0; key < count; ++key) {
            for (int column = 0; column < map->keysyms_per_keycode; ++column) {
                if (symbols[key * map->keysyms_per_keycode + column] == keysym) {
                    return static_cast<xcb_keycode_t>(setup->min_keycode + key);
                }
            }
        }
        throw std::runtime_error("no key types the keysym");
    }

    xcb_connection_t* connection_;
    // The key of each Key, by its value.
    std::array<xcb_keycode_t, 4> codes_{};
};

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Sends `key` and tells its times, or that it was missed.
void send(Answers& answers, Keyboard& keyboard, Key key) {
    answers.expect(key);
    const Clock::time_point sent = Clock::now();
    keyboard.type(key);
    const std::optional<Answers::Answer> answered = answers.answer();
    if (!answered) {
        say(std::string("missed ") + name(key));
        return;
    }
    const auto since = [sent](Clock::time_point then) {
        return std::to_string(std::chrono::duration<double>(then - sent).count());
    };
    say(std::string(name(key)) + " " + since(answered->shown) + " " + since(answered->acted));
}

// Sends `keys` holds with Right, Left and a resume after each but the last, each at a random
// moment, and tells each one's times. Runs on a thread of its own, so that a key comes whatever the
// main thread is doing.
void press(Answers& answers, int keys) {
    Keyboard keyboard;
    std::mt19937 random(std::random_device{}());
    const auto pause =
        [&random](std::pair<std::chrono::milliseconds, std::chrono::milliseconds> span) {
            std::uniform_int_distribution<long> length(span.first.count(), span.second.count());
            std::this_thread::sleep_for(std::chrono::milliseconds(length(random)));
        };
    if (answers.waitFor(BoardModel::Phase::Running) != BoardModel::Phase::Running) {
        say("error the run did not start");
        return;
    }
    int holds = 0;
    while (holds < keys) {
        // The keys' meaning follows the run's phase, so that a key that went astray does not put
        // the count out of step.
        const BoardModel::Phase phase = answers.phase();
        if (phase == BoardModel::Phase::Ended) {
            say("error the run ended: take more discs");
            return;
        }
        if (phase == BoardModel::Phase::Running) {
            pause(running);
            send(answers, keyboard, Key::Hold);
            // A hold whose answer is painted may still be taking effect: the next key waits for it.
            answers.waitFor(BoardModel::Phase::Held);
            ++holds;
            continue;
        }
        // Left takes the display back to the move held at, so that the run resumes from there.
        for (const Key key : {Key::Right, Key::Left, Key::Resume}) {
            pause(held);
            send(answers, keyboard, key);
        }
        answers.waitFor(BoardModel::Phase::Running);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: key_answer DISCS KEYS\n");
        return 2;
    }
    const int discs = std::atoi(argv[1]);
    const int keys = std::atoi(argv[2]);
    const hanoi4::testing::PrivateConfigHome configHome;
    // As the program starts, so that the screen reader knows it by its name.
    hanoi4::window::describeProgram();
    QApplication app(argc, argv);
    hanoi4::window::installAccessibleSurface();
    hanoi4::window::installAccessibleDiscView();
    hanoi4::bench::RealWindow window(hanoi4::bench::View::Numbers, hanoi4::bench::designedSize);
    const hanoi4::window::Form1& form = window.form();
    auto* board = form.findChild<hanoi4::window::SurfaceView*>(QStringLiteral("Surface"));
    if (board == nullptr) {
        std::fprintf(stderr, "the window has no board\n");
        return 1;
    }
    // The keys reach the board only from the window manager's focus.
    board->setFocus();
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!(board->isActiveWindow() && board->hasFocus()) && Clock::now() < deadline) {
        board->activateWindow();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (!board->hasFocus()) {
        std::fprintf(stderr, "the board did not get the keyboard's focus\n");
        return 1;
    }

    Answers answers(form.run().model(), form);
    window.setFields(discs, 0);
    std::thread keys_thread([&answers, keys] {
        press(answers, keys);
        say("done");
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(0, [&window] { window.clickStart(); });
    const int status = QApplication::exec();
    keys_thread.join();
    return status;
}
