// Texts a user might leave in either field, tried through the real window: each either starts a
// run as typed or is refused with a message, and none disturbs the board already shown.
#include <QApplication>
#include <QTest>

#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

enum class Outcome { Refused, Runs };

struct HostileText {
    const char* name;
    QString text;
    Outcome asDiscCount;
    Outcome asDelay;
};

void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.name;
}

class HostileField : public WindowTest,
                     public ::testing::WithParamInterface<std::tuple<HostileText, std::string>> {
protected:
    // A finished two-disc run, so that there is a board that must stay as it is.
    void showABoard() {
        type(text1(), "2");
        type(text2(), "0");
        QTest::mouseClick(start(), Qt::LeftButton);
        ASSERT_TRUE(surfaceText().ends_with("That is all.\n"));
    }
};

TEST_P(HostileField, IsRefusedOrRunsAndNeverDisturbsTheBoard) {
    const auto& [hostile, fieldName] = GetParam();
    const bool discField = fieldName == "Text1";
    const Outcome expected = discField ? hostile.asDiscCount : hostile.asDelay;
    showABoard();
    const std::string board = surfaceText();
    const engine::TowerState before = form->state();

    child<QLineEdit>(fieldName.c_str())->setText(hostile.text);
    BoxAnswerer answer(QMessageBox::Ok);
    std::string firstDisplay;
    if (expected == Outcome::Runs) {
        // The first display is all that matters; EXIT spares the rest of a long run.
        atNextPump([&] {
            firstDisplay = surfaceText();
            QTest::mouseClick(exit(), Qt::LeftButton);
        });
    }
    QTest::mouseClick(start(), Qt::LeftButton);

    if (expected == Outcome::Refused) {
        EXPECT_TRUE(answer.seen.shown);
        EXPECT_EQ(surfaceText(), board);
        EXPECT_EQ(form->state(), before);
        EXPECT_EQ(form->focusWidget(), child<QLineEdit>(fieldName.c_str()));
        EXPECT_FALSE(form->ended());
    } else {
        EXPECT_FALSE(answer.seen.shown) << answer.seen.text.toStdString();
        const int discs = discField ? 5 : 2;
        EXPECT_EQ(form->state().discs, discs);
        EXPECT_TRUE(firstDisplay.starts_with("Step:  0 \n")) << firstDisplay;
        EXPECT_EQ(std::count(firstDisplay.begin(), firstDisplay.end(), '\n'), discs + 2);
    }
}

const HostileText hostileTexts[] = {
    {"empty", "", Outcome::Refused, Outcome::Refused},
    {"spaces_and_tabs", " \t  \t", Outcome::Refused, Outcome::Refused},
    {"spaces_around", " 5 ", Outcome::Runs, Outcome::Runs},
    {"plus_sign", "+5", Outcome::Runs, Outcome::Runs},
    {"trailing_letter", "5x", Outcome::Refused, Outcome::Refused},
    {"hexadecimal", "0x10", Outcome::Refused, Outcome::Refused},
    {"exponent", "1e2", Outcome::Refused, Outcome::Refused},
    {"decimal", "3.5", Outcome::Refused, Outcome::Refused},
    {"arabic_indic_digit", QString(QChar(0x0663)), Outcome::Refused, Outcome::Refused},
    {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), Outcome::Refused, Outcome::Refused},
    {"ten_thousand_digits", QString(10000, QLatin1Char('7')), Outcome::Refused, Outcome::Refused},
    {"largest_16_bit", "32767", Outcome::Refused, Outcome::Runs},
    {"past_largest", "32768", Outcome::Refused, Outcome::Refused},
    {"smallest_16_bit", "-32768", Outcome::Refused, Outcome::Runs},
    {"past_smallest", "-32769", Outcome::Refused, Outcome::Refused},
};

INSTANTIATE_TEST_SUITE_P(BothFields, HostileField,
                         ::testing::Combine(::testing::ValuesIn(hostileTexts),
                                            ::testing::Values(std::string("Text1"),
                                                              std::string("Text2"))),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_in_" +
                                    std::get<1>(info.param);
                         });

TEST_F(WindowTest, AFieldEmptiedDuringARunLeavesTheRunToFinishCorrectly) {
    for (const char* fieldName : {"Text1", "Text2"}) {
        SCOPED_TRACE(fieldName);
        type(text1(), "4");
        type(text2(), "1");
        atNextPump([&] { type(child<QLineEdit>(fieldName), ""); });
        QTest::mouseClick(start(), Qt::LeftButton);
        EXPECT_EQ(surfaceText(),
                  "Step:  9 \n"
                  " 0   0   0   1  \n"
                  " 0   0   0   2  \n"
                  " 0   0   0   3  \n"
                  " 0   0   0   4  \n"
                  "\n"
                  "That is all.\n");
    }
}

}  // namespace
}  // namespace hanoi4::testing
