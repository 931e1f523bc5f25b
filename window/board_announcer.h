#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace hanoi4::window {

class BoardModel;

// The one place the board speaks from: tells screen readers what each display changed, as the
// whole rows it touched, on behalf of whichever view of the board is shown.
class BoardAnnouncer final : public QObject {
    Q_OBJECT

public:
    // `speaker` names the view that is shown at the time of each change.
    BoardAnnouncer(const BoardModel& model, std::function<QWidget*()> speaker, QObject* parent);

private:
    void announce();

    const BoardModel& model_;
    std::function<QWidget*()> speaker_;
    // The text screen readers were last told of, so that the next change can be described.
    QString announced_;
};

}  // namespace hanoi4::window
