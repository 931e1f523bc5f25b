// The colours, less motion and the whole screen, chosen in the board's menu.
#include "look_choices.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusConnection>
#include <QMenu>
#include <QSignalBlocker>
#include <QWidget>
#include <array>
#include <utility>

#include "full_screen.h"
#include "window/access/focus_ring.h"
#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/look/desktop_settings.h"

namespace hanoi4::window {

LookChoices::LookChoices(const Parts& parts, const QDBusConnection& bus)
    : QObject(parts.window),
      parts_(parts),
      system_(parts.window->palette()),
      desktop_(new DesktopSettings(bus, this)),
      fullScreen_(new FullScreen(*parts.window)),
      //: Board menu: the submenu of the window's colour schemes.
      coloursMenu_(new QMenu(tr("Colours"), parts.window)),
      separator_(new QAction(parts.window)),
      //: Board menu, a switch: moves are shown at once, without the discs gliding.
      reduce_(new QAction(tr("Reduce motion"), parts.window)) {
    separator_->setSeparator(true);
    auto* group = new QActionGroup(coloursMenu_);
    const std::array<std::pair<Colours, QString>, 4> names{{
        //: Board menu, Colours: the window's own blue.
        {Colours::Standard, tr("Standard")},
        //: Board menu, Colours: light text on a dark background.
        {Colours::Dark, tr("Dark")},
        //: Board menu, Colours: white and yellow on black.
        {Colours::HighContrast, tr("High contrast")},
        //: Board menu, Colours: light or dark as the desktop prefers.
        {Colours::Desktop, tr("As the desktop")},
    }};
    for (const auto& [colours, name] : names) {
        QAction* entry = group->addAction(name);
        entry->setCheckable(true);
        entry->setChecked(colours == colours_);
        entry->setData(static_cast<int>(colours));
        coloursMenu_->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, colours = colours] {
            setColours(colours);
            emit chosen();
        });
    }
    reduce_->setCheckable(true);
    connect(reduce_, &QAction::triggered, this, [this](bool on) {
        setReduceMotion(on);
        emit chosen();
    });
    // Over the whole screen, the numbers grow as the picture does.
    connect(fullScreen_, &FullScreen::changed, parts.numbers, &SurfaceView::setFilling);
    connect(desktop_, &DesktopSettings::prefersDarkChanged, this, &LookChoices::show);
    connect(desktop_, &DesktopSettings::reducedMotionChanged, this, &LookChoices::show);
    show();
}

QList<QAction*> LookChoices::entries() const {
    return {separator_, coloursMenu_->menuAction(), reduce_, &fullScreen_->action()};
}

void LookChoices::setColours(Colours colours) {
    colours_ = colours;
    for (QAction* entry : coloursMenu_->actions()) {
        const QSignalBlocker keep(entry);
        entry->setChecked(entry->data().toInt() == static_cast<int>(colours));
    }
    show();
}

const ColourScheme& LookChoices::scheme() const {
    return colourScheme(colours_, desktop_->prefersDark().value_or(false));
}

void LookChoices::setReduceMotion(std::optional<bool> reduce) {
    reduceMotion_ = reduce;
    show();
}

bool LookChoices::motionReduced() const {
    return reduceMotion_.value_or(desktop_->reducedMotion().value_or(false));
}

void LookChoices::show() {
    const ColourScheme& shown = scheme();
    parts_.window->setPalette(schemePalette(shown, system_));
    parts_.numbers->setColours(shown);
    parts_.discs->setColours(shown);
    parts_.ring->setColour(shown.focus);
    const bool reduced = motionReduced();
    parts_.discs->setGliding(!reduced);
    const QSignalBlocker keep(reduce_);
    reduce_->setChecked(reduced);
}

}  // namespace hanoi4::window
