#include "window/choices/choices.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QLatin1String>
#include <QScreen>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace hanoi4::window {
namespace {

// Both the program and a user who edits the file by hand read these names.
const QString viewKey = QStringLiteral("board/view");
const QString methodKey = QStringLiteral("board/method");
const QString soundKey = QStringLiteral("board/sound");
const QString zoomKey = QStringLiteral("board/zoom");
const QString methodPaneKey = QStringLiteral("board/method-pane");
const QString highlightDiscsKey = QStringLiteral("board/highlight-discs");
const QString highlightNumbersKey = QStringLiteral("board/highlight-numbers");
const QString coloursKey = QStringLiteral("look/colours");
const QString reduceMotionKey = QStringLiteral("look/reduce-motion");
const QString widthKey = QStringLiteral("window/width");
const QString heightKey = QStringLiteral("window/height");
const QString xKey = QStringLiteral("window/x");
const QString yKey = QStringLiteral("window/y");
const QString maximizedKey = QStringLiteral("window/maximized");

template <class Value>
struct Name {
    Value value;
    QLatin1String text;
};

constexpr std::array viewNames{
    Name<BoardView>{BoardView::Numbers, QLatin1String("numbers")},
    Name<BoardView>{BoardView::Discs, QLatin1String("discs")},
};
constexpr std::array methodNames{
    Name<engine::Method>{engine::Method::SplitOfThree, QLatin1String("split-of-three")},
    Name<engine::Method>{engine::Method::FewestMoves, QLatin1String("fewest-moves")},
};
constexpr std::array colourNames{
    Name<Colours>{Colours::Standard, QLatin1String("standard")},
    Name<Colours>{Colours::Dark, QLatin1String("dark")},
    Name<Colours>{Colours::HighContrast, QLatin1String("high-contrast")},
    Name<Colours>{Colours::Desktop, QLatin1String("desktop")},
};
constexpr std::array switchNames{
    Name<bool>{true, QLatin1String("true")},
    Name<bool>{false, QLatin1String("false")},
};

// Far beyond any screen, and small enough that a place plus a size cannot overflow an int.
constexpr int largestCoordinate = 1 << 20;
// A window can be dragged back while this much of its top edge, where the title bar is, shows.
constexpr int titleStrip = 32;
constexpr QSize grip{48, 16};

// Qt's own INI codec reads a value written as @Variant(…) of a type it cannot load as nothing,
// with a warning, and writes it back as @Invalid() at the next change of any other key. This codec
// keeps every value as the text the file holds, so what the program does not understand stays as
// it was; it reads the files Qt's codec wrote, and Qt's codec reads what it writes.
bool readConf(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    // A line that is neither a [section] nor a key = value, or holds what no text editor writes,
    // as in a damaged file, is passed over, and so left out when the file is written again.
    for (const QByteArray& bytes : device.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        const bool damaged = std::any_of(line.begin(), line.end(), [](QChar c) {
            return (!c.isPrint() && c != QLatin1Char('\t')) || c == QChar::ReplacementCharacter;
        });
        if (damaged || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        if (equals < 0 || key.isEmpty()) {
            continue;
        }
        // Keys outside any section, or in [General], are Qt's top-level keys.
        const bool topLevel = section.isEmpty() || section == QLatin1String("General");
        map.insert(topLevel ? key : section + QLatin1Char('/') + key,
                   line.sliced(equals + 1).trimmed());
    }
    return true;
}

bool writeConf(QIODevice& device, const QSettings::SettingsMap& map) {
    // The map is in the keys' order, which keeps each section's keys together; top-level keys,
    // which have no slash, go first under [General], as Qt writes them.
    QString text;
    QString section;
    bool first = true;
    const auto sectionOf = [](const QString& key) {
        const qsizetype slash = key.indexOf(QLatin1Char('/'));
        return slash < 0 ? QStringLiteral("General") : key.left(slash);
    };
    std::vector<QString> keys(map.keyBegin(), map.keyEnd());
    std::stable_partition(keys.begin(), keys.end(),
                          [](const QString& key) { return !key.contains(QLatin1Char('/')); });
    for (const QString& key : keys) {
        const QString keySection = sectionOf(key);
        if (first || keySection != section) {
            text += (first ? QString() : QStringLiteral("\n")) + QLatin1Char('[') + keySection +
                    QStringLiteral("]\n");
            section = keySection;
            first = false;
        }
        const QString name = key.contains(QLatin1Char('/')) ? key.sliced(section.size() + 1) : key;
        text += name + QLatin1Char('=') + map.value(key).toString() + QLatin1Char('\n');
    }
    return device.write(text.toUtf8()) >= 0;
}

QSettings::Format confFormat() {
    // Registered once: each call would add a format of its own.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readConf, writeConf);
    return format;
}

// The value's text, or none when the key is missing or holds something other than text.
std::optional<QString> textAt(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

template <class Value, std::size_t count>
std::optional<Value> namedAt(const QSettings& settings, const QString& key,
                             const std::array<Name<Value>, count>& names) {
    const std::optional<QString> text = textAt(settings, key);
    if (!text) {
        return std::nullopt;
    }
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const Name<Value>& name) { return *text == name.text; });
    if (found == names.end()) {
        return std::nullopt;
    }
    return found->value;
}

template <class Value, std::size_t count>
QString nameOf(Value value, const std::array<Name<Value>, count>& names) {
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const Name<Value>& name) { return name.value == value; });
    return found == names.end() ? QString() : QString(found->text);
}

// A whole number within ±largestCoordinate, or none.
std::optional<int> integerAt(const QSettings& settings, const QString& key) {
    const std::optional<QString> text = textAt(settings, key);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = text->toInt(&ok);
    if (!ok || number < -largestCoordinate || number > largestCoordinate) {
        return std::nullopt;
    }
    return number;
}

bool fits(QSize size, QSize minimumSize, const QList<QRect>& screens) {
    if (size.width() < minimumSize.width() || size.height() < minimumSize.height() ||
        size.width() <= 0 || size.height() <= 0) {
        return false;
    }
    // A window may span screens, but never be larger than all of them together.
    QRect all;
    for (const QRect& screen : screens) {
        all |= screen;
    }
    return screens.isEmpty() || (size.width() <= all.width() && size.height() <= all.height());
}

bool reachable(QPoint place, QSize size, const QList<QRect>& screens) {
    const QRect top(place, QSize(size.width(), titleStrip));
    const QSize least = grip.boundedTo(QSize(size.width(), titleStrip));
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        const QRect shown = top & screen;
        return shown.width() >= least.width() && shown.height() >= least.height();
    });
}

}  // namespace

Desktop Desktop::current() {
    Desktop desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop.screens.append(screen->availableGeometry());
    }
    desktop.placesWindows = programPlacesWindows(QGuiApplication::platformName());
    return desktop;
}

bool programPlacesWindows(QStringView platformName) {
    return !platformName.startsWith(QLatin1String("wayland"));
}

std::unique_ptr<QSettings> openSettings() {
    // An INI file named .conf, where desktops keep such files, as Qt's native format on Linux.
    auto settings = std::make_unique<QSettings>(confFormat(), QSettings::UserScope,
                                                QStringLiteral("hanoi4"), QStringLiteral("hanoi4"));
    // Qt would also read ~/.config/hanoi4.conf and the files in /etc/xdg, which deleting the
    // user's file would not reset.
    settings->setFallbacksEnabled(false);
    return settings;
}

std::unique_ptr<QSettings> openSettings(const QString& fileName) {
    return std::make_unique<QSettings>(fileName, confFormat());
}

Choices loadChoices(const QSettings& settings, const Desktop& desktop, QSize minimumSize) {
    Choices choices;
    choices.view = namedAt(settings, viewKey, viewNames).value_or(choices.view);
    choices.method = namedAt(settings, methodKey, methodNames).value_or(choices.method);
    choices.sound = namedAt(settings, soundKey, switchNames).value_or(choices.sound);
    choices.methodPane = namedAt(settings, methodPaneKey, switchNames).value_or(choices.methodPane);
    choices.highlightDiscs =
        namedAt(settings, highlightDiscsKey, switchNames).value_or(choices.highlightDiscs);
    choices.highlightNumbers =
        namedAt(settings, highlightNumbersKey, switchNames).value_or(choices.highlightNumbers);
    choices.colours = namedAt(settings, coloursKey, colourNames).value_or(choices.colours);
    choices.reduceMotion = namedAt(settings, reduceMotionKey, switchNames);
    if (const auto zoom = integerAt(settings, zoomKey);
        zoom && *zoom >= minZoom && *zoom <= maxZoom) {
        choices.zoom = *zoom;
    }
    const auto width = integerAt(settings, widthKey);
    const auto height = integerAt(settings, heightKey);
    if (width && height && fits(QSize(*width, *height), minimumSize, desktop.screens)) {
        choices.size = QSize(*width, *height);
    }
    const auto x = integerAt(settings, xKey);
    const auto y = integerAt(settings, yKey);
    if (desktop.placesWindows && x && y &&
        reachable(QPoint(*x, *y), choices.size, desktop.screens)) {
        choices.position = QPoint(*x, *y);
    }
    choices.maximized = namedAt(settings, maximizedKey, switchNames).value_or(choices.maximized);
    return choices;
}

Saved saveChoices(QSettings& settings, const Choices& before, const Choices& now,
                  bool placesWindows) {
    bool changed = false;
    // Numbers go in as text too: QSettings hands back what it holds in memory as it was given, and
    // the reader takes text alone, as the file holds it.
    const auto put = [&](const QString& key, const QString& value) {
        settings.setValue(key, value);
        changed = true;
    };
    const auto putNumber = [&](const QString& key, int value) { put(key, QString::number(value)); };
    if (now.view != before.view) {
        put(viewKey, nameOf(now.view, viewNames));
    }
    if (now.method != before.method) {
        put(methodKey, nameOf(now.method, methodNames));
    }
    const struct {
        const QString& key;
        bool before;
        bool now;
    } switches[] = {
        {soundKey, before.sound, now.sound},
        {methodPaneKey, before.methodPane, now.methodPane},
        {highlightDiscsKey, before.highlightDiscs, now.highlightDiscs},
        {highlightNumbersKey, before.highlightNumbers, now.highlightNumbers},
    };
    for (const auto& choice : switches) {
        if (choice.now != choice.before) {
            put(choice.key, nameOf(choice.now, switchNames));
        }
    }
    if (now.zoom != before.zoom) {
        putNumber(zoomKey, now.zoom);
    }
    if (now.colours != before.colours) {
        put(coloursKey, nameOf(now.colours, colourNames));
    }
    if (now.reduceMotion != before.reduceMotion) {
        if (now.reduceMotion) {
            put(reduceMotionKey, nameOf(*now.reduceMotion, switchNames));
        } else {
            settings.remove(reduceMotionKey);
            changed = true;
        }
    }
    if (now.size != before.size) {
        putNumber(widthKey, now.size.width());
        putNumber(heightKey, now.size.height());
    }
    if (now.maximized != before.maximized) {
        put(maximizedKey, nameOf(now.maximized, switchNames));
    }
    if (placesWindows && now.position != before.position) {
        if (now.position) {
            putNumber(xKey, now.position->x());
            putNumber(yKey, now.position->y());
        } else {
            settings.remove(xKey);
            settings.remove(yKey);
            changed = true;
        }
    }
    if (!changed) {
        return Saved::NothingChanged;
    }
    settings.sync();
    return settings.status() == QSettings::AccessError ? Saved::NotWritten : Saved::Written;
}

Choices withWindow(Choices choices, const WindowGeometry& placed, const WindowGeometry& now) {
    if (now.maximized != placed.maximized) {
        choices.maximized = now.maximized;
    }
    if (now.normal.size() != placed.normal.size()) {
        choices.size = now.normal.size();
    }
    if (now.normal.topLeft() != placed.normal.topLeft()) {
        const WindowGeometry& framed = now.maximized && !placed.maximized ? placed : now;
        choices.position = now.normal.topLeft() - (framed.inside.topLeft() - framed.frame);
    }
    return choices;
}

RememberedChoices::RememberedChoices(std::unique_ptr<QSettings> settings, const Desktop& desktop,
                                     QSize minimumSize)
    : settings_(std::move(settings)),
      placesWindows_(desktop.placesWindows),
      last_(loadChoices(*settings_, desktop, minimumSize)) {}

Saved RememberedChoices::remember(const Choices& now) {
    const Saved saved = saveChoices(*settings_, last_, now, placesWindows_);
    if (saved != Saved::NotWritten) {
        last_ = now;
    }
    return saved;
}

QString RememberedChoices::fileName() const {
    return settings_->fileName();
}

// Defined here, where the settings' type is complete.
RememberedChoices::~RememberedChoices() = default;

}  // namespace hanoi4::window
