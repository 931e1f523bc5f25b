// The window in German, French and Spanish, as a user with that language sees it: every text in
// that language and whole in its place, Qt's own buttons too; English where no translation is.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/window_fixture.h"
#include "window/app/command_line.h"
#include "window/board/disc_view.h"
#include "window/followers/progress_line.h"
#include "window/words/progress_words.h"
#include "window/words/translation.h"

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hanoi4::testing {
namespace {

using namespace std::chrono_literals;

struct Language {
    std::string name;
    QLocale locale;
    // Qt's own buttons of the pause question, without their mnemonics.
    QString ok;
    QString cancel;
    // Words of three letters or more that are written alike in English and in this language.
    QStringList sameWords;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// Every text the window shows a user, by where it shows it.
using Texts = std::map<std::string, QString>;

// Where `text` would stand out of `label` in its font, if anywhere: the label wraps it.
::testing::AssertionResult isWholeIn(const QLabel& label, const QString& text) {
    const QRect needed = label.fontMetrics().boundingRect(
        QRect(0, 0, label.width(), 10000), Qt::TextWordWrap | label.alignment(), text);
    if (needed.width() <= label.width() && needed.height() <= label.height()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text.toStdString() << "\" needs " << needed.width() << "x" << needed.height()
           << " pixels and has " << label.width() << "x" << label.height();
}

// The words of `text` a reader would take for English or for another language: letters only,
// without command-line options, which are the same in every language.
QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![-\\p{L}\\p{N}_])\\p{L}{3,}"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        words << match.captured().toLower();
    }
    return words;
}

// A line of `text` as drawn in `view`'s font and colours, as wide as `place`.
QImage textLine(const QWidget& view, const QRect& place, const QString& text) {
    QImage line(place.size(), QImage::Format_RGB32);
    line.fill(view.palette().color(QPalette::Window));
    QPainter painter(&line);
    painter.setFont(view.font());
    painter.setPen(view.palette().color(QPalette::WindowText));
    painter.drawText(0, view.fontMetrics().ascent(), text);
    return line;
}

class Languages : public WindowTest, public ::testing::WithParamInterface<Language> {
protected:
    // Each test opens the window once the language it needs is installed.
    void SetUp() override { toolkitWarnings().clear(); }

    // Opens the window anew, keeping the warnings seen so far, which TearDown reports.
    void openWindow() {
        const QStringList before = toolkitWarnings();
        form.reset();
        WindowTest::SetUp();
        toolkitWarnings() = before + toolkitWarnings();
    }

    // Opens the window and goes where a user goes: its fields, tooltips, refusals, a run, the
    // board's menus and its picture, Go to move and the pause question; and asks for the help.
    Texts shownTexts();

    QAction* boardAction(const std::function<bool(const QAction&)>& which) const {
        for (QAction* action : board()->actions()) {
            if (which(*action)) {
                return action;
            }
        }
        ADD_FAILURE() << "no such entry in the board's menu";
        return nullptr;
    }

    std::optional<window::Translations> translations;
};

Texts Languages::shownTexts() {
    openWindow();
    Texts texts;
    texts["window title"] = form->windowTitle();
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        texts[name] = child<QLabel>(name)->text();
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        texts[name] = child<QPushButton>(name)->text();
    }
    for (const char* name : {"Surface", "Discs"}) {
        const QWidget* board = child<QWidget>(name);
        texts[std::string(name) + " name"] = board->accessibleName();
        texts[std::string(name) + " description"] = board->accessibleDescription();
    }
    // Reads the board's menu, which is closed after.
    const WhenOpen<QMenu> menuReader(
        [&texts](QMenu& menu) {
            for (int entry = 0; const QAction* action : menu.actions()) {
                if (!action->isSeparator()) {
                    texts["board menu " + std::to_string(entry++)] = action->text();
                }
            }
        },
        Times::First);
    const QPoint at(100, 100);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, board()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(board()->viewport(), &menuEvent);

    for (const char* typed : {"1", "5", "100", "abc", "101", ""}) {
        type(text1(), QString::fromLatin1(typed));
        texts[std::string("Start's tooltip for '") + typed + "'"] = start()->toolTip();
    }
    // The forecast of a run by the fewest-moves method, the last choice of a group in the board's
    // menu; the designed method is chosen back, for it is kept to the next start.
    const QList<QAction*> entries = board()->actions();
    QAction* fewest = *std::find_if(entries.rbegin(), entries.rend(),
                                    [](const QAction* entry) { return entry->actionGroup(); });
    fewest->trigger();
    for (const char* typed : {"1", "100"}) {
        type(text1(), QString::fromLatin1(typed));
        texts[std::string("Start's tooltip for '") + typed + "' by the fewest moves"] =
            start()->toolTip();
    }
    fewest->actionGroup()->actions().front()->trigger();
    const QPoint middle = text2()->rect().center();
    QHelpEvent askTooltip(QEvent::ToolTip, middle, text2()->mapToGlobal(middle));
    QApplication::sendEvent(text2(), &askTooltip);
    // The offscreen platform cannot raise the tooltip's window, and says so.
    toolkitWarnings().removeAll(QStringLiteral("This plugin does not support raise()"));
    // The waits it tells of are measured anew each time, and their units follow their lengths.
    static const QRegularExpression number(QStringLiteral("\\d[\\d.,]*( (ns|\u00b5s|ms|s)\\b)?"));
    texts["delay's tooltip"] = text2()->toolTip().replace(number, QStringLiteral("#"));

    const struct {
        const char* discs;
        const char* delay;
    } refused[] = {{"", "0"}, {"abc", "0"}, {"0", "0"}, {"3", ""}, {"3", "x"}, {"3", "99999"}};
    for (const auto& fields : refused) {
        type(text1(), QString::fromLatin1(fields.discs));
        type(text2(), QString::fromLatin1(fields.delay));
        BoxAnswerer answerer(QMessageBox::Ok);
        QTest::mouseClick(start(), Qt::LeftButton);
        texts[std::string("refusal of '") + fields.discs + "' and '" + fields.delay + "'"] =
            answerer.seen.text;
    }

    type(text1(), QStringLiteral("3"));
    type(text2(), QStringLiteral("0"));
    QTest::mouseClick(pause(), Qt::LeftButton);
    {
        BoxAnswerer answerer(QMessageBox::Ok);
        answerer.onShown = [&texts] {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            texts["pause question's OK"] = box->button(QMessageBox::Ok)->text().remove('&');
            texts["pause question's Cancel"] = box->button(QMessageBox::Cancel)->text().remove('&');
        };
        QTest::mouseClick(start(), Qt::LeftButton);
        texts["pause question"] = answerer.seen.text;
    }
    const QStringList lines = QString::fromStdString(surfaceText()).split('\n');
    EXPECT_EQ(lines.size(), 3 + 2 + 1 + 1) << "the final board, its closing line and the end";
    const QString stepLabel = lines.front().left(lines.front().indexOf(QStringLiteral(" 5 ")));
    texts["step line"] = stepLabel;
    texts["closing line"] = lines[lines.size() - 2];
    // The board's places count characters, however many bytes a language's letters take.
    board()->selectAll();
    EXPECT_EQ(board()->selectionEnd(), board()->text().size());
    EXPECT_EQ(board()->selectedText(), board()->text());
    EXPECT_EQ(board()->characterRect(static_cast<int>(stepLabel.size())).left(),
              board()->fontMetrics().horizontalAdvance(stepLabel));
    board()->setSelection(0, 0);
    const auto* progress = child<QLabel>("Progress");
    texts["progress"] = progress->text();
    texts["progress for readers"] = progress->accessibleName();
    texts["held"] = window::heldText(1234, 65529);
    const std::chrono::seconds left[] = {30s, 30min, 5h, 72h, 24h * 400, 24h * 365 * 6};
    for (const std::chrono::seconds time : left) {
        texts["time left " + std::to_string(time.count())] = window::timeLeftText(time);
    }
    texts["move for readers"] = window::moveSentence(3, 5, {1, 2, 4});

    // The picture draws the same words as the numbers.
    boardAction([](const QAction& action) { return action.isCheckable(); })->trigger();
    auto* picture = child<window::DiscView>("Discs");
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const window::DiscView::Layout parts = picture->layout(3);
    EXPECT_EQ(drawn.copy(parts.stepLine), textLine(*picture, parts.stepLine, stepLabel + "5"));
    EXPECT_EQ(drawn.copy(parts.closingLine),
              textLine(*picture, parts.closingLine, texts["closing line"]));

    // The question, asked again after the refusal, is closed then.
    const WhenOpen<QInputDialog> typer([&texts](QInputDialog& dialog) {
        if (texts.count("go to move") != 0) {
            dialog.reject();
            return;
        }
        texts["go to move"] = dialog.labelText();
        dialog.setTextValue(QStringLiteral("99"));
        dialog.accept();
    });
    BoxAnswerer answerer(QMessageBox::Ok);
    boardAction([](const QAction& action) {
        return action.shortcut() == QKeySequence(Qt::CTRL | Qt::Key_G);
    })->trigger();
    texts["go to a move past the end"] = answerer.seen.text;

    using window::readCommandLine;
    texts["help"] = readCommandLine({QStringLiteral("hanoi4"), QStringLiteral("--help")}).text;
    texts["mistake"] = readCommandLine({QStringLiteral("hanoi4"), QStringLiteral("a.hanoi4"),
                                        QStringLiteral("42")})
                           .text;
    return texts;
}

TEST_P(Languages, TheWindowShowsNoEnglishAndQtsOwnButtonsAreTranslated) {
    const Texts english = shownTexts();
    translations.emplace(GetParam().locale);
    ASSERT_EQ(translations->language().toStdString(), GetParam().name);
    const Texts translated = shownTexts();
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [where, englishText] : english) {
        const QString& text = translated.at(where);
        EXPECT_FALSE(text.isEmpty()) << where;
        QStringList shared;
        for (const QString& word : wordsOf(text)) {
            if (wordsOf(englishText).contains(word) && !GetParam().sameWords.contains(word)) {
                shared << word;
            }
        }
        EXPECT_TRUE(shared.isEmpty())
            << where << ": English words " << shared.join(' ').toStdString() << " in "
            << text.toStdString();
    }
    // The board counts its moves in the progress line's word.
    const QString boardWord = translated.at("step line").section(QLatin1Char(':'), 0, 0).trimmed();
    EXPECT_TRUE(translated.at("progress").startsWith(boardWord + QLatin1Char(' ')))
        << translated.at("progress").toStdString() << " beside " << boardWord.toStdString();
    EXPECT_EQ(translated.at("pause question's OK"), GetParam().ok);
    EXPECT_EQ(translated.at("pause question's Cancel"), GetParam().cancel);
}

// The program's name, hanoi4, is the same in every language, and so is the unit min.
const Language translatedLanguages[] = {
    {"de",
     QLocale(QLocale::German, QLocale::Germany),
     "OK",
     "Abbrechen",
     {"hanoi", "pause", "argument", "name", "text", "version", "min", "animation", "handout",
      // The suffixes of the files the help names, and the words --view takes, typed as they are.
      "png", "svg", "gif", "pdf", "discs", "numbers"}},
    {"fr",
     QLocale(QLocale::French, QLocale::France),
     "OK",
     "Annuler",
     {"hanoi", "pause", "argument", "arguments", "options", "version", "machine", "place",
      "position", "possible", "min", "animation", "png", "svg", "gif", "pdf", "discs", "numbers"}},
    {"es",
     QLocale(QLocale::Spanish, QLocale::Spain),
     "Aceptar",
     "Cancelar",
     {"hanoi", "min", "png", "svg", "gif", "pdf", "discs", "numbers"}},
};

INSTANTIATE_TEST_SUITE_P(Translated, Languages, ::testing::ValuesIn(translatedLanguages), ByName());

// A language added to the build is tested as the others are.
TEST(LanguageList, EveryLanguageTheProgramSpeaksIsTested) {
    QStringList built;
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("hanoi4_*.qm")})) {
        built << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    }
    built.sort();
    QStringList tested = {QStringLiteral("en")};
    for (const Language& language : translatedLanguages) {
        tested << QString::fromStdString(language.name);
    }
    tested.sort();
    EXPECT_EQ(built, tested);
}

class Fits : public Languages {};

// The captions are measured by FocusTest.EveryCaptionFitsItsControl, run in every language.
TEST_P(Fits, TheProgressLinesLongestTextsAreWhole) {
    translations.emplace(GetParam().locale);
    openWindow();
    // The largest counts, held and with every unit of the time left.
    const auto* progress = child<QLabel>("Progress");
    constexpr std::int64_t last = 68'719'476'729;
    EXPECT_TRUE(isWholeIn(*progress, window::heldText(last - 1, last)));
    const std::chrono::seconds lefts[] = {59s, 59min, 47h, 364 * 24h, 9999 * 365 * 24h};
    for (const std::chrono::seconds left : lefts) {
        EXPECT_TRUE(isWholeIn(*progress, window::progressText(last - 1, last, left)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, Fits,
    ::testing::Values(Language{"en", QLocale(QLocale::English, QLocale::UnitedStates), {}, {}, {}},
                      Language{"de", QLocale(QLocale::German, QLocale::Germany), {}, {}, {}},
                      Language{"fr", QLocale(QLocale::French, QLocale::France), {}, {}, {}},
                      Language{"es", QLocale(QLocale::Spanish, QLocale::Spain), {}, {}, {}}),
    ByName());

class Missing : public Languages {};

TEST_P(Missing, ALanguageWithoutTranslationGetsTheEnglishWindow) {
    const Texts english = shownTexts();
    translations.emplace(GetParam().locale);
    EXPECT_EQ(translations->language(), "en");
    // Qt's own texts stay English too, even where Qt has them in that language.
    EXPECT_EQ(shownTexts(), english);
    // English has its plural forms from a translation too.
    EXPECT_EQ(english.at("Start's tooltip for '1'"), "1 disc: 1 move (fewest possible: 1)");
}

INSTANTIATE_TEST_SUITE_P(
    Untranslated, Missing,
    ::testing::Values(Language{"italian", QLocale(QLocale::Italian, QLocale::Italy), {}, {}, {}},
                      Language{"no_language", QLocale::c(), {}, {}, {}}),
    ByName());

// How a user of a language sees the 6,291,449 moves of 60 discs written, with the locale LC_ALL
// names; and that Go to move takes the number back as written.
struct Written {
    std::string name;
    // The program's language, from a locale of it; none for the untranslated program.
    std::optional<QLocale> language;
    const char* lcAll;
    QString last;
};

void PrintTo(const Written& written, std::ostream* out) {
    *out << written.name;
}

// Sets an environment variable for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~EnvironmentVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class Numbers : public WindowTest, public ::testing::WithParamInterface<Written> {
protected:
    // The language is installed before the window opens, as the program does.
    void SetUp() override {
        if (GetParam().language) {
            translations.emplace(*GetParam().language);
        }
        WindowTest::SetUp();
    }

    QAction* boardAction(const QKeySequence& key) const {
        for (QAction* action : board()->actions()) {
            if (action->shortcut() == key) {
                return action;
            }
        }
        ADD_FAILURE() << "no entry for " << key.toString().toStdString();
        return nullptr;
    }

    // Types `typed` into Go to move; returns the question's text.
    QString goTo(const QString& typed) {
        QString question;
        const WhenOpen<QInputDialog> typer(
            [&](QInputDialog& dialog) {
                question = dialog.labelText();
                dialog.setTextValue(typed);
                dialog.accept();
            },
            Times::First);
        boardAction(QKeySequence(Qt::CTRL | Qt::Key_G))->trigger();
        return question;
    }

    EnvironmentVariable lcAll{"LC_ALL", GetParam().lcAll};
    std::optional<window::Translations> translations;
};

TEST_P(Numbers, AreWrittenInTheLanguagesWayAndGoToMoveTakesThemBack) {
    const QString last = GetParam().last;
    type(text1(), QStringLiteral("60"));
    EXPECT_TRUE(start()->toolTip().contains(last)) << start()->toolTip().toStdString();
    type(text2(), QStringLiteral("0"));
    atNextPump([this] { boardAction(QKeySequence(Qt::Key_Space))->trigger(); });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
    EXPECT_TRUE(child<QLabel>("Progress")->text().contains(last))
        << child<QLabel>("Progress")->text().toStdString();

    BoxAnswerer answerer(QMessageBox::Ok);
    EXPECT_TRUE(goTo(last).contains(last));
    EXPECT_EQ(form->run().model().position().steps, 6'291'449);
    goTo(QStringLiteral("750"));
    EXPECT_EQ(form->run().model().position().steps, 750);
    goTo(QStringLiteral("6291449"));
    EXPECT_EQ(form->run().model().position().steps, 6'291'449);
    EXPECT_EQ(answerer.seen.boxes, 0) << answerer.seen.text.toStdString();
}

// Where LC_ALL names a locale of the program's language, its numbers are that locale's; where it
// names none, or another language's, they are the language's usual ones.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, Numbers,
    ::testing::Values(
        Written{"english_in_c", std::nullopt, "C.UTF-8", QStringLiteral("6,291,449")},
        Written{"english_in_german", std::nullopt, "de_DE.UTF-8", QStringLiteral("6,291,449")},
        Written{"english_in_india", std::nullopt, "en_IN.UTF-8", QStringLiteral("62,91,449")},
        Written{"german_in_c", QLocale(QLocale::German), "C.UTF-8", QStringLiteral("6.291.449")},
        Written{"german_in_english", QLocale(QLocale::German), "en_US.UTF-8",
                QStringLiteral("6.291.449")},
        Written{"german_in_switzerland", QLocale(QLocale::German), "de_CH.UTF-8",
                QStringLiteral("6’291’449")},
        Written{"french_in_c", QLocale(QLocale::French), "C.UTF-8", QStringLiteral("6 291 449")},
        Written{"spanish_in_c", QLocale(QLocale::Spanish), "C.UTF-8", QStringLiteral("6.291.449")},
        Written{"spanish_in_spain", QLocale(QLocale::Spanish), "es_ES.UTF-8",
                QStringLiteral("6.291.449")},
        Written{"spanish_in_mexico", QLocale(QLocale::Spanish), "es_MX.UTF-8",
                QStringLiteral("6,291,449")}),
    ByName());

// The Go to move box bears the window's title, which is longer in French than the box's own
// contents are wide: the box is made wide enough for the whole title as window managers draw it,
// beside the title bar's icon and buttons.
class FrenchGoToMove : public WindowTest {
protected:
    void SetUp() override {
        translations.emplace(QLocale(QLocale::French));
        WindowTest::SetUp();
    }

    std::optional<window::Translations> translations;
};

TEST_F(FrenchGoToMove, TheBoxIsWideEnoughForItsTitle) {
    type(text1(), QStringLiteral("5"));
    type(text2(), QStringLiteral("0"));
    const auto key = [this](const QKeySequence& keys) -> QAction* {
        for (QAction* action : board()->actions()) {
            if (action->shortcut() == keys) {
                return action;
            }
        }
        return nullptr;
    };
    atNextPump([&key] { key(QKeySequence(Qt::Key_Space))->trigger(); });
    QTest::mouseClick(start(), Qt::LeftButton);
    ASSERT_EQ(form->run().model().phase(), window::BoardModel::Phase::Held);
    QString title;
    int width = 0;
    int needed = 0;
    const WhenOpen<QInputDialog> reader(
        [&](QInputDialog& box) {
            title = box.windowTitle();
            width = box.width();
            // The title as window managers draw it, bold and up to a quarter larger than the
            // controls' text, beside an icon and three buttons at least one and a half lines wide.
            QFont font = QApplication::font("QMdiSubWindowTitleBar");
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.25);
            const QFontMetrics bar(font);
            needed = bar.horizontalAdvance(title) + 4 * (bar.height() * 3 / 2);
            box.reject();
        },
        Times::First);
    key(QKeySequence(Qt::CTRL | Qt::Key_G))->trigger();
    EXPECT_EQ(title, form->windowTitle());
    EXPECT_TRUE(title.contains(QStringLiteral("Hano\u00ef"))) << title.toStdString();
    EXPECT_GE(width, needed) << title.toStdString();
}

}  // namespace
}  // namespace hanoi4::testing
