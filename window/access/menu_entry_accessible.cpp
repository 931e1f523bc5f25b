/*
 * Gives each QAction held by a menu an accessible interface, through a factory installed with Qt's
 * accessibility, that serves the entry's name, help, shortcut, role, state, screen rectangle and
 * actions from the action and the menu holding it. Each query finds that menu anew, preferring a
 * visible one, so an entry shared between menus answers for whichever is open. Once the action is
 * gone, the queries answer empty, null or invalid. The key binding joins the mnemonic and the
 * shortcut in GTK's notation, built from a table of X key names.
 */
#include "window/access/menu_entry_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <array>
#include <utility>

namespace hanoi4::window {

namespace {

// X's names of the keys whose name is not their own character.
constexpr std::array<std::pair<Qt::Key, const char*>, 20> keyNames{{
    {Qt::Key_Space, "space"},   {Qt::Key_Left, "Left"},           {Qt::Key_Right, "Right"},
    {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},           {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},       {Qt::Key_PageUp, "Page_Up"},      {Qt::Key_PageDown, "Page_Down"},
    {Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"},       {Qt::Key_Enter, "KP_Enter"},
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backspace, "BackSpace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"}, {Qt::Key_Plus, "plus"},           {Qt::Key_Minus, "minus"},
    {Qt::Key_Equal, "equal"},   {Qt::Key_Menu, "Menu"},
}};

// Tries the table first, then names F1 to F35 by number, since their key codes run in order;
// anything else falls back on Qt's portable text in lower case, so Qt::Key_M gives "m".
QString keyName(Qt::Key key) {
    for (const auto& [known, name] : keyNames) {
        if (known == key) {
            return QString::fromLatin1(name);
        }
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    // Letters and digits are named by their character, as X names them, in lower case.
    return QKeySequence(key).toString(QKeySequence::PortableText).toLower();
}

// The entry's text as it reads: without the marks of its mnemonic, "&&" read as "&".
QString withoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An '&' followed by another character is dropped and that character kept, so "&Save"
        // reads "Save" and "A && B" reads "A & B"; a trailing '&' stays.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        plain.append(text[i]);
    }
    return plain;
}

// Returning null leaves the object to Qt's other factories, so only an object of class QAction
// held by at least one QMenu gets this interface.
QAccessibleInterface* accessibleMenuEntry(const QString& className, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || action == nullptr) {
        return nullptr;
    }
    for (QObject* holder : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(holder) != nullptr) {
            return new MenuEntryAccessible(action);
        }
    }
    return nullptr;
}

}  // namespace

// Only the first combination counts, with modifiers in the fixed order Shift, Control, Alt, Super:
// Ctrl+Shift+Z gives "<Shift><Control>z".
QString gtkAccelerator(const QKeySequence& key) {
    if (key.isEmpty()) {
        return {};
    }
    const QKeyCombination first = key[0];
    QString text;
    const Qt::KeyboardModifiers modifiers = first.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier) {
        text += QLatin1String("<Shift>");
    }
    if (modifiers & Qt::ControlModifier) {
        text += QLatin1String("<Control>");
    }
    if (modifiers & Qt::AltModifier) {
        text += QLatin1String("<Alt>");
    }
    if (modifiers & Qt::MetaModifier) {
        text += QLatin1String("<Super>");
    }
    return text + keyName(first.key());
}

MenuEntryAccessible::MenuEntryAccessible(QAction* action) : action_(action) {}

// The first visible holder wins; else the first menu of any kind; null if the action is gone or in
// no menu. Validity, window, rectangle and state all rest on this.
QMenu* MenuEntryAccessible::menu() const {
    if (action_.isNull()) {
        return nullptr;
    }
    QMenu* first = nullptr;
    for (QObject* holder : action_->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            if (menu->isVisible()) {
                return menu;
            }
            first = first != nullptr ? first : menu;
        }
    }
    return first;
}

bool MenuEntryAccessible::isValid() const {
    return menu() != nullptr;
}

QObject* MenuEntryAccessible::object() const {
    return action_;
}

QWindow* MenuEntryAccessible::window() const {
    QMenu* holder = menu();
    return holder != nullptr ? holder->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuEntryAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(menu());
}

// An entry with a submenu has that submenu as its one child, at index 0; every other entry has
// none.
QAccessibleInterface* MenuEntryAccessible::child(int index) const {
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu())
                                           : nullptr;
}

int MenuEntryAccessible::childCount() const {
    return !action_.isNull() && action_->menu() != nullptr ? 1 : 0;
}

int MenuEntryAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* MenuEntryAccessible::childAt(int, int) const {
    return nullptr;
}

QString MenuEntryAccessible::text(QAccessible::Text t) const {
    if (action_.isNull()) {
        return {};
    }
    switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(action_->text());
        case QAccessible::Help:
            return action_->whatsThis();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
    }
}

// The texts come from the action alone, so a screen reader's attempt to set one is ignored.
void MenuEntryAccessible::setText(QAccessible::Text, const QString&) {}

QRect MenuEntryAccessible::rect() const {
    QMenu* holder = menu();
    if (holder == nullptr) {
        return {};
    }
    // actionGeometry is in the menu's coordinates; shifting it by the menu's global origin gives
    // the rectangle on the screen.
    return holder->actionGeometry(action_).translated(holder->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuEntryAccessible::role() const {
    return !action_.isNull() && action_->isSeparator() ? QAccessible::Separator
                                                       : QAccessible::MenuItem;
}

QAccessible::State MenuEntryAccessible::state() const {
    QAccessible::State state;
    QMenu* holder = menu();
    if (holder == nullptr || action_.isNull()) {
        state.invalid = true;
        return state;
    }
    // Separators read as disabled, as do actions switched off, and an entry reads as focused only
    // while it is its menu's active action.
    state.invisible = !holder->isVisible() || !action_->isVisible();
    state.focused = holder->activeAction() == action_;
    // Hot tracking follows the style's mouse-tracking hint for menus, the same for every entry.
    state.hotTracked = holder->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.checkable = action_->isCheckable();
    state.checked = action_->isChecked();
    return state;
}

// Only the action interface is offered; every other type gets null.
void* MenuEntryAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuEntryAccessible::actionNames() const {
    if (action_.isNull() || action_->isSeparator()) {
        return {};
    }
    // One action per entry: showing the submenu where there is one, pressing otherwise; separators
    // have none.
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void MenuEntryAccessible::doAction(const QString& actionName) {
    if (action_.isNull() || !action_->isEnabled()) {
        return;
    }
    // An unknown action name does nothing; showing a submenu marks the entry as its menu's active
    // action.
    if (actionName == pressAction()) {
        action_->trigger();
    } else if (actionName == showMenuAction()) {
        if (QMenu* holder = menu()) {
            holder->setActiveAction(action_);
        }
    }
}

QStringList MenuEntryAccessible::keyBindingsForAction(const QString&) const {
    if (action_.isNull()) {
        return {};
    }
    // The same binding is returned whatever action is asked about. Example: text "&Method" with
    // shortcut Ctrl+M gives "m", an empty path and "<Control>m".
    const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
    const QString shortcut = gtkAccelerator(action_->shortcut());
    if (mnemonic.isEmpty() && shortcut.isEmpty()) {
        return {};
    }
    // A menu's mnemonic is its key alone, without the Alt that a menu bar's would need.
    const QString key = mnemonic.isEmpty() ? QString() : keyName(mnemonic[0].key());
    return {key, QString(), shortcut};
}

void installAccessibleMenuEntries() {
    // Qt consults the factory for each object whose interface is asked for from then on.
    QAccessible::installFactory(accessibleMenuEntry);
}

}  // namespace hanoi4::window
