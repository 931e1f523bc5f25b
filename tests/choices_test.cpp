// The choices kept from one start to the next: what a first start gets, what comes back, what a
// damaged, unreadable or impossible file gives, and when the file is written.
#include "window/choices/choices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <ostream>

#include "tests/support/window_fixture.h"

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hanoi4::window {

void PrintTo(Saved saved, std::ostream* out) {
    constexpr const char* names[] = {"NothingChanged", "Written", "NotWritten"};
    *out << names[static_cast<int>(saved)];
}

void PrintTo(const Choices& c, std::ostream* out) {
    *out << "{view " << static_cast<int>(c.view) << ", method " << static_cast<int>(c.method)
         << ", sound " << c.sound << ", zoom " << c.zoom << ", size " << c.size.width() << "x"
         << c.size.height() << ", place ";
    if (c.position) {
        *out << c.position->x() << "," << c.position->y();
    } else {
        *out << "none";
    }
    *out << "}";
}

namespace {

using testing::toolkitWarnings;

// Failures name the case of a table.
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Two screens side by side, the second one lower, each less its panel.
const Desktop twoScreens{{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1024)}, true};
const Desktop wayland{twoScreens.screens, false};
const QSize minimumSize(600, 400);

// A file with every choice away from its default, as a user might have edited it: the comment and
// the spaces would not survive Qt writing the file again.
const QByteArray handWritten =
    "; edited by hand\n"
    "[board]\n"
    "view = discs\n"
    "method = fewest-moves\n"
    "sound = false\n"
    "zoom = 3\n"
    "\n"
    "[window]\n"
    "width = 1000\n"
    "height = 700\n"
    "x = 200\n"
    "y = 100\n";

Choices handWrittenChoices() {
    return {BoardView::Discs, engine::Method::FewestMoves, false, 3, QSize(1000, 700),
            QPoint(200, 100)};
}

// Each test has a configuration folder of its own, and ends with no toolkit warning.
class ChoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        toolkitWarnings().clear();
    }

    void TearDown() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
        EXPECT_TRUE(toolkitWarnings().isEmpty()) << toolkitWarnings().join('\n').toStdString();
    }

    [[nodiscard]] QString file() const {
        return home.path() + QStringLiteral("/hanoi4/hanoi4.conf");
    }

    void writeFile(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/hanoi4")));
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    [[nodiscard]] QByteArray fileBytes() const {
        QFile in(file());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Starts the way the program starts.
    [[nodiscard]] static RememberedChoices start(const Desktop& desktop = twoScreens) {
        return {openSettings(), desktop, minimumSize};
    }

    // What a later start reads from the file now on disk. The copy has a name of its own, so
    // nothing Qt keeps in memory about the original can stand in for what the file holds.
    [[nodiscard]] Choices readBack(QStringList* keys = nullptr) const {
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("copy.conf"));
        if (!QFile::copy(file(), copy)) {
            ADD_FAILURE() << "no file at " << file().toStdString();
            return {};
        }
        const QSettings settings(copy, QSettings::IniFormat);
        if (keys != nullptr) {
            *keys = settings.allKeys();
            keys->sort();
        }
        return loadChoices(settings, twoScreens, minimumSize);
    }

    QTemporaryDir home;
};

TEST(SettingsFile, LivesInTheDesktopsConfigurationFolder) {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The test's main gives it a folder of its own, never the user's.
    ASSERT_TRUE(configHome.startsWith(QDir::tempPath() + QLatin1Char('/')))
        << configHome.toStdString();
    const auto settings = openSettings();
    EXPECT_EQ(settings->fileName(), configHome + QStringLiteral("/hanoi4/hanoi4.conf"));
    // One format for every start: Qt holds only a few registered ones.
    EXPECT_EQ(openSettings()->format(), settings->format());
}

TEST_F(ChoicesTest, FirstStartHasTheDesignedChoicesAndWritesNothing) {
    RememberedChoices remembered = start();
    const Choices& first = remembered.choices();
    EXPECT_EQ(first.view, BoardView::Numbers);
    EXPECT_EQ(first.method, engine::Method::SplitOfThree);
    EXPECT_TRUE(first.sound);
    EXPECT_EQ(first.zoom, 0);
    EXPECT_EQ(first.size, QSize(709, 465));
    EXPECT_EQ(first.position, std::nullopt);

    EXPECT_EQ(remembered.remember(first), Saved::NothingChanged);
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(ChoicesTest, NoOtherFileIsRead) {
    // Where Qt looks for settings shared by all of an organisation's programs.
    QFile shared(home.filePath(QStringLiteral("hanoi4.conf")));
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.write(handWritten);
    shared.close();
    EXPECT_EQ(start().choices(), Choices{});
}

TEST_F(ChoicesTest, ThePlaceOnTheRunningDesktopComesBack) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Choices placed;
    placed.size = minimumSize;
    placed.position = screen.topLeft() + QPoint(10, 10);
    ASSERT_EQ(start(Desktop::current()).remember(placed), Saved::Written);
    EXPECT_EQ(start(Desktop::current()).choices(), placed);
}

struct PlatformCase {
    const char* name;
    bool places;
};

class PlatformPlaces : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformPlaces, OnlyWaylandKeepsThePlaceToItself) {
    EXPECT_EQ(programPlacesWindows(QString::fromLatin1(GetParam().name)), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformPlaces,
                         ::testing::Values(PlatformCase{"wayland", false},
                                           PlatformCase{"wayland-egl", false},
                                           PlatformCase{"xcb", true},
                                           PlatformCase{"offscreen", true},
                                           PlatformCase{"windows", true}),
                         [](const auto& info) {
                             QString name = QLatin1String(info.param.name);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

// One change from the defaults, and the keys the file then holds: nothing else is written.
struct ChangeCase {
    std::string name;
    std::function<void(Choices&)> change;
    QStringList keys;
};

class RoundTrip : public ChoicesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RoundTrip, WhatIsRememberedComesBackAndNothingElseIsWritten) {
    RememberedChoices remembered = start();
    Choices now = remembered.choices();
    GetParam().change(now);
    ASSERT_NE(now, Choices{}) << "the case changes nothing";

    EXPECT_EQ(remembered.remember(now), Saved::Written);
    QStringList keys;
    EXPECT_EQ(readBack(&keys), now);
    EXPECT_EQ(keys, GetParam().keys);
    EXPECT_EQ(start().choices(), now);
}

const QStringList windowKeys{"window/height", "window/width"};
const QStringList placeKeys{"window/x", "window/y"};

INSTANTIATE_TEST_SUITE_P(
    EachChoice, RoundTrip,
    ::testing::Values(
        ChangeCase{"discs", [](Choices& c) { c.view = BoardView::Discs; }, {"board/view"}},
        ChangeCase{"fewest_moves",
                   [](Choices& c) { c.method = engine::Method::FewestMoves; },
                   {"board/method"}},
        ChangeCase{"sound_off", [](Choices& c) { c.sound = false; }, {"board/sound"}},
        ChangeCase{"largest_zoom", [](Choices& c) { c.zoom = maxZoom; }, {"board/zoom"}},
        ChangeCase{"smallest_zoom", [](Choices& c) { c.zoom = minZoom; }, {"board/zoom"}},
        ChangeCase{"method_pane", [](Choices& c) { c.methodPane = true; }, {"board/method-pane"}},
        ChangeCase{"no_highlight_on_the_discs",
                   [](Choices& c) { c.highlightDiscs = false; },
                   {"board/highlight-discs"}},
        ChangeCase{"highlight_on_the_numbers",
                   [](Choices& c) { c.highlightNumbers = true; },
                   {"board/highlight-numbers"}},
        ChangeCase{"dark", [](Choices& c) { c.colours = Colours::Dark; }, {"look/colours"}},
        ChangeCase{"high_contrast",
                   [](Choices& c) { c.colours = Colours::HighContrast; },
                   {"look/colours"}},
        ChangeCase{
            "as_the_desktop", [](Choices& c) { c.colours = Colours::Desktop; }, {"look/colours"}},
        ChangeCase{
            "reduce_motion", [](Choices& c) { c.reduceMotion = true; }, {"look/reduce-motion"}},
        ChangeCase{"motion_kept_against_the_desktop",
                   [](Choices& c) { c.reduceMotion = false; },
                   {"look/reduce-motion"}},
        ChangeCase{"larger", [](Choices& c) { c.size = QSize(1500, 1000); }, windowKeys},
        ChangeCase{"smallest", [](Choices& c) { c.size = minimumSize; }, windowKeys},
        ChangeCase{"as_large_as_both_screens", [](Choices& c) { c.size = QSize(3200, 1050); },
                   windowKeys},
        ChangeCase{"placed", [](Choices& c) { c.position = QPoint(100, 50); }, placeKeys},
        ChangeCase{"on_the_second_screen", [](Choices& c) { c.position = QPoint(2500, 900); },
                   placeKeys},
        // Enough of the title bar still shows to drag the window back.
        ChangeCase{"mostly_off_the_left_edge",
                   [](Choices& c) { c.position = QPoint(48 - designedSize.width(), 0); },
                   placeKeys},
        ChangeCase{"everything",
                   [](Choices& c) { c = handWrittenChoices(); },
                   {"board/method", "board/sound", "board/view", "board/zoom", "window/height",
                    "window/width", "window/x", "window/y"}}),
    testing::ByName());

// A start from the hand-written file, then what the window hands back at a change or at its end.
struct RewriteCase {
    std::string name;
    const Desktop* desktop;
    std::function<void(Choices&)> change;
    bool rewritten;
};

class Rewrite : public ChoicesTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(Rewrite, TheFileIsRewrittenOnlyWhenAChoiceChanged) {
    writeFile(handWritten);
    RememberedChoices remembered = start(*GetParam().desktop);
    Choices now = remembered.choices();
    GetParam().change(now);

    const Saved saved = remembered.remember(now);
    if (!GetParam().rewritten) {
        EXPECT_EQ(saved, Saved::NothingChanged);
        EXPECT_EQ(fileBytes(), handWritten);
        return;
    }
    EXPECT_EQ(saved, Saved::Written);
    EXPECT_NE(fileBytes(), handWritten);
    Choices expected = now;
    if (!GetParam().desktop->placesWindows) {
        expected.position = handWrittenChoices().position;
    }
    EXPECT_EQ(readBack(), expected);
    // Rewritten once, the file now holds what the window holds, and closing again changes nothing.
    const QByteArray once = fileBytes();
    EXPECT_EQ(remembered.remember(now), Saved::NothingChanged);
    EXPECT_EQ(fileBytes(), once);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Rewrite,
    ::testing::Values(
        RewriteCase{"nothing_changed", &twoScreens, [](Choices&) {}, false},
        // On Wayland the window cannot know its place, so whatever it says is not a change.
        RewriteCase{"moved_on_wayland", &wayland, [](Choices& c) { c.position = QPoint(0, 0); },
                    false},
        RewriteCase{"moved", &twoScreens, [](Choices& c) { c.position = QPoint(300, 100); }, true},
        RewriteCase{"resized", &twoScreens, [](Choices& c) { c.size = QSize(1001, 700); }, true},
        RewriteCase{"resized_on_wayland", &wayland, [](Choices& c) { c.size = QSize(1000, 701); },
                    true},
        RewriteCase{"numbers", &twoScreens, [](Choices& c) { c.view = BoardView::Numbers; }, true},
        RewriteCase{"sound_on", &twoScreens, [](Choices& c) { c.sound = true; }, true},
        RewriteCase{"zoomed_out", &twoScreens, [](Choices& c) { c.zoom = 2; }, true}),
    testing::ByName());

// A file with one value replaced, or taken out, and the choice that then has its default.
struct ImpossibleCase {
    std::string name;
    QByteArray line;         // the line of the hand-written file replaced
    QByteArray replacement;  // empty takes the line out
    std::function<void(Choices&)> toDefault;
};

class Impossible : public ChoicesTest, public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(Impossible, GivesTheDefaultForThatChoiceAlone) {
    QByteArray bytes = handWritten;
    const qsizetype at = bytes.indexOf(GetParam().line + '\n');
    ASSERT_GE(at, 0) << GetParam().line.toStdString();
    bytes.replace(at, GetParam().line.size(), GetParam().replacement);
    writeFile(bytes);

    Choices expected = handWrittenChoices();
    GetParam().toDefault(expected);
    EXPECT_EQ(start().choices(), expected);
}

const auto defaultView = [](Choices& c) { c.view = Choices{}.view; };
const auto defaultMethod = [](Choices& c) { c.method = Choices{}.method; };
const auto defaultSound = [](Choices& c) { c.sound = Choices{}.sound; };
const auto defaultZoom = [](Choices& c) { c.zoom = Choices{}.zoom; };
const auto defaultSize = [](Choices& c) { c.size = Choices{}.size; };
const auto noPlace = [](Choices& c) { c.position.reset(); };

INSTANTIATE_TEST_SUITE_P(
    Values, Impossible,
    ::testing::Values(
        ImpossibleCase{"unknown_view", "view = discs", "view = pegs", defaultView},
        ImpossibleCase{"empty_view", "view = discs", "view =", defaultView},
        ImpossibleCase{"unknown_method", "method = fewest-moves", "method = quickest",
                       defaultMethod},
        ImpossibleCase{"method_as_a_list", "method = fewest-moves",
                       "method = fewest-moves, split-of-three", defaultMethod},
        ImpossibleCase{"sound_as_a_number", "sound = false", "sound = 0", defaultSound},
        ImpossibleCase{"pane_as_a_number", "zoom = 3", "zoom = 3\nmethod-pane = 1",
                       [](Choices&) {}},
        ImpossibleCase{"highlight_as_a_word", "zoom = 3", "zoom = 3\nhighlight-discs = no",
                       [](Choices&) {}},
        ImpossibleCase{"zoom_too_large", "zoom = 3", "zoom = 21", defaultZoom},
        ImpossibleCase{"zoom_too_small", "zoom = 3", "zoom = -6", defaultZoom},
        ImpossibleCase{"zoom_as_text", "zoom = 3", "zoom = big", defaultZoom},
        ImpossibleCase{"zoom_as_a_fraction", "zoom = 3", "zoom = 3.5", defaultZoom},
        ImpossibleCase{"negative_width", "width = 1000", "width = -1000", defaultSize},
        ImpossibleCase{"no_height", "height = 700", "height = 0", defaultSize},
        ImpossibleCase{"narrower_than_the_controls", "width = 1000", "width = 599", defaultSize},
        ImpossibleCase{"wider_than_both_screens", "width = 1000", "width = 3201", defaultSize},
        ImpossibleCase{"width_as_text", "width = 1000", "width = wide", defaultSize},
        ImpossibleCase{"size_as_qt_writes_a_qsize", "width = 1000", "width = @Size(1000 700)",
                       defaultSize},
        ImpossibleCase{"height_missing", "height = 700", "", defaultSize},
        ImpossibleCase{"right_of_every_screen", "x = 200", "x = 3200", noPlace},
        ImpossibleCase{"below_every_screen", "y = 100", "y = 1050", noPlace},
        // Only the bottom of the window would show: its title bar is out of reach.
        ImpossibleCase{"above_every_screen", "y = 100", "y = -650", noPlace},
        ImpossibleCase{"left_of_every_screen", "x = 200", "x = -990", noPlace},
        // Below the second screen, which is shorter than the first, and right of the first.
        ImpossibleCase{"in_the_gap_below_the_second_screen", "x = 200\ny = 100",
                       "x = 2000\ny = 1030", noPlace},
        ImpossibleCase{"place_beyond_any_desktop", "x = 200", "x = 99999999999", noPlace},
        ImpossibleCase{"place_as_text", "y = 100", "y = top", noPlace},
        ImpossibleCase{"place_without_y", "y = 100", "", noPlace}),
    testing::ByName());

TEST_F(ChoicesTest, WaylandStartsWithoutThePlaceAndKeepsTheRest) {
    writeFile(handWritten);
    Choices expected = handWrittenChoices();
    expected.position.reset();
    EXPECT_EQ(start(wayland).choices(), expected);
}

// A file cut short or full of junk, the choices it still gives, and a change then written.
struct DamagedCase {
    std::string name;
    QByteArray bytes;
    Choices kept;
};

class Damaged : public ChoicesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(Damaged, KeepsWhatCanBeReadAndWritesAWholeFileAtTheNextChange) {
    writeFile(GetParam().bytes);
    RememberedChoices remembered = start();
    ASSERT_EQ(remembered.choices(), GetParam().kept);

    Choices now = remembered.choices();
    now.method = engine::Method::SplitOfThree == now.method ? engine::Method::FewestMoves
                                                            : engine::Method::SplitOfThree;
    EXPECT_EQ(remembered.remember(now), Saved::Written);
    EXPECT_EQ(readBack(), now);
}

QByteArray junk() {
    QByteArray bytes;
    // Every byte value, NUL and broken UTF-8 included, in an order that makes no lines.
    for (int i = 0; i < 4096; ++i) {
        bytes.append(static_cast<char>((i * 73 + 11) % 256));
    }
    return bytes;
}

Choices cutAtTheHeight() {
    Choices c = handWrittenChoices();
    c.size = Choices{}.size;
    c.position.reset();
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Files, Damaged,
    ::testing::Values(
        DamagedCase{"binary_junk", junk(), Choices{}}, DamagedCase{"empty", "", Choices{}},
        DamagedCase{"cut_in_a_value", handWritten.left(handWritten.indexOf("hei") + 3),
                    cutAtTheHeight()},
        DamagedCase{"cut_in_a_group_name", handWritten.left(handWritten.indexOf("[window]") + 4),
                    cutAtTheHeight()},
        DamagedCase{"junk_after_the_choices", handWritten + junk(), handWrittenChoices()}),
    testing::ByName());

// A value of a type the program never writes, in place of the view.
struct ForeignCase {
    std::string name;
    QByteArray value;
};

class Foreign : public ChoicesTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(Foreign, IsReadAsTheDefaultWithoutAWarningAndKeptUntilItsChoiceChanges) {
    const QByteArray line = "view=" + GetParam().value;
    QByteArray bytes = handWritten;
    bytes.replace("view = discs", line);
    writeFile(bytes);
    RememberedChoices remembered = start();
    Choices now = handWrittenChoices();
    now.view = Choices{}.view;
    ASSERT_EQ(remembered.choices(), now);

    now.method = engine::Method::SplitOfThree;
    ASSERT_EQ(remembered.remember(now), Saved::Written);
    EXPECT_TRUE(fileBytes().split('\n').contains(line)) << fileBytes().toStdString();

    now.view = BoardView::Discs;
    ASSERT_EQ(remembered.remember(now), Saved::Written);
    EXPECT_FALSE(fileBytes().contains(GetParam().value)) << fileBytes().toStdString();
    EXPECT_EQ(start().choices(), now);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Foreign,
    ::testing::Values(
        // A type no program here knows: Qt's own codec warns and turns it into @Invalid().
        ForeignCase{"unknown_type", R"(@Variant(\0\0\0\x7f\0\0\0\vNoSuchType\0))"},
        ForeignCase{"point", R"(@Variant(\0\0\0\x19\0\0\0\x1\0\0\0\x2))"},
        ForeignCase{"size", "@Size(709 465)"}, ForeignCase{"bytes", "@ByteArray(discs)"},
        ForeignCase{"list", "discs, numbers"}),
    testing::ByName());

// The window as first placed and as it is at its end, and the choices that then go to the file:
// a frame of 1 pixel with a title bar of 20, as a window manager draws it, and none when maximised.
struct WindowCase {
    std::string name;
    WindowGeometry placed;
    WindowGeometry now;
    Choices expected;
};

WindowGeometry normalAt(QPoint frame, QSize size) {
    const QRect inside(frame + QPoint(1, 21), size);
    return {frame, inside, inside, false};
}

WindowGeometry maximizedFrom(QRect normal) {
    return {QPoint(0, 0), QRect(0, 20, 1920, 1030), normal, true};
}

Choices window(std::optional<QPoint> position, QSize size, bool maximized) {
    Choices c;
    c.position = position;
    c.size = size;
    c.maximized = maximized;
    return c;
}

class WindowChoices : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowChoices, AreTakenOnlyWhereTheUserChangedThem) {
    EXPECT_EQ(withWindow(Choices{}, GetParam().placed, GetParam().now), GetParam().expected);
}

const QSize designed = designedSize;
const WindowGeometry placedByTheSystem = normalAt(QPoint(150, 100), designed);

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowChoices,
    ::testing::Values(
        WindowCase{"left_alone", placedByTheSystem, placedByTheSystem, Choices{}},
        WindowCase{"moved", placedByTheSystem, normalAt(QPoint(300, 200), designed),
                   window(QPoint(300, 200), designed, false)},
        WindowCase{"resized", placedByTheSystem, normalAt(QPoint(150, 100), QSize(800, 500)),
                   window(std::nullopt, QSize(800, 500), false)},
        WindowCase{"maximised", placedByTheSystem, maximizedFrom(placedByTheSystem.inside),
                   window(std::nullopt, designed, true)},
        WindowCase{"moved_resized_and_maximised", placedByTheSystem,
                   maximizedFrom(normalAt(QPoint(100, 120), QSize(800, 500)).inside),
                   window(QPoint(100, 120), QSize(800, 500), true)},
        // Shown maximised, the window's normal geometry is the remembered one, framed by nothing.
        WindowCase{"started_maximised", maximizedFrom(QRect(QPoint(100, 120), designed)),
                   maximizedFrom(QRect(QPoint(100, 120), designed)), Choices{}},
        WindowCase{"restored_where_it_was", maximizedFrom(QRect(QPoint(100, 120), designed)),
                   normalAt(QPoint(100, 120), designed),
                   window(QPoint(100, 120), designed, false)}),
    testing::ByName());

// A settings file the program may neither read nor write.
class Unreadable : public ChoicesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Unreadable, GivesTheDefaultsAndSaysTheChoicesWereNotWritten) {
    if (GetParam() == "no_permission") {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root reads and writes a file whatever its permissions say; "
                            "a folder in the file's place stands for it in the other case";
        }
        writeFile(handWritten);
        ASSERT_TRUE(QFile::setPermissions(file(), {}));
        // Qt is to read nothing of the choices in it.
    } else {
        ASSERT_TRUE(QDir().mkpath(file()));
    }
    RememberedChoices remembered = start();
    EXPECT_EQ(remembered.choices(), Choices{});

    Choices now = remembered.choices();
    now.view = BoardView::Discs;
    EXPECT_EQ(remembered.remember(now), Saved::NotWritten);
    // Not written, so still to be written at the next chance.
    EXPECT_EQ(remembered.choices(), Choices{});
}

INSTANTIATE_TEST_SUITE_P(Files, Unreadable,
                         ::testing::Values("no_permission", "a_folder_in_its_place"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hanoi4::window
