// The board's text can be selected with the mouse or the keyboard and copied, and its menu offers
// the editing entries before whatever the window adds.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

class Board : public WindowTest {
protected:
    // Runs two discs to the end: the board then holds the final position and the closing line.
    void runTwoDiscs() {
        type(text1(), "2");
        type(text2(), "0");
        QTest::mouseClick(start(), Qt::LeftButton);
    }

    // The middle of the `column`th character of the `line`th line, in the viewport.
    QPoint at(int line, int column) const {
        const QFontMetrics metrics = board()->fontMetrics();
        const QString text = QString::fromStdString(std::string(board()->lines()[line]));
        const int x = (metrics.horizontalAdvance(text.left(column)) +
                       metrics.horizontalAdvance(text.left(column + 1))) /
                      2;
        return {x, line * metrics.lineSpacing() + metrics.lineSpacing() / 2};
    }

    // The entries of the board's menu, as the user would see them.
    QStringList menuEntries() {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                board()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(board(), &event);
        // The menu pops up and leaves the event loop to the window.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            ADD_FAILURE() << "no menu opened";
            return {};
        }
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            entries << (action->isSeparator() ? QStringLiteral("--")
                        : action->isEnabled() ? action->text()
                                              : action->text() + QStringLiteral(" (off)"));
        }
        menu->close();
        return entries;
    }
};

TEST_F(Board, DraggingSelectsFromCharacterToCharacterAndCtrlCCopiesIt) {
    runTwoDiscs();
    QApplication::clipboard()->clear();
    // From the "3" of the step line to just before the "1" of the first row.
    QTest::mousePress(board()->viewport(), Qt::LeftButton, {}, at(0, 7) - QPoint(3, 0));
    QTest::mouseMove(board()->viewport(), at(1, 13) - QPoint(3, 0));
    QTest::mouseRelease(board()->viewport(), Qt::LeftButton, {}, at(1, 13) - QPoint(3, 0));
    EXPECT_EQ(board()->selectedText(), "3 \n 0   0   0   ");
    QTest::keyClick(board(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "3 \n 0   0   0   ");
}

TEST_F(Board, SelectAllTakesTheWholeTextAndIsDrawnHighlighted) {
    runTwoDiscs();
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(board(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), surfaceText());
    const QImage drawn = board()->viewport()->grab().toImage();
    const QColor highlight = board()->palette().color(QPalette::Highlight);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 2, 2), highlight);  // past the end of line 0
}

TEST_F(Board, MenuOffersCopyAndSelectAllThenTheWindowsOwnEntries) {
    runTwoDiscs();
    const QStringList editing = {"&Copy (off)", "Select &All"};
    const QStringList entries = menuEntries();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.mid(0, 2), editing);
    EXPECT_TRUE(entries.size() == 2 || entries[2] == "--") << entries.join(", ").toStdString();

    board()->selectAll();
    EXPECT_EQ(menuEntries().first(), "&Copy");
}

TEST_F(Board, ASelectionLastsThroughItsRunAndNotIntoTheNext) {
    type(text1(), "12");
    type(text2(), "0");
    QString seenLater;
    // Rows at the foot of the board, selected at the first display, then read at the second.
    atNextPump([&] {
        const int count = static_cast<int>(board()->text().size());
        board()->setSelection(count - 60, count);
        atNextPump([&] { seenLater = board()->selectedText(); });
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(seenLater.size(), 60) << "kept within the same run";

    runTwoDiscs();
    board()->setSelection(0, 400);  // past the text: kept to the text
    EXPECT_EQ(board()->selectedText(), QString::fromStdString(surfaceText()));
    type(text1(), "1");
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_EQ(board()->selectionStart(), board()->selectionEnd());
    QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));
    QTest::keyClick(board(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own");
    EXPECT_EQ(menuEntries().first(), "&Copy (off)");
}

// Everything selected at a display of a held or ended run stays selected when the user goes to
// another display that is longer: Copy gives the whole of it, and the whole of it is highlighted.
struct Jump {
    const char* name;
    bool held;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class SelectAllThenJump : public Board, public ::testing::WithParamInterface<Jump> {};

TEST_P(SelectAllThenJump, CopiesAndHighlightsTheWholeDisplayGoneTo) {
    const Jump& jump = GetParam();
    type(text1(), "5");
    type(text2(), "0");
    if (jump.held) {
        atNextPump([this] {
            for (QAction* action : board()->actions()) {
                if (action->text() == QLatin1String("Hold")) {
                    action->trigger();
                }
            }
        });
    }
    QTest::mouseClick(start(), Qt::LeftButton);
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_Home, Qt::ControlModifier);
    // Display 9, whose step line is one character shorter than display 10's.
    for (int move = 0; move < 9; ++move) {
        QTest::keyClick(board(), Qt::Key_Right);
    }
    ASSERT_EQ(form->run().model().position().steps, 9);
    QTest::keyClick(board(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(board(), jump.key, jump.modifiers);
    ASSERT_NE(form->run().model().position().steps, 9);
    QApplication::clipboard()->clear();
    QTest::keyClick(board(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), surfaceText());
    // The highlight runs past the end of every line, the last one too, on the screen: halfway
    // across the board is past the widest.
    const QColor highlight = board()->palette().color(QPalette::Highlight);
    const int lineHeight = board()->fontMetrics().lineSpacing();
    const QImage shown = onScreen(*board()->viewport(), board()->viewport()->rect());
    for (std::size_t line = 0; line < board()->lines().size(); ++line) {
        const QPoint past(board()->viewport()->width() / 2,
                          static_cast<int>(line) * lineHeight + lineHeight / 2);
        EXPECT_EQ(shown.pixelColor(past).name().toStdString(), highlight.name().toStdString())
            << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SelectAllThenJump,
    ::testing::Values(Jump{"held_next_move", true, Qt::Key_Right, Qt::NoModifier},
                      Jump{"held_closing_display", true, Qt::Key_End, Qt::ControlModifier},
                      Jump{"ended_next_move", false, Qt::Key_Right, Qt::NoModifier},
                      Jump{"ended_closing_display", false, Qt::Key_End, Qt::ControlModifier}),
    ByName{});

}  // namespace
}  // namespace hanoi4::testing
