// The display layer reaching for the toolkit: must not build.
#include <QWidget>

#include "display/step_display.h"
