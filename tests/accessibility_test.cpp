// What a screen reader gets from the real window: the names of the controls, the board's text
// read whole, by line and by place on the screen, and word of every change to it.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QScrollBar>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "display/step_display.h"
#include "engine/random_access.h"
#include "positions/position.h"
#include "rules/game_file.h"
#include "tests/support/model_stand_in.h"
#include "tests/support/window_fixture.h"
#include "window/access/board_announcer.h"
#include "window/access/menu_entry_accessible.h"
#include "window/board/surface_view.h"
#include "window/games/game_files.h"
#include "window/games/setup_mode.h"

// Switching Qt's accessibility on by hand, as a screen reader would, needs Qt's private API.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace hanoi4::testing {
namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr) << object->objectName().toStdString();
    return face;
}

class AccessibilityTest : public WindowTest {
protected:
    QAccessibleInterface* board() const { return accessible(child<QWidget>("Surface")); }

    void runTwoDiscs() {
        type(text1(), "2");
        type(text2(), "0");
        QTest::mouseClick(start(), Qt::LeftButton);
    }
};

// A control as a screen reader lists it: its role, then its name.
QString described(QAccessibleInterface* face) {
    return QLatin1String(QMetaEnum::fromType<QAccessible::Role>().valueToKey(face->role())) +
           QStringLiteral(": ") + face->text(QAccessible::Name);
}

TEST_F(AccessibilityTest, WindowListsEveryControlByRoleAndName) {
    QAccessibleInterface* window = accessible(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Tower of Hanoi");
    QStringList controls;
    // A hidden control, such as the board view not chosen, is passed over as a reader does.
    for (int i = 0; i < window->childCount(); ++i) {
        if (!window->child(i)->state().invisible) {
            controls << described(window->child(i));
        }
    }
    controls.sort();
    EXPECT_EQ(controls, (QStringList{
                            "Button: EXIT",
                            "Button: Pause",
                            "Button: Start",
                            "EditableText: Board",
                            "EditableText: Enter number of discs (1-100):",
                            "EditableText: Enter the delay time (1-500):",
                            "StaticText: Enter number of discs (1-100):",
                            "StaticText: Enter the delay time (1-500):",
                            "StaticText: Tower of Hanoi with 4 Pegs",
                        }))
        << controls.join('\n').toStdString();

    // Each field is labelled by the prompt beside it, so a reader can go from one to the other.
    const struct {
        QWidget* field;
        const char* label;
    } labelled[] = {{text1(), "Label2"}, {text2(), "Label3"}};
    for (const auto& pair : labelled) {
        SCOPED_TRACE(pair.label);
        const auto labels = accessible(pair.field)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->object(), child<QLabel>(pair.label));
    }
}

TEST_F(AccessibilityTest, BoardIsAReadOnlyTextThatSaysHowToReadIt) {
    QAccessibleInterface* face = board();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Name), "Board");
    EXPECT_TRUE(face->text(QAccessible::Description).contains("one row per level"));
    EXPECT_TRUE(face->state().readOnly);
    EXPECT_TRUE(face->state().multiLine);
    ASSERT_NE(face->textInterface(), nullptr);
    EXPECT_EQ(face->textInterface()->characterCount(), 0);
    EXPECT_EQ(face->text(QAccessible::Value), "");
}

TEST_F(AccessibilityTest, BoardReadsAsTheTextShownAfterARun) {
    runTwoDiscs();
    const QString shown =
        "Step:  3 \n"
        " 0   0   0   1  \n"
        " 0   0   0   2  \n"
        "\n"
        "That is all.\n";
    ASSERT_EQ(QString::fromStdString(surfaceText()), shown);
    QAccessibleInterface* face = board();
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), shown.size());
    EXPECT_EQ(text->text(0, text->characterCount()), shown);
    EXPECT_EQ(face->text(QAccessible::Value), shown);

    // A reader moving line by line hears one row of the grid at a time.
    const struct {
        const char* line;
    } lines[] = {{"Step:  3 "}, {" 0   0   0   1  "}, {" 0   0   0   2  "}, {"That is all."}};
    for (const auto& expected : lines) {
        SCOPED_TRACE(expected.line);
        const int offset = static_cast<int>(shown.indexOf(QLatin1String(expected.line)));
        ASSERT_GE(offset, 0);
        int start = -1;
        int end = -1;
        const QString line =
            text->textAtOffset(offset + 1, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line.trimmed(), QString(QLatin1String(expected.line)).trimmed());
        EXPECT_EQ(start, offset);
    }
}

TEST_F(AccessibilityTest, BoardCharactersAreFoundWhereTheyAreDrawn) {
    runTwoDiscs();
    QAccessibleTextInterface* text = board()->textInterface();
    ASSERT_NE(text, nullptr);
    const QWidget* viewport = child<QAbstractScrollArea>("Surface")->viewport();
    const QRect visible(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QString shown = text->text(0, text->characterCount());
    // The step number, a disc in each row and a letter of the closing line.
    for (const qsizetype offset : {shown.indexOf('3'), shown.indexOf('1'), shown.indexOf('2'),
                                   shown.indexOf(QLatin1String("all"))}) {
        SCOPED_TRACE(offset);
        const QRect place = text->characterRect(static_cast<int>(offset));
        EXPECT_FALSE(place.isEmpty());
        EXPECT_TRUE(visible.contains(place));
        EXPECT_EQ(text->offsetAtPoint(place.center()), offset);
    }
    const QRect step = text->characterRect(0);
    const QRect row = text->characterRect(static_cast<int>(shown.indexOf('\n') + 1));
    EXPECT_GT(row.top(), step.top());
    EXPECT_EQ(text->offsetAtPoint(visible.bottomRight() + QPoint(10, 10)), -1);
}

// One change as a screen reader was told of it.
struct Announcement {
    int position;
    QString removed;
    QString inserted;

    bool operator==(const Announcement&) const = default;
};

void PrintTo(const Announcement& change, std::ostream* out) {
    *out << "at " << change.position << " \"" << change.removed.toStdString() << "\" -> \""
         << change.inserted.toStdString() << '"';
}

std::vector<Announcement>& announcements() {
    static std::vector<Announcement> list;
    return list;
}

QObject*& watchedBoard() {
    static QObject* board = nullptr;
    return board;
}

// The selections a screen reader was told of, as [start, end) offsets.
std::vector<std::pair<int, int>>& selectionsAnnounced() {
    static std::vector<std::pair<int, int>> list;
    return list;
}

// What screen readers were told besides: the sentences, as the notifications shown to say
// them, the caret's moves on the board and the entries that menus made current.
std::vector<QString>& sentencesHeard() {
    static std::vector<QString> list;
    return list;
}

std::vector<int>& caretsAnnounced() {
    static std::vector<int> list;
    return list;
}

std::vector<QString>& menuEntriesFocused() {
    static std::vector<QString> list;
    return list;
}

void collectAnnouncement(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && face != nullptr &&
        face->role() == QAccessible::Notification) {
        sentencesHeard().push_back(face->text(QAccessible::Name));
        return;
    }
    // The interface of a menu's event with a child is that entry's.
    if (event->type() == QAccessible::Focus && qobject_cast<QMenu*>(event->object()) != nullptr &&
        face != nullptr && event->child() >= 0) {
        menuEntriesFocused().push_back(face->text(QAccessible::Name));
        return;
    }
    if (event->object() != watchedBoard()) {
        return;
    }
    if (event->type() == QAccessible::TextCaretMoved) {
        caretsAnnounced().push_back(
            static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        return;
    }
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        selectionsAnnounced().emplace_back(selection->selectionStart(), selection->selectionEnd());
        return;
    }
    if (event->type() != QAccessible::TextUpdated) {
        return;
    }
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    announcements().push_back(
        {update->changePosition(), update->textRemoved(), update->textInserted()});
}

// Qt's accessibility switched on for one test, as a screen reader switches it on.
class ListeningScreenReader {
public:
    explicit ListeningScreenReader(QObject* board)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        announcements().clear();
        selectionsAnnounced().clear();
        sentencesHeard().clear();
        caretsAnnounced().clear();
        menuEntriesFocused().clear();
        watchedBoard() = board;
        previous_ = QAccessible::installUpdateHandler(collectAnnouncement);
        if (platform_ != nullptr) {
            platform_->setActive(true);
        }
    }
    ~ListeningScreenReader() {
        if (platform_ != nullptr) {
            platform_->setActive(false);
        }
        QAccessible::installUpdateHandler(previous_);
        watchedBoard() = nullptr;
    }
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;

    [[nodiscard]] bool listening() const { return platform_ != nullptr && QAccessible::isActive(); }

private:
    QPlatformAccessibility* platform_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// What a two-disc run at delay 0 tells a screen reader, in either view: its first display, then,
// as its steps come faster than a listener could follow, the rest merged into one change up to the
// closing line, each as the whole rows it touched.
const std::vector<Announcement> twoDiscAnnouncements = {
    {0, "", "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n\n"},
    {0, "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n\n",
     "Step:  3 \n 0   0   0   1  \n 0   0   0   2  \n\nThat is all.\n"},
};

TEST_F(AccessibilityTest, EachChangeOfTheBoardIsAnnouncedAsTheWholeRowsItTouched) {
    ListeningScreenReader reader(child<QWidget>("Surface"));
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    runTwoDiscs();
    EXPECT_EQ(announcements(), twoDiscAnnouncements);
}

TEST_F(AccessibilityTest, ThePictureOfTheBoardReadsAndAnnouncesThePrintedTextInWholeRows) {
    QWidget* discs = child<QWidget>("Discs");
    for (QAction* entry : child<QWidget>("Surface")->actions()) {
        if (entry->text() == "Show discs") {
            entry->trigger();
        }
    }
    ASSERT_TRUE(discs->isVisible());
    QAccessibleInterface* face = accessible(discs);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Name), "Board");
    EXPECT_TRUE(face->text(QAccessible::Description).contains("one row per level"));
    EXPECT_TRUE(face->state().readOnly);

    ListeningScreenReader reader(discs);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    runTwoDiscs();
    EXPECT_EQ(announcements(), twoDiscAnnouncements);
    EXPECT_EQ(face->text(QAccessible::Value), QString::fromStdString(surfaceText()));
}

TEST_F(AccessibilityTest, ASelectionMadeWithTheMouseOrTheKeysIsAnnouncedWhereItLies) {
    auto* surface = child<window::SurfaceView>("Surface");
    ListeningScreenReader reader(surface);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    runTwoDiscs();
    QWidget* viewport = surface->viewport();
    // Just inside the left edge of the character at `offset`, where a press puts the cursor
    // before it.
    const auto before = [&](int offset) {
        const QRect place = surface->characterRect(offset);
        return QPoint(place.left() + 1, place.center().y());
    };
    const int characters = static_cast<int>(surface->text().size());
    const struct {
        const char* name;
        std::function<void()> select;
        std::pair<int, int> selected;
    } ways[] = {
        {"dragged from the step count into the second row",
         [&] {
             QTest::mousePress(viewport, Qt::LeftButton, {}, before(7));
             QTest::mouseMove(viewport, before(30));
             QTest::mouseRelease(viewport, Qt::LeftButton, {}, before(30));
         },
         {7, 30}},
        {"all, with Ctrl+A",
         [&] { QTest::keyClick(surface, Qt::Key_A, Qt::ControlModifier); },
         {0, characters}},
        {"none, by the next run", [&] { runTwoDiscs(); }, {0, 0}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.select();
        EXPECT_EQ(std::pair(surface->selectionStart(), surface->selectionEnd()), way.selected);
        ASSERT_FALSE(selectionsAnnounced().empty());
        EXPECT_EQ(selectionsAnnounced().back(), way.selected);
    }
}

std::vector<QString>& namesHeard() {
    static std::vector<QString> heard;
    return heard;
}

void collectNameChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object() == watchedBoard()) {
        namesHeard().push_back(static_cast<QWidget*>(event->object())->accessibleName());
    }
}

TEST_F(AccessibilityTest, AMoveTakenByHandIsHeardAsOneSentence) {
    type(text1(), "5");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    QWidget* progress = child<QWidget>("Progress");
    ListeningScreenReader reader(progress);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    namesHeard().clear();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(collectNameChange);
    child<QWidget>("Surface")->setFocus();
    QTest::keyClick(child<QWidget>("Surface"), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(child<QWidget>("Surface"), Qt::Key_Right);
    QTest::keyClick(child<QWidget>("Surface"), Qt::Key_Right);
    QAccessible::installUpdateHandler(before);
    EXPECT_EQ(namesHeard(), (std::vector<QString>{"Move 0 of 13 (0.0\u00a0%)",
                                                  "Move 1 of 13: disc 1 from peg 1 to peg 4",
                                                  "Move 2 of 13: disc 2 from peg 1 to peg 2"}));
}

// A run held at its start, with the board in view focused as Tab leaves it, and a screen reader
// listening from then on.
class HeardBoard : public AccessibilityTest {
protected:
    QAction* entry(const QString& text) const {
        for (QAction* action : child<QWidget>("Surface")->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    void showDiscs() { entry("Show discs")->trigger(); }

    QWidget* shownBoard() const {
        auto* discs = child<QWidget>("Discs");
        return discs->isVisible() ? discs : child<QWidget>("Surface");
    }

    void holdAtStart(const char* discs) {
        type(text1(), discs);
        type(text2(), "0");
        atNextPump([this] { entry("Hold")->trigger(); });
        QTest::mouseClick(start(), Qt::LeftButton);
        ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
        shownBoard()->setFocus();
        QTest::keyClick(shownBoard(), Qt::Key_Home, Qt::ControlModifier);
        ASSERT_EQ(form->run().model().position().steps, 0);
    }

    // Answers the Go to move question with `typed` as soon as it is open; the question asked
    // again after a refusal is closed.
    void goTo(const QString& typed) {
        QTimer typer;
        bool answered = false;
        QObject::connect(&typer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                if (std::exchange(answered, true)) {
                    box->reject();
                    return;
                }
                box->setTextValue(typed);
                box->accept();
            }
        });
        typer.start(0);
        QTest::keyClick(shownBoard(), Qt::Key_G, Qt::ControlModifier);
    }

    std::int64_t shownMove() const { return form->run().model().position().steps; }

    // Opens the shown board's menu as the Menu key does; the menu open, or null.
    QMenu* openMenuByKeyboard() const {
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  shownBoard()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(shownBoard(), &opening);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

// Each key that moves over a held run, and Go to move, is heard as one sentence of where the run
// now is, in either view: the sentence of the move shown, or of the first or the closing display.
TEST_F(HeardBoard, EachMoveTakenByHandIsHeardAsOneSentenceInEitherView) {
    for (const bool discs : {false, true}) {
        SCOPED_TRACE(discs ? "discs" : "numbers");
        if (discs) {
            showDiscs();
        }
        holdAtStart("5");
        ListeningScreenReader reader(shownBoard());
        if (!reader.listening()) {
            GTEST_SKIP() << "this platform has no accessibility to switch on";
        }
        auto* announcer = form->findChild<window::BoardAnnouncer*>();
        ASSERT_NE(announcer, nullptr);
        const auto announcerIsQuiet = [announcer] {
            const QList<QTimer*> timers = announcer->findChildren<QTimer*>();
            return std::ranges::none_of(timers, &QTimer::isActive);
        };
        const struct {
            const char* name;
            std::function<void()> press;
            const char* heard;
        } keys[] = {
            {"Right", [&] { QTest::keyClick(shownBoard(), Qt::Key_Right); },
             "Move 1 of 13: disc 1 from peg 1 to peg 4"},
            {"Right", [&] { QTest::keyClick(shownBoard(), Qt::Key_Right); },
             "Move 2 of 13: disc 2 from peg 1 to peg 2"},
            {"Left", [&] { QTest::keyClick(shownBoard(), Qt::Key_Left); },
             "Move 1 of 13: disc 1 from peg 1 to peg 4"},
            {"Ctrl+PgDn",
             [&] { QTest::keyClick(shownBoard(), Qt::Key_PageDown, Qt::ControlModifier); },
             "Move 3 of 13: disc 1 from peg 4 to peg 2"},
            {"Ctrl+PgUp",
             [&] { QTest::keyClick(shownBoard(), Qt::Key_PageUp, Qt::ControlModifier); },
             "Move 0 of 13: the start"},
            {"Ctrl+End", [&] { QTest::keyClick(shownBoard(), Qt::Key_End, Qt::ControlModifier); },
             "The end: 13 moves made"},
            {"Ctrl+Home", [&] { QTest::keyClick(shownBoard(), Qt::Key_Home, Qt::ControlModifier); },
             "Move 0 of 13: the start"},
            {"Go to move 7", [&] { goTo("7"); }, "Move 7 of 13: disc 5 from peg 1 to peg 4"},
        };
        for (const auto& key : keys) {
            SCOPED_TRACE(key.name);
            sentencesHeard().clear();
            key.press();
            ASSERT_EQ(sentencesHeard().size(), 1U);
            EXPECT_EQ(sentencesHeard().front().toStdString(), key.heard);
            // Whatever the key set going has run its course once none of the announcer's timers
            // is pending, the one that quiets the notification last of all.
            EXPECT_TRUE(QTest::qWaitFor(announcerIsQuiet, 10000)) << "the announcer stayed busy";
            EXPECT_EQ(sentencesHeard().size(), 1U);
        }
        form->run().stop();
    }
}

// Setting up a position, a screen reader hears each disc chosen and where it was put, in words of
// their own, whichever view is shown.
TEST_F(HeardBoard, SettingUpIsHeardDiscByDisc) {
    type(text1(), "3");
    shownBoard()->setFocus();
    ListeningScreenReader reader(shownBoard());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    QTest::keyClick(shownBoard(), Qt::Key_U, Qt::ControlModifier);
    const auto heard = [](const char* sentence) {
        return std::find(sentencesHeard().begin(), sentencesHeard().end(),
                         QString::fromUtf8(sentence)) != sentencesHeard().end();
    };
    EXPECT_TRUE(heard("Disc 1 chosen, on peg 1."));
    sentencesHeard().clear();
    QTest::keyClick(shownBoard(), Qt::Key_Down);
    EXPECT_TRUE(heard("Disc 2 chosen, on peg 1."));
    QTest::keyClick(shownBoard(), Qt::Key_4);
    EXPECT_TRUE(heard("Disc 2 put on peg 4."));
    QTest::keyClick(shownBoard(), Qt::Key_Escape);
    EXPECT_TRUE(heard("The board is as it was."));
}

// However setting up a position ends, a screen reader hears that it has: Return, Escape, or a
// run started or a file opened in its place.
TEST_F(HeardBoard, TheEndOfSettingUpIsHeardHoweverItEnds) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.hanoi4"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            rules::writeGameFile(rules::GameRecord{engine::Position::tower(3), {}, 0}).c_str());
    }
    ListeningScreenReader reader(shownBoard());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const struct {
        const char* name;
        std::function<void()> end;
        const char* heard;
    } endings[] = {
        {"Return", [this] { QTest::keyClick(shownBoard(), Qt::Key_Return); },
         "The game starts from the position set up."},
        {"Escape", [this] { QTest::keyClick(shownBoard(), Qt::Key_Escape); },
         "The board is as it was."},
        {"Start",
         [this] {
             type(text2(), "0");
             QTest::mouseClick(start(), Qt::LeftButton);
         },
         "Setting up has ended; the position set up is given up."},
        {"a file opened", [&] { ASSERT_TRUE(form->files().open(path)); },
         "Setting up has ended; the position set up is given up."},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        type(text1(), "3");
        shownBoard()->setFocus();
        QTest::keyClick(shownBoard(), Qt::Key_U, Qt::ControlModifier);
        ASSERT_TRUE(form->setup().active());
        QTest::keyClick(shownBoard(), Qt::Key_2);
        sentencesHeard().clear();
        ending.end();
        EXPECT_FALSE(form->setup().active());
        EXPECT_EQ(std::ranges::count(sentencesHeard(), QString::fromUtf8(ending.heard)), 1);
    }
}

// A screen reader slowed down may ask a sentence's name after the notification has gone quiet: it
// is still there to read. A later sentence shows its own notification alone, and none said before.
TEST_F(HeardBoard, ASentenceCanBeReadAfterItsNotificationHasGoneQuiet) {
    holdAtStart("5");
    ListeningScreenReader reader(shownBoard());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const auto lines = [this] { return form->findChildren<QWidget*>("SpokenLine"); };
    QTest::keyClick(shownBoard(), Qt::Key_Right);
    const QString first = sentencesHeard().back();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QList<QWidget*> now = lines();
        return std::all_of(now.begin(), now.end(), [](QWidget* line) { return line->isHidden(); });
    }));
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_EQ(accessible(lines().back())->text(QAccessible::Name), first);
    sentencesHeard().clear();
    QTest::keyClick(shownBoard(), Qt::Key_Right);
    QTest::keyClick(shownBoard(), Qt::Key_Right);
    EXPECT_EQ(sentencesHeard(), (std::vector<QString>{"Move 2 of 13: disc 2 from peg 1 to peg 2",
                                                      "Move 3 of 13: disc 1 from peg 4 to peg 2"}));
    EXPECT_LE(lines().size(), 2);
}

// A number Go to move refuses moves nothing, and nothing is said of a move.
TEST_F(HeardBoard, ARefusedGoToMoveIsNotHeard) {
    holdAtStart("5");
    ListeningScreenReader reader(shownBoard());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const WhenOpen<QMessageBox> refusal([](QMessageBox&) {});
    for (const char* typed : {"14", "x", "", "-1"}) {
        goTo(typed);
    }
    EXPECT_EQ(refusal.opened(), 4);
    EXPECT_EQ(shownMove(), 0);
    EXPECT_EQ(sentencesHeard(), std::vector<QString>{});
}

// The keys reach the screen reader as presses: each is delivered to the board as a key press
// before the run moves, which the accessibility bridge hands to the screen reader first.
TEST_F(HeardBoard, TheBoardsKeysArriveAsPressesBeforeTheyAct) {
    holdAtStart("5");
    struct Press {
        int key;
        std::int64_t shown;
    };
    std::vector<Press> presses;
    struct Watcher : QObject {
        std::function<void(QKeyEvent*)> seen;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                seen(static_cast<QKeyEvent*>(event));
            }
            return false;
        }
    } watcher;
    watcher.seen = [&](QKeyEvent* event) {
        if (event->key() != Qt::Key_Control) {
            presses.push_back({event->key(), shownMove()});
        }
    };
    qApp->installEventFilter(&watcher);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int64_t after;
    } keys[] = {
        {Qt::Key_Right, Qt::NoModifier, 1},         {Qt::Key_Left, Qt::NoModifier, 0},
        {Qt::Key_End, Qt::ControlModifier, 13},     {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 3}, {Qt::Key_PageUp, Qt::ControlModifier, 0},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.key);
        const std::int64_t before = shownMove();
        presses.clear();
        QTest::keyClick(shownBoard(), key.key, key.modifiers);
        EXPECT_EQ(shownMove(), key.after);
        ASSERT_FALSE(presses.empty()) << "the key never came as a press";
        EXPECT_EQ(presses.front().key, key.key);
        EXPECT_EQ(presses.front().shown, before) << "the run moved before the press came";
    }
    qApp->removeEventFilter(&watcher);
}

// With NumLock off the keypad's keys are the screen reader's review keys: none moves the run or
// the caret; Ctrl with the keypad's + and - still zoom, and with NumLock on its digits type digits.
TEST_F(HeardBoard, TheKeypadIsLeftToTheScreenReader) {
    holdAtStart("5");
    QTest::keyClick(shownBoard(), Qt::Key_Right);
    ListeningScreenReader reader(shownBoard());
    auto* surface = child<window::SurfaceView>("Surface");
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } pads[] = {
        {"KP_6", Qt::Key_Right, {}},
        {"KP_4", Qt::Key_Left, {}},
        {"KP_Enter", Qt::Key_Enter, {}},
        {"KP_Add", Qt::Key_Plus, {}},
        {"KP_2", Qt::Key_Down, {}},
        {"KP_8", Qt::Key_Up, {}},
        {"KP_3", Qt::Key_PageDown, {}},
        {"KP_1", Qt::Key_End, {}},
        {"Ctrl+KP_1", Qt::Key_End, Qt::ControlModifier},
        {"Ctrl+KP_7", Qt::Key_Home, Qt::ControlModifier},
        {"KP_0", Qt::Key_Insert, {}},
        {"NumLock on: KP_4", Qt::Key_4, {}},
    };
    for (const auto& pad : pads) {
        SCOPED_TRACE(pad.name);
        sentencesHeard().clear();
        QTest::keyClick(shownBoard(), pad.key, pad.modifiers | Qt::KeypadModifier);
        EXPECT_EQ(shownMove(), 1);
        EXPECT_EQ(surface->cursorPosition(), 0);
        EXPECT_TRUE(sentencesHeard().empty());
    }
    QTest::keyClick(shownBoard(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(surface->zoom(), 1);
    QTest::keyClick(shownBoard(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(surface->zoom(), 0);
    type(text1(), "");
    QTest::keyClick(text1(), Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(text1(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(text1()->text(), "42");
}

// A listener follows the run: its start, a hold with where it stopped, the resume, and the end
// said once. Held, the keys that hold and resume are Space.
TEST_F(HeardBoard, HoldResumeAndTheEndAreHeard) {
    type(text1(), "5");
    type(text2(), "0");
    ListeningScreenReader reader(child<QWidget>("Surface"));
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    atNextPump([this] {
        shownBoard()->setFocus();
        QTest::keyClick(shownBoard(), Qt::Key_Space);
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
    const QString held = QStringLiteral("Held at move %1 of 13").arg(shownMove());
    QTest::keyClick(shownBoard(), Qt::Key_Space);
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Ended);
    const QString resumed =
        QStringLiteral("Going on from move %1 of 13").arg(held.section(' ', 3, 3));
    EXPECT_EQ(sentencesHeard(),
              (std::vector<QString>{"Run started: 13 moves", held, resumed, "That is all."}));
}

// Up and Down move a caret from row to row, which the screen reader is told of and reads; Page Up
// and Page Down move it a screenful, Home and End to the first and last row, Shift extends the
// selection; the board scrolls to keep the caret in view, and the caret keeps its row at each
// display.
TEST_F(HeardBoard, TheCaretReadsTheBoardRowByRow) {
    holdAtStart("40");
    auto* surface = child<window::SurfaceView>("Surface");
    ListeningScreenReader reader(surface);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const QStringList rows = surface->text().split('\n');
    const auto rowStart = [&](int row) {
        int offset = 0;
        for (int i = 0; i < row; ++i) {
            offset += static_cast<int>(rows[i].size()) + 1;
        }
        return offset;
    };
    const int lastRow = static_cast<int>(rows.size()) - 2;  // the text ends with a newline
    const int page = surface->viewport()->height() / surface->fontMetrics().lineSpacing();
    ASSERT_LT(page, lastRow) << "the board should be taller than the view";
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        int anchorRow;
    } steps[] = {
        {"Down", Qt::Key_Down, {}, 1, 1},
        {"Down", Qt::Key_Down, {}, 2, 2},
        {"Up", Qt::Key_Up, {}, 1, 1},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, 2, 1},
        {"Page Down", Qt::Key_PageDown, {}, 2 + page, 2 + page},
        {"End", Qt::Key_End, {}, lastRow, lastRow},
        {"Page Up", Qt::Key_PageUp, {}, lastRow - page, lastRow - page},
        {"Home", Qt::Key_Home, {}, 0, 0},
        {"Shift+End", Qt::Key_End, Qt::ShiftModifier, lastRow, 0},
        {"Down", Qt::Key_Down, {}, lastRow, lastRow},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        caretsAnnounced().clear();
        QTest::keyClick(surface, step.key, step.modifiers);
        EXPECT_EQ(surface->cursorPosition(), rowStart(step.row));
        EXPECT_EQ(std::min(surface->selectionStart(), surface->selectionEnd()),
                  std::min(rowStart(step.row), rowStart(step.anchorRow)));
        EXPECT_EQ(surface->selectionEnd(), std::max(rowStart(step.row), rowStart(step.anchorRow)));
        EXPECT_TRUE(
            surface->viewport()->rect().contains(surface->characterRect(surface->cursorPosition())))
            << "the caret's row is out of view";
        if (step.row != step.anchorRow || caretsAnnounced().empty()) {
            continue;
        }
        EXPECT_EQ(caretsAnnounced().back(), surface->cursorPosition());
        QAccessibleTextInterface* text = board()->textInterface();
        int start = 0;
        int end = 0;
        EXPECT_EQ(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .trimmed(),
            rows[step.row].trimmed());
    }
    // A display changes the rows' text but not where the caret is: row 3.
    QTest::keyClick(surface, Qt::Key_Home);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(surface, Qt::Key_Down);
    }
    for (int move = 0; move < 12; ++move) {
        QTest::keyClick(surface, Qt::Key_Right);
        const QStringList now = surface->text().split('\n');
        int offset = 0;
        for (int i = 0; i < 3; ++i) {
            offset += static_cast<int>(now[i].size()) + 1;
        }
        EXPECT_EQ(surface->cursorPosition(), offset) << "after move " << move + 1;
    }
}

// The board's description is short enough to be heard whole, and is said once: the first time
// the board is reached, not at every return to it.
TEST_F(HeardBoard, TheBoardsDescriptionIsSaidOnce) {
    ListeningScreenReader reader(child<QWidget>("Surface"));
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    for (const char* name : {"Surface", "Discs"}) {
        SCOPED_TRACE(name);
        QWidget* view = child<QWidget>(name);
        QAccessibleInterface* face = accessible(view);
        const QString description = face->text(QAccessible::Description);
        EXPECT_TRUE(description.contains("one row per level"));
        // About 15 characters a second: under 9 seconds.
        EXPECT_LE(description.size(), 135);
        view->show();
        view->setFocus();
        start()->setFocus();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return face->text(QAccessible::Description).isEmpty(); }));
    }
}

// The menu opened from the keyboard starts at its first entry that can be chosen, which screen
// readers are told of and say with its shortcut, in either view.
TEST_F(HeardBoard, TheMenuOpenedFromTheKeyboardIsHeardAtItsFirstEntry) {
    for (const bool discs : {false, true}) {
        SCOPED_TRACE(discs ? "discs" : "numbers");
        if (discs) {
            showDiscs();
        }
        holdAtStart("5");
        ListeningScreenReader reader(shownBoard());
        if (!reader.listening()) {
            GTEST_SKIP() << "this platform has no accessibility to switch on";
        }
        QMenu* menu = openMenuByKeyboard();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->activeAction(), nullptr);
        // The numbers' own entries come first; Copy waits for a selection.
        const QString first = discs ? "Resume" : "Select All";
        EXPECT_EQ(menu->activeAction()->text().remove('&'), first);
        EXPECT_EQ(menu->activeAction()->shortcut(),
                  discs ? QKeySequence(Qt::Key_Space) : QKeySequence(QKeySequence::SelectAll));
        EXPECT_EQ(menuEntriesFocused(), std::vector<QString>{first});
        menu->close();
        form->run().stop();
    }
}

// Each entry of the board's menu gives screen readers its shortcut in the third field of its key
// binding, in GTK's notation, where Orca reads it; its mnemonic in the first.
TEST_F(HeardBoard, TheMenusEntriesTellTheirShortcuts) {
    holdAtStart("5");
    // The two views share their entries: the discs' menu, opened first, must not stand in for
    // the numbers' one.
    showDiscs();
    QMenu* discsMenu = openMenuByKeyboard();
    ASSERT_NE(discsMenu, nullptr);
    for (int i = 0; i < discsMenu->actions().size(); ++i) {
        QAccessible::queryAccessibleInterface(discsMenu)->child(i);
    }
    discsMenu->close();
    entry("Show numbers")->trigger();
    QMenu* menu = openMenuByKeyboard();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu, discsMenu);
    QAccessibleInterface* face = accessible(menu);
    ASSERT_NE(face, nullptr);
    const struct {
        const char* name;
        const char* binding;
    } entries[] = {
        {"Select All", "a;;<Control>a"},
        {"Resume", ";;space"},
        {"Previous move", ";;Left"},
        {"Go to move\u2026", ";;<Control>g"},
        {"Redo move", ";;<Shift><Control>z"},
        {"Show the method", ";;<Control>m"},
        {"Stop", ""},
        {"Show discs", ""},
    };
    for (const auto& expected : entries) {
        SCOPED_TRACE(expected.name);
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < face->childCount(); ++i) {
            if (face->child(i)->text(QAccessible::Name) == QString::fromUtf8(expected.name)) {
                found = face->child(i);
            }
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->role(), QAccessible::MenuItem);
        EXPECT_EQ(found->parent()->object(), menu);
        EXPECT_EQ(face->indexOfChild(found), menu->actions().indexOf(found->object()));
        EXPECT_EQ(found->rect().center(),
                  menu->mapToGlobal(
                      menu->actionGeometry(qobject_cast<QAction*>(found->object())).center()));
        ASSERT_NE(found->actionInterface(), nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        EXPECT_EQ(found->actionInterface()->keyBindingsForAction(press).join(';'),
                  QString::fromUtf8(expected.binding));
    }
    // The entry the keyboard is on is the one focused, and the shown one, not its twin in the other
    // view's menu.
    QAccessibleInterface* active = QAccessible::queryAccessibleInterface(menu->activeAction());
    EXPECT_TRUE(active->state().focused);
    EXPECT_FALSE(active->state().invisible);
    menu->close();
}

TEST(GtkAccelerator, NamesKeysAsX11AndModifiersAsGtk) {
    const struct {
        QKeySequence key;
        const char* gtk;
    } cases[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_M), "<Control>m"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "<Shift><Control>z"},
        {QKeySequence(Qt::Key_Space), "space"},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), "<Control>Page_Down"},
        {QKeySequence(Qt::ALT | Qt::Key_F4), "<Alt>F4"},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), "<Control>plus"},
        {QKeySequence(Qt::Key_4), "4"},
        {QKeySequence(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(window::gtkAccelerator(c.key), QString::fromUtf8(c.gtk))
            << c.key.toString().toStdString();
    }
}

// A game by hand is heard as the progress line shows it: the peg picked, then the move made as one
// sentence; the keypad's digits pick pegs as the number keys do, with NumLock on.
TEST_F(HeardBoard, AGameByHandIsHeardMoveByMove) {
    type(text1(), "3");
    shownBoard()->setFocus();
    QTest::keyClick(shownBoard(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(form->run().playing());
    ListeningScreenReader reader(shownBoard());
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{"number keys", {}}, {"keypad digits", Qt::KeypadModifier}};
    const char* heard[][2] = {{"From peg 1 to which peg?", "Move 1: disc 1 from peg 1 to peg 4"},
                              {"From peg 1 to which peg?", "Move 2: disc 2 from peg 1 to peg 2"}};
    const int pegs[][2] = {{1, 4}, {1, 2}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ways[i].name);
        for (int step = 0; step < 2; ++step) {
            sentencesHeard().clear();
            QTest::keyClick(shownBoard(), static_cast<Qt::Key>(Qt::Key_0 + pegs[i][step]),
                            ways[i].modifiers);
            EXPECT_TRUE(QTest::qWaitFor([] { return !sentencesHeard().empty(); }));
            ASSERT_EQ(sentencesHeard().size(), 1U);
            EXPECT_EQ(sentencesHeard().front().toStdString(), heard[i][step]);
        }
    }
}

// A run written to a model of its own, displays `every` apart on a clock of the test's, told by
// an announcer to a screen reader listening, with the focus in a field of the window as after
// Return there.
class PacedRun : public ::testing::Test {
protected:
    using Clock = window::BoardAnnouncer::Clock;

    void SetUp() override {
        window_.resize(300, 200);
        field_ = new QLineEdit(&window_);
        board_ = new QWidget(&window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        field_->setFocus();
        // No run to answer between steps: the model is written here.
        announcer_ = std::make_unique<window::BoardAnnouncer>(
            model_, [this] { return board_; },
            [](std::chrono::milliseconds, const std::function<bool()>&) {}, nullptr,
            [this] { return now_; });
    }

    // Runs `discs` discs by the fewest moves, a display every `every`, to the closing display.
    void run(int discs, Clock::duration every) {
        auto writer = ModelStandIn::writerOf(model_);
        const engine::Method method = engine::Method::FewestMoves;
        writer.beginRun(static_cast<std::int16_t>(discs), method);
        writer.setPhase(window::BoardModel::Phase::Running);
        engine::TowerState state;
        for (std::int64_t move = 0; move <= model_.lastMove(); ++move) {
            engine::setPositionAfter(state, discs, move, method);
            display::printBoard(writer.printout(), state, display::stepLabel.text);
            writer.publish(state, false);
            now_ += every;
        }
        display::printClosingLine(writer.printout(), display::closingLine.text);
        writer.publish(state, true);
        writer.setPhase(window::BoardModel::Phase::Ended);
    }

    // Starts a run of `discs` discs by the fewest moves and shows its move `move` `move` seconds
    // later, at a move a second, with no display between.
    void reach(int discs, std::int64_t move) {
        auto writer = ModelStandIn::writerOf(model_);
        const engine::Method method = engine::Method::FewestMoves;
        writer.beginRun(static_cast<std::int16_t>(discs), method);
        writer.setPhase(window::BoardModel::Phase::Running);
        for (const std::int64_t shown : {std::int64_t{0}, move}) {
            now_ += std::chrono::seconds(shown);
            const engine::TowerState state = engine::positionAfter(discs, shown, method);
            display::printBoard(writer.printout(), state, display::stepLabel.text);
            writer.publish(state, false);
        }
    }

    QWidget window_;
    QLineEdit* field_ = nullptr;
    QWidget* board_ = nullptr;
    window::BoardModel model_;
    Clock::time_point now_{};
    std::unique_ptr<window::BoardAnnouncer> announcer_;
};

// A listener hears a run's start, its progress every 15 seconds with the time left at its pace,
// not at every move, and its end once.
TEST_F(PacedRun, ARunIsHeardAtAListenersPace) {
    ListeningScreenReader reader(board_);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    run(10, std::chrono::seconds(1));  // 49 moves, a second apart
    EXPECT_EQ(sentencesHeard(),
              (std::vector<QString>{"Run started: 49 moves", "Move 15 of 49, about 34 s left",
                                    "Move 30 of 49, about 19 s left",
                                    "Move 45 of 49, about 4 s left", "That is all."}));
}

// A fast run tells screen readers of its board merged, a change every two seconds at most, while
// every display is still published; put together, the changes give the board as it ends.
TEST_F(PacedRun, AFastRunsChangesAreMerged) {
    ListeningScreenReader reader(board_);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    int displays = 0;
    QObject::connect(&model_, &window::BoardModel::displayChanged, [&] { ++displays; });
    run(20, std::chrono::milliseconds(10));
    const auto seconds = std::chrono::duration<double>(now_ - Clock::time_point{}).count();
    EXPECT_GT(displays, 200);
    EXPECT_LE(announcements().size(), static_cast<std::size_t>(seconds / 2) + 2)
        << displays << " displays in " << seconds << " s";
    QString told;
    for (const Announcement& change : announcements()) {
        ASSERT_EQ(told.mid(change.position, change.removed.size()), change.removed);
        told.replace(change.position, change.removed.size(), change.inserted);
    }
    EXPECT_EQ(told, model_.text());
}

// Two runs in a row, the second started while the first one's closing display is still shown,
// are heard alike: the second's progress comes at the same pace, its time left as right, as if
// it were the first.
TEST_F(PacedRun, TwoRunsInARowAreHeardAlike) {
    ListeningScreenReader reader(board_);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    const std::vector<QString> once = {"Run started: 49 moves", "Move 15 of 49, about 34 s left",
                                       "Move 30 of 49, about 19 s left",
                                       "Move 45 of 49, about 4 s left", "That is all."};
    run(10, std::chrono::seconds(1));
    EXPECT_EQ(sentencesHeard(), once);
    sentencesHeard().clear();
    // The closing display stays a while before the next run.
    now_ += std::chrono::seconds(7);
    run(10, std::chrono::seconds(1));
    EXPECT_EQ(sentencesHeard(), once);
}

// Around a minute left, the time is said in seconds below 60 and as a minute from 60 on, as the
// progress line shows it.
struct MinuteCase {
    std::string name;
    std::int64_t move;
    const char* heard;
};
void PrintTo(const MinuteCase& c, std::ostream* out) {
    *out << c.name;
}

class AMinuteLeft : public PacedRun, public ::testing::WithParamInterface<MinuteCase> {};

TEST_P(AMinuteLeft, IsHeardAsTheProgressLineShowsIt) {
    ListeningScreenReader reader(board_);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    // Twelve discs take 81 moves: at a move a second, the time left is the moves left.
    reach(12, GetParam().move);
    ASSERT_EQ(model_.lastMove(), 81);
    EXPECT_EQ(sentencesHeard(),
              (std::vector<QString>{"Run started: 81 moves", QString::fromUtf8(GetParam().heard)}));
}

INSTANTIATE_TEST_SUITE_P(
    Seconds, AMinuteLeft,
    ::testing::Values(MinuteCase{"left_59_s", 22, "Move 22 of 81, about 59 s left"},
                      MinuteCase{"left_60_s", 21, "Move 21 of 81, about 1 min left"},
                      MinuteCase{"left_61_s", 20, "Move 20 of 81, about 1 min left"}),
    ByName());

// Rings the announcer's merge timer on the test's clock: it notes when the timer was set, on that
// clock, and fires it once the clock has passed the time it was set for, as the event loop would
// in a run whose time is real.
class MergeRinger {
public:
    explicit MergeRinger(const window::BoardAnnouncer& announcer)
        : timer_(announcer.findChild<QTimer*>(window::BoardAnnouncer::mergeTimerName)) {}

    [[nodiscard]] bool found() const { return timer_ != nullptr; }

    // After each change of the model: a timer set since is set now.
    void noteSet(window::BoardAnnouncer::Clock::time_point now) {
        if (!timer_->isActive()) {
            set_ = false;
        } else if (!set_) {
            set_ = true;
            setAt_ = now;
        }
    }

    // As the clock passes.
    void ringIfDue(window::BoardAnnouncer::Clock::time_point now) {
        if (set_ && timer_->isActive() &&
            now >= setAt_ + std::chrono::milliseconds(timer_->interval())) {
            set_ = false;
            QTimerEvent fired(timer_->timerId());
            QCoreApplication::sendEvent(timer_, &fired);
        }
    }

private:
    QTimer* timer_;
    // A flag beside the time rather than an optional time, which GCC 12 takes for one read
    // unset.
    bool set_ = false;
    window::BoardAnnouncer::Clock::time_point setAt_{};
};

// In a fast run no change of the board waits more than the merge interval to be told, even where
// the run stops for a while after it, as at the pause question, and no display comes to bring it
// out: the merge timer brings it, on the clock the announcer reads.
TEST_F(PacedRun, AFastRunsChangeIsToldWithinTheMergeIntervalThoughTheRunStops) {
    ListeningScreenReader reader(board_);
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    MergeRinger ringer(*announcer_);
    ASSERT_TRUE(ringer.found());
    using namespace std::chrono_literals;
    constexpr int discs = 20;
    constexpr std::int64_t stopAt = 130;
    auto writer = ModelStandIn::writerOf(model_);
    const engine::Method method = engine::Method::FewestMoves;
    writer.beginRun(discs, method);
    writer.setPhase(window::BoardModel::Phase::Running);
    engine::TowerState state;
    // When the oldest display not yet told was shown, and the longest any waited.
    std::optional<Clock::time_point> untoldSince;
    Clock::duration longest{};
    std::size_t told = announcements().size();
    const auto follow = [&] {
        if (announcements().size() != told) {
            told = announcements().size();
            if (untoldSince) {
                longest = std::max(longest, now_ - *untoldSince);
            }
            untoldSince.reset();
        }
    };
    // Lets `span` pass on the clock in steps of `step`, ringing the timer when it is due.
    const auto pass = [&](Clock::duration span, Clock::duration step) {
        for (Clock::duration gone{}; gone < span; gone += step) {
            now_ += step;
            ringer.ringIfDue(now_);
            follow();
        }
    };
    for (std::int64_t move = 0; move <= model_.lastMove(); ++move) {
        engine::setPositionAfter(state, discs, move, method);
        display::printBoard(writer.printout(), state, display::stepLabel.text);
        writer.publish(state, false);
        ringer.noteSet(now_);
        const std::size_t before = told;
        follow();
        if (told == before && !untoldSince) {
            untoldSince = now_;
        }
        // The run stands still a while, as a question keeps it waiting.
        pass(move == stopAt ? 10s : 10ms, 10ms);
    }
    // The last displays are told though no other comes after them.
    pass(window::BoardAnnouncer::mergeInterval, 10ms);
    EXPECT_GT(model_.lastMove(), stopAt + 100);
    EXPECT_FALSE(untoldSince.has_value());
    EXPECT_GE(announcements().size(), 3U);
    EXPECT_LE(longest, window::BoardAnnouncer::mergeInterval);
}

}  // namespace
}  // namespace hanoi4::testing
