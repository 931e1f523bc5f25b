// The window through its real widgets: places, defaults, runs, refusals, pause and ending, and
// the order in which the window is taken down.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/games/setup_mode.h"

namespace hanoi4::testing {
namespace {

TEST_F(WindowTest, OpensWithItsDefaultsAndTheFocusOnExit) {
    EXPECT_EQ(text1()->text(), "5");
    EXPECT_EQ(text2()->text(), "250");
    EXPECT_EQ(QApplication::focusWidget(), exit());
    EXPECT_EQ(surfaceText(), "");
}

TEST_F(WindowTest, TabVisitsTheControlsInTheirOrder) {
    // The board comes last, so that keyboard users can reach its menu and copy its text.
    const QWidget* expected[] = {start(), text1(), text2(), pause(), board(), exit()};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(WindowTest, ControlsSitAtTheirPlacesWithTheirCaptions) {
    EXPECT_EQ(form->windowTitle(), "Tower of Hanoi");
    EXPECT_EQ(form->size(), QSize(709, 465));
    const struct {
        const char* name;
        QRect place;
        QString caption;
    } controls[] = {
        {"Label1", {528, 56, 153, 41}, "Tower of Hanoi with 4 Pegs"},
        {"Label2", {528, 168, 105, 25}, "Enter number of discs (1-100):"},
        {"Text1", {656, 168, 33, 25}, "5"},
        {"Label3", {520, 200, 113, 25}, "Enter the delay time (1-500):"},
        {"Text2", {656, 200, 33, 25}, "250"},
        {"Command2", {488, 304, 89, 33}, "Start"},
        {"Command3", {488, 352, 89, 25}, "Pause"},
        {"Command1", {640, 344, 49, 33}, "EXIT"},
    };
    for (const auto& control : controls) {
        const QWidget* widget = child<QWidget>(control.name);
        ASSERT_NE(widget, nullptr);
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
            // The fields grow to the left where their text needs it, from the same right edge.
            const QRect at = widget->geometry();
            EXPECT_EQ(QRect(at.right() - control.place.width() + 1, at.top(), control.place.width(),
                            at.height()),
                      control.place)
                << control.name;
            EXPECT_GE(at.width(), control.place.width()) << control.name;
        } else {
            EXPECT_EQ(widget->geometry(), control.place) << control.name;
        }
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            caption = label->text();
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            caption = button->text();
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            caption = field->text();
        }
        EXPECT_EQ(caption, control.caption) << control.name;
    }
    // The board has the part of the client area left of the controls, and follows its height.
    const QWidget* board = child<QWidget>("Surface");
    EXPECT_EQ(board->geometry(), QRect(0, 0, 488, 465));

    EXPECT_EQ(child<QLabel>("Label1")->alignment(), Qt::AlignCenter);
}

// The part of `picture` inked in something other than its top left corner's colour, and how many
// pixels are.
struct Ink {
    QRect box;
    int pixels = 0;
};

Ink inkOf(const QImage& picture) {
    const QRgb paper = picture.pixel(0, 0);
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != paper) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

// The title as the window shows it: whole within its place, centred, in strokes heavier than the
// same words in a regular face, and taller than the prompts below it.
TEST_F(WindowTest, TheTitleShowsWholeCentredBoldAndLargerThanThePrompts) {
    const auto* title = child<QLabel>("Label1");
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = window.copy(title->geometry());
    const Ink ink = inkOf(shown);
    ASSERT_FALSE(ink.box.isEmpty()) << "the title shows nothing";
    // Nothing cut off: a margin of paper on every side.
    EXPECT_TRUE(shown.rect().adjusted(1, 1, -1, -1).contains(ink.box))
        << "ink reaches the edge at " << ink.box.x() << "," << ink.box.y() << " " << ink.box.width()
        << "x" << ink.box.height();
    EXPECT_LE(std::abs(ink.box.left() - (shown.width() - 1 - ink.box.right())), 2);

    // The same words drawn as the label would draw them in the regular face of its font.
    QFont regular = title->font();
    regular.setBold(false);
    QImage plain(shown.size(), shown.format());
    plain.fill(shown.pixel(0, 0));
    {
        QPainter painter(&plain);
        painter.setFont(regular);
        painter.setPen(title->palette().color(QPalette::WindowText));
        painter.drawText(
            title->contentsRect(),
            static_cast<int>(title->alignment()) | (title->wordWrap() ? Qt::TextWordWrap : 0),
            title->text());
    }
    EXPECT_GT(ink.pixels, inkOf(plain).pixels * 6 / 5) << "the title's strokes are not bold";

    // Measured in the fonts the labels are drawn in, as the user's settings resolve them.
    const auto* prompt = child<QLabel>("Label2");
    EXPECT_GT(QFontMetrics(title->font()).capHeight(), QFontMetrics(prompt->font()).capHeight())
        << "the title is no larger than a prompt";
}

// The icon the window system is handed, and that task bars and switchers show: the installed
// drawing, pixel for pixel, at every size the program carries, and between them the next larger
// one scaled down, as for any icon made of pixmaps.
TEST_F(WindowTest, TheWindowsIconIsTheInstalledDrawingAtEverySizeItCarries) {
    const QIcon icon = form->windowIcon();
    const QIcon installed(QStringLiteral(HANOI4_ICON_SVG));
    ASSERT_FALSE(installed.isNull()) << "the SVG icon engine cannot read the installed icon";
    const QList<QSize> carried = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                  {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(icon.availableSizes(), carried);
    for (const QSize& size : carried) {
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  installed.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32))
            << size.width();
    }
    const struct {
        QSize asked;
        QSize shown;
    } between[] = {{{20, 20}, {20, 20}}, {{100, 50}, {50, 50}}, {{400, 400}, {256, 256}}};
    for (const auto& size : between) {
        EXPECT_EQ(icon.actualSize(size.asked), size.shown) << size.asked.width();
        EXPECT_EQ(icon.pixmap(size.asked).size(), size.shown) << size.asked.width();
    }
    // Greyed when disabled, as the style draws any icon.
    const QImage normal = icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled =
        icon.pixmap(32, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
}

TEST_F(WindowTest, ALargerWindowGivesTheBoardTheRoomAndKeepsTheControlsTogetherOnTheRight) {
    const QStringList names = {"Label1",   "Label2",   "Text1",    "Label3",  "Text2",
                               "Command2", "Command3", "Command1", "Progress"};
    std::vector<QRect> before;
    for (const QString& name : names) {
        before.push_back(child<QWidget>(name.toLatin1().constData())->geometry());
    }
    for (const QSize size : {QSize(1400, 1000), QSize(709, 600), QSize(900, 465)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        const int shift = size.width() - 709;
        for (qsizetype i = 0; i < names.size(); ++i) {
            EXPECT_EQ(child<QWidget>(names[i].toLatin1().constData())->geometry(),
                      before[static_cast<std::size_t>(i)].translated(shift, 0))
                << names[i].toStdString();
        }
        for (const char* view : {"Surface", "Discs"}) {
            EXPECT_EQ(child<QWidget>(view)->geometry(), QRect(0, 0, 488 + shift, size.height()));
        }
    }
    // Never smaller than the controls need.
    form->resize(300, 200);
    EXPECT_EQ(form->size(), QSize(709, 465));
}

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines define them.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST_F(WindowTest, LabelsAndBoardReadWellOnTheWindowsBackground) {
    const QColor desktop = form->palette().color(QPalette::Window);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const auto* label = child<QLabel>(name);
        EXPECT_EQ(label->palette().color(QPalette::Window), desktop) << name;
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        EXPECT_GE(contrastRatio(label->palette().color(QPalette::WindowText), desktop), 4.5)
            << name;
    }
    const QWidget* viewport = board()->viewport();
    EXPECT_GE(contrastRatio(viewport->palette().color(QPalette::WindowText),
                            viewport->palette().color(viewport->backgroundRole())),
              4.5);
}

TEST_F(WindowTest, StartRunsTheTowerToPegFourAndSaysThatIsAll) {
    type(text1(), "2");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(surfaceText(),
              "Step:  3 \n"
              " 0   0   0   1  \n"
              " 0   0   0   2  \n"
              "\n"
              "That is all.\n");
    EXPECT_EQ(form->run().state().steps, 3);
    EXPECT_FALSE(form->run().running());
    EXPECT_FALSE(form->run().ended());
}

TEST_F(WindowTest, StartDuringARunIsIgnored) {
    type(text1(), "3");
    type(text2(), "0");
    std::int64_t stepsAfterSecondClick = -1;
    atNextPump([&] {
        QTest::mouseClick(start(), Qt::LeftButton);
        stepsAfterSecondClick = form->run().state().steps;
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(stepsAfterSecondClick, 0);
    EXPECT_EQ(form->run().state().steps, 5);
    EXPECT_TRUE(surfaceText().ends_with("\nThat is all.\n"));
}

// Ways the user can end the program, and a second ending after the first, as when the desktop
// closes the window of a program that EXIT has already ended.
enum class Ender { Exit, CloseBox };

struct Ending {
    const char* name;
    Ender during;
    Ender after;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class EndingDuringARun : public WindowTest, public ::testing::WithParamInterface<Ending> {
protected:
    void end(Ender ender) {
        if (ender == Ender::CloseBox) {
            form->close();
        } else if (exit()->isVisible()) {
            QTest::mouseClick(exit(), Qt::LeftButton);
        } else {
            exit()->click();
        }
    }
};

TEST_P(EndingDuringARun, StopsWithNothingMorePrintedAndQuitsOnce) {
    type(text1(), "4");
    type(text2(), "0");
    atNextPump([&] { end(GetParam().during); });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(form->run().ended());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->run().running());
    EXPECT_EQ(form->run().state().steps, 0);
    EXPECT_EQ(surfaceText(),
              "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n"
              " 3   0   0   0  \n 4   0   0   0  \n\n");
    end(GetParam().after);
    EXPECT_EQ(quits, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingDuringARun,
    ::testing::Values(Ending{"exit_then_close_box", Ender::Exit, Ender::CloseBox},
                      Ending{"close_box_then_exit", Ender::CloseBox, Ender::Exit},
                      Ending{"exit_twice", Ender::Exit, Ender::Exit}),
    ByName{});

// Watches the window's parts go as it is taken down: every one of them reads the run's model or
// asks the run, so each must be gone before the model is.
class TeardownWatch {
public:
    explicit TeardownWatch(const window::Form1& form) : seen_(std::make_shared<Seen>()) {
        const QObject* run = &form.run();
        for (QObject* part : form.findChildren<QObject*>()) {
            if (isWithin(part, run)) {
                continue;  // the run's own, which go with it
            }
            seen_->alive.insert(part, QString::fromLatin1(part->metaObject()->className()) +
                                          QLatin1Char(' ') + part->objectName());
            QObject::connect(part, &QObject::destroyed,
                             [seen = seen_, part] { seen->alive.remove(part); });
        }
        QObject::connect(&form.run().model(), &QObject::destroyed, [seen = seen_] {
            seen->modelGone = true;
            seen->outlived = seen->alive.values();
        });
    }

    [[nodiscard]] bool modelGone() const { return seen_->modelGone; }
    // The parts that were still there when the model went.
    [[nodiscard]] QStringList outlived() const { return seen_->outlived; }
    [[nodiscard]] qsizetype parts() const { return seen_->alive.size(); }

private:
    static bool isWithin(const QObject* part, const QObject* owner) {
        for (; part != nullptr; part = part->parent()) {
            if (part == owner) {
                return true;
            }
        }
        return false;
    }

    struct Seen {
        QHash<QObject*, QString> alive;
        bool modelGone = false;
        QStringList outlived;
    };
    std::shared_ptr<Seen> seen_;
};

// Holds each build of the table of twelve discs, which the run's worker builds, at its start
// until it is asked to stop; the smaller tables are built where they are needed.
class BuildUntilStopped {
public:
    static constexpr int discs = 12;

    void operator()(int count, const std::stop_token& stop) {
        if (count != discs) {
            return;
        }
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(lock, stop, [] { return false; });
    }
    // Waits until the worker stands at the gate.
    bool entered() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [this] { return entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool entered_ = false;
};

// What goes on as the window is closed.
enum class Phase { Run, HeldRun, Game, SettingUp, TableBuild, MethodPane, FullScreen };

struct Closing {
    const char* name;
    Phase phase;
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.name;
}

class ClosingInAPhase : public WindowTest, public ::testing::WithParamInterface<Closing> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->run().setBell([] {});
        form->run().setTableGate(
            [this](int discs, const std::stop_token& stop) { build(discs, stop); });
    }

    // Outlives the window, whose table builder it holds.
    BuildUntilStopped build;
};

// The window closed by its close box in each phase a user can close it in, then taken down as
// main() takes it down. Run under the sanitizers, a part that read the model after it had gone
// would fail here too.
TEST_P(ClosingInAPhase, TakesEveryPartDownBeforeTheModelTheyRead) {
    switch (GetParam().phase) {
        case Phase::Run:
            type(text1(), "6");
            type(text2(), "1");
            // Closed between two steps, from the run's event pump.
            atNextPump([this] { form->close(); });
            QTest::mouseClick(start(), Qt::LeftButton);
            ASSERT_TRUE(form->run().ended());
            break;
        case Phase::HeldRun:
            startHeld("6");
            break;
        case Phase::Game:
            play("4");
            move(1, 2);
            break;
        case Phase::SettingUp:
            type(text1(), "4");
            board()->setFocus();
            QTest::keyClick(board(), Qt::Key_U, Qt::ControlModifier);
            ASSERT_TRUE(form->setup().active());
            break;
        case Phase::TableBuild:
            play(QString::number(BuildUntilStopped::discs));
            ASSERT_TRUE(build.entered());
            break;
        case Phase::MethodPane:
            startHeld("5");
            entry("Show the method")->trigger();
            ASSERT_TRUE(child<QWidget>("Method")->isVisible());
            break;
        case Phase::FullScreen:
            board()->setFocus();
            QTest::keyClick(board(), Qt::Key_F11);
            ASSERT_TRUE(QTest::qWaitFor([this] { return form->isFullScreen(); }, 10000));
            break;
    }
    const TeardownWatch watch(*form);
    ASSERT_GT(watch.parts(), 20);
    form->close();
    form.reset();
    EXPECT_TRUE(watch.modelGone());
    EXPECT_EQ(watch.outlived().join(QStringLiteral(", ")).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Phases, ClosingInAPhase,
                         ::testing::Values(Closing{"a_run", Phase::Run},
                                           Closing{"a_held_run", Phase::HeldRun},
                                           Closing{"a_game", Phase::Game},
                                           Closing{"setting_up", Phase::SettingUp},
                                           Closing{"a_table_build", Phase::TableBuild},
                                           Closing{"the_method_pane_open", Phase::MethodPane},
                                           Closing{"full_screen", Phase::FullScreen}),
                         ByName{});

TEST_F(WindowTest, ExitWhileIdleEndsTheProgram) {
    QTest::mouseClick(exit(), Qt::LeftButton);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, PauseWhileIdleAsksAtTheStartOfTheNextRunAndOkGoesOn) {
    type(text1(), "2");
    type(text2(), "0");
    QTest::mouseClick(pause(), Qt::LeftButton);
    EXPECT_EQ(surfaceText(), "");  // nothing else happens until a run shows a step
    std::int64_t askedAtStep = -1;
    BoxAnswerer answer(QMessageBox::Ok);
    answer.onShown = [&] { askedAtStep = form->run().state().steps; };
    QTest::mouseClick(start(), Qt::LeftButton);

    ASSERT_EQ(answer.seen.boxes, 1);
    EXPECT_EQ(askedAtStep, 0);
    EXPECT_EQ(answer.seen.text, "Do you want to Continue the Game?");
    // Asked for with no title; Qt would show the executable's name, so it bears the program's.
    EXPECT_EQ(answer.seen.title, "Tower of Hanoi");
    EXPECT_EQ(answer.seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(answer.seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(answer.seen.defaultButton, QMessageBox::Ok);
    EXPECT_FALSE(form->run().state().pausing);
    EXPECT_EQ(form->run().state().steps, 3);
    EXPECT_TRUE(surfaceText().ends_with("That is all.\n"));
}

TEST_F(WindowTest, PauseClickedTwiceInOneStepAsksOnceAtTheEndOfThatStep) {
    type(text1(), "3");
    type(text2(), "0");
    std::vector<std::int64_t> askedAtSteps;
    BoxAnswerer answer(QMessageBox::Ok);
    answer.onShown = [&] { askedAtSteps.push_back(form->run().state().steps); };
    atNextPump([&] {
        atNextPump([&] {
            QTest::mouseClick(pause(), Qt::LeftButton);
            QTest::mouseClick(pause(), Qt::LeftButton);
        });
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(askedAtSteps, std::vector<std::int64_t>{1});
    EXPECT_FALSE(form->run().state().pausing);
    EXPECT_EQ(form->run().state().steps, 5);
    EXPECT_TRUE(surfaceText().ends_with("That is all.\n"));
}

TEST_F(WindowTest, CancelInThePauseQuestionEndsTheProgram) {
    type(text1(), "3");
    type(text2(), "0");
    BoxAnswerer answer(QMessageBox::Cancel);
    atNextPump([&] { QTest::mouseClick(pause(), Qt::LeftButton); });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(answer.seen.boxes, 1);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(form->run().state().steps, 0);
    EXPECT_TRUE(surfaceText().starts_with("Step:  0 \n"));
}

TEST_F(WindowTest, ClicksMadeDuringAStepTakeEffectAtItsEventPump) {
    type(text1(), "3");
    type(text2(), "1");
    // Queued as a click made while the first step beeps and waits.
    QMetaObject::invokeMethod(exit(), &QPushButton::click, Qt::QueuedConnection);
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(form->run().state().steps, 0);
    EXPECT_EQ(surfaceText(), "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n 3   0   0   0  \n\n");
}

TEST_F(WindowTest, EditingTheFieldsDuringARunNeitherStopsNorChangesIt) {
    type(text1(), "4");
    type(text2(), "1");
    atNextPump([&] {
        type(text2(), "");
        type(text1(), "abc");
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(form->run().state().discs, 4);
    EXPECT_EQ(surfaceText(),
              "Step:  9 \n"
              " 0   0   0   1  \n"
              " 0   0   0   2  \n"
              " 0   0   0   3  \n"
              " 0   0   0   4  \n"
              "\n"
              "That is all.\n");
}

TEST_F(WindowTest, TallBoardScrollsAndKeepsTheReadersPlace) {
    auto* surface = child<QAbstractScrollArea>("Surface");
    const int fittingLines = surface->viewport()->height() / surface->fontMetrics().lineSpacing();
    type(text1(), QString::number(fittingLines));  // a step line, the rows and an empty line
    type(text2(), "0");
    QScrollBar* bar = surface->verticalScrollBar();
    int kept = -1;
    bool barShown = false;
    // The bar appears once the first display is shown; the reader scrolls down at the second
    // step, and the third step must leave the view where the reader put it.
    atNextPump([&] {
        atNextPump([&] {
            barShown = bar->isVisible();
            bar->setValue(bar->maximum());
            atNextPump([&] {
                kept = bar->value();
                QTest::mouseClick(exit(), Qt::LeftButton);
            });
        });
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_TRUE(barShown);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(kept, bar->maximum());
    EXPECT_EQ(form->run().state().steps, 2);
}

QAction* boardEntry(QWidget* board, const QString& text) {
    for (QAction* action : board->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

TEST_F(WindowTest, SoundOffSilencesEveryDisplayAndChangesNothingElse) {
    int beeps = 0;
    form->run().setBell([&] { ++beeps; });
    type(text1(), "2");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(beeps, 5) << "the start, three moves and the last once more";
    const std::string withSound = surfaceText();

    QAction* sound = boardEntry(board(), "Sound");
    ASSERT_TRUE(sound->isChecked());
    sound->trigger();
    beeps = 0;
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(surfaceText(), withSound);
}

TEST_F(WindowTest, TheChoicesComeBackAtTheNextStart) {
    boardEntry(board(), "Show discs")->trigger();
    boardEntry(board(), "Method: fewest moves")->trigger();
    boardEntry(board(), "Sound")->trigger();
    boardEntry(board(), "Show numbers")->trigger();
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(board(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(board(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(board()->zoom(), 1);
    boardEntry(board(), "Show discs")->trigger();
    form->resize(760, 560);  // the offscreen screen is 800 by 600
    form->close();

    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    EXPECT_TRUE(child<QWidget>("Discs")->isVisible());
    EXPECT_TRUE(boardEntry(board(), "Method: fewest moves")->isChecked());
    EXPECT_FALSE(boardEntry(board(), "Sound")->isChecked());
    EXPECT_EQ(board()->zoom(), 1);
    EXPECT_EQ(form->size(), QSize(760, 560));
    // The fields start as designed whatever was kept.
    EXPECT_EQ(text1()->text(), "5");
    EXPECT_EQ(text2()->text(), "250");
}

TEST_F(WindowTest, TheNumbersZoomByKeysAndWheelWithinTheirLimits) {
    type(text1(), "3");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    board()->setFocus();
    const int lineHeight = board()->fontMetrics().lineSpacing();
    QTest::keyClick(board(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(board()->fontMetrics().lineSpacing(), lineHeight);
    QTest::keyClick(board(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(board()->fontMetrics().lineSpacing(), lineHeight);
    const QPoint middle = board()->viewport()->rect().center();
    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent wheel(middle, board()->viewport()->mapToGlobal(middle), {}, {0, -120},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(board()->viewport(), &wheel);
    }
    EXPECT_GE(board()->zoom(), window::minZoom);
    EXPECT_GE(board()->font().pointSizeF(), window::minBoardPointSize);
}

}  // namespace
}  // namespace hanoi4::testing
