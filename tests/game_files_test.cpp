// Games in files through the window: saved and opened with their moves and redo, bad files
// refused with the board untouched, the game in progress kept at a pause and at the end, and
// across a restart, a keep that fails told once, a held run saved and opened, a file dropped on
// the window, and files of one name told apart in Open recent.
#include "window/games/game_files.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules/game_file.h"
#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

class GameFilesTest : public WindowTest {
protected:
    void write(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // What the file of the game in progress holds, or nothing.
    static QByteArray kept() {
        QFile file(window::GameFiles::keptGamePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a file of the game shown would hold.
    QByteArray shownGame() const {
        const auto saved = form->run().saved();
        return saved ? QByteArray::fromStdString(rules::writeGameFile(*saved)) : QByteArray();
    }

    void SetUp() override {
        WindowTest::SetUp();
        QFile::remove(window::GameFiles::keptGamePath());
        form->run().setBell([] {});
    }

    QTemporaryDir folder;
};

TEST_F(GameFilesTest, SavedAndOpenedWithTheSamePositionMovesAndRedo) {
    play("3");
    move(1, 2);
    move(1, 3);
    move(2, 3);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    const std::string shown = surfaceText();
    ASSERT_TRUE(form->files().saveTo(path("three.hanoi4")));

    // Another game given up, with the question answered yes, then the file opened by Ctrl+O.
    BoxAnswerer yes(QMessageBox::Yes);
    play("5");
    move(1, 2);
    type(text1(), QStringLiteral("7"));
    board()->setFocus();
    const WhenOpen<QDialog> choose([this](QDialog& box) {
        auto* files = qobject_cast<QFileDialog*>(&box);
        if (files != nullptr) {
            files->selectFile(path("three.hanoi4"));
            box.accept();
        }
    });
    QTest::keyClick(board(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(yes.seen.boxes, 2) << "the game with a move is given up only when the user says so";
    EXPECT_EQ(surfaceText(), shown);
    EXPECT_EQ(text1()->text(), QStringLiteral("3"));
    EXPECT_TRUE(form->run().abilities().redo);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->run().state().tower[3][0], 2);
    EXPECT_EQ(form->run().state().steps, 3);
    EXPECT_EQ(form->files().currentPath(), path("three.hanoi4"));
    EXPECT_EQ(form->files().recent().value(0), path("three.hanoi4"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* says;
};

class BadFiles : public GameFilesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFiles, AreRefusedWithTheirMessageAndTheBoardUntouched) {
    play("4");
    move(1, 2);
    const std::string before = surfaceText();
    const QString name = QStringLiteral("bad.hanoi4");
    write(path("bad.hanoi4"), GetParam().text);
    BoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(form->files().open(path("bad.hanoi4")));
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_EQ(ok.seen.text, name + QLatin1String(GetParam().says));
    EXPECT_EQ(surfaceText(), before);
    EXPECT_EQ(text1()->text(), QStringLiteral("4"));
    EXPECT_TRUE(form->run().gameHasMoves());
    EXPECT_TRUE(form->files().currentPath().isEmpty());
}

const BadFile badFiles[] = {
    {"NotAGame", "[General]\nzoom=3\n", " is not a Tower of Hanoi game."},
    {"LaterVersion", "hanoi4 game 9\nstart 1:1 2: 3: 4:\n",
     " was saved by a later version of the program."},
    {"Damaged", "hanoi4 game 1\nstart 1:3,2,1 2: 3: 4:\nmoves 1-2 1+3\n", " is damaged at line 3."},
    {"RunOfNoDiscs", "hanoi4 game 1\n# Nothing to move.\nrun 0 split\n", " is damaged at line 3."},
    {"ImpossiblePosition", "hanoi4 game 1\n\nstart 1:3,1,2 2: 3: 4:\n",
     " holds an impossible position at line 3."},
    {"IllegalMove", "hanoi4 game 1\nstart 1:3,2,1 2: 3: 4:\nmoves 1-2\nmoves 1-2\n",
     " holds an illegal move at line 4: move 2 is not allowed."},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadFiles, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFilesTest, AFileThatCannotBeReadSaysWhy) {
    BoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(form->files().open(path("missing.hanoi4")));
    EXPECT_TRUE(ok.seen.text.startsWith(QStringLiteral("missing.hanoi4 cannot be opened: ")))
        << ok.seen.text.toStdString();
}

TEST_F(GameFilesTest, AFailedSaveSaysWhyAndLosesNothing) {
    play("3");
    move(1, 2);
    write(path("a-file"), "not a folder");
    const std::string before = surfaceText();
    BoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(form->files().saveTo(path("a-file") + QStringLiteral("/game.hanoi4")));
    EXPECT_EQ(ok.seen.boxes, 1);
    // The system's reason is a sentence of the message's own, ended as the others are.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^The game could not be saved to game\\.hanoi4: [^\n]*"
                                          "[^.\n]\\.\nThe game shown is as it was\\.$"))
            .match(ok.seen.text)
            .hasMatch())
        << ok.seen.text.toStdString();
    EXPECT_EQ(surfaceText(), before);
    EXPECT_TRUE(form->run().gameHasMoves());
    QFile kept(path("a-file"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a folder"));
}

TEST_F(GameFilesTest, TheGameInProgressSurvivesExitAndARestart) {
    play("4");
    move(1, 2);
    move(1, 3);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    const std::string shown = surfaceText();
    // EXIT ends the program at once, with no question about the game.
    BoxAnswerer none(QMessageBox::Cancel);
    exit()->click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(none.seen.boxes, 0);

    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->run().phase(), window::RunControl::Phase::Idle)
        << "the window starts as it always has";
    EXPECT_EQ(text1()->text(), QStringLiteral("5"));
    ASSERT_TRUE(form->files().resumeLast());
    EXPECT_EQ(surfaceText(), shown);
    EXPECT_EQ(text1()->text(), QStringLiteral("4"));
    EXPECT_TRUE(form->run().abilities().redo) << "the move taken back comes back too";
    EXPECT_TRUE(form->files().currentPath().isEmpty())
        << "the kept game is no file of the user's to save over";
}

// Held keys make moves faster than a disk can take a file each: the game is written at most once
// in keepInterval as it changes, off the event thread, and the last change always.
TEST_F(GameFilesTest, TheGameInProgressIsKeptAtMostOnceInItsIntervalAndAfterItsLastMove) {
    QSignalSpy writes(&form->files(), &window::GameFiles::kept);
    QElapsedTimer took;
    took.start();
    play("5");
    for (int i = 0; i < 20; ++i) {
        move(1, 2);
        move(2, 1);
        QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
        // As the event loop would between two keys.
        QCoreApplication::processEvents();
    }
    const QByteArray last = shownGame();
    ASSERT_FALSE(last.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept() == last; }, 60000)) << kept().toStdString();
    const auto interval = window::GameFiles::keepInterval.count();
    EXPECT_LE(writes.count(), 1 + took.elapsed() / interval)
        << "61 displays in " << took.elapsed() << " ms";
    for (const auto& written : writes) {
        EXPECT_TRUE(written.at(0).toBool());
    }
}

// Each keep hands the writer only what changed since the last: whatever was taken back, made
// again or replaced in between, the file holds the game shown, its moves taken back included.
TEST_F(GameFilesTest, EachKeepHoldsTheGameShownWhateverWasTakenBackOrMadeAgain) {
    QSignalSpy writes(&form->files(), &window::GameFiles::kept);
    const auto undo = [this] { QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier); };
    const auto redo = [this] {
        QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"three moves", [this] { move(1, 2), move(1, 3), move(2, 3); }},
        {"two taken back", [&] { undo(), undo(); }},
        {"one made again", redo},
        {"another move instead of the one taken back", [this] { move(2, 4); }},
        {"taken back, and the same move made again", [&] { undo(), move(2, 4); }},
        {"all taken back", [&] { undo(), undo(), undo(); }},
        {"two made again and a move", [&] { redo(), redo(), move(3, 1); }},
    };
    play("4");
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        // Kept a moment after the step, as the event loop comes to the keep's timer.
        const qsizetype before = writes.count();
        ASSERT_TRUE(QTest::qWaitFor([&] { return writes.count() > before; }, 60000));
        EXPECT_EQ(kept(), shownGame());
    }
}

// A run started straight after a move leaves the game kept with that move, though its moment had
// not come.
TEST_F(GameFilesTest, AGameGivenUpForARunIsKeptAsItWasLeft) {
    QSignalSpy writes(&form->files(), &window::GameFiles::kept);
    play("4");
    move(1, 2);
    move(1, 3);
    const QByteArray last = shownGame();
    BoxAnswerer yes(QMessageBox::Yes);
    type(text1(), QStringLiteral("3"));
    type(text2(), QStringLiteral("0"));
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(yes.seen.boxes, 1) << "the game with moves is given up when the user says so";
    ASSERT_EQ(form->run().phase(), window::RunControl::Phase::Ended);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept() == last; }, 60000)) << kept().toStdString();
    EXPECT_TRUE(writes.last().at(0).toBool());
}

enum class Ending { Exit, CloseBox, WindowGone };

struct EndingCase {
    std::string name;
    Ending ending;
};

void PrintTo(const EndingCase& ending, std::ostream* out) {
    *out << ending.name;
}

class KeptAtTheEnd : public GameFilesTest, public ::testing::WithParamInterface<EndingCase> {};

// However the program ends, the game's last change is kept before the window has gone, without
// waiting for its interval.
TEST_P(KeptAtTheEnd, TheLastChangeOfTheGame) {
    play("4");
    move(1, 2);
    move(1, 3);
    move(2, 3);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    const QByteArray last = shownGame();
    ASSERT_FALSE(last.isEmpty());
    switch (GetParam().ending) {
        case Ending::Exit:
            QTest::mouseClick(exit(), Qt::LeftButton);
            break;
        case Ending::CloseBox:
            form->close();
            break;
        case Ending::WindowGone:
            // The event loop left without either, as when the desktop session ends.
            break;
    }
    // As main() takes the window down once the event loop is over.
    form.reset();
    EXPECT_EQ(kept(), last);
}

INSTANTIATE_TEST_SUITE_P(Endings, KeptAtTheEnd,
                         ::testing::Values(EndingCase{"exit", Ending::Exit},
                                           EndingCase{"close_box", Ending::CloseBox},
                                           EndingCase{"window_gone", Ending::WindowGone}),
                         ByName{});

// A data folder that cannot be made, even by root: its parent is a file. The user is told once,
// in the window and on standard error, and the game goes on.
TEST_F(GameFilesTest, AGameThatCannotBeKeptIsToldOnceInTheWindowAndOnStandardError) {
    write(path("a-file"), "not a folder");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (path("a-file") + QStringLiteral("/data")).toLocal8Bit());
    const QString keptAt = window::GameFiles::keptGamePath();
    QSignalSpy writes(&form->files(), &window::GameFiles::kept);
    BoxAnswerer ok(QMessageBox::Ok);
    play("3");
    move(1, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok.seen.boxes > 0; }, 60000));
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_TRUE(ok.seen.text.startsWith(QStringLiteral("The game in progress cannot be kept in ") +
                                        keptAt + QStringLiteral(": ")))
        << ok.seen.text.toStdString();
    EXPECT_TRUE(ok.seen.text.contains(QStringLiteral("Resume last game will not bring it back")))
        << ok.seen.text.toStdString();
    EXPECT_EQ(ok.seen.icon, QMessageBox::Warning);
    // Another move, another failure: nothing more is said.
    const qsizetype failures = writes.count();
    move(1, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return writes.count() > failures; }, 60000));
    EXPECT_FALSE(writes.last().at(0).toBool());
    EXPECT_EQ(ok.seen.boxes, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->run().playing());
    EXPECT_EQ(form->run().state().steps, 2);
    form.reset();
    qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_EQ(toolkitWarnings().size(), 1) << toolkitWarnings().join('\n').toStdString();
    EXPECT_TRUE(toolkitWarnings().first().contains(
        QStringLiteral(": the game in progress could not be kept in ") + keptAt + ": "))
        << toolkitWarnings().first().toStdString();
    toolkitWarnings().clear();
}

TEST_F(GameFilesTest, AHeldRunIsSavedAndOpensHeldAtItsMove) {
    write(path("run.hanoi4"), "hanoi4 game 1\nrun 6 fewest\nshown 9\n");
    ASSERT_TRUE(form->files().open(path("run.hanoi4")));
    EXPECT_EQ(form->run().phase(), window::RunControl::Phase::Held);
    EXPECT_EQ(form->run().model().position().steps, 9);
    EXPECT_EQ(form->run().model().method(), engine::Method::FewestMoves);
    EXPECT_EQ(text1()->text(), QStringLiteral("6"));
    EXPECT_TRUE(form->run().abilities().resume);
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_Right);
    ASSERT_TRUE(form->files().saveTo(path("again.hanoi4")));
    QFile again(path("again.hanoi4"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("hanoi4 game 1\nrun 6 fewest\nshown 10\n"));
}

TEST_F(GameFilesTest, AFileDroppedOnTheWindowOpens) {
    write(path("dropped.hanoi4"), "hanoi4 game 1\nstart 1:2 2: 3:1 4:\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("dropped.hanoi4"))});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->run().playing(); }, 10000));
    EXPECT_EQ(text1()->text(), QStringLiteral("2"));
    EXPECT_EQ(form->run().state().tower[3][1], 1);
}

// Two files of one name in Open recent are told apart by the folders they are in; each entry's
// whole path is its tooltip, and opens that file.
TEST_F(GameFilesTest, OpenRecentTellsFilesOfOneNameApart) {
    play("3");
    move(1, 2);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("home/games")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("work/games")));
    const QString home = path("home/games/twin.hanoi4");
    const QString work = path("work/games/twin.hanoi4");
    ASSERT_TRUE(form->files().saveTo(home));
    move(1, 3);
    ASSERT_TRUE(form->files().saveTo(work));
    ASSERT_TRUE(form->files().saveTo(path("single.hanoi4")));
    const QList<QAction*> entries = entry("Open recent")->menu()->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("single.hanoi4"));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("twin.hanoi4 (in work/games)"));
    EXPECT_EQ(entries[2]->text(), QStringLiteral("twin.hanoi4 (in home/games)"));
    EXPECT_EQ(entries[1]->toolTip(), work);
    EXPECT_EQ(entries[2]->toolTip(), home);
    BoxAnswerer yes(QMessageBox::Yes);
    entries[2]->trigger();
    EXPECT_EQ(yes.seen.boxes, 1) << "the game with moves is given up when the user says so";
    EXPECT_EQ(form->files().currentPath(), home);
    EXPECT_EQ(form->run().state().steps, 1);
}

}  // namespace
}  // namespace hanoi4::testing
