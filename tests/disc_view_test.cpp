// The disc view read back from its pixels: which discs stand where, how wide, in which colour,
// and what a move repaints.
#include "window/board/disc_view.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <map>
#include <vector>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "engine/solver.h"
#include "tests/support/model_stand_in.h"
#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "window/board/design.h"
#include "window/board/surface_view.h"

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hanoi4::window {
namespace {

// The entries the window adds to the board's menu, in either view.
QStringList windowsEntries() {
    return QStringList({"Hold",
                        "Resume",
                        "Previous move",
                        "Next move",
                        "Go to move\u2026",
                        "Stop",
                        "-",
                        "Play by hand",
                        "Undo move",
                        "Redo move",
                        "Solve from here",
                        "Hint",
                        "-",
                        "Show discs",
                        "Show numbers",
                        "-",
                        "Show the method",
                        "Highlight the last move",
                        "-",
                        "Method: split of three",
                        "Method: fewest moves",
                        "-",
                        "Sound",
                        "-",
                        "Export\u2026",
                        "-",
                        "Open\u2026",
                        "Open recent",
                        "Save",
                        "Save as\u2026",
                        "Resume last game",
                        "-",
                        "Colours",
                        "Reduce motion",
                        "Full screen",
                        "-",
                        "Set up a position",
                        "Copy position",
                        "Paste position"});
}

// Prints and publishes the display of `state` on `model`, as the window's services do.
void publish(BoardModel& model, const engine::TowerState& state, bool closed) {
    auto writer = testing::ModelStandIn::writerOf(model);
    display::printBoard(writer.printout(), state, display::stepLabel.text);
    if (closed) {
        display::printClosingLine(writer.printout(), display::closingLine.text);
    }
    writer.publish(state, closed);
}

// The board as the window shows it at its designed size.
constexpr QSize boardSize{designedBoardWidth, designedSize.height()};
constexpr QColor desktopBlue{0x3A, 0x6E, 0xA5};

// A position given as the discs on each peg from the bottom up.
engine::TowerState positionOf(const std::array<std::vector<int>, 4>& pegs, std::int64_t steps) {
    engine::TowerState state;
    state.pegs = 4;
    state.steps = steps;
    for (int peg = 1; peg <= 4; ++peg) {
        const auto& discs = pegs[peg - 1];
        state.tower[peg][0] = static_cast<std::int16_t>(discs.size());
        for (std::size_t level = 0; level < discs.size(); ++level) {
            state.tower[peg][level + 1] = static_cast<std::int16_t>(discs[level]);
        }
        state.discs = static_cast<std::int16_t>(state.discs + discs.size());
    }
    return state;
}

std::vector<int> tower(int from, int to) {
    std::vector<int> discs;
    for (int size = from; size >= to; --size) {
        discs.push_back(size);
    }
    return discs;
}

// A disc as the picture shows it.
struct SeenDisc {
    int size = 0;
    QRect place;
};

// The discs seen on one peg from the base upwards: runs of a disc's colour up the peg's middle
// column, each as wide as its colour runs to the left and right.
std::vector<SeenDisc> discsSeen(const QImage& image, int x, int top, int bottom, int discs) {
    // The picture may be at a larger scale than the widget's pixels the places are given in.
    const qreal scale = image.devicePixelRatio();
    if (scale != 1.0) {
        QImage sampled = image.scaled((QSizeF(image.size()) / scale).toSize(),
                                      Qt::IgnoreAspectRatio, Qt::FastTransformation);
        sampled.setDevicePixelRatio(1.0);
        return discsSeen(sampled, x, top, bottom, discs);
    }
    std::map<QRgb, int> sizeOf;
    for (int size = 1; size <= discs; ++size) {
        sizeOf[DiscView::discColour(size).rgb()] = size;
    }
    std::vector<SeenDisc> seen;
    for (int y = bottom; y >= top; --y) {
        const auto found = sizeOf.find(image.pixel(x, y));
        if (found == sizeOf.end()) {
            continue;
        }
        if (!seen.empty() && seen.back().size == found->second &&
            seen.back().place.top() == y + 1) {
            seen.back().place.setTop(y);
            continue;
        }
        int left = x;
        while (left > 0 && image.pixel(left - 1, y) == found->first) {
            --left;
        }
        int right = x;
        while (right + 1 < image.width() && image.pixel(right + 1, y) == found->first) {
            ++right;
        }
        seen.push_back({found->second, QRect(QPoint(left, y), QPoint(right, y))});
    }
    return seen;
}

using testing::partOf;
using testing::samePicture;
using testing::textLine;
using testing::Times;
using testing::WhenOpen;

// A view on the window's blue, as large as the board's part of the window.
class DiscViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        QPalette desktop = window.palette();
        desktop.setColor(QPalette::Window, desktopBlue);
        desktop.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(desktop);
        window.resize(boardSize);
        view = new DiscView(model, &window);
        view->setGeometry(QRect(QPoint(0, 0), boardSize));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // What is on the screen now, as the last repaints left it.
    QImage onScreen() const {
        return window.screen()
            ->grabWindow(window.winId(), 0, 0, boardSize.width(), boardSize.height())
            .toImage();
    }

    QWidget window;
    window::BoardModel model;
    DiscView* view = nullptr;
};

struct Board {
    const char* name;
    std::array<std::vector<int>, 4> pegs;
    std::int64_t steps;
    bool closed;
};

void PrintTo(const Board& board, std::ostream* out) {
    *out << board.name;
}

class DiscViewBoard : public DiscViewTest, public ::testing::WithParamInterface<Board> {};

TEST_P(DiscViewBoard, ShowsEveryDiscOnItsPegInOrderWiderWithSizeUnderTheStepLine) {
    const Board& board = GetParam();
    const engine::TowerState state = positionOf(board.pegs, board.steps);
    publish(model, state, board.closed);
    const QImage image = view->grab().toImage();
    ASSERT_EQ((QSizeF(image.size()) / image.devicePixelRatio()).toSize(), boardSize);

    const int line = view->fontMetrics().lineSpacing();
    const int column = boardSize.width() / 4;
    std::map<int, int> widthOf;
    std::vector<int> floors;
    int discHeight = -1;
    int seenCount = 0;
    for (int peg = 1; peg <= 4; ++peg) {
        SCOPED_TRACE(peg);
        const int middle = (peg - 1) * column + column / 2;
        const std::vector<SeenDisc> seen =
            discsSeen(image, middle, line, boardSize.height() - line - 1, state.discs);
        const auto& expected = board.pegs[peg - 1];
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const QRect& place = seen[i].place;
            EXPECT_EQ(seen[i].size, expected[i]) << "level " << i + 1;
            EXPECT_GE(place.height(), 1);
            if (discHeight < 0) {
                discHeight = place.height();
            }
            EXPECT_EQ(place.height(), discHeight) << "size " << seen[i].size;
            // Centred on the peg, inside the peg's quarter of the board.
            EXPECT_LE(std::abs(place.center().x() - middle), 1) << "size " << seen[i].size;
            EXPECT_GE(place.left(), (peg - 1) * column);
            EXPECT_LT(place.right(), peg * column);
            // Stacked: at most a one-pixel gap between a disc and the one it stands on, besides
            // their outlines.
            if (i > 0) {
                EXPECT_LE(seen[i - 1].place.top() - place.bottom(),
                          2 + 2 * view->colours().edgeWidth);
            }
            widthOf[seen[i].size] = place.width();
        }
        if (!seen.empty()) {
            floors.push_back(seen.front().place.bottom());
        }
        seenCount += static_cast<int>(seen.size());
    }
    EXPECT_EQ(seenCount, state.discs);
    // Every size is wider than the one before it.
    for (auto it = widthOf.begin(); std::next(it) != widthOf.end(); ++it) {
        EXPECT_LT(it->second, std::next(it)->second) << "sizes " << it->first << " and next";
    }
    // All stacks stand on one floor.
    for (const int floor : floors) {
        EXPECT_EQ(floor, floors.front());
    }

    const DiscView::Layout parts = view->layout(state.discs);
    EXPECT_TRUE(
        samePicture(partOf(image, parts.stepLine),
                    textLine(*view, parts.stepLine, QStringLiteral("Step: %1").arg(board.steps))));
    EXPECT_TRUE(samePicture(partOf(image, parts.closingLine),
                            textLine(*view, parts.closingLine,
                                     board.closed ? QStringLiteral("That is all.") : QString())));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DiscViewBoard,
    ::testing::Values(Board{"one_disc", {{{1}, {}, {}, {}}}, 0, false},
                      Board{"three_after_the_first_move", {{{3, 2}, {1}, {}, {}}}, 1, false},
                      Board{"five_mid_run", {{{5}, {2, 1}, {4, 3}, {}}}, 6, false},
                      Board{"five_at_the_end", {{{}, {}, {}, tower(5, 1)}}, 13, true},
                      Board{"hundred_at_the_start", {{tower(100, 1), {}, {}, {}}}, 0, false},
                      Board{"hundred_spread",
                            {{tower(100, 61), tower(20, 1), tower(40, 21), tower(60, 41)}},
                            123456789,
                            false},
                      Board{
                          "hundred_at_the_end", {{{}, {}, {}, tower(100, 1)}}, 68719476729, true}),
    [](const ::testing::TestParamInfo<Board>& info) { return std::string(info.param.name); });

TEST(DiscColour, NeighbouringSizesAndTheBackgroundLookApart) {
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    for (int size = 1; size <= engine::maxDiscs; ++size) {
        SCOPED_TRACE(size);
        EXPECT_GE(distance(DiscView::discColour(size), desktopBlue), 120);
        if (size < engine::maxDiscs) {
            EXPECT_GE(distance(DiscView::discColour(size), DiscView::discColour(size + 1)), 120);
        }
    }
}

// Keeps the region of every paint of a view.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& view) { view.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }

    std::vector<QRegion> painted;
};

// Shows every position of a run on the view, as the window does, and checks each repaint.
class WatchedRun final : public engine::StepHook, public PaintRecorder {
public:
    WatchedRun(engine::TowerState& state, window::BoardModel& model, DiscView& view)
        : PaintRecorder(view), state_(state), model_(model) {}

    void cetak() override {
        painted.clear();
        publish(model_, state_, false);
        ++shown;
        if (onShown) {
            onShown();
        }
    }
    void finished() override { publish(model_, state_, true); }

    std::function<void()> onShown;
    int shown = 0;

private:
    engine::TowerState& state_;
    window::BoardModel& model_;
};

TEST_F(DiscViewTest, AMoveRepaintsTwoDiscsAndTheStepLineAtOnce) {
    for (const std::int16_t discs : {std::int16_t{5}, std::int16_t{100}}) {
        SCOPED_TRACE(discs);
        engine::TowerState state;
        WatchedRun run(state, model, *view);
        engine::Solver solver(state, run);
        const int line = view->fontMetrics().lineSpacing();
        std::int64_t lastSteps = -1;
        run.onShown = [&] {
            // The first display is a new board; the last shows the final position once more.
            if (run.shown == 1 || state.steps == lastSteps) {
                lastSteps = state.steps;
                return;
            }
            lastSteps = state.steps;
            // Painted before the step goes on to its wait, and only the changed places.
            ASSERT_EQ(run.painted.size(), 1u);
            const QRegion& region = run.painted.front();
            EXPECT_LE(region.rectCount(), 3);
            EXPECT_TRUE(region.contains(QRect(0, 0, boardSize.width(), line)));
            int area = 0;
            for (const QRect& part : region) {
                area += part.width() * part.height();
            }
            EXPECT_LT(area, boardSize.width() * line + 2 * 120 * 20);
            // What the screen shows after the partial repaint is the whole position.
            EXPECT_TRUE(samePicture(onScreen(), view->grab().toImage())) << "step " << state.steps;
            if (state.steps == 40) {
                throw std::runtime_error("enough");  // a hundred discs take far longer
            }
        };
        try {
            solver.run(discs);
        } catch (const std::runtime_error&) {
        }
        EXPECT_GE(lastSteps, discs == 5 ? 13 : 40);
    }
}

TEST_F(DiscViewTest, AJumpRepaintsWhatChangedAtOnceAndLeavesTheDiscsBelowItAlone) {
    constexpr int discs = 100;
    const std::int64_t last = engine::totalMoves(discs, engine::Method::SplitOfThree);
    engine::TowerState before = engine::positionAfter(discs, 0, engine::Method::SplitOfThree);
    publish(model, before, false);
    PaintRecorder recorder(*view);
    const DiscView::Layout parts = view->layout(discs);
    // Far and near, forth and back, to the end with its closing line and back to the start.
    for (const std::int64_t move : {std::int64_t{1234567}, std::int64_t{99}, std::int64_t{100},
                                    std::int64_t{20000000000}, last / 2, last, std::int64_t{0}}) {
        SCOPED_TRACE(move);
        const engine::TowerState after =
            engine::positionAfter(discs, move, engine::Method::SplitOfThree);
        recorder.painted.clear();
        publish(model, after, move == last);
        // Painted before the display returns, in one go.
        ASSERT_EQ(recorder.painted.size(), 1u);
        EXPECT_TRUE(samePicture(onScreen(), view->grab().toImage()));
        // The discs of each peg below its lowest changed level are not painted again.
        for (int peg = 1; peg <= 4; ++peg) {
            int same = 0;
            while (same < discs && before.tower[peg][same + 1] == after.tower[peg][same + 1]) {
                ++same;
            }
            const int bottom = same == discs ? parts.rodTop : parts.floor - same * parts.discHeight;
            const QRect kept((peg - 1) * parts.columnWidth, bottom, parts.columnWidth,
                             parts.floor - bottom);
            EXPECT_FALSE(recorder.painted.front().intersects(kept)) << "peg " << peg;
        }
        before = after;
    }
}

// Jumps after which some peg holds other discs at the same height: the screen shows every peg's
// discs of the position gone to.
struct JumpOnScreen {
    const char* name;
    int discs;
    std::int64_t from;
    std::int64_t to;
};

class DiscViewJump : public DiscViewTest, public ::testing::WithParamInterface<JumpOnScreen> {};

TEST_P(DiscViewJump, ShowsEveryPegOfThePositionGoneTo) {
    const JumpOnScreen& jump = GetParam();
    const auto at = [&](std::int64_t move) {
        return engine::positionAfter(jump.discs, move, engine::Method::SplitOfThree);
    };
    publish(model, at(jump.from), false);
    const engine::TowerState after = at(jump.to);
    publish(model, after, false);
    const QImage screen = onScreen();
    const int line = view->fontMetrics().lineSpacing();
    for (int peg = 1; peg <= 4; ++peg) {
        SCOPED_TRACE(peg);
        std::vector<int> expected;
        for (int level = 1; level <= after.tower[peg][0]; ++level) {
            expected.push_back(after.tower[peg][level]);
        }
        std::vector<int> seen;
        for (const SeenDisc& disc : discsSeen(screen, (2 * peg - 1) * boardSize.width() / 8, line,
                                              boardSize.height() - line - 1, jump.discs)) {
            seen.push_back(disc.size);
        }
        EXPECT_EQ(seen, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Jumps, DiscViewJump,
                         ::testing::Values(JumpOnScreen{"from_1_to_4_of_5", 5, 1, 4},
                                           JumpOnScreen{"from_4_to_1_of_5", 5, 4, 1},
                                           JumpOnScreen{"from_2_to_12_of_5", 5, 2, 12}),
                         hanoi4::testing::ByName{});

TEST_F(DiscViewTest, AHiddenViewPaintsNothingAndShowsTheLatestPositionWhenShown) {
    view->hide();
    engine::TowerState state;
    WatchedRun run(state, model, *view);
    engine::Solver(state, run).run(3);
    EXPECT_TRUE(run.painted.empty());
    view->show();
    QTest::qWait(0);
    const std::vector<SeenDisc> seen =
        discsSeen(onScreen(), 7 * boardSize.width() / 8, 0, boardSize.height() - 1, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].size, 3);
    EXPECT_EQ(seen[2].size, 1);
}

// What a popup menu offered.
struct MenuSeen {
    bool shown = false;
    QStringList offered;  // "-" stands for a separator
    QStringList checked;
};

// Chooses an entry of the next popup menu with a click as soon as the menu is open, and keeps
// what the menu offered.
class MenuChooser {
public:
    explicit MenuChooser(QString entry)
        : choosing_([this, entry = std::move(entry)](QMenu& menu) { choose(menu, entry); },
                    Times::First) {}

    MenuSeen seen;

private:
    void choose(QMenu& menu, const QString& entry) {
        seen.shown = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            seen.offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->isChecked()) {
                seen.checked << action->text();
            }
            if (action->text() == entry) {
                chosen = action;
            }
        }
        // Without the entry, the menu is closed after.
        if (chosen != nullptr) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
        }
    }

    WhenOpen<QMenu> choosing_;
};

class BoardViews : public hanoi4::testing::WindowTest {
protected:
    DiscView* discs() const { return child<DiscView>("Discs"); }

    // Opens the menu of the board that is showing, as a right click or the Menu key does, and
    // chooses `entry` from it.
    MenuSeen chooseFromMenu(const QString& entry,
                            QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
        MenuChooser chooser(entry);
        QWidget* shown =
            discs()->isVisible() ? static_cast<QWidget*>(discs()) : board()->viewport();
        // X11 makes this event of a right click or of the Menu key; the offscreen platform
        // makes none, so it is sent as X11 would send it.
        const QPoint at(100, 100);
        QContextMenuEvent event(reason, at, shown->mapToGlobal(at));
        QWidget* receiver = reason == QContextMenuEvent::Keyboard ? form->focusWidget() : shown;
        if (receiver == nullptr) {
            ADD_FAILURE() << "nothing has the focus";
            return {};
        }
        QApplication::sendEvent(receiver, &event);
        // The menu pops up and is chosen from at a later pass of the event loop.
        (void)QTest::qWaitFor([&] { return chooser.seen.shown; });
        return chooser.seen;
    }

    // The discs each peg shows on the screen now, from the base upwards.
    std::array<std::vector<int>, 4> pegsOnScreen() const {
        const QImage screen = form->screen()->grabWindow(form->winId()).toImage();
        const int line = discs()->fontMetrics().lineSpacing();
        std::array<std::vector<int>, 4> pegs;
        for (int peg = 1; peg <= 4; ++peg) {
            const int middle = (2 * peg - 1) * discs()->width() / 8;
            for (const SeenDisc& disc :
                 discsSeen(screen, middle, line, discs()->height() - line - 1,
                           form->run().state().discs)) {
                pegs[peg - 1].push_back(disc.size);
            }
        }
        return pegs;
    }

    std::array<std::vector<int>, 4> pegsOfState() const {
        std::array<std::vector<int>, 4> pegs;
        for (int peg = 1; peg <= 4; ++peg) {
            for (int level = 1; level <= form->run().state().tower[peg][0]; ++level) {
                pegs[peg - 1].push_back(form->run().state().tower[peg][level]);
            }
        }
        return pegs;
    }
};

TEST_F(BoardViews, NumbersShowAtStartAndTheMenuOffersBothViews) {
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(discs()->isVisible());
    const MenuSeen menu = chooseFromMenu(QString());
    ASSERT_TRUE(menu.shown);
    EXPECT_EQ(menu.offered, QStringList({"&Copy", "Select &All", "-"}) + windowsEntries());
    EXPECT_EQ(menu.checked, QStringList({"Show numbers", "Method: split of three", "Sound"}));
}

TEST_F(BoardViews, SwitchingMidRunDrawsEveryLaterPositionAndBackShowsTheNumbersAsPrinted) {
    type(text1(), "5");
    type(text2(), "0");
    int compared = 0;
    // Every display after the switch is on the screen as discs when the printout is shown.
    QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, form.get(), [&] {
        if (discs()->isVisible()) {
            EXPECT_EQ(pegsOnScreen(), pegsOfState()) << "step " << form->run().state().steps;
            ++compared;
        }
    });
    MenuSeen menu;
    std::int64_t switchedAt = -1;
    atNextPump([&] {
        atNextPump([&] {
            menu = chooseFromMenu("Show discs");
            switchedAt = form->run().state().steps;
        });
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_TRUE(menu.shown);
    EXPECT_EQ(switchedAt, 1);
    // Steps 2 to 13, the final display once more and the closing line.
    EXPECT_EQ(compared, 14);
    EXPECT_TRUE(discs()->isVisible());
    EXPECT_FALSE(board()->isVisible());
    EXPECT_EQ(pegsOnScreen(), pegsOfState());
    // Read from the screen as the run left it, not drawn afresh.
    const QPoint at = discs()->mapTo(form.get(), QPoint(0, 0));
    const QImage picture =
        form->screen()
            ->grabWindow(form->winId(), at.x(), at.y(), discs()->width(), discs()->height())
            .toImage();
    const DiscView::Layout parts = discs()->layout(5);
    EXPECT_TRUE(samePicture(partOf(picture, parts.stepLine),
                            textLine(*discs(), parts.stepLine, QStringLiteral("Step: 13"))));
    EXPECT_TRUE(samePicture(partOf(picture, parts.closingLine),
                            textLine(*discs(), parts.closingLine, QStringLiteral("That is all."))));
    // Screen readers get the printed text from the picture.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(discs());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), "Board");
    EXPECT_EQ(face->text(QAccessible::Value), QString::fromStdString(surfaceText()));
    ASSERT_NE(face->textInterface(), nullptr);
    EXPECT_EQ(face->textInterface()->text(0, face->textInterface()->characterCount()),
              QString::fromStdString(surfaceText()));

    const MenuSeen back = chooseFromMenu("Show numbers");
    ASSERT_TRUE(back.shown);
    EXPECT_EQ(back.checked, QStringList({"Show discs", "Highlight the last move",
                                         "Method: split of three", "Sound"}));
    EXPECT_TRUE(board()->isVisible());
    EXPECT_FALSE(discs()->isVisible());
    EXPECT_EQ(surfaceText(),
              "Step:  13 \n"
              " 0   0   0   1  \n 0   0   0   2  \n 0   0   0   3  \n"
              " 0   0   0   4  \n 0   0   0   5  \n\nThat is all.\n");
    const QRect area(board()->mapTo(form.get(), QPoint(0, 0)), board()->size());
    const QImage screen = partOf(form->screen()->grabWindow(form->winId()).toImage(), area);
    EXPECT_TRUE(samePicture(screen, board()->grab().toImage()));
}

TEST_F(BoardViews, TheMenuKeyOpensTheMenuOfTheFocusedBoardAndTheFocusFollowsTheSwitch) {
    board()->setFocus();
    ASSERT_TRUE(chooseFromMenu("Show discs", QContextMenuEvent::Keyboard).shown);
    EXPECT_TRUE(discs()->isVisible());
    EXPECT_EQ(form->focusWidget(), discs());
    const MenuSeen menu = chooseFromMenu("Show numbers", QContextMenuEvent::Keyboard);
    ASSERT_TRUE(menu.shown);
    EXPECT_EQ(menu.offered, windowsEntries());
    EXPECT_TRUE(board()->isVisible());
    EXPECT_EQ(form->focusWidget(), board());
}

TEST_F(BoardViews, AChosenMethodAppliesFromTheNextStartAndARunKeepsItsOwn) {
    type(text1(), "10");
    type(text2(), "0");
    MenuSeen chosen;
    atNextPump([&] { chosen = chooseFromMenu("Method: fewest moves"); });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_TRUE(chosen.shown);
    EXPECT_EQ(form->run().state().steps, 57);  // begun with the split of three, and kept it

    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(form->run().state().steps, 49);
    EXPECT_EQ(pegsOfState()[3], tower(10, 1));
    EXPECT_TRUE(surfaceText().starts_with("Step:  49 \n"));
    EXPECT_TRUE(surfaceText().ends_with("\n\nThat is all.\n"));

    const MenuSeen back = chooseFromMenu("Method: split of three");
    EXPECT_EQ(back.checked, QStringList({"Show numbers", "Method: fewest moves", "Sound"}));
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(form->run().state().steps, 57);
}

}  // namespace
}  // namespace hanoi4::window
