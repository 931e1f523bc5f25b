// The board of an export, drawn by the window's views on a model that only the export writes.
#include "board_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "display/step_display.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/words/translation.h"

namespace hanoi4::window {
namespace {

// The numbers' picture holds their whole text, the closing line included, as tall as a board of
// `discs` discs prints it and as wide as its widest line.
QSize numbersSize(const QFont& font, std::int16_t discs, std::int64_t lastStep,
                  const std::string& stepLabel, const std::string& closingLine) {
    engine::TowerState tower;
    tower.discs = discs;
    tower.pegs = 4;
    tower.tower[1][0] = discs;
    for (int level = 1; level <= discs; ++level) {
        tower.tower[1][level] = static_cast<std::int16_t>(discs - level + 1);
    }
    // The longest step count any run of the program's prints, or a game's longer one.
    tower.steps = std::max(lastStep, engine::totalMoves(discs, engine::Method::SplitOfThree));
    platform::TextSurface text;
    display::printBoard(text, tower, stepLabel);
    display::printClosingLine(text, closingLine);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const std::string& line : text.lines()) {
        widest = std::max(widest, metrics.horizontalAdvance(lineText(line)));
    }
    constexpr int margin = SurfaceView::textMargin;
    const auto lines = static_cast<int>(text.lineCount());
    return {margin + widest + 2 * margin, lines * metrics.lineSpacing() + 2 * margin};
}

}  // namespace

BoardPicture::BoardPicture(ExportView view, const ExportLook& look, std::int16_t discs,
                           engine::Method method, std::int64_t lastStep)
    : writer_(model_), highlight_(look.highlight) {
    const display::BoardWords words = display::boardWords(InstalledTranslator());
    stepLabel_ = words.stepLabel;
    closingLine_ = words.closingLine;
    writer_.beginRun(discs, method);
    // A run at its pace: each display is drawn as it is, never on its way from the one before.
    writer_.setPhase(BoardModel::Phase::Running);
    if (view == ExportView::Discs) {
        auto* discView = new DiscView(model_);
        discView->setHighlight(look.highlight);
        view_.reset(discView);
        discs_ = discView;
        view_->resize(look.size);
    } else {
        auto* numbers = new SurfaceView(model_);
        numbers->setHighlight(look.highlight);
        view_.reset(numbers);
        view_->resize(numbersSize(look.font, discs, lastStep, stepLabel_, closingLine_));
    }
    // Every colour and every property of the font as given: a view's own palette and font, read
    // from the window, mark only what was set on the view itself, and the rest would otherwise be
    // the application's.
    QPalette palette = look.palette;
    palette.setResolveMask(~QPalette::ResolveMask(0));
    view_->setPalette(palette);
    QFont font = look.font;
    font.setResolveMask(QFont::AllPropertiesResolved);
    view_->setFont(font);
    // Shown, so that the view follows the model, but on no screen.
    view_->setAttribute(Qt::WA_DontShowOnScreen);
    view_->show();
}

BoardPicture::~BoardPicture() = default;

QSize BoardPicture::size() const {
    return view_->size();
}

void BoardPicture::show(const engine::TowerState& state, bool closed) {
    before_ = model_.position();
    platform::TextSurface& printout = writer_.printout();
    display::printBoard(printout, state, stepLabel_);
    if (closed) {
        display::printClosingLine(printout, closingLine_);
    }
    writer_.publish(state, closed);
}

std::optional<std::vector<QRect>> BoardPicture::lastChange() const {
    const BoardModel::Position& after = model_.position();
    if (discs_ == nullptr || highlight_ || before_.discs != after.discs) {
        return std::nullopt;
    }
    const DiscView::Layout parts = discs_->layout(after.discs);
    // A letter may reach a little past its line's box, as the bar of a T does.
    const auto withOverhang = [](QRect line) { return line.adjusted(-4, 0, 4, 0); };
    std::vector<QRect> changed = {withOverhang(parts.stepLine), withOverhang(parts.closingLine)};
    for (std::size_t peg = 0; peg < after.pegs.size(); ++peg) {
        const auto& was = before_.pegs[peg];
        const auto& now = after.pegs[peg];
        // From the lowest level that changed to the highest, as wide as the largest disc there.
        int lowest = 0;
        int highest = 0;
        int largest = 0;
        for (int level = 1; level <= std::max(was[0], now[0]); ++level) {
            if (was[level] != now[level]) {
                lowest = lowest == 0 ? level : lowest;
                highest = level;
                largest = std::max<int>({largest, was[level], now[level]});
            }
        }
        if (lowest > 0) {
            const int column = static_cast<int>(peg) + 1;
            changed.push_back(parts.disc(column, lowest, largest, after.discs)
                                  .united(parts.disc(column, highest, largest, after.discs)));
        }
    }
    return changed;
}

void BoardPicture::paint(QPainter& painter) const {
    // The numbers' margins are the window's background, which the view itself does not fill.
    painter.fillRect(QRect(QPoint(), size()), view_->palette().window());
    view_->render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void BoardPicture::paintInto(QImage& image) const {
    QPainter painter(&image);
    paint(painter);
}

}  // namespace hanoi4::window
