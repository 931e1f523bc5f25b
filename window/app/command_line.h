#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "window/export/board_export.h"

namespace hanoi4::window {

// What the command line asks of the program.
enum class Request { OpenWindow, Help, Version, Mistake, Export };

// A request with the text the program prints for it: help and version go to standard output, a
// mistake to standard error; opening the window prints nothing. An export is written as
// `exported` says, without a window.
struct CommandLine {
    Request request;
    QString text;
    ExportRequest exported{};
    // The game file to open in the window, as given; empty when none is.
    QString file{};
};

// Whether Qt has yet taken its own options (-platform NAME and the like) out of the arguments.
enum class Stage { BeforeToolkit, AfterToolkit };

// Reads the arguments as main or QCoreApplication::arguments() gives them, the program's name
// first. One argument that is no option names a game file to open; a second is a mistake. Before
// the toolkit, Qt's own options, with their values, are passed over as Qt 6 takes them (with one
// dash or two); one of them without the value it needs is a mistake, as is any other option the
// program does not know. So a mistake is answered before Qt looks for a display.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments,
                                          Stage stage = Stage::AfterToolkit);

// The arguments get their answer without the window: help, the version or a mistake.
[[nodiscard]] bool answeredWithoutWindow(const QStringList& arguments);

// The arguments ask for an export (--export), which needs no display.
[[nodiscard]] bool asksForExport(const QStringList& arguments);

// Writes the export the arguments ask for, with the application made, and returns the exit
// status: 0 when it is written, 2 when it is refused or the command line is mistaken, 1 when it
// could not be written. What went wrong goes to standard error.
[[nodiscard]] int exportFromCommandLine(const QStringList& arguments);

// The exit status of an export that could not be written.
inline constexpr int exitExportFailed = 1;

// Prints what the request calls for and returns the exit status when the program is to end
// without a window.
[[nodiscard]] std::optional<int> answerCommandLine(const QStringList& arguments, Stage stage);

// The arguments as main receives them, for the answer that needs no toolkit.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

// Names the program and its version to Qt, and the desktop entry its window belongs to.
void describeProgram();

// The exit status when the window cannot open because Qt's platform could not start.
inline constexpr int exitNoWindow = 1;

// The one line, ending in a line break, that says why the window cannot open: the platform named
// by -platform among the arguments, or else by QT_QPA_PLATFORM, could not start; or, when none is
// named, no display could be reached. In the user's language; it needs no application object.
[[nodiscard]] QString noWindowMessage(const QStringList& arguments);

// Guards the making of the application object, which Qt ends with abort() when its platform
// cannot start: no display to reach, or a platform that does not exist. While it lives, Qt's
// messages are held back, and a fatal one ends the program at once with exitNoWindow, after
// noWindowMessage() on standard error in place of Qt's lines. When it goes, what it held goes to
// the message handler installed before it. One may live at a time; its messages may come from any
// thread.
class ToolkitStart final {
public:
    explicit ToolkitStart(QStringList arguments);
    ~ToolkitStart();
    ToolkitStart(const ToolkitStart&) = delete;
    ToolkitStart& operator=(const ToolkitStart&) = delete;

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList arguments_;
    QtMessageHandler before_;
};

}  // namespace hanoi4::window
