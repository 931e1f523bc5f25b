// The discs gliding from peg to peg where the user sets the pace, read from the screen: a disc
// caught halfway stands between its pegs; a key during a glide lands it at once; a run at its pace,
// and a jump, show each display at once; and Reduce motion turns gliding off, remembered.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"
#include "window/look/colour_scheme.h"

namespace hanoi4::testing {
namespace {

using window::DiscView;

class Glide : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        entry("Show discs")->trigger();
        ASSERT_TRUE(discs()->isVisible());
        ASSERT_TRUE(discs()->gliding()) << "gliding is on where the desktop does not say";
    }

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
    QVariantAnimation& glide() const { return discs()->glide(); }
    bool gliding() const { return glide().state() == QAbstractAnimation::Running; }

    // A game by hand of `count` discs, the board's keys at hand.
    void play(int count) {
        type(text1(), QString::number(count));
        entry("Play by hand")->trigger();
        discs()->setFocus();
    }

    void press(QKeySequence key) const {
        QTest::keyClick(discs(), key[0].key(), key[0].keyboardModifiers());
    }

    // The picture as the window system shows it, at the view's own pixels.
    QImage picture() const {
        QImage shown = onScreen(*discs(), discs()->rect());
        if (shown.devicePixelRatio() != 1.0) {
            shown = shown.scaled(discs()->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        return shown.convertToFormat(QImage::Format_RGB32);
    }

    // Whether the screen holds what the view draws afresh now, the focus ring along its edge aside.
    ::testing::AssertionResult screenIsAsDrawn() const {
        constexpr int ring = window::FocusRing::thickness + window::FocusRing::gap;
        const QRect inside = discs()->rect().adjusted(ring, ring, -ring, -ring);
        return samePicture(partOf(picture(), inside),
                           discs()->grab(inside).toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Where disc `size`'s colour shows on the screen: the bounding box of its pixels.
    QRect discOnScreen(int size) const {
        const QImage shown = picture();
        const QRgb colour = DiscView::discColour(size).rgb();
        QRect found;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == colour) {
                    found |= QRect(x, y, 1, 1);
                }
            }
        }
        return found;
    }

    // Waits until the screen shows disc `size` where `place` says, for a generous time.
    ::testing::AssertionResult discComesTo(int size, const std::function<bool(QRect)>& place) {
        if (QTest::qWaitFor([&] { return place(discOnScreen(size)); }, 10000)) {
            return ::testing::AssertionSuccess();
        }
        const QRect at = discOnScreen(size);
        return ::testing::AssertionFailure() << "disc " << size << " shows at " << at.x() << ","
                                             << at.y() << " " << at.width() << "x" << at.height();
    }

    // Whether `seen`, a disc's colour on the screen, lies inside the disc's place `disc`.
    static bool within(const QRect& seen, const QRect& disc) {
        return !seen.isEmpty() && disc.contains(seen);
    }

    [[nodiscard]] DiscView::Layout parts() const {
        return discs()->layout(form->run().model().position().discs);
    }
};

TEST_F(Glide, AMoveByHandCaughtHalfwayShowsTheDiscBetweenItsPegsThenSettled) {
    play(3);
    press(Qt::Key_1);
    press(Qt::Key_3);
    ASSERT_EQ(form->run().model().position().pegs[2][0], 1);
    ASSERT_TRUE(gliding());
    // The test holds the glide's clock halfway.
    glide().pause();
    glide().setCurrentTime(DiscView::glideTime / 2);
    const DiscView::Layout at = parts();
    const QRect from = at.disc(1, 3, 1, 3);
    const QRect to = at.disc(3, 1, 1, 3);
    EXPECT_TRUE(discComesTo(1, [&](QRect seen) {
        // Up over the rods, between the two pegs, and neither where it was nor where it goes.
        return !seen.isEmpty() && seen.center().x() > from.center().x() + from.width() / 2 &&
               seen.center().x() < to.center().x() - to.width() / 2 &&
               seen.bottom() < at.rodTop + 1 && !seen.intersects(from) && !seen.intersects(to);
    })) << "caught halfway";
    glide().resume();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !gliding(); }, 10000));
    EXPECT_TRUE(within(discOnScreen(1), to)) << "settled";
    EXPECT_TRUE(screenIsAsDrawn());
}

// A disc glides towards the peg it goes to, leftwards as well as rightwards: caught at each eighth
// of its glide, the screen shows it leave its place, rise clear of the rods, cross towards the
// other peg and never back, and come down on it.
TEST_F(Glide, ADiscGlidesTowardsItsPegEitherWay) {
    play(3);
    const struct {
        const char* what;
        int from;
        int to;
        // Where disc 1 lies before and after, as level on its peg.
        int fromLevel;
        int toLevel;
    } ways[] = {{"rightwards", 1, 4, 3, 1}, {"leftwards", 4, 2, 1, 1}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        press(static_cast<Qt::Key>(Qt::Key_0 + way.from));
        press(static_cast<Qt::Key>(Qt::Key_0 + way.to));
        ASSERT_TRUE(gliding());
        glide().pause();
        const DiscView::Layout at = parts();
        const QRect from = at.disc(way.from, way.fromLevel, 1, 3);
        const QRect to = at.disc(way.to, way.toLevel, 1, 3);
        const int towards = to.center().x() > from.center().x() ? 1 : -1;
        std::vector<QRect> seen;
        constexpr int eighths = 8;
        for (int eighth = 0; eighth <= eighths; ++eighth) {
            glide().setCurrentTime(DiscView::glideTime * eighth / eighths);
            ASSERT_TRUE(
                QTest::qWaitFor([this] { return static_cast<bool>(screenIsAsDrawn()); }, 10000))
                << "the screen never showed the glide at " << eighth << "/8";
            seen.push_back(discOnScreen(1));
            ASSERT_FALSE(seen.back().isEmpty()) << eighth << "/8";
        }
        EXPECT_TRUE(within(seen.front(), from)) << "where it was";
        EXPECT_TRUE(within(seen.back(), to)) << "where it goes";
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_GE((seen[i].center().x() - seen[i - 1].center().x()) * towards, 0)
                << "back away from its peg at " << i << "/8";
        }
        // Halfway, above the rods and between the two pegs.
        const QRect half = seen[eighths / 2];
        EXPECT_LT(half.bottom(), at.rodTop + 1);
        EXPECT_GT((half.center().x() - from.center().x()) * towards, from.width() / 2);
        EXPECT_GT((to.center().x() - half.center().x()) * towards, to.width() / 2);
        // Its clock at its end has landed it.
        EXPECT_FALSE(gliding());
    }
}

TEST_F(Glide, EveryWayOfMovingByHandGlides) {
    play(3);
    struct Way {
        const char* what;
        std::function<void()> act;
    };
    const Way ways[] = {
        {"a move by hand",
         [this] {
             press(Qt::Key_1);
             press(Qt::Key_2);
         }},
        {"Undo", [this] { press(QKeySequence::Undo); }},
        {"Redo", [this] { press(Qt::CTRL | Qt::Key_Y); }},
        {"a hint's mark", [this] { press(Qt::Key_H); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.act();
        EXPECT_TRUE(gliding() || QTest::qWaitFor([this] { return gliding(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !gliding(); }, 10000));
    }
}

TEST_F(Glide, AKeyDuringAGlideLandsOnTheNextMoveAtOnce) {
    play(3);
    press(Qt::Key_1);
    press(Qt::Key_3);
    ASSERT_TRUE(gliding());
    glide().pause();
    glide().setCurrentTime(DiscView::glideTime / 2);
    // Undo during the glide: the disc is back on peg 1 at once, gliding no more.
    press(QKeySequence::Undo);
    EXPECT_FALSE(gliding());
    EXPECT_EQ(form->run().model().position().pegs[0][0], 3);
    const QRect home = parts().disc(1, 3, 1, 3);
    EXPECT_TRUE(within(discOnScreen(1), home));
    EXPECT_TRUE(screenIsAsDrawn());
}

TEST_F(Glide, StepsWhileHeldGlideAndARunAtItsPaceAndAJumpShowEachDisplayAtOnce) {
    int glides = 0;
    QObject::connect(&glide(), &QAbstractAnimation::stateChanged,
                     [&](QAbstractAnimation::State now) {
                         glides += now == QAbstractAnimation::Running ? 1 : 0;
                     });
    type(text1(), "4");
    type(text2(), "1");
    atNextPump([this] { entry("Hold")->trigger(); });
    // The held run's first moves, then the run resumed to its end at the pace.
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().phase(), window::BoardModel::Phase::Held);
    discs()->setFocus();
    press(Qt::Key_Right);
    EXPECT_EQ(glides, 1) << "Right";
    ASSERT_TRUE(gliding());
    // Right again during the glide: the next move is on the screen at once.
    press(Qt::Key_Right);
    EXPECT_EQ(form->run().model().position().steps, 2);
    EXPECT_FALSE(gliding());
    EXPECT_EQ(glides, 1) << "a Right during a glide";
    EXPECT_TRUE(screenIsAsDrawn());
    // Once the key has been handled, the next step glides again.
    QTest::qWait(0);
    press(Qt::Key_Left);
    EXPECT_EQ(glides, 2) << "Left";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !gliding(); }, 10000));

    // Go to move is a jump, also to the next move.
    QTimer typer;
    QObject::connect(&typer, &QTimer::timeout, [] {
        if (auto* question = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            question->setTextValue("2");
            question->accept();
        }
    });
    typer.start(0);
    entry("Go to move\u2026")->trigger();
    typer.stop();
    ASSERT_EQ(form->run().model().position().steps, 2);
    EXPECT_EQ(glides, 2) << "Go to move";
    EXPECT_FALSE(gliding());

    entry("Resume")->trigger();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->run().phase() == window::BoardModel::Phase::Ended; }, 30000));
    EXPECT_EQ(glides, 2) << "the run at its pace";
}

TEST_F(Glide, ReduceMotionTurnsGlidingOffAndIsRemembered) {
    QAction* reduce = entry("Reduce motion");
    ASSERT_FALSE(reduce->isChecked());
    reduce->trigger();
    EXPECT_FALSE(discs()->gliding());
    play(3);
    press(Qt::Key_1);
    press(Qt::Key_3);
    EXPECT_FALSE(gliding());
    EXPECT_TRUE(discComesTo(1, [&](QRect seen) { return within(seen, parts().disc(3, 1, 1, 3)); }));

    form.reset();
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(entry("Reduce motion")->isChecked());
    EXPECT_FALSE(discs()->gliding());
}

}  // namespace
}  // namespace hanoi4::testing
