#pragma once
// The window's choices as they are kept from one start to the next: read once at start-up and
// shown in the menu and the views, then written at each change, and with the window's size and
// place at the end. Event thread only.

#include <QObject>
#include <memory>
#include <optional>

#include "board_menu.h"
#include "window/choices/choices.h"

class QWidget;

namespace hanoi4::window {

class DiscView;
class LookChoices;
class RunControl;
class SurfaceView;

class KeptChoices final : public QObject {
    Q_OBJECT

public:
    // The window's part in them: its menu's choices, its views and its run, which keeps the
    // method of the next run.
    struct Window {
        QWidget* window;
        BoardMenu::Choices choices;
        SurfaceView* numbers;
        DiscView* discs;
        const RunControl* run;
        // The colours and motion chosen.
        LookChoices* look;
    };

    // Reads the choices and shows them, a child of the window; from then on each change is
    // written as it is made.
    explicit KeptChoices(const Window& window);
    ~KeptChoices() override;
    KeptChoices(const KeptChoices&) = delete;
    KeptChoices& operator=(const KeptChoices&) = delete;

    // Keeps the choices as they are now, with the window's size and place when `withWindow`.
    void remember(bool withWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    Window window_;
    std::unique_ptr<RememberedChoices> remembered_;
    // Where the window system first placed the window, to tell whether the user has moved,
    // resized or maximised it since.
    std::optional<WindowGeometry> placedAt_;
};

}  // namespace hanoi4::window
