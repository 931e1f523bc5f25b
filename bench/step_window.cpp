#include "bench/step_window.h"

#include <array>

namespace hanoi4::bench {
namespace {

constexpr std::size_t recordedMoves = 4096;

struct EnoughMoves {};

// Notes the solver's moves from the peg heights, and stops the run once it has enough.
class MoveRecorder final : public engine::StepHook {
public:
    explicit MoveRecorder(const engine::TowerState& state) : state_(state) {}

    void cetak() override {
        std::int16_t from = 0;
        std::int16_t onto = 0;
        for (std::int16_t peg = 1; peg <= 4; ++peg) {
            const std::int16_t height = state_.tower[peg][0];
            if (height < last_[peg]) {
                from = peg;
            } else if (height > last_[peg]) {
                onto = peg;
            }
            last_[peg] = height;
        }
        if (state_.steps > 0) {
            moves.emplace_back(from, onto);
        }
        if (moves.size() == recordedMoves) {
            throw EnoughMoves{};
        }
    }
    void finished() override {}

    std::vector<std::pair<std::int16_t, std::int16_t>> moves;

private:
    const engine::TowerState& state_;
    std::array<std::int16_t, 5> last_{};
};

}  // namespace

StepWindow::StepWindow(int discs)
    : board_(new platform::SurfaceView(&window_)),
      discs_(new QLineEdit(QString::number(discs), &window_)),
      delay_(new QLineEdit(QStringLiteral("0"), &window_)),
      services_({&window_, board_, discs_, delay_}, [] {}),
      display_(state_, services_),
      solver_(state_, display_) {
    engine::TowerState scratch;
    MoveRecorder recorder(scratch);
    try {
        engine::Solver(scratch, recorder).run(static_cast<std::int16_t>(discs));
    } catch (const EnoughMoves&) {
    }
    moves_ = std::move(recorder.moves);

    board_->setGeometry(0, 0, 488, 465);
    discs_->setGeometry(656, 168, 33, 25);
    delay_->setGeometry(656, 200, 33, 25);
    window_.resize(709, 465);
    window_.show();

    // The start position, as a run shows it first.
    state_.pegs = 4;
    state_.discs = static_cast<std::int16_t>(discs);
    for (int level = 1; level <= discs; ++level) {
        state_.tower[1][level] = static_cast<std::int16_t>(discs - level + 1);
    }
    state_.tower[1][0] = state_.discs;
    display_.cetak();
}

void StepWindow::setDelay(std::int16_t delay) {
    delay_->setText(QString::number(delay));
}

void StepWindow::step() {
    if (!backwards_) {
        const auto [from, onto] = moves_[next_];
        solver_.checkedMove(from, onto);
        if (++next_ == moves_.size()) {
            backwards_ = true;
        }
    } else {
        const auto [from, onto] = moves_[--next_];
        solver_.checkedMove(onto, from);
        if (next_ == 0) {
            backwards_ = false;
        }
    }
}

}  // namespace hanoi4::bench
