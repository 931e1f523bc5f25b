// The program's window: it builds the controls, the views and their helpers, and connects them.
#include "window/shell/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string_view>
#include <utility>

#include "board_menu.h"
#include "form_layout.h"
#include "kept_choices.h"
#include "rules/forecast.h"
#include "window/access/board_announcer.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/boxes/export_box.h"
#include "window/boxes/field_tips.h"
#include "window/boxes/move_question.h"
#include "window/boxes/refusal_boxes.h"
#include "window/choices/full_screen.h"
#include "window/choices/look_choices.h"
#include "window/followers/method_pane.h"
#include "window/followers/progress_line.h"
#include "window/followers/task_bar.h"
#include "window/games/escape_key.h"
#include "window/games/game_files.h"
#include "window/games/setup_mode.h"
#include "window/shell/close_request.h"
#include "window_icon.h"

namespace hanoi4::window {
namespace {

// What a field holds, as the run's checks read it.
platform::Int16Reading reading(const QLineEdit& field) {
    const QString text = field.text();
    return platform::toInt16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size())));
}

}  // namespace

Form1::Form1(std::function<void()> quit, QWidget* parent)
    : QWidget(parent),
      //: The window's heading: the puzzle's name and its number of pegs (rods).
      label1_(new QLabel(tr("Tower of Hanoi with 4 Pegs"), this)),
      //: Beside the field for the number of discs; the label shows on two short lines.
      label2_(new QLabel(tr("Enter number of discs (1-100):"), this)),
      //: Beside the field for the wait after each move; the label shows on two short lines.
      label3_(new QLabel(tr("Enter the delay time (1-500):"), this)),
      text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)),
      //: Button that ends the program at once; written in capitals, on a small button.
      command1_(new QPushButton(tr("EXIT"), this)),
      //: Button that starts a run of the tower.
      command2_(new QPushButton(tr("Start"), this)),
      //: Button that asks, at the end of the current move, whether to go on.
      command3_(new QPushButton(tr("Pause"), this)),
      run_(
          state_, {this, text1_, text2_},
          [this, quit = std::move(quit)] {
              if (kept_ != nullptr) {
                  kept_->remember(true);
              }
              quit();
          },
          this),
      view_(new SurfaceView(run_.model(), this)),
      discs_(new DiscView(run_.model(), this)),
      progress_(new ProgressLine(run_.model(), this)),
      layout_(std::make_unique<FormLayout>(FormControls{this, label1_, label2_, label3_, text1_,
                                                        text2_, command1_, command2_, command3_,
                                                        progress_, view_, discs_})) {
    layOut();
    // Owned by the window like every control; it follows the focus by itself.
    auto* ring = new FocusRing(this);
    // Go to move jumps: the display it reaches comes at once, without a glide.
    const auto jumping = [this](bool jump) { discs_->holdStill(jump); };
    menu_ = new BoardMenu(
        *this, run_, *view_, *discs_,
        {[this, jumping] { goToMove(*this, run_, jumping); }, [this] { playByHand(); },
         [this] {
             exportAsked(*this, run_, *boardInView(), menu_->choices().highlight->isChecked());
         }});
    files_ = new GameFiles(
        {this, &run_, text1_, {view_, discs_}, [this] { return askToGiveUpGame(*this); }});
    auto* look = new LookChoices({this, view_, discs_, ring}, QDBusConnection::sessionBus());
    view_->addActions(look->entries());
    discs_->addActions(look->entries());
    connectHandlers();
    setup_ =
        new SetupMode({this, &run_, text1_, discs_, view_, [this] {
                           // The count as Play by hand reads it, refused alike.
                           const auto check =
                               rules::checkStart(reading(*text1_), platform::Int16Reading(0));
                           if (const auto* refusal = std::get_if<rules::Refusal>(&check)) {
                               showRefusal(*this, *refusal, run_.translator(), *text1_, *text2_);
                               return std::optional<int>();
                           }
                           return std::optional<int>(std::get<std::int16_t>(check));
                       }});
    connect(setup_, &SetupMode::said, announcer_, &BoardAnnouncer::say);
    // Last in Escape's order, once nothing of a game or of setting up takes it.
    new EscapeKey(*this, run_, [look] {
        if (!look->fullScreen().on()) {
            return false;
        }
        look->fullScreen().leave();
        return true;
    });
    load();
    kept_ = new KeptChoices({this, menu_->choices(), view_, discs_, &run_, look});
    closeWhileBlocked_ = std::make_unique<CloseWhileBlocked>(*this, [this] { run_.end(); });
    endWhenDestroyed_ = std::make_unique<EndWhenDestroyed>(*this, [this] { run_.end(); });
}

Form1::~Form1() {
    // The window goes in a stated order, so that nothing reads the run's model, or asks the run,
    // once they are gone; Qt alone would delete the children after the members, the run and its
    // model among them:
    // 1. the close box's way through a modal box, which would end the run;
    // 2. the announcer, before the widgets it asks about: as the window's children go, they tell
    //    of focus and visibility changes that it would otherwise answer from a window half taken
    //    down;
    // 3. every other part of the window, in the order they were made: the controls, the views,
    //    the progress line, the menu, the game files (which keep the game shown a last time),
    //    the colours, the task bar's progress, setting up, the choices and the method pane. Each
    //    reads the model or asks the run, which still live;
    // 4. then the members, in the reverse of their order: the layout, the run (its table builder
    //    stopped first, then its model), and last the run's record.
    closeWhileBlocked_.reset();
    delete announcer_;
    QList<QPointer<QObject>> parts;
    for (QObject* part : children()) {
        if (part != &run_) {
            parts.append(part);
        }
    }
    for (const QPointer<QObject>& part : parts) {
        // Null when a part made by another has gone with it.
        delete part.data();
    }
}

void Form1::defaultQuit() {
    QCoreApplication::exit(0);
}

void Form1::layOut() {
    setObjectName(QStringLiteral("Form1"));
    //: The window's title: the puzzle's usual name.
    setWindowTitle(tr("Tower of Hanoi"));
    // The same drawing that the menu entry shows, so the running window is recognised as it.
    setWindowIcon(builtInIcon());

    const struct {
        QWidget* widget;
        const char* name;
    } controls[] = {
        {label1_, "Label1"},     {label2_, "Label2"},     {text1_, "Text1"},
        {label3_, "Label3"},     {text2_, "Text2"},       {command2_, "Command2"},
        {command3_, "Command3"}, {command1_, "Command1"}, {progress_, "Progress"},
    };
    for (const auto& control : controls) {
        control.widget->setObjectName(QLatin1String(control.name));
    }
    layout_->style();
    label2_->setBuddy(text1_);
    label3_->setBuddy(text2_);
    layout_->arrange();
    // Return and Enter press the button that has the focus, as Space does.
    for (QPushButton* button : {command1_, command2_, command3_}) {
        button->setAutoDefault(true);
    }

    view_->setObjectName(QStringLiteral("Surface"));
    // A screen reader gets the grid as bare numbers; the description says how to read them.
    //: What a screen reader calls the printed board: the playing area of the puzzle.
    view_->setAccessibleName(tr("Board"));
    // Short enough to be heard whole as the board is reached, and said only the first time.
    //: What a screen reader says of the board when it first reaches it: how to read its rows.
    const QString howToRead =
        tr("The step count, then one row per level, top first, and a column "
           "per peg. Each number is a disc's size, 0 an empty place.");
    view_->setAccessibleDescription(howToRead);
    discs_->setObjectName(QStringLiteral("Discs"));
    discs_->setAccessibleName(tr("Board"));
    discs_->setAccessibleDescription(howToRead);
    // The numbers are the board at every start.
    discs_->hide();

    setTabOrder(command1_, command2_);
    setTabOrder(command2_, text1_);
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, command3_);
    setTabOrder(command3_, view_);
    setTabOrder(view_, discs_);
    command1_->setFocus();
}

MethodPane& Form1::pane() {
    if (pane_ != nullptr) {
        return *pane_;
    }
    pane_ = new MethodPane(run_.model(), this);
    pane_->setObjectName(QStringLiteral("Method"));
    //: What a screen reader calls the pane that lists the calls of the method under way.
    pane_->setAccessibleName(tr("The method"));
    pane_->setAccessibleDescription(
        tr("The calls of the method under way at the move shown, the whole tower's first, one a "
           "line, down to the move itself. Return goes to the end of a line's call, Shift+Return "
           "to its start."));
    pane_->hide();
    setTabOrder(discs_, pane_);
    layout_->addPane(*pane_);
    menu_->addPane(*pane_);
    return *pane_;
}

void Form1::connectHandlers() {
    connect(command2_, &QPushButton::clicked, this, &Form1::startClicked);
    connect(command3_, &QPushButton::clicked, this, &Form1::pauseClicked);
    connect(command1_, &QPushButton::clicked, this, &Form1::exitClicked);
    // Return in either field means the values are typed: start.
    for (QLineEdit* field : {text1_, text2_}) {
        connect(field, &QLineEdit::returnPressed, command2_, &QPushButton::click);
    }
    // Start's forecast tells of the next run, by the method it will take.
    auto* tips = new FieldTips(*text1_, *text2_, *command2_, this);
    connect(&run_, &RunControl::methodChanged, tips, &FieldTips::setMethod);
    connect(menu_->choices().discs, &QAction::toggled, this, &Form1::showDiscs);
    connect(menu_->choices().method, &QAction::toggled, this, &Form1::showMethod);
    // The task bar follows a run as the board does, and forgets it once it is over.
    auto* taskBar =
        new TaskBarProgress(QDBusConnection::sessionBus(), TaskBarProgress::defaultInterval, this);
    taskBar->follow(run_.model());
    announcer_ = new BoardAnnouncer(
        run_.model(), [this] { return boardInView(); },
        [this](std::chrono::milliseconds longest, std::function<bool()> over) {
            run_.answerLonger(longest, std::move(over));
        },
        this);
}

QWidget* Form1::boardInView() const {
    return discs_->isHidden() ? static_cast<QWidget*>(view_) : discs_;
}

void Form1::showDiscs(bool discs) {
    // The window's own focus child, which stays set while the board's menu has the keyboard.
    const bool boardHadFocus = focusWidget() == view_ || focusWidget() == discs_;
    QWidget* shown = discs ? static_cast<QWidget*>(discs_) : view_;
    QWidget* hidden = discs ? static_cast<QWidget*>(view_) : discs_;
    shown->show();
    hidden->hide();
    // Painted now: a switch made between two steps is on the screen before the next wait.
    shown->repaint();
    if (boardHadFocus) {
        shown->setFocus();
    }
    // The highlight switch tells of the view shown, each view keeping its own.
    QAction* highlight = menu_->choices().highlight;
    const QSignalBlocker keep(highlight);
    highlight->setChecked(discs ? discs_->highlight() : view_->highlight());
}

void Form1::showMethod(bool on) {
    if (on == (pane_ != nullptr && pane_->isVisibleTo(this))) {
        return;
    }
    MethodPane& pane = this->pane();
    const bool paneHadFocus = focusWidget() == &pane;
    const int paneHeight = layout_->paneHeight();
    const int height = this->height() + (on ? paneHeight : -paneHeight);
    pane.setVisible(on);
    const QSize smallest = layout_->smallest();
    setMinimumSize(smallest.width(), smallest.height() + (on ? paneHeight : 0));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        resize(width(), std::max(height, minimumHeight()));
    }
    layout_->place();
    if (paneHadFocus && !on) {
        boardInView()->setFocus();
    }
}

void Form1::load() {
    text1_->setText(QString::fromStdString(platform::int16ToText(rules::defaultDiscs)));
    text2_->setText(QString::fromStdString(platform::int16ToText(rules::defaultDelay)));
}

void Form1::startClicked() {
    if (const auto refusal = run_.startAsked(reading(*text1_), reading(*text2_),
                                             [this] { return askToGiveUpGame(*this); })) {
        showRefusal(*this, *refusal, run_.translator(), *text1_, *text2_);
    }
}

void Form1::playByHand() {
    if (const auto refusal =
            run_.playAsked(reading(*text1_), [this] { return askToGiveUpGame(*this); })) {
        showRefusal(*this, *refusal, run_.translator(), *text1_, *text2_);
    }
}

void Form1::pauseClicked() {
    state_.pausing = true;
}

void Form1::exitClicked() {
    run_.end();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout_->place();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    run_.end();
}

}  // namespace hanoi4::window
