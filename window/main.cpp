#include <QApplication>

#include "window/command_line.h"
#include "window/disc_view.h"
#include "window/form1.h"
#include "window/surface_accessible.h"

int main(int argc, char* argv[]) {
    using hanoi4::window::answerCommandLine;
    using hanoi4::window::Stage;
    hanoi4::window::describeProgram();
    // Help, version and mistakes are answered before Qt looks for a display, so they work in any
    // terminal. Qt may still leave one of its options in (-geometry off X), so the arguments it
    // leaves are read again after it.
    if (const auto status =
            answerCommandLine(hanoi4::window::argumentsOf(argc, argv), Stage::BeforeToolkit)) {
        return *status;
    }
    QApplication app(argc, argv);
    if (const auto status = answerCommandLine(QApplication::arguments(), Stage::AfterToolkit)) {
        return *status;
    }
    hanoi4::window::installAccessibleSurface();
    hanoi4::window::installAccessibleDiscView();
    hanoi4::window::Form1 form;
    form.show();
    return QApplication::exec();
}
