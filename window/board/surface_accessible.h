#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace hanoi4::window {

// What screen readers see of a board, in either view: a read-only, multi-line text whose value is
// the whole text that `allText()` gives.
class BoardTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BoardTextAccessible(QWidget* board);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

protected:
    [[nodiscard]] virtual QString allText() const = 0;
};

// Qt's accessibility factory for the board view: screen readers get its text as a read-only,
// multi-line text they can read whole, line by line, or at a place on the screen.
[[nodiscard]] QAccessibleInterface* accessibleSurface(const QString& className, QObject* object);

// Registers the factory with Qt; called once at start-up, before any board is shown.
void installAccessibleSurface();

}  // namespace hanoi4::window
