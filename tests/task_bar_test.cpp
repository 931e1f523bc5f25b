// The task bar's progress as a dock receives it: the signals on a session bus of the test's own.
#include "window/followers/task_bar.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "tests/support/private_config.h"
#include "window/app/command_line.h"
#include "window/shell/form1.h"

namespace hanoi4::window {
namespace {

using namespace std::chrono_literals;

constexpr auto launcherEntry = "com.canonical.Unity.LauncherEntry";
// Sent by the test after what it checks, on the connection that sent it: a bus keeps the order of
// one connection's messages, so once the marker is in, everything sent before it is in too.
constexpr auto markerInterface = "io.github.hanoi4.Test";
// Long enough for a test's calls to fall within one interval, short enough to wait for.
constexpr std::chrono::milliseconds interval = 500ms;
// Asks the test program to show progress on the default session bus, and nothing else.
constexpr auto withoutBusOption = "--show-without-bus";

// Returns once a bar's interval that began before the call is over and its timer has been handled.
// Qt hands out timers in the order they are due, and one of the test's own, started now and due a
// little later than the bar's may be (a coarse timer is due within 5% of its interval), comes only
// after the bar's: however busy the machine, the bar has then sent what it held back.
void waitPastIntervalBegunBefore(std::chrono::milliseconds length) {
    bool over = false;
    QTimer::singleShot(length + length / 10 + 1ms, Qt::PreciseTimer, [&over] { over = true; });
    if (!QTest::qWaitFor([&over] { return over; }, 60000)) {
        std::fputs("the test's own timer never came\n", stderr);
        std::abort();
    }
}

// Keeps every message it is given, as a dock would see them.
class Recorder : public QObject {
    Q_OBJECT

public:
    std::vector<QDBusMessage> messages;

public Q_SLOTS:
    void record(const QDBusMessage& message) { messages.push_back(message); }
};

// The properties of an Update signal, or nothing when the message is not one.
QVariantMap propertiesOf(const QDBusMessage& message) {
    if (message.arguments().size() != 2) {
        return {};
    }
    return qdbus_cast<QVariantMap>(message.arguments().at(1));
}

class TaskBarOnBus : public ::testing::Test {
protected:
    void SetUp() override {
        describeProgram();
        // The bus goes with the test, also when the test crashes.
        daemon_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted(10000)) {
            GTEST_SKIP() << "dbus-daemon (Debian package dbus-daemon) could not start: "
                         << daemon_.errorString().toStdString();
        }
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(10000)) {
        }
        address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
        if (address_.isEmpty()) {
            GTEST_SKIP() << "dbus-daemon gave no address: "
                         << daemon_.readAllStandardError().toStdString();
        }
        static int connections = 0;
        senderName_ = QStringLiteral("sender%1").arg(++connections);
        watcherName_ = QStringLiteral("watcher%1").arg(connections);
        sender_ = QDBusConnection::connectToBus(address_, senderName_);
        watcher_ = QDBusConnection::connectToBus(address_, watcherName_);
        ASSERT_TRUE(sender_.isConnected()) << sender_.lastError().message().toStdString();
        ASSERT_TRUE(watcher_.isConnected()) << watcher_.lastError().message().toStdString();
        markedBus_ = sender_;
        for (const char* interface : {launcherEntry, markerInterface}) {
            ASSERT_TRUE(watcher_.connect({}, {}, QLatin1String(interface), {}, &recorder_,
                                         SLOT(record(QDBusMessage))));
        }
    }

    void TearDown() override {
        QDBusConnection::disconnectFromBus(senderName_);
        QDBusConnection::disconnectFromBus(watcherName_);
        daemon_.kill();
        daemon_.waitForFinished();
    }

    // The Update signals that reached the bus so far, in the order they were sent.
    std::vector<QDBusMessage> updates() {
        const QDBusMessage marker = QDBusMessage::createSignal(
            QStringLiteral("/test"), QLatin1String(markerInterface), QStringLiteral("Marker"));
        const std::size_t before = recorder_.messages.size();
        EXPECT_TRUE(markedBus_.send(marker));
        const auto markerIn = [this, before] {
            return std::any_of(recorder_.messages.begin() + static_cast<std::ptrdiff_t>(before),
                               recorder_.messages.end(), [](const QDBusMessage& message) {
                                   return message.interface() == QLatin1String(markerInterface);
                               });
        };
        EXPECT_TRUE(QTest::qWaitFor(markerIn, 10000)) << "the marker did not come back";
        std::vector<QDBusMessage> updates;
        for (const QDBusMessage& message : recorder_.messages) {
            if (message.interface() == QLatin1String(launcherEntry)) {
                updates.push_back(message);
            }
        }
        return updates;
    }

    // Waits until the interval that the last update began is over, and so until a value held
    // back has gone out and been seen, or what goes out nothing has.
    std::vector<QDBusMessage> updatesOnceIntervalIsOver() {
        waitPastIntervalBegunBefore(interval);
        return updates();
    }

    // The Update signals once `count` of them have reached the bus, for a generous time at most.
    std::vector<QDBusMessage> updatesOnceThereAre(std::size_t count) {
        const auto arrived = [this] {
            return std::ranges::count_if(recorder_.messages, [](const QDBusMessage& message) {
                return message.interface() == QLatin1String(launcherEntry);
            });
        };
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return arrived() >= static_cast<std::ptrdiff_t>(count); }, 10000))
            << "only " << arrived() << " of " << count << " updates came";
        return updates();
    }

    std::unique_ptr<TaskBarProgress> progress() {
        return std::make_unique<TaskBarProgress>(sender_, interval);
    }

    QProcess daemon_;
    QString address_;
    QString senderName_;
    QString watcherName_;
    QDBusConnection sender_{QString()};
    QDBusConnection watcher_{QString()};
    // The connection whose updates the test checks.
    QDBusConnection markedBus_{QString()};
    Recorder recorder_;
};

const QVariantMap hidden{{QStringLiteral("progress-visible"), false}};

QVariantMap shown(double fraction) {
    return {{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), true}};
}

TEST_F(TaskBarOnBus, ShowAndClearReachTheProgramsDesktopEntry) {
    auto bar = progress();
    bar->show(0.25);
    bar->clear();
    const std::vector<QDBusMessage> sent = updates();
    ASSERT_EQ(sent.size(), 2U);
    for (const QDBusMessage& update : sent) {
        EXPECT_EQ(update.type(), QDBusMessage::SignalMessage);
        EXPECT_EQ(update.interface(), QLatin1String(launcherEntry));
        EXPECT_EQ(update.member(), QStringLiteral("Update"));
        EXPECT_EQ(update.path(), QStringLiteral("/io/github/hanoi4/hanoi4"));
        EXPECT_EQ(update.signature(), QStringLiteral("sa{sv}"));
        EXPECT_EQ(update.arguments().value(0).toString(),
                  QStringLiteral("application://io.github.hanoi4.hanoi4.desktop"));
    }
    EXPECT_EQ(propertiesOf(sent[0]), shown(0.25));
    // The types as the desktop reads them: a double and a boolean.
    EXPECT_EQ(propertiesOf(sent[0]).value(QStringLiteral("progress")).typeId(), QMetaType::Double);
    EXPECT_EQ(propertiesOf(sent[0]).value(QStringLiteral("progress-visible")).typeId(),
              QMetaType::Bool);
    EXPECT_EQ(propertiesOf(sent[1]), hidden);
}

TEST_F(TaskBarOnBus, SendsTheFirstValueAtOnceAndTheLatestWhenTheIntervalIsOver) {
    auto bar = progress();
    for (int percent = 10; percent <= 90; ++percent) {
        bar->show(percent / 100.0);
    }
    std::vector<QDBusMessage> sent = updates();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(propertiesOf(sent[0]), shown(0.1));

    sent = updatesOnceThereAre(2);
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(propertiesOf(sent[1]), shown(0.9));
    // Nothing new was held back, so nothing more goes out.
    EXPECT_EQ(updatesOnceIntervalIsOver().size(), 2U);
}

TEST_F(TaskBarOnBus, ClearGoesOutAtOnceAndDropsTheValueHeldBack) {
    auto bar = progress();
    bar->show(0.1);
    bar->show(0.5);
    bar->clear();
    const std::vector<QDBusMessage> sent = updatesOnceIntervalIsOver();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(propertiesOf(sent[0]), shown(0.1));
    EXPECT_EQ(propertiesOf(sent[1]), hidden);
}

TEST_F(TaskBarOnBus, SendsNothingThatWouldNotChangeTheBar) {
    auto bar = progress();
    bar->clear();
    bar.reset();
    EXPECT_TRUE(updates().empty()) << "a bar never shown was hidden";

    bar = progress();
    bar->show(0.5);
    ASSERT_EQ(updatesOnceIntervalIsOver().size(), 1U);
    bar->show(0.5);
    EXPECT_EQ(updatesOnceIntervalIsOver().size(), 1U) << "the same value went out twice";
}

TEST_F(TaskBarOnBus, ClearsTheBarWhenItGoes) {
    progress()->show(0.5);
    const std::vector<QDBusMessage> sent = updates();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(propertiesOf(sent[1]), hidden);
}

TEST_F(TaskBarOnBus, TakesFractionsIntoZeroToOne) {
    const struct {
        double given;
        double sent;
    } cases[] = {{1.5, 1.0}, {-0.5, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const auto& c : cases) {
        progress()->show(c.given);
    }
    const std::vector<QDBusMessage> sent = updates();
    ASSERT_EQ(sent.size(), 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(propertiesOf(sent[2 * i]), shown(cases[i].sent)) << "given " << cases[i].given;
    }
}

// Qt's messages for as long as it lives.
class MessageCatcher {
public:
    MessageCatcher() { before_ = qInstallMessageHandler(&MessageCatcher::keep); }
    ~MessageCatcher() { qInstallMessageHandler(before_); }
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    static QStringList& messages() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        messages().append(message);
    }

    QtMessageHandler before_;
};

// A desktop's bus may go while the program runs, with the session or after a crash.
TEST_F(TaskBarOnBus, GoesOnQuietlyWhenItsBusGoes) {
    auto bar = progress();
    bar->show(0.1);
    ASSERT_EQ(updates().size(), 1U);
    EXPECT_TRUE(bar->reachesDesktop());
    MessageCatcher catcher;
    MessageCatcher::messages().clear();
    daemon_.kill();
    daemon_.waitForFinished();
    // Qt learns of it from the connection's socket, in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&bar] { return !bar->reachesDesktop(); }, 10000))
        << "the bar still takes the bus for alive";
    bar->show(0.5);
    waitPastIntervalBegunBefore(interval);
    bar->show(0.9);
    bar->clear();
    bar.reset();
    EXPECT_EQ(MessageCatcher::messages().join(QLatin1Char('\n')).toStdString(), "");
}

// The window's own bar, which follows a run on the session bus, as on a desktop. Qt connects to
// the session bus once, when first asked for it, so one test alone in a process makes a window.
class WindowOnBus : public TaskBarOnBus {
protected:
    void SetUp() override {
        TaskBarOnBus::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        static bool sessionBusTaken = false;
        if (std::exchange(sessionBusTaken, true)) {
            GTEST_SKIP() << "an earlier test in this process took Qt's session bus; run each "
                            "window test alone, as ctest does";
        }
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toLocal8Bit());
        markedBus_ = QDBusConnection::sessionBus();
        ASSERT_TRUE(markedBus_.isConnected());
        form_ = std::make_unique<Form1>([] {});
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void TearDown() override {
        form_.reset();
        TaskBarOnBus::TearDown();
    }

    // Types the run's numbers and clicks Start; a run goes on within the click until it ends or
    // is held.
    void run(int discs, int delay) {
        const auto field = [this](const char* name) {
            return form_->findChild<QLineEdit*>(QLatin1String(name));
        };
        field("Text1")->setText(QString::number(discs));
        field("Text2")->setText(QString::number(delay));
        QTest::mouseClick(form_->findChild<QWidget*>(QStringLiteral("Command2")), Qt::LeftButton);
    }

    // Chooses the entry of the board's menu.
    void choose(const QString& entry) {
        for (QAction* action : form_->findChild<QWidget*>(QStringLiteral("Surface"))->actions()) {
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "the board's menu has no " << entry.toStdString();
    }

    bool barShown() const {
        return std::ranges::any_of(recorder_.messages, [](const QDBusMessage& message) {
            return propertiesOf(message).value(QStringLiteral("progress-visible")).toBool();
        });
    }

    std::unique_ptr<Form1> form_;
};

TEST_F(WindowOnBus, TakesARunOffTheBarWhenItComesToItsEnd) {
    // How long a run takes depends on the machine: runs grow until one lasts long enough for the
    // progress line, and so the bar, to follow it.
    std::vector<QDBusMessage> sent;
    for (int discs = 5; discs <= 40 && sent.empty(); discs += 5) {
        run(discs, 500);
        sent = updates();
    }
    ASSERT_FALSE(sent.empty()) << "no run showed on the task bar";
    EXPECT_EQ(propertiesOf(sent.front()).value(QStringLiteral("progress-visible")), true);
    EXPECT_EQ(propertiesOf(sent.back()), hidden) << "the ended run stayed on the task bar";
}

TEST_F(WindowOnBus, KeepsAHeldRunOnTheBarAndTakesItOffWhenStopped) {
    // Held as soon as the bar shows the run.
    QTimer holder;
    QObject::connect(&holder, &QTimer::timeout, [this] {
        if (barShown()) {
            choose(QStringLiteral("Hold"));
        }
    });
    holder.start(10);
    run(100, 1);
    holder.stop();
    std::vector<QDBusMessage> sent = updates();
    ASSERT_FALSE(sent.empty()) << "the run never showed on the task bar";
    EXPECT_EQ(propertiesOf(sent.back()).value(QStringLiteral("progress-visible")), true)
        << "holding took the run off the task bar";
    choose(QStringLiteral("Stop"));
    sent = updates();
    EXPECT_EQ(propertiesOf(sent.back()), hidden) << "the stopped run stayed on the task bar";
}

// The program's own start, in a session without a bus: it must neither fail nor say anything.
TEST(TaskBarWithoutBus, SendsNothingAndReportsNothing) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these libdbus has no bus to find: no address, no X display to start one for, and an
    // empty runtime folder.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // A sanitizer build lists the suppressions it used at exit, which is no report.
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("print_suppressions=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QLatin1String(withoutBusOption)});
    ASSERT_TRUE(program.waitForFinished(30000)) << "the program hung without a bus";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "shown and cleared\n");
}

// What the program does with the task bar in a run: shows, holds back, sends late, clears.
int showWithoutBus() {
    describeProgram();
    TaskBarProgress bar;
    bar.show(0.25);
    bar.show(0.5);
    // Long enough for a value held back to go out, were a timer kept.
    waitPastIntervalBegunBefore(TaskBarProgress::defaultInterval);
    bar.clear();
    std::fputs("shown and cleared\n", stdout);
    return 0;
}

}  // namespace
}  // namespace hanoi4::window

int main(int argc, char** argv) {
    const bool withoutBus =
        argc == 2 && QLatin1String(argv[1]) == QLatin1String(hanoi4::window::withoutBusOption);
    if (!withoutBus) {
        ::testing::InitGoogleTest(&argc, argv);
    }
    // The window's settings are the test's own; it shows on no screen.
    const hanoi4::testing::PrivateConfigHome configHome;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Signals are received, and held values sent, only while the event loop runs.
    QApplication app(argc, argv);
    return withoutBus ? hanoi4::window::showWithoutBus() : RUN_ALL_TESTS();
}

#include "task_bar_test.moc"
