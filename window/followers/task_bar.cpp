/*
 * Sends a run's progress to the desktop's launcher entry over D-Bus, at most once per interval.
 * show() sends a fraction at once, but while the quiet timer runs after a send it only keeps the
 * latest fraction; sendHeld() replays that fraction through show() when the timer ends. clear()
 * drops a held fraction and hides the bar. Every public call first checks reachesDesktop(); when
 * that fails, forget() resets what was remembered, so a later bus starts from a hidden bar.
 */
#include "window/followers/task_bar.h"

#include <QDBusMessage>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "window/model/board_model.h"

namespace hanoi4::window {

TaskBarProgress::TaskBarProgress(QDBusConnection bus, std::chrono::milliseconds interval,
                                 QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(interval);
    connect(&quiet_, &QTimer::timeout, this, &TaskBarProgress::sendHeld);
}

TaskBarProgress::~TaskBarProgress() {
    clear();
}

void TaskBarProgress::show(double fraction) {
    if (!reachesDesktop()) {
        forget();
        return;
    }
    // NaN is tested first because std::clamp passes it through unchanged, every comparison with it
    // being false.
    fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    if (quiet_.isActive()) {
        held_ = fraction;
        return;
    }
    // An unchanged fraction is not sent again: 0.5 given twice sends one update.
    if (visible_ && fraction == shown_) {
        return;
    }
    visible_ = true;
    shown_ = fraction;
    send({{QStringLiteral("progress"), fraction}, {QStringLiteral("progress-visible"), true}});
}

void TaskBarProgress::clear() {
    if (!reachesDesktop()) {
        forget();
        return;
    }
    held_.reset();
    if (!visible_) {
        return;
    }
    visible_ = false;
    send({{QStringLiteral("progress-visible"), false}});
}

void TaskBarProgress::follow(const BoardModel& model) {
    connect(&model, &BoardModel::displayChanged, this, [this, &model] {
        if (model.phase() == BoardModel::Phase::Running) {
            const std::int64_t last = model.lastMove();
            // For example, step 30 of 60 moves gives 0.5; a run of no moves gives 0.
            show(last > 0 ? static_cast<double>(model.position().steps) / static_cast<double>(last)
                          : 0.0);
        }
    });
    connect(&model, &BoardModel::phaseChanged, this, [this](BoardModel::Phase phase) {
        if (phase == BoardModel::Phase::Ended || phase == BoardModel::Phase::Idle) {
            clear();
        }
    });
}

bool TaskBarProgress::reachesDesktop() const {
    return !QGuiApplication::desktopFileName().isEmpty() && bus_.isConnected();
}

void TaskBarProgress::forget() {
    quiet_.stop();
    held_.reset();
    visible_ = false;
}

void TaskBarProgress::sendHeld() {
    // Emptied before show(), so the next timeout sends nothing unless a newer fraction came.
    if (const std::optional<double> fraction = std::exchange(held_, std::nullopt)) {
        show(*fraction);
    }
}

void TaskBarProgress::send(const QVariantMap& properties) {
    // Clears start the timer too, so a show() right after a clear() waits out the interval.
    quiet_.start();
    QDBusMessage update = QDBusMessage::createSignal(
        QStringLiteral("/io/github/hanoi4/hanoi4"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    update << QStringLiteral("application://%1.desktop").arg(QGuiApplication::desktopFileName())
           << properties;
    bus_.send(update);
}

}  // namespace hanoi4::window
