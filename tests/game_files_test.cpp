// Games in files through the window: saved and opened with their moves and redo, bad files
// refused with the board untouched, the game in progress kept across a restart, a held run saved
// and opened, and a file dropped on the window.
#include "window/games/game_files.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <string>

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
    EXPECT_TRUE(
        ok.seen.text.startsWith(QStringLiteral("The game could not be saved to game.hanoi4: ")))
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
    ASSERT_TRUE(QFile::exists(window::GameFiles::keptGamePath()));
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
    QTRY_VERIFY_WITH_TIMEOUT(form->run().playing(), 10000);
    EXPECT_EQ(text1()->text(), QStringLiteral("2"));
    EXPECT_EQ(form->run().state().tower[3][1], 1);
}

}  // namespace
}  // namespace hanoi4::testing
