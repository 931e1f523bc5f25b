#pragma once

#include <functional>

#include "platform/window_services.h"

class QLineEdit;
class QWidget;

namespace hanoi4::platform {

class SurfaceView;

// The window services on Qt Widgets.
class QtWindowServices final : public WindowServices {
public:
    struct Widgets {
        QWidget* window;
        SurfaceView* surface;
        QLineEdit* discCount;
        QLineEdit* delay;
    };

    // `quit` finishes the event loop; tests replace it so that ending leaves the test running.
    QtWindowServices(TextSurface& surface, Widgets widgets, std::function<void()> quit);

    TextSurface& surface() noexcept override { return surface_; }
    void surfaceChanged() override;
    void beep() override;
    void pumpEvents() override;
    int confirm(std::string_view message, std::string_view title) override;
    Int16Reading readField(Field field) const override;
    void end() override;
    bool ended() const noexcept override { return ended_; }

private:
    TextSurface& surface_;
    Widgets widgets_;
    std::function<void()> quit_;
    bool ended_ = false;
};

}  // namespace hanoi4::platform
