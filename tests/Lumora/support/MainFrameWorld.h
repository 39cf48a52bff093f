#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"

#include <QStringList>

namespace LumoraTest {

// The main window's content services with what its frame adds: the sidebar's notification
// presenter on the virtual clock, English texts for building contexts, and the usage events as
// "category/name".
struct MainFrameWorld : MainContentServices {
    MainFrameWorld()
    {
        container().store(QuorvantixDI::Factory::of<Lumora::SidebarNotificationPresenting>(
            [n = notifications](const auto &, auto &) { return n; }));
    }

    QStringList events() const
    {
        QStringList names;
        for (const auto &event : tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }

    EnglishTexts english;
    std::shared_ptr<Lumora::SidebarNotificationPresenter> notifications =
        std::make_shared<Lumora::SidebarNotificationPresenter>(clock);
};

} // namespace LumoraTest
