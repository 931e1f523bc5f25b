#pragma once
// The tooltips of the run's fields: what the typed count of discs makes of a run, on its field
// and on Start, and how long the delay's wait takes on this machine. Event thread only.

#include <QObject>

#include "engine/solver.h"

class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class FieldTips final : public QObject {
    Q_OBJECT

public:
    // Follows the fields, a child of `parent`; the forecast is there from the count's next change.
    FieldTips(QLineEdit& discs, QLineEdit& delay, QPushButton& start, QObject* parent);

    // The forecast tells of a run by `method` from now on, as the next run will take it; the
    // split of three until told otherwise.
    void setMethod(engine::Method method);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forecast();

    QLineEdit& discs_;
    QLineEdit& delay_;
    QPushButton& start_;
    engine::Method method_ = engine::Method::SplitOfThree;
};

}  // namespace hanoi4::window
