// The window's colour schemes and the contrast between colours.
#include "window/look/colour_scheme.h"

#include <algorithm>
#include <cmath>

namespace hanoi4::window {
namespace {

// The classic desktop blue stands in for the desktop colour, which Qt does not offer, with white
// text on it; the system's own colours stay for the fields and buttons.
ColourScheme makeStandard() {
    ColourScheme s;
    s.name = Colours::Standard;
    s.background = QColor(0x3A, 0x6E, 0xA5);
    s.text = QColor(0xFF, 0xFF, 0xFF);
    // The desktop blue and white swapped: 5.3:1 either way.
    s.selection = QColor(0xFF, 0xFF, 0xFF);
    s.selectedText = QColor(0x3A, 0x6E, 0xA5);
    s.rods = QColor(0xE0, 0xE0, 0xE0);
    // Yellow, which neither the background nor the white text is.
    s.lastMove = QColor(0xFF, 0xD4, 0x00);
    s.marks = QColor(0x00, 0x00, 0x00);
    s.pickFill = QColor(0xFF, 0xFF, 0xFF);
    // Black reads at 3.95:1 on the blue and at least 4.1:1 on every disc.
    s.discEdge = QColor(0x00, 0x00, 0x00);
    s.focus = QColor(0x00, 0x00, 0x00);
    return s;
}

// Light text on near black, for a dim room: the discs darker and more saturated, so that their
// white outlines stand out against them.
ColourScheme makeDark() {
    ColourScheme s;
    s.name = Colours::Dark;
    s.background = QColor(0x12, 0x12, 0x12);
    s.text = QColor(0xE8, 0xE8, 0xE8);
    s.selection = QColor(0xE8, 0xE8, 0xE8);
    s.selectedText = QColor(0x12, 0x12, 0x12);
    s.field = QColor(0x1E, 0x1E, 0x1E);
    s.fieldText = QColor(0xE8, 0xE8, 0xE8);
    s.button = QColor(0x2A, 0x2A, 0x2A);
    s.buttonText = QColor(0xE8, 0xE8, 0xE8);
    s.rods = QColor(0x8A, 0x8A, 0x8A);
    s.lastMove = QColor(0xFF, 0xD4, 0x00);
    s.marks = QColor(0xFF, 0xFF, 0xFF);
    s.pickFill = QColor(0xFF, 0xFF, 0xFF);
    s.discEdge = QColor(0xFF, 0xFF, 0xFF);
    s.focus = QColor(0xFF, 0xFF, 0xFF);
    s.discSaturation = 0.8F;
    s.oddValue = 0.55F;
    s.evenValue = 0.45F;
    return s;
}

// White on black, with yellow marks and thicker outlines, for a projector or for weak sight.
ColourScheme makeHighContrast() {
    ColourScheme s = makeDark();
    s.name = Colours::HighContrast;
    s.background = QColor(0x00, 0x00, 0x00);
    s.text = QColor(0xFF, 0xFF, 0xFF);
    s.selection = QColor(0xFF, 0xFF, 0xFF);
    s.selectedText = QColor(0x00, 0x00, 0x00);
    s.field = QColor(0x00, 0x00, 0x00);
    s.fieldText = QColor(0xFF, 0xFF, 0xFF);
    s.button = QColor(0x00, 0x00, 0x00);
    s.buttonText = QColor(0xFF, 0xFF, 0xFF);
    s.rods = QColor(0x80, 0x80, 0x80);
    s.lastMove = QColor(0xFF, 0xFF, 0x00);
    s.marks = QColor(0xFF, 0xFF, 0x00);
    s.pickFill = QColor(0xFF, 0xFF, 0x00);
    s.focus = QColor(0xFF, 0xFF, 0x00);
    s.edgeWidth = 2;
    return s;
}

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

const ColourScheme& colourScheme(Colours shown, bool desktopPrefersDark) {
    static const ColourScheme standard = makeStandard();
    static const ColourScheme dark = makeDark();
    static const ColourScheme highContrast = makeHighContrast();
    switch (shown) {
        case Colours::Dark:
            return dark;
        case Colours::HighContrast:
            return highContrast;
        case Colours::Desktop:
            return desktopPrefersDark ? dark : standard;
        case Colours::Standard:
            break;
    }
    return standard;
}

QColor discColour(const ColourScheme& scheme, int size) {
    // Stepping round the colour wheel by the golden share never lands two sizes on one hue,
    // and the band leaves out the standard background's blues.
    constexpr double goldenShare = 0.3819660112501051;
    constexpr double band = 300.0;
    constexpr double bandStart = 250.0;
    const double hue = std::fmod(bandStart + std::fmod(size * goldenShare * band, band), 360.0);
    // Odd and even sizes also differ in lightness, in case two hues come close.
    const float value = size % 2 == 1 ? scheme.oddValue : scheme.evenValue;
    return QColor::fromHsvF(static_cast<float>(hue / 360.0), scheme.discSaturation, value);
}

std::array<QColor, engine::gridSize> discColours(const ColourScheme& scheme) {
    std::array<QColor, engine::gridSize> all;
    for (int size = 1; size <= engine::maxDiscs; ++size) {
        all[static_cast<std::size_t>(size)] = discColour(scheme, size).toRgb();
    }
    return all;
}

QPalette schemePalette(const ColourScheme& scheme, QPalette base) {
    const auto set = [&base](QPalette::ColorRole role, const QColor& colour) {
        if (colour.isValid()) {
            base.setColor(QPalette::Active, role, colour);
            base.setColor(QPalette::Inactive, role, colour);
        }
    };
    set(QPalette::Window, scheme.background);
    set(QPalette::WindowText, scheme.text);
    set(QPalette::Highlight, scheme.selection);
    set(QPalette::HighlightedText, scheme.selectedText);
    set(QPalette::Base, scheme.field);
    set(QPalette::AlternateBase, scheme.field);
    set(QPalette::Text, scheme.fieldText);
    set(QPalette::PlaceholderText, scheme.fieldText);
    set(QPalette::Button, scheme.button);
    set(QPalette::ButtonText, scheme.buttonText);
    set(QPalette::ToolTipBase, scheme.field);
    set(QPalette::ToolTipText, scheme.fieldText);
    if (scheme.button.isValid()) {
        // The bevels the style draws round buttons and fields, from these, stay visible.
        set(QPalette::Light, scheme.buttonText);
        set(QPalette::Midlight, scheme.rods);
        set(QPalette::Mid, scheme.rods);
        set(QPalette::Dark, scheme.rods);
        set(QPalette::Shadow, scheme.background);
        // Disabled text dims, but still reads against its background.
        base.setColor(QPalette::Disabled, QPalette::Window, scheme.background);
        base.setColor(QPalette::Disabled, QPalette::Base, scheme.field);
        base.setColor(QPalette::Disabled, QPalette::Button, scheme.button);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            base.setColor(QPalette::Disabled, role, scheme.rods);
        }
    }
    return base;
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& one, const QColor& other) {
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace hanoi4::window
