/*
 * Tells screen readers what changed each time the model's display changes. It compares the model's
 * text with the text last announced, skips the equal lines at the start and at the end, and sends
 * the stretch between as one text update from the widget `speaker_` returns.
 */
#include "window/board_announcer.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "window/board_model.h"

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

}  // namespace

BoardAnnouncer::BoardAnnouncer(const BoardModel& model, std::function<QWidget*()> speaker,
                               QObject* parent)
    : QObject(parent), model_(model), speaker_(std::move(speaker)) {
    connect(&model_, &BoardModel::displayChanged, this, &BoardAnnouncer::announce);
}

void BoardAnnouncer::announce() {
    // Describing the change builds strings at every step, so it waits for a listener.
    if (!QAccessible::isActive()) {
        return;
    }
    QWidget* speaker = speaker_();
    if (speaker == nullptr) {
        return;
    }
    QString now = model_.text();
    const QStringList was = announced_.split(QLatin1Char('\n'));
    const QStringList is = now.split(QLatin1Char('\n'));
    const qsizetype common = std::min(was.size(), is.size());
    qsizetype head = 0;
    while (head < common && was[head] == is[head]) {
        ++head;
    }
    // Same lines, same count: nothing to announce.
    if (head == was.size() && head == is.size()) {
        return;
    }
    qsizetype tail = 0;
    // Bounded by common - head so head and tail never share a line: "a","b" to "a","x","b" gives
    // head 1, tail 1.
    while (tail < common - head && was[was.size() - 1 - tail] == is[is.size() - 1 - tail]) {
        ++tail;
    }
    // The head lines match, so this offset holds in both texts.
    const qsizetype from = lineStart(is, head);
    const qsizetype removedEnd = lineStart(was, was.size() - tail);
    const qsizetype insertedEnd = lineStart(is, is.size() - tail);
    QAccessibleTextUpdateEvent event(speaker, static_cast<int>(from),
                                     announced_.mid(from, removedEnd - from),
                                     now.mid(from, insertedEnd - from));
    QAccessible::updateAccessibility(&event);
    // Stored only after an update is sent, so a skipped call leaves the next comparison against
    // the last text announced.
    announced_ = std::move(now);
}

}  // namespace hanoi4::window
