#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

#include "platform/translatable.h"

namespace hanoi4::window {

// The program's texts and Qt's own in one language, installed on the application for as long as
// this lives; it needs the application made first. The words follow the languages `locale` names
// in the user's order of preference (QLocale::system() reads LANGUAGE, then LANG), and the first
// of them that the program has been translated into wins, for Qt's texts too, so that a window
// never mixes two languages. Without one the program speaks English.
class Translations final {
public:
    explicit Translations(const QLocale& locale = QLocale::system());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language of the program's texts, as its translation names it, such as "de"; "en" for
    // English.
    [[nodiscard]] QString language() const;

private:
    // English needs its plural forms from a translation too: "1 disc", "2 discs".
    QTranslator english_;
    QTranslator program_;
    QTranslator toolkit_;
};

// A text marked with QT_TRANSLATE_NOOP, in the language that Translations would choose for
// `locale`, for when there is no application object to install a translation on.
[[nodiscard]] QString translatedWithoutApplication(const char* context, const char* text,
                                                   const QLocale& locale = QLocale::system());

// A text marked in a toolkit-free part, in the language installed.
[[nodiscard]] QString translated(platform::Marked text);

// The language installed, for the toolkit-free parts that ask a Translator, such as
// display::boardWords(), which gives every view of the board its words.
class InstalledTranslator final : public platform::Translator {
public:
    [[nodiscard]] std::string translate(platform::Marked text) const override;
};

// The language of the Translations living now, as its language() names it; "en" while none lives.
[[nodiscard]] QString installedLanguage();

// The locale the program writes and reads numbers in: the one LC_ALL, LC_NUMERIC or LANG names
// (the first set, as for any program's numbers) where it is a locale of installedLanguage(), and
// otherwise that language's usual one, so that German words never come with English numbers.
[[nodiscard]] QLocale numberLocale();

}  // namespace hanoi4::window
