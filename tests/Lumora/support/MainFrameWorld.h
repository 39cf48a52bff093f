#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"

#include <QStringList>

namespace LumoraTest {

// One user (1) with one account (10) and one drive, "Family" (40), holding synchronisation 5.
FakeSynchroCache::Users familyDriveUsers();

// The main window's content services with what its frame adds: the sidebar's notification
// presenter on the virtual clock, English texts for building contexts, and the usage events as
// "category/name".
struct MainFrameWorld : MainContentServices {
    MainFrameWorld();

    QStringList events() const;

    EnglishTexts english;
    std::shared_ptr<Lumora::SidebarNotificationPresenter> notifications =
        std::make_shared<Lumora::SidebarNotificationPresenter>(clock);
};

} // namespace LumoraTest
