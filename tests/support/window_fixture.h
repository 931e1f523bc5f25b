#pragma once

// A fixture for tests that drive the real window on Qt's offscreen platform, with clicks and
// typing as a user would make them, and boxes answered as soon as they open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "window/board/surface_view.h"
#include "window/shell/form1.h"

namespace hanoi4::testing {

// Warnings the toolkit printed since the last clear; every window test expects none.
QStringList& toolkitWarnings();
void installWarningCollector();

// What the modal message boxes showed before they were answered; the fields hold the last box.
struct BoxSeen {
    int boxes = 0;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// How many of the boxes that open an action is for.
enum class Times { First, Each };

// Calls `act` with each T that opens as soon as it is open, for as long as this lives, or with the
// first alone. A T is a modal box (QMessageBox, QInputDialog...), or a popup menu (QMenu). The
// action answers it as a user would; whatever the action leaves open is closed after it, so that
// a test never blocks on a box it did not expect to stay.
template <class T>
class WhenOpen {
public:
    explicit WhenOpen(std::function<void(T&)> act, Times times = Times::Each)
        : act_(std::move(act)), times_(times) {
        // At every pass of the event loop, the box's own included.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tryAct(); });
        timer_.start();
    }

    // How many it has acted on.
    [[nodiscard]] int opened() const { return opened_; }

private:
    static T* open() {
        if constexpr (std::is_base_of_v<QMenu, T>) {
            return qobject_cast<T*>(QApplication::activePopupWidget());
        } else {
            return qobject_cast<T*>(QApplication::activeModalWidget());
        }
    }

    void tryAct() {
        const QPointer<T> widget = open();
        if (widget == nullptr) {
            return;
        }
        if (times_ == Times::First) {
            timer_.stop();
        }
        ++opened_;
        act_(*widget);
        if (widget != nullptr && widget->isVisible()) {
            if constexpr (std::is_base_of_v<QDialog, T>) {
                widget->done(0);  // a message box with no Cancel ignores close()
            } else {
                widget->close();
            }
        }
    }

    std::function<void(T&)> act_;
    Times times_;
    int opened_ = 0;
    QTimer timer_;
};

// Answers every modal message box with `answer` as soon as it is open, for as long as it lives,
// so that an unexpected box is counted instead of blocking the test.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer);

    BoxSeen seen;
    // Called while each box is open, before it is answered.
    std::function<void()> onShown;

private:
    WhenOpen<QMessageBox> answering_;
};

// Names a parameterised test's cases by the `name` of their parameter.
struct ByName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* child(const char* name) const {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QLineEdit* text1() const { return child<QLineEdit>("Text1"); }
    QLineEdit* text2() const { return child<QLineEdit>("Text2"); }
    QPushButton* start() const { return child<QPushButton>("Command2"); }
    QPushButton* pause() const { return child<QPushButton>("Command3"); }
    QPushButton* exit() const { return child<QPushButton>("Command1"); }
    window::SurfaceView* board() const { return child<window::SurfaceView>("Surface"); }

    // Replaces the field's text by typing, as a user would.
    static void type(QLineEdit* field, const QString& text);

    // Runs `action` once, at the first event pump that comes after it is set up.
    static void atNextPump(std::function<void()> action);

    std::string surfaceText() const { return form->run().model().printout().text(); }

    // The board menu's entry named `text`, or none with a failure.
    QAction* entry(const QString& text) const;

    // Sets up a game of `discs` discs as the user does: the count typed, Ctrl+N on the board.
    void play(const QString& discs);

    // Takes the top disc of `from` and puts it on `to` with the pegs' number keys.
    void move(int from, int to);

    // Starts a run of `discs` discs and holds it at its first display, as Hold from the menu
    // does.
    void startHeld(const QString& discs);

    std::unique_ptr<window::Form1> form;
    // How often the window asked the event loop to finish.
    int quits = 0;
};

}  // namespace hanoi4::testing
