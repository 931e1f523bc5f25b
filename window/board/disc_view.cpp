#include "window/board/disc_view.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <utility>

#include "display/step_display.h"
#include "window/board/board_keys.h"
#include "window/board/last_move.h"
#include "window/board/surface_accessible.h"
#include "window/words/translation.h"

namespace hanoi4::window {
namespace {

constexpr int pegCount = 4;
constexpr int margin = 4;
constexpr int baseThickness = 4;
constexpr int rodWidth = 4;
// The rods stand at least this far above the tallest possible stack, so that a full peg still
// looks like a peg.
constexpr int headroom = 6;
// A few discs would otherwise be drawn as thick as bricks.
constexpr int tallestDisc = 20;
// From this height on a disc leaves its top pixel row free, so that stacked discs stand apart.
constexpr int gapFrom = 5;

constexpr int markerHalfWidth = headroom;

// What screen readers see of the picture: the same read-only, multi-line text as the printed
// board, so that switching views changes nothing for them. The text has no place on the screen.
class DiscAccessible final : public BoardTextAccessible {
public:
    explicit DiscAccessible(DiscView* view) : BoardTextAccessible(view) {}

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString allText() const override { return view()->model().text(); }
    DiscView* view() const { return static_cast<DiscView*>(widget()); }
};

QAccessibleInterface* accessibleDiscView(const QString& className, QObject* object) {
    if (className != QLatin1String(DiscView::staticMetaObject.className())) {
        return nullptr;
    }
    return new DiscAccessible(qobject_cast<DiscView*>(object));
}

}  // namespace

DiscView::DiscView(const BoardModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      colours_(colourScheme(Colours::Standard)),
      discColours_(discColours(colours_)),
      animation_(new QVariantAnimation(this)) {
    const display::BoardWords words = display::boardWords(InstalledTranslator());
    stepLabel_ = QString::fromStdString(words.stepLabel);
    closingLine_ = QString::fromStdString(words.closingLine);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    // Keyboard users reach the board's menu with Tab and the Menu key.
    setFocusPolicy(Qt::StrongFocus);
    connect(&model_, &BoardModel::displayChanged, this, &DiscView::follow);
    connect(&model_, &BoardModel::playChanged, this, &DiscView::follow);
    // The marks of a game and of setting up go with the phase they belong to.
    connect(&model_, &BoardModel::phaseChanged, this, &DiscView::follow);
    animation_->setObjectName(QStringLiteral("Glide"));
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(glideTime);
    // Lifted and set down gently, quickest on the way over.
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(animation_, &QVariantAnimation::finished, this, &DiscView::finishGlide);
}

void DiscView::setColours(const ColourScheme& scheme) {
    colours_ = scheme;
    discColours_ = discColours(colours_);
    update();
}

void DiscView::setGliding(bool on) {
    gliding_ = on;
    if (!on) {
        finishGlide();
    }
}

void installAccessibleDiscView() {
    QAccessible::installFactory(accessibleDiscView);
}

QColor DiscView::discColour(int size) {
    return window::discColour(colourScheme(Colours::Standard), size);
}

int DiscView::Layout::pegCentre(int peg) const {
    return (peg - 1) * columnWidth + columnWidth / 2;
}

QRect DiscView::Layout::rod(int peg) const {
    return {pegCentre(peg) - rodWidth / 2, rodTop, rodWidth, floor - rodTop};
}

int DiscView::Layout::levelAt(int y) const {
    return y >= floor ? 0 : (floor - 1 - y) / discHeight + 1;
}

QRect DiscView::Layout::disc(int peg, int level, int size, int discs) const {
    const int width =
        discs <= 1 ? widest : narrowest + (widest - narrowest) * (size - 1) / (discs - 1);
    const int gap = discHeight >= gapFrom ? 1 : 0;
    const int top = floor - level * discHeight;
    return {pegCentre(peg) - width / 2, top + gap, width, discHeight - gap};
}

QRect DiscView::Layout::marker(int peg) const {
    return {pegCentre(peg) - markerHalfWidth, rodTop, 2 * markerHalfWidth + 1, headroom};
}

DiscView::Layout DiscView::layout(int discs) const {
    Layout parts;
    const int lineHeight = fontMetrics().lineSpacing();
    // The margin keeps the lines clear of a focus ring drawn along the view's edge.
    parts.stepLine = {margin, margin, width() - 2 * margin, lineHeight};
    parts.closingLine = {margin, height() - margin - lineHeight, width() - 2 * margin, lineHeight};
    parts.base = {margin, parts.closingLine.top() - margin - baseThickness, width() - 2 * margin,
                  baseThickness};
    parts.floor = parts.base.top();
    const int highest = parts.stepLine.bottom() + 1 + margin;
    const int room = parts.floor - highest - headroom;
    // Every disc keeps at least one pixel row, whatever the count.
    parts.discHeight = std::clamp(room / std::max(1, discs), 1, tallestDisc);
    parts.rodTop = std::max(highest, parts.floor - (discs + 2) * parts.discHeight - headroom);
    parts.columnWidth = width() / pegCount;
    parts.widest = std::max(1, parts.columnWidth - 6);
    // As narrow as needed for every size to be at least one pixel wider than the one below it.
    parts.narrowest =
        std::max(rodWidth + 2, std::min(parts.widest / 4, parts.widest - (discs - 1)));
    return parts;
}

void DiscView::follow() {
    if (isHidden()) {
        behind_ = true;
        return;
    }
    const BoardModel::Phase phase = model_.phase();
    const BoardModel::Play play =
        phase == BoardModel::Phase::Playing || phase == BoardModel::Phase::SettingUp
            ? model_.play()
            : BoardModel::Play{};
    std::optional<Glide> glide;
    if (shown_ != model_.position() || (play.hint && play.hint != played_.hint)) {
        // A display that comes while a disc glides lands it at once, and comes at once itself.
        const bool atOnce = glide_.has_value() || keyCut_ || holdStill_;
        finishGlide();
        if (!atOnce) {
            glide = glideOf(shown_, model_.position(), play);
        }
        holdStill_ = holdStill_ && shown_ == model_.position();
    }
    QRegion changed = changedRegion(shown_, model_.position());
    const std::optional<engine::Move> mark =
        highlight_ ? lastMoveShown(model_) : std::optional<engine::Move>();
    // The old mark goes and the new one comes, wherever they are.
    if (mark != marked_) {
        changed += markRegion(shown_, marked_);
        changed += markRegion(model_.position(), mark);
    }
    if (play.picked != played_.picked || play.hint != played_.hint) {
        changed += playRegion(shown_, played_);
        changed += playRegion(model_.position(), play);
    }
    played_ = play;
    shown_ = model_.position();
    marked_ = mark;
    if (glide) {
        startGlide(*glide);
    }
    // Painted now rather than at the next event pass, so the move is on screen during the wait.
    if (!changed.isEmpty()) {
        repaint(changed);
    }
}

std::optional<DiscView::Glide> DiscView::glideOf(const Position& before, const Position& after,
                                                 const BoardModel::Play& play) const {
    // A run going at its pace, or solving a game, shows each step as it comes.
    const BoardModel::Phase phase = model_.phase();
    const bool byHand = phase == BoardModel::Phase::Held || phase == BoardModel::Phase::Ended ||
                        (phase == BoardModel::Phase::Playing && !model_.solving());
    if (!gliding_ || !byHand || !isVisible() || before.discs != after.discs || before.discs <= 0) {
        return std::nullopt;
    }
    if (before == after) {
        // A hint newly given: its disc's outline shows the way.
        if (play.hint && play.hint != played_.hint) {
            const auto& from = after.pegs[play.hint->from - 1];
            const auto& to = after.pegs[play.hint->to - 1];
            if (from[0] >= 1) {
                return Glide{from[from[0]], play.hint->from, from[0],
                             play.hint->to, to[0] + 1,       true};
            }
        }
        return std::nullopt;
    }
    // One move: one peg a disc lower, another a disc higher, the same disc, the rest as it was.
    int fromPeg = 0;
    int toPeg = 0;
    for (int peg = 1; peg <= pegCount; ++peg) {
        const auto& was = before.pegs[peg - 1];
        const auto& now = after.pegs[peg - 1];
        if (now[0] == was[0] - 1 && fromPeg == 0) {
            fromPeg = peg;
        } else if (now[0] == was[0] + 1 && toPeg == 0) {
            toPeg = peg;
        } else if (now[0] != was[0]) {
            return std::nullopt;
        }
    }
    if (fromPeg == 0 || toPeg == 0) {
        return std::nullopt;
    }
    const auto& was = before.pegs[fromPeg - 1];
    const auto& now = after.pegs[toPeg - 1];
    if (was[was[0]] != now[now[0]]) {
        return std::nullopt;
    }
    return Glide{now[now[0]], fromPeg, was[0], toPeg, now[0], false};
}

void DiscView::startGlide(const Glide& glide) {
    glide_ = glide;
    // Any key, wherever it goes, finishes the glide first.
    qApp->installEventFilter(this);
    animation_->start();
    update();
}

void DiscView::finishGlide() {
    if (!glide_) {
        return;
    }
    glide_.reset();
    qApp->removeEventFilter(this);
    animation_->stop();
    // Painted now: the key that finished the glide may bring a display that waits for none.
    repaint();
}

bool DiscView::eventFilter(QObject* watched, QEvent* event) {
    if (glide_ && event->type() == QEvent::KeyPress) {
        finishGlide();
        keyCut_ = true;
        // Until the key has been handled, with whatever display it brings.
        QMetaObject::invokeMethod(
            this, [this] { keyCut_ = false; }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

QRect DiscView::glidePlace(const Layout& parts, double progress) const {
    const Glide& g = *glide_;
    const QRect from = parts.disc(g.fromPeg, g.fromLevel, g.size, shown_.discs);
    const QRect to = parts.disc(g.toPeg, g.toLevel, g.size, shown_.discs);
    // Up clear of the rods, over, and down: the way's length shared out evenly.
    const int lifted = std::max(parts.stepLine.bottom() + 1, parts.rodTop - from.height() - 1);
    const double up = from.top() - lifted;
    const double over = std::abs(to.left() - from.left());
    const double down = to.top() - lifted;
    const double way = (up + over + down) * std::clamp(progress, 0.0, 1.0);
    QRect place = from;
    if (way <= up) {
        place.moveTop(from.top() - static_cast<int>(std::lround(way)));
    } else if (way <= up + over) {
        const int across = static_cast<int>(std::lround(way - up));
        place.moveTopLeft({from.left() + (to.left() > from.left() ? across : -across), lifted});
    } else {
        place.moveTopLeft({to.left(), lifted + static_cast<int>(std::lround(way - up - over))});
    }
    return place;
}

void DiscView::paintDisc(QPainter& painter, const QRect& part, const QRect& disc,
                         const QColor& fill) const {
    // An outline where the disc is tall and wide enough to keep its colour inside it: discs of
    // any colours may lie on each other, and the outline tells them apart.
    // A thin disc, as a hundred make in a small window, takes as much of it as leaves its colour
    // a row.
    const int edge = std::min(colours_.edgeWidth, (std::min(disc.height(), disc.width()) - 1) / 2);
    if (edge > 0) {
        painter.fillRect(part.intersected(disc), colours_.discEdge);
        painter.fillRect(part.intersected(disc.adjusted(edge, edge, -edge, -edge)), fill);
    } else {
        painter.fillRect(part.intersected(disc), fill);
    }
}

void DiscView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens below the step line, clear of what the user is reading.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(layout(shown_.discs).stepLine.bottomLeft());
    // Popped up rather than run in a loop of its own, so that a run goes on under the menu.
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
    }
    menu_->clear();
    menu_->addActions(actions());
    menu_->popup(at);
    if (event->reason() != QContextMenuEvent::Mouse) {
        selectFirstEntry(*menu_);
    }
}

void DiscView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (behind_) {
        behind_ = false;
        shown_ = model_.position();
        marked_ = highlight_ ? lastMoveShown(model_) : std::nullopt;
        update();
    }
}

void DiscView::setHighlight(bool on) {
    if (on == highlight_) {
        return;
    }
    highlight_ = on;
    if (isHidden()) {
        behind_ = true;
        return;
    }
    const std::optional<engine::Move> mark = on ? lastMoveShown(model_) : std::nullopt;
    const QRegion changed = markRegion(shown_, marked_) + markRegion(shown_, mark);
    marked_ = mark;
    // At once, as a display is: the switch may come between two steps of a run.
    repaint(changed);
}

QRegion DiscView::markRegion(const Position& position,
                             const std::optional<engine::Move>& move) const {
    if (!move) {
        return {};
    }
    const Layout parts = layout(position.discs);
    const int level = position.pegs[move->to - 1][0];
    return QRegion(parts.disc(move->to, level, move->disc, position.discs)) +
           parts.marker(move->from) + parts.marker(move->to);
}

void DiscView::paintMark(QPainter& painter, const Layout& parts) const {
    // Drawn whole: the paint event's region clips it to what was asked for.
    const engine::Move& move = *marked_;
    const auto& onto = shown_.pegs[move.to - 1];
    const QColor outline = colours_.marks;
    // The disc is outlined once it has settled.
    if (!glide_ && onto[0] >= 1 && onto[onto[0]] == move.disc) {
        const QRect disc = parts.disc(move.to, onto[0], move.disc, shown_.discs);
        // Thicker than every disc's own edge, and as thick as the disc allows while its colour
        // still shows inside the outline.
        const int side = std::min(colours_.edgeWidth + 2, std::max(1, disc.width() / 4));
        const int edge = disc.height() >= 6 ? colours_.edgeWidth + 1 : disc.height() >= 3 ? 1 : 0;
        painter.fillRect(QRect(disc.left(), disc.top(), side, disc.height()), outline);
        painter.fillRect(QRect(disc.right() - side + 1, disc.top(), side, disc.height()), outline);
        if (edge > 0) {
            painter.fillRect(QRect(disc.left(), disc.top(), disc.width(), edge), outline);
            painter.fillRect(QRect(disc.left(), disc.bottom() - edge + 1, disc.width(), edge),
                             outline);
        }
    }
    // Up where the disc was lifted, down where it was put.
    painter.setPen(outline);
    painter.setBrush(colours_.lastMove);
    for (const auto& [peg, up] : {std::pair{move.from, true}, std::pair{move.to, false}}) {
        const QRect place = parts.marker(peg);
        const int tip = up ? place.top() : place.bottom();
        const int base = up ? place.bottom() : place.top();
        painter.drawPolygon(QPolygon({QPoint(place.center().x(), tip), QPoint(place.left(), base),
                                      QPoint(place.right(), base)}));
    }
}

QRegion DiscView::changedRegion(const Position& before, const Position& after) const {
    if (before.discs != after.discs) {
        return rect();
    }
    const Layout parts = layout(after.discs);
    // A glyph may reach a pixel past its line's box, as the bar of a T does.
    const auto withOverhang = [](QRect line) { return line.adjusted(-margin, 0, margin, 0); };
    QRegion changed;
    if (before.steps != after.steps) {
        changed += withOverhang(parts.stepLine);
    }
    if (before.closed != after.closed) {
        changed += withOverhang(parts.closingLine);
    }
    for (int peg = 1; peg <= pegCount; ++peg) {
        const auto& was = before.pegs[peg - 1];
        const auto& now = after.pegs[peg - 1];
        // One rectangle a peg, from its lowest changed level to its highest and as wide as the
        // largest disc that changed, which covers the smaller: a move changes one place, and a
        // jump gets a handful of rectangles rather than one for every disc.
        int lowest = 0;
        int highest = 0;
        int largest = 0;
        const int top = std::max(was[0], now[0]);
        for (int level = 1; level <= top; ++level) {
            if (was[level] != now[level]) {
                lowest = lowest == 0 ? level : lowest;
                highest = level;
                largest = std::max<int>({largest, was[level], now[level]});
            }
        }
        if (lowest > 0) {
            changed += parts.disc(peg, lowest, largest, after.discs)
                           .united(parts.disc(peg, highest, largest, after.discs));
        }
    }
    return changed;
}

void DiscView::paintEvent(QPaintEvent* event) {
    // The parts asked for, not their bounding rectangle: a step asks for the step line at the top
    // and a disc or two far below it, and every disc between would be filled in vain.
    const QRegion& asked = event->region();
    const Layout parts = layout(shown_.discs);
    QPainter painter(this);
    painter.fillRect(asked.boundingRect(), colours_.background);
    painter.setPen(colours_.text);
    const int ascent = fontMetrics().ascent();
    if (shown_.discs > 0 && asked.intersects(parts.stepLine)) {
        painter.drawText(parts.stepLine.left(), parts.stepLine.top() + ascent,
                         stepLabel_ + QString::number(shown_.steps));
    }
    if (shown_.closed && asked.intersects(parts.closingLine)) {
        painter.drawText(parts.closingLine.left(), parts.closingLine.top() + ascent, closingLine_);
    }
    if (asked.intersects(parts.base)) {
        painter.fillRect(parts.base, colours_.rods);
    }
    const auto& colours = discColours_;
    // The disc on its way is drawn where it has got to, not where it will settle.
    const std::optional<QRect> gliding =
        glide_ ? std::optional(glidePlace(parts, animation_->currentValue().toDouble()))
               : std::nullopt;
    for (int peg = 1; peg <= pegCount; ++peg) {
        const QRect rod = parts.rod(peg);
        const auto& levels = shown_.pegs[peg - 1];
        // Each part asked for gets the rod and the discs of the levels it meets; the parts of a
        // region never overlap.
        for (const QRect& part : asked) {
            const int left = (peg - 1) * parts.columnWidth;
            if (part.left() >= left + parts.columnWidth || part.right() < left) {
                continue;
            }
            if (part.intersects(rod)) {
                painter.fillRect(part.intersected(rod), colours_.rods);
            }
            const int highest = std::min<int>(parts.levelAt(part.top()), levels[0]);
            for (int level = std::max(parts.levelAt(part.bottom()), 1); level <= highest; ++level) {
                if (glide_ && !glide_->hint && peg == glide_->toPeg && level == glide_->toLevel) {
                    continue;
                }
                paintDisc(painter, part, parts.disc(peg, level, levels[level], shown_.discs),
                          colours[levels[level]]);
            }
        }
    }
    if (gliding && glide_->hint) {
        painter.setPen(QPen(colours_.marks, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(gliding->adjusted(0, 0, -1, -1));
    } else if (gliding) {
        for (const QRect& part : asked) {
            paintDisc(painter, part, *gliding, colours[glide_->size]);
        }
    }
    if (marked_) {
        paintMark(painter, parts);
    }
    paintPlay(painter, parts);
}

std::int16_t DiscView::pegAt(int x) const {
    const int column = std::max(1, width() / pegCount);
    return static_cast<std::int16_t>(std::clamp(x / column + 1, 1, pegCount));
}

void DiscView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedPeg_ = pegAt(event->position().toPoint().x());
    }
    QWidget::mousePressEvent(event);
}

void DiscView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressedPeg_ != 0) {
        const std::int16_t released = pegAt(event->position().toPoint().x());
        if (released == pressedPeg_) {
            emit pegClicked(released);
        } else {
            emit discDragged(pressedPeg_, released);
        }
        pressedPeg_ = 0;
    }
    QWidget::mouseReleaseEvent(event);
}

QRegion DiscView::playRegion(const Position& position, const BoardModel::Play& play) const {
    const Layout parts = layout(position.discs);
    QRegion region;
    // The whole column above the floor: the top disc of the peg may be anywhere in it.
    const auto column = [&parts](int peg) {
        return QRect((peg - 1) * parts.columnWidth, parts.rodTop, parts.columnWidth,
                     parts.floor - parts.rodTop);
    };
    if (play.picked) {
        region += column(*play.picked);
    }
    if (play.hint) {
        region += column(play.hint->from);
        region += column(play.hint->to);
    }
    return region;
}

void DiscView::paintPlay(QPainter& painter, const Layout& parts) const {
    // The peg picked: its top disc framed, and an arrowhead up, as a disc to be lifted.
    // A hint: the same on the peg to take from, and an arrowhead down on the peg to put on.
    const auto lift = [&](std::int16_t peg, bool up) {
        const auto& levels = shown_.pegs[static_cast<std::size_t>(peg - 1)];
        if (up && levels[0] >= 1) {
            const QRect disc = parts.disc(peg, levels[0], levels[levels[0]], shown_.discs);
            painter.setPen(QPen(colours_.marks, 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(disc.adjusted(0, 0, -1, -1));
        }
        const QRect place = parts.marker(peg);
        const int tip = up ? place.top() : place.bottom();
        const int base = up ? place.bottom() : place.top();
        painter.setPen(colours_.marks);
        painter.setBrush(colours_.pickFill);
        painter.drawPolygon(QPolygon({QPoint(place.center().x(), tip), QPoint(place.left(), base),
                                      QPoint(place.right(), base)}));
    };
    if (played_.picked) {
        lift(*played_.picked, true);
    }
    if (played_.hint) {
        lift(played_.hint->from, true);
        lift(played_.hint->to, false);
    }
}

}  // namespace hanoi4::window
