// Prints the board's words, one a line, as the window shows them in the language that the
// environment chooses: what the transcript tool, which keeps to English, is checked against.
#include <QCoreApplication>
#include <iostream>

#include "display/step_display.h"
#include "window/words/translation.h"

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const hanoi4::window::Translations translations;
    const hanoi4::display::BoardWords words =
        hanoi4::display::boardWords(hanoi4::window::InstalledTranslator());
    std::cout << words.stepLabel << '\n' << words.closingLine << '\n';
    return 0;
}
