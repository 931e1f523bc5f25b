// The desktop's preferred looks, read from the settings portal without waiting for it.
#include "window/look/desktop_settings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace hanoi4::window {
namespace {

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");
const QString gnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeAnimations = QStringLiteral("enable-animations");
const QString kdeGlobals = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeAnimationSpeed = QStringLiteral("AnimationDurationFactor");

// Read answers a value wrapped in one variant more than the value itself, as older portals did;
// both are taken.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

const QString DesktopSettings::service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopSettings::path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString DesktopSettings::interface = QStringLiteral("org.freedesktop.portal.Settings");

DesktopSettings::DesktopSettings(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {
    if (!bus_.isConnected()) {
        return;
    }
    // From whichever connection offers the portal now, as it may start after the window.
    bus_.connect(QString(), path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QDBusMessage)));
    ask(appearance, colorScheme);
    ask(gnomeInterface, gnomeAnimations);
    ask(kdeGlobals, kdeAnimationSpeed);
}

void DesktopSettings::ask(const QString& group, const QString& key) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    // No portal, or none that knows the key, answers with an error, which leaves it unknown.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* answered) {
                const QDBusPendingReply<QDBusVariant> reply = *answered;
                if (!reply.isError()) {
                    take(group, key, reply.value().variant());
                }
                answered->deleteLater();
            });
}

void DesktopSettings::settingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() == 3) {
        take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
    }
}

void DesktopSettings::take(const QString& group, const QString& key, const QVariant& value) {
    const QVariant plain = unwrapped(value);
    bool ok = false;
    if (group == appearance && key == colorScheme) {
        // 1 asks for dark, 2 for light, 0 says nothing.
        const uint scheme = plain.toUInt(&ok);
        const bool dark = ok && scheme == 1;
        if (ok && prefersDark_ != dark) {
            prefersDark_ = dark;
            emit prefersDarkChanged(dark);
        }
        return;
    }
    std::optional<bool> reduced;
    if (group == gnomeInterface && key == gnomeAnimations && plain.userType() == QMetaType::Bool) {
        reduced = !plain.toBool();
    } else if (group == kdeGlobals && key == kdeAnimationSpeed) {
        const double factor = plain.toDouble(&ok);
        if (ok) {
            reduced = factor <= 0.0;
        }
    }
    if (reduced && reducedMotion_ != reduced) {
        reducedMotion_ = reduced;
        emit reducedMotionChanged(*reduced);
    }
}

}  // namespace hanoi4::window
