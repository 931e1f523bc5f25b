// Sets up any position on the board by keys, the mouse or the clipboard, and starts a game from it.
#include "setup_mode.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "game_files.h"
#include "window/board/disc_view.h"
#include "window/run/run_control.h"

namespace hanoi4::window {
namespace {

using Command = RunControl::Command;

std::vector<int> pegsOf(const engine::Position& position) {
    std::vector<int> pegs;
    for (int disc = 1; disc <= position.discs(); ++disc) {
        pegs.push_back(position.pegOf(disc));
    }
    return pegs;
}

}  // namespace

SetupMode::SetupMode(const Window& window)
    : QObject(window.window),
      window_(*window.window),
      run_(*window.run),
      discs_(*window.discs),
      discView_(*window.discView),
      numbers_(*window.numbers),
      files_(*window.files),
      discCount_(window.discCount) {
    const auto entry = [this](const QString& text, QKeySequence key) {
        auto* action = new QAction(text, &window_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    //: Board menu: put any disc on any peg, then start a game from there.
    setUp_ = entry(tr("Set up a position"), Qt::CTRL | Qt::Key_U);
    //: Board menu: put the position shown on the clipboard as text, such as 1:3 2:2,1 3: 4:.
    copy_ = entry(tr("Copy position"), Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    //: Board menu: set up the position written on the clipboard, such as 1:3 2:2,1 3: 4:.
    paste_ = entry(tr("Paste position"), QKeySequence::Paste);
    connect(setUp_, &QAction::triggered, this, &SetupMode::begin);
    connect(copy_, &QAction::triggered, this, [this] {
        if (const QString text = copyText(); !text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
        }
    });
    connect(paste_, &QAction::triggered, this,
            [this] { paste(QGuiApplication::clipboard()->text()); });
    auto* between = new QAction(&window_);
    between->setSeparator(true);
    for (QWidget* board : {static_cast<QWidget*>(&discView_), &numbers_}) {
        board->addActions({between, setUp_, copy_, paste_});
        // Installed after the board's keys, so that it sees each key first.
        board->installEventFilter(this);
    }
    connect(&run_.model(), &BoardModel::displayChanged, this, [this] {
        // Anything else shown, a run or a game opened, ends setting up.
        if (active() && !showing_) {
            leave();
        }
    });
    connect(&run_, &RunControl::abilitiesChanged, this, &SetupMode::enable);
    enable();
}

void SetupMode::enable() {
    const bool free = !run_.running() && !run_.ended();
    setUp_->setEnabled(free);
    paste_->setEnabled(free);
}

void SetupMode::begin() {
    if (active() || run_.running() || run_.ended()) {
        return;
    }
    const std::optional<int> discs = discCount_();
    if (!discs) {
        return;
    }
    before_ = run_.saved();
    discsBefore_ = discs_.text();
    const auto shown = engine::positionOf(run_.state());
    const auto* here = std::get_if<engine::Position>(&shown);
    position_ = here != nullptr && here->discs() == *discs && run_.model().position().discs > 0
                    ? *here
                    : engine::Position::tower(*discs);
    chosen_ = 1;
    files_.setKeeping(false);
    show();
    //: Said to screen readers as setting up a position begins.
    emit said(
        tr("Setting up a position. Up and Down choose a disc, 1 to 4 put it on a peg, "
           "Return starts the game, Escape leaves the board as it was."));
    choose(1);
}

void SetupMode::choose(int disc) {
    if (!active()) {
        return;
    }
    chosen_ = std::clamp(disc, 1, position_->discs());
    showing_ = true;
    run_.command(Command::Drop{});
    run_.command(Command::Pick{static_cast<std::int16_t>(position_->pegOf(chosen_))});
    showing_ = false;
    //: Said to screen readers: %1 is a disc's size, %2 the peg it stands on.
    emit said(tr("Disc %1 chosen, on peg %2.").arg(chosen_).arg(position_->pegOf(chosen_)));
}

void SetupMode::place(int peg) {
    if (!active() || peg < 1 || peg > engine::pegCount) {
        return;
    }
    std::vector<int> pegs = pegsOf(*position_);
    pegs[static_cast<std::size_t>(chosen_ - 1)] = peg;
    position_ = engine::Position::fromPegs(pegs);
    show();
    showing_ = true;
    run_.command(Command::Pick{static_cast<std::int16_t>(peg)});
    showing_ = false;
    //: Said to screen readers: %1 is a disc's size, %2 the peg it was put on.
    emit said(tr("Disc %1 put on peg %2.").arg(chosen_).arg(peg));
}

bool SetupMode::paste(const QString& text) {
    if (run_.running() || run_.ended()) {
        return false;
    }
    const auto read = engine::parsePosition(text.simplified().toStdString());
    const auto* pasted = std::get_if<engine::Position>(&read);
    if (pasted == nullptr) {
        QMessageBox::warning(
            &window_, window_.windowTitle(),
            //: A paste that holds no position; the example is the form a position is written in.
            tr("The clipboard holds no position. A position is written as 1:6,5,4,3 2:2 3:1 4: "
               "(each peg, a colon, and its discs from the bottom up)."));
        return false;
    }
    if (!active()) {
        before_ = run_.saved();
        discsBefore_ = discs_.text();
        files_.setKeeping(false);
    }
    position_ = *pasted;
    chosen_ = 1;
    discs_.setText(QString::number(pasted->discs()));
    show();
    //: Said to screen readers: %1 is the position pasted, in its text form.
    emit said(tr("Position set up from the clipboard: %1.")
                  .arg(QString::fromStdString(engine::formatPosition(*position_))));
    choose(1);
    return true;
}

QString SetupMode::copyText() const {
    if (active()) {
        return QString::fromStdString(engine::formatPosition(*position_));
    }
    if (run_.model().position().discs == 0) {
        return {};
    }
    const auto shown = engine::positionOf(run_.state());
    const auto* here = std::get_if<engine::Position>(&shown);
    return here == nullptr ? QString() : QString::fromStdString(engine::formatPosition(*here));
}

void SetupMode::finish() {
    if (!active()) {
        return;
    }
    const engine::Position start = *position_;
    leave();
    // Shown again as the game's start, now that the game is kept after each move.
    run_.open(rules::GameRecord{start, {}, 0});
    //: Said to screen readers as a game starts from the position set up.
    emit said(tr("The game starts from the position set up."));
}

void SetupMode::cancel() {
    if (!active()) {
        return;
    }
    leave();
    showing_ = true;
    before_ ? run_.open(*before_) : run_.clear();
    showing_ = false;
    discs_.setText(discsBefore_);
    //: Said to screen readers when setting up is left with Escape.
    emit said(tr("The board is as it was."));
}

void SetupMode::leave() {
    position_.reset();
    files_.setKeeping(true);
}

void SetupMode::show() {
    showing_ = true;
    run_.open(rules::GameRecord{*position_, {}, 0});
    showing_ = false;
}

bool SetupMode::key(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
        switch (key) {
            case Qt::Key_Up:
                choose(chosen_ - 1);
                return true;
            case Qt::Key_Down:
                choose(chosen_ + 1);
                return true;
            case Qt::Key_1:
            case Qt::Key_2:
            case Qt::Key_3:
            case Qt::Key_4:
                place(key - Qt::Key_0);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                finish();
                return true;
            case Qt::Key_Escape:
                cancel();
                return true;
            default:
                break;
        }
    }
    return false;
}

bool SetupMode::eventFilter(QObject* watched, QEvent* event) {
    const bool board = watched == &discView_ || watched == &numbers_;
    if (!board || !active()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The run's and the game's keys wait while a position is set up; the menu's own
            // entries for setting up, copying and pasting keep theirs.
            auto* press = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(press->keyCombination());
            if (pressed != copy_->shortcut() && pressed != paste_->shortcut() &&
                press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab) {
                event->accept();
                return true;
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* press = static_cast<QKeyEvent*>(event);
            if (key(press->key(), press->modifiers())) {
                return true;
            }
            // Tab and the menu's keys go on; the others do nothing while setting up.
            return press->key() != Qt::Key_Tab && press->key() != Qt::Key_Backtab &&
                   press->key() != Qt::Key_Menu && !(press->key() == Qt::Key_F10);
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
                return false;
            }
            if (watched == &discView_) {
                mouse(event);
            }
            return true;
        default:
            return QObject::eventFilter(watched, event);
    }
}

void SetupMode::mouse(QEvent* event) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const BoardModel::Position& shown = run_.model().position();
    const DiscView::Layout parts = discView_.layout(shown.discs);
    const int peg = std::clamp(at.x() / std::max(parts.columnWidth, 1) + 1, 1, engine::pegCount);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto& column = shown.pegs[static_cast<std::size_t>(peg - 1)];
        const int level = parts.levelAt(at.y());
        pressedPeg_ = peg;
        pressedDisc_ =
            level >= 1 && level <= column[0] ? column[static_cast<std::size_t>(level)] : 0;
        return;
    }
    if (event->type() != QEvent::MouseButtonRelease || pressedPeg_ == 0) {
        return;
    }
    // A disc clicked is chosen, and dragged to another peg is put there; a click beside the
    // discs puts the disc chosen on that peg.
    if (pressedDisc_ != 0) {
        choose(pressedDisc_);
        if (peg != pressedPeg_) {
            place(peg);
        }
    } else if (peg == pressedPeg_) {
        place(peg);
    }
    pressedPeg_ = 0;
    pressedDisc_ = 0;
}

}  // namespace hanoi4::window
