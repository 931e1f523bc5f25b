#include "window/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <string>

namespace hanoi4::window {
namespace {

// Built into the program, so the translations are found in a build tree and installed alike.
const QString programFolder = QStringLiteral(":/i18n");
const QString programName = QStringLiteral("hanoi4");
const QString english = QStringLiteral("en");

}  // namespace

Translations::Translations(const QLocale& locale) {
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

}  // namespace hanoi4::window
