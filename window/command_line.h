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

// Reads the arguments as QCoreApplication::arguments() gives them, the program's name first.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments);

// Before QApplication has taken Qt's own options (-platform and the like) out of the arguments, an
// option the program does not know may still be one of those, so it is not yet a mistake.
enum class Stage { BeforeToolkit, AfterToolkit };

// The arguments ask for help or the version, which need no display to answer.
[[nodiscard]] bool needsNoDisplay(const QStringList& arguments);

// Prints what the request calls for and returns the exit status when the program is to end
// without a window.
[[nodiscard]] std::optional<int> answerCommandLine(const QStringList& arguments, Stage stage);

// The arguments as main receives them, for the answer that needs no toolkit.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

// Names the program and its version to Qt, and the desktop entry its window belongs to.
void describeProgram();

}  // namespace hanoi4::window
