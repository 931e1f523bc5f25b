// The fields' tooltips, brought up to date as the user types.
#include "field_tips.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <cstddef>
#include <string_view>

#include "rules/forecast.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {

FieldTips::FieldTips(QLineEdit& discs, QLineEdit& delay, QPushButton& start, QObject* parent)
    : QObject(parent), discs_(discs), delay_(delay), start_(start) {
    connect(&discs_, &QLineEdit::textChanged, this, &FieldTips::forecast);
    delay_.installEventFilter(this);
}

void FieldTips::setMethod(engine::Method method) {
    method_ = method;
    forecast();
}

void FieldTips::forecast() {
    const QString before = discs_.toolTip();
    const QString typed = discs_.text();
    const QString forecast = runTooltip(
        {reinterpret_cast<const char16_t*>(typed.utf16()), static_cast<std::size_t>(typed.size())},
        method_);
    discs_.setToolTip(forecast);
    start_.setToolTip(forecast);
    // A tooltip on the screen keeps the text it was raised with, so the forecast open as the user
    // types is raised again with the new one.
    if (QToolTip::isVisible() && QToolTip::text() == before) {
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        QToolTip::showText(QCursor::pos(), forecast,
                           under == &start_ ? static_cast<QWidget*>(&start_) : &discs_);
    }
}

bool FieldTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &delay_ && event->type() == QEvent::ToolTip && delay_.toolTip().isEmpty()) {
        // Measured when first asked for, never at start-up: the wait is the machine's own pace.
        delay_.setToolTip(delayTooltip(rules::measureWait(rules::defaultDelay)));
    }
    return false;
}

}  // namespace hanoi4::window
