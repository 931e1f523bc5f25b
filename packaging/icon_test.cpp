// The icon that the package installs, and the window's own, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "tests/support/private_config.h"
#include "window/shell/form1.h"

namespace {

// How many pixels of the image are not fully transparent.
int paintedPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            painted += qAlpha(argb.pixel(x, y)) != 0 ? 1 : 0;
        }
    }
    return painted;
}

// Menus and task bars ask for an icon at these sizes.
constexpr int menuSizes[] = {16, 32, 48, 256};

TEST(Icon, InstalledFileRendersAtEveryMenuSize) {
    const QIcon icon(QStringLiteral(HANOI4_ICON_FILE));
    ASSERT_FALSE(icon.isNull()) << "the SVG icon engine is missing";
    for (const int size : menuSizes) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The drawing fills most of its square, but its rounded corners stay transparent.
        const int painted = paintedPixels(image);
        EXPECT_GT(painted, size * size * 3 / 4);
        EXPECT_LT(painted, size * size);
    }
}

TEST(Icon, WindowShowsTheInstalledIcon) {
    const hanoi4::window::Form1 form([] {});
    const QIcon installed(QStringLiteral(HANOI4_ICON_FILE));
    ASSERT_FALSE(form.windowIcon().isNull());
    for (const int size : menuSizes) {
        SCOPED_TRACE(size);
        const QImage shown = form.windowIcon().pixmap(size, size).toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
                  installed.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const hanoi4::testing::PrivateConfigHome configHome;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
