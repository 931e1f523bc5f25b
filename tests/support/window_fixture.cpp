/*
 * Supports the window tests. A message handler gathers toolkit warnings into one list that SetUp
 * clears and TearDown expects empty. A box answerer records and clicks each message box, and the
 * fixture's helpers drive the real form by keys, clicks and menu actions. SetUp must run first,
 * since it builds the form that every lookup searches.
 */
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <utility>

#include "window/choices/choices.h"

namespace hanoi4::testing {
namespace {

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The offscreen platform says these of every dialog and menu; a real display does not.
    for (const char* offscreenOnly :
         {"does not support propagateSizeHints", "does not support raise",
          "does not support grabbing the keyboard"}) {
        // Matching messages are dropped before the type check, so even a warning that contains
        // these phrases never reaches the list.
        if (message.contains(QLatin1String(offscreenOnly))) {
            return;
        }
    }
    // Warnings, critical and fatal messages are kept; debug and info messages are not.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        toolkitWarnings() << message;
    }
}

}  // namespace

QStringList& toolkitWarnings() {
    static QStringList warnings;
    return warnings;
}

void installWarningCollector() {
    qInstallMessageHandler(collectWarnings);
}

BoxAnswerer::BoxAnswerer(QMessageBox::StandardButton answer)
    : answering_([this, answer](QMessageBox& box) {
          if (onShown) {
              onShown();
          }
          ++seen.boxes;
          seen.text = box.text();
          seen.title = box.windowTitle();
          seen.icon = box.icon();
          seen.buttons = box.standardButtons();
          // defaultButton gives a push button; standardButton maps it back to the enum, giving
          // NoButton when the default is not a standard button.
          seen.defaultButton = box.standardButton(box.defaultButton());
          // button(answer) is null when the box lacks that button, so the answer must be one the
          // box shows.
          box.button(answer)->click();
      }) {}

void WindowTest::SetUp() {
    toolkitWarnings().clear();
    // Every test starts as a first start does: with no choices kept from the test before.
    QFile::remove(window::openSettings()->fileName());
    form = std::make_unique<window::Form1>([this] { ++quits; });
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void WindowTest::TearDown() {
    // The form goes before the check so that warnings printed while it closes are counted too.
    form.reset();
    EXPECT_TRUE(toolkitWarnings().isEmpty()) << toolkitWarnings().join('\n').toStdString();
}

void WindowTest::type(QLineEdit* field, const QString& text) {
    field->setFocus();
    // Select-all followed by Backspace empties the field through key events, so the typed text
    // replaces the old text instead of joining it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

QAction* WindowTest::entry(const QString& text) const {
    for (QAction* action : board()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

void WindowTest::play(const QString& discs) {
    type(text1(), discs);
    board()->setFocus();
    QTest::keyClick(board(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(form->run().playing());
}

void WindowTest::move(int from, int to) {
    QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + from));
    QTest::keyClick(board(), static_cast<Qt::Key>(Qt::Key_0 + to));
}

void WindowTest::startHeld(const QString& discs) {
    type(text1(), discs);
    type(text2(), "0");
    // Queued before the click so that it fires at the first event pump of the started run, holding
    // it at its first display.
    atNextPump([this] { entry("Hold")->trigger(); });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
}

void WindowTest::atNextPump(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

}  // namespace hanoi4::testing
