#pragma once
// The window's icon, as the program carries it; event thread only, as every QIcon made from
// pixmaps.

#include <QIcon>

namespace hanoi4::window {

// The icon drawn at build time at every size the build names, as raw square images: no image
// reader, and so no image plugin, is loaded at start-up, and each size is read as it is asked
// for, so that none stays in memory once the window system has its copy.
[[nodiscard]] QIcon builtInIcon();

}  // namespace hanoi4::window
