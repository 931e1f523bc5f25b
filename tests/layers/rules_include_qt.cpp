// The rules reaching for the toolkit: must not build.
#include <QObject>

#include "rules/hand_move.h"
