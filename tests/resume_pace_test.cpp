// Window tests of the pace a held run resumes at: the delay it had, whatever the delay field
// holds by then. Run on the offscreen platform, on the event thread.

#include <QTest>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "tests/support/window_fixture.h"

namespace hanoi4::testing {
namespace {

// The delay of every wait of the run's steps since the last clear, in the run's order. The run
// waits on the event thread only.
std::vector<std::int16_t> waits;

void countWait(std::int16_t d) {
    waits.push_back(d);
}

class ResumePace : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        waits.clear();
        form->run().setWait(countWait);
    }

    // Holds the run with Space once `displays` more displays have been shown, as a user would.
    QMetaObject::Connection holdAfter(int displays) {
        shown_ = 0;
        return QObject::connect(
            &form->run().model(), &window::BoardModel::displayChanged, [this, displays] {
                if (++shown_ == displays) {
                    QTimer::singleShot(0, board(),
                                       [this] { QTest::keyClick(board(), Qt::Key_Space); });
                }
            });
    }

private:
    int shown_ = 0;
};

TEST_F(ResumePace, AHeldRunGoesOnAtItsPaceWhenTheDelayFieldCannotBeRead) {
    type(text1(), "5");
    type(text2(), "50");
    QMetaObject::Connection holding = holdAfter(3);
    QTest::mouseClick(start(), Qt::LeftButton);
    QObject::disconnect(holding);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    ASSERT_EQ(waits, std::vector<std::int16_t>(3, 50));

    // Emptied, then half typed: each resumed run waits as long between its steps as before.
    for (const QString& unreadable : {QString(), QStringLiteral("5x")}) {
        SCOPED_TRACE(unreadable.toStdString());
        type(text2(), unreadable);
        waits.clear();
        holding = holdAfter(4);
        board()->setFocus();
        QTest::keyClick(board(), Qt::Key_Space);
        QObject::disconnect(holding);
        ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
        EXPECT_EQ(waits, std::vector<std::int16_t>(4, 50));
    }
    // A number typed again sets the pace from the next step on.
    type(text2(), "7");
    waits.clear();
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_Space);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Ended);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits, std::vector<std::int16_t>(waits.size(), 7));
}

}  // namespace
}  // namespace hanoi4::testing
