#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QKeySequence;
class QMenu;

namespace hanoi4::window {

// A menu entry as screen readers see it: Qt's own, but with its shortcut in its key binding.
//
// Orca reads a menu entry's shortcut only from the third field of the binding,
// "<mnemonic>;<path>;<shortcut>" in GTK's notation ("<Control>m"), and Qt 6.4 gives the mnemonic
// alone, so a blind user would never hear that Ctrl+M shows the method. Qt's interface for menu
// entries is not exported, so this one is written whole; it behaves as Qt's does otherwise.
class MenuEntryAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QAction* action);

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override;
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    // The mnemonic, an empty path and the shortcut, each in GTK's notation and empty when there
    // is none; nothing at all for an entry with neither.
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // The menu the entry is in: of the menus that hold it, the one open, since the board's two
    // views share their entries.
    [[nodiscard]] QMenu* menu() const;

    QPointer<QAction> action_;
};

// `key`'s first combination in GTK's notation, "<Shift><Control>z"; empty for an empty sequence.
[[nodiscard]] QString gtkAccelerator(const QKeySequence& key);

// Makes every entry of the program's menus a MenuEntryAccessible; once, before the first window.
void installAccessibleMenuEntries();

}  // namespace hanoi4::window
