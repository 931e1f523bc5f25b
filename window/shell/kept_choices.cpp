// The window's choices read at start-up and written at each change.
#include "kept_choices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QSettings>
#include <QSignalBlocker>
#include <QWidget>
#include <QWindow>

#include "window/board/disc_view.h"
#include "window/board/surface_view.h"
#include "window/choices/look_choices.h"
#include "window/run/run_control.h"

namespace hanoi4::window {
namespace {

WindowGeometry windowGeometry(const QWidget& window) {
    return {window.pos(), window.geometry(), window.normalGeometry(), window.isMaximized()};
}

}  // namespace

KeptChoices::KeptChoices(const Window& window) : QObject(window.window), window_(window) {
    restore();
    window_.window->installEventFilter(this);
}

KeptChoices::~KeptChoices() = default;

void KeptChoices::restore() {
    QWidget& window = *window_.window;
    const BoardMenu::Choices& menu = window_.choices;
    remembered_ = std::make_unique<RememberedChoices>(openSettings(), Desktop::current(),
                                                      window.minimumSize());
    const Choices& kept = remembered_->choices();
    menu.discs->setChecked(kept.view == BoardView::Discs);
    menu.fewest->setChecked(kept.method == engine::Method::FewestMoves);
    menu.sound->setChecked(kept.sound);
    window_.discs->setHighlight(kept.highlightDiscs);
    window_.numbers->setHighlight(kept.highlightNumbers);
    {
        const QSignalBlocker keep(menu.highlight);
        menu.highlight->setChecked(window_.discs->isHidden() ? window_.numbers->highlight()
                                                             : window_.discs->highlight());
    }
    menu.method->setChecked(kept.methodPane);
    window_.numbers->setZoom(kept.zoom);
    window_.look->setColours(kept.colours);
    window_.look->setReduceMotion(kept.reduceMotion);
    window.resize(kept.size.expandedTo(window.minimumSize()));
    if (kept.position) {
        window.move(*kept.position);
    }
    // Set before the window is shown, the state is the window system's to apply; the size and
    // place above become the normal geometry it is restored to.
    if (kept.maximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    // Changed from here on by the user, each choice is written when it is made.
    for (QAction* choice : {menu.discs, menu.numbers, menu.split, menu.fewest, menu.sound,
                            menu.method, menu.highlight}) {
        connect(choice, &QAction::toggled, this, [this] { remember(false); });
    }
    connect(window_.numbers, &SurfaceView::zoomChanged, this, [this] { remember(false); });
    connect(window_.look, &LookChoices::chosen, this, [this] { remember(false); });
}

void KeptChoices::remember(bool withWindow) {
    Choices now = remembered_->choices();
    now.view = window_.choices.discs->isChecked() ? BoardView::Discs : BoardView::Numbers;
    now.method = window_.run->method();
    now.sound = window_.choices.sound->isChecked();
    now.methodPane = window_.choices.method->isChecked();
    now.highlightDiscs = window_.discs->highlight();
    now.highlightNumbers = window_.numbers->highlight();
    now.zoom = window_.numbers->zoom();
    now.colours = window_.look->colours();
    now.reduceMotion = window_.look->reduceMotion();
    if (withWindow && placedAt_) {
        now = window::withWindow(now, *placedAt_, windowGeometry(*window_.window));
    }
    if (remembered_->remember(now) == Saved::NotWritten) {
        // The window goes on, or ends, either way; the user learns why the choices will not come
        // back, and the next change tries again.
        qWarning().noquote()
            //: On standard error when the settings file cannot be written; %1 is the program's
            //: name, %2 the file.
            << QCoreApplication::translate("hanoi4::window::Form1",
                                           "%1: the choices could not be saved in %2.")
                   .arg(QCoreApplication::applicationName(), remembered_->fileName());
    }
}

bool KeptChoices::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_.window || event->type() != QEvent::Show || placedAt_) {
        return false;
    }
    QWidget& window = *window_.window;
    placedAt_ = windowGeometry(window);
    // A window manager frames and places the window after it is shown, and activates it once it
    // is on the screen: only what changes after that is the user's doing. Without one the window
    // stays where it was shown.
    connect(
        window.windowHandle(), &QWindow::activeChanged, this,
        [this] { placedAt_ = windowGeometry(*window_.window); }, Qt::SingleShotConnection);
    return false;
}

}  // namespace hanoi4::window
