#pragma once

#include "LumoraCore/Constants/ServiceHosts.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QTemporaryDir>

namespace LumoraTest {

// The settings kept in a file of a temporary folder, and the service hosts read from them; the
// records that put them in a test container in place of the user's own file.
struct TemporarySettings {
    TemporarySettings();
    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    void registerIn(QuorvantixDI::SimpleResolver &container) const;

    QTemporaryDir folder;
    std::shared_ptr<Platform::UserDefaults> defaults =
        std::make_shared<Platform::UserDefaults>(folder.filePath(QStringLiteral("Lumora.conf")));
    std::shared_ptr<Platform::Settings> settings = std::make_shared<Platform::UserDefaultsSettings>(defaults);
    std::shared_ptr<Lumora::ServiceHosts> hosts = std::make_shared<Lumora::SettingsServiceHosts>(settings);
};

} // namespace LumoraTest
