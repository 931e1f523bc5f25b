// A follower of the run that reaches for the run itself, and through it the writer: must not
// build.
#include "window/run/run_control.h"
