// What a screen reader gets from the real window: the names of the controls, the board's text
// read whole, by line and by place on the screen, and word of every change to it.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <vector>

#include "tests/support/window_fixture.h"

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

TEST_F(AccessibilityTest, FieldsAreNamedByTheirLabelsAndButtonsByTheirCaptions) {
    const struct {
        const char* control;
        QAccessible::Role role;
        QString name;
    } expected[] = {
        {"Text1", QAccessible::EditableText, child<QLabel>("Label2")->text()},
        {"Text2", QAccessible::EditableText, child<QLabel>("Label3")->text()},
        {"Command2", QAccessible::Button, "Start"},
        {"Command3", QAccessible::Button, "Pause"},
        {"Command1", QAccessible::Button, "EXIT"},
    };
    for (const auto& control : expected) {
        SCOPED_TRACE(control.control);
        QAccessibleInterface* face = accessible(child<QWidget>(control.control));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), control.role);
        EXPECT_EQ(face->text(QAccessible::Name), control.name);
        EXPECT_FALSE(control.name.isEmpty());
    }
    EXPECT_EQ(accessible(text1())->text(QAccessible::Name), "Enter number of discs (1-100):");
    EXPECT_EQ(accessible(text2())->text(QAccessible::Name), "Enter the delay time (1-500):");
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

// One change as a screen reader was told of it, with what the board showed at that moment.
struct Announcement {
    int position;
    QString removed;
    QString inserted;
    QString shownThen;
};

std::vector<Announcement>& announcements() {
    static std::vector<Announcement> list;
    return list;
}

QObject*& watchedBoard() {
    static QObject* board = nullptr;
    return board;
}

void collectAnnouncement(QAccessibleEvent* event) {
    if (event->object() != watchedBoard()) {
        return;
    }
    ASSERT_EQ(event->type(), QAccessible::TextUpdated);
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    QAccessibleTextInterface* text = event->accessibleInterface()->textInterface();
    announcements().push_back({update->changePosition(), update->textRemoved(),
                               update->textInserted(), text->text(0, text->characterCount())});
}

// Qt's accessibility switched on for one test, as a screen reader switches it on.
class ListeningScreenReader {
public:
    explicit ListeningScreenReader(QObject* board)
        : platform_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        announcements().clear();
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

TEST_F(AccessibilityTest, EveryChangeOfTheBoardIsAnnouncedExactly) {
    ListeningScreenReader reader(child<QWidget>("Surface"));
    if (!reader.listening()) {
        GTEST_SKIP() << "this platform has no accessibility to switch on";
    }
    runTwoDiscs();

    // The start, three moves and the closing line; showing the last position once more changes
    // nothing and says nothing.
    ASSERT_EQ(announcements().size(), 5u);
    // Applying each change to what the reader knew gives what the board showed at that moment.
    QString known;
    for (const Announcement& change : announcements()) {
        SCOPED_TRACE(change.shownThen.toStdString());
        ASSERT_EQ(known.mid(change.position, change.removed.size()), change.removed);
        known.replace(change.position, change.removed.size(), change.inserted);
        EXPECT_EQ(known, change.shownThen);
        EXPECT_LT(change.removed.size(), known.size()) << "only the changed part is sent";
    }
    EXPECT_EQ(known, QString::fromStdString(surfaceText()));
    EXPECT_TRUE(announcements().front().shownThen.startsWith("Step:  0 \n 1   0   0   0  \n"));
    EXPECT_EQ(announcements().back().inserted, "That is all.\n");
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
    ASSERT_EQ(announcements().size(), 5u);
    QString known;
    for (const Announcement& change : announcements()) {
        SCOPED_TRACE(change.shownThen.toStdString());
        ASSERT_EQ(known.mid(change.position, change.removed.size()), change.removed);
        known.replace(change.position, change.removed.size(), change.inserted);
        EXPECT_EQ(known, change.shownThen);
        // Whole rows: a change starts at the start of a row and ends with a row's end.
        EXPECT_TRUE(change.position == 0 || known[change.position - 1] == '\n');
        EXPECT_TRUE(change.inserted.isEmpty() || change.inserted.endsWith('\n'));
    }
    EXPECT_EQ(known, QString::fromStdString(surfaceText()));
    EXPECT_EQ(announcements().back().inserted, "That is all.\n");
}

}  // namespace
}  // namespace hanoi4::testing
