#pragma once

#include <QColor>
#include <QFocusFrame>
#include <QPointer>
#include <QWidget>

namespace hanoi4::window {

// A ring drawn round whichever control of its window has the keyboard focus, above every other
// control, so that the focus shows plainly on any background. It lies outside the control with
// a gap, or along the control's own edge where it would otherwise leave the window or cover
// another control. It is a Qt focus frame, which screen readers pass over, placed and drawn by
// its own rules rather than the style's: QFocusFrame::setWidget puts the frame outside the control
// by the style's one margin, which would cover the next control or leave the window wherever a
// control lies close to another or to the window's edge.
class FocusRing final : public QFocusFrame {
    Q_OBJECT

public:
    // The standard scheme's: black reads at 3.95:1 on the desktop blue and far more on the light
    // controls.
    static constexpr QColor colour{0x00, 0x00, 0x00};
    static constexpr int thickness = 2;
    static constexpr int gap = 1;

    explicit FocusRing(QWidget* window);

    // The ring's colour, for a colour scheme; `colour` until set.
    void setColour(const QColor& ring);

    // The control the ring is round now, if any.
    [[nodiscard]] QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
    QColor colour_ = colour;
};

}  // namespace hanoi4::window
