#pragma once

#include <string>

#include "platform/conversions.h"
#include "platform/window_services.h"

namespace hanoi4::window {

// What the user is told when Start finds a field it cannot use: what is wrong, then what is
// allowed.
[[nodiscard]] std::string refusalMessage(platform::Field field, platform::ParseError error);

}  // namespace hanoi4::window
