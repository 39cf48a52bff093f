#pragma once

#include "Platform/Settings/Settings.h"

#include <memory>

namespace Platform {

class UserDefaults;

// The settings kept in a UserDefaults store: typed keys with its type tags, configuration keys
// as the text put there by hand (or a tagged text written through here).
class UserDefaultsSettings final : public Settings {
    Q_OBJECT
public:
    explicit UserDefaultsSettings(std::shared_ptr<UserDefaults> defaults, QObject *parent = nullptr);

protected:
    QVariant storedValue(const QString &name, SettingsStorage storage) const override;
    void storeValue(const QString &name, const QVariant &value) override;

private:
    std::shared_ptr<UserDefaults> m_defaults;
};

} // namespace Platform
