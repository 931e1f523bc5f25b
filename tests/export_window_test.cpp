// The exports from the window: the board's Export entry and its box, filled in and confirmed as a
// user does, with each kind read back by another reader; a refused and a failed export explained
// in a box, with no file left behind.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "tests/support/export_readers.h"
#include "tests/support/window_fixture.h"
#include "window/games/game_files.h"

namespace hanoi4::testing {
namespace {

// What the user types into the Export box; an empty field is left as the box fills it.
struct Typed {
    QString file;
    QString from;
    QString count;
    int view = -1;  // 0 discs, 1 numbers
    int pace = 0;
};

class WindowExport : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Chooses Export… from the board's menu, fills the box in as `typed` says and presses
    // Export. What the boxes that follow say is kept in `answered`.
    void exportAs(const Typed& typed) {
        WhenOpen<QDialog> filling(
            [&typed](QDialog& box) {
                auto* file = box.findChild<QLineEdit*>(QStringLiteral("ExportFile"));
                ASSERT_NE(file, nullptr);
                file->setText(typed.file);
                // A field is typed into only where the user can.
                if (!typed.from.isEmpty()) {
                    auto* from = box.findChild<QLineEdit*>(QStringLiteral("ExportFrom"));
                    EXPECT_TRUE(from->isEnabled());
                    from->setText(typed.from);
                }
                if (!typed.count.isEmpty()) {
                    auto* count = box.findChild<QLineEdit*>(QStringLiteral("ExportCount"));
                    EXPECT_TRUE(count->isEnabled());
                    count->setText(typed.count);
                }
                if (typed.view >= 0) {
                    box.findChild<QComboBox*>(QStringLiteral("ExportView"))
                        ->setCurrentIndex(typed.view);
                }
                if (typed.pace > 0) {
                    box.findChild<QSpinBox*>(QStringLiteral("ExportPace"))->setValue(typed.pace);
                }
                auto* buttons = box.findChild<QDialogButtonBox*>();
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                // A box that stays open after Export has explained why in a message.
                boxStayedOpen = box.isVisible();
            },
            Times::First);
        entry(QStringLiteral("Export\u2026"))->trigger();
        EXPECT_EQ(filling.opened(), 1);
    }

    [[nodiscard]] QString path(const QString& name) const { return folder.filePath(name); }
    [[nodiscard]] QStringList files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    BoxAnswerer answerer{QMessageBox::Ok};
    static inline bool boxStayedOpen = false;
};

struct WindowCase {
    const char* name;
    const char* discs;
    bool showDiscs;
    QString file;
    Typed typed;
    std::function<void(const QString& file, QSize board)> check;
};
void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowExportKinds : public WindowExport, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowExportKinds, WritesWhatAnotherReaderReadsBack) {
    const WindowCase& c = GetParam();
    startHeld(QString::fromLatin1(c.discs));
    if (c.showDiscs) {
        entry(QStringLiteral("Show discs"))->trigger();
    }
    // Two moves on, where the picture starts unless told.
    entry(QStringLiteral("Next move"))->trigger();
    entry(QStringLiteral("Next move"))->trigger();
    Typed typed = c.typed;
    typed.file = path(c.file);
    exportAs(typed);
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    EXPECT_FALSE(boxStayedOpen);
    EXPECT_EQ(files(), QStringList{c.file});
    c.check(path(c.file), board()->size());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowExportKinds,
    ::testing::Values(WindowCase{"png_of_the_discs_shown",
                                 "4",
                                 true,
                                 "shown.png",
                                 {},
                                 [](const QString& file, QSize board) {
                                     const QImage image = readPng(file);
                                     ASSERT_FALSE(image.isNull());
                                     // The board's size on the screen.
                                     EXPECT_EQ(image.size(), board);
                                 }},
                      WindowCase{"svg_of_the_numbers",
                                 "4",
                                 false,
                                 "numbers.svg",
                                 {},
                                 [](const QString& file, QSize) {
                                     const QImage image = readSvg(file);
                                     ASSERT_FALSE(image.isNull());

                                     EXPECT_FALSE(image.allGray());
                                 }},
                      WindowCase{"gif_of_part_of_the_run",
                                 "5",
                                 true,
                                 "part.gif",
                                 {{}, "3", "6", 0, 200},
                                 [](const QString& file, QSize board) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     EXPECT_EQ(gif.frames, 6);
                                     EXPECT_EQ(gif.size, board);
                                     EXPECT_EQ(gif.delays, std::vector<int>(6, 20));
                                 }},
                      WindowCase{"gif_of_the_whole_run_by_default",
                                 "3",
                                 false,
                                 "whole.gif",
                                 {},
                                 [](const QString& file, QSize) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     // Five moves and the start.
                                     EXPECT_EQ(gif.frames, 6);
                                 }},
                      WindowCase{"pdf_handout",
                                 "4",
                                 true,
                                 "handout.pdf",
                                 {{}, {}, {}, 1, 0},
                                 [](const QString& file, QSize) {
                                     const PdfRead pdf = readPdf(file);
                                     ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
                                     EXPECT_GE(pdf.pages, 1);
                                     EXPECT_TRUE(pdf.title.contains(QStringLiteral("4 discs")));
                                     // The whole run of nine moves in numbers: the start, after
                                     // move 5 and the end, with its closing line.
                                     EXPECT_EQ(boardsDrawn(pdf).size(), 3U);
                                     const QString words = pdf.text.simplified();
                                     for (const char* step : {"Step: 0", "Step: 5", "Step: 9"}) {
                                         EXPECT_TRUE(words.contains(QLatin1String(step))) << step;
                                     }
                                     EXPECT_EQ(words.count(QStringLiteral("That is all.")), 1);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowExport, TooLargeAnExportIsRefusedWithHowToNarrowIt) {
    startHeld("40");
    exportAs({path(QStringLiteral("long.gif")), {}, {}, -1, 0});
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("65,530 displays")))
        << answerer.seen.text.toStdString();
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("From move")));
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("Displays")));
    // The box stays for the range to be narrowed.
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(WindowExport, AFailedWriteSaysWhyAndLeavesNoFile) {
    startHeld("4");
    QFile plain(path(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    exportAs({path(QStringLiteral("plain/board.pdf")), {}, {}, -1, 0});
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_TRUE(answerer.seen.text.contains(QStringLiteral("could not be written")))
        << answerer.seen.text.toStdString();
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_EQ(files(), QStringList{QStringLiteral("plain")});
}

// A game played by hand exported from the box as a run is: its start and its moves up to the
// position shown are its displays.
class GameExport : public WindowExport {
protected:
    // Three discs from peg 1 to peg 4 by hand, in seven moves.
    void playToTheEnd() {
        play(QStringLiteral("3"));
        for (const auto& [from, to] : game) {
            move(from, to);
        }
        ASSERT_TRUE(form->run().model().position().closed);
    }

    // The pegs that hold a disc after `moves` of the game's moves.
    std::array<bool, 4> pegsAfter(std::size_t moves) const {
        std::array<int, 4> held{3, 0, 0, 0};
        for (std::size_t i = 0; i < moves; ++i) {
            --held[static_cast<std::size_t>(game[i].first - 1)];
            ++held[static_cast<std::size_t>(game[i].second - 1)];
        }
        return {held[0] > 0, held[1] > 0, held[2] > 0, held[3] > 0};
    }

    static constexpr std::array<std::pair<int, int>, 7> game{
        {{1, 4}, {1, 2}, {4, 2}, {1, 4}, {2, 1}, {2, 4}, {1, 4}}};
};

TEST_F(GameExport, AnAnimationShowsEachDisplayAsItsPictureDoes) {
    playToTheEnd();
    entry(QStringLiteral("Show discs"))->trigger();
    exportAs({path(QStringLiteral("game.gif")), {}, {}, -1, 100});
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    const GifRead gif = readGif(path(QStringLiteral("game.gif")));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    // The start and each of the seven moves.
    ASSERT_EQ(gif.frames, 8);
    EXPECT_EQ(gif.delays, std::vector<int>(8, 10));
    for (std::size_t display = 0; display < gif.shown.size(); ++display) {
        SCOPED_TRACE(display);
        const QImage& frame = gif.shown[display];
        EXPECT_EQ(pegsWithDiscs(frame), pegsAfter(display));
        const QString png = QStringLiteral("display%1.png").arg(display);
        exportAs({path(png), QString::number(display), {}, -1, 0});
        const QImage picture = readPng(path(png));
        ASSERT_EQ(picture.size(), frame.size());
        // The animation's letters are drawn unsmoothed: the pegs and discs below the step line
        // are compared.
        int differing = 0;
        for (int y = 30; y < frame.height() - 30; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                differing += frame.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
}

TEST_F(GameExport, AHandoutListsItsMovesAndDrawsItsStartAndItsEnd) {
    playToTheEnd();
    exportAs({path(QStringLiteral("game.pdf")), {}, {}, 0, 0});
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    const PdfRead pdf = readPdf(path(QStringLiteral("game.pdf")));
    ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_EQ(pdf.title, QStringLiteral("Tower of Hanoi with 4 pegs: 3 discs played by hand"));
    const QString words = pdf.text.simplified();
    const int sizes[] = {1, 2, 1, 3, 1, 2, 1};
    for (std::size_t i = 0; i < game.size(); ++i) {
        EXPECT_TRUE(words.contains(QStringLiteral("Move %1: disc %2 from peg %3 to peg %4")
                                       .arg(i + 1)
                                       .arg(sizes[i])
                                       .arg(game[i].first)
                                       .arg(game[i].second)))
            << words.toStdString();
    }
    EXPECT_TRUE(words.contains(QStringLiteral("After move 7 \u2014 the end")));
    // The start, after move 5 and the end.
    const std::vector<QImage> boards = boardsDrawn(pdf);
    ASSERT_EQ(boards.size(), 3U);
    EXPECT_EQ(pegsWithDiscs(boards[0]), pegsAfter(0));
    EXPECT_EQ(pegsWithDiscs(boards[1]), pegsAfter(5));
    EXPECT_EQ(pegsWithDiscs(boards[2]), pegsAfter(7));
}

TEST_F(GameExport, EndsAtThePositionShownAndTakesItsRangeFromTheGame) {
    playToTheEnd();
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(board(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(form->run().model().position().steps, 5);
    // The moves taken back are not the game's as it is shown.
    exportAs({path(QStringLiteral("shown.gif")), {}, {}, 0, 0});
    const GifRead shown = readGif(path(QStringLiteral("shown.gif")));
    ASSERT_TRUE(shown.error.isEmpty()) << shown.error.toStdString();
    ASSERT_EQ(shown.frames, 6);
    EXPECT_EQ(pegsWithDiscs(shown.shown.back()), pegsAfter(5));
    // A range within the game.
    exportAs({path(QStringLiteral("part.gif")), QStringLiteral("2"), QStringLiteral("3"), 0, 0});
    const GifRead part = readGif(path(QStringLiteral("part.gif")));
    ASSERT_EQ(part.frames, 3);
    EXPECT_EQ(pegsWithDiscs(part.shown.front()), pegsAfter(2));
    EXPECT_EQ(pegsWithDiscs(part.shown.back()), pegsAfter(4));
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
    // A move the game has not reached yet is refused with the game's range.
    exportAs({path(QStringLiteral("late.pdf")), QStringLiteral("6"), {}, 0, 0});
    EXPECT_EQ(answerer.seen.boxes, 1);
    EXPECT_EQ(answerer.seen.text,
              QStringLiteral("This game has the moves 0 to 5: give From move one of them."));
    EXPECT_TRUE(boxStayedOpen);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("part.gif"), QStringLiteral("shown.gif")}));
}

TEST_F(GameExport, AGameFromAPositionSetUpStartsThere) {
    // Disc 2 on peg 1, disc 1 on peg 3; the game goes on by hand.
    QFile file(path(QStringLiteral("set-up.hanoi4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hanoi4 game 1\nstart 1:2 2: 3:1 4:\n");
    file.close();
    ASSERT_TRUE(form->files().open(file.fileName()));
    move(1, 4);
    exportAs({path(QStringLiteral("set-up.gif")), {}, {}, 0, 0});
    const GifRead gif = readGif(path(QStringLiteral("set-up.gif")));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    ASSERT_EQ(gif.frames, 2);
    EXPECT_EQ(pegsWithDiscs(gif.shown[0]), (std::array{true, false, true, false}));
    EXPECT_EQ(pegsWithDiscs(gif.shown[1]), (std::array{false, false, true, true}));
    // The picture of a game is of the position shown unless told.
    exportAs({path(QStringLiteral("set-up.png")), {}, {}, 0, 0});
    const QImage picture = readPng(path(QStringLiteral("set-up.png")));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pegsWithDiscs(picture), (std::array{false, false, true, true}));
}

TEST_F(WindowExport, TheEntryWaitsForABoardToExport) {
    EXPECT_FALSE(entry(QStringLiteral("Export\u2026"))->isEnabled());
    startHeld("3");
    EXPECT_TRUE(entry(QStringLiteral("Export\u2026"))->isEnabled());
}

}  // namespace
}  // namespace hanoi4::testing
