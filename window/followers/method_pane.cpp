#include "window/followers/method_pane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <cassert>

#include "engine/random_access.h"
#include "window/model/board_model.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

using engine::Method;

QString progress(std::int64_t made, std::int64_t total) {
    //: How far one call of the method has got: %1 of its %2 moves are made.
    return QCoreApplication::translate("MethodPane", "%1 of %2 moves made", nullptr,
                                       pluralCount(total))
        .arg(numberText(made), numberText(total));
}

QString peg(int number) {
    return QString::number(number);
}

// The call's discs and pegs, and for the fewest moves how many it sets aside.
QString head(const engine::SubTask& call, const std::array<int, 4>& pegs, Method method,
             int upper) {
    if (!call.fourPegs) {
        //: One call of the method: the classic three-peg method moves %n discs from one peg to
        //: another using a third peg on the way.
        return QCoreApplication::translate("MethodPane",
                                           "%n disc(s) from peg %1 to peg %2 by way of peg %3",
                                           nullptr, call.discs)
            .arg(peg(pegs[0]), peg(pegs[2]), peg(pegs[1]));
    }
    if (method == Method::FewestMoves && upper > 0) {
        //: One call of the fewest-moves method on all four pegs; %3 is how many of its upper
        //: discs it sets aside, the number that makes the fewest moves.
        return QCoreApplication::translate(
                   "MethodPane",
                   "%n disc(s) from peg %1 to peg %2, all four pegs, setting %3 aside for the "
                   "fewest moves",
                   nullptr, call.discs)
            .arg(peg(pegs[0]), peg(pegs[3]), QString::number(upper));
    }
    //: One call of the method that uses all four pegs.
    return QCoreApplication::translate(
               "MethodPane", "%n disc(s) from peg %1 to peg %2, all four pegs", nullptr, call.discs)
        .arg(peg(pegs[0]), peg(pegs[3]));
}

// What the part under way of a call on four pegs does.
QString partText(int part, int discs, int upper, const std::array<int, 4>& pegs) {
    switch (part) {
        case 1:
            //: The first part of a call on four pegs: %n upper discs go aside onto peg %1.
            return QCoreApplication::translate(
                       "MethodPane", "part 1 of 3, set the top %n aside on peg %1", nullptr, upper)
                .arg(pegs[1]);
        case 2:
            //: The second part: the %n lower discs go to peg %1 by the three-peg method.
            return QCoreApplication::translate(
                       "MethodPane", "part 2 of 3, move the bottom %n to peg %1 with three pegs",
                       nullptr, discs - upper)
                .arg(pegs[3]);
        default:
            //: The third part: the %n upper discs come back from peg %1 onto the lower ones.
            return QCoreApplication::translate("MethodPane",
                                               "part 3 of 3, bring the top %n back from peg %1",
                                               nullptr, upper)
                .arg(pegs[1]);
    }
}

}  // namespace

std::vector<MethodLine> methodLines(int discs, std::int64_t steps, bool closed, Method method) {
    const std::int64_t last = engine::totalMoves(discs, method);
    std::vector<MethodLine> lines;
    if (closed) {
        //: The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3 says
        //: all the moves are made.
        lines.push_back(
            {QCoreApplication::translate(
                 "MethodPane", "The run is complete: %n disc(s) from peg %1 to peg %2; %3", nullptr,
                 discs)
                 .arg(peg(1), peg(4), progress(last, last)),
             0, last, true});
        return lines;
    }
    const engine::SubTasks calls = engine::subtasksAt(discs, steps, method);
    lines.reserve(calls.size() + 1);
    // The pegs each call was given, as the recursion passes them on: p1 to p4 for a call on four
    // pegs, from, by way of and to for one on three. SubTask names only the first and the last.
    std::array<int, 4> pegs{1, 2, 3, 4};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const engine::SubTask& call = calls[i];
        const engine::SubTask* inner = i + 1 < calls.size() ? &calls[i + 1] : nullptr;
        // At display 0 the run's call has made none of its moves; otherwise this display's move
        // is one of the call's.
        const std::int64_t made = steps == 0 ? 0 : steps - call.firstMove + 1;
        const std::int64_t total = call.lastMove - call.firstMove + 1;
        const int upper = !call.fourPegs                      ? 0
                          : method == Method::FewestMoves     ? engine::fewestSplit(call.discs)
                          : call.discs > engine::fourpegSplit ? call.discs - engine::fourpegSplit
                                                              : 0;
        std::array<int, 4> innerPegs = pegs;
        QString text;
        if (upper > 0) {
            // Before its first move a call is at the start of its first part.
            const int part = inner == nullptr                     ? 1
                             : !inner->fourPegs                   ? 2
                             : inner->firstMove == call.firstMove ? 1
                                                                  : 3;
            const auto [p1, p2, p3, p4] = pegs;
            innerPegs = part == 1   ? std::array{p1, p4, p3, p2}
                        : part == 2 ? std::array{p1, p3, p4, 0}
                                    : std::array{p2, p1, p3, p4};
            //: A line of the method: %1 the call, %2 the part of it under way, %3 how far it has
            //: got.
            text = QCoreApplication::translate("MethodPane", "%1: %2; %3")
                       .arg(head(call, pegs, method, upper),
                            partText(part, call.discs, upper, pegs), progress(made, total));
        } else {
            if (!call.fourPegs && inner != nullptr) {
                // The smaller discs aside by way of the target, or back by way of the source.
                const auto [from, via, to, unused] = pegs;
                innerPegs = inner->firstMove == call.firstMove ? std::array{from, to, via, 0}
                                                               : std::array{via, from, to, 0};
            }
            //: A line of the method for a call without parts: %1 the call, %2 how far it has got.
            text = QCoreApplication::translate("MethodPane", "%1; %2")
                       .arg(head(call, pegs, method, 0), progress(made, total));
        }
        assert(call.from == pegs[0] && call.to == pegs[call.fourPegs ? 3 : 2]);
        lines.push_back({text, call.firstMove - 1, call.lastMove, false});
        pegs = innerPegs;
    }
    if (steps > 0) {
        const engine::Move move = engine::moveAt(discs, steps, method);
        //: The last line of the method: the move itself, disc %1 (its size) from peg %2 to
        //: peg %3, which is move %4 of the run.
        lines.push_back(
            {QCoreApplication::translate("MethodPane", "disc %1 from peg %2 to peg %3, move %4")
                 .arg(QString::number(move.disc), peg(move.from), peg(move.to), numberText(steps)),
             steps - 1, steps, false});
    }
    return lines;
}

MethodPane::MethodPane(const BoardModel& model, QWidget* parent)
    : QListWidget(parent), model_(model) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (stale_) {
            refresh();
        }
    });
    connect(&model_, &BoardModel::displayChanged, this, &MethodPane::follow);
    connect(&model_, &BoardModel::phaseChanged, this, &MethodPane::phaseChanged);
    connect(&model_, &BoardModel::runStarted, this, [this] {
        // The last run's calls go at once; the new run's come with its first display.
        lines_.clear();
        clear();
        newRun_ = true;
        stale_ = false;
    });
}

void MethodPane::follow() {
    stale_ = true;
    // A running run is followed at the timer's pace, but its first display at once.
    if (isHidden() || (model_.phase() == BoardModel::Phase::Running && !newRun_)) {
        return;
    }
    refresh();
}

void MethodPane::phaseChanged() {
    if (model_.phase() == BoardModel::Phase::Running) {
        timer_.start();
    } else {
        timer_.stop();
        if (stale_ && !isHidden()) {
            refresh();
        }
    }
}

void MethodPane::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    if (stale_) {
        refresh();
    }
}

void MethodPane::refresh() {
    stale_ = false;
    newRun_ = false;
    const BoardModel::Position& shown = model_.position();
    // A game by hand follows no method, nor does the run that finishes it: one line says so.
    if (model_.phase() == BoardModel::Phase::Playing || model_.solving()) {
        lines_.clear();
        QString text;
        if (model_.phase() == BoardModel::Phase::Playing) {
            //: The method pane while the user moves the discs by hand; %n moves made so far.
            text = QCoreApplication::translate("MethodPane", "You are playing: %n move(s) made",
                                               nullptr, pluralCount(shown.steps));
        } else {
            const std::int64_t left = std::max<std::int64_t>(0, model_.lastMove() - shown.steps);
            //: The method pane while the program finishes a game: %1 of the %2 moves of its
            //: solution made, %n left.
            text = QCoreApplication::translate("MethodPane",
                                               "Solving the game: %1 of %2 moves made, %n left",
                                               nullptr, pluralCount(left))
                       .arg(numberText(shown.steps), numberText(model_.lastMove()));
        }
        if (count() != 1 || item(0)->text() != text) {
            clear();
            addItem(text);
        }
        return;
    }
    if (model_.lastMove() == 0 || !engine::isValidDiscCount(shown.discs)) {
        return;
    }
    lines_ = methodLines(shown.discs, shown.steps, shown.closed, model_.method());
    const int rows = static_cast<int>(lines_.size());
    while (count() > rows) {
        delete takeItem(count() - 1);
    }
    // The items are kept, and only a text that differs is set, so that a step repaints only the
    // lines whose words changed and a screen reader keeps its place in the list.
    for (int row = 0; row < rows; ++row) {
        const QString& text = lines_[static_cast<std::size_t>(row)].text;
        if (row < count()) {
            if (item(row)->text() != text) {
                item(row)->setText(text);
            }
        } else {
            addItem(text);
        }
    }
}

void MethodPane::ask(int row, bool after) {
    if (row < 0 || row >= static_cast<int>(lines_.size())) {
        return;
    }
    const MethodLine& line = lines_[static_cast<std::size_t>(row)];
    if (after) {
        emit displayAsked(line.after, line.closing);
    } else {
        emit displayAsked(line.before, false);
    }
}

bool MethodPane::event(QEvent* event) {
    // The list would keep Space to select a line; here it holds and resumes the run, as on the
    // board.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            event->ignore();
            return true;
        }
    }
    return QListWidget::event(event);
}

void MethodPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ask(currentRow(), !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void MethodPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const QListWidgetItem* line = itemAt(event->position().toPoint()); line != nullptr) {
            ask(row(line), true);
            event->accept();
            return;
        }
    }
    QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace hanoi4::window
