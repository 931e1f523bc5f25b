#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace hanoi4::window {

// What the command line asks of the program.
enum class Request { OpenWindow, Help, Version, Mistake };

// A request with the text the program prints for it: help and version go to standard output, a
// mistake to standard error; opening the window prints nothing.
struct CommandLine {
    Request request;
    QString text;
};

// Whether Qt has yet taken its own options (-platform NAME and the like) out of the arguments.
enum class Stage { BeforeToolkit, AfterToolkit };

// Reads the arguments as main or QCoreApplication::arguments() gives them, the program's name
// first. Before the toolkit, Qt's own options, with their values, are passed over as Qt 6 takes
// them (with one dash or two); one of them without the value it needs is a mistake, as is any
// other option the program does not know. So a mistake is answered before Qt looks for a display.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments,
                                          Stage stage = Stage::AfterToolkit);

// The arguments get their answer without the window: help, the version or a mistake.
[[nodiscard]] bool answeredWithoutWindow(const QStringList& arguments);

// Prints what the request calls for and returns the exit status when the program is to end
// without a window.
[[nodiscard]] std::optional<int> answerCommandLine(const QStringList& arguments, Stage stage);

// The arguments as main receives them, for the answer that needs no toolkit.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

// Names the program and its version to Qt, and the desktop entry its window belongs to.
void describeProgram();

}  // namespace hanoi4::window
