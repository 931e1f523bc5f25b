// The announcer reaching for the run's services, whose answers it is handed instead: must not
// build.
#include "window/run/qt_window_services.h"
