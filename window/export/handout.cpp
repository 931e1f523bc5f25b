// The handout's pages: a heading, then blocks of a drawn position beside the moves that follow it.
#include "handout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "board_picture.h"
#include "display_walk.h"
#include "engine/random_access.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

constexpr int dotsPerInch = 300;
constexpr double pointSize = 10.0;
constexpr double headingSize = 14.0;
// The share of the line the drawn positions take; the moves follow beside them.
constexpr double pictureShare = 0.45;

// How the discs were moved: by the run's method, or by hand.
QString methodName(const ExportRequest& request) {
    if (request.game) {
        //: A handout's heading says that the discs were moved by hand, in a game.
        return QCoreApplication::translate("Export", "played by hand");
    }
    return request.method == engine::Method::SplitOfThree
               //: A handout's heading names the method that moved the tower.
               ? QCoreApplication::translate("Export", "by the split of three")
               : QCoreApplication::translate("Export", "by the fewest moves");
}

QString moveLine(const engine::Move& move, std::int64_t number) {
    //: A line of a handout: %1 the move's number, %2 the disc's size, %3 and %4 pegs 1 to 4.
    return QCoreApplication::translate("Export", "Move %1: disc %2 from peg %3 to peg %4")
        .arg(numberText(number))
        .arg(move.disc)
        .arg(move.from)
        .arg(move.to);
}

QString caption(std::int64_t display, bool closed) {
    if (display == 0) {
        //: Below a position drawn in a handout: the tower before the first move.
        return QCoreApplication::translate("Export", "The start");
    }
    //: Below a position drawn in a handout: %1 is the move it follows.
    const QString after =
        QCoreApplication::translate("Export", "After move %1").arg(numberText(display));
    //: Below the last position drawn in a handout, when the tower has arrived.
    return closed ? after + QStringLiteral(" \u2014 ") +
                        QCoreApplication::translate("Export", "the end")
                  : after;
}

}  // namespace

bool writeHandout(QIODevice& out, const ExportRequest& request, std::int64_t count,
                  BoardPicture& picture, const QFont& font, QString& error) {
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(dotsPerInch);
    writer.setCreator(QStringLiteral("hanoi4"));
    const std::int64_t lastDisplay = request.from + count - 1;
    //: A handout's title: %1 the number of discs, %2 how they were moved.
    const QString title =
        QCoreApplication::translate("Export", "Tower of Hanoi with 4 pegs: %1 discs %2")
            .arg(request.game ? request.game->start.discs() : request.discs)
            .arg(methodName(request));
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer)) {
        error = out.errorString();
        return false;
    }
    const double pageWidth = writer.width();
    const double pageHeight = writer.height();
    QFont heading = font;
    heading.setPointSizeF(headingSize);
    heading.setBold(true);
    QFont body = font;
    body.setPointSizeF(pointSize);
    const QFontMetricsF headingMetrics(heading, &writer);
    const QFontMetricsF bodyMetrics(body, &writer);
    const double line = bodyMetrics.lineSpacing();

    double y = 0;
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QPointF(0, y + headingMetrics.ascent()), title);
    y += headingMetrics.lineSpacing();
    painter.setFont(body);
    const QString range = lastDisplay == request.from
                              ? caption(request.from, false)
                              //: Below a handout's title: the moves it lists, %1 to %2.
                              : QCoreApplication::translate("Export", "Moves %1 to %2")
                                    .arg(numberText(request.from + 1), numberText(lastDisplay));
    painter.drawText(QPointF(0, y + bodyMetrics.ascent()), range);
    y += 2 * line;

    const QSize board = picture.size();
    const double pictureWidth = pageWidth * pictureShare;
    const double scale = pictureWidth / board.width();
    const double pictureHeight = board.height() * scale;
    const double gap = line;
    const bool written =
        forEachDisplay(request, count, [&](const engine::TowerState& state, bool closed) {
            const std::int64_t display = state.steps;
            if ((display - request.from) % handoutEvery != 0 && display != lastDisplay) {
                return true;
            }
            const std::int64_t listedTo = std::min(display + handoutEvery, lastDisplay);
            const double block =
                std::max(pictureHeight + line, static_cast<double>(listedTo - display) * line) +
                gap;
            if (y + block > pageHeight && y > 0) {
                if (!writer.newPage()) {
                    return false;
                }
                y = 0;
            }
            picture.show(state, closed);
            painter.save();
            painter.translate(0, y);
            painter.scale(scale, scale);
            picture.paint(painter);
            painter.restore();
            painter.setPen(Qt::black);
            painter.setFont(body);
            painter.drawText(QPointF(0, y + pictureHeight + bodyMetrics.ascent()),
                             caption(display, closed));
            const double left = pictureWidth + gap;
            double lineTop = y;
            for (std::int64_t move = display + 1; move <= listedTo; ++move) {
                painter.drawText(QPointF(left, lineTop + bodyMetrics.ascent()),
                                 moveLine(moveOf(request, move), move));
                lineTop += line;
            }
            y += block;
            return true;
        });
    const bool ended = painter.end();
    if (!written || !ended) {
        error = out.errorString();
        return false;
    }
    return true;
}

}  // namespace hanoi4::window
