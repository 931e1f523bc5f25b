#pragma once

#include <ostream>

#include "platform/conversions.h"

namespace hanoi4::platform {

// Failure messages name the reading rather than dumping its bytes.
inline void PrintTo(const Int16Reading& reading, std::ostream* out) {
    if (!reading.ok()) {
        constexpr const char* names[] = {"Empty", "NotWholeNumber", "OutOfRange"};
        *out << names[static_cast<int>(reading.error())];
        return;
    }
    *out << reading.value();
}

}  // namespace hanoi4::platform
