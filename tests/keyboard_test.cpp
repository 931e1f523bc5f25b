// The window driven from the keyboard, as a user without a mouse meets it: keys that press
// buttons, a focus that can be seen, fields that show what they accept, and the tooltips.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/support/window_fixture.h"
#include "window/access/focus_ring.h"

namespace hanoi4::testing {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Presses `key` in the next modal box as soon as one is open, and tells which button that was.
// A key that does nothing leaves the box to be closed after it.
class BoxKeyPresser {
public:
    explicit BoxKeyPresser(Qt::Key key)
        : pressing_(
              [this, key](QMessageBox& box) {
                  shown = true;
                  QObject::connect(&box, &QMessageBox::buttonClicked,
                                   [this, &box](QAbstractButton* button) {
                                       answer = box.standardButton(button);
                                   });
                  QTest::keyClick(&box, key);
              },
              Times::First) {}

    bool shown = false;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;

private:
    WhenOpen<QMessageBox> pressing_;
};

class KeyboardTest : public WindowTest {};

struct KeyOnButton {
    const char* button;
    Qt::Key key;
};

void PrintTo(const KeyOnButton& press, std::ostream* out) {
    *out << press.button << (press.key == Qt::Key_Return ? " Return" : " Enter");
}

class KeyPressesButton : public KeyboardTest, public ::testing::WithParamInterface<KeyOnButton> {};

TEST_P(KeyPressesButton, TheFocusedButtonIsPressed) {
    const KeyOnButton& press = GetParam();
    type(text1(), "1");
    type(text2(), "0");
    QPushButton* button = child<QPushButton>(press.button);
    button->setFocus();
    QTest::keyClick(button, press.key);
    if (button == start()) {
        EXPECT_EQ(form->run().state().steps, 1);
        EXPECT_TRUE(surfaceText().ends_with("That is all.\n"));
    } else if (button == pause()) {
        EXPECT_TRUE(form->run().state().pausing);
        EXPECT_EQ(surfaceText(), "");
    } else {
        EXPECT_TRUE(form->run().ended());
        EXPECT_EQ(quits, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, KeyPressesButton,
                         ::testing::Values(KeyOnButton{"Command2", Qt::Key_Return},
                                           KeyOnButton{"Command2", Qt::Key_Enter},
                                           KeyOnButton{"Command3", Qt::Key_Return},
                                           KeyOnButton{"Command3", Qt::Key_Enter},
                                           KeyOnButton{"Command1", Qt::Key_Return},
                                           KeyOnButton{"Command1", Qt::Key_Enter}));

TEST_F(KeyboardTest, ReturnInEitherFieldStartsTheRun) {
    for (const char* name : {"Text1", "Text2"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        type(text1(), "2");
        type(text2(), "0");
        QLineEdit* field = child<QLineEdit>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(form->run().state().steps, 3);
        EXPECT_TRUE(surfaceText().ends_with("That is all.\n"));
    }
}

TEST_F(KeyboardTest, ReturnInAFieldWithATextStartCannotUseIsRefusedAsByStart) {
    type(text1(), "0");
    BoxAnswerer answer(QMessageBox::Ok);
    QTest::keyClick(text1(), Qt::Key_Return);
    ASSERT_EQ(answer.seen.boxes, 1);
    EXPECT_TRUE(answer.seen.text.startsWith("The number of discs is out of range."));
    EXPECT_EQ(surfaceText(), "");
}

TEST_F(KeyboardTest, EscapeInThePauseQuestionIsCancel) {
    type(text1(), "3");
    type(text2(), "0");
    QTest::mouseClick(pause(), Qt::LeftButton);
    BoxKeyPresser escape(Qt::Key_Escape);
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_TRUE(escape.shown);
    EXPECT_EQ(escape.answer, QMessageBox::Cancel);
    EXPECT_TRUE(form->run().ended());
    EXPECT_EQ(form->run().state().steps, 0);
}

TEST_F(KeyboardTest, EscapeClosesARefusalAndHandsTheFieldBack) {
    type(text2(), "fast");
    BoxKeyPresser escape(Qt::Key_Escape);
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_TRUE(escape.shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(form->focusWidget(), text2());
    EXPECT_FALSE(form->run().ended());
}

// The focus ring as the window shows it.
class FocusTest : public WindowTest {
protected:
    // The band of `width` pixels just outside `inner`.
    static QRegion band(const QRect& inner, int width) {
        return QRegion(inner.adjusted(-width, -width, width, width)) - QRegion(inner);
    }

    // Whether every pixel of `region` in the window's picture is `colour`.
    static bool allOf(const QImage& image, const QRegion& region, QRgb colour) {
        for (const QRect& part : region.intersected(image.rect())) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (image.pixel(x, y) != colour) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    QImage picture() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(FocusTest, TheRingContrastsWithTheBlueAndWithEveryControl) {
    const QColor ring = window::FocusRing::colour;
    const QColor blue = form->palette().color(QPalette::Window);
    EXPECT_EQ(blue, QColor(0x3A, 0x6E, 0xA5));
    EXPECT_GE(contrast(ring, blue), 3.0);
    for (QWidget* control : std::initializer_list<QWidget*>{start(), pause(), exit()}) {
        EXPECT_GE(contrast(ring, control->palette().color(QPalette::Button)), 3.0)
            << control->objectName().toStdString();
    }
    for (QLineEdit* field : {text1(), text2()}) {
        EXPECT_GE(contrast(ring, field->palette().color(QPalette::Base)), 3.0)
            << field->objectName().toStdString();
    }
}

// The ring's colours as the screen shows them, at the ratios they are chosen for: black on the
// desktop blue reads at 3.95:1 (the least that WCAG asks of a focus indicator is 3:1) and on the
// white of a field at 21:1. A change of the ring's colour or of the window's shows here as a ratio
// of its own.
TEST_F(FocusTest, TheRingOnScreenHasItsKnownRatiosToTheBlueAndToAField) {
    constexpr int outside = window::FocusRing::gap + window::FocusRing::thickness;
    // EXIT has the focus when the window opens, and the ring lies outside it, on the blue.
    ASSERT_EQ(QApplication::focusWidget(), exit());
    QImage image = picture();
    QRect place = exit()->geometry();
    const QColor ring = image.pixel(place.left() - outside, place.center().y());
    const QColor blue = image.pixel(place.right() + outside + 1, place.center().y());
    EXPECT_NEAR(contrast(ring, blue), 3.95, 0.01)
        << "ring " << ring.name().toStdString() << " on " << blue.name().toStdString();

    text1()->setFocus(Qt::TabFocusReason);
    image = picture();
    place = text1()->geometry();
    const QColor ringOnField = image.pixel(place.left() - outside, place.center().y());
    const QColor field = image.pixel(place.right() - 4, place.top() + 4);
    EXPECT_NEAR(contrast(ringOnField, field), 21.0, 0.01)
        << "ring " << ringOnField.name().toStdString() << " on " << field.name().toStdString();
}

TEST_F(FocusTest, TheRingIsSeenRoundEachControlTheFocusReaches) {
    constexpr int gap = window::FocusRing::gap;
    constexpr int thickness = window::FocusRing::thickness;
    const QRgb ring = QColor(window::FocusRing::colour).rgb();
    // EXIT has the focus when the window opens; Tab then goes round every control. The ring
    // goes outside a control where there is room, and along its edge where the ring would
    // cover the board or leave the window.
    const struct {
        QWidget* control;
        bool outside;
    } order[] = {{exit(), true},   {start(), false}, {text1(), true}, {text2(), true},
                 {pause(), false}, {board(), false}, {exit(), true}};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const QWidget* control = order[i].control;
        SCOPED_TRACE(control->objectName().toStdString());
        if (i > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), control);
        const QImage image = picture();
        const QRect place = control->geometry();
        const QRegion indicator =
            order[i].outside
                ? band(place.adjusted(-gap, -gap, gap, gap), thickness)
                : band(place.adjusted(thickness, thickness, -thickness, -thickness), thickness);
        EXPECT_TRUE(allOf(image, indicator, ring));
        // The colours the ring meets in the picture: the background round the control and the
        // control's own face.
        const QColor around = image.pixel(place.right() + gap + thickness + 1, place.center().y());
        const QColor face = image.pixel(place.right() - thickness - 4, place.top() + thickness + 3);
        EXPECT_GE(contrast(QColor(ring), around), 3.0);
        EXPECT_GE(contrast(QColor(ring), face), 3.0);
        // No other control has a ring.
        for (const auto& other : order) {
            if (other.control != control) {
                EXPECT_FALSE(allOf(image, band(other.control->geometry(), 1), ring))
                    << other.control->objectName().toStdString();
                EXPECT_FALSE(
                    allOf(image, band(other.control->geometry().adjusted(1, 1, -1, -1), 1), ring))
                    << other.control->objectName().toStdString();
            }
        }
    }
}

// The window made larger in each of the ways a user makes it: the controls keep to its right edge,
// so that the one with the focus moves at its size.
struct Enlarged {
    std::string name;
    std::function<void(QWidget& window)> enlarge;
};
void PrintTo(const Enlarged& way, std::ostream* out) {
    *out << way.name;
}

class RingFollows : public FocusTest, public ::testing::WithParamInterface<Enlarged> {};

TEST_P(RingFollows, ItsControlMovedWithTheWindow) {
    constexpr int gap = window::FocusRing::gap;
    constexpr int thickness = window::FocusRing::thickness;
    const QRgb ring = QColor(window::FocusRing::colour).rgb();
    // Outside the control where there is room, along its edge where there is none.
    const auto ringRound = [&](const QImage& image, const QRect& place) {
        return allOf(image, band(place.adjusted(-gap, -gap, gap, gap), thickness), ring) ||
               allOf(image,
                     band(place.adjusted(thickness, thickness, -thickness, -thickness), thickness),
                     ring);
    };
    ASSERT_EQ(QApplication::focusWidget(), exit());
    const QRect before = exit()->geometry();
    ASSERT_TRUE(ringRound(picture(), before));
    GetParam().enlarge(*form);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return exit()->geometry().topLeft() != before.topLeft(); }, 10000))
        << "EXIT stayed where it was";
    // Moved, not resized.
    ASSERT_EQ(exit()->size(), before.size());
    const QRect after = exit()->geometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ringRound(picture(), after); }, 10000))
        << "no ring round EXIT at " << after.x() << "," << after.y();
    EXPECT_FALSE(ringRound(picture(), before)) << "the ring stayed where EXIT was";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RingFollows,
    ::testing::Values(Enlarged{"widened",
                               [](QWidget& window) {
                                   window.resize(window.width() + 120, window.height());
                               }},
                      Enlarged{"maximised", [](QWidget& window) { window.showMaximized(); }},
                      Enlarged{"full_screen", [](QWidget& window) { window.showFullScreen(); }}),
    ByName());

// A field's contents less what Qt keeps for its side margins and the cursor, as Qt works them
// out for a field made like `field`.
class FieldTextRoom : public QLineEdit {
public:
    static int of(const QLineEdit& field) {
        FieldTextRoom twin;
        twin.setFrame(field.hasFrame());
        twin.setFont(field.font());
        twin.setTextMargins(field.textMargins());
        twin.resize(field.size());
        QStyleOptionFrame option;
        twin.initStyleOption(&option);
        const QRect contents =
            twin.style()->subElementRect(QStyle::SE_LineEditContents, &option, &twin);
        constexpr int sideMargin = 2;  // QLineEdit's own, on either side of the text
        constexpr int cursor = 1;
        return contents.marginsRemoved(twin.textMargins()).width() - 2 * sideMargin - cursor;
    }
};

TEST_F(FocusTest, FieldsShowTheWidestValuesWholeInTheWindowsOwnFont) {
    const struct {
        QLineEdit* field;
        QString widest;
    } cases[] = {{text1(), "100"}, {text2(), "-32768"}, {text2(), "32767"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widest.toStdString());
        EXPECT_EQ(c.field->height(), 25);
        EXPECT_EQ(c.field->geometry().right(), 688);
        EXPECT_LE(c.field->fontMetrics().horizontalAdvance(c.widest), FieldTextRoom::of(*c.field));
        // Typed, the text stays where it is whether the cursor is at its end or its start.
        type(c.field, c.widest);
        QTest::keyClick(c.field, Qt::Key_End);
        exit()->setFocus();
        const QImage atEnd = c.field->grab().toImage();
        c.field->setFocus();
        QTest::keyClick(c.field, Qt::Key_Home);
        exit()->setFocus();
        EXPECT_EQ(c.field->grab().toImage(), atEnd);
    }
    for (QLineEdit* field : {text1(), text2()}) {
        EXPECT_EQ(QFontInfo(field->font()).pixelSize(), QFontInfo(form->font()).pixelSize());
    }
    // The prompts keep clear of the fields they name.
    EXPECT_LT(child<QWidget>("Label2")->geometry().right(), text1()->geometry().left());
    EXPECT_LT(child<QWidget>("Label3")->geometry().right(), text2()->geometry().left());
}

TEST_F(FocusTest, EveryCaptionFitsItsControl) {
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const auto* label = child<QLabel>(name);
        const QRect needed =
            label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                              Qt::TextWordWrap | label->alignment(), label->text());
        EXPECT_LE(needed.width(), label->width()) << name;
        EXPECT_LE(needed.height(), label->height()) << name;
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        const auto* button = child<QPushButton>(name);
        // What the style draws round a button's caption.
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize frame =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), button);
        const QFontMetrics metrics = button->fontMetrics();
        EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width() - frame.width() / 2)
            << name;
        EXPECT_LE(metrics.height(), button->height() - 4) << name;
    }
    for (QLineEdit* field : {text1(), text2()}) {
        EXPECT_LE(field->fontMetrics().horizontalAdvance("-32768"), FieldTextRoom::of(*field));
        EXPECT_LE(field->fontMetrics().height(), field->height() - 4);
    }
    // Nothing runs into anything else, and all of it lies inside the window.
    QList<QWidget*> controls;
    for (const char* name : {"Label1", "Label2", "Text1", "Label3", "Text2", "Command2", "Command3",
                             "Command1", "Progress"}) {
        controls << child<QWidget>(name);
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(form->rect().contains(controls[i]->geometry()))
            << controls[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(KeyboardTest, StartAndTheCountFieldForecastTheRunAsTheUserTypes) {
    EXPECT_EQ(text1()->toolTip(), "5 discs: 13 moves (fewest possible: 13)");
    const struct {
        QString typed;
        QString forecast;
    } cases[] = {
        {"100", "100 discs: 68,719,476,729 moves (fewest possible: 172,033)"},
        {"60", "60 discs: 6,291,449 moves (fewest possible: 14,337)"},
        {"abc", "Not a whole number: type a number of discs from 1 to 100."},
        {"101", "Out of range: type a number of discs from 1 to 100."},
        {"", "Type a number of discs from 1 to 100."},
    };
    for (const auto& c : cases) {
        type(text1(), c.typed);
        EXPECT_EQ(text1()->toolTip(), c.forecast);
        EXPECT_EQ(start()->toolTip(), c.forecast);
    }
}

TEST_F(KeyboardTest, TheForecastFollowsTheMethodTheNextRunTakes) {
    const auto choose = [this](const QString& method) {
        const QList<QAction*> entries = board()->actions();
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](QAction* action) { return action->text() == method; });
        ASSERT_NE(entry, entries.end()) << method.toStdString();
        (*entry)->trigger();
    };
    type(text1(), "10");
    choose("Method: fewest moves");
    EXPECT_EQ(text1()->toolTip(), "10 discs: 49 moves, the fewest possible");
    EXPECT_EQ(start()->toolTip(), "10 discs: 49 moves, the fewest possible");
    const struct {
        QString typed;
        QString forecast;
    } cases[] = {
        {"100", "100 discs: 172,033 moves, the fewest possible"},
        {"1", "1 disc: 1 move, the fewest possible"},
        {"0", "Out of range: type a number of discs from 1 to 100."},
    };
    for (const auto& c : cases) {
        type(text1(), c.typed);
        EXPECT_EQ(start()->toolTip(), c.forecast);
    }
    type(text1(), "10");
    choose("Method: split of three");
    EXPECT_EQ(start()->toolTip(), "10 discs: 57 moves (fewest possible: 49)");
}

TEST_F(KeyboardTest, AnOpenTooltipFollowsTheCountAsItIsTyped) {
    type(text1(), "7");
    const QPoint middle = text1()->rect().center();
    QCursor::setPos(text1()->mapToGlobal(middle));
    QHelpEvent hover(QEvent::ToolTip, middle, text1()->mapToGlobal(middle));
    QApplication::sendEvent(text1(), &hover);
    toolkitWarnings().removeAll(QStringLiteral("This plugin does not support raise()"));
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "7 discs: 25 moves (fewest possible: 25)");
    QTest::keyClick(text1(), Qt::Key_0);
    toolkitWarnings().removeAll(QStringLiteral("This plugin does not support raise()"));
    EXPECT_EQ(QToolTip::text(), "70 discs: 67,108,857 moves (fewest possible: 28,673)");
    QToolTip::hideText();
}

TEST_F(KeyboardTest, TheDelaysWaitIsMeasuredWhenItsTooltipIsFirstAskedFor) {
    EXPECT_EQ(text2()->toolTip(), "");  // nothing is measured at start-up
    const QPoint middle = text2()->rect().center();
    QHelpEvent ask(QEvent::ToolTip, middle, text2()->mapToGlobal(middle));
    QApplication::sendEvent(text2(), &ask);
    // The offscreen platform cannot raise the tooltip's window, and says so.
    toolkitWarnings().removeAll(QStringLiteral("This plugin does not support raise()"));
    const QString said = text2()->toolTip();
    const QRegularExpressionMatch told =
        QRegularExpression(
            "^The delay is a computed wait, not a timed one:\nits length depends on the speed of "
            "the machine\\.\nOn this machine 250 takes about ([0-9.]+) (ns|\u00b5s|ms|s) and "
            "32767 about ([0-9.]+) (ns|\u00b5s|ms|s)\\.$")
            .match(said);
    ASSERT_TRUE(told.hasMatch()) << said.toStdString();
    const auto nanoseconds = [&told](int amount) {
        const QString unit = told.captured(amount + 1);
        const double scale = unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "ns" ? 1.0 : 1e3;
        return told.captured(amount).toDouble() * scale;
    };
    // Measured: a wait takes some time, and the longest as much longer as its delay is, each
    // told to two figures.
    const double usual = nanoseconds(1);
    const double longest = nanoseconds(3);
    EXPECT_GT(usual, 0.0) << said.toStdString();
    EXPECT_NEAR(longest / usual, 32767.0 / 250.0, 0.12 * 32767.0 / 250.0) << said.toStdString();
    QApplication::sendEvent(text2(), &ask);
    EXPECT_EQ(text2()->toolTip(), said);  // measured once
}

}  // namespace
}  // namespace hanoi4::testing
