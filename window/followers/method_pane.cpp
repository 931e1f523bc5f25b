#include "window/followers/method_pane.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QBackingStore>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/random_access.h"
#include "window/model/board_model.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

using engine::Method;

// How far a call has got, `made` written as it is to be shown.
QString progress(const QString& made, std::int64_t total) {
    //: How far one call of the method has got: %1 of its %2 moves are made.
    return QCoreApplication::translate("MethodPane", "%1 of %2 moves made", nullptr,
                                       pluralCount(total))
        .arg(made, numberText(total));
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
        MethodLine line;
        line.kind = MethodLine::Kind::Complete;
        line.discs = discs;
        line.pegs = {1, 4, 0, 0};
        line.made = last;
        line.total = last;
        line.after = last;
        line.closing = true;
        lines.push_back(line);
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
        MethodLine line;
        line.kind = call.fourPegs ? MethodLine::Kind::FourPegs : MethodLine::Kind::ThreePegs;
        line.discs = call.discs;
        line.pegs = pegs;
        // At display 0 the run's call has made none of its moves; otherwise this display's move
        // is one of the call's.
        line.made = steps == 0 ? 0 : steps - call.firstMove + 1;
        line.total = call.lastMove - call.firstMove + 1;
        line.before = call.firstMove - 1;
        line.after = call.lastMove;
        line.upper = !call.fourPegs                      ? 0
                     : method == Method::FewestMoves     ? engine::fewestSplit(call.discs)
                     : call.discs > engine::fourpegSplit ? call.discs - engine::fourpegSplit
                                                         : 0;
        line.fewest = method == Method::FewestMoves && line.upper > 0;
        std::array<int, 4> innerPegs = pegs;
        if (line.upper > 0) {
            // Before its first move a call is at the start of its first part.
            line.part = inner == nullptr                     ? 1
                        : !inner->fourPegs                   ? 2
                        : inner->firstMove == call.firstMove ? 1
                                                             : 3;
            const auto [p1, p2, p3, p4] = pegs;
            innerPegs = line.part == 1   ? std::array{p1, p4, p3, p2}
                        : line.part == 2 ? std::array{p1, p3, p4, 0}
                                         : std::array{p2, p1, p3, p4};
        } else if (!call.fourPegs && inner != nullptr) {
            // The smaller discs aside by way of the target, or back by way of the source.
            const auto [from, via, to, unused] = pegs;
            innerPegs = inner->firstMove == call.firstMove ? std::array{from, to, via, 0}
                                                           : std::array{via, from, to, 0};
        }
        assert(call.from == pegs[0] && call.to == pegs[call.fourPegs ? 3 : 2]);
        lines.push_back(line);
        pegs = innerPegs;
    }
    if (steps > 0) {
        const engine::Move move = engine::moveAt(discs, steps, method);
        MethodLine line;
        line.kind = MethodLine::Kind::Move;
        line.discs = move.disc;
        line.pegs = {move.from, move.to, 0, 0};
        line.made = steps;
        line.total = last;
        line.before = steps - 1;
        line.after = steps;
        lines.push_back(line);
    }
    return lines;
}

namespace {

// A line's words in three pieces: the figure of how far its call has got, which changes at every
// step, and the words before and after it, which do not while the call is under way. Lines of
// other kinds are all words.
struct LineParts {
    QString before;
    QString figure;
    QString after;
};

// The line has a count that changes from step to step while the rest stays: how far a call has
// got, or the number of the move.
bool hasFigure(const MethodLine& line) {
    return line.kind == MethodLine::Kind::FourPegs || line.kind == MethodLine::Kind::ThreePegs ||
           line.kind == MethodLine::Kind::Move;
}

LineParts lineParts(const MethodLine& line) {
    const auto& pegs = line.pegs;
    switch (line.kind) {
        case MethodLine::Kind::FourPegs:
        case MethodLine::Kind::ThreePegs: {
            const engine::SubTask call{static_cast<std::int16_t>(line.discs),   0, 0,
                                       line.kind == MethodLine::Kind::FourPegs, 0, 0};
            const Method method = line.fewest ? Method::FewestMoves : Method::SplitOfThree;
            // Where the count of moves made goes, wherever a language puts it in the line.
            const QString figure = QStringLiteral("\uE000");
            const QString whole =
                line.upper > 0
                    //: A line of the method: %1 the call, %2 the part of it under way, %3 how
                    //: far it has got.
                    ? QCoreApplication::translate("MethodPane", "%1: %2; %3")
                          .arg(head(call, pegs, method, line.upper),
                               partText(line.part, line.discs, line.upper, pegs),
                               progress(figure, line.total))
                    //: A line of the method for a call without parts: %1 the call, %2 how far it
                    //: has got.
                    : QCoreApplication::translate("MethodPane", "%1; %2")
                          .arg(head(call, pegs, method, 0), progress(figure, line.total));
            const qsizetype at = whole.indexOf(figure);
            return {whole.left(at), numberText(line.made), whole.mid(at + 1)};
        }
        case MethodLine::Kind::Move: {
            const QString figure = QStringLiteral("\uE000");
            //: The last line of the method: the move itself, disc %1 (its size) from peg %2 to
            //: peg %3, which is move %4 of the run.
            const QString whole =
                QCoreApplication::translate("MethodPane", "disc %1 from peg %2 to peg %3, move %4")
                    .arg(QString::number(line.discs), peg(pegs[0]), peg(pegs[1]), figure);
            const qsizetype at = whole.indexOf(figure);
            return {whole.left(at), numberText(line.made), whole.mid(at + 1)};
        }
        case MethodLine::Kind::Complete:
            //: The only line at the end of a run: %n discs have gone from peg %1 to peg %2; %3
            //: says all the moves are made.
            return {
                QCoreApplication::translate(
                    "MethodPane", "The run is complete: %n disc(s) from peg %1 to peg %2; %3",
                    nullptr, line.discs)
                    .arg(peg(pegs[0]), peg(pegs[1]), progress(numberText(line.made), line.total)),
                {},
                {}};
        case MethodLine::Kind::Playing:
            //: The method pane while the user moves the discs by hand; %n moves made so far.
            return {QCoreApplication::translate("MethodPane", "You are playing: %n move(s) made",
                                                nullptr, pluralCount(line.made)),
                    {},
                    {}};
        case MethodLine::Kind::Solving: {
            // Worked out apart: lupdate's reader loops on a template's arguments inside the call.
            const std::int64_t left = std::max(std::int64_t{0}, line.total - line.made);
            //: The method pane while the program finishes a game: %1 of the %2 moves of its
            //: solution made, %n left.
            return {QCoreApplication::translate("MethodPane",
                                                "Solving the game: %1 of %2 moves made, %n left",
                                                nullptr, pluralCount(left))
                        .arg(numberText(line.made), numberText(line.total)),
                    {},
                    {}};
        }
    }
    return {};
}

// What decides the room a line takes and the words around its figure: all but how far a call has
// got. Lines of other kinds change as a whole.
std::array<std::int64_t, 9> shapeKey(const MethodLine& line) {
    return {static_cast<std::int64_t>(line.kind) * 2 + (line.fewest ? 1 : 0),
            line.discs,
            line.pegs[0],
            line.pegs[1],
            line.pegs[2],
            line.pegs[3],
            hasFigure(line) ? line.upper : line.made,
            line.part,
            line.total};
}

// A scroll bar repainted only when it looks different. A step that adds or takes away a row at the
// bottom changes its range, which most often moves its handle by no pixel, and a repaint of the
// scroll bar would cost more than the lines the step changed.
class QuietScrollBar final : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override {
        const Look now = look();
        if (change == SliderOrientationChange || now != shown_) {
            shown_ = now;
            QScrollBar::sliderChange(change);
        }
    }

private:
    // Where the handle is, and whether each end can still be scrolled to.
    struct Look {
        QRect handle;
        bool atTop = false;
        bool atBottom = false;
        bool operator==(const Look&) const = default;
    };

    [[nodiscard]] Look look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                        this),
                value() == minimum(), value() == maximum()};
    }

    Look shown_;
};

}  // namespace

QString lineText(const MethodLine& line) {
    const LineParts parts = lineParts(line);
    return parts.before + parts.figure + parts.after;
}

bool MethodLine::sameShape(const MethodLine& other) const noexcept {
    return shapeKey(*this) == shapeKey(other);
}

// How a line is laid out at the pane's width, kept while its call is under way: its words before
// the count of moves made wrapped onto as many rows as they need, then a cell as wide as the
// count with every move made, which holds the count flush right, then the words after it; the
// cell and the words after it on the last row if they fit there, on a row of their own if not. A
// step changes only the counts, so only they are laid out and painted again.
struct LineShape {
    QTextLayout words;
    QStaticText after;
    // Where the figure's cell begins, from the line's text origin, and how wide it is.
    QPointF figure;
    qreal cell = 0;
    int rows = 1;
};

// The pane's lines as Qt's list shows them and screen readers read them: their words are made
// when a line is read, and each line is as high as the rows its words wrap onto.
class MethodLines final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const std::vector<MethodLine>& lines() const noexcept { return lines_; }
    [[nodiscard]] const std::vector<QSize>& sizes() const noexcept { return sizes_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const auto row = static_cast<std::size_t>(index.row());
        switch (role) {
            case Qt::DisplayRole:
                return lineText(lines_[row]);
            case Qt::SizeHintRole:
                return sizes_[row];
            default:
                return {};
        }
    }

    // Shows `lines`, each `sizes` large, telling the list only of the rows that changed.
    void show(std::vector<MethodLine> lines, std::vector<QSize> sizes) {
        const int before = rowCount();
        const int after = static_cast<int>(lines.size());
        bool resized = false;
        int first = after;
        int last = -1;
        for (int row = 0; row < std::min(before, after); ++row) {
            const auto at = static_cast<std::size_t>(row);
            if (lines[at] != lines_[at]) {
                first = std::min(first, row);
                last = row;
            }
            resized = resized || sizes[at] != sizes_[at];
        }
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            lines_.resize(lines.size());
            sizes_.resize(lines.size());
            endRemoveRows();
        }
        if (after > before) {
            beginInsertRows({}, before, after - 1);
        }
        lines_ = std::move(lines);
        sizes_ = std::move(sizes);
        if (after > before) {
            endInsertRows();
        }
        if (resized) {
            // A row that changed height moves those below it: the list lays itself out again.
            emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        }
        if (last >= first) {
            emit dataChanged(index(first), index(last), {Qt::DisplayRole});
        }
    }

    // Every line's words are made again, each `sizes` large: the language or the width changed.
    void reword(std::vector<QSize> sizes) {
        emit layoutAboutToBeChanged();
        sizes_ = std::move(sizes);
        emit layoutChanged();
    }

private:
    std::vector<MethodLine> lines_;
    std::vector<QSize> sizes_;
};

// Draws each line as the pane has laid it out.
class MethodLineDelegate final : public QStyledItemDelegate {
public:
    explicit MethodLineDelegate(MethodPane& pane) : QStyledItemDelegate(&pane), pane_(pane) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        pane_.paintLine(*painter, option, index.row());
    }

private:
    MethodPane& pane_;
};

MethodPane::MethodPane(const BoardModel& model, QWidget* parent)
    : QListView(parent), model_(model), lines_(new MethodLines(this)) {
    setModel(lines_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A line wraps at the pane's width rather than run out of it, so nothing is left to scroll to
    // sideways.
    setWordWrap(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new QuietScrollBar(Qt::Vertical, this));
    setItemDelegate(new MethodLineDelegate(*this));
    // Each line paints its own background, and paintEvent the room below the last, so that a step
    // repaints no more than the figures it changed.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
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
        showLines({});
        newRun_ = true;
        stale_ = false;
    });
}

MethodPane::~MethodPane() = default;

const std::vector<MethodLine>& MethodPane::lines() const noexcept {
    return lines_->lines();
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
    onScreen_ = false;
    QListView::showEvent(event);
    if (stale_) {
        refresh();
    }
}

void MethodPane::refresh() {
    stale_ = false;
    newRun_ = false;
    const BoardModel::Position& shown = model_.position();
    // A position being set up has no calls, of a method or of a game.
    if (model_.phase() == BoardModel::Phase::SettingUp) {
        showLines({});
        return;
    }
    // A game by hand follows no method, nor does the run that finishes it: one line says so.
    if (model_.phase() == BoardModel::Phase::Playing || model_.solving()) {
        MethodLine line;
        line.kind = model_.phase() == BoardModel::Phase::Playing ? MethodLine::Kind::Playing
                                                                 : MethodLine::Kind::Solving;
        line.made = shown.steps;
        line.total = line.kind == MethodLine::Kind::Solving ? model_.lastMove() : 0;
        showLines({line});
        return;
    }
    if (model_.lastMove() == 0 || !engine::isValidDiscCount(shown.discs)) {
        return;
    }
    showLines(methodLines(shown.discs, shown.steps, shown.closed, model_.method()));
}

void MethodPane::showLines(std::vector<MethodLine> lines) {
    if (measuredWidth_ < 0) {
        remeasure();
    }
    // A line whose call is the same keeps its height and its words: only its figure changes.
    const std::vector<MethodLine>& old = lines_->lines();
    std::vector<QSize> sizes(lines.size());
    figureOnly_.assign(lines.size(), false);
    shownMade_.assign(lines.size(), -1);
    // From this row down the lines move or change as a whole.
    std::size_t changedFrom =
        old.size() == lines.size() ? lines.size() : std::min(old.size(), lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (row < old.size() && old[row].sameShape(lines[row])) {
            sizes[row] = lines_->sizes()[row];
            figureOnly_[row] = true;
            shownMade_[row] = old[row].made;
        } else {
            sizes[row] = lineSize(shapeOf(lines[row]).rows);
            changedFrom = std::min(changedFrom, row);
        }
    }
    owedFrom_ = std::min(owedFrom_, static_cast<int>(changedFrom));
    lines_->show(std::move(lines), std::move(sizes));
}

int MethodPane::textWidth() const {
    // The width of a line's text with the scroll bar showing, whether it shows or not, so that
    // the scroll bar's coming and going never changes how the lines wrap.
    return contentsRect().width() - verticalScrollBar()->sizeHint().width() - 2 * textMargin();
}

int MethodPane::textMargin() const {
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

QSize MethodPane::lineSize(int rows) const {
    // As high as its rows of text, and a pixel more above and below for the frame that marks the
    // current line.
    return {measuredWidth_ + 2 * margin_, rows * fontMetrics().lineSpacing() + 2};
}

const LineShape& MethodPane::shapeOf(const MethodLine& line) {
    const auto key = shapeKey(line);
    if (const auto known = shapes_.find(key); known != shapes_.end()) {
        return *known->second;
    }
    // A run of 100 discs has thousands of calls: the lines of long ago are laid out again if
    // they come back.
    if (shapes_.size() >= 1024) {
        shapes_.clear();
    }
    MethodLine widest = line;
    widest.made = line.total;
    const LineParts parts = lineParts(hasFigure(line) ? widest : line);
    auto shape = std::make_unique<LineShape>();
    const QFontMetricsF metrics(font());
    // Rows a whole number of pixels apart, as the lines are, so that no row overlaps the next.
    const int spacing = fontMetrics().lineSpacing();
    shape->words.setText(parts.before);
    shape->words.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    shape->words.setTextOption(option);
    shape->words.setCacheEnabled(true);
    int rows = 0;
    qreal end = 0;
    shape->words.beginLayout();
    for (QTextLine row = shape->words.createLine(); row.isValid();
         row = shape->words.createLine()) {
        row.setLineWidth(measuredWidth_);
        row.setPosition({0, static_cast<qreal>(rows * spacing)});
        end = row.cursorToX(static_cast<int>(parts.before.size()));
        ++rows;
    }
    shape->words.endLayout();
    shape->after.setTextFormat(Qt::PlainText);
    shape->after.setText(parts.after);
    shape->after.prepare(QTransform(), font());
    // Room for any count up to the call's own: digits need not all be as wide as each other.
    qsizetype digits = 0;
    for (const QChar c : parts.figure) {
        digits += c.isDigit() ? 1 : 0;
    }
    shape->cell = metrics.horizontalAdvance(parts.figure) +
                  static_cast<qreal>(digits) * (widestDigit_ - narrowestDigit_);
    const qreal tail = shape->cell + shape->after.size().width();
    if (tail > 0) {
        if (rows > 0 && end + tail <= measuredWidth_) {
            shape->figure = {end, static_cast<qreal>((rows - 1) * spacing)};
        } else {
            shape->figure = {0, static_cast<qreal>(rows * spacing)};
            ++rows;
        }
    }
    shape->rows = std::max(rows, 1);
    return *shapes_.emplace(key, std::move(shape)).first->second;
}

void MethodPane::remeasure() {
    onScreen_ = false;
    shapes_.clear();
    margin_ = textMargin();
    measuredWidth_ = std::max(1, textWidth());
    const QFontMetricsF metrics(font());
    glyphs_ = QRawFont::fromFont(font());
    widestDigit_ = 0;
    narrowestDigit_ = metrics.horizontalAdvance(QChar(u'0'));
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        widestDigit_ = std::max(widestDigit_, metrics.horizontalAdvance(QChar(digit)));
        narrowestDigit_ = std::min(narrowestDigit_, metrics.horizontalAdvance(QChar(digit)));
    }
    std::vector<QSize> sizes;
    for (const MethodLine& line : lines_->lines()) {
        sizes.push_back(lineSize(shapeOf(line).rows));
    }
    figureOnly_.assign(sizes.size(), false);
    shownMade_.assign(sizes.size(), -1);
    lines_->reword(std::move(sizes));
}

QRect MethodPane::changedRect(int row, const QRect& place) {
    const auto at = static_cast<std::size_t>(row);
    if (at >= figureOnly_.size() || !figureOnly_[at]) {
        return {0, place.top(), viewport()->width(), place.height()};
    }
    const QRect cell = figureRect(row, place);
    // Of a count with as many figures as before, only those from the first that differs on; a
    // step most often changes the last alone. Each is given room for the widest figure, and for a
    // group's mark before every third.
    std::int64_t before = shownMade_[at];
    std::int64_t now = lines_->lines()[at].made;
    const auto figures = [](std::int64_t count) { return QString::number(count).size(); };
    if (before < 0 || figures(before) != figures(now)) {
        return cell;
    }
    int changed = 0;
    while (before != now) {
        before /= 10;
        now /= 10;
        ++changed;
    }
    const qreal width = (changed + (changed + 2) / 3) * widestDigit_;
    // A pixel more on the left, where the first changed glyph's ink may begin.
    const int left = std::max(cell.left(), cell.right() - static_cast<int>(std::ceil(width)) - 1);
    return {left, cell.top(), cell.right() + 1 - left, cell.height()};
}

QRect MethodPane::figureRect(int row, const QRect& place) {
    const LineShape& shape = shapeOf(lines_->lines()[static_cast<std::size_t>(row)]);
    const QPointF origin = QPointF(place.topLeft()) + QPointF(margin_, 1) + shape.figure;
    return QRectF(origin, QSizeF(shape.cell, fontMetrics().lineSpacing())).toAlignedRect();
}

void MethodPane::drawCount(QPainter& painter, const QRectF& cell, const QString& count,
                           qreal left) const {
    // A count is figures and the marks between their groups, which need no shaping: their glyphs
    // are placed side by side, flush right, as the step's counts change at every step.
    const QList<quint32> glyphs = glyphs_.glyphIndexesForString(count);
    if (glyphs.size() != count.size() || glyphs.contains(0U)) {
        painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, count);
        return;
    }
    const QList<QPointF> advances = glyphs_.advancesForGlyphIndexes(glyphs);
    qreal width = 0;
    for (const QPointF& advance : advances) {
        width += advance.x();
    }
    QList<QPointF> positions;
    positions.reserve(advances.size());
    QPointF at(cell.right() - width, cell.top() + glyphs_.ascent());
    // The glyphs wholly left of what is to be painted are left out.
    QList<quint32> shown;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (at.x() + advances[i].x() >= left) {
            shown.push_back(glyphs[i]);
            positions.push_back(at);
        }
        at.rx() += advances[i].x();
    }
    QGlyphRun run;
    run.setRawFont(glyphs_);
    run.setGlyphIndexes(shown);
    run.setPositions(positions);
    painter.drawGlyphRun({}, run);
}

void MethodPane::paintLine(QPainter& painter, const QStyleOptionViewItem& option, int row) {
    const MethodLine& line = lines_->lines()[static_cast<std::size_t>(row)];
    const LineShape& shape = shapeOf(line);
    const QPalette& palette = option.palette;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                               : QPalette::Inactive;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QRect band(0, option.rect.top(), viewport()->width(), option.rect.height());
    if (!exposed_.intersects(band)) {
        return;
    }
    painter.save();
    painter.setClipRegion(exposed_, Qt::IntersectClip);
    painter.fillRect(band, palette.brush(group, selected       ? QPalette::Highlight
                                                : row % 2 == 1 ? QPalette::AlternateBase
                                                               : QPalette::Base));
    painter.setPen(palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setFont(font());
    const QPointF origin = QPointF(option.rect.topLeft()) + QPointF(margin_, 1);
    // The words are drawn only where they are to be seen: a step exposes only the counts.
    const QRect cell =
        QRectF(origin + shape.figure, QSizeF(shape.cell, fontMetrics().lineSpacing()))
            .toAlignedRect();
    for (int at = 0; at < shape.words.lineCount(); ++at) {
        const QTextLine words = shape.words.lineAt(at);
        if (exposed_.intersects(
                QRegion(words.naturalTextRect().translated(origin).toAlignedRect()) - cell)) {
            words.draw(&painter, origin);
        }
    }
    const qreal height = fontMetrics().lineSpacing();
    if (hasFigure(line)) {
        const QRect seen = (exposed_ & cell).boundingRect();
        if (!seen.isEmpty()) {
            drawCount(painter, QRectF(origin + shape.figure, QSizeF(shape.cell, height)),
                      numberText(line.made), seen.left());
        }
    }
    const QPointF after = origin + shape.figure + QPointF(shape.cell, 0);
    if (exposed_.intersects(
            QRectF(after, shape.after.size()).toAlignedRect().adjusted(1, 0, 0, 0))) {
        painter.drawStaticText(after, shape.after);
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = band;
        focus.backgroundColor =
            palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.restore();
}

void MethodPane::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    if (!topLeft.isValid() || !bottomRight.isValid()) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Only the lines in view are painted again, and of those whose call is the same only the
    // figure.
    const QRect view = viewport()->rect();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        QRect place = visualRect(lines_->index(row));
        if (place.top() > view.bottom()) {
            break;
        }
        if (!place.intersects(view)) {
            continue;
        }
        const QRect changed = changedRect(row, place);
        owed_ += changed;
        viewport()->update(changed);
    }
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(topLeft.row());
        changed.setFirstColumn(0);
        changed.setLastRow(bottomRight.row());
        changed.setLastColumn(0);
        QAccessible::updateAccessibility(&changed);
    }
#endif
}

void MethodPane::doItemsLayout() {
    QListView::doItemsLayout();
    // The list asks to repaint all it shows, though its lines above the rows that came, went or
    // changed height are where they were.
    overdrawn_ = true;
}

void MethodPane::paintEvent(QPaintEvent* event) {
    exposed_ = event->region();
    const int rows = model()->rowCount();
    const QRect view = viewport()->rect();
    QPainter painter(viewport());
    // What the pane paints for a picture of itself, as QWidget::grab() takes, is painted whole.
    QBackingStore* store = window()->backingStore();
    const bool onScreen = store != nullptr && painter.paintEngine() != nullptr &&
                          painter.paintEngine()->paintDevice() == store->paintDevice();
    if (overdrawn_ && onScreen_ && onScreen) {
        // The screen still holds the last paint: only what the steps since have changed is
        // painted again.
        QRegion owed = owed_;
        const int top = owedFrom_ < rows ? visualRect(lines_->index(owedFrom_)).top()
                        : rows == 0      ? 0
                                         : visualRect(lines_->index(rows - 1)).bottom() + 1;
        owed += QRect(0, std::max(0, top), view.width(), view.height());
        exposed_ &= owed;
    }
    if (onScreen) {
        overdrawn_ = false;
        owed_ = QRegion();
        owedFrom_ = std::numeric_limits<int>::max();
    }
    // Below the last line, the pane's own background; each line paints its own.
    const int bottom = rows == 0 ? 0 : visualRect(lines_->index(rows - 1)).bottom() + 1;
    const QRect below(0, bottom, view.width(), view.height() - bottom);
    if (below.isValid() && exposed_.intersects(below)) {
        painter.setClipRegion(exposed_);
        painter.fillRect(below, viewport()->palette().brush(QPalette::Base));
    }
    painter.end();
    QListView::paintEvent(event);
    if (onScreen) {
        onScreen_ = true;
    }
}

bool MethodPane::viewportEvent(QEvent* event) {
    // Anything but a paint, or the request for one, may change what the list shows beyond what
    // a step changed.
    if (event->type() != QEvent::Paint && event->type() != QEvent::UpdateLater &&
        event->type() != QEvent::UpdateRequest) {
        onScreen_ = false;
    }
    return QListView::viewportEvent(event);
}

void MethodPane::scrollContentsBy(int dx, int dy) {
    onScreen_ = false;
    QListView::scrollContentsBy(dx, dy);
}

void MethodPane::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    onScreen_ = false;
    QListView::selectionChanged(selected, deselected);
}

void MethodPane::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    onScreen_ = false;
    QListView::currentChanged(current, previous);
}

void MethodPane::focusInEvent(QFocusEvent* event) {
    onScreen_ = false;
    QListView::focusInEvent(event);
}

void MethodPane::focusOutEvent(QFocusEvent* event) {
    onScreen_ = false;
    QListView::focusOutEvent(event);
}

void MethodPane::moveEvent(QMoveEvent* event) {
    onScreen_ = false;
    QListView::moveEvent(event);
}

void MethodPane::hideEvent(QHideEvent* event) {
    onScreen_ = false;
    QListView::hideEvent(event);
}

void MethodPane::resizeEvent(QResizeEvent* event) {
    onScreen_ = false;
    QListView::resizeEvent(event);
    if (measuredWidth_ != std::max(1, textWidth())) {
        remeasure();
    }
}

void MethodPane::changeEvent(QEvent* event) {
    onScreen_ = false;
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange) {
        remeasure();
    }
}

void MethodPane::ask(int row, bool after) {
    const std::vector<MethodLine>& lines = lines_->lines();
    if (row < 0 || row >= static_cast<int>(lines.size())) {
        return;
    }
    const MethodLine& line = lines[static_cast<std::size_t>(row)];
    // A game's line names no display to go to.
    if (line.kind == MethodLine::Kind::Playing || line.kind == MethodLine::Kind::Solving) {
        return;
    }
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
    return QListView::event(event);
}

void MethodPane::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ask(currentIndex().isValid() ? currentIndex().row() : -1,
            !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void MethodPane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const QModelIndex line = indexAt(event->position().toPoint()); line.isValid()) {
            ask(line.row(), true);
            event->accept();
            return;
        }
    }
    QListView::mouseDoubleClickEvent(event);
}

}  // namespace hanoi4::window
