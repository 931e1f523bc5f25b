#include "window/board/surface_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "window/board/board_keys.h"
#include "window/board/last_move.h"

namespace hanoi4::window {

using platform::TextSurface;

SurfaceView::SurfaceView(const BoardModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Clicking selects text, and keyboard users reach the board's menu with Tab.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // The margins show the window's background, where a focus ring covers no text.
    setViewportMargins(textMargin, textMargin, 0, textMargin);
    drawn_.resize(platform::reservedLines);
    connect(&model_, &BoardModel::displayChanged, this, &SurfaceView::refresh);
    connect(&model_, &BoardModel::playChanged, this, &SurfaceView::refresh);
    // The pick is marked only in some phases: a phase left takes its mark away at once.
    connect(&model_, &BoardModel::phaseChanged, this, &SurfaceView::refresh);
    // A selection belongs to the run it was made in.
    connect(&model_, &BoardModel::runStarted, this, [this] { setSelection(0, 0); });
}

void SurfaceView::refresh() {
    if (isHidden()) {
        behind_ = true;
        return;
    }
    const auto lines = model_.printout().lines();
    const std::size_t before = drawnCount_;
    const int countBefore = characterCount();
    const TextPlace anchorAt = placeOf(anchor_);
    const TextPlace cursorAt = placeOf(cursor_);
    if (drawn_.size() < lines.size()) {
        drawn_.resize(lines.size());
    }
    QRegion changed;
    for (std::size_t i = 0; i < std::max(before, lines.size()); ++i) {
        if (i >= lines.size()) {
            changed += lineRect(i);  // a line that is no longer there
        } else if (i >= before || drawn_[i] != lines[i]) {
            drawn_[i] = lines[i];
            changed += lineRect(i);
        }
    }
    drawnCount_ = lines.size();
    if (drawnCount_ != before) {
        updateScrollRange();
        // A run of another count needs another size to fill the view.
        if (filling_) {
            applyFont();
            changed = viewport()->rect();
        }
    }
    // The lines of the old mark and of the new one are painted again too.
    if (Mark mark = markedCells(); mark != marked_) {
        for (const Mark& cells : {marked_, mark}) {
            for (const Cell& cell : cells.value_or(std::array<Cell, 2>{})) {
                changed += lineRect(cell.line);
            }
        }
        marked_ = mark;
    }
    if (const std::optional<Cell> picked = pickedCell(); picked != picked_) {
        for (const std::optional<Cell>& cell : {picked_, picked}) {
            if (cell) {
                changed += lineRect(cell->line);
            }
        }
        picked_ = picked;
    }
    if (!changed.isEmpty()) {
        if (selectionStart() != selectionEnd()) {
            // A line that changed length moves the selection's place in every line after it.
            changed = viewport()->rect();
        }
        // A selection that reached the end of the text reaches the end of the new one, so that
        // Select All stays all; the rest, and the caret, keep their rows and columns.
        const int count = characterCount();
        const auto kept = [&](int offset, TextPlace at) {
            return countBefore > 0 && offset == countBefore ? count : offsetOf(at);
        };
        setSelection(kept(anchor_, anchorAt), kept(cursor_, cursorAt));
    }
    viewport()->repaint(changed);
}

void SurfaceView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (behind_) {
        behind_ = false;
        refresh();
    }
}

void SurfaceView::setHighlight(bool on) {
    if (on == highlight_) {
        return;
    }
    highlight_ = on;
    if (isHidden()) {
        behind_ = true;
    } else {
        refresh();
    }
}

void SurfaceView::setColours(const ColourScheme& scheme) {
    colours_ = scheme;
    viewport()->update();
}

SurfaceView::Mark SurfaceView::markedCells() const {
    const std::optional<engine::Move> move = highlight_ ? lastMoveShown(model_) : std::nullopt;
    if (!move) {
        return std::nullopt;
    }
    const BoardModel::Position& shown = model_.position();
    // The first line is the step line, then one a level from the top one down.
    const auto lineOf = [&](int level) {
        return static_cast<std::size_t>(1 + shown.discs - level);
    };
    const int toLevel = shown.pegs[move->to - 1][0];
    const int fromLevel = shown.pegs[move->from - 1][0] + 1;
    return std::array{Cell{lineOf(fromLevel), move->from}, Cell{lineOf(toLevel), move->to}};
}

std::optional<SurfaceView::Cell> SurfaceView::pickedCell() const {
    const auto& picked = model_.play().picked;
    const BoardModel::Phase phase = model_.phase();
    if ((phase != BoardModel::Phase::Playing && phase != BoardModel::Phase::SettingUp) || !picked) {
        return std::nullopt;
    }
    const BoardModel::Position& shown = model_.position();
    // The top disc of the peg, or its bottom place when it has none.
    const int level = std::max<int>(1, shown.pegs[static_cast<std::size_t>(*picked - 1)][0]);
    return Cell{static_cast<std::size_t>(1 + shown.discs - level), *picked};
}

QRect SurfaceView::cellRect(const Cell& cell) const {
    if (cell.line >= drawnCount_) {
        return {};
    }
    // The peg's number is the line's peg-th word.
    const QString text = lineText(drawn_[cell.line]);
    int start = 0;
    int end = 0;
    for (int word = 0; word < cell.peg; ++word) {
        start = end;
        while (start < text.size() && text[start] == QLatin1Char(' ')) {
            ++start;
        }
        end = start;
        while (end < text.size() && text[end] != QLatin1Char(' ')) {
            ++end;
        }
    }
    if (start == end) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    const int room = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const int left = metrics.horizontalAdvance(text.left(start)) - room;
    const int right = metrics.horizontalAdvance(text.left(end)) + room;
    const QRect line = lineRect(cell.line);
    return {left, line.top(), right - left, line.height()};
}

void SurfaceView::drawMark(QPainter& painter, std::size_t line) const {
    // The peg picked in a game: a dashed frame, which tells it from the last move's.
    if (picked_ && picked_->line == line) {
        painter.setPen(QPen(colours_.marks, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cellRect(*picked_).adjusted(0, 0, -1, -1));
    }
    if (!marked_) {
        return;
    }
    constexpr int thickness = 2;
    for (const Cell& cell : *marked_) {
        if (cell.line != line) {
            continue;
        }
        // A frame rather than a fill, so that the number keeps its own colours.
        const QRect frame = cellRect(cell);
        painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), thickness),
                         colours_.lastMove);
        painter.fillRect(
            QRect(frame.left(), frame.bottom() - thickness + 1, frame.width(), thickness),
            colours_.lastMove);
        painter.fillRect(QRect(frame.left(), frame.top(), thickness, frame.height()),
                         colours_.lastMove);
        painter.fillRect(
            QRect(frame.right() - thickness + 1, frame.top(), thickness, frame.height()),
            colours_.lastMove);
    }
}

QString SurfaceView::text() const {
    QString all;
    for (const std::string& line : lines()) {
        all += lineText(line);
        all += QLatin1Char('\n');
    }
    return all;
}

int SurfaceView::characterCount() const noexcept {
    int count = 0;
    for (const std::string& line : lines()) {
        count += lineLength(line) + 1;
    }
    return count;
}

SurfaceView::TextPlace SurfaceView::placeOf(int offset) const noexcept {
    TextPlace place;
    for (; place.row < drawnCount_; ++place.row) {
        const int length = lineLength(drawn_[place.row]);
        if (offset <= length) {
            place.column = offset;
            return place;
        }
        offset -= length + 1;
    }
    return {drawnCount_, 0};
}

int SurfaceView::offsetOf(TextPlace place) const noexcept {
    int offset = 0;
    for (std::size_t row = 0; row < place.row && row < drawnCount_; ++row) {
        offset += lineLength(drawn_[row]) + 1;
    }
    return place.row < drawnCount_ ? offset + std::min(place.column, lineLength(drawn_[place.row]))
                                   : offset;
}

void SurfaceView::moveCaretTo(std::size_t row, bool extend) {
    if (drawnCount_ == 0) {
        return;
    }
    row = std::min(row, drawnCount_ - 1);
    const int at = offsetOf({row, 0});
    setSelection(extend ? anchor_ : at, at);
    // Scrolled as little as keeps the row whole in the view.
    const QRect place = lineRect(row);
    QScrollBar* bar = verticalScrollBar();
    if (place.top() < 0) {
        bar->setValue(bar->value() + place.top());
    } else if (place.bottom() >= viewport()->height()) {
        bar->setValue(bar->value() + place.bottom() - viewport()->height() + 1);
    }
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, cursor_);
        QAccessible::updateAccessibility(&event);
    }
}

void SurfaceView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();  // the caret shows while the board has the keys
}

void SurfaceView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

int SurfaceView::offsetAt(QPoint point) const {
    const QFontMetrics metrics = fontMetrics();
    const int y = point.y() + verticalScrollBar()->value();
    if (y < 0) {
        return 0;
    }
    const auto line = static_cast<std::size_t>(y / metrics.lineSpacing());
    if (line >= drawnCount_) {
        return characterCount();
    }
    int offset = 0;
    for (std::size_t i = 0; i < line; ++i) {
        offset += lineLength(drawn_[i]) + 1;
    }
    const QString text = lineText(drawn_[line]);
    // The nearest place between two characters, judged at each character's middle.
    for (int column = 0; column < text.size(); ++column) {
        const int left = metrics.horizontalAdvance(text.left(column));
        const int right = metrics.horizontalAdvance(text.left(column + 1));
        if (point.x() < (left + right) / 2) {
            return offset + column;
        }
    }
    return offset + static_cast<int>(text.size());
}

QRect SurfaceView::characterRect(int offset) const {
    if (offset < 0) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    for (std::size_t line = 0; line < drawnCount_; ++line) {
        const int length = lineLength(drawn_[line]);
        if (offset <= length) {
            const QString text = lineText(drawn_[line]);
            const int x = metrics.horizontalAdvance(text.left(offset));
            // Up to where the next character starts, as offsetAt() counts: advances are fractional,
            // and a character's own advance rounds apart from the text's.
            const int width = offset < length ? metrics.horizontalAdvance(text.left(offset + 1)) - x
                                              : metrics.horizontalAdvance(QLatin1Char(' '));
            return {x, lineRect(line).top(), width, metrics.height()};
        }
        offset -= length + 1;
    }
    return {};
}

QPoint SurfaceView::menuPlace(int menuWidth) const {
    // Menus open at the top of the line below the one they follow, which a letter's descent may
    // reach into but no text of that line does.
    const int lineHeight = fontMetrics().lineSpacing();
    const QRect end = characterRect(std::max(selectionEnd() - 1, 0));
    if (selectionStart() != selectionEnd() && viewport()->rect().intersects(end)) {
        return viewport()->mapToGlobal(QPoint(end.right(), end.top() + lineHeight));
    }
    // Beside the grid rather than over it: right of its widest line, or as little left of it as
    // keeps the menu in the view.
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const std::string& line : lines()) {
        widest = std::max(widest, metrics.horizontalAdvance(lineText(line)));
    }
    const int left = std::max(0, std::min(widest, viewport()->width() - menuWidth));
    const int belowStepLine = std::max(0, lineRect(0).top() + lineHeight);
    return viewport()->mapToGlobal(QPoint(left, belowStepLine));
}

void SurfaceView::setSelection(int anchor, int cursor) {
    const int count = characterCount();
    anchor = std::clamp(anchor, 0, count);
    cursor = std::clamp(cursor, 0, count);
    if (anchor == anchor_ && cursor == cursor_) {
        return;
    }
    anchor_ = anchor;
    cursor_ = cursor;
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
        QAccessible::updateAccessibility(&event);
    }
}

QString SurfaceView::selectedText() const {
    const int start = std::min(selectionStart(), characterCount());
    const int end = std::min(selectionEnd(), characterCount());
    return text().mid(start, end - start);
}

void SurfaceView::selectAll() {
    setSelection(0, characterCount());
}

void SurfaceView::copy() const {
    if (const QString selected = selectedText(); !selected.isEmpty()) {
        QGuiApplication::clipboard()->setText(selected);
    }
}

void SurfaceView::offerSelection() const {
    // X11 hands what the mouse selected to a middle click in any other window.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (const QString selected = selectedText();
        clipboard->supportsSelection() && !selected.isEmpty()) {
        clipboard->setText(selected, QClipboard::Selection);
    }
}

QRect SurfaceView::lineRect(std::size_t line) const {
    const int lineHeight = fontMetrics().lineSpacing();
    const int top = static_cast<int>(line) * lineHeight - verticalScrollBar()->value();
    return {0, top, viewport()->width(), lineHeight};
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int lineHeight = fontMetrics().lineSpacing();
    const int offset = verticalScrollBar()->value();
    // Only the lines that meet the area to paint are drawn; a tall board may have a hundred.
    const auto first =
        static_cast<std::size_t>(std::max(0, (event->rect().top() + offset) / lineHeight));
    const auto last =
        static_cast<std::size_t>(std::max(0, (event->rect().bottom() + offset) / lineHeight));
    int lineStart = 0;
    for (std::size_t i = 0; i < first && i < drawnCount_; ++i) {
        lineStart += lineLength(drawn_[i]) + 1;
    }
    for (std::size_t i = first; i <= last && i < drawnCount_; ++i) {
        if (event->region().intersects(lineRect(i))) {
            drawLine(painter, i, lineStart);
            drawMark(painter, i);
        }
        lineStart += lineLength(drawn_[i]) + 1;
    }
    if (hasFocus()) {
        const QRect caret = characterRect(cursor_);
        painter.fillRect(QRect(caret.left(), caret.top(), 1, caret.height()),
                         palette().color(QPalette::WindowText));
    }
}

void SurfaceView::drawLine(QPainter& painter, std::size_t line, int lineStart) const {
    const QFontMetrics metrics = fontMetrics();
    const QRect rect = lineRect(line);
    const int baseline = rect.top() + metrics.ascent();
    const QString text = lineText(drawn_[line]);
    // The selected part of this line, its newline counted as one character past the end.
    const int from = std::clamp(selectionStart() - lineStart, 0, static_cast<int>(text.size()) + 1);
    const int to = std::clamp(selectionEnd() - lineStart, 0, static_cast<int>(text.size()) + 1);
    if (from == to) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(0, baseline, text);
        return;
    }
    const int left = metrics.horizontalAdvance(text.left(from));
    const int right = to > text.size() ? rect.width() : metrics.horizontalAdvance(text.left(to));
    painter.fillRect(QRect(left, rect.top(), right - left, rect.height()),
                     palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(0, baseline, text.left(from));
    painter.drawText(metrics.horizontalAdvance(text.left(to)), baseline, text.mid(to));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(left, baseline, text.mid(from, to - from));
}

void SurfaceView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (filling_) {
        applyFont();
    }
    updateScrollRange();
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int at = offsetAt(event->position().toPoint());
        setSelection(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        setSelection(anchor_, offsetAt(event->position().toPoint()));
    }
}

void SurfaceView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        offerSelection();
        // A click picks the peg of the number under it; a drag only selects.
        if (selectionStart() == selectionEnd()) {
            if (const auto peg = pegAt(offsetAt(event->position().toPoint()))) {
                emit pegClicked(*peg);
            }
        }
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

std::optional<std::int16_t> SurfaceView::pegAt(int offset) const {
    const BoardModel::Position& shown = model_.position();
    const QString all = text();
    const int lineStart = static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
    const int row = static_cast<int>(all.left(lineStart).count(QLatin1Char('\n')));
    // The step line comes first, then one row a level.
    if (row < 1 || row > shown.discs || offset >= all.size()) {
        return std::nullopt;
    }
    const int lineEnd = static_cast<int>(all.indexOf(QLatin1Char('\n'), lineStart));
    // Each number owns its sign space before it and the two spaces after it.
    std::int16_t peg = 0;
    for (int at = lineStart; at < lineEnd && peg < 4; ++at) {
        if (all[at] != QLatin1Char(' ') && (at == lineStart || all[at - 1] == QLatin1Char(' '))) {
            ++peg;
            int end = at;
            while (end < lineEnd && all[end] != QLatin1Char(' ')) {
                ++end;
            }
            if (offset >= at - 1 && offset <= end + 1) {
                return peg;
            }
        }
    }
    return std::nullopt;
}

void SurfaceView::setZoom(int zoom) {
    QFont larger = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    const double base = larger.pointSizeF();
    // A font sized in pixels has no size in points to keep readable.
    const int lowest =
        base > 0 ? std::clamp(static_cast<int>(std::ceil(minBoardPointSize - base)), minZoom, 0)
                 : minZoom;
    zoom = std::clamp(zoom, lowest, maxZoom);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    applyFont();
    emit zoomChanged(zoom_);
}

void SurfaceView::setFilling(bool on) {
    if (on != filling_) {
        filling_ = on;
        applyFont();
    }
}

void SurfaceView::applyFont() {
    QFont font = parentWidget() != nullptr ? parentWidget()->font() : QFont();
    const double zoomed = font.pointSizeF() + zoom_;
    if (!filling_ || zoomed <= 0 || drawnCount_ == 0) {
        font.setPointSizeF(zoomed);
    } else {
        // The largest whole size, from the zoomed one up, at which every line fits the view.
        const auto fits = [&](double size) {
            QFont tried = font;
            tried.setPointSizeF(size);
            const QFontMetrics metrics(tried);
            int widest = 0;
            for (const std::string& line : lines()) {
                widest = std::max(widest, metrics.horizontalAdvance(lineText(line)));
            }
            return metrics.lineSpacing() * static_cast<int>(drawnCount_) <= viewport()->height() &&
                   widest <= viewport()->width();
        };
        double low = zoomed;
        double high = std::max(zoomed, 400.0);
        while (high - low > 0.5) {
            const double middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        font.setPointSizeF(std::max(zoomed, std::floor(low)));
    }
    if (font != this->font()) {
        setFont(font);
        updateScrollRange();
        viewport()->update();
    }
}

void SurfaceView::wheelEvent(QWheelEvent* event) {
    // Ctrl and the wheel zoom, as in text views; the wheel alone scrolls.
    if (event->modifiers() & Qt::ControlModifier) {
        const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
        setZoom(zoom_ + notches);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void SurfaceView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::ZoomIn) ||
               (event->modifiers() & Qt::ControlModifier &&
                (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal))) {
        // The standard key is Ctrl+"+" without Shift, but "+" shares a key with "=" on many
        // keyboards: there Ctrl+"+" comes with Shift, as "+" or as "=", and many leave Shift out.
        setZoom(zoom_ + 1);
    } else if (event->matches(QKeySequence::ZoomOut)) {
        setZoom(zoom_ - 1);
    } else if (event->modifiers() & Qt::ControlModifier && event->key() == Qt::Key_0) {
        setZoom(0);
    } else if (const auto row = caretRow(*event)) {
        moveCaretTo(*row, (event->modifiers() & Qt::ShiftModifier) != 0);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

std::optional<std::size_t> SurfaceView::caretRow(const QKeyEvent& event) const {
    // Ctrl with these keys moves over the run, and the keypad's keys are the screen reader's.
    if ((event.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier || drawnCount_ == 0) {
        return std::nullopt;
    }
    const std::size_t row = placeOf(cursor_).row;
    const auto page =
        static_cast<std::size_t>(std::max(1, viewport()->height() / fontMetrics().lineSpacing()));
    switch (event.key()) {
        case Qt::Key_Up:
            return row > 0 ? row - 1 : 0;
        case Qt::Key_Down:
            return row + 1;
        case Qt::Key_PageUp:
            return row > page ? row - page : 0;
        case Qt::Key_PageDown:
            return row + page;
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return drawnCount_ - 1;
        default:
            return std::nullopt;
    }
}

void SurfaceView::contextMenuEvent(QContextMenuEvent* event) {
    // Made anew at every opening, as the selection and the window's entries may have changed.
    if (menu_ == nullptr) {
        menu_ = new QMenu(this);
    }
    menu_->clear();
    QAction* copyAction = menu_->addAction(tr("&Copy"), this, &SurfaceView::copy);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selectionStart() != selectionEnd());
    menu_->addAction(tr("Select &All"), this, &SurfaceView::selectAll)
        ->setShortcut(QKeySequence::SelectAll);
    // Whatever the window adds to the board (its views and methods) follows the editing entries.
    if (!actions().isEmpty()) {
        menu_->addSeparator();
        menu_->addActions(actions());
    }
    // Popped up rather than run in a loop of its own, so that a run goes on under the menu.
    menu_->popup(event->reason() == QContextMenuEvent::Mouse
                     ? event->globalPos()
                     : menuPlace(menu_->sizeHint().width()));
    if (event->reason() != QContextMenuEvent::Mouse) {
        selectFirstEntry(*menu_);
    }
}

void SurfaceView::updateScrollRange() {
    const int lineHeight = fontMetrics().lineSpacing();
    const int textHeight = static_cast<int>(drawnCount_) * lineHeight;
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(lineHeight);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, textHeight - viewport()->height()));
}

}  // namespace hanoi4::window
