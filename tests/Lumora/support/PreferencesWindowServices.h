#pragma once

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIParametersInfo.h"
#include "support/MainContentServices.h"

namespace LumoraTest {

// What the preferences window resolves, as fakes: the main content's services with the
// preferences router, the settings cache to read and write through (holding the defaults), and
// an engine that answers every list the window loads with an empty one.
struct PreferencesWindowServices : MainContentServices {
    PreferencesWindowServices()
    {
        using QuorvantixDI::Factory;
        container().store(Factory::of<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(
            [r = preferencesRouter](const auto &, auto &) { return r; }));
        container().store(
            Factory::of<Lumora::SettingsCaching>([s = settingsCache](const auto &, auto &) { return s; }));
        settingsCache->store(Lumora::UIParametersInfo().copyToParametersInfo({}, container()));
        engine->replyParams(Lumora::RequestNum::EXCLTEMPL_GETLIST, R"({"exclusionTemplateList":[]})");
        engine->replyParams(Lumora::RequestNum::EXCLAPP_GETLIST, R"({"applicationList":[]})");
        engine->replyParams(Lumora::RequestNum::USER_AVAILABLEDRIVES, R"({"driveAvailableInfoList":[]})");
    }

    std::shared_ptr<Lumora::ViewRouter<Lumora::PreferencesViewTab>> preferencesRouter =
        std::make_shared<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(Lumora::PreferencesViewTab::general);
};

} // namespace LumoraTest
