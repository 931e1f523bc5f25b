#pragma once

#include "platform/text_surface.h"
#include "window/model/board_model.h"
#include "window/model/board_model_writer.h"
#include "window/run/qt_window_services.h"

namespace hanoi4::testing {

// Writes a board model as the run's owner does, for tests and benchmarks of a view on a model of
// their own.
struct ModelStandIn {
    [[nodiscard]] static window::BoardModelWriter writerOf(window::BoardModel& model) noexcept {
        return window::BoardModelWriter(model);
    }
};

// A board for services whose displays nobody looks at: it keeps the text and never holds.
class UnseenBoard final : public window::BoardWriter {
public:
    platform::TextSurface& printout() noexcept override { return printout_; }
    void present(platform::Display) override {}
    [[nodiscard]] bool holdAsked() const noexcept override { return false; }

private:
    platform::TextSurface printout_;
};

}  // namespace hanoi4::testing
