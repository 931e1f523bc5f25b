// The command line: what each one asks for, and what the real program prints and returns for it.
#include "window/app/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

namespace hanoi4::window {

// gtest finds this PrintTo by argument-dependent lookup and uses it to name a Request in failure
// messages; it indexes the array by the enumerator's integer value, so the four names must stay in
// the enum's order, starting at zero.
void PrintTo(Request request, std::ostream* out) {
    constexpr const char* names[] = {"OpenWindow", "Help", "Version", "Mistake"};
    *out << names[static_cast<int>(request)];
}

namespace {

// The usage names both ways to start the program: with a game file, or to export a run.
const QString usageLines =
    QStringLiteral("Usage: hanoi4 [options] [FILE]\n       hanoi4 --export FILE DISCS [options]\n");
// HANOI4_VERSION comes from the build as a string literal and is joined to the text at compile
// time; the trailing newline is there because the run cases compare it against the program's whole
// standard output.
const QString versionLine = QStringLiteral("hanoi4 " HANOI4_VERSION "\n");

// One row of the tables below: its name also becomes the test's name, so it uses only letters,
// digits and underscores.
struct ReadCase {
    const char* name;
    QStringList arguments;  // after the program's own name
    Request request;
    // An empty firstLine stands for a request that prints nothing, since the first section of an
    // empty text is empty too.
    QString firstLine;  // of the printed text
};

// Prints only the row's name, so a failing case is reported by name rather than as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadCommandLine : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCommandLine, AsksForWhatTheArgumentsSay) {
    const ReadCase& c = GetParam();
    // readCommandLine gets the whole argument list with the program's name first, as
    // QCoreApplication::arguments gives it, so each row lists only what follows that name.
    const CommandLine line = readCommandLine(QStringList{QStringLiteral("hanoi4")} + c.arguments);
    EXPECT_EQ(line.request, c.request);
    // Only the first line is checked here; the usage that follows a mistake is checked in the test
    // below.
    EXPECT_EQ(line.text.section(QLatin1Char('\n'), 0, 0), c.firstLine);
}

// The rows pin the order of precedence: --help wins over --version whichever comes first, an
// unknown option wins over --help, a single dash still reads a word as one option, and a second
// plain argument after the file is a mistake.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCommandLine,
    ::testing::Values(
        ReadCase{"nothing", {}, Request::OpenWindow, ""},
        ReadCase{"help", {"--help"}, Request::Help, "Usage: hanoi4 [options] [FILE]"},
        ReadCase{"h", {"-h"}, Request::Help, "Usage: hanoi4 [options] [FILE]"},
        ReadCase{"version", {"--version"}, Request::Version, "hanoi4 " HANOI4_VERSION},
        ReadCase{"v", {"-v"}, Request::Version, "hanoi4 " HANOI4_VERSION},
        ReadCase{"help_before_version",
                 {"--version", "--help"},
                 Request::Help,
                 "Usage: hanoi4 [options] [FILE]"},
        ReadCase{
            "unknown_option", {"--bogus"}, Request::Mistake, "hanoi4: Unknown option 'bogus'."},
        ReadCase{"unknown_word_after_one_dash",
                 {"-bogus"},
                 Request::Mistake,
                 "hanoi4: Unknown option 'bogus'."},
        ReadCase{"unknown_beside_help",
                 {"--help", "--bogus"},
                 Request::Mistake,
                 "hanoi4: Unknown option 'bogus'."},
        ReadCase{"a_file", {"game.hanoi4"}, Request::OpenWindow, ""},
        ReadCase{"stray_argument",
                 {"game.hanoi4", "five"},
                 Request::Mistake,
                 "hanoi4: Unexpected argument 'five'."}),
    [](const auto& info) { return std::string(info.param.name); });

// A mistake prints its own line first, then the two usage lines, then more help that names both
// options.
TEST(ReadCommandLine, AMistakeShowsTheUsageAfterItsOneLine) {
    const CommandLine line = readCommandLine({QStringLiteral("hanoi4"), QStringLiteral("-x")});
    const QStringList lines = line.text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    ASSERT_GE(lines.size(), 3);
    // split drops the newlines, so they are added back to rebuild the exact two-line usage text.
    EXPECT_EQ(lines[1] + QLatin1Char('\n') + lines[2] + QLatin1Char('\n'), usageLines);
    EXPECT_TRUE(line.text.contains(QStringLiteral("--help")));
    EXPECT_TRUE(line.text.contains(QStringLiteral("--version")));
}

// Reading at Stage::BeforeToolkit happens while Qt's own options are still in the list, so they
// must be stepped over together with their values rather than refused.
class ReadBeforeToolkit : public ::testing::TestWithParam<ReadCase> {};

// Qt's own options are passed over with their values, and anything else is answered at once.
TEST_P(ReadBeforeToolkit, AnswersAllButQtsOwnOptions) {
    const ReadCase& c = GetParam();
    const CommandLine line =
        readCommandLine(QStringList{QStringLiteral("hanoi4")} + c.arguments, Stage::BeforeToolkit);
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.text.section(QLatin1Char('\n'), 0, 0), c.firstLine);
}

// A valued Qt option consumes the next argument whatever it is, so "-qwindowtitle --bogus" opens
// the window; the program's own options and mistakes are still found after Qt's; "---reverse"
// loses two dashes and is reported as '-reverse'; a trailing "-platform" with nothing after it is
// a missing value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadBeforeToolkit,
    ::testing::Values(
        ReadCase{"platform", {"-platform", "offscreen"}, Request::OpenWindow, ""},
        ReadCase{"every_valued_option",
                 {"-platformpluginpath",
                  "p",
                  "-platformtheme",
                  "t",
                  "-plugin",
                  "p",
                  "-qwindowgeometry",
                  "9x9",
                  "-qwindowicon",
                  "i",
                  "-qwindowtitle",
                  "t",
                  "-session",
                  "s",
                  "-style",
                  "s",
                  "-stylesheet",
                  "s",
                  "-qmljsdebugger",
                  "d"},
                 Request::OpenWindow,
                 ""},
        ReadCase{"xcb_options",
                 {"-display", ":0", "-geometry", "9x9", "-title", "t", "-icon", "i", "-name", "n",
                  "-visual", "33", "-nograb", "-dograb"},
                 Request::OpenWindow,
                 ""},
        ReadCase{"bare_and_joined_options",
                 {"-reverse", "-widgetcount", "-testability", "-qdevel", "-qdebug", "-style=fusion",
                  "-stylesheet=a.qss", "-qmljsdebugger=port:1"},
                 Request::OpenWindow,
                 ""},
        ReadCase{"two_dashes_as_qt_reads_them",
                 {"--platform", "offscreen", "--reverse", "--style=fusion"},
                 Request::OpenWindow,
                 ""},
        ReadCase{"a_value_is_taken_whatever_it_says",
                 {"-qwindowtitle", "--bogus"},
                 Request::OpenWindow,
                 ""},
        ReadCase{"own_option_after_qts",
                 {"-platform", "offscreen", "--version"},
                 Request::Version,
                 "hanoi4 " HANOI4_VERSION},
        ReadCase{
            "unknown_option", {"--bogus"}, Request::Mistake, "hanoi4: Unknown option 'bogus'."},
        ReadCase{"unknown_after_qts",
                 {"-platform", "offscreen", "-bogus"},
                 Request::Mistake,
                 "hanoi4: Unknown option 'bogus'."},
        // Qt reads neither a value after '=' here nor three dashes, nor -sync since Qt 6.
        ReadCase{"platform_with_equals",
                 {"--platform=offscreen"},
                 Request::Mistake,
                 "hanoi4: Unknown option 'platform'."},
        ReadCase{
            "three_dashes", {"---reverse"}, Request::Mistake, "hanoi4: Unknown option '-reverse'."},
        ReadCase{"sync", {"-sync"}, Request::Mistake, "hanoi4: Unknown option 'sync'."},
        ReadCase{"qt_option_without_its_value",
                 {"-platform"},
                 Request::Mistake,
                 "hanoi4: Missing value after '-platform'."},
        ReadCase{"a_file", {"game.hanoi4"}, Request::OpenWindow, ""},
        ReadCase{"stray_argument",
                 {"game.hanoi4", "five"},
                 Request::Mistake,
                 "hanoi4: Unexpected argument 'five'."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DescribeProgram, NamesTheShippedDesktopEntryAndMetadata) {
    // describeProgram sets the application's desktop file name and version, which the checks below
    // read back.
    describeProgram();
    const QString id = QGuiApplication::desktopFileName();
    ASSERT_FALSE(id.isEmpty());
    // Each file must sit in the packaging folder under the desktop id plus its suffix, so changing
    // the id without renaming these three files fails here.
    for (const char* suffix : {".desktop", ".metainfo.xml", ".svg"}) {
        EXPECT_TRUE(
            QFile::exists(QStringLiteral(HANOI4_PACKAGING_DIR "/") + id + QLatin1String(suffix)))
            << id.toStdString() << suffix;
    }
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(HANOI4_VERSION));
}

// The real program, started the way a user starts it from a terminal.
struct RunCase {
    const char* name;
    QStringList arguments;
    bool display;  // whether a (headless) display is there at all
    // The exit code expected: 0 for help and version, 2 for a mistake.
    int status;
    QString out;       // the whole of standard output, or its first line when it is the usage
    QString errStart;  // how standard error begins
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

// What the program printed and how it ended.
struct Ran {
    QProcess::ExitStatus exitStatus;
    int exitCode;
    QString out;
    QString err;
};

// Runs the real program with `arguments`, with or without a (headless) display, in the languages
// `language` names as the LANGUAGE variable does. The display is Qt's `platform`.
Ran runProgram(const QStringList& arguments, bool display, const QString& language,
               const QString& platform = QStringLiteral("offscreen")) {
    // Both temporary folders outlive the program, because the function waits for it to end before
    // they are removed on return.
    QTemporaryDir runtime;
    EXPECT_TRUE(runtime.isValid());
    // The program's settings are its own too, never the user's.
    QTemporaryDir config;
    EXPECT_TRUE(config.isValid());
    // Every variable that names a display or platform is removed, so that without `display` the
    // program has none to reach.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // LANGUAGE takes a colon-separated list tried in order, as in "xx:fr:de" below.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    if (display) {
        // The platform is set only when a display is wanted; otherwise `platform` is ignored.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HANOI4_PROGRAM), arguments);
    // A program that opened its window would still be running.
    EXPECT_TRUE(program.waitForFinished(20000)) << "the program did not end by itself";
    // Output bytes are decoded with the local encoding, as the program writes them.
    return {program.exitStatus(), program.exitCode(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

class RunProgram : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunProgram, PrintsAndEndsWithoutAWindow) {
    const RunCase& c = GetParam();
    const Ran ran = runProgram(c.arguments, c.display, QStringLiteral("en"));
    EXPECT_EQ(ran.exitStatus, QProcess::NormalExit) << ran.err.toStdString();
    EXPECT_EQ(ran.exitCode, c.status) << ran.err.toStdString();
    // The usage case compares only the start, since --help goes on with the option lines after the
    // two usage lines; any other expected output must match in full.
    if (c.out == usageLines) {
        EXPECT_TRUE(ran.out.startsWith(usageLines)) << ran.out.toStdString();
    } else {
        EXPECT_EQ(ran.out, c.out);
    }
    // An empty errStart means standard error must stay empty; a mistake must begin with its line
    // and also carry the usage.
    if (c.errStart.isEmpty()) {
        EXPECT_EQ(ran.err, "");
    } else {
        EXPECT_TRUE(ran.err.startsWith(c.errStart)) << ran.err.toStdString();
        EXPECT_TRUE(ran.err.contains(usageLines)) << ran.err.toStdString();
    }
}

// The rows without a display show that help, version and mistakes are answered before any platform
// starts; "-platform offscreen" on the command line still prints the version without a display.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgram,
    ::testing::Values(
        RunCase{"help_needs_no_display", {"--help"}, false, 0, usageLines, ""},
        RunCase{"version_needs_no_display", {"--version"}, false, 0, versionLine, ""},
        RunCase{"qt_options_still_work",
                {"-platform", "offscreen", "--version"},
                false,
                0,
                versionLine,
                ""},
        RunCase{"unknown_option", {"--bogus"}, true, 2, "", "hanoi4: Unknown option 'bogus'.\n"},
        RunCase{"stray_argument",
                {"game.hanoi4", "five"},
                true,
                2,
                "",
                "hanoi4: Unexpected argument 'five'.\n"},
        RunCase{"unknown_option_without_display",
                {"--bogus"},
                false,
                2,
                "",
                "hanoi4: Unknown option 'bogus'.\n"},
        RunCase{"unknown_after_qt_option_without_display",
                {"-style", "fusion", "-bogus"},
                false,
                2,
                "",
                "hanoi4: Unknown option 'bogus'.\n"},
        RunCase{"stray_argument_without_display",
                {"game.hanoi4", "five"},
                false,
                2,
                "",
                "hanoi4: Unexpected argument 'five'.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunProgram, HelpAndMistakesSpeakTheFirstOfTheUsersLanguagesThatTheProgramSpeaks) {
    // The English help, to hold the untranslated languages to it in full.
    const QString english = runProgram({QStringLiteral("--help")}, false, QStringLiteral("en")).out;
    const struct {
        const char* language;
        QString usage;  // the first two lines of the help
        QString mistake;
    } cases[] = {
        {"de", "Aufruf: hanoi4 [Optionen] [DATEI]\n        hanoi4 --export DATEI ANZAHL [Optionen]",
         "hanoi4: Unerwartetes Argument \u201e42\u201c."},
        {"xx:fr:de",
         "Utilisation\u00a0: hanoi4 [options] [FICHIER]\n"
         "              hanoi4 --export FICHIER NOMBRE [options]",
         "hanoi4: Argument inattendu \u00ab\u00a042\u00a0\u00bb."},
        {"es",
         "Uso: hanoi4 [opciones] [ARCHIVO]\n     hanoi4 --export ARCHIVO N\u00daMERO [opciones]",
         "hanoi4: Argumento inesperado \u00ab42\u00bb."},
        // No translation: English, with nothing said of the missing one.
        {"xx", usageLines.trimmed(), "hanoi4: Unexpected argument '42'."},
        {"it", usageLines.trimmed(), "hanoi4: Unexpected argument '42'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QString language = QString::fromLatin1(c.language);
        const Ran help = runProgram({QStringLiteral("--help")}, false, language);
        EXPECT_EQ(help.exitCode, 0);
        // Sections 0 to 1 are the first two lines, the whole of the usage.
        EXPECT_EQ(help.out.section(QLatin1Char('\n'), 0, 1), c.usage);
        EXPECT_EQ(help.err, "");
        // Where English is expected, the whole help must match the English run, so a missing
        // translation adds no note.
        if (c.usage == usageLines.trimmed()) {
            EXPECT_EQ(help.out, english);
        }
        const Ran mistake =
            runProgram({QStringLiteral("game.hanoi4"), QStringLiteral("42")}, true, language);
        EXPECT_EQ(mistake.exitCode, 2);
        EXPECT_EQ(mistake.err.section(QLatin1Char('\n'), 0, 0), c.mistake);
        // Everything after the mistake's first line must be exactly what --help prints in that
        // language.
        EXPECT_EQ(mistake.err.section(QLatin1Char('\n'), 1), help.out);
    }
}

// A game file named on the command line opens in the window: the game shown is the one kept
// after every move, which the program writes as soon as the game is on the board.
TEST(RunProgram, OpensTheGameFileNamedOnTheCommandLine) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray game = "hanoi4 game 1\nstart 1:3 2:2 3: 4:1\nmoves 2-3 4-3\nshown 1\n";
    QFile file(folder.filePath(QStringLiteral("mine.hanoi4")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(game);
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // XDG_DATA_HOME inside the folder is where the program keeps its last game, read below as
    // data/hanoi4/last-game.hanoi4.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HANOI4_PROGRAM), {file.fileName()});
    QFile kept(folder.filePath(QStringLiteral("data/hanoi4/last-game.hanoi4")));
    QByteArray shown;
    // Polls for up to 20 seconds until the kept file has content; waitForFinished(50) serves as
    // the pause between reads.
    for (QDeadlineTimer limit(20000); !limit.hasExpired() && shown.isEmpty();) {
        program.waitForFinished(50);
        if (kept.open(QIODevice::ReadOnly)) {
            shown = kept.readAll();
            kept.close();
        }
    }
    // The program keeps its window open and never ends by itself, so it is killed once the kept
    // game has been read.
    program.kill();
    program.waitForFinished(20000);
    // The same game, written back by the program: its start, both moves and the one shown.
    EXPECT_EQ(shown, QByteArray("hanoi4 game 1\nstart 1:3 2:2 3: 4:1\nmoves 2-3 4-3\nshown 1\n"));
}

// Where Qt's platform cannot start, the program says why in one line, never with Qt's abort.
TEST(RunProgram, SaysInALineWhyTheWindowCannotOpen) {
    // Both messages end in a newline because standard error is compared whole.
    const QString noDisplay = QStringLiteral(
        "hanoi4: The window cannot open: no display can be reached. Is DISPLAY or WAYLAND_DISPLAY "
        "set?\n");
    const QString noBogus = QStringLiteral(
        "hanoi4: The window cannot open: Qt's platform 'bogus' is not installed or cannot start "
        "here.\n");
    const struct {
        const char* name;
        QStringList arguments;
        bool display;
        QString platform;  // QT_QPA_PLATFORM, when there is a display
        QString err;
    } cases[] = {
        {"no display", {}, false, {}, noDisplay},
        {"a platform that does not exist", {"-platform", "bogus"}, true, "offscreen", noBogus},
        {"the same, named twice the way Qt takes the last",
         {"-platform", "offscreen", "--platform", "bogus"},
         true,
         "offscreen",
         noBogus},
        {"the same, named by the environment", {}, true, "bogus", noBogus},
        {"a platform that cannot reach its display",
         {"-platform", "xcb"},
         false,
         {},
         "hanoi4: The window cannot open: Qt's platform 'xcb' is not installed or cannot start "
         "here.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = runProgram(c.arguments, c.display, QStringLiteral("en"), c.platform);
        EXPECT_EQ(ran.exitStatus, QProcess::NormalExit) << ran.err.toStdString();
        // exitNoWindow is the program's own exit code for a window that cannot open, kept apart
        // from the 2 of a mistake.
        EXPECT_EQ(ran.exitCode, exitNoWindow);
        EXPECT_EQ(ran.err.toStdString(), c.err.toStdString());
        EXPECT_EQ(ran.out, "");
    }
}

TEST(NoWindowMessage, NamesThePlatformAsQtReadsIt) {
    // The environment's platform is set in this process, so noWindowMessage falls back to it where
    // the arguments name none.
    qputenv("QT_QPA_PLATFORM", "wayland");
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{"hanoi4"}, "'wayland'"},
        {{"hanoi4", "-platform", "xcb"}, "'xcb'"},
        {{"hanoi4", "--qwindowtitle", "-platform", "-platform", "vnc"}, "'vnc'"},
        // Without its value, -platform names nothing.
        {{"hanoi4", "-platform"}, "'wayland'"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(noWindowMessage(c.arguments).contains(QLatin1String(c.named)))
            << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
    // Unset again so later tests see no platform; with none named anywhere the message speaks of a
    // missing display.
    qunsetenv("QT_QPA_PLATFORM");
    EXPECT_TRUE(noWindowMessage({QStringLiteral("hanoi4")}).contains(QLatin1String("no display")));
}

}  // namespace
}  // namespace hanoi4::window

// InitGoogleTest runs first and removes gtest's own flags from argc and argv before the
// application object is built from them.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // QProcess needs an application object to watch the program it starts.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
