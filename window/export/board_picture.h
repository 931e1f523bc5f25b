#pragma once
// The board drawn for an export by the window's own view of it, on a model of the export's own,
// so that a picture looks as the screen does. Event thread only.

#include <QImage>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board_export.h"
#include "engine/tower_state.h"
#include "window/model/board_model.h"
#include "window/model/board_model_writer.h"

class QPainter;

namespace hanoi4::window {

class DiscView;

class BoardPicture {
public:
    // A board of `discs` discs moved by `method`, drawn by `view` as `look` says, with room for
    // step counts up to `lastStep` and those of any run of the program's.
    BoardPicture(ExportView view, const ExportLook& look, std::int16_t discs, engine::Method method,
                 std::int64_t lastStep);
    ~BoardPicture();
    BoardPicture(const BoardPicture&) = delete;
    BoardPicture& operator=(const BoardPicture&) = delete;

    [[nodiscard]] QSize size() const;
    // Draws the display of `state` from now on, with the closing line below it when `closed`.
    void show(const engine::TowerState& state, bool closed);
    // Where the last show() may have changed the picture, when that can be told without
    // comparing the pictures: for the discs without the last move's mark, the step line, the
    // closing line and the places of the discs that moved, as the view itself repaints them.
    [[nodiscard]] std::optional<std::vector<QRect>> lastChange() const;
    // Paints the board with its background at the painter's origin, in size().
    void paint(QPainter& painter) const;
    // Paints the board over the whole of `image`, which is size() large.
    void paintInto(QImage& image) const;

private:
    BoardModel model_;
    BoardModelWriter writer_;
    std::string stepLabel_;
    std::string closingLine_;
    // The view, never on the screen: a window of its own that shows nowhere.
    std::unique_ptr<QWidget> view_;
    // The discs' view, when it is the one that draws.
    const DiscView* discs_ = nullptr;
    bool highlight_ = false;
    // The position shown before the last show().
    BoardModel::Position before_;
};

}  // namespace hanoi4::window
