#include "window/app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "engine/random_access.h"
#include "platform/conversions.h"
#include "window/words/translation.h"

namespace hanoi4::window {
namespace {

constexpr int exitSuccess = 0;
// Like other command-line tools, a wrong command line ends with 2, not with a failure's 1.
constexpr int exitUsage = 2;

constexpr QLatin1String programName("hanoi4");

QString usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Qt names the program by the path it was started from, or not at all before the toolkit.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 //: The help's first two lines; %1 is the program's name. FILE and DISCS as the
                 //: help's lines name them; the second line's %1 stands below the first's.
                 QCoreApplication::translate("CommandLine",
                                             "Usage: %1 [options] [FILE]\n"
                                             "       %1 --export FILE DISCS [options]")
                     .arg(programName));
    //: The help's last line; the options are the toolkit's and keep their English names.
    return text + QLatin1Char('\n') +
           QCoreApplication::translate(
               "CommandLine", "Qt's own options, such as -platform NAME, are accepted too.") +
           QLatin1Char('\n');
}

// Qt's own options as Qt 6 takes them out of the arguments, read from QCoreApplication,
// QGuiApplication, QApplication and the xcb platform: those followed by a value, those that stand
// alone, and those that carry their value after '='. Qt has no list of them to ask.
constexpr const char* valuedToolkitOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger",
    // The xcb platform's.
    "display", "geometry", "title", "icon", "name", "visual"};
constexpr const char* bareToolkitOptions[] = {"reverse", "widgetcount", "testability", "qdevel",
                                              "qdebug",  "nograb",      "dograb"};
constexpr const char* joinedToolkitOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The arguments without Qt's own options, or the option that lacks the value Qt expects after it.
struct WithoutToolkitOptions {
    QStringList arguments;
    QString missingValueAfter;
};

WithoutToolkitOptions withoutToolkitOptions(const QStringList& arguments) {
    WithoutToolkitOptions result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            result.arguments.append(argument);
            continue;
        }
        // Like Qt, read two leading dashes as one.
        const QStringView name =
            QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const auto is = [name](const char* option) { return name == QLatin1String(option); };
        const auto carries = [name](const char* option) {
            return name.startsWith(QLatin1String(option));
        };
        if (std::ranges::any_of(bareToolkitOptions, is) ||
            std::ranges::any_of(joinedToolkitOptions, carries)) {
            continue;
        }
        if (std::ranges::any_of(valuedToolkitOptions, is)) {
            if (i + 1 == arguments.size()) {
                result.missingValueAfter = argument;
                return result;
            }
            ++i;
            continue;
        }
        result.arguments.append(argument);
    }
    return result;
}

// The platform Qt is asked for, as Qt reads it before anything else: the last -platform among the
// arguments, or else QT_QPA_PLATFORM; empty when neither names one. Of the other options only
// those Qt reads at the same time take their value with them.
QString platformAskedFor(const QStringList& arguments) {
    constexpr const char* readAlongside[] = {"platformpluginpath", "platformtheme",
                                             "qwindowgeometry", "qwindowtitle", "qwindowicon"};
    QString named = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QStringView name =
            QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (!argument.startsWith(QLatin1Char('-'))) {
            continue;
        }
        if (name == QLatin1String("platform")) {
            named = arguments[++i];
        } else if (std::ranges::any_of(readAlongside, [name](const char* option) {
                       return name == QLatin1String(option);
                   })) {
            ++i;
        }
    }
    return named;
}

// What the one ToolkitStart that lives holds back. Qt's message handler is a plain function, so
// it reaches them here.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
struct Holding {
    QMutex mutex;
    std::vector<HeldMessage> messages;
    const QStringList* arguments = nullptr;
};
Holding& holding() {
    static Holding held;
    return held;
}

// A whole number of digits alone, as the export's options take them; none for anything else. One
// too large for 64 bits reads as the largest, which no run reaches.
std::optional<std::int64_t> wholeNumber(const QString& text) {
    if (text.isEmpty() || !std::ranges::all_of(text, [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        })) {
        return std::nullopt;
    }
    bool fits = false;
    const qlonglong value = text.toLongLong(&fits);
    return fits ? value : std::numeric_limits<std::int64_t>::max();
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, Stage stage) {
    QCommandLineParser parser;
    // Qt's own options are words after one dash, and a mistyped one reads best as a word too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    //: The help's description of the program; keep its lines within 80 columns.
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Shows the Tower of Hanoi with four pegs in a window: a tower of discs\n"
        "moves from peg 1 to peg 4, one disc at a time, and the whole position is\n"
        "printed as a grid of numbers after every move."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    //: The help's line for --export: FILE is the name the option's value has in the help, DISCS
    //: stands for the number of discs; the suffixes stay as they are.
    const QCommandLineOption exportTo(
        QStringLiteral("export"),
        QCoreApplication::translate(
            "CommandLine",
            "Write a picture (.png, .svg), an animation (.gif) or a handout (.pdf) of a run of "
            "DISCS discs to FILE, without a window, and exit."),
        //: The help's name for the file --export writes; written in capitals, as the help's
        //: descriptions name it.
        QCoreApplication::translate("CommandLine", "FILE"));
    const QCommandLineOption fewest(
        QStringLiteral("fewest"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: move the tower in the fewest moves, not by the split of three."));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: start with the display after move MOVE; 0 unless given."),
        //: The help's name for the move --from takes, in capitals.
        QCoreApplication::translate("CommandLine", "MOVE"));
    const QCommandLineOption count(
        QStringLiteral("count"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: take at most DISPLAYS displays; to the end of the run unless given, "
            "one for a picture."),
        //: The help's name for the number --count takes, in capitals.
        QCoreApplication::translate("CommandLine", "DISPLAYS"));
    const QCommandLineOption view(
        QStringLiteral("view"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: draw the board as discs or as numbers; discs unless given."),
        QStringLiteral("discs|numbers"));
    const QCommandLineOption pace(
        QStringLiteral("pace"),
        QCoreApplication::translate(
            "CommandLine",
            "With --export: show each move of an animation for MS milliseconds; 500 unless "
            "given."),
        QStringLiteral("MS"));
    for (const QCommandLineOption* option : {&exportTo, &fewest, &from, &count, &view, &pace}) {
        parser.addOption(*option);
    }
    //: The help's name for the one argument without --export, a game file, written in capitals as
    //: options' values are.
    const QString file = QCoreApplication::translate("CommandLine", "FILE");
    parser.addPositionalArgument(
        file,
        //: The help's line for the one argument.
        QCoreApplication::translate("CommandLine", "A game file to open (*.hanoi4)."),
        QLatin1Char('[') + file + QLatin1Char(']'));

    QStringList own = arguments;
    if (stage == Stage::BeforeToolkit) {
        WithoutToolkitOptions split = withoutToolkitOptions(arguments);
        if (!split.missingValueAfter.isEmpty()) {
            //: %1 is one of Qt's own options, given without the value it needs.
            const QString mistake =
                QCoreApplication::translate("CommandLine", "Missing value after '%1'.")
                    .arg(split.missingValueAfter);
            return {Request::Mistake,
                    QStringLiteral("%1: %2\n%3").arg(programName, mistake, usage(parser))};
        }
        own = std::move(split.arguments);
    }
    if (!parser.parse(own)) {
        return {Request::Mistake,
                QStringLiteral("%1: %2\n%3").arg(programName, parser.errorText(), usage(parser))};
    }
    const auto mistaken = [&parser](const QString& mistake) {
        return CommandLine{Request::Mistake,
                           QStringLiteral("%1: %2\n%3").arg(programName, mistake, usage(parser))};
    };
    // One argument at most: a game file to open, or with --export the number of discs.
    const QStringList extra = parser.positionalArguments();
    const bool exporting = parser.isSet(exportTo);
    if (extra.size() > 1) {
        //: %1 is the argument given that the program does not take.
        return mistaken(
            QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(extra[1]));
    }
    if (parser.isSet(help)) {
        return {Request::Help, usage(parser)};
    }
    if (parser.isSet(version)) {
        return {Request::Version,
                QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(HANOI4_VERSION))};
    }
    if (!exporting) {
        for (const QCommandLineOption* option : {&fewest, &from, &count, &view, &pace}) {
            if (parser.isSet(*option)) {
                //: %1 is an option of the export, such as --from, given without --export.
                return mistaken(
                    QCoreApplication::translate("CommandLine", "'--%1' goes with --export.")
                        .arg(option->names().first()));
            }
        }
        return {Request::OpenWindow, {}, {}, extra.value(0)};
    }
    ExportRequest exported;
    exported.file = parser.value(exportTo);
    if (extra.isEmpty()) {
        return mistaken(QCoreApplication::translate(
            "CommandLine", "The number of discs is missing after --export FILE."));
    }
    // Read as the window reads its field for the number of discs.
    const QString& discsText = extra.first();
    const platform::Int16Reading discs =
        platform::toInt16(std::u16string_view(reinterpret_cast<const char16_t*>(discsText.utf16()),
                                              static_cast<std::size_t>(discsText.size())));
    if (!discs.ok() || !engine::isValidDiscCount(discs.value())) {
        //: %1 is the highest number of discs, %2 what the user gave.
        return mistaken(
            QCoreApplication::translate(
                "CommandLine", "The number of discs must be a whole number from 1 to %1, not '%2'.")
                .arg(engine::maxDiscs)
                .arg(discsText));
    }
    exported.discs = discs.value();
    exported.method =
        parser.isSet(fewest) ? engine::Method::FewestMoves : engine::Method::SplitOfThree;
    const auto number = [&](const QCommandLineOption& option) -> std::optional<std::int64_t> {
        return wholeNumber(parser.value(option));
    };
    for (const QCommandLineOption* option : {&from, &count, &pace}) {
        if (parser.isSet(*option) && !number(*option)) {
            //: %1 is an option such as --from, %2 what the user gave after it.
            return mistaken(
                QCoreApplication::translate("CommandLine",
                                            "'--%1' takes a whole number of 0 or more, not '%2'.")
                    .arg(option->names().first(), parser.value(*option)));
        }
    }
    if (parser.isSet(from)) {
        exported.from = *number(from);
    }
    if (parser.isSet(count)) {
        exported.count = *number(count);
    }
    if (parser.isSet(pace)) {
        exported.pace = static_cast<int>(std::min<std::int64_t>(*number(pace), maxPace + 1));
    }
    if (parser.isSet(view)) {
        const QString asked = parser.value(view);
        if (asked == QLatin1String("numbers")) {
            exported.view = ExportView::Numbers;
        } else if (asked != QLatin1String("discs")) {
            //: %1 is what the user gave after --view; discs and numbers stay in English.
            return mistaken(QCoreApplication::translate(
                                "CommandLine", "'--view' takes discs or numbers, not '%1'.")
                                .arg(asked));
        }
    }
    return {Request::Export, {}, exported};
}

bool asksForExport(const QStringList& arguments) {
    return readCommandLine(arguments, Stage::BeforeToolkit).request == Request::Export;
}

int exportFromCommandLine(const QStringList& arguments) {
    const CommandLine line = readCommandLine(arguments, Stage::AfterToolkit);
    if (line.request != Request::Export) {
        return answerCommandLine(arguments, Stage::AfterToolkit).value_or(exitUsage);
    }
    const std::optional<ExportProblem> problem = exportBoard(line.exported);
    if (!problem) {
        return exitSuccess;
    }
    print(stderr, QStringLiteral("%1: %2\n")
                      .arg(programName, explain(*problem, line.exported.file, Narrowing::Options)));
    return problem->why == ExportProblem::Why::WriteFailed ? exitExportFailed : exitUsage;
}

bool answeredWithoutWindow(const QStringList& arguments) {
    const Request request = readCommandLine(arguments, Stage::BeforeToolkit).request;
    return request != Request::OpenWindow && request != Request::Export;
}

std::optional<int> answerCommandLine(const QStringList& arguments, Stage stage) {
    const CommandLine line = readCommandLine(arguments, stage);
    switch (line.request) {
        case Request::OpenWindow:
        case Request::Export:
            return std::nullopt;
        case Request::Help:
        case Request::Version:
            print(stdout, line.text);
            return exitSuccess;
        case Request::Mistake:
            print(stderr, line.text);
            return exitUsage;
    }
    return std::nullopt;
}

QStringList argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

QString noWindowMessage(const QStringList& arguments) {
    const QString platform = platformAskedFor(arguments);
    const char* const context = "CommandLine";
    const QString reason =
        platform.isEmpty()
            ? translatedWithoutApplication(
                  context, QT_TRANSLATE_NOOP("CommandLine",
                                             "The window cannot open: no display can be reached. "
                                             "Is DISPLAY or WAYLAND_DISPLAY set?"))
            //: %1 names one of Qt's platforms, such as xcb or wayland, as the user gave it.
            : translatedWithoutApplication(
                  context,
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "The window cannot open: Qt's platform '%1' is not installed "
                                    "or cannot start here."))
                  .arg(platform);
    return QStringLiteral("%1: %2\n").arg(programName, reason);
}

ToolkitStart::ToolkitStart(QStringList arguments) : arguments_(std::move(arguments)) {
    {
        const QMutexLocker lock(&holding().mutex);
        holding().arguments = &arguments_;
    }
    before_ = qInstallMessageHandler(&ToolkitStart::hold);
}

ToolkitStart::~ToolkitStart() {
    qInstallMessageHandler(before_);
    std::vector<HeldMessage> held;
    {
        const QMutexLocker lock(&holding().mutex);
        held.swap(holding().messages);
        holding().arguments = nullptr;
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.constData());
        before_(message.type, context, message.text);
    }
}

void ToolkitStart::hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&holding().mutex);
    if (type != QtFatalMsg) {
        holding().messages.push_back({type, QByteArray(context.file), context.line,
                                      QByteArray(context.function), QByteArray(context.category),
                                      message});
        return;
    }
    // Qt would abort next, with a core dump and lines about reinstalling; the application object
    // is half made, so the program ends at once, running nothing of it.
    print(stderr, noWindowMessage(*holding().arguments));
    std::_Exit(exitNoWindow);
}

void describeProgram() {
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QStringLiteral(HANOI4_VERSION));
    // Lets desktops match the window to its menu entry, icon and software-centre listing.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hanoi4.hanoi4"));
}

}  // namespace hanoi4::window
