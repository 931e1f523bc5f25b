#pragma once

#include <string_view>
#include <utility>

#include "platform/conversions.h"
#include "platform/text_surface.h"
#include "platform/translatable.h"

namespace hanoi4::platform {

// Which display a show() puts on the screen: a step's board, or the closing line below it.
enum class Display { Step, Closing };

// Everything the program takes from the windowing toolkit. All calls happen on the event thread.
// As a Translator it gives the texts the program shows in the user's language.
class WindowServices : public Translator {
public:
    WindowServices() = default;
    // One set of services serves the one window; a copy would share its widgets.
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;
    virtual ~WindowServices() = default;

    // Lets `print(TextSurface&)` print on the window's text, then shows the result before
    // returning. Printing and showing are one call, so no display is left unshown.
    template <class Print>
    void show(Print&& print, Display display = Display::Step) {
        std::forward<Print>(print)(text());
        present(display);
    }

    virtual void beep() = 0;
    // Handles every waiting window event, clicks included, then returns.
    virtual void pumpEvents() = 0;
    // The answer of the confirmation box: closing it counts as Cancel.
    enum class Answer { Ok, Cancel };
    // A modal box with OK (the default) and Cancel and no icon.
    [[nodiscard]] virtual Answer confirm(std::string_view message, std::string_view title) = 0;
    [[nodiscard]] virtual Int16Reading readField(Field field) const = 0;

    // Ends the program: the window closes and the event loop finishes with status 0. It returns
    // so that it may be called from a toolkit handler; from then on ended() is true and the
    // program must run no more of its own work.
    virtual void end() = 0;
    [[nodiscard]] virtual bool ended() const noexcept = 0;
    // The user has asked, during the last event pump, to hold the run at the display shown.
    [[nodiscard]] virtual bool holding() const noexcept { return false; }

private:
    // The text the window shows, printed on only through show().
    [[nodiscard]] virtual TextSurface& text() noexcept = 0;
    // Puts the text as it now stands on the screen, as `display`.
    virtual void present(Display display) = 0;
};

}  // namespace hanoi4::platform
