#include "window/words/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <string>

namespace hanoi4::window {
namespace {

// Built into the program, so the translations are found in a build tree and installed alike.
const QString programFolder = QStringLiteral(":/i18n");
const QString programName = QStringLiteral("hanoi4");
const QString english = QStringLiteral("en");

// At most one lives at a time: the program makes one, and a test one language after another.
const Translations* installed = nullptr;

}  // namespace

Translations::Translations(const QLocale& locale) {
    installed = this;
    if (english_.load(programName + QLatin1Char('_') + english, programFolder)) {
        QCoreApplication::installTranslator(&english_);
    }
    if (!program_.load(locale, programName, QStringLiteral("_"), programFolder) ||
        program_.language() == english) {
        return;
    }
    QCoreApplication::installTranslator(&program_);
    // Qt's own texts, such as OK and Cancel, in the language found for the program's.
    if (toolkit_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&toolkit_);
    }
}

Translations::~Translations() {
    for (QTranslator* translator : {&toolkit_, &program_, &english_}) {
        QCoreApplication::removeTranslator(translator);
    }
    if (installed == this) {
        installed = nullptr;
    }
}

QString Translations::language() const {
    return program_.isEmpty() || program_.language() == english ? english : program_.language();
}

QString translatedWithoutApplication(const char* context, const char* text, const QLocale& locale) {
    QTranslator translator;
    if (translator.load(locale, programName, QStringLiteral("_"), programFolder)) {
        if (QString found = translator.translate(context, text); !found.isEmpty()) {
            return found;
        }
    }
    return QString::fromUtf8(text);
}

QString translated(platform::Marked text) {
    // Qt wants the context and the text as C strings.
    const std::string context(text.context);
    const std::string source(text.text);
    return QCoreApplication::translate(context.c_str(), source.c_str());
}

std::string InstalledTranslator::translate(platform::Marked text) const {
    return translated(text).toStdString();
}

QString installedLanguage() {
    return installed != nullptr ? installed->language() : english;
}

QLocale numberLocale() {
    // Read here rather than from QLocale::system(), which names the language of the messages
    // (LANGUAGE=de LANG=C.UTF-8 gives German) while it writes numbers in C's way.
    QString named;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        named = qEnvironmentVariable(variable);
        if (!named.isEmpty()) {
            break;
        }
    }
    // Worked out again only when the locale named or the language installed changes: a board
    // of the method writes dozens of numbers at every step.
    struct Chosen {
        QString named;
        QString language;
        QLocale locale;
    };
    static Chosen chosen{QStringLiteral("\u0001"), {}, QLocale::c()};
    const QString language = installedLanguage();
    if (named != chosen.named || language != chosen.language) {
        const QLocale user(named);
        const QLocale usual(language);
        chosen = {named, language, user.language() == usual.language() ? user : usual};
    }
    return chosen.locale;
}

}  // namespace hanoi4::window
