// The engine reaching for the toolkit: must not build.
#include <QString>

#include "engine/solver.h"
