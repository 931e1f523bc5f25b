// The method pane read as a user and a screen reader read it, against the recursion replayed here
// on its own; its keys; and the last move's mark read back from the screen in both views.
#include "window/followers/method_pane.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/random_access.h"
#include "engine/solver.h"
#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "window/board/disc_view.h"
#include "window/board/last_move.h"
#include "window/games/game_files.h"
#include "window/words/tooltips.h"
#include "window/words/translation.h"

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hanoi4::testing {
namespace {

using engine::Method;
using window::numberText;

// ---- The method, worked out here from its rules alone ----

std::int64_t threePegMoves(int discs) {
    return (std::int64_t{1} << discs) - 1;
}

// The split of three: one to three discs in 1, 3 and 5 moves, then the upper discs twice and the
// bottom three on three pegs.
std::int64_t splitMoves(int discs) {
    return discs <= 3 ? 2 * discs - 1 : 2 * splitMoves(discs - 3) + threePegMoves(3);
}

// The fewest moves for `discs`, and the upper discs set aside to make them: the largest number
// among those that make the fewest.
struct Plan {
    std::int64_t moves = 1;
    int aside = 0;
};

Plan fewestPlan(int discs) {
    static std::map<int, Plan> plans{{1, Plan{}}};
    if (const auto known = plans.find(discs); known != plans.end()) {
        return known->second;
    }
    Plan best{std::numeric_limits<std::int64_t>::max(), 0};
    for (int aside = discs - 1; aside >= 1 && discs - aside < 63; --aside) {
        const std::int64_t moves = 2 * fewestPlan(aside).moves + threePegMoves(discs - aside);
        if (moves < best.moves) {
            best = {moves, aside};
        }
    }
    plans[discs] = best;
    return best;
}

// A call of the recursion: on four pegs p1..p4, or on three (from, by way of, to).
struct Call {
    bool fourPegs = true;
    int discs = 0;
    int smallest = 1;  // the top disc it moves
    std::array<int, 4> pegs{};
    std::int64_t first = 1;
    std::int64_t total = 0;
    int aside = 0;  // upper discs set aside; 0 for a call without parts
    int part = 0;
};

Call fourPegCall(Method method, int discs, int smallest, std::array<int, 4> pegs,
                 std::int64_t first) {
    const bool split = method == Method::SplitOfThree;
    return {true,
            discs,
            smallest,
            pegs,
            first,
            split ? splitMoves(discs) : fewestPlan(discs).moves,
            split ? (discs > 3 ? discs - 3 : 0) : fewestPlan(discs).aside,
            0};
}

Call threePegCall(int discs, int smallest, int from, int via, int to, std::int64_t first) {
    return {false, discs, smallest, {from, via, to, 0}, first, threePegMoves(discs), 0, 0};
}

// What a reader finds in a line is its figures, in the order the line gives them; the words
// around them are checked, as a reader reads them, at a few displays below.
using Figures = QList<std::int64_t>;
using Lines = QList<Figures>;

// The figures a call's line gives at display `display`: its discs and pegs; on four pegs with
// parts, how many it sets aside by the fewest moves, the part under way of three, the discs that
// part moves and the peg it moves them to; then its moves made and its moves in all.
Figures lineOf(const Call& call, Method method, std::int64_t display) {
    const std::int64_t made = display == 0 ? 0 : display - call.first + 1;
    const auto [p1, p2, p3, p4] = call.pegs;
    if (!call.fourPegs) {
        return {call.discs, p1, p3, p2, made, call.total};
    }
    if (call.aside == 0) {
        return {call.discs, p1, p4, made, call.total};
    }
    Figures figures{call.discs, p1, p4};
    if (method == Method::FewestMoves) {
        figures << call.aside;
    }
    figures << call.part << 3;
    figures << (call.part == 2 ? Figures{call.discs - call.aside, p4} : Figures{call.aside, p2});
    return figures << made << call.total;
}

// The move: its disc, the peg it leaves and the peg it goes to, and its number in the run.
Figures moveLine(int disc, int from, int to, std::int64_t move) {
    return {disc, from, to, move};
}

// The end of a run: all its discs, from peg 1 to peg 4, every move made.
Figures closingLine(int discs, std::int64_t last) {
    return {discs, 1, 4, last, last};
}

// The figures of `line` as a reader reads them: every whole number, its groups of three joined.
Figures figuresOf(const QString& line) {
    static const QRegularExpression number(QStringLiteral("\\d{1,3}(?:,\\d{3})+|\\d+"));
    Figures figures;
    for (auto found = number.globalMatch(line); found.hasNext();) {
        figures << found.next().captured().remove(',').toLongLong();
    }
    return figures;
}

Lines startLines(int discs, Method method) {
    Call whole = fourPegCall(method, discs, 1, {1, 2, 3, 4}, 1);
    whole.part = whole.aside > 0 ? 1 : 0;
    return {lineOf(whole, method, 0)};
}

// Every move of a whole run made as the recursion makes it, on pegs of its own, with the calls
// under way at each.
class Replay {
public:
    Replay(int discs, Method method) : method_(method) {
        for (int disc = discs; disc >= 1; --disc) {
            pegs_[0].push_back(disc);
        }
        method == Method::SplitOfThree ? split(discs, 1, 1, 2, 3, 4) : fewest(discs, 1, 1, 2, 3, 4);
    }

    // The lines at display k, 1 to the last move, at index k - 1.
    std::vector<Lines> linesAt;

private:
    void move(int from, int to) {
        const int disc = pegs_[from - 1].back();
        pegs_[from - 1].pop_back();
        pegs_[to - 1].push_back(disc);
        ++made_;
        Lines lines;
        for (const Call& call : calls_) {
            lines << lineOf(call, method_, made_);
        }
        lines << moveLine(disc, from, to, made_);
        linesAt.push_back(lines);
    }

    void enter(const Call& call) { calls_.push_back(call); }
    void setPart(int part) { calls_.back().part = part; }

    void threePegs(int discs, int smallest, int from, int via, int to) {
        enter(threePegCall(discs, smallest, from, via, to, made_ + 1));
        if (discs > 1) {
            threePegs(discs - 1, smallest, from, to, via);
        }
        move(from, to);
        if (discs > 1) {
            threePegs(discs - 1, smallest, via, from, to);
        }
        calls_.pop_back();
    }

    void split(int discs, int smallest, int p1, int p2, int p3, int p4) {
        enter(fourPegCall(method_, discs, smallest, {p1, p2, p3, p4}, made_ + 1));
        const std::vector<std::pair<int, int>> fixed[] = {
            {{p1, p4}},
            {{p1, p2}, {p1, p4}, {p2, p4}},
            {{p1, p2}, {p1, p3}, {p1, p4}, {p3, p4}, {p2, p4}},
        };
        if (discs <= 3) {
            for (const auto& [from, to] : fixed[discs - 1]) {
                move(from, to);
            }
        } else {
            setPart(1);
            split(discs - 3, smallest, p1, p4, p3, p2);
            setPart(2);
            threePegs(3, smallest + discs - 3, p1, p3, p4);
            setPart(3);
            split(discs - 3, smallest, p2, p1, p3, p4);
        }
        calls_.pop_back();
    }

    void fewest(int discs, int smallest, int p1, int p2, int p3, int p4) {
        enter(fourPegCall(method_, discs, smallest, {p1, p2, p3, p4}, made_ + 1));
        if (discs == 1) {
            move(p1, p4);
        } else {
            const int aside = fewestPlan(discs).aside;
            setPart(1);
            fewest(aside, smallest, p1, p4, p3, p2);
            setPart(2);
            threePegs(discs - aside, smallest + aside, p1, p3, p4);
            setPart(3);
            fewest(aside, smallest, p2, p1, p3, p4);
        }
        calls_.pop_back();
    }

    Method method_;
    std::array<std::vector<int>, 4> pegs_;
    std::vector<Call> calls_;
    std::int64_t made_ = 0;
};

// The lines at display k (1..last) worked out from the move counts and the splits alone: from the
// whole tower's call down, each call's part is the one whose moves hold move k.
Lines descend(int discs, std::int64_t k, Method method) {
    Lines lines;
    Call call = fourPegCall(method, discs, 1, {1, 2, 3, 4}, 1);
    for (;;) {
        const std::int64_t j = k - call.first + 1;
        const auto [p1, p2, p3, p4] = call.pegs;
        if (!call.fourPegs) {
            const std::int64_t half = std::int64_t{1} << (call.discs - 1);
            lines << lineOf(call, method, k);
            if (j == half) {
                lines << moveLine(call.smallest + call.discs - 1, p1, p3, k);
                return lines;
            }
            call = j < half
                       ? threePegCall(call.discs - 1, call.smallest, p1, p3, p2, call.first)
                       : threePegCall(call.discs - 1, call.smallest, p2, p1, p3, call.first + half);
            continue;
        }
        if (call.aside == 0) {
            lines << lineOf(call, method, k);
            // One to three discs in their fixed order; the top disc is 1.
            const std::array<std::array<int, 3>, 5> fixed[] = {
                {{{1, p1, p4}}},
                {{{1, p1, p2}, {2, p1, p4}, {1, p2, p4}}},
                {{{1, p1, p2}, {2, p1, p3}, {3, p1, p4}, {2, p3, p4}, {1, p2, p4}}},
            };
            const auto& [disc, from, to] = fixed[call.discs - 1][j - 1];
            lines << moveLine(call.smallest + disc - 1, from, to, k);
            return lines;
        }
        const std::int64_t aside = fourPegCall(method, call.aside, 1, {}, 0).total;
        const std::int64_t lower = threePegMoves(call.discs - call.aside);
        call.part = j <= aside ? 1 : j <= aside + lower ? 2 : 3;
        lines << lineOf(call, method, k);
        call = call.part == 1
                   ? fourPegCall(method, call.aside, call.smallest, {p1, p4, p3, p2}, call.first)
               : call.part == 2 ? threePegCall(call.discs - call.aside, call.smallest + call.aside,
                                               p1, p3, p4, call.first + aside)
                                : fourPegCall(method, call.aside, call.smallest, {p2, p1, p3, p4},
                                              call.first + aside + lower);
    }
}

// ---- The window ----

class MethodPaneTest : public WindowTest {
protected:
    // Qt's accessibility switched on, as a screen reader switches it on: only then does Qt tell
    // the readers' side of the list's changes.
    void SetUp() override {
        WindowTest::SetUp();
        if (platform_ != nullptr) {
            platform_->setActive(true);
        }
    }
    void TearDown() override {
        if (platform_ != nullptr) {
            platform_->setActive(false);
        }
        WindowTest::TearDown();
    }

    window::MethodPane* pane() const { return child<window::MethodPane>("Method"); }
    window::DiscView* discs() const { return child<window::DiscView>("Discs"); }

    QAction* entry(const QString& text) const {
        for (QAction* action : board()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    void startHeld(int discs, Method method) {
        if (method == Method::FewestMoves) {
            entry("Method: fewest moves")->trigger();
        } else {
            entry("Method: split of three")->trigger();
        }
        type(text1(), QString::number(discs));
        type(text2(), "0");
        atNextPump([this] { entry("Hold")->trigger(); });
        QTest::mouseClick(start(), Qt::LeftButton);
        ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
        ASSERT_EQ(form->run().model().position().steps, 0);
    }

    // The pane's lines as a screen reader reads them, each checked against what the list shows.
    QStringList paneTexts() const {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(pane());
        EXPECT_NE(list, nullptr);
        QStringList read;
        for (int i = 0; list != nullptr && i < list->childCount(); ++i) {
            QAccessibleInterface* line = list->child(i);
            if (line != nullptr && line->role() == QAccessible::ListItem) {
                read << line->text(QAccessible::Name);
            }
        }
        QStringList shown;
        for (int row = 0; row < pane()->model()->rowCount(); ++row) {
            shown << text(row);
        }
        EXPECT_EQ(read, shown);
        return read;
    }

    // The figures of each line, as a reader finds them.
    Lines paneLines() const {
        Lines lines;
        for (const QString& line : paneTexts()) {
            lines << figuresOf(line);
        }
        return lines;
    }

    QString text(int row) const { return pane()->model()->index(row, 0).data().toString(); }
    void choose(int row) const { pane()->setCurrentIndex(pane()->model()->index(row, 0)); }

    void show(std::int64_t move, bool closing = false) { form->run().showDisplay(move, closing); }

private:
    QPlatformAccessibility* platform_ =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
};

TEST_F(MethodPaneTest, IsOffAtTheFirstStartAndTheMenuShowsItBelowTheBoardWhichKeepsItsSize) {
    // Not even made until it is first shown.
    EXPECT_EQ(form->findChild<window::MethodPane*>(QStringLiteral("Method")), nullptr);
    EXPECT_EQ(form->size(), QSize(709, 465));
    const QSize board = this->board()->size();
    QAction* method = entry("Show the method");
    ASSERT_NE(method, nullptr);
    EXPECT_FALSE(method->isChecked());
    EXPECT_EQ(method->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    this->board()->setFocus();
    QTest::keyClick(this->board(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_EQ(this->board()->size(), board);
    EXPECT_GE(pane()->geometry().top(), this->board()->geometry().bottom());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pane())->role(), QAccessible::List);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pane())->text(QAccessible::Name), "The method");
    // The pane follows the board in the Tab order.
    QTest::keyClick(this->board(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pane());
    QTest::keyClick(pane(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(pane()->isVisible());
    EXPECT_EQ(form->size(), QSize(709, 465));
    EXPECT_EQ(QApplication::focusWidget(), this->board());

    entry("Show the method")->trigger();
    form->close();
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_TRUE(entry("Show the method")->isChecked());
}

// A pane made or shown on a held run shows its calls at once, not at the run's next display.
class ShownOnAHeldRun;
struct HeldCase {
    std::string name;
    // Brings a run of five discs by the split of three to display 3, held, with the pane shown.
    std::function<void(ShownOnAHeldRun&)> hold;
};

void PrintTo(const HeldCase& held, std::ostream* out) {
    *out << held.name;
}

class ShownOnAHeldRun : public MethodPaneTest, public ::testing::WithParamInterface<HeldCase> {
public:
    using MethodPaneTest::show;
    using MethodPaneTest::startHeld;
    using WindowTest::board;
    using WindowTest::move;
    using WindowTest::play;

    // Opens a file that holds the run at display 3, as Open does.
    void openHeld() {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("held.hanoi4"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("hanoi4 game 1\nrun 5 split\nshown 3\n");
        file.close();
        BoxAnswerer yes(QMessageBox::Yes);
        ASSERT_TRUE(form->files().open(path));
    }

    void pressCtrlM() {
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_M, Qt::ControlModifier);
    }

private:
    QTemporaryDir folder;
};

TEST_P(ShownOnAHeldRun, ShowsTheCallsAtTheDisplayHeld) {
    GetParam().hold(*this);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    ASSERT_EQ(form->run().model().position().steps, 3);
    ASSERT_TRUE(pane()->isVisible());
    EXPECT_EQ(paneLines(), Replay(5, Method::SplitOfThree).linesAt[2]);
}

INSTANTIATE_TEST_SUITE_P(Ways, ShownOnAHeldRun,
                         ::testing::Values(HeldCase{"ctrl_m_while_held",
                                                    [](ShownOnAHeldRun& test) {
                                                        test.startHeld(5, Method::SplitOfThree);
                                                        test.show(3);
                                                        test.pressCtrlM();
                                                    }},
                                           HeldCase{"ctrl_m_off_and_on_while_held",
                                                    [](ShownOnAHeldRun& test) {
                                                        test.pressCtrlM();
                                                        test.pressCtrlM();
                                                        test.startHeld(5, Method::SplitOfThree);
                                                        test.show(3);
                                                        test.pressCtrlM();
                                                    }},
                                           HeldCase{"a_saved_run_opened_then_ctrl_m",
                                                    [](ShownOnAHeldRun& test) {
                                                        test.openHeld();
                                                        test.pressCtrlM();
                                                    }},
                                           HeldCase{"a_saved_run_opened_with_the_pane_shown",
                                                    [](ShownOnAHeldRun& test) {
                                                        test.pressCtrlM();
                                                        test.openHeld();
                                                    }},
                                           HeldCase{"a_saved_run_opened_over_a_game",
                                                    [](ShownOnAHeldRun& test) {
                                                        test.pressCtrlM();
                                                        test.play(QStringLiteral("3"));
                                                        test.move(1, 4);
                                                        test.openHeld();
                                                    }}),
                         ByName{});

struct RunCase {
    std::string name;
    Method method;
};

void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.name;
}

class EveryMove : public MethodPaneTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(EveryMove, OfEveryRunUpToTwelveDiscsShowsTheCallsOfTheRecursion) {
    const Method method = GetParam().method;
    entry("Show the method")->trigger();
    for (int discs = 1; discs <= 12; ++discs) {
        SCOPED_TRACE(discs);
        if (discs > 1) {
            entry("Stop")->trigger();
        }
        startHeld(discs, method);
        const Replay replay(discs, method);
        const auto last = static_cast<std::int64_t>(replay.linesAt.size());
        ASSERT_EQ(last, engine::totalMoves(discs, method));
        EXPECT_EQ(paneLines(), startLines(discs, method));
        for (std::int64_t k = 1; k <= last; ++k) {
            show(k);
            const Lines& expected = replay.linesAt[static_cast<std::size_t>(k - 1)];
            ASSERT_EQ(paneLines(), expected) << "move " << k;
            // The walk from the counts alone agrees with the replay, so it can stand for it
            // where a run is too long to replay.
            ASSERT_EQ(descend(discs, k, method), expected) << "move " << k;
        }
        show(last, true);
        EXPECT_EQ(paneLines(), Lines{closingLine(discs, last)});
        show(0);
        EXPECT_EQ(paneLines(), startLines(discs, method));
    }
}

TEST_P(EveryMove, OfAHundredDiscsAtTheBoundariesAndAtRandomShowsTheCallsOfItsCounts) {
    const Method method = GetParam().method;
    entry("Show the method")->trigger();
    constexpr int discs = 100;
    startHeld(discs, method);
    const std::int64_t last = engine::totalMoves(discs, method);
    const int aside = method == Method::SplitOfThree ? discs - 3 : fewestPlan(discs).aside;
    const std::int64_t asideMoves = fourPegCall(method, aside, 1, {}, 0).total;
    std::vector<std::int64_t> moves = {1,
                                       2,
                                       asideMoves - 1,
                                       asideMoves,
                                       asideMoves + 1,
                                       last - asideMoves,
                                       last - asideMoves + 1,
                                       last - 1,
                                       last,
                                       std::min<std::int64_t>(68719476728, last)};
    std::mt19937_64 random(24);
    std::uniform_int_distribution<std::int64_t> anyMove(1, last);
    for (int i = 0; i < 60; ++i) {
        moves.push_back(anyMove(random));
    }
    for (const std::int64_t k : moves) {
        show(k);
        ASSERT_EQ(paneLines(), descend(discs, k, method)) << "move " << k;
    }
    show(0);
    EXPECT_EQ(paneLines(), startLines(discs, method));
}

INSTANTIATE_TEST_SUITE_P(Methods, EveryMove,
                         ::testing::Values(RunCase{"split_of_three", Method::SplitOfThree},
                                           RunCase{"fewest_moves", Method::FewestMoves}),
                         ByName{});

// The words around the figures, as a reader reads them, at displays of a four-disc run worked
// out by hand.
TEST_F(MethodPaneTest, ReadsAsAPersonWouldSayWhatTheMethodDoes) {
    const struct {
        Method method;
        std::int64_t display;
        bool closing;
        QStringList lines;
    } displays[] = {
        {Method::SplitOfThree,
         0,
         false,
         {"4 discs from peg 1 to peg 4, all four pegs: part 1 of 3, set the top 1 aside on peg 2; "
          "0 of 9 moves made"}},
        {Method::SplitOfThree,
         4,
         false,
         {"4 discs from peg 1 to peg 4, all four pegs: part 2 of 3, move the bottom 3 to peg 4 "
          "with three pegs; 4 of 9 moves made",
          "3 discs from peg 1 to peg 4 by way of peg 3; 3 of 7 moves made",
          "2 discs from peg 1 to peg 3 by way of peg 4; 3 of 3 moves made",
          "1 disc from peg 4 to peg 3 by way of peg 1; 1 of 1 move made",
          "disc 2 from peg 4 to peg 3, move 4"}},
        {Method::SplitOfThree,
         9,
         false,
         {"4 discs from peg 1 to peg 4, all four pegs: part 3 of 3, bring the top 1 back from peg "
          "2; 9 of 9 moves made",
          "1 disc from peg 2 to peg 4, all four pegs; 1 of 1 move made",
          "disc 1 from peg 2 to peg 4, move 9"}},
        {Method::SplitOfThree,
         9,
         true,
         {"The run is complete: 4 discs from peg 1 to peg 4; 9 of 9 moves made"}},
        {Method::FewestMoves,
         4,
         false,
         {"4 discs from peg 1 to peg 4, all four pegs, setting 2 aside for the fewest moves: part "
          "2 of 3, move the bottom 2 to peg 4 with three pegs; 4 of 9 moves made",
          "2 discs from peg 1 to peg 4 by way of peg 3; 1 of 3 moves made",
          "1 disc from peg 1 to peg 3 by way of peg 4; 1 of 1 move made",
          "disc 3 from peg 1 to peg 3, move 4"}},
    };
    entry("Show the method")->trigger();
    for (const auto& at : displays) {
        SCOPED_TRACE(at.display);
        if (form->run().phase() != window::BoardModel::Phase::Idle) {
            entry("Stop")->trigger();
        }
        startHeld(4, at.method);
        show(at.display, at.closing);
        EXPECT_EQ(paneTexts(), at.lines);
    }
}

TEST_F(MethodPaneTest, ReturnAndShiftReturnOnALineGoToTheEndAndTheStartOfItsCall) {
    entry("Show the method")->trigger();
    startHeld(10, Method::SplitOfThree);
    show(30);
    // 10 discs: 7 aside in 25 moves, the bottom three in 7, the 7 back in 25. Move 30 is the
    // fifth of the bottom three's, the first of their upper two coming back, by a call of 1 disc.
    const struct {
        int row;
        std::int64_t start;
        std::int64_t end;
    } lines[] = {{0, 0, 57}, {1, 25, 32}, {2, 29, 32}, {3, 29, 30}, {4, 29, 30}};
    ASSERT_EQ(paneLines().size(), 5);
    pane()->setFocus();
    for (const auto& line : lines) {
        SCOPED_TRACE(line.row);
        show(30);
        choose(line.row);
        const QString text = this->text(line.row);
        QTest::keyClick(pane(), Qt::Key_Return);
        EXPECT_EQ(form->run().model().position().steps, line.end) << text.toStdString();
        show(30);
        choose(line.row);
        QTest::keyClick(pane(), Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(form->run().model().position().steps, line.start) << text.toStdString();
    }
    // A double click goes where Return does, and Enter as Return.
    show(30);
    const QRect second = pane()->visualRect(pane()->model()->index(1, 0));
    QTest::mouseDClick(pane()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(form->run().model().position().steps, 32);
    choose(0);
    QTest::keyClick(pane(), Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(form->run().model().position().steps, 0);
}

TEST_F(MethodPaneTest, ReturnDuringARunHoldsItFirst) {
    entry("Show the method")->trigger();
    type(text1(), "10");
    type(text2(), "0");
    pane()->setFocus();
    int displays = 0;
    QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, pane(), [&] {
        if (++displays == 40) {
            choose(0);
            QTest::keyClick(pane(), Qt::Key_Return, Qt::ShiftModifier);
        }
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    // The key holds the run within the run's event pump, and the held run goes to the line chosen
    // once the pump has returned.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return form->run().phase() == window::BoardModel::Phase::Held &&
                   form->run().model().position().steps == 0;
        },
        10000))
        << "Return did not hold the run and go to the start";
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    EXPECT_EQ(form->run().model().position().steps, 0);
    EXPECT_EQ(paneLines(), startLines(10, Method::SplitOfThree));
}

TEST_F(MethodPaneTest, WithThePaneFocusedTheRunsKeysActAsOnTheBoard) {
    entry("Show the method")->trigger();
    startHeld(5, Method::SplitOfThree);
    pane()->setFocus();
    QTest::keyClick(pane(), Qt::Key_Right);
    QTest::keyClick(pane(), Qt::Key_Right);
    EXPECT_EQ(form->run().model().position().steps, 2);
    QTest::keyClick(pane(), Qt::Key_Left);
    EXPECT_EQ(form->run().model().position().steps, 1);
    EXPECT_EQ(paneLines(), Replay(5, Method::SplitOfThree).linesAt[0]);

    QTest::keyClick(pane(), Qt::Key_Space);  // resumes the held run, which runs to its end
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Ended);
    EXPECT_EQ(paneLines(), Lines{closingLine(5, 13)});

    QTimer typer;
    QObject::connect(&typer, &QTimer::timeout, [] {
        if (auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            question->setTextValue("9");
            question->accept();
        }
    });
    typer.start(0);
    QTest::keyClick(pane(), Qt::Key_G, Qt::ControlModifier);
    typer.stop();
    EXPECT_EQ(form->run().model().position().steps, 9);
    EXPECT_EQ(paneLines(), Replay(5, Method::SplitOfThree).linesAt[8]);
}

TEST_F(MethodPaneTest, ARunFollowsAtTheProgressLinesPaceAndANewRunNeverShowsTheOldOnesCalls) {
    entry("Show the method")->trigger();
    type(text1(), "4");
    type(text2(), "0");
    // At every display of a run, the pane shows that run's calls at some display up to it.
    int checked = 0;
    QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, pane(), [&] {
        const Lines lines = paneLines();
        if (lines.isEmpty()) {
            return;
        }
        const int discs = form->run().model().position().discs;
        const Replay replay(discs, form->run().model().method());
        const std::int64_t shown = form->run().model().position().steps;
        bool found = lines == startLines(discs, form->run().model().method()) ||
                     lines == Lines{closingLine(
                                  discs, engine::totalMoves(discs, form->run().model().method()))};
        for (std::int64_t k = 1; k <= shown && !found; ++k) {
            found = lines == replay.linesAt[static_cast<std::size_t>(k - 1)];
        }
        EXPECT_TRUE(found) << "display " << shown << ": " << paneTexts().join('\n').toStdString();
        ++checked;
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(paneLines(), Lines{closingLine(4, 9)});
    type(text1(), "7");
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(paneLines(), Lines{closingLine(7, 25)});
    EXPECT_GT(checked, 30);
}

// ---- Every figure in view, in every language ----

struct Language {
    std::string name;
    QLocale locale;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The window in a language, opened at its designed size once the language is installed.
class InEveryLanguage : public MethodPaneTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        translations_.emplace(GetParam().locale);
        MethodPaneTest::SetUp();
    }
    void TearDown() override {
        MethodPaneTest::TearDown();
        translations_.reset();
    }

    // The menu's entry that the key `key` chooses, whatever its words in this language.
    QAction* entryFor(const QKeySequence& key) const {
        for (QAction* action : board()->actions()) {
            if (action->shortcut() == key) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry for " << key.toString().toStdString();
        return nullptr;
    }

    // Each line is as high as its words take, wrapped at its width, and as wide as the pane at
    // most: nothing of it, its figures least of all, is out of the pane or cut off.
    void expectEveryLineWhole(const std::string& where) {
        SCOPED_TRACE(where);
        const int width = pane()->viewport()->width();
        const int margin = pane()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const int spacing = pane()->fontMetrics().lineSpacing();
        for (int row = 0; row < pane()->model()->rowCount(); ++row) {
            const QRect place = pane()->visualRect(pane()->model()->index(row, 0));
            const QString words = text(row);
            EXPECT_GE(place.left(), 0) << words.toStdString();
            EXPECT_LE(place.right(), width - 1) << words.toStdString();
            QTextLayout layout(words, pane()->font());
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            int rows = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(place.width() - 2 * margin);
                ++rows;
            }
            layout.endLayout();
            EXPECT_LE(rows * spacing, place.height()) << words.toStdString();
        }
        // The last row of text of each line in view, where its last figures are, is drawn.
        const QImage shot = pane()->viewport()->grab().toImage();
        const QColor ink = pane()->palette().color(QPalette::Text);
        for (int row = 0; row < pane()->model()->rowCount(); ++row) {
            const QRect place = pane()->visualRect(pane()->model()->index(row, 0));
            if (place.top() < 0 || place.bottom() >= shot.height()) {
                continue;
            }
            int inked = 0;
            for (int y = place.bottom() - spacing + 1; y <= place.bottom(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    inked += std::abs(pixel.lightness() - ink.lightness()) < 60 ? 1 : 0;
                }
            }
            EXPECT_GT(inked, 0) << "row " << row << ": " << text(row).toStdString();
        }
    }

    // What the screen shows of the pane is what the pane draws when it is painted whole.
    void expectOnScreenAsDrawnWhole(const std::string& where) const {
        SCOPED_TRACE(where);
        const QRect place(pane()->viewport()->mapTo(form.get(), QPoint(0, 0)),
                          pane()->viewport()->size());
        const auto onScreen = [&] {
            QImage shot = form->screen()->grabWindow(form->winId()).toImage();
            if (shot.devicePixelRatio() != 1.0) {
                shot = shot.scaled(form->size());
            }
            return partOf(shot, place);
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return static_cast<bool>(
                    samePicture(onScreen(), pane()->viewport()->grab().toImage()));
            },
            10000))
            << samePicture(onScreen(), pane()->viewport()->grab().toImage()).message();
    }

private:
    std::optional<window::Translations> translations_;
};

TEST_P(InEveryLanguage, EveryLineShowsAllItsFiguresAtTheDesignedSize) {
    QAction* method = entryFor(QKeySequence(Qt::CTRL | Qt::Key_M));
    ASSERT_NE(method, nullptr);
    method->trigger();
    ASSERT_TRUE(pane()->isVisible());
    ASSERT_EQ(form->width(), 709);
    for (const Method way : {Method::SplitOfThree, Method::FewestMoves}) {
        for (const int discs : {4, 100}) {
            form->run().stop();
            form->run().setMethod(way);
            type(text1(), QString::number(discs));
            type(text2(), "0");
            atNextPump([this] { form->run().hold(); });
            QTest::mouseClick(start(), Qt::LeftButton);
            ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
            const std::int64_t last = engine::totalMoves(discs, way);
            std::vector<std::int64_t> moves = {0, 1, 2, last / 3, last / 2, last - 1, last};
            std::mt19937_64 random(discs);
            std::uniform_int_distribution<std::int64_t> anyMove(1, last);
            for (int i = 0; i < 8; ++i) {
                moves.push_back(anyMove(random));
            }
            const std::string run = std::to_string(discs) + " discs, method " +
                                    std::to_string(static_cast<int>(way)) + ", move ";
            for (const std::int64_t k : moves) {
                show(k);
                pane()->scrollToTop();
                expectEveryLineWhole(run + std::to_string(k));
                pane()->scrollToBottom();
                expectEveryLineWhole(run + std::to_string(k) + ", the bottom");
            }
            // Steps by the keys, each repainting only what it changed: the screen then holds
            // what a whole repaint of the pane draws.
            const std::int64_t from = std::min(last / 2, last - 8);
            show(from);
            pane()->scrollToTop();
            board()->setFocus();
            for (int key = 0; key < 10; ++key) {
                // The whole tower's line, first, tells of every move: its picture changes too.
                const auto first = [this] {
                    const QRect place = pane()->visualRect(pane()->model()->index(0, 0));
                    return partOf(pane()->viewport()->grab().toImage(), place);
                };
                const QImage before = first();
                QTest::keyClick(board(), key < 7 ? Qt::Key_Right : Qt::Key_Left);
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return !static_cast<bool>(samePicture(first(), before)); }, 10000))
                    << "key " << key;
                expectOnScreenAsDrawnWhole(run + "key " + std::to_string(key));
            }
            ASSERT_EQ(form->run().model().position().steps, from + 4);
            show(last, true);
            expectEveryLineWhole(run + "closing");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InEveryLanguage,
    ::testing::Values(Language{"en", QLocale(QLocale::English, QLocale::UnitedStates)},
                      Language{"de", QLocale(QLocale::German, QLocale::Germany)},
                      Language{"fr", QLocale(QLocale::French, QLocale::France)},
                      Language{"es", QLocale(QLocale::Spanish, QLocale::Spain)}),
    ByName{});

// ---- The last move's mark, read from the screen ----

bool isYellow(QRgb pixel) {
    return QColor(pixel) == window::colourScheme(window::Colours::Standard).lastMove;
}

bool isOutline(QRgb pixel) {
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

int countIn(const QImage& image, const QRect& area, bool (*matches)(QRgb)) {
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            found += image.rect().contains(x, y) && matches(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return found;
}

// What the user does, and the display it leads to.
struct Browsing {
    const char* what;
    std::function<void()> act;
    std::int64_t display;
};

class LastMove : public MethodPaneTest {
protected:
    // The window as the screen shows it, at the widget's own scale.
    QImage screen() const {
        QImage shot = form->screen()->grabWindow(form->winId()).toImage();
        if (shot.devicePixelRatio() != 1.0) {
            shot = shot.scaled(form->size());
        }
        return shot;
    }

    // A step, with the disc settled once it has glided.
    void stepAndSettle(const char* entryText) {
        entry(entryText)->trigger();
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return discs()->glide().state() == QAbstractAnimation::Stopped; }, 10000));
    }

    // The steps of every mark test: a step, a jump far ahead, a step back.
    std::vector<Browsing> browsing() {
        return {
            {"a step", [this] { stepAndSettle("Next move"); }, 1},
            {"a jump", [this] { show(11); }, 11},
            {"a step back", [this] { stepAndSettle("Previous move"); }, 10},
        };
    }

    // Only the disc of `move` has an outline, and arrowheads mark its two pegs.
    void expectDiscMark(const QImage& shot, int discCount, const std::array<int, 3>& move) const {
        const auto [disc, from, to] = move;
        const window::DiscView::Layout parts = discs()->layout(discCount);
        const QPoint at = discs()->mapTo(form.get(), QPoint(0, 0));
        // Every disc's ends, inside the edge every disc has: only the disc just moved has an
        // outline there.
        const int edge = discs()->colours().edgeWidth;
        const auto& pegs = form->run().model().position().pegs;
        for (int peg = 1; peg <= 4; ++peg) {
            for (int level = 1; level <= pegs[peg - 1][0]; ++level) {
                const int size = pegs[peg - 1][level];
                const QRect place = parts.disc(peg, level, size, discCount).translated(at);
                const QRect ends[] = {QRect(place.left() + edge, place.center().y(), 1, 1),
                                      QRect(place.right() - edge, place.center().y(), 1, 1)};
                for (const QRect& end : ends) {
                    EXPECT_EQ(countIn(shot, end, isOutline), size == disc ? 1 : 0)
                        << "disc " << size;
                }
            }
            // Arrowheads on the two pegs of the move: up on the one it left, down on the other.
            const QRect marker = parts.marker(peg).translated(at);
            const QRect upper(marker.left(), marker.top(), marker.width(), marker.height() / 2);
            const QRect lower(marker.left(), upper.bottom() + 1, marker.width(),
                              marker.height() - upper.height());
            const int above = countIn(shot, upper, isYellow);
            const int below = countIn(shot, lower, isYellow);
            if (peg == from) {
                EXPECT_GT(below, above) << "peg " << peg;
            } else if (peg == to) {
                EXPECT_GT(above, below) << "peg " << peg;
            } else {
                EXPECT_EQ(above + below, 0) << "peg " << peg;
            }
        }
    }

    // The disc each move moved, from the replayed run.
    static std::array<int, 3> moveOf(std::int64_t k) {
        const Replay replay(5, Method::SplitOfThree);
        return moveIn(replay.linesAt[static_cast<std::size_t>(k - 1)].back());
    }

    // The disc and pegs of a move's line.
    static std::array<int, 3> moveIn(const Figures& line) {
        return {static_cast<int>(line[0]), static_cast<int>(line[1]), static_cast<int>(line[2])};
    }
};

TEST_F(LastMove, IsMarkedOnTheDiscsAfterAStepAJumpAndAStepBack) {
    entry("Show discs")->trigger();
    EXPECT_TRUE(entry("Highlight the last move")->isChecked());
    startHeld(5, Method::SplitOfThree);
    const QPoint at = discs()->mapTo(form.get(), QPoint(0, 0));
    for (const Browsing& step : browsing()) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(form->run().model().position().steps, step.display);
        const QImage shot = screen();
        expectDiscMark(shot, 5, moveOf(step.display));
        // What the partial repaints left on the screen is what a whole repaint draws.
        EXPECT_TRUE(
            samePicture(partOf(shot, QRect(at, discs()->size())), discs()->grab().toImage()));
    }
    entry("Highlight the last move")->trigger();
    EXPECT_EQ(countIn(screen(), discs()->geometry(), isYellow), 0);
}

// A 100-disc run held near its end, through the window's own Go to move: the pane shows the calls
// of the method at that move, and the picture marks its disc and pegs. With HANOI4_SCREENSHOT set
// the window is saved there as a picture.
TEST_F(LastMove, AHundredDiscRunHeldNearItsEndShowsItsCallsAndItsMove) {
    entry("Show discs")->trigger();
    entry("Show the method")->trigger();
    startHeld(100, Method::SplitOfThree);
    constexpr std::int64_t move = 68'719'476'728;
    QTimer typer;
    QObject::connect(&typer, &QTimer::timeout, [] {
        if (auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            question->setTextValue("68,719,476,728");
            question->accept();
        }
    });
    typer.start(0);
    entry("Go to move\u2026")->trigger();
    typer.stop();
    ASSERT_EQ(form->run().model().position().steps, move);
    const Lines expected = descend(100, move, Method::SplitOfThree);
    EXPECT_EQ(paneLines(), expected);
    // As the transcript shows it: disc 2 leaves peg 1 for peg 4, where disc 1 follows it last.
    EXPECT_EQ(paneTexts().back(), "disc 2 from peg 1 to peg 4, move 68,719,476,728");
    // The window system shows the move once the window's painting reaches it: the screen is read
    // until it holds what the window draws now.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return static_cast<bool>(samePicture(screen(), form->grab().toImage())); }, 10000))
        << "the window's painting never reached the screen";
    const QImage shot = screen();
    expectDiscMark(shot, 100, moveIn(expected.back()));
    if (const QString path = qEnvironmentVariable("HANOI4_SCREENSHOT"); !path.isEmpty()) {
        EXPECT_TRUE(shot.save(path));
    }
}

TEST_F(LastMove, IsOffOnTheNumbersAtFirstAndOnMarksTheTwoChangedCells) {
    startHeld(5, Method::SplitOfThree);
    entry("Next move")->trigger();
    EXPECT_FALSE(entry("Highlight the last move")->isChecked());
    EXPECT_EQ(countIn(screen(), board()->geometry(), isYellow), 0);
    entry("Highlight the last move")->trigger();
    // Each view keeps its own switch.
    entry("Show discs")->trigger();
    EXPECT_TRUE(entry("Highlight the last move")->isChecked());
    entry("Show numbers")->trigger();
    EXPECT_TRUE(entry("Highlight the last move")->isChecked());
    show(0);

    const QFontMetrics metrics = board()->fontMetrics();
    const QPoint at = board()->viewport()->mapTo(form.get(), QPoint(0, 0));
    for (const Browsing& step : browsing()) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(form->run().model().position().steps, step.display);
        const auto [disc, from, to] = moveOf(step.display);
        const QImage shot = screen();
        const QStringList lines = QString::fromStdString(surfaceText()).split('\n');
        const auto& pegs = form->run().model().position().pegs;
        // The cell each move changed: where the disc went, and the place it left.
        const std::map<int, int> changedLine = {{from, 1 + 5 - (pegs[from - 1][0] + 1)},
                                                {to, 1 + 5 - pegs[to - 1][0]}};
        for (int line = 1; line <= 5; ++line) {
            const QString text = lines[line];
            int end = 0;
            for (int peg = 1; peg <= 4; ++peg) {
                int begin = end;
                while (text[begin] == ' ') {
                    ++begin;
                }
                end = begin;
                while (end < text.size() && text[end] != ' ') {
                    ++end;
                }
                const int space = metrics.horizontalAdvance(' ');
                const QRect cell(metrics.horizontalAdvance(text.left(begin)) - space / 2,
                                 line * metrics.lineSpacing(),
                                 metrics.horizontalAdvance(text.mid(begin, end - begin)) + space,
                                 metrics.lineSpacing());
                const bool marked = changedLine.contains(peg) && changedLine.at(peg) == line;
                EXPECT_EQ(countIn(shot, cell.translated(at), isYellow) > 0, marked)
                    << "line " << line << " peg " << peg;
            }
        }
        const QRect area(at, board()->viewport()->size());
        EXPECT_TRUE(samePicture(partOf(shot, area), board()->viewport()->grab().toImage()));
    }
}

}  // namespace
}  // namespace hanoi4::testing
