#include "window/shell/form1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "rules/forecast.h"
#include "rules/move_number.h"
#include "rules/start_check.h"
#include "window/access/board_announcer.h"
#include "window/access/focus_ring.h"
#include "window/board/board_keys.h"
#include "window/board/design.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/followers/method_pane.h"
#include "window/followers/progress_line.h"
#include "window/followers/task_bar.h"
#include "window/shell/close_request.h"
#include "window/words/tooltips.h"

namespace hanoi4::window {
namespace {

// Places and sizes are kept in twips, as designed; 15 twips make a pixel at 96 dpi.
constexpr int twipsPerPixel = 15;
constexpr QRect fromTwips(int left, int top, int width, int height) {
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
            height / twipsPerPixel};
}
constexpr QSize clientSize = designedSize;
constexpr int surfaceWidth = designedBoardWidth;  // the controls start here

// Qt offers no desktop colour, so the classic desktop blue stands in, with white text on it.
constexpr QColor desktopColour{0x3A, 0x6E, 0xA5};
constexpr QColor desktopText{0xFF, 0xFF, 0xFF};

// The widest texts the fields must show whole: the largest count, and the lowest delay.
const QString widestCount = QStringLiteral("100");
const QString widestDelay = QStringLiteral("-32768");
// Qt keeps two pixels free at either side of a field's text, and the cursor takes one more.
constexpr int fieldSideMargin = 2;
constexpr int cursorWidth = 1;

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The Go to move box. The move typed is reached once the box has handed the focus back, and
// before the window is active again: screen readers then say the move's sentence at once, before
// the words for the window and the board the focus goes back to. Orca queues what it says, and
// cuts short whatever it is saying as a window loses the focus.
class MoveQuestion final : public QInputDialog {
public:
    MoveQuestion(QWidget* parent, std::function<void(const QString&)> accepted)
        : QInputDialog(parent), accepted_(std::move(accepted)) {}

    // Reaches the move accepted, if the box has not yet done so.
    void reach() {
        if (pending_) {
            pending_ = false;
            accepted_(textValue());
        }
    }

    void done(int result) override {
        pending_ = result == Accepted;
        QInputDialog::done(result);
    }

protected:
    bool event(QEvent* event) override {
        const bool handled = QInputDialog::event(event);
        if (event->type() == QEvent::WindowDeactivate) {
            reach();
        }
        return handled;
    }

private:
    std::function<void(const QString&)> accepted_;
    bool pending_ = false;
};

std::u16string_view textOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The width in which `field` shows its text without scrolling it.
int textRoom(const QLineEdit& field) {
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return contents.marginsRemoved(field.textMargins()).width() - 2 * fieldSideMargin - cursorWidth;
}

// `designed`, widened where `button`'s caption needs more room in the style's frame; the edge
// `kept` stays in its place, so that the button grows away from its neighbours.
QRect roomForCaption(const QPushButton& button, QRect designed, Qt::Edge kept) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QSize frame =
        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), &button);
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + frame.width();
    if (needed > designed.width()) {
        kept == Qt::RightEdge ? designed.setLeft(designed.right() - needed + 1)
                              : designed.setWidth(needed);
    }
    return designed;
}

// The icon drawn at build time at every size the build names, as raw square images: no image
// reader, and so no image plugin, is loaded at start-up.
QIcon builtInIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        QFile file(icons.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray pixels = file.readAll();
        const int side = static_cast<int>(std::lround(std::sqrt(pixels.size() / 4)));
        if (side > 0 && static_cast<qsizetype>(side) * side * 4 == pixels.size()) {
            const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), side, side,
                               QImage::Format_ARGB32_Premultiplied);
            // Copied, as the image only borrows the bytes.
            icon.addPixmap(QPixmap::fromImage(image.copy()));
        }
    }
    return icon;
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
              rememberChoices(true);
              quit();
          },
          this),
      view_(new SurfaceView(run_.model(), this)),
      discs_(new DiscView(run_.model(), this)),
      progress_(new ProgressLine(run_.model(), this)),
      pane_(new MethodPane(run_.model(), this)) {
    layOut();
    // Owned by the window like every control; it follows the focus by itself.
    new FocusRing(this);
    addBoardMenu();
    connectHandlers();
    load();
    restoreChoices();
    closeWhileBlocked_ = std::make_unique<CloseWhileBlocked>(*this, [this] { run_.end(); });
}

Form1::~Form1() {
    // Gone before the widgets it asks about: as the window's children go, they tell of focus and
    // visibility changes that the announcer would otherwise answer from a window half taken down.
    delete announcer_;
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

    QPalette desktop = palette();
    desktop.setColor(QPalette::Window, desktopColour);
    desktop.setColor(QPalette::WindowText, desktopText);
    setPalette(desktop);
    setAutoFillBackground(true);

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

    QFont title = label1_->font();
    title.setFamilies({QStringLiteral("Sans Serif")});
    title.setStyleHint(QFont::SansSerif);
    title.setPointSize(12);
    title.setBold(true);
    label1_->setFont(title);
    label1_->setAlignment(Qt::AlignCenter);
    // The prompts get two lines in a rectangle one field high, so they take a smaller font.
    for (QLabel* prompt : {label2_, label3_}) {
        QFont small = prompt->font();
        small.setPointSizeF(7.5);
        prompt->setFont(small);
    }
    for (QLabel* label : {label1_, label2_, label3_}) {
        label->setWordWrap(true);
    }
    label2_->setBuddy(text1_);
    label3_->setBuddy(text2_);
    arrangeControls();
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
    pane_->setObjectName(QStringLiteral("Method"));
    //: What a screen reader calls the pane that lists the calls of the method under way.
    pane_->setAccessibleName(tr("The method"));
    pane_->setAccessibleDescription(
        tr("The calls of the method under way at the move shown, the whole tower's first, one a "
           "line, down to the move itself. Return goes to the end of a line's call, Shift+Return "
           "to its start."));
    pane_->hide();

    setTabOrder(command1_, command2_);
    setTabOrder(command2_, text1_);
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, command3_);
    setTabOrder(command3_, view_);
    setTabOrder(view_, discs_);
    setTabOrder(discs_, pane_);
    command1_->setFocus();
}

void Form1::arrangeControls() {
    // The fields show their widest values whole in the window's own font, growing to the left of
    // their designed places where they must; the labels keep clear of them and wrap instead.
    constexpr QRect field1 = fromTwips(9840, 2520, 495, 375);
    constexpr QRect field2 = fromTwips(9840, 3000, 495, 375);
    constexpr int labelGap = 6;
    for (QLineEdit* field : {text1_, text2_}) {
        field->setFont(font());
    }
    text2_->setGeometry(field2);
    const int frame = field2.width() - textRoom(*text2_);
    const QFontMetrics digits(font());
    const int fieldWidth = std::max({field2.width(), frame + digits.horizontalAdvance(widestDelay),
                                     frame + digits.horizontalAdvance(widestCount)});
    const int fieldHeight = std::max(field2.height(), text2_->sizeHint().height());

    places_.clear();
    // How far everything below has moved down to make room for what grew above it.
    int down = 0;
    const auto place = [this, &down](QWidget* widget, QRect designed, int height) {
        const QRect at(designed.left(), designed.top() + down, designed.width(),
                       std::max(designed.height(), height));
        places_.push_back({widget, at});
        return at;
    };
    constexpr QRect title = fromTwips(7920, 840, 2295, 615);
    down += place(label1_, title, label1_->heightForWidth(title.width())).height() - title.height();
    const struct {
        QLabel* label;
        QLineEdit* field;
        QRect labelPlace;
        QRect fieldPlace;
    } rows[] = {
        {label2_, text1_, fromTwips(7920, 2520, 1575, 375), field1},
        {label3_, text2_, fromTwips(7800, 3000, 1695, 375), field2},
    };
    for (const auto& row : rows) {
        QRect field = row.fieldPlace;
        field.setLeft(field.right() - fieldWidth + 1);
        QRect label = row.labelPlace;
        label.setRight(std::min(label.right(), field.left() - labelGap - 1));
        const int labelHeight =
            place(row.label, label, row.label->heightForWidth(label.width())).height();
        place(row.field, field, fieldHeight);
        down += std::max(labelHeight, fieldHeight) - row.labelPlace.height();
    }
    // A caption longer than the designed button, as some languages have, widens it: Start and
    // Pause to the right, EXIT to the left, into the free space between them.
    constexpr QRect start = fromTwips(7320, 4560, 1335, 495);
    down += place(command2_, roomForCaption(*command2_, start, Qt::LeftEdge),
                  command2_->sizeHint().height())
                .height() -
            start.height();
    constexpr QRect pause = fromTwips(7320, 5280, 1335, 375);
    constexpr QRect exit = fromTwips(9600, 5160, 735, 495);
    const int pauseGrowth = place(command3_, roomForCaption(*command3_, pause, Qt::LeftEdge),
                                  command3_->sizeHint().height())
                                .height() -
                            pause.height();
    const int exitGrowth = place(command1_, roomForCaption(*command1_, exit, Qt::RightEdge),
                                 command1_->sizeHint().height())
                               .height() -
                           exit.height();
    down += std::max(pauseGrowth, exitGrowth);
    // In the free space below the buttons, clear of the board and of every control.
    const QRect progress = place(progress_, fromTwips(7320, 5760, 3015, 1140), 0);

    const QSize smallest(clientSize.width(), std::max(clientSize.height(), progress.bottom() + 1));
    smallest_ = smallest;
    // Room for seven lines, which keeps the window within a screen 600 pixels high; a 100-disc
    // run's deeper calls scroll into them.
    constexpr int paneLines = 7;
    paneHeight_ = paneLines * pane_->fontMetrics().lineSpacing() + 2 * pane_->frameWidth() + 4;
    setMinimumSize(smallest);
    resize(smallest);
    placeControls();
}

void Form1::placeControls() {
    // The controls keep to the right edge and the top as one group; the board takes the rest.
    const int shift = width() - clientSize.width();
    for (const auto& [widget, place] : places_) {
        widget->setGeometry(place.translated(shift, 0));
    }
    const int pane = pane_->isHidden() ? 0 : paneHeight_;
    view_->setGeometry(0, 0, surfaceWidth + shift, height() - pane);
    discs_->setGeometry(view_->geometry());
    pane_->setGeometry(0, height() - pane, width(), pane);
}

void Form1::addBoardMenu() {
    const auto choice = [](QActionGroup* group, const QString& text) {
        QAction* action = group->addAction(text);
        action->setCheckable(true);
        return action;
    };
    auto* views = new QActionGroup(this);
    //: Board menu: draw the board as a picture of discs on pegs.
    choices_.discs = choice(views, tr("Show discs"));
    //: Board menu: show the board as the printed grid of numbers.
    choices_.numbers = choice(views, tr("Show numbers"));
    connect(choices_.discs, &QAction::toggled, this, &Form1::showDiscs);

    auto* methods = new QActionGroup(this);
    //: Board menu: the program's own method, which moves the three bottom discs with three pegs.
    choices_.split = choice(methods, tr("Method: split of three"));
    //: Board menu: the method that needs the fewest moves four pegs allow.
    choices_.fewest = choice(methods, tr("Method: fewest moves"));
    connect(choices_.fewest, &QAction::toggled, this, [this](bool fewest) {
        method_ = fewest ? engine::Method::FewestMoves : engine::Method::SplitOfThree;
    });

    //: Board menu, a switch: every move beeps while it is checked.
    choices_.sound = new QAction(tr("Sound"), this);
    choices_.sound->setCheckable(true);
    connect(choices_.sound, &QAction::toggled, this, [this](bool on) { run_.setSound(on); });

    //: Board menu, a switch: a pane below the board lists the calls of the method under way.
    choices_.method = new QAction(tr("Show the method"), this);
    choices_.method->setCheckable(true);
    choices_.method->setShortcut(Qt::CTRL | Qt::Key_M);
    choices_.method->setShortcutContext(Qt::WidgetShortcut);
    connect(choices_.method, &QAction::toggled, this, &Form1::showMethod);
    //: Board menu, a switch: the disc and pegs, or the numbers, of the last move are marked.
    choices_.highlight = new QAction(tr("Highlight the last move"), this);
    choices_.highlight->setCheckable(true);
    connect(choices_.highlight, &QAction::toggled, this, [this](bool on) {
        discs_->isHidden() ? view_->setHighlight(on) : discs_->setHighlight(on);
    });

    // The designed view, method and sound at a first start.
    choices_.numbers->setChecked(true);
    choices_.split->setChecked(true);
    choices_.sound->setChecked(true);

    const auto command = [this](const QString& text, QKeySequence key, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        // The keys work where the board has the focus, and leave the fields' own keys alone.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    //: Board menu: stop the running tower where it is, to step through its moves by hand.
    runActions_.hold = command(tr("Hold"), Qt::Key_Space, [this] { run_.hold(); });
    // Space also resumes; only one of the two is enabled at a time, and only that one keeps it.
    //: Board menu: let the held tower run on from the move shown.
    runActions_.resume = command(tr("Resume"), {}, [this] { run_.resume(); });
    //: Board menu: show the position one move (one disc moved) earlier.
    runActions_.previous = command(tr("Previous move"), Qt::Key_Left, [this] { run_.stepBy(-1); });
    //: Board menu: show the position one move (one disc moved) later.
    runActions_.next = command(tr("Next move"), Qt::Key_Right, [this] { run_.stepBy(1); });
    //: Board menu: asks for a move number and shows the position after that move.
    runActions_.goTo = command(tr("Go to move\u2026"), Qt::CTRL | Qt::Key_G, &Form1::goToMove);
    //: Board menu: give up the held run; the board stays as shown until the next Start.
    runActions_.stop = command(tr("Stop"), {}, [this] { run_.stop(); });
    //: Board menu: set up the tower of the typed number of discs on peg 1 and move the discs by
    //: hand.
    runActions_.play = command(tr("Play by hand"), Qt::CTRL | Qt::Key_N, &Form1::playByHand);
    //: Board menu, in a game by hand: take the last move back.
    runActions_.undo = command(tr("Undo move"), QKeySequence::Undo, [this] { run_.undo(); });
    //: Board menu, in a game by hand: make the move taken back again.
    runActions_.redo =
        command(tr("Redo move"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z, [this] { run_.redo(); });
    runActions_.redo->setShortcuts({Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y});
    //: Board menu, in a game by hand: the program moves the discs on from the position shown.
    runActions_.solve = command(tr("Solve from here"), Qt::Key_S, [this] { run_.solveFromHere(); });
    //: Board menu, in a game by hand: show the first of the fewest moves from here.
    runActions_.hint = command(tr("Hint"), Qt::Key_H, [this] { run_.hint(); });

    const auto separator = [this] {
        auto* between = new QAction(this);
        between->setSeparator(true);
        return between;
    };
    const QList<QAction*> entries = {
        runActions_.hold, runActions_.resume, runActions_.previous, runActions_.next,
        runActions_.goTo, runActions_.stop,   separator(),          runActions_.play,
        runActions_.undo, runActions_.redo,   runActions_.solve,    runActions_.hint,
        separator(),      choices_.discs,     choices_.numbers,     separator(),
        choices_.method,  choices_.highlight, separator(),          choices_.split,
        choices_.fewest,  separator(),        choices_.sound};
    for (QWidget* board : {static_cast<QWidget*>(view_), static_cast<QWidget*>(discs_)}) {
        board->addActions(entries);
        // The entries' shortcuts and the keys without a menu entry of their own act on the
        // board's key presses, which screen readers hear first.
        new BoardKeys(board,
                      {
                          // The run's parts, its first and closing display.
                          {Qt::CTRL | Qt::Key_PageUp, [this] { run_.goToBoundary(false); }},
                          {Qt::CTRL | Qt::Key_PageDown, [this] { run_.goToBoundary(true); }},
                          {Qt::CTRL | Qt::Key_Home, [this] { run_.showDisplay(0, false); }},
                          {Qt::CTRL | Qt::Key_End,
                           [this] { run_.showDisplay(run_.model().lastMove(), true); }},
                          // In a game, the pegs to take from and to put on, by their numbers.
                          {Qt::Key_1, [this] { run_.pickPeg(1); }},
                          {Qt::Key_2, [this] { run_.pickPeg(2); }},
                          {Qt::Key_3, [this] { run_.pickPeg(3); }},
                          {Qt::Key_4, [this] { run_.pickPeg(4); }},
                          {Qt::Key_Escape, [this] { run_.dropPick(); }},
                      });
    }
    // With the pane focused the run's keys act as on the board, and Ctrl+M hides it again.
    pane_->addActions({runActions_.hold, runActions_.resume, runActions_.previous, runActions_.next,
                       runActions_.goTo, choices_.method});
    connect(pane_, &MethodPane::displayAsked, this, [this](std::int64_t move, bool closing) {
        run_.holdThen([this, move, closing] { run_.showDisplay(move, closing); });
    });
    connect(&run_, &RunControl::abilitiesChanged, this, &Form1::updateRunActions);
    // The task bar follows a run as the progress line does, and forgets it once it is over.
    auto* taskBar =
        new TaskBarProgress(QDBusConnection::sessionBus(), TaskBarProgress::defaultInterval, this);
    connect(progress_, &ProgressLine::progressed, taskBar, &TaskBarProgress::show);
    connect(&run_.model(), &BoardModel::phaseChanged, taskBar, [taskBar](BoardModel::Phase phase) {
        if (phase == BoardModel::Phase::Ended || phase == BoardModel::Phase::Idle) {
            taskBar->clear();
        }
    });
    updateRunActions();
}

void Form1::updateRunActions() {
    const RunControl::Abilities can = run_.abilities();
    runActions_.hold->setEnabled(can.hold);
    runActions_.resume->setEnabled(can.resume);
    runActions_.hold->setShortcut(can.hold ? QKeySequence(Qt::Key_Space) : QKeySequence());
    runActions_.resume->setShortcut(can.resume ? QKeySequence(Qt::Key_Space) : QKeySequence());
    runActions_.previous->setEnabled(can.previous);
    runActions_.next->setEnabled(can.next);
    runActions_.goTo->setEnabled(can.goTo);
    runActions_.stop->setEnabled(can.stop);
    runActions_.play->setEnabled(can.play);
    runActions_.undo->setEnabled(can.undo);
    runActions_.redo->setEnabled(can.redo);
    runActions_.solve->setEnabled(can.solve);
    runActions_.hint->setEnabled(can.hint);
}

void Form1::connectHandlers() {
    connect(command2_, &QPushButton::clicked, this, &Form1::startClicked);
    connect(command3_, &QPushButton::clicked, this, &Form1::pauseClicked);
    connect(command1_, &QPushButton::clicked, this, &Form1::exitClicked);
    // Return in either field means the values are typed: start.
    for (QLineEdit* field : {text1_, text2_}) {
        connect(field, &QLineEdit::returnPressed, command2_, &QPushButton::click);
    }
    connect(text1_, &QLineEdit::textChanged, this, &Form1::forecastRun);
    // A game's moves by the mouse: a peg clicked in either view, or a disc dragged.
    connect(view_, &SurfaceView::pegClicked, this, [this](std::int16_t peg) { run_.pickPeg(peg); });
    connect(discs_, &DiscView::pegClicked, this, [this](std::int16_t peg) { run_.pickPeg(peg); });
    connect(discs_, &DiscView::discDragged, this, [this](std::int16_t from, std::int16_t to) {
        run_.dropPick();
        run_.moveByHand(from, to);
    });
    text2_->installEventFilter(this);
    announcer_ = new BoardAnnouncer(
        run_.model(), [this] { return boardInView(); }, this);
}

void Form1::forecastRun() {
    const QString before = text1_->toolTip();
    const QString forecast = runTooltip(textOf(text1_->text()));
    text1_->setToolTip(forecast);
    command2_->setToolTip(forecast);
    // A tooltip on the screen keeps the text it was raised with, so the forecast open as the user
    // types is raised again with the new one.
    if (QToolTip::isVisible() && QToolTip::text() == before) {
        QWidget* under = QApplication::widgetAt(QCursor::pos());
        QToolTip::showText(QCursor::pos(), forecast,
                           under == command2_ ? static_cast<QWidget*>(command2_) : text1_);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text2_ && event->type() == QEvent::ToolTip && text2_->toolTip().isEmpty()) {
        // Measured when first asked for, never at start-up: the wait is the machine's own pace.
        text2_->setToolTip(delayTooltip(rules::measureWait(rules::defaultDelay)));
    }
    return QWidget::eventFilter(watched, event);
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
    const QSignalBlocker keep(choices_.highlight);
    choices_.highlight->setChecked(discs ? discs_->highlight() : view_->highlight());
}

void Form1::showMethod(bool on) {
    if (on == pane_->isVisibleTo(this)) {
        return;
    }
    const bool paneHadFocus = focusWidget() == pane_;
    const int height = this->height() + (on ? paneHeight_ : -paneHeight_);
    pane_->setVisible(on);
    setMinimumSize(smallest_.width(), smallest_.height() + (on ? paneHeight_ : 0));
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        resize(width(), std::max(height, minimumHeight()));
    }
    placeControls();
    if (paneHadFocus && !on) {
        boardInView()->setFocus();
    }
}

namespace {

WindowGeometry windowGeometry(const QWidget& window) {
    return {window.pos(), window.geometry(), window.normalGeometry(), window.isMaximized()};
}

}  // namespace

void Form1::restoreChoices() {
    remembered_ =
        std::make_unique<RememberedChoices>(openSettings(), Desktop::current(), minimumSize());
    const Choices& kept = remembered_->choices();
    choices_.discs->setChecked(kept.view == BoardView::Discs);
    choices_.fewest->setChecked(kept.method == engine::Method::FewestMoves);
    choices_.sound->setChecked(kept.sound);
    discs_->setHighlight(kept.highlightDiscs);
    view_->setHighlight(kept.highlightNumbers);
    {
        const QSignalBlocker keep(choices_.highlight);
        choices_.highlight->setChecked(discs_->isHidden() ? view_->highlight()
                                                          : discs_->highlight());
    }
    choices_.method->setChecked(kept.methodPane);
    view_->setZoom(kept.zoom);
    resize(kept.size.expandedTo(minimumSize()));
    if (kept.position) {
        move(*kept.position);
    }
    // Set before the window is shown, the state is the window system's to apply; the size and
    // place above become the normal geometry it is restored to.
    if (kept.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // Changed from here on by the user, each choice is written when it is made.
    for (QAction* choice : {choices_.discs, choices_.numbers, choices_.split, choices_.fewest,
                            choices_.sound, choices_.method, choices_.highlight}) {
        connect(choice, &QAction::toggled, this, [this] { rememberChoices(false); });
    }
    connect(view_, &SurfaceView::zoomChanged, this, [this] { rememberChoices(false); });
}

void Form1::rememberChoices(bool withWindow) {
    if (remembered_ == nullptr) {
        return;
    }
    Choices now = remembered_->choices();
    now.view = choices_.discs->isChecked() ? BoardView::Discs : BoardView::Numbers;
    now.method = method_;
    now.sound = choices_.sound->isChecked();
    now.methodPane = choices_.method->isChecked();
    now.highlightDiscs = discs_->highlight();
    now.highlightNumbers = view_->highlight();
    now.zoom = view_->zoom();
    if (withWindow && placedAt_) {
        now = window::withWindow(now, *placedAt_, windowGeometry(*this));
    }
    if (remembered_->remember(now) == Saved::NotWritten) {
        // The window goes on, or ends, either way; the user learns why the choices will not come
        // back, and the next change tries again.
        //: On standard error when the settings file cannot be written; %1 is the program's name,
        //: %2 the file.
        qWarning().noquote() << tr("%1: the choices could not be saved in %2.")
                                    .arg(QCoreApplication::applicationName(),
                                         remembered_->fileName());
    }
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placedAt_) {
        return;
    }
    placedAt_ = windowGeometry(*this);
    // A window manager frames and places the window after it is shown, and activates it once it
    // is on the screen: only what changes after that is the user's doing. Without one the window
    // stays where it was shown.
    connect(
        windowHandle(), &QWindow::activeChanged, this,
        [this] { placedAt_ = windowGeometry(*this); }, Qt::SingleShotConnection);
}

void Form1::load() {
    text1_->setText(fromStd(platform::int16ToText(rules::defaultDiscs)));
    text2_->setText(fromStd(platform::int16ToText(rules::defaultDelay)));
}

void Form1::startClicked() {
    // The event pump of a running step lets clicks through; one run at a time, and a held run
    // goes on only by Resume or is abandoned by Stop.
    if (run_.running() || run_.ended() || run_.phase() == BoardModel::Phase::Held) {
        return;
    }
    const rules::StartCheck check = rules::checkStart(platform::toInt16(textOf(text1_->text())),
                                                      platform::toInt16(textOf(text2_->text())));
    if (const auto* refusal = std::get_if<rules::Refusal>(&check)) {
        refuse(*refusal);
        return;
    }
    if (!mayEndGame()) {
        return;
    }
    run_.start(std::get<std::int16_t>(check), method_);
}

void Form1::playByHand() {
    if (!run_.abilities().play) {
        return;
    }
    const platform::Int16Reading discs = platform::toInt16(textOf(text1_->text()));
    if (const rules::StartCheck check = rules::checkStart(discs, platform::Int16Reading(0));
        std::holds_alternative<rules::Refusal>(check)) {
        refuse(std::get<rules::Refusal>(check));
        return;
    }
    if (mayEndGame()) {
        run_.play(discs.value());
    }
}

bool Form1::mayEndGame() {
    if (!run_.gameHasMoves()) {
        return true;
    }
    //: Asked when Start or Play by hand would throw away a game in which moves have been made.
    const auto answer =
        QMessageBox::question(this, windowTitle(), tr("Give up the game you are playing?"));
    return answer == QMessageBox::Yes && !run_.ended();
}

void Form1::goToMove() {
    run_.holdThen([this] { askForMove(); });
}

void Form1::askForMove() {
    const std::int64_t last = run_.model().lastMove();
    std::optional<std::variant<std::int64_t, platform::ParseError>> move;
    MoveQuestion box(this, [&](const QString& typed) {
        move = readTypedMove(typed, last);
        const auto* reached = std::get_if<std::int64_t>(&*move);
        if (reached != nullptr && !run_.ended()) {
            run_.showDisplay(*reached, false);
        }
    });
    box.setWindowTitle(windowTitle());
    //: %1 is the run's last move, written with the user's digit grouping.
    box.setLabelText(tr("Go to move (0 to %1):").arg(numberText(last)));
    const int answer = box.exec();
    if (answer == QDialog::Accepted && !run_.ended()) {
        box.reach();  // the box was never the active window
    }
    if (answer != QDialog::Accepted || !move || run_.ended()) {
        return;
    }
    if (const auto* error = std::get_if<platform::ParseError>(&*move)) {
        //: %1 is the run's last move, written with the user's digit grouping.
        const QString range = tr("Enter a whole number from 0 to %1.").arg(numberText(last));
        const QString why = *error == platform::ParseError::Empty ? tr("Please enter a move.")
                            : *error == platform::ParseError::OutOfRange
                                ? tr("There is no such move in this run.")
                                : tr("The move number must be a whole number.");
        QMessageBox::warning(this, windowTitle(), why + QLatin1Char('\n') + range);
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
    placeControls();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    run_.end();
}

void Form1::refuse(rules::Refusal refusal) {
    QMessageBox::warning(this, windowTitle(),
                         fromStd(rules::refusalMessage(refusal, run_.translator())));
    QLineEdit* field = refusal.field == platform::Field::Delay ? text2_ : text1_;
    field->setFocus();
    field->selectAll();
}

}  // namespace hanoi4::window
