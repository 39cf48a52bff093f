#pragma once

#include "LumoraResources/Symbols/LocalizableEntry.h"

#include <QString>

namespace Lumora {

// Where the English web addresses of the texts point: one host name per service.
class LinkHostConfiguration {
public:
    virtual ~LinkHostConfiguration() = default;

    virtual QString host(LinkHost service) const = 0;
};

} // namespace Lumora
