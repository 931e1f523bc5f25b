#pragma once

#include <string>
#include <string_view>

// Marks a text that the user reads for Qt's lupdate, which knows this macro by name; the text is
// left as it is, and whatever shows it asks a Translator for the user's language. Defined word
// for word as Qt defines it, so that both definitions may meet in code that includes Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace hanoi4::platform {

// A marked text: its English and the context that tells its translation apart from another of
// the same English. Both are the literals given to QT_TRANSLATE_NOOP.
struct Marked {
    std::string_view context;
    std::string_view text;
};

// Gives a marked text in the user's language. This one keeps the English it is written in, as the
// transcript tool and the tests want; the window's services give the user's language, falling
// back to the English where a language has no translation of a text.
class Translator {
public:
    virtual ~Translator() = default;

    // The text in UTF-8.
    [[nodiscard]] virtual std::string translate(Marked text) const {
        return std::string(text.text);
    }
};

}  // namespace hanoi4::platform
