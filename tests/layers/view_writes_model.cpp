// A view that reaches for the board model's writer: must not build.
#include "window/model/board_model.h"
#include "window/model/board_model_writer.h"
