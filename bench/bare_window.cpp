// The floor the program's start is measured against: the least a Qt Widgets program does to show
// an empty window of the program's size.
#include <QApplication>
#include <QWidget>

#include "window/board/design.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(hanoi4::window::designedSize);
    window.show();
    return QApplication::exec();
}
