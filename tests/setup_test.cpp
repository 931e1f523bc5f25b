// Setting up a position in the window by keys, by the mouse and by pasting, and the game started
// from it, whose fewest moves agree with a breadth-first search of the test's own; setting up is
// no game until Return, and Escape puts back whatever the board showed.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "positions/position.h"
#include "rules/game_file.h"
#include "tests/support/window_fixture.h"
#include "window/board/disc_view.h"
#include "window/games/game_files.h"
#include "window/games/setup_mode.h"
#include "window/shell/board_menu.h"

namespace hanoi4::testing {
namespace {

// The fewest moves from the position where disc d stands on pegs[d - 1] to every disc on peg 4,
// by a breadth-first search over all 4^n positions, written apart from the program's own.
int searchedFewest(const std::vector<int>& pegs) {
    const int n = static_cast<int>(pegs.size());
    const auto code = [n](const std::vector<int>& at) {
        int value = 0;
        for (int d = n - 1; d >= 0; --d) {
            value = value * 4 + (at[static_cast<std::size_t>(d)] - 1);
        }
        return value;
    };
    std::vector<int> distance(static_cast<std::size_t>(1) << (2 * n), -1);
    std::deque<std::vector<int>> queue{pegs};
    distance[static_cast<std::size_t>(code(pegs))] = 0;
    while (!queue.empty()) {
        const std::vector<int> at = queue.front();
        queue.pop_front();
        const int here = distance[static_cast<std::size_t>(code(at))];
        if (std::all_of(at.begin(), at.end(), [](int peg) { return peg == 4; })) {
            return here;
        }
        // The top of each peg is its smallest disc.
        int top[5] = {0, n + 1, n + 1, n + 1, n + 1};
        for (int d = n; d >= 1; --d) {
            top[at[static_cast<std::size_t>(d - 1)]] = d;
        }
        for (int from = 1; from <= 4; ++from) {
            for (int to = 1; to <= 4; ++to) {
                if (top[from] <= n && top[from] < top[to]) {
                    std::vector<int> next = at;
                    next[static_cast<std::size_t>(top[from] - 1)] = to;
                    int& seen = distance[static_cast<std::size_t>(code(next))];
                    if (seen < 0) {
                        seen = here + 1;
                        queue.push_back(next);
                    }
                }
            }
        }
    }
    return -1;
}

class SettingUp : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->run().setBell([] {});
    }

    QWidget* shownBoard() const {
        auto* discs = child<window::DiscView>("Discs");
        return discs->isHidden() ? static_cast<QWidget*>(board()) : discs;
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(shownBoard(), static_cast<Qt::Key>(key), modifiers);
    }
    void beginWith(const QString& discs) {
        type(text1(), discs);
        shownBoard()->setFocus();
        press(Qt::Key_U, Qt::ControlModifier);
        ASSERT_TRUE(form->setup().active());
    }
    // Return, then the game's start checked against the search.
    void startAndCompare(const std::vector<int>& pegs) {
        press(Qt::Key_Return);
        ASSERT_FALSE(form->setup().active());
        ASSERT_TRUE(form->run().playing());
        EXPECT_EQ(engine::positionOf(form->run().state()),
                  engine::PositionOrProblem(engine::Position::fromPegs(pegs)));
        EXPECT_EQ(form->run().state().steps, 0);
        const auto fewest = form->run().model().play().fewestFromHere;
        ASSERT_TRUE(fewest.has_value());
        EXPECT_EQ(*fewest, searchedFewest(pegs));
    }
};

TEST_F(SettingUp, ByKeysAnyDiscGoesToAnyPegInEitherView) {
    for (const bool discs : {false, true}) {
        SCOPED_TRACE(discs ? "discs" : "numbers");
        if (discs) {
            child<window::DiscView>("Discs")->show();
            board()->hide();
        }
        // A count other than the game's on the board, which begins from the tower on peg 1.
        beginWith(discs ? QStringLiteral("5") : QStringLiteral("4"));
        QSignalSpy said(&form->setup(), &window::SetupMode::said);
        press(Qt::Key_Down);  // disc 2, under disc 1 on peg 1
        press(Qt::Key_3);
        press(Qt::Key_Down);
        press(Qt::Key_Down);  // disc 4, the bottom one
        press(Qt::Key_2);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);  // disc 1
        press(Qt::Key_3);   // onto disc 2, where it belongs by size
        ASSERT_GE(said.size(), 2);
        EXPECT_EQ(said.at(0).at(0).toString(), QStringLiteral("Disc 2 chosen, on peg 1."));
        EXPECT_EQ(said.at(1).at(0).toString(), QStringLiteral("Disc 2 put on peg 3."));
        EXPECT_EQ(said.last().at(0).toString(), QStringLiteral("Disc 1 put on peg 3."));
        EXPECT_EQ(form->run().state().tower[3][0], 2);
        EXPECT_EQ(form->run().state().tower[3][2], 1) << "the smaller disc stands on top";
        startAndCompare(discs ? std::vector<int>{3, 3, 1, 2, 1} : std::vector<int>{3, 3, 1, 2});
    }
}

TEST_F(SettingUp, ByTheMouseADiscIsClickedOrDraggedToAPeg) {
    auto* discs = child<window::DiscView>("Discs");
    discs->show();
    board()->hide();
    beginWith(QStringLiteral("3"));
    const window::DiscView::Layout parts = discs->layout(3);
    const auto discAt = [&](int peg, int level, int size) {
        return parts.disc(peg, level, size, 3).center();
    };
    const auto column = [&](int peg) { return QPoint(parts.pegCentre(peg), parts.rodTop + 2); };
    // Disc 3, the bottom one, dragged from peg 1 to peg 4.
    QTest::mousePress(discs, Qt::LeftButton, {}, discAt(1, 1, 3));
    QTest::mouseRelease(discs, Qt::LeftButton, {}, column(4));
    EXPECT_EQ(form->setup().chosen(), 3);
    // Disc 1, now at level 2 of peg 1, clicked, then peg 2 clicked.
    QTest::mouseClick(discs, Qt::LeftButton, {}, discAt(1, 2, 1));
    EXPECT_EQ(form->setup().chosen(), 1);
    QTest::mouseClick(discs, Qt::LeftButton, {}, column(2));
    EXPECT_EQ(form->run().state().tower[2][1], 1);
    startAndCompare({2, 1, 4});
}

TEST_F(SettingUp, APastedPositionIsSetUpWithItsDiscCount) {
    QApplication::clipboard()->setText(QStringLiteral("1:6,5,4,3 2:2 3:1 4:"));
    board()->setFocus();
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(form->setup().active());
    EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    startAndCompare({3, 2, 1, 1, 1, 1});
    EXPECT_EQ(*form->run().model().play().fewestFromHere, 16);
}

struct RefusedPaste {
    std::string name;
    QString text;
    // What the message says is wrong, after the form a position is written in.
    QString why;
};

void PrintTo(const RefusedPaste& param, std::ostream* out) {
    *out << param.name;
}

class PasteRefused : public SettingUp, public ::testing::WithParamInterface<RefusedPaste> {};

TEST_P(PasteRefused, SaysWhatIsWrongWithTheTextAndChangesNothing) {
    QApplication::clipboard()->setText(GetParam().text);
    board()->setFocus();
    BoxAnswerer ok(QMessageBox::Ok);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_TRUE(ok.seen.text.startsWith(QStringLiteral("The clipboard holds no position. ")))
        << ok.seen.text.toStdString();
    EXPECT_TRUE(ok.seen.text.endsWith(QStringLiteral("\n\n") + GetParam().why))
        << ok.seen.text.toStdString();
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(surfaceText(), "");
    EXPECT_EQ(text1()->text(), QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteRefused,
    ::testing::Values(
        RefusedPaste{"a_disc_twice", "1:2 2:2 3: 4:", "Disc 2 is named twice."},
        RefusedPaste{"a_larger_disc_on_a_smaller",
                     "1:1,2 2: 3: 4:", "On peg 1, disc 2 stands on a smaller disc."},
        RefusedPaste{"a_disc_missing", "1:3 2:1 3: 4:", "Disc 2 is missing."},
        RefusedPaste{"disc_0",
                     "1:0 2: 3: 4:", "There is no disc 0: the discs are numbered from 1."},
        RefusedPaste{"no_disc", "1: 2: 3: 4:", "It names no disc."},
        RefusedPaste{"too_many", "1:101 2: 3: 4:", "A position holds at most 100 discs."},
        RefusedPaste{"words", "discs on pegs", "\u201cdiscs\u201d does not fit that form."},
        RefusedPaste{"a_peg_missing", "1:2 2:1", "The group of peg 3 is missing."},
        RefusedPaste{"nothing", "", "The clipboard is empty."}),
    ByName());

// What Escape puts back, and how setting up began: from the board shown, by keys or by a paste.
class EscapePutsBack;
struct PutBack {
    std::string name;
    // Shows the board that setting up starts from, with the disc field at 3.
    std::function<void(EscapePutsBack&)> before;
    std::function<void(EscapePutsBack&)> setUp;
    window::BoardModel::Phase phase;
};

void PrintTo(const PutBack& param, std::ostream* out) {
    *out << param.name;
}

class EscapePutsBack : public SettingUp, public ::testing::WithParamInterface<PutBack> {
public:
    void gameWithAMove() {
        play(QStringLiteral("3"));
        move(1, 2);
    }
    void heldRun() {
        startHeld(QStringLiteral("3"));
        // Where setting up's keys are pressed: the board draws its caret as it has the focus.
        board()->setFocus();
    }
    void byKeys() { beginWith(QStringLiteral("3")); }
    void byPaste() {
        QApplication::clipboard()->setText(QStringLiteral("1:6,5,4,3 2:2 3:1 4:"));
        press(Qt::Key_V, Qt::ControlModifier);
    }
    void byKeysThenPaste() {
        byKeys();
        byPaste();
    }
};

// The board as it was, to the pixel: no mark of the disc chosen stays behind, not even until the
// next key; the game with its moves, or the held run, to go on with; and the disc field.
TEST_P(EscapePutsBack, TheBoardAndTheDiscFieldAsTheyWere) {
    GetParam().before(*this);
    ASSERT_EQ(text1()->text(), QStringLiteral("3"));
    const std::string printed = surfaceText();
    const QImage shown = board()->viewport()->grab().toImage();
    const window::RunControl::Abilities could = form->run().abilities();
    GetParam().setUp(*this);
    ASSERT_TRUE(form->setup().active());
    press(Qt::Key_4);
    EXPECT_NE(surfaceText(), printed);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(form->run().phase(), GetParam().phase);
    EXPECT_EQ(surfaceText(), printed);
    EXPECT_EQ(board()->viewport()->grab().toImage(), shown);
    EXPECT_EQ(form->run().abilities(), could);
    EXPECT_EQ(text1()->text(), QStringLiteral("3"));
}

using Phase = window::BoardModel::Phase;

INSTANTIATE_TEST_SUITE_P(
    Ways, EscapePutsBack,
    ::testing::Values(PutBack{"a_game_set_up_by_keys", &EscapePutsBack::gameWithAMove,
                              &EscapePutsBack::byKeys, Phase::Playing},
                      PutBack{"a_game_pasted_over", &EscapePutsBack::gameWithAMove,
                              &EscapePutsBack::byPaste, Phase::Playing},
                      PutBack{"a_game_set_up_then_pasted_over", &EscapePutsBack::gameWithAMove,
                              &EscapePutsBack::byKeysThenPaste, Phase::Playing},
                      PutBack{"a_held_run_set_up_by_keys", &EscapePutsBack::heldRun,
                              &EscapePutsBack::byKeys, Phase::Held},
                      PutBack{"a_held_run_pasted_over", &EscapePutsBack::heldRun,
                              &EscapePutsBack::byPaste, Phase::Held}),
    ByName());

TEST_F(SettingUp, EscapeLeavesAFirstStartsBoardEmpty) {
    beginWith(QStringLiteral("4"));
    press(Qt::Key_4);
    press(Qt::Key_Escape);
    EXPECT_EQ(surfaceText(), "");
    EXPECT_EQ(form->run().phase(), window::RunControl::Phase::Idle);
}

TEST_F(SettingUp, CopyPositionGivesTheTextFormThatPasteReads) {
    type(text1(), QStringLiteral("3"));
    board()->setFocus();
    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_1);
    press(Qt::Key_3);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1:3,2 2: 3:1 4:"));
}

QByteArray keptGame() {
    QFile kept(window::GameFiles::keptGamePath());
    return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
}

// While a position is set up nothing of a game happens: no beep, no table of the fewest moves
// built, no game kept in place of the last one, and every entry of a run or a game is disabled,
// in the board's menu as it opens too, so that their keys do nothing. Return starts the game, and
// all of these with it.
TEST_F(SettingUp, IsNoGameUntilReturn) {
    std::atomic<int> builds = 0;
    form->run().setTableGate([&builds](int, std::stop_token) { ++builds; });
    int beeps = 0;
    form->run().setBell([&beeps] { ++beeps; });
    play(QStringLiteral("3"));
    move(1, 2);
    // The game is kept a moment after its move.
    const QByteArray kept = QByteArray::fromStdString(rules::writeGameFile(*form->run().saved()));
    ASSERT_TRUE(QTest::qWaitFor([&kept] { return keptGame() == kept; }, 60000));
    beeps = 0;
    builds = 0;
    beginWith(QStringLiteral("4"));
    press(Qt::Key_Down);
    press(Qt::Key_3);
    press(Qt::Key_Down);
    press(Qt::Key_2);
    QApplication::clipboard()->setText(QStringLiteral("1:4,3 2:2 3:1 4:"));
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_4);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(keptGame(), kept) << "the game before stays the last game";
    EXPECT_FALSE(form->run().playing());
    EXPECT_FALSE(form->run().saved().has_value());

    const QStringList disabled = {
        "Hold", "Resume",       "Previous move", "Next move",     "Go to move\u2026",
        "Stop", "Play by hand", "Undo move",     "Redo move",     "Solve from here",
        "Hint", "Export\u2026", "Save",          "Save as\u2026", "Set up a position"};
    QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              board()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(board(), &opening);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList enabledInMenu;
    for (const QAction* action : menu->actions()) {
        if (action->isEnabled()) {
            enabledInMenu.append(action->text());
        }
    }
    menu->close();
    for (const QString& name : disabled) {
        EXPECT_FALSE(entry(name)->isEnabled()) << name.toStdString();
        EXPECT_FALSE(enabledInMenu.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(enabledInMenu.contains(QStringLiteral("Copy position")));
    // Their keys do nothing: the position stays set up.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_H, Qt::Key_Space, Qt::Key_Left}) {
        press(key);
    }
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(form->setup().active());

    press(Qt::Key_Return);
    ASSERT_TRUE(form->run().playing());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(builds, 1);
    ASSERT_TRUE(QTest::qWaitFor([&kept] { return keptGame() != kept; }, 60000));
    const QByteArray started = keptGame();
    EXPECT_TRUE(started.contains("1:4,3 2:2 3: 4:1")) << started.toStdString();
}

// Setting up starts from the position shown when the disc field has its count, and from the
// tower of the field's count when it holds one more or one less.
struct StartedFrom {
    std::string name;
    QString field;
    std::vector<int> pegs;
};

void PrintTo(const StartedFrom& param, std::ostream* out) {
    *out << param.name;
}

class SettingUpStarts : public SettingUp, public ::testing::WithParamInterface<StartedFrom> {};

TEST_P(SettingUpStarts, FromThePositionShownOnlyWithItsCount) {
    play(QStringLiteral("3"));
    move(1, 2);
    move(1, 3);
    beginWith(GetParam().field);
    EXPECT_EQ(engine::positionOf(form->run().state()),
              engine::PositionOrProblem(engine::Position::fromPegs(GetParam().pegs)));
    EXPECT_EQ(form->run().model().position().discs, static_cast<int>(GetParam().pegs.size()));
}

INSTANTIATE_TEST_SUITE_P(Counts, SettingUpStarts,
                         ::testing::Values(StartedFrom{"one_less", "2", {1, 1}},
                                           StartedFrom{"the_same", "3", {2, 3, 1}},
                                           StartedFrom{"one_more", "4", {1, 1, 1, 1}}),
                         ByName());

// Copy position works by its key while a position is set up, and gives that position; before
// anything is shown it is disabled and leaves the clipboard as it was.
TEST_F(SettingUp, CopyPositionCopiesThePositionBeingSetUpAndNothingAtAFirstStart) {
    EXPECT_FALSE(entry(QStringLiteral("Copy position"))->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("held before"));
    board()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("held before"));
    beginWith(QStringLiteral("3"));
    EXPECT_TRUE(entry(QStringLiteral("Copy position"))->isEnabled());
    press(Qt::Key_Down);
    press(Qt::Key_4);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1:3,1 2: 3: 4:2"));
    EXPECT_TRUE(form->setup().active());
}

// A file opened while a position is set up ends setting up, and the board shows the file's run
// with no mark of the disc chosen left on it: as the same file shows it opened from a game.
TEST_F(SettingUp, AFileOpenedEndsItAndLeavesNoMarkBehind) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.hanoi4"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text =
            rules::writeGameFile(rules::RunRecord{3, engine::Method::SplitOfThree, 2, false});
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    play(QStringLiteral("3"));
    ASSERT_TRUE(form->files().open(path));
    const QImage opened = board()->viewport()->grab().toImage();
    beginWith(QStringLiteral("3"));
    press(Qt::Key_2);
    ASSERT_TRUE(form->files().open(path));
    EXPECT_FALSE(form->setup().active());
    EXPECT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    EXPECT_EQ(board()->viewport()->grab().toImage(), opened);
}

}  // namespace
}  // namespace hanoi4::testing
