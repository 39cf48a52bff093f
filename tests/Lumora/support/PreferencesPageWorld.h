#pragma once

#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "support/PreferencesWindowServices.h"

#include <QStringList>

#include <functional>

namespace LumoraTest {

// A preferences page's world: the window's fakes and one repository over their settings cache.
struct PreferencesPageWorld {
    PreferencesPageWorld();

    // The engine holds the defaults changed by `change`; the repository has read them.
    void storeSettings(const std::function<void(Lumora::UIParametersInfo &)> &change);
    // What the engine was sent, as display values.
    std::vector<Lumora::UIParametersInfo> writes();
    // The recorded usage events: "category/name" or "category/name=value".
    QStringList events() const;

    PreferencesWindowServices services;
    Lumora::PreferencesRepository repository{services.container()};
};

} // namespace LumoraTest
