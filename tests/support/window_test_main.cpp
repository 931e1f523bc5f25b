// Runs the window tests on Qt's offscreen platform unless another is asked for, with settings of
// their own, in the language the environment asks for.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/private_config.h"
#include "tests/support/window_fixture.h"
#include "window/access/menu_entry_accessible.h"
#include "window/board/disc_view.h"
#include "window/board/surface_accessible.h"
#include "window/words/translation.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const hanoi4::testing::PrivateConfigHome configHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    hanoi4::testing::installWarningCollector();
    QApplication app(argc, argv);
    // As the program loads them; the tests run in English, which the environment asks for.
    const hanoi4::window::Translations translations;
    hanoi4::window::installAccessibleSurface();
    hanoi4::window::installAccessibleDiscView();
    hanoi4::window::installAccessibleMenuEntries();
    return RUN_ALL_TESTS();
}
