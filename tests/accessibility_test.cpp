// What a screen reader gets from the real window: the names of the controls, the board's text
// read whole, by line and by place on the screen, and word of every change to it.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMetaEnum>
#include <QStringList>
#include <QTest>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/surface_view.h"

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

void collectAnnouncement(QAccessibleEvent* event) {
    if (event->object() != watchedBoard()) {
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

// What a two-disc run tells a screen reader, in either view: the start, three moves and the
// closing line, each as the whole rows it touched; showing the last position once more changes
// nothing and says nothing.
const std::vector<Announcement> twoDiscAnnouncements = {
    {0, "", "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n\n"},
    {0, "Step:  0 \n 1   0   0   0  \n 2   0   0   0  \n",
     "Step:  1 \n 0   0   0   0  \n 2   1   0   0  \n"},
    {0, "Step:  1 \n 0   0   0   0  \n 2   1   0   0  \n",
     "Step:  2 \n 0   0   0   0  \n 0   1   0   2  \n"},
    {0, "Step:  2 \n 0   0   0   0  \n 0   1   0   2  \n",
     "Step:  3 \n 0   0   0   1  \n 0   0   0   2  \n"},
    {45, "", "That is all.\n"},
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

}  // namespace
}  // namespace hanoi4::testing
