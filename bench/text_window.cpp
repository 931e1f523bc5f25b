// The floor the program's start is measured against: the least a Qt Widgets program does to show a
// window of the program's size with the same kinds of controls and text, laid out to fit their
// text as any window whose words change with the language must be: a heading, two captioned
// fields, three buttons, and a box of several lines of text where the board stands.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "window/board/design.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Text window"));
    auto* grid = new QGridLayout(&window);

    auto* text = new QPlainTextEdit(&window);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("Step 0\n1 0 0 0\n2 0 0 0\n3 0 0 0"));
    grid->addWidget(text, 0, 0, 6, 1);
    grid->setColumnMinimumWidth(0, hanoi4::window::designedBoardWidth);

    auto* heading = new QLabel(QStringLiteral("A window with text"), &window);
    heading->setWordWrap(true);
    grid->addWidget(heading, 0, 1, 1, 2);
    const char* const captions[] = {"Enter a number (1-100):", "Enter another (1-500):"};
    for (int row = 1; row <= 2; ++row) {
        auto* label = new QLabel(QLatin1String(captions[row - 1]), &window);
        label->setWordWrap(true);
        auto* field = new QLineEdit(&window);
        label->setBuddy(field);
        grid->addWidget(label, row, 1);
        grid->addWidget(field, row, 2);
    }
    grid->addWidget(new QPushButton(QStringLiteral("Start"), &window), 3, 1);
    grid->addWidget(new QPushButton(QStringLiteral("EXIT"), &window), 3, 2);
    grid->addWidget(new QPushButton(QStringLiteral("Pause"), &window), 4, 1);
    grid->setRowStretch(5, 1);

    window.resize(hanoi4::window::designedSize);
    window.show();
    return QApplication::exec();
}
