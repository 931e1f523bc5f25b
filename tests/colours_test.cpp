// The window's colours read back from its pixels: in every scheme and both views of the board,
// each text against its background, and the pegs, the marks, the focus ring and the discs' edges
// against what they lie on, as WCAG 2.2 measures contrast; and "As the desktop" following the
// light or dark preference of a settings portal on the session bus.
#include <QAction>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"
#include "window/look/colour_scheme.h"
#include "window/look/desktop_settings.h"

namespace hanoi4::testing {
namespace {

using window::contrastRatio;
using window::DiscView;

// The window's picture at the window's own pixels: a scaled screen is sampled down, so that the
// places the views give can be read in it.
QImage windowPicture(const QWidget& window) {
    QImage picture = onScreen(window, window.rect());
    const qreal scale = picture.devicePixelRatio();
    if (scale != 1.0) {
        picture = picture.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    picture.setDevicePixelRatio(1.0);
    return picture.convertToFormat(QImage::Format_RGB32);
}

// The colour most of `area` shows.
QColor commonest(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// The colour of `area` that stands out most from `background`: the core of a text's strokes.
QColor farthest(const QImage& picture, const QRect& area, const QColor& background) {
    QColor far = background;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor here(picture.pixel(x, y));
            if (contrastRatio(here, background) > contrastRatio(far, background)) {
                far = here;
            }
        }
    }
    return far;
}

// A pixel of the changed part: the commonest colour among the pixels that differ.
QColor changedColour(const QImage& before, const QImage& after, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area & after.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++counts[after.pixel(x, y)];
            }
        }
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

struct Scheme {
    std::string name;
    QString entry;
    // The least contrast of text against its background.
    double text;
};

void PrintTo(const Scheme& scheme, std::ostream* out) {
    *out << scheme.name;
}

class Colours : public WindowTest, public ::testing::WithParamInterface<Scheme> {
protected:
    // The entry of the board's menus with `text`.
    QAction* entry(const QString& text) const {
        for (QAction* action : form->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    DiscView* discs() const { return child<DiscView>("Discs"); }

    QRect in(const QWidget& widget, const QRect& area) const {
        return area.translated(widget.mapTo(form.get(), QPoint(0, 0)));
    }

    // Measures one contrast, keeps it for the table, and holds it to `least`.
    void measure(const std::string& what, const QColor& one, const QColor& other, double least) {
        ASSERT_TRUE(one.isValid() && other.isValid()) << what;
        const double ratio = contrastRatio(one, other);
        EXPECT_GE(ratio, least) << what << ": " << one.name().toStdString() << " against "
                                << other.name().toStdString();
        double& worst = table_.try_emplace(what, ratio).first->second;
        worst = std::min(worst, ratio);
    }

    // A game of `count` discs with the first disc moved to peg 2 and peg 1 picked: every mark on
    // the board at once, and discs of as many colours stacked.
    void setUpGame(QWidget* board, int count = 10) {
        type(text1(), QString::number(count));
        entry("Play by hand")->trigger();
        board->setFocus();
        QTest::keyClick(board, Qt::Key_1);
        QTest::keyClick(board, Qt::Key_2);
        QTest::keyClick(board, Qt::Key_1);
        ASSERT_TRUE(form->run().model().play().picked);
    }

    // The window's controls, each text on its own background.
    void measureControls(double text) {
        const QImage picture = windowPicture(*form);
        const auto label = child<QLabel>("Label1");
        const QRect labelArea = in(*label, label->rect());
        const QColor labelBackground = commonest(picture, labelArea);
        measure("label text", farthest(picture, labelArea, labelBackground), labelBackground, text);
        for (QWidget* control : {static_cast<QWidget*>(text1()), static_cast<QWidget*>(start())}) {
            // Inside the frame, where the text lies on the control's own colour.
            const QRect area = in(*control, control->rect().adjusted(4, 4, -4, -4));
            const QColor background = commonest(picture, area);
            measure(control == start() ? "button text" : "field text",
                    farthest(picture, area, background), background, text);
        }
    }

    // The focus ring against what lies beside it, inside it.
    void measureRing(const QImage& picture) {
        const auto* ring = form->findChild<window::FocusRing*>();
        ASSERT_NE(ring, nullptr);
        ASSERT_TRUE(ring->isVisible());
        const QRect at = ring->geometry();
        const int x = at.left() + at.width() / 2;
        const int inside = window::FocusRing::thickness + window::FocusRing::gap;
        measure("focus ring", QColor(picture.pixel(x, at.top())),
                QColor(picture.pixel(x, at.top() + inside)), 3.0);
    }

    // Every part of the picture of a game of `count` discs.
    void measureDiscs(int count);

    void TearDown() override {
        std::cout << "contrast in " << GetParam().name << ":\n";
        for (const auto& [what, ratio] : table_) {
            std::cout << "  " << std::left << std::setw(24) << what << std::fixed
                      << std::setprecision(2) << ratio << ":1\n";
        }
        WindowTest::TearDown();
    }

    std::map<std::string, double> table_;
};

TEST_P(Colours, TheDiscsHoldTheirContrast) {
    for (const int count : {10, 100}) {
        SCOPED_TRACE(::testing::Message() << count << " discs");
        form.reset();
        form = std::make_unique<window::Form1>([this] { ++quits; });
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        measureDiscs(count);
    }
}

void Colours::measureDiscs(int count) {
    entry(GetParam().entry)->trigger();
    entry("Show discs")->trigger();
    DiscView* view = discs();
    ASSERT_TRUE(view->isVisible());
    setUpGame(view, count);
    measureControls(GetParam().text);
    const QImage picture = windowPicture(*form);
    const window::BoardModel::Position& shown = form->run().model().position();
    const DiscView::Layout parts = view->layout(shown.discs);
    const QColor background = commonest(picture, in(*view, view->rect()));

    measure("board text", farthest(picture, in(*view, parts.stepLine), background), background,
            GetParam().text);
    const QRect rod = in(*view, parts.rod(3));
    measure("pegs", QColor(picture.pixel(rod.center())), background, 3.0);
    // The last move went from peg 1 to peg 2: its arrowhead points down on peg 2. Peg 1's
    // arrowhead is the pick's.
    measure("last move", QColor(picture.pixel(in(*view, parts.marker(2)).center())), background,
            3.0);
    measure("picked peg", QColor(picture.pixel(in(*view, parts.marker(1)).center())), background,
            3.0);
    measureRing(picture);

    // Every disc's outline against its own colour, against the background beside it, and against
    // the disc it stands on.
    for (int peg = 1; peg <= 4; ++peg) {
        const auto& levels = shown.pegs[peg - 1];
        for (int level = 1; level <= levels[0]; ++level) {
            SCOPED_TRACE(::testing::Message() << "peg " << peg << " level " << level);
            const QRect disc = in(*view, parts.disc(peg, level, levels[level], shown.discs));
            // A quarter of the way in: clear of the rod in the middle and of the marks' frames
            // at the edge.
            const int x = disc.left() + disc.width() / 4;
            const QColor fill(picture.pixel(x, disc.center().y()));
            const QColor outline(picture.pixel(disc.left(), disc.center().y()));
            measure("disc edge on its disc", outline, fill, 3.0);
            measure("disc edge on the board", outline,
                    QColor(picture.pixel(disc.left() - 1, disc.center().y())), 3.0);
            if (level > 1) {
                const QRect below =
                    in(*view, parts.disc(peg, level - 1, levels[level - 1], shown.discs));
                measure("disc edge on a disc", QColor(picture.pixel(x, disc.bottom())),
                        QColor(picture.pixel(x, below.center().y())), 3.0);
            }
        }
    }
}

TEST_P(Colours, TheNumbersHoldTheirContrast) {
    entry(GetParam().entry)->trigger();
    window::SurfaceView* view = board();
    QWidget* viewport = view->viewport();
    setUpGame(view);
    // Inside the focus ring, which lies along the board's edge.
    constexpr int ring = window::FocusRing::thickness + window::FocusRing::gap + 1;
    const QRect area = in(*viewport, viewport->rect().adjusted(ring, ring, -ring, -ring));
    const QImage picked = windowPicture(*form);
    const QColor background = commonest(picked, area);
    measureRing(picked);
    // The pick's frame, as what changes when the pick is dropped.
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_FALSE(form->run().model().play().picked);
    const QImage unpicked = windowPicture(*form);
    // With no mark on the numbers, their text alone stands out.
    measure("board text", farthest(unpicked, area, background), background, GetParam().text);
    measure("picked peg", changedColour(unpicked, picked, area), background, 3.0);
    // The last move's frame, as what changes when the highlight comes on.
    QAction* highlight = entry("Highlight the last move");
    ASSERT_FALSE(highlight->isChecked());
    highlight->trigger();
    const QImage marked = windowPicture(*form);
    measure("last move", changedColour(unpicked, marked, area), background, 3.0);
    // Selected text on the selection.
    view->selectAll();
    const QImage selected = windowPicture(*form);
    const QRect firstLine =
        in(*viewport, QRect(0, 0, viewport->width() / 4, view->fontMetrics().lineSpacing()));
    const QColor selection = commonest(selected, firstLine);
    measure("selected text", farthest(selected, firstLine, selection), selection, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Schemes, Colours,
                         ::testing::Values(Scheme{"standard", "Standard", 4.5},
                                           Scheme{"dark", "Dark", 4.5},
                                           Scheme{"high_contrast", "High contrast", 7.0}),
                         ByName());

class ColoursKept : public WindowTest {};

TEST_F(ColoursKept, TheStandardColoursAtAFirstStartAndTheChosenOnesAtTheNext) {
    const auto background = [this] { return commonest(windowPicture(*form), board()->geometry()); };
    EXPECT_EQ(background(), window::colourScheme(window::Colours::Standard).background);
    for (QAction* action : form->findChildren<QAction*>()) {
        if (action->text() == QLatin1String("Dark")) {
            action->trigger();
        }
    }
    const QColor dark = window::colourScheme(window::Colours::Dark).background;
    EXPECT_TRUE(QTest::qWaitFor([&] { return background() == dark; }, 10000));
    form.reset();
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return background() == dark; }, 10000));
}

// A settings portal as a desktop offers it: the colour scheme, and whether animations are on.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;
    bool animations = true;

    void change(uint now) {
        scheme = now;
        emit SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                            QStringLiteral("color-scheme"), QDBusVariant(scheme));
    }

public Q_SLOTS:
    // As the portal's Read answers: the value in a variant of its own.
    QDBusVariant Read(const QString& group, const QString& key) {
        if (group == QLatin1String("org.freedesktop.appearance") &&
            key == QLatin1String("color-scheme")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        }
        if (group == QLatin1String("org.gnome.desktop.interface") &&
            key == QLatin1String("enable-animations")) {
            return QDBusVariant(QVariant::fromValue(QDBusVariant(animations)));
        }
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return {};
    }

Q_SIGNALS:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

class ColoursDesktop : public WindowTest {
protected:
    void SetUp() override {
        // Never on the user's own bus, where a portal of the test's would stand in for the
        // desktop's.
        if (qEnvironmentVariable("HANOI4_PRIVATE_BUS") != QLatin1String("1")) {
            GTEST_SKIP() << "runs on a session bus of its own, as the test colours.desktop starts "
                            "it: dbus-run-session with HANOI4_PRIVATE_BUS=1";
        }
        // The portal first, so that the window asks it as it starts.
        bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("fake-portal"));
        if (!bus_.isConnected()) {
            GTEST_SKIP() << "no session bus: the test runs under dbus-run-session (Debian "
                            "package dbus-daemon)";
        }
        portal_.scheme = 1;
        portal_.animations = false;
        ASSERT_TRUE(bus_.registerObject(
            window::DesktopSettings::path, &portal_,
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        if (!bus_.registerService(window::DesktopSettings::service)) {
            GTEST_SKIP() << "a settings portal already runs on this session bus";
        }
        WindowTest::SetUp();
    }

    void TearDown() override {
        if (bus_.isConnected()) {
            bus_.unregisterService(window::DesktopSettings::service);
            bus_.unregisterObject(window::DesktopSettings::path);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
        if (form != nullptr) {
            WindowTest::TearDown();
        }
    }

    // The board's background as the screen shows it.
    QColor boardBackground() const {
        const QImage picture = windowPicture(*form);
        return commonest(picture, board()->geometry());
    }

    // Whether the board comes to show `background`, within a generous time.
    ::testing::AssertionResult shows(const QColor& background) const {
        if (QTest::qWaitFor([&] { return boardBackground() == background; }, 10000)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the board shows " << boardBackground().name().toStdString() << ", not "
               << background.name().toStdString();
    }

    FakePortal portal_;
    QDBusConnection bus_{QString()};
};

TEST_F(ColoursDesktop, AsTheDesktopFollowsItsDarkPreferenceAndItsWishForLessMotion) {
    const QColor standard = window::colourScheme(window::Colours::Standard).background;
    const QColor dark = window::colourScheme(window::Colours::Dark).background;
    EXPECT_EQ(boardBackground(), standard) << "the standard colours at a first start";
    QAction* asTheDesktop = nullptr;
    QAction* reduceMotion = nullptr;
    for (QAction* action : form->findChildren<QAction*>()) {
        asTheDesktop = action->text() == QLatin1String("As the desktop") ? action : asTheDesktop;
        reduceMotion = action->text() == QLatin1String("Reduce motion") ? action : reduceMotion;
    }
    ASSERT_NE(asTheDesktop, nullptr);
    ASSERT_NE(reduceMotion, nullptr);
    // The desktop turned its animations off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reduceMotion->isChecked(); }, 10000));
    EXPECT_FALSE(child<DiscView>("Discs")->gliding());

    asTheDesktop->trigger();
    EXPECT_TRUE(shows(dark));
    portal_.change(2);  // light
    EXPECT_TRUE(shows(standard));
    portal_.change(1);
    EXPECT_TRUE(shows(dark));
    // A scheme of the user's own stays whatever the desktop prefers.
    for (QAction* action : form->findChildren<QAction*>()) {
        if (action->text() == QLatin1String("High contrast")) {
            action->trigger();
        }
    }
    portal_.change(2);
    const auto* desktop = form->findChild<window::DesktopSettings*>();
    ASSERT_NE(desktop, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop->prefersDark() == false; }, 10000));
    EXPECT_EQ(boardBackground(), window::colourScheme(window::Colours::HighContrast).background);
}

}  // namespace
}  // namespace hanoi4::testing

#include "colours_test.moc"
