#include <QApplication>

#include "platform/surface_accessible.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    hanoi4::platform::installAccessibleSurface();
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("hanoi4"));
    hanoi4::window::Form1 form;
    form.show();
    return QApplication::exec();
}
