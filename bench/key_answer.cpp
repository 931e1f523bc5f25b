// Times the program's answer to Space in a delay-0 run, from the key's arrival at the X server to
// the window painting the answer, as bench/screen_reader_keys.py runs it with and without a screen
// reader listening.
//
// The program's own window (Form1, with the accessible board installed as main() installs it) runs
// here, in this process, so that the answer can be stamped where it happens, on the same clock as
// the key. The key itself comes as a keyboard's would: a second thread sends its press and release
// to the X server through the XTEST extension, and Qt takes it from there by its normal path,
// which, with the accessibility bridge on, first hands it to the accessibility registry and so to
// a listening screen reader, and acts on it only once they have answered.
//
// Space alternately holds the running run and resumes it, at random moments of the run, as a
// user's keys come. The answer to a hold is the first paint after the run has become held (the
// progress line's "Held at move…"); the answer to a resume is the first paint after the resumed
// run's first display. Each key's times go to standard output as "hold SHOWN ACTED" or "resume
// SHOWN ACTED", in seconds from the key to the paint and to the run's change of phase; a key left
// unanswered for TIMEOUT as "missed hold" or "missed resume", and "done" at the end, once the run
// is held again.
//
// Usage: key_answer DISCS KEYS   (KEYS holds, each with its resume but the last)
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
#include "window/command_line.h"
#include "window/disc_view.h"
#include "window/surface_accessible.h"
#include "window/surface_view.h"

namespace {

using Clock = std::chrono::steady_clock;
using hanoi4::window::BoardModel;
using namespace std::chrono_literals;

// Longer than any answer seen, even with the screen reader's own timeout of a key (Qt gives up on
// the registry's answer after some hundred milliseconds); a key left longer is counted as missed.
constexpr auto timeout = 5s;
// A user's keys come a while apart: the run goes on for this long between a resume and the next
// hold, and stays held for this long, long enough for the screen reader to hear of the hold.
constexpr auto running = std::pair{150ms, 450ms};
constexpr auto held = std::pair{300ms, 700ms};

// What the main thread sees of the run, for the thread that sends the keys.
class Answers final : public QObject {
public:
    enum class Awaiting { Nothing, Hold, Resume };

    Answers(const BoardModel& model, const QWidget& window) : window_(window) {
        phase_ = model.phase();
        connect(&model, &BoardModel::phaseChanged, this, [this](BoardModel::Phase phase) {
            const std::lock_guard lock(mutex_);
            phase_ = phase;
            if ((awaiting_ == Awaiting::Hold && phase == BoardModel::Phase::Held) ||
                (awaiting_ == Awaiting::Resume && phase == BoardModel::Phase::Running)) {
                phaseSeen_ = true;
                acted_ = Clock::now();
            }
            changed_.notify_all();
        });
        connect(&model, &BoardModel::displayChanged, this, [this] {
            const std::lock_guard lock(mutex_);
            displaySeen_ = phaseSeen_;
        });
        qApp->installEventFilter(this);
    }

    // Starts waiting for the answer to the key about to be sent.
    void expect(Awaiting key) {
        const std::lock_guard lock(mutex_);
        awaiting_ = key;
        phaseSeen_ = false;
        displaySeen_ = false;
        answered_.reset();
    }

    struct Answer {
        Clock::time_point acted;  // the run changed its phase
        Clock::time_point shown;  // the window painted the answer
    };

    // The key's answer, or nothing when none came within `timeout`.
    std::optional<Answer> answer() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [this] { return answered_.has_value(); });
        awaiting_ = Awaiting::Nothing;
        if (!answered_) {
            return std::nullopt;
        }
        return Answer{acted_, *answered_};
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
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const std::lock_guard lock(mutex_);
        const bool shown = (awaiting_ == Awaiting::Hold && phaseSeen_) ||
                           (awaiting_ == Awaiting::Resume && displaySeen_);
        if (shown && !answered_ && widget != nullptr && widget->window() == &window_) {
            answered_ = Clock::now();
            changed_.notify_all();
        }
        return false;
    }

private:
    const QWidget& window_;
    std::mutex mutex_;
    std::condition_variable changed_;
    BoardModel::Phase phase_;
    Awaiting awaiting_ = Awaiting::Nothing;
    bool phaseSeen_ = false;
    bool displaySeen_ = false;
    std::optional<Clock::time_point> answered_;
    Clock::time_point acted_;
};

// A keyboard of its own on the X server: presses and releases keys through XTEST, as a real
// keyboard's keys arrive, on a connection apart from Qt's.
class Keyboard {
public:
    Keyboard() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("no X server");
        }
        space_ = keycode(0x20);  // XK_space
    }
    ~Keyboard() { xcb_disconnect(connection_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases Space; returns once the X server has both.
    void space() {
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_test_fake_input(connection_, type, space_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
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
    xcb_keycode_t space_ = 0;
};

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Sends `keys` holds with their resumes between, each at a random moment, and tells each one's
// times. Runs on a thread of its own, so that a key comes whatever the main thread is doing.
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
        // The key's meaning follows the run's phase, so that a key that went astray does not put
        // the count out of step.
        const BoardModel::Phase phase = answers.phase();
        if (phase == BoardModel::Phase::Ended) {
            say("error the run ended: take more discs");
            return;
        }
        const bool hold = phase == BoardModel::Phase::Running;
        pause(hold ? running : held);
        answers.expect(hold ? Answers::Awaiting::Hold : Answers::Awaiting::Resume);
        const Clock::time_point sent = Clock::now();
        keyboard.space();
        const std::optional<Answers::Answer> answered = answers.answer();
        const std::string name = hold ? "hold" : "resume";
        if (answered) {
            const auto since = [sent](Clock::time_point then) {
                return std::to_string(std::chrono::duration<double>(then - sent).count());
            };
            say(name + " " + since(answered->shown) + " " + since(answered->acted));
        } else {
            say("missed " + name);
        }
        // A hold whose answer is painted may still be taking effect: the next key waits for it.
        answers.waitFor(hold ? BoardModel::Phase::Held : BoardModel::Phase::Running);
        holds += hold ? 1 : 0;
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
