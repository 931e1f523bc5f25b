#include <QApplication>
#include <QCoreApplication>
#include <optional>

#include "window/access/menu_entry_accessible.h"
#include "window/app/command_line.h"
#include "window/board/disc_view.h"
#include "window/board/surface_accessible.h"
#include "window/games/game_files.h"
#include "window/shell/form1.h"
#include "window/words/translation.h"

int main(int argc, char* argv[]) {
    using hanoi4::window::answerCommandLine;
    using hanoi4::window::Stage;
    using hanoi4::window::Translations;
    hanoi4::window::describeProgram();
    // Help, version and mistakes are answered before Qt looks for a display, so they work in any
    // terminal; a core application, which needs none, carries their translation. Qt may still
    // leave one of its options in (-geometry off X), so the arguments it leaves are read again
    // after it.
    const QStringList arguments = hanoi4::window::argumentsOf(argc, argv);
    if (hanoi4::window::answeredWithoutWindow(arguments)) {
        const QCoreApplication core(argc, argv);
        const Translations translations;
        return answerCommandLine(arguments, Stage::BeforeToolkit).value_or(0);
    }
    // An export shows nothing, so it needs no display: it draws on Qt's offscreen platform.
    const bool exporting = hanoi4::window::asksForExport(arguments);
    if (exporting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Without a display, or with a platform that cannot start, the program says so in a line
    // rather than let Qt abort.
    std::optional<hanoi4::window::ToolkitStart> start(std::in_place, arguments);
    QApplication app(argc, argv);
    start.reset();
    const Translations translations;
    if (exporting) {
        return hanoi4::window::exportFromCommandLine(QApplication::arguments());
    }
    if (const auto status = answerCommandLine(QApplication::arguments(), Stage::AfterToolkit)) {
        return *status;
    }
    hanoi4::window::installAccessibleSurface();
    hanoi4::window::installAccessibleDiscView();
    hanoi4::window::installAccessibleMenuEntries();
    hanoi4::window::Form1 form;
    form.show();
    // A file named on the command line opens once the window is on the screen, so that a
    // refusal's message has the window to stand over.
    const QString file =
        hanoi4::window::readCommandLine(QApplication::arguments(), Stage::AfterToolkit).file;
    if (!file.isEmpty()) {
        form.files().openWhenShown(file);
    }
    return QApplication::exec();
}
