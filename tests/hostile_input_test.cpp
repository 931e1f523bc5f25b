// Texts a user might leave in either field. The services read them from real line edits, where
// Qt's text meets the conversion; the window then refuses what it cannot use, once per field.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <ostream>
#include <string>

#include "engine/tower_state.h"
#include "platform/conversions.h"
#include "tests/support/model_stand_in.h"
#include "tests/support/reading_printer.h"
#include "tests/support/window_fixture.h"
#include "window/model/board_model.h"
#include "window/run/qt_window_services.h"

namespace hanoi4::testing {
namespace {

using platform::Field;
using platform::Int16Reading;
using platform::ParseError;

// One text to put into a field, with the reading the services must return for it: either a 16-bit
// number or a ParseError.
struct HostileText {
    const char* name;
    QString text;
    Int16Reading expected;
};

// Lets googletest print a case by its name instead of dumping the QString.
void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.name;
}

// The ways text gets into a field: set by the program, pasted, or committed by an input method
// (the way a keyboard's emoji picker or a composed character arrives).
enum class Entry { Set, Pasted, Composed };
// Indexed by the Entry value cast to int, so it must keep the enum's order: set, pasted, composed.
constexpr const char* entryNames[] = {"set", "pasted", "composed"};

void enter(QLineEdit* field, const QString& text, Entry entry) {
    // Pasting and committing insert at the cursor, so without this clear the text would be added
    // to what the field held before.
    field->clear();
    switch (entry) {
        case Entry::Set:
            field->setText(text);
            break;
        case Entry::Pasted:
            // The paste goes through the system clipboard and replaces whatever it held.
            QApplication::clipboard()->setText(text);
            field->paste();
            break;
        case Entry::Composed: {
            // An event carrying only a commit string inserts that text as an input method would.
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(field, &event);
            break;
        }
    }
}

// Both line edits are owned by window and deleted with it; services is declared last because it is
// built from the window, both edits and board, which must already exist.
class FieldReading : public ::testing::TestWithParam<HostileText> {
protected:
    QWidget window;
    QLineEdit* discCount = new QLineEdit(&window);
    QLineEdit* delay = new QLineEdit(&window);
    UnseenBoard board;
    window::QtWindowServices services{{&window, discCount, delay}, board, [] {}};
};

TEST_P(FieldReading, ReadsWhatQtHoldsInEitherField) {
    const HostileText& hostile = GetParam();
    // The other field holds a number, so that a reading taken from the wrong field shows.
    const struct {
        const char* name;
        Field field;
        QLineEdit* hostile;
        QLineEdit* other;
    } fields[] = {{"disc count", Field::DiscCount, discCount, delay},
                  {"delay", Field::Delay, delay, discCount}};
    // Each hostile text is read six times: in each of the two fields, entered each of the three
    // ways.
    for (const auto& f : fields) {
        for (const Entry entry : {Entry::Set, Entry::Pasted, Entry::Composed}) {
            SCOPED_TRACE(std::string(entryNames[static_cast<int>(entry)]) + " into " + f.name);
            enter(f.hostile, hostile.text, entry);
            // The other field is filled the same way, so the way of entry cannot explain a
            // difference between the fields.
            enter(f.other, QStringLiteral("42"), entry);
            EXPECT_EQ(services.readField(f.field), hostile.expected);
            // Reading the other field must still give 42, which catches a reading taken from the
            // wrong line edit.
            EXPECT_EQ(services.readField(f.field == Field::Delay ? Field::DiscCount : Field::Delay),
                      Int16Reading(42));
        }
    }
}

// Built from UTF-8 bytes so that the source file stays ASCII.
const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// Surrounding whitespace, line ends and a plus sign are accepted; non-ASCII digits count as not
// whole numbers; leading zeros do not push a number out of range (10000 zeros then 5 reads 5), but
// 10000 sevens do; -32768 and 32767 are accepted and one past either end is refused.
const HostileText hostileTexts[] = {
    {"empty", "", ParseError::Empty},
    {"spaces_and_tabs", " \t  \t", ParseError::Empty},
    {"spaces_around", " 5 ", 5},
    {"copied_with_its_line_end", "12\n", 12},
    {"copied_with_a_windows_line_end", "12\r\n", 12},
    {"plus_sign", "+5", 5},
    {"trailing_letter", "5x", ParseError::NotWholeNumber},
    {"hexadecimal", "0x10", ParseError::NotWholeNumber},
    {"exponent", "1e2", ParseError::NotWholeNumber},
    {"decimal", "3.5", ParseError::NotWholeNumber},
    {"null_character", QStringLiteral("5") + QChar(u'\0'), ParseError::NotWholeNumber},
    {"arabic_indic_digit", QString(QChar(0x0663)), ParseError::NotWholeNumber},
    {"fullwidth_digit", QString(QChar(0xFF15)), ParseError::NotWholeNumber},
    {"emoji", emoji, ParseError::NotWholeNumber},
    {"digit_and_emoji", QStringLiteral("5") + emoji, ParseError::NotWholeNumber},
    {"lone_surrogate", QString(QChar(0xD83D)), ParseError::NotWholeNumber},
    {"ten_thousand_digits", QString(10000, QLatin1Char('7')), ParseError::OutOfRange},
    {"ten_thousand_zeros_then_five", QString(10000, QLatin1Char('0')) + QLatin1Char('5'), 5},
    {"largest_16_bit", "32767", 32767},
    {"past_largest", "32768", ParseError::OutOfRange},
    {"smallest_16_bit", "-32768", -32768},
    {"past_smallest", "-32769", ParseError::OutOfRange},
};

INSTANTIATE_TEST_SUITE_P(Hostile, FieldReading, ::testing::ValuesIn(hostileTexts), ByName{});

// A field that Start cannot use: a message, no run, the board left alone and the field handed back
// to be corrected; then a text it can use starts a run.
struct FieldFix {
    const char* name;
    // The object name that the test looks up with child<QLineEdit>.
    const char* field;
    QString refused;
    QString message;
    QString accepted;
    int discs;  // of the run the accepted text starts
};

void PrintTo(const FieldFix& fix, std::ostream* out) {
    *out << fix.name;
}

class RefusedField : public WindowTest, public ::testing::WithParamInterface<FieldFix> {};

TEST_P(RefusedField, IsHandedBackWithAMessageThenAcceptedOnceCorrected) {
    const FieldFix& fix = GetParam();
    // A first run with 2 discs and no delay goes to its end; its board text and state are what the
    // refused Start must leave unchanged.
    type(text1(), "2");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    const std::string board = surfaceText();
    const engine::TowerState before = form->run().state();
    ASSERT_TRUE(board.ends_with("That is all.\n"));

    QLineEdit* field = child<QLineEdit>(fix.field);
    type(field, fix.refused);
    // Each box is answered with Ok, and its count, text, title and icon are kept for the checks
    // below.
    BoxAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(answer.seen.boxes, 1);
    EXPECT_EQ(answer.seen.text, fix.message);
    EXPECT_EQ(answer.seen.title, "Tower of Hanoi");
    EXPECT_EQ(answer.seen.icon, QMessageBox::Warning);
    // The refused field gets the focus with its whole text selected, so that typing replaces it.
    EXPECT_EQ(form->focusWidget(), field);
    EXPECT_EQ(field->selectedText(), fix.refused);
    EXPECT_EQ(surfaceText(), board);
    EXPECT_EQ(form->run().state(), before);
    EXPECT_FALSE(form->run().ended());

    type(field, fix.accepted);
    QTest::mouseClick(start(), Qt::LeftButton);
    // The count staying at 1 shows that the corrected text raised no further box.
    EXPECT_EQ(answer.seen.boxes, 1) << answer.seen.text.toStdString();
    // In the delay case the disc count is still the earlier 2; in the disc-count case the spaces
    // around 3 are accepted.
    EXPECT_EQ(form->run().state().discs, fix.discs);
    EXPECT_TRUE(surfaceText().ends_with("That is all.\n"));
}

// Each field has its own message: the disc count names its range of 1 to 100, and the delay names
// the full 16-bit range and what 0 or less means.
INSTANTIATE_TEST_SUITE_P(
    BothFields, RefusedField,
    ::testing::Values(
        FieldFix{"disc_count", "Text1", "3.5",
                 "The number of discs must be a whole number.\nEnter a whole number from 1 to 100.",
                 " 3 ", 3},
        FieldFix{"delay", "Text2", "fast",
                 "The delay time must be a whole number.\n"
                 "Enter a whole number from -32768 to 32767; 0 or less means no wait.",
                 "-1", 2}),
    ByName{});

}  // namespace
}  // namespace hanoi4::testing
