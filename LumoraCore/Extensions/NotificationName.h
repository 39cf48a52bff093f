#pragma once

#include <QString>

namespace Lumora {

// The name of an application-wide notification posted on the NotificationHub.
class NotificationName {
public:
    explicit NotificationName(QString rawValue) : m_rawValue(std::move(rawValue)) {}

    // Posted when the engine asks to show the main window.
    static const NotificationName &bringAllWindowsToFront();
    // Posted when the engine asks to show the preferences.
    static const NotificationName &bringSettingsToFront();

    const QString &rawValue() const { return m_rawValue; }

    bool operator==(const NotificationName &) const = default;

private:
    QString m_rawValue;
};

} // namespace Lumora
