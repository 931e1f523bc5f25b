#pragma once

#include <QAccessible>

namespace hanoi4::platform {

// Qt's accessibility factory for the board view: screen readers get its text as a read-only,
// multi-line text they can read whole, line by line, or at a place on the screen.
QAccessibleInterface* accessibleSurface(const QString& className, QObject* object);

// Registers the factory with Qt; called once at start-up, before any board is shown.
void installAccessibleSurface();

}  // namespace hanoi4::platform
