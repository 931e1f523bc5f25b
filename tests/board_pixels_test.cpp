// The board as the screen shows it: what reached the window's pixels, compared with a drawing of
// the lines that should be there. The screen is read back from the window system, so a line left
// stale, skipped or not yet painted shows up.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <string>

#include "tests/support/model_stand_in.h"
#include "tests/support/screen_picture.h"
#include "tests/support/window_fixture.h"
#include "window/access/focus_ring.h"

namespace hanoi4::testing {
namespace {

QStringList linesOf(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    lines.removeLast();  // every line ends with a newline
    return lines;
}

class BoardPixels : public WindowTest {
protected:
    // Painting that is not asked for at once waits for the window system's next frame: the
    // screen is read until it shows what `shows` expects, for a generous time at most.
    template <typename Shows>
    bool waitUntilTheScreen(Shows shows) const {
        return QTest::qWaitFor([&] { return shows(onScreen()); }, 10000);
    }

    // Waits until the lines are on screen, then fails with the first line whose pixels differ.
    void expectShowsOnceDrawn(const QStringList& lines, int scroll = 0) const {
        waitUntilTheScreen([&](const QImage& shown) { return shown == expected(lines, scroll); });
        expectShows(lines, scroll);
    }

    QWidget* viewport() const { return board()->viewport(); }

    // What the window system holds for the board's viewport now, without painting anything.
    QImage onScreen() const {
        const QPoint at = viewport()->mapTo(form.get(), QPoint(0, 0));
        return form->screen()
            ->grabWindow(form->winId(), at.x(), at.y(), viewport()->width(), viewport()->height())
            .toImage();
    }

    // The lines drawn from the top, scrolled up by `scroll` pixels, in the board's font and
    // colours, on an image like the screen's.
    QImage expected(const QStringList& lines, int scroll = 0) const {
        const QImage screen = onScreen();
        QImage image(screen.size(), screen.format());
        // Drawn at the screen's scale, so that a scaled screen is held to its own sharpness.
        image.setDevicePixelRatio(screen.devicePixelRatio());
        image.fill(board()->palette().color(QPalette::Window));
        QPainter painter(&image);
        painter.setFont(board()->font());
        painter.setPen(board()->palette().color(QPalette::WindowText));
        const QFontMetrics metrics(board()->font());
        for (int i = 0; i < lines.size(); ++i) {
            painter.drawText(0, i * metrics.lineSpacing() - scroll + metrics.ascent(), lines[i]);
        }
        return image;
    }

    // Fails with the first line of text whose pixels differ.
    void expectShows(const QStringList& lines, int scroll = 0) const {
        const QImage got = onScreen();
        const QImage want = expected(lines, scroll);
        ASSERT_EQ(got.size(), want.size());
        const int lineHeight = board()->fontMetrics().lineSpacing();
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                if (got.pixel(x, y) != want.pixel(x, y)) {
                    const int line =
                        (static_cast<int>(y / got.devicePixelRatio()) + scroll) / lineHeight;
                    FAIL() << "pixel (" << x << ", " << y << ") differs, in line " << line
                           << (line < lines.size() ? " \"" + lines[line].toStdString() + '"'
                                                   : std::string(" below the text"));
                }
            }
        }
    }

    // Shows `lines` as a display of the run's position, as the services would.
    void showOnBoard(const QStringList& lines) {
        auto* model = form->findChild<window::BoardModel*>();
        auto writer = ModelStandIn::writerOf(*model);
        platform::TextSurface& surface = writer.printout();
        surface.clear();
        for (const QString& line : lines) {
            surface.print(platform::PrintItem{line.toStdString(), platform::Mark::LineBreak});
        }
        writer.publish(form->run().state(), false);
    }
};

TEST_F(BoardPixels, AfterAWholeRunTheFinalBoardAndClosingLineAreOnScreen) {
    type(text1(), "3");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    expectShows({"Step:  5 ", " 0   0   0   1  ", " 0   0   0   2  ", " 0   0   0   3  ", "",
                 "That is all."});
}

TEST_F(BoardPixels, EveryStepShowsItsOwnLinesWithNoneLeftFromTheStepBefore) {
    type(text1(), "5");
    type(text2(), "0");
    int checked = 0;
    QTimer atEveryPump;
    QObject::connect(&atEveryPump, &QTimer::timeout, [&] {
        if (form->run().running()) {
            expectShows(linesOf(surfaceText()));
            ++checked;
        }
    });
    atEveryPump.start(0);
    QTest::mouseClick(start(), Qt::LeftButton);
    atEveryPump.stop();
    EXPECT_EQ(checked, 13 + 2);
    expectShows(linesOf(surfaceText()));
}

// Collects the areas of the viewport that are painted.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(QWidget* viewport) { viewport->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(BoardPixels, AMoveRepaintsOnlyTheLinesWhoseTextChanged) {
    type(text1(), "5");
    type(text2(), "0");
    PaintedAreas areas(viewport());
    QStringList before;
    int checked = 0;
    QTimer atEveryPump;
    QObject::connect(&atEveryPump, &QTimer::timeout, [&] {
        const QStringList now = linesOf(surfaceText());
        if (form->run().running() && before.size() == now.size()) {
            const int lineHeight = board()->fontMetrics().lineSpacing();
            QRegion changed;
            for (int i = 0; i < now.size(); ++i) {
                if (now[i] != before[i]) {
                    changed += QRect(0, i * lineHeight, viewport()->width(), lineHeight);
                }
            }
            EXPECT_EQ(areas.painted, changed) << "step " << form->run().state().steps;
            ++checked;
        }
        before = now;
        areas.painted = QRegion();
    });
    atEveryPump.start(0);
    QTest::mouseClick(start(), Qt::LeftButton);
    atEveryPump.stop();
    EXPECT_EQ(checked, 13 + 1);
}

TEST_F(BoardPixels, ADisplayIsOnScreenWhenItIsShownNotLater) {
    const QStringList first = {"Step:  0 ", " 1   0   0   0  ", " 2   0   0   0  ", ""};
    const QStringList second = {"Step:  1 ", " 0   0   0   0  ", " 2   1   0   0  ", ""};
    for (const QStringList& lines : {first, second, QStringList{"Step:  1 "}}) {
        showOnBoard(lines);
        expectShows(lines);  // no event is handled in between
    }
}

TEST_F(BoardPixels, AScrolledTallBoardShowsTheLinesInView) {
    QStringList lines;
    for (int i = 0; i < 60; ++i) {
        lines << QStringLiteral(" %1   0   0   0  ").arg(i);
    }
    showOnBoard(lines);
    QScrollBar* bar = board()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (const int scroll : {bar->maximum(), bar->maximum() / 2 + 3, 0}) {
        bar->setValue(scroll);
        expectShowsOnceDrawn(lines, scroll);
    }
}

TEST_F(BoardPixels, UncoveredOrResizedTheBoardIsDrawnWhole) {
    type(text1(), "2");
    type(text2(), "0");
    QTest::mouseClick(start(), Qt::LeftButton);
    const QStringList final = linesOf(surfaceText());

    // Something over the board, then gone again.
    auto* cover = new QWidget(form.get());
    cover->setAutoFillBackground(true);
    QPalette red = cover->palette();
    red.setColor(QPalette::Window, Qt::red);
    cover->setPalette(red);
    cover->setGeometry(board()->geometry());
    cover->show();
    ASSERT_TRUE(waitUntilTheScreen([](const QImage& shown) {
        return shown.pixel(2, 2) == QColor(Qt::red).rgb();
    })) << "the cover never reached the screen";
    delete cover;
    {
        SCOPED_TRACE("uncovered");
        expectShowsOnceDrawn(final);
    }

    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    {
        SCOPED_TRACE("shown again");
        expectShowsOnceDrawn(final);
    }

    form->resize(form->width() + 40, form->height() + 60);
    SCOPED_TRACE("resized");
    expectShowsOnceDrawn(final);
}

TEST_F(BoardPixels, ASelectionMadeDuringARunIsHighlightedWhereItIsAtEveryLaterStep) {
    // Twelve discs: the step line and the rows grow by a character as the numbers reach 10,
    // which moves the selection's place in every line after them.
    type(text1(), "12");
    type(text2(), "0");
    const int lineHeight = board()->fontMetrics().lineSpacing();
    atNextPump([&] {
        // From the second row into the fifth, dragged as a user does.
        QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(20, lineHeight + 3));
        QTest::mouseMove(viewport(), QPoint(40, 4 * lineHeight + 3));
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(40, 4 * lineHeight + 3));
    });
    // The screen at every display holds what the board draws afresh, focus ring aside.
    constexpr int ring = window::FocusRing::thickness + window::FocusRing::gap;
    const QRect inside = viewport()->rect().adjusted(ring, ring, -ring, -ring);
    int compared = 0;
    QObject::connect(&form->run().model(), &window::BoardModel::displayChanged, form.get(), [&] {
        if (board()->selectionStart() == board()->selectionEnd()) {
            return;
        }
        ++compared;
        const QImage drawn =
            viewport()->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = partOf(onScreen(), inside).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(samePicture(shown, drawn)) << "step " << form->run().state().steps;
    });
    QTest::mouseClick(start(), Qt::LeftButton);
    EXPECT_GE(compared, form->run().model().lastMove());  // every move's display
}

}  // namespace
}  // namespace hanoi4::testing
