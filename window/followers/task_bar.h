#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

namespace hanoi4::window {

class BoardModel;

// Shows how far a run has got on the program's entry in the desktop's task bar or dock, through
// the com.canonical.Unity.LauncherEntry signal "Update", which KDE Plasma and the common GNOME
// docks follow. The entry is named by QGuiApplication::desktopFileName() (describeProgram() sets
// it); while that is empty nothing is sent.
//
// At most one update goes out per interval, so that calling show() at every step costs a user
// nothing and the desktop is not flooded: the first at once, then the latest fraction given
// within the interval when the interval is over, by a timer, which needs the event loop to run
// (the run's event pump does). A fraction given within the interval is thus never lost, only
// late by at most the interval. clear() goes out at once and drops a fraction not yet sent.
// The bus is checked each time before anything is done: while it is not connected, which is so
// from the start in a session without one and from the moment Qt learns that the bus has gone,
// show() and clear() do nothing, keep no timer running and report nothing. The bar is cleared when
// the object goes.
class TaskBarProgress : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultInterval{250};

    explicit TaskBarProgress(QDBusConnection bus = QDBusConnection::sessionBus(),
                             std::chrono::milliseconds interval = defaultInterval,
                             QObject* parent = nullptr);
    ~TaskBarProgress() override;

    TaskBarProgress(const TaskBarProgress&) = delete;
    TaskBarProgress& operator=(const TaskBarProgress&) = delete;

    // Shows the bar filled to the fraction done, taken into 0..1 (NaN counts as 0).
    void show(double fraction);
    // Hides the bar.
    void clear();
    // Shows how far each run of `model` has got while it runs, keeps a held run's, and hides the
    // bar once the run is over.
    void follow(const BoardModel& model);
    // Whether an update can reach the desktop now: the bus is connected and the program has a
    // desktop entry to name.
    [[nodiscard]] bool reachesDesktop() const;

private:
    void sendHeld();
    // Drops what the bar was told and held, as a bus that has gone keeps none of it.
    void forget();
    void send(const QVariantMap& properties);

    QDBusConnection bus_;
    // Runs for the interval after each update sent; while it runs, show() only holds its fraction.
    QTimer quiet_;
    std::optional<double> held_;
    // What the task bar was last told.
    bool visible_ = false;
    double shown_ = 0;
};

}  // namespace hanoi4::window
