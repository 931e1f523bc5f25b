#pragma once
// The tooltips of the run's fields: what the typed count of discs makes of a run, on its field
// and on Start, and how long the delay's wait takes on this machine. Event thread only.

#include <QObject>

class QLineEdit;
class QPushButton;

namespace hanoi4::window {

class FieldTips final : public QObject {
    Q_OBJECT

public:
    // Follows the fields, a child of `parent`; the forecast is there from the count's next change.
    FieldTips(QLineEdit& discs, QLineEdit& delay, QPushButton& start, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forecast();

    QLineEdit& discs_;
    QLineEdit& delay_;
    QPushButton& start_;
};

}  // namespace hanoi4::window
