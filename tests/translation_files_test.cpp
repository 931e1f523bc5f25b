// The translations in translations/: up to date with the sources, and every text translated whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Failures and test names show paths as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

namespace {

// Only for this file does the freshness test give lupdate -pluralonly, so the English file is
// compared against an update that keeps just the messages with plural forms.
const QString englishFile = QStringLiteral("hanoi4_en.ts");

// HANOI4_TS_FILES is one compile-time string of paths joined by '|'; each piece becomes one
// parameter of the suite below.
QStringList tsFiles() {
    return QString::fromUtf8(HANOI4_TS_FILES).split(QLatin1Char('|'));
}

// An unreadable file yields an empty array, so the byte comparison then fails unless the other
// side is empty too.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One message of a .ts file: its English, and its translation or plural forms.
struct Message {
    QString context;
    QString source;
    bool plural = false;
    // Stays true unless the message's translation element carries any type attribute.
    bool finished = true;
    QStringList translations;
};

// Walks start elements in document order: a name element sets the context for the messages after
// it, each message element opens a new entry, and source, translation and numerusform elements
// fill in the newest entry.
std::vector<Message> messagesOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.push_back(
                {context, {}, xml.attributes().value("numerus") == QLatin1String("yes"), true, {}});
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Whether the translation is finished is read from its attributes before its text,
            // which moves the reader past the element.
            messages.back().finished = xml.attributes().value("type").isEmpty();
            // A plural translation's text is not read here, because its forms come as numerusform
            // children, handled below, that reading the text would skip.
            if (!messages.back().plural) {
                messages.back().translations << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// What a translation must keep of its English: the places where the program puts numbers and
// words, the spaces at either end, and the menu mnemonics.
QString kept(const QString& text) {
    // Returns a signature to compare, not the text itself; for example "  Move %2 to %1&" gives
    // "%1 %2 | '  ' '' | 1".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList placeholders;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        placeholders << match.captured();
    }
    // Sorting lets a translation put the placeholders in another order; duplicates stay, so "%1
    // %1" and "%1" differ.
    placeholders.sort();
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    return placeholders.join(' ') + " | '" + leading.match(text).captured() + "' '" +
           trailing.match(text).captured() + "' | " + QString::number(text.count(QLatin1Char('&')));
}

class TranslationFile : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationFile, IsCurrentWithTheSources) {
    // lupdate on a copy, as the update_translations target runs it on the file itself.
    const QString kept = GetParam();
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString copy = work.filePath(QFileInfo(kept).fileName());
    ASSERT_TRUE(QFile::copy(kept, copy));
    // HANOI4_LUPDATE_OPTIONS is split on single spaces, so no option may contain a space of its
    // own.
    QStringList arguments = QString::fromUtf8(HANOI4_LUPDATE_OPTIONS).split(QLatin1Char(' '));
    if (QFileInfo(kept).fileName() == englishFile) {
        arguments << QStringLiteral("-pluralonly");
    }
    // The @ prefix makes lupdate read its input files from the list file that
    // HANOI4_LUPDATE_INPUTS names.
    arguments << QStringLiteral("-silent") << QStringLiteral("@" HANOI4_LUPDATE_INPUTS)
              << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(HANOI4_LUPDATE), arguments);
    // lupdate reads every translated source: seconds alone, a minute or more beside other work.
    ASSERT_TRUE(lupdate.waitForFinished(600000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    // Any byte of difference fails, so even a reordering or a changed location is reported as
    // behind.
    EXPECT_EQ(contentsOf(copy), contentsOf(kept))
        << kept.toStdString()
        << " is behind the sources: run `cmake --build build --target update_translations` and "
           "translate what it adds";
}

TEST_P(TranslationFile, TranslatesEveryTextWholeKeepingItsPlaceholders) {
    const std::vector<Message> messages = messagesOf(GetParam());
    EXPECT_FALSE(messages.empty());
    for (const Message& message : messages) {
        SCOPED_TRACE(message.context.toStdString() + ": " + message.source.toStdString());
        EXPECT_TRUE(message.finished);
        if (message.plural) {
            EXPECT_FALSE(message.translations.empty());
        } else {
            // A message without plural forms must have exactly one translation, while a plural one
            // needs at least one form.
            EXPECT_EQ(message.translations.size(), 1);
        }
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.isEmpty());
            // Each form of a plural message is checked against the same English source.
            EXPECT_EQ(kept(translation), kept(message.source)) << translation.toStdString();
        }
    }
}

TEST_P(TranslationFile, QuotesInItsLanguagesOwnMarks) {
    // What a quoted argument looks like in each language; English keeps the sources' quotes.
    const std::map<QString, QString> quoted = {
        {QStringLiteral("hanoi4_de.ts"), QStringLiteral("\u201e%1\u201c")},
        {QStringLiteral("hanoi4_fr.ts"), QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb")},
        {QStringLiteral("hanoi4_es.ts"), QStringLiteral("\u00ab%1\u00bb")},
    };
    // Files missing from the map, English among them, are skipped rather than failed.
    const auto language = quoted.find(QFileInfo(GetParam()).fileName());
    if (language == quoted.end()) {
        GTEST_SKIP() << "the sources' own language";
    }
    for (const Message& message : messagesOf(GetParam())) {
        for (const QString& translation : message.translations) {
            // Any ASCII quote fails, even one that is not around an argument.
            EXPECT_FALSE(translation.contains(QLatin1Char('\'')) ||
                         translation.contains(QLatin1Char('"')))
                << "English quotes in " << translation.toStdString();
            // Only sources that quote %1 in single quotes must show the language's own marks
            // around it.
            if (message.source.contains(QStringLiteral("'%1'"))) {
                EXPECT_TRUE(translation.contains(language->second)) << translation.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::ValuesIn(tsFiles()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             // Test names use the base name, so hanoi4_de.ts gives hanoi4_de.
                             return QFileInfo(info.param).baseName().toStdString();
                         });

}  // namespace
