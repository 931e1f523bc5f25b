#include "window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace hanoi4::window {
namespace {

constexpr int exitSuccess = 0;
// Like other command-line tools, a wrong command line ends with 2, not with a failure's 1.
constexpr int exitUsage = 2;

constexpr QLatin1String programName("hanoi4");

QString usage(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Qt names the program by the path it was started from, or not at all before the toolkit.
    text.replace(
        0, text.indexOf(QLatin1Char('\n')),
        //: The help's first line; %1 is the program's name.
        QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(programName));
    //: The help's last line; the options are the toolkit's and keep their English names.
    return text + QLatin1Char('\n') +
           QCoreApplication::translate(
               "CommandLine", "Qt's own options, such as -platform NAME, are accepted too.") +
           QLatin1Char('\n');
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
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

    if (!parser.parse(arguments)) {
        return {Request::Mistake,
                QStringLiteral("%1: %2\n%3").arg(programName, parser.errorText(), usage(parser))};
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        //: %1 is the argument given that the program does not take.
        const QString mistake =
            QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                .arg(extra.first());
        return {Request::Mistake,
                QStringLiteral("%1: %2\n%3").arg(programName, mistake, usage(parser))};
    }
    if (parser.isSet(help)) {
        return {Request::Help, usage(parser)};
    }
    if (parser.isSet(version)) {
        return {Request::Version,
                QStringLiteral("%1 %2\n").arg(programName, QStringLiteral(HANOI4_VERSION))};
    }
    return {Request::OpenWindow, {}};
}

bool needsNoDisplay(const QStringList& arguments) {
    const Request request = readCommandLine(arguments).request;
    return request == Request::Help || request == Request::Version;
}

std::optional<int> answerCommandLine(const QStringList& arguments, Stage stage) {
    const CommandLine line = readCommandLine(arguments);
    switch (line.request) {
        case Request::OpenWindow:
            return std::nullopt;
        case Request::Help:
        case Request::Version:
            print(stdout, line.text);
            return exitSuccess;
        case Request::Mistake:
            if (stage == Stage::BeforeToolkit) {
                return std::nullopt;
            }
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

void describeProgram() {
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(QStringLiteral(HANOI4_VERSION));
    // Lets desktops match the window to its menu entry, icon and software-centre listing.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hanoi4.hanoi4"));
}

}  // namespace hanoi4::window
