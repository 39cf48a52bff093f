/*
 * Builds a small user tree and the main frame's container. Each id in the tree repeats its
 * parent's: user 1, account 10, drive 40, synchronisation 5.
 */
#include "support/MainFrameWorld.h"

namespace LumoraTest {

FakeSynchroCache::Users familyDriveUsers()
{
    Lumora::Drive drive = makeDrive(40, 10, 1);
    drive.name = QStringLiteral("Family");
    drive.synchros.set(5, makeSynchro(5, 40));
    FakeSynchroCache::Users users;
    users.set(1, withAccounts(makeUser(1), {withDrives(makeAccount(10, 1), {drive})}));
    return users;
}

MainFrameWorld::MainFrameWorld()
{
    // Hands out the same presenter tests hold as notifications, under its interface type.
    container().store(QuorvantixDI::Factory::of<Lumora::SidebarNotificationPresenting>(
        [n = notifications](const auto &, auto &) { return n; }));
}

QStringList MainFrameWorld::events() const
{
    QStringList names;
    for (const auto &event : tracker->tracked)
        names << event.category + u'/' + event.name;
    return names;
}

} // namespace LumoraTest
