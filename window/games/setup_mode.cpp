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

#include "window/board/disc_view.h"
#include "window/run/run_control.h"

namespace hanoi4::window {
namespace {

using Command = RunControl::Command;

// What is wrong with a text that names no position, in the user's language.
QString problemText(const engine::PositionProblem& problem) {
    switch (problem.error) {
        case engine::PositionError::Malformed:
            if (!problem.near.empty()) {
                //: A paste refused: %1 is the part of the text that is not written as a
                //: position is.
                return SetupMode::tr("\u201c%1\u201d does not fit that form.")
                    .arg(QString::fromStdString(problem.near));
            }
            if (problem.peg <= 1) {
                //: A paste refused: the clipboard holds no text, or only spaces.
                return SetupMode::tr("The clipboard is empty.");
            }
            //: A paste refused: the text ends before the group of peg %1.
            return SetupMode::tr("The group of peg %1 is missing.").arg(problem.peg);
        case engine::PositionError::NoDiscs:
            //: A paste refused: every peg's group is empty.
            return SetupMode::tr("It names no disc.");
        case engine::PositionError::TooManyDiscs:
            //: A paste refused: %1 is the most discs a position may hold.
            return SetupMode::tr("A position holds at most %1 discs.").arg(engine::maxDiscs);
        case engine::PositionError::DiscTwice:
            //: A paste refused: disc %1 (its size) is named on two pegs, or twice on one.
            return SetupMode::tr("Disc %1 is named twice.").arg(problem.disc);
        case engine::PositionError::DiscMissing:
            if (problem.disc < 1) {
                //: A paste refused: disc 0 is named, though the discs are numbered from 1.
                return SetupMode::tr("There is no disc %1: the discs are numbered from 1.")
                    .arg(problem.disc);
            }
            //: A paste refused: disc %1 (its size) is on no peg, though a larger one is named.
            return SetupMode::tr("Disc %1 is missing.").arg(problem.disc);
        case engine::PositionError::LargerOnSmaller:
            //: A paste refused: on peg %1, disc %2 (its size) is written above a smaller disc.
            return SetupMode::tr("On peg %1, disc %2 stands on a smaller disc.")
                .arg(problem.peg)
                .arg(problem.disc);
    }
    return {};
}

}  // namespace

SetupMode::SetupMode(const Window& window)
    : QObject(window.window),
      window_(*window.window),
      run_(*window.run),
      discs_(*window.discs),
      discView_(*window.discView),
      numbers_(*window.numbers),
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
    connect(&run_, &RunControl::setUpEnded, this, &SetupMode::ended);
    connect(&run_, &RunControl::abilitiesChanged, this, &SetupMode::enable);
    // A run's first display gives Copy a position, though the run changes no ability until then.
    connect(&run_.model(), &BoardModel::displayChanged, this,
            [this] { copy_->setEnabled(run_.model().position().discs > 0); });
    enable();
}

void SetupMode::enable() {
    setUp_->setEnabled(run_.abilities().setUp);
    paste_->setEnabled(!run_.running() && !run_.ended());
    copy_->setEnabled(run_.model().position().discs > 0);
}

int SetupMode::chosen() const noexcept {
    return active() ? run_.model().play().chosen.value_or(0) : 0;
}

void SetupMode::begin() {
    if (!run_.abilities().setUp) {
        return;
    }
    const std::optional<int> discs = discCount_();
    if (!discs) {
        return;
    }
    discsBefore_ = discs_.text();
    run_.command(Command::SetUp{static_cast<std::int16_t>(*discs)});
    if (!active()) {
        return;
    }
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
    run_.command(Command::Choose{disc});
    //: Said to screen readers: %1 is a disc's size, %2 the peg it stands on.
    emit said(tr("Disc %1 chosen, on peg %2.").arg(chosen()).arg(*run_.model().play().picked));
}

void SetupMode::place(int peg) {
    if (!active() || peg < 1 || peg > engine::pegCount) {
        return;
    }
    run_.command(Command::Place{static_cast<std::int16_t>(peg)});
    //: Said to screen readers: %1 is a disc's size, %2 the peg it was put on.
    emit said(tr("Disc %1 put on peg %2.").arg(chosen()).arg(peg));
}

bool SetupMode::paste(const QString& text) {
    if (run_.running() || run_.ended()) {
        return false;
    }
    const auto read = engine::parsePosition(text.simplified().toStdString());
    if (const auto* problem = std::get_if<engine::PositionProblem>(&read)) {
        QMessageBox::warning(
            &window_, window_.windowTitle(),
            //: A paste that holds no position; the example is the form a position is written in.
            tr("The clipboard holds no position. A position is written as 1:6,5,4,3 2:2 3:1 4: "
               "(each peg, a colon, and its discs from the bottom up).") +
                QStringLiteral("\n\n") + problemText(*problem));
        return false;
    }
    const auto& pasted = std::get<engine::Position>(read);
    if (!active()) {
        discsBefore_ = discs_.text();
    }
    discs_.setText(QString::number(pasted.discs()));
    run_.command(Command::SetUpAs{pasted});
    //: Said to screen readers: %1 is the position pasted, in its text form.
    emit said(tr("Position set up from the clipboard: %1.")
                  .arg(QString::fromStdString(engine::formatPosition(pasted))));
    choose(1);
    return true;
}

QString SetupMode::copyText() const {
    if (run_.model().position().discs == 0) {
        return {};
    }
    // The run's record is the position shown, the one being set up included.
    const auto shown = engine::positionOf(run_.state());
    const auto* here = std::get_if<engine::Position>(&shown);
    return here == nullptr ? QString() : QString::fromStdString(engine::formatPosition(*here));
}

void SetupMode::ended(RunControl::SetUpEnd how) {
    switch (how) {
        case RunControl::SetUpEnd::GameStarted:
            //: Said to screen readers as a game starts from the position set up.
            emit said(tr("The game starts from the position set up."));
            break;
        case RunControl::SetUpEnd::PutBack:
            discs_.setText(discsBefore_);
            //: Said to screen readers when setting up is left with Escape.
            emit said(tr("The board is as it was."));
            break;
        case RunControl::SetUpEnd::GivenUp:
            //: Said to screen readers when a run started, a file opened or the like ends
            //: setting up a position: the position set up is not kept.
            emit said(tr("Setting up has ended; the position set up is given up."));
            break;
    }
}

bool SetupMode::key(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier) {
        switch (key) {
            case Qt::Key_Up:
                choose(chosen() - 1);
                return true;
            case Qt::Key_Down:
                choose(chosen() + 1);
                return true;
            case Qt::Key_1:
            case Qt::Key_2:
            case Qt::Key_3:
            case Qt::Key_4:
                place(key - Qt::Key_0);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                run_.command(Command::FinishSetUp{});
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
        // Setting up's own keys; the others act as the run's abilities while setting up allow,
        // and Escape has its owner of its own.
        case QEvent::KeyPress: {
            auto* press = static_cast<QKeyEvent*>(event);
            return key(press->key(), press->modifiers());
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
