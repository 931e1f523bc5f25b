/*
 * Drives the program's window as a user would, finding its widgets and menu entries by name and
 * clicking, typing or triggering them, and times benchmark iterations by the event dispatcher's
 * wake-ups. The calls block while the window's own work runs. Work that must happen during that
 * time is queued on zero-delay timers before the blocking call. PumpClock lets each pump decide
 * whether the benchmark goes on, and calls `stop` once it does not.
 */
#include "bench/real_window.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "window/board/surface_view.h"

namespace hanoi4::bench {
namespace {

template <class T>
T* child(const QWidget& window, const char* name) {
    // A missing widget throws instead of returning null, so a renamed child stops the benchmark at
    // once.
    T* widget = window.findChild<T*>(QLatin1String(name));
    if (widget == nullptr) {
        throw std::logic_error(std::string("the window has no ") + name);
    }
    return widget;
}

}  // namespace

RealWindow::RealWindow(View view, QSize size) : form_([] {}) {
    form_.resize(size);
    if (view == View::Discs) {
        choose(QStringLiteral("Show discs"));
    }
    waitUntilExposed(form_);
}

void RealWindow::setFields(int discs, int delay) {
    child<QLineEdit>(form_, "Text1")->setText(QString::number(discs));
    child<QLineEdit>(form_, "Text2")->setText(QString::number(delay));
}

void RealWindow::clickStart() {
    child<QPushButton>(form_, "Command2")->click();
}

QAction* RealWindow::entry(const QString& text) const {
    for (QAction* action : child<window::SurfaceView>(form_, "Surface")->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    throw std::logic_error("the board's menu has no " + text.toStdString());
}

void RealWindow::choose(const QString& text) {
    entry(text)->trigger();
}

void RealWindow::startHeld(int discs) {
    setFields(discs, 0);
    // The timer fires only once the run pumps events inside clickStart, so Hold is chosen mid-run
    // and clickStart then returns held.
    QTimer::singleShot(0, &form_, [this] { choose(QStringLiteral("Hold")); });
    clickStart();
    if (form_.run().model().phase() != window::BoardModel::Phase::Held) {
        throw std::logic_error("the run was not held");
    }
}

void RealWindow::goTo(std::int64_t move) {
    QTimer typer;
    // Interval 0 fires on every pump until the modal question appears, since choose does not
    // return while it is open.
    typer.setInterval(0);
    QObject::connect(&typer, &QTimer::timeout, [move] {
        if (auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            question->setTextValue(QString::number(move));
            question->accept();
        }
    });
    typer.start();
    choose(QStringLiteral("Go to move\u2026"));
    if (form_.run().model().position().steps != move) {
        throw std::logic_error("Go to move did not show the move");
    }
}

PumpClock::PumpClock(benchmark::State& bench, std::function<void()> stop)
    : bench_(bench), stop_(std::move(stop)) {
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this,
            &PumpClock::pumped);
}

void PumpClock::pumped() {
    if (done_) {
        return;
    }
    ++pumps_;
    // Each wake-up is one iteration, and KeepRunning both counts it and says whether more are
    // wanted.
    if (!bench_.KeepRunning()) {
        done_ = true;
        // Disconnecting before `stop_` keeps the pumps that stopping itself causes from reaching
        // here again.
        disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
        stop_();
    }
}

}  // namespace hanoi4::bench
