#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"

#include <QStringList>

namespace LumoraTest {

// One user (1) with one account (10) and one drive, "Family" (40), holding synchronisation 5.
inline FakeSynchroCache::Users familyDriveUsers()
{
    Lumora::Drive drive = makeDrive(40, 10, 1);
    drive.name = QStringLiteral("Family");
    drive.synchros.set(5, makeSynchro(5, 40));
    FakeSynchroCache::Users users;
    users.set(1, withAccounts(makeUser(1), {withDrives(makeAccount(10, 1), {drive})}));
    return users;
}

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
