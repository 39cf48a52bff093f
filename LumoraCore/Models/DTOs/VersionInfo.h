#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include <QString>

namespace Lumora {

// A release of the application that the engine's updater offers.
struct VersionInfo {
    LMC::DistributionChannel channel{};
    QString tag;
    quint64 buildVersion = 0;
    QString downloadUrl;
    QString checksum;
    QString minOsVersion;
    QString minAppVersion;
};

} // namespace Lumora
