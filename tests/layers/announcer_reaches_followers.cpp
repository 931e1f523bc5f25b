// The announcer reaching for the progress line, whose sentences live with the program's words:
// must not build.
#include "window/followers/progress_line.h"
