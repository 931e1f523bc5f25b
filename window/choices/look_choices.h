#pragma once
// The board's menu entries of how the window looks and moves: its colours, less motion, and the
// whole screen. The colours chosen reach every view, the window's controls and the focus ring;
// "As the desktop" and less motion follow the desktop where it says. Event thread only.

#include <QList>
#include <QObject>
#include <QPalette>
#include <optional>

#include "window/look/colour_scheme.h"

class QAction;
class QDBusConnection;
class QMenu;
class QWidget;

namespace hanoi4::window {

class DesktopSettings;
class DiscView;
class FocusRing;
class FullScreen;
class SurfaceView;

class LookChoices final : public QObject {
    Q_OBJECT

public:
    struct Parts {
        QWidget* window;
        SurfaceView* numbers;
        DiscView* discs;
        FocusRing* ring;
    };

    // Makes the entries, children of the window, and reads the desktop's preferences on `bus`;
    // the standard colours, and motion as the desktop asks, until told otherwise.
    LookChoices(const Parts& parts, const QDBusConnection& bus);

    // The entries for the board's menu, a separator first.
    [[nodiscard]] QList<QAction*> entries() const;

    [[nodiscard]] Colours colours() const noexcept { return colours_; }
    void setColours(Colours colours);
    // The scheme shown now.
    [[nodiscard]] const ColourScheme& scheme() const;

    // Less motion as the user chose it; none while the desktop's wish is followed.
    [[nodiscard]] std::optional<bool> reduceMotion() const noexcept { return reduceMotion_; }
    void setReduceMotion(std::optional<bool> reduce);

    [[nodiscard]] FullScreen& fullScreen() const noexcept { return *fullScreen_; }

signals:
    // The user has changed a choice in the menu.
    void chosen();

private:
    void show();
    [[nodiscard]] bool motionReduced() const;

    Parts parts_;
    // The palette the window had before any scheme, whose roles the standard scheme leaves.
    QPalette system_;
    DesktopSettings* desktop_;
    FullScreen* fullScreen_;
    QMenu* coloursMenu_;
    QAction* separator_;
    QAction* reduce_;
    Colours colours_ = Colours::Standard;
    std::optional<bool> reduceMotion_;
};

}  // namespace hanoi4::window
