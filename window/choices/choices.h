#pragma once

// The choices the program keeps from one start to the next, in the desktop's usual configuration
// location. The two fields are not among them: they start at 5 and 250 every time.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringView>
#include <memory>
#include <optional>

#include "engine/solver.h"
#include "window/board/design.h"
#include "window/look/colour_scheme.h"

class QSettings;

namespace hanoi4::window {

// How the board shows the position.
enum class BoardView { Numbers, Discs };

// A default-constructed value holds the first start's choices.
struct Choices {
    BoardView view = BoardView::Numbers;
    engine::Method method = engine::Method::SplitOfThree;
    bool sound = true;
    // Within minZoom..maxZoom (window/design.h).
    int zoom = 0;
    // The window's inside, as QWidget::size() gives it: the frame is the window system's.
    QSize size = designedSize;
    // The frame's top-left corner, as QWidget::pos() gives and move() takes; none leaves the
    // place to the window system.
    std::optional<QPoint> position;
    // A maximised window keeps the size and place above for when it is restored.
    bool maximized = false;
    // The pane that lists the method's calls under way, off so that the window keeps its design.
    bool methodPane = false;
    // The last move marked on each view: on the picture, and off on the numbers so that the
    // printout looks as it always has.
    bool highlightDiscs = true;
    bool highlightNumbers = false;
    // The window's colours: the standard blue until the user chooses others.
    Colours colours = Colours::Standard;
    // Moves shown at once rather than gliding; none follows the desktop's wish where it says.
    std::optional<bool> reduceMotion = std::nullopt;

    friend bool operator==(const Choices&, const Choices&) = default;
};

// What the window system allows a window that comes back.
struct Desktop {
    // Each screen's available area (QScreen::availableGeometry), in the desktop's coordinates.
    QList<QRect> screens;
    // Whether a program may place its own window at all.
    bool placesWindows = true;

    // The desktop of the running QGuiApplication.
    [[nodiscard]] static Desktop current();
};

// Wayland compositors place every window themselves and tell no program where it is, so there a
// remembered place is neither restored nor written.
[[nodiscard]] bool programPlacesWindows(QStringView platformName);

// The program's settings, in the desktop's usual place and format: on Linux the INI file
// $XDG_CONFIG_HOME/hanoi4/hanoi4.conf, or ~/.config/hanoi4/hanoi4.conf when that is unset. Qt
// fixes the folder the first time any QSettings looks for it, so a test that wants a folder of its
// own sets XDG_CONFIG_HOME before that, or calls QSettings::setPath for the IniFormat, whose folder
// the program's format shares. No other file is read: deleting this one gives the first start's
// choices. Every value is read as the text the file holds and written as given, so a value the
// program does not understand is neither warned about nor changed unless the program writes its
// key; a value that is not text, such as a QSize, is written as Qt's QVariant::toString() gives
// it. The file is read on the same terms as Qt's IniFormat reads the files it writes, and Qt's
// IniFormat reads what this one writes.
[[nodiscard]] std::unique_ptr<QSettings> openSettings();

// The settings file `fileName`, in the same format.
[[nodiscard]] std::unique_ptr<QSettings> openSettings(const QString& fileName);

// The choices the settings hold. Each choice that is missing, of the wrong type or impossible
// comes back as its default and leaves the others as they are:
// - a size below `minimumSize`, larger than all the screens together, or not a whole number;
// - a place without both coordinates, or one where less than a grip (48 × 16 pixels) of the
//   window's top edge, where the title bar is, lies on a screen; on a desktop that does not let
//   programs place windows, every place;
// - a view, a method, colours, or a sound, pane, highlight or motion switch other than the names
//   this file writes;
// - a zoom outside minZoom..maxZoom;
// - a maximised switch other than the names this file writes.
// A file that is damaged or cannot be read gives the defaults for what cannot be read. Never
// throws and never prints.
[[nodiscard]] Choices loadChoices(const QSettings& settings, const Desktop& desktop,
                                  QSize minimumSize);

// What writing the choices came to, as far as QSettings tells: it keeps the first error it meets,
// so after a file that could not be read every write counts as NotWritten.
enum class Saved {
    NothingChanged,  // the file was left as it was
    Written,
    NotWritten,  // the file or its folder cannot be written
};

// Writes the choices in which `now` differs from `before`, and only those, so that the file is
// rewritten only when the user changes something. Where the desktop does not let programs place
// windows the place is left out: what the window reports there means nothing. Never prints.
[[nodiscard]] Saved saveChoices(QSettings& settings, const Choices& before, const Choices& now,
                                bool placesWindows);

// The window's geometry as QWidget reports it.
struct WindowGeometry {
    QPoint frame;  // pos(): the frame's top-left corner
    QRect inside;  // geometry()
    QRect normal;  // normalGeometry(): the inside as it was before the window was maximised
    bool maximized = false;

    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// `choices` with the window's size, place and maximised state taken from `now`, each only where it
// differs from `placed`, the window as the window system first placed it: a window the user never
// moved leaves its place to the window system, and a maximised one is kept at the size and place
// it had before. The frame's offset from the inside is taken from the window in its normal state,
// since a maximised window's frame differs.
[[nodiscard]] Choices withWindow(Choices choices, const WindowGeometry& placed,
                                 const WindowGeometry& now);

// The choices the window started with, and the settings they were read from. The window makes it
// once it knows its minimum size, starts with choices(), and hands every later state of its
// choices to remember(): at a change in a menu, and at the end with its size and place.
class RememberedChoices {
public:
    RememberedChoices(std::unique_ptr<QSettings> settings, const Desktop& desktop,
                      QSize minimumSize);
    ~RememberedChoices();
    RememberedChoices(const RememberedChoices&) = delete;
    RememberedChoices& operator=(const RememberedChoices&) = delete;

    // The file the choices are read from and written to.
    [[nodiscard]] QString fileName() const;

    // What was read, or last remembered.
    [[nodiscard]] const Choices& choices() const noexcept { return last_; }

    // Writes what differs from choices(). Choices that could not be written are tried again at
    // the next call, so NotWritten is for the caller to tell the user.
    [[nodiscard]] Saved remember(const Choices& now);

private:
    std::unique_ptr<QSettings> settings_;
    bool placesWindows_;
    Choices last_;
};

}  // namespace hanoi4::window
