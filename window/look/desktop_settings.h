#pragma once
// What the desktop says of the looks it prefers, read from the freedesktop settings portal: its
// light or dark preference, and whether it asks programs for less motion (GNOME's
// enable-animations, KDE's animation speed). Each is unknown until the portal has answered, and
// stays unknown where there is no portal or it does not say. Event thread only.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace hanoi4::window {

class DesktopSettings final : public QObject {
    Q_OBJECT

public:
    // Asks the portal on `bus` at once, without waiting for the answer, and follows its changes.
    explicit DesktopSettings(const QDBusConnection& bus, QObject* parent = nullptr);

    [[nodiscard]] std::optional<bool> prefersDark() const noexcept { return prefersDark_; }
    [[nodiscard]] std::optional<bool> reducedMotion() const noexcept { return reducedMotion_; }

    // The portal's service, object and interface, which a test's stand-in offers.
    static const QString service;
    static const QString path;
    static const QString interface;

signals:
    void prefersDarkChanged(bool dark);
    void reducedMotionChanged(bool reduced);

private slots:
    // The portal's SettingChanged: a group, a key, and the value in a variant.
    void settingChanged(const QDBusMessage& message);

private:
    void ask(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    std::optional<bool> prefersDark_;
    std::optional<bool> reducedMotion_;
};

}  // namespace hanoi4::window
