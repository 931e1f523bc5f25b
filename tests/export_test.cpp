// The exports from the command line: the real program, run with no display, writes each kind,
// and another reader reads it back; a refused and a failed export say why and leave no file.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/export_readers.h"

namespace hanoi4::testing {
namespace {

// The window's board blue, where nothing is drawn.
const QColor boardBlue(0x3A, 0x6E, 0xA5);

struct Ran {
    int status = -1;
    QString err;
};

// Runs the program (the one built, or `program`) in `folder` with `arguments`, with no display to
// reach.
Ran runProgram(const QString& folder, const QStringList& arguments,
               const QString& program = QStringLiteral(HANOI4_PROGRAM)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess running;
    running.setProcessEnvironment(environment);
    running.setWorkingDirectory(folder);
    running.start(program, arguments);
    EXPECT_TRUE(running.waitForFinished(120000)) << "the program did not end";
    return {running.exitStatus() == QProcess::NormalExit ? running.exitCode() : -1,
            QString::fromLocal8Bit(running.readAllStandardError())};
}

// The files in `folder` but the program's runtime files.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct ExportCase {
    const char* name;
    QStringList arguments;
    // What the reader finds in the file written.
    std::function<void(const QString& file)> check;
};
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineExport : public ::testing::TestWithParam<ExportCase> {};

TEST_P(CommandLineExport, WritesWhatAnotherReaderReadsBack) {
    const ExportCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Ran ran = runProgram(folder.path(), c.arguments);
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    // The file named, whole, and nothing beside it.
    EXPECT_EQ(filesIn(folder.path()), QStringList{c.arguments[1]});
    c.check(folder.filePath(c.arguments[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandLineExport,
    ::testing::Values(ExportCase{"png_at_the_start",
                                 {"--export", "start.png", "5"},
                                 [](const QString& file) {
                                     const QImage image = readPng(file);
                                     ASSERT_FALSE(image.isNull());
                                     // The discs view at the board's designed size.
                                     EXPECT_EQ(image.size(), QSize(488, 465));
                                     EXPECT_EQ(QColor(image.pixel(image.width() / 2, 60)),
                                               boardBlue);
                                     // The widest disc lies on peg 1, the first column, and no
                                     // other.
                                     const int floor = 420;
                                     EXPECT_NE(QColor(image.pixel(60, floor)), boardBlue);
                                     EXPECT_EQ(QColor(image.pixel(122 + 20, floor - 2)), boardBlue);
                                 }},
                      ExportCase{"svg_of_the_numbers",
                                 {"--export", "move7.SVG", "5", "--from", "7", "--view", "numbers"},
                                 [](const QString& file) {
                                     const QImage image = readSvg(file);
                                     ASSERT_FALSE(image.isNull());
                                     // The whole grid: the step line, five rows and the closing
                                     // line's room.
                                     EXPECT_GT(image.height(), 7 * 10);
                                     EXPECT_EQ(QColor(image.pixel(1, 1)), boardBlue);
                                     EXPECT_TRUE(image.allGray() == false);
                                 }},
                      ExportCase{"gif_of_a_whole_run",
                                 {"--export", "run.gif", "4"},
                                 [](const QString& file) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     // Display 0 and one a move: nine moves.
                                     EXPECT_EQ(gif.frames, 10);
                                     EXPECT_EQ(gif.size, QSize(488, 465));
                                     EXPECT_EQ(gif.delays, std::vector<int>(10, 50));
                                 }},
                      ExportCase{"gif_of_a_range_by_the_fewest_moves",
                                 {"--export", "part.gif", "10", "--fewest", "--from", "40",
                                  "--count", "20", "--pace", "120", "--view", "numbers"},
                                 [](const QString& file) {
                                     const GifRead gif = readGif(file);
                                     ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
                                     // The fewest moves of ten discs are 49: displays 40 to 49.
                                     EXPECT_EQ(gif.frames, 10);
                                     EXPECT_EQ(gif.delays, std::vector<int>(10, 12));
                                 }},
                      ExportCase{"pdf_handout",
                                 {"--export", "handout.pdf", "6"},
                                 [](const QString& file) {
                                     const PdfRead pdf = readPdf(file);
                                     ASSERT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
                                     EXPECT_GE(pdf.pages, 1);
                                     EXPECT_TRUE(pdf.title.contains(QStringLiteral("6 discs")))
                                         << pdf.title.toStdString();
                                     ASSERT_FALSE(pdf.firstPage.isNull());
                                     // The board's blue is drawn on the page.
                                     bool blue = false;
                                     for (int y = 0; y < pdf.firstPage.height() && !blue; y += 4) {
                                         for (int x = 0; x < pdf.firstPage.width() && !blue;
                                              x += 4) {
                                             const QColor seen(pdf.firstPage.pixel(x, y));
                                             blue = std::abs(seen.red() - boardBlue.red()) < 8 &&
                                                    std::abs(seen.blue() - boardBlue.blue()) < 8;
                                         }
                                     }
                                     EXPECT_TRUE(blue);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every frame of an animation shows its display as the picture of that display does: the part of
// the picture each frame leaves out is the one the frames before it show.
struct FramesCase {
    const char* name;
    int discs;
    int count;
    std::vector<int> displays;
};
void PrintTo(const FramesCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineExportFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(CommandLineExportFrames, EachFrameShowsItsDisplay) {
    const FramesCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString discs = QString::number(c.discs);
    ASSERT_EQ(runProgram(folder.path(),
                         {"--export", "run.gif", discs, "--count", QString::number(c.count)})
                  .status,
              0);
    const GifRead gif = readGif(folder.filePath(QStringLiteral("run.gif")));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    ASSERT_EQ(gif.frames, c.count);
    for (const int display : c.displays) {
        SCOPED_TRACE(display);
        const QString png = QStringLiteral("display%1.png").arg(display);
        ASSERT_EQ(
            runProgram(folder.path(), {"--export", png, discs, "--from", QString::number(display)})
                .status,
            0);
        const QImage picture = readPng(folder.filePath(png));
        const QImage& frame = gif.shown[static_cast<std::size_t>(display)];
        ASSERT_EQ(frame.size(), picture.size());
        // The animation's letters are drawn unsmoothed: the pegs and discs between the step line
        // and the closing line are compared.
        int differing = 0;
        for (int y = 30; y < frame.height() - 30; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                differing += frame.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // The whole frame, the step line and the closing line too, is as an animation of that
        // display alone shows it: its one frame is written whole.
        const QString alone = QStringLiteral("display%1.gif").arg(display);
        ASSERT_EQ(runProgram(folder.path(), {"--export", alone, discs, "--from",
                                             QString::number(display), "--count", "1"})
                      .status,
                  0);
        const GifRead one = readGif(folder.filePath(alone));
        ASSERT_EQ(one.frames, 1);
        EXPECT_TRUE(frame == one.shown[0]);
    }
}

std::vector<int> upTo(int last) {
    std::vector<int> all;
    for (int display = 0; display <= last; ++display) {
        all.push_back(display);
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CommandLineExportFrames,
    ::testing::Values(
        // Every display of a whole run: 25 moves by the split of three.
        FramesCase{"every_display_of_seven_discs", 7, 26, upTo(25)},
        // Far into a long animation, where the compressor's table has started afresh many times.
        FramesCase{"far_into_thirty_discs", 30, 1024, {1, 255, 700, 1023}}),
    [](const auto& info) { return std::string(info.param.name); });

// The manual page's example of an animation writes what its sentence says: a frame for the tower
// and one for each of the first N moves, at the pace given.
TEST(ManualExample, AnAnimationIsWhatItsSentenceSays) {
    QFile manual(QStringLiteral(HANOI4_PACKAGING_DIR "/hanoi4.1.in"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString page = QString::fromUtf8(manual.readAll()).replace(QStringLiteral("\\-"), "-");
    const QRegularExpressionMatch example =
        QRegularExpression(QStringLiteral("An animation of the first (\\d+) moves[^\n]*\n"
                                          "(?:.*\n)*?hanoi4 (--export run\\.gif [^\n]*)\n"))
            .match(page);
    ASSERT_TRUE(example.hasMatch()) << "the manual page has no example of an animation";
    const QStringList arguments = example.captured(2).split(QLatin1Char(' '));
    const int paceAt = static_cast<int>(arguments.indexOf(QStringLiteral("--pace")));
    ASSERT_GE(paceAt, 0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Ran ran = runProgram(folder.path(), arguments);
    ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    const GifRead gif = readGif(folder.filePath(QStringLiteral("run.gif")));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    EXPECT_EQ(gif.frames, example.captured(1).toInt() + 1) << example.captured(0).toStdString();
    // A GIF keeps its delays in hundredths of a second.
    EXPECT_EQ(gif.delays.front(), arguments[paceAt + 1].toInt() / 10);
}

struct RefusalCase {
    const char* name;
    QStringList arguments;
    int status;
    // What the message says.
    QStringList says;
};
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineRefusal, SaysWhyAndLeavesNoFile) {
    const RefusalCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A plain file where the failed export expects a folder.
    QFile blocker(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Ran ran = runProgram(folder.path(), c.arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_TRUE(ran.err.startsWith(QStringLiteral("hanoi4: "))) << ran.err.toStdString();
    for (const QString& words : c.says) {
        EXPECT_TRUE(ran.err.contains(words)) << ran.err.toStdString();
    }
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("plain")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusal,
    ::testing::Values(
        // 40 discs take 65,529 moves by the split of three.
        RefusalCase{"too_many_frames",
                    {"--export", "long.gif", "40"},
                    2,
                    {"65,530 displays", "10,000", "--from", "--count"}},
        RefusalCase{"too_long_a_handout",
                    {"--export", "long.pdf", "40", "--from", "5", "--count", "10001"},
                    2,
                    {"10,001 displays", "--from 5 --count 10000"}},
        RefusalCase{"no_such_move",
                    {"--export", "late.png", "4", "--from", "10"},
                    2,
                    {"moves 0 to 9", "--from"}},
        RefusalCase{"unknown_kind", {"--export", "board.bmp", "4"}, 2, {".png", ".gif", ".pdf"}},
        RefusalCase{"failed_write",
                    {"--export", "plain/board.gif", "4"},
                    1,
                    {"plain/board.gif could not be written"}},
        RefusalCase{
            "failed_picture", {"--export", "plain/board.png", "4"}, 1, {"could not be written"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The program installed without the module that writes animations and scalable pictures: those
// exports say why they cannot be written and leave no file, and a picture is written as ever.
TEST(CommandLineExportWithoutItsModule, SaysWhyForTheKindsItHoldsAndWritesTheOthers) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("hanoi4"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(HANOI4_PROGRAM), program));
    for (const QString& file : {QStringLiteral("run.gif"), QStringLiteral("board.svg")}) {
        const Ran ran = runProgram(folder.path(), {"--export", file, "4"}, program);
        EXPECT_EQ(ran.status, 1) << file.toStdString();
        EXPECT_TRUE(ran.err.contains(file + QStringLiteral(" could not be written")))
            << ran.err.toStdString();
        EXPECT_TRUE(ran.err.contains(QStringLiteral("hanoi4_formats"))) << ran.err.toStdString();
    }
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("hanoi4")});
    EXPECT_EQ(runProgram(folder.path(), {"--export", "board.png", "4"}, program).status, 0);
    EXPECT_FALSE(readPng(folder.filePath(QStringLiteral("board.png"))).isNull());
}

}  // namespace
}  // namespace hanoi4::testing

int main(int argc, char** argv) {
    // The readers' painting needs an application, with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
