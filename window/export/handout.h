#pragma once
// The PDF handout of a range of moves of a run or a game: each move on a line of its own, with the
// position drawn at the range's start, after every few moves and at its end, through Qt's PDF
// writer.

#include <QFont>
#include <QString>
#include <cstdint>

#include "board_export.h"

class QIODevice;

namespace hanoi4::window {

class BoardPicture;

// Writes the handout of `count` displays from `request.from` to `out`, drawing with `picture`
// and writing in `font`, at the handout's own sizes.
// False when it could not be written, with `error` set where there is more to say than the
// device does.
bool writeHandout(QIODevice& out, const ExportRequest& request, std::int64_t count,
                  BoardPicture& picture, const QFont& font, QString& error);

}  // namespace hanoi4::window
