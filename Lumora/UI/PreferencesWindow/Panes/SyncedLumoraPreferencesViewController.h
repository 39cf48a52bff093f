/*
 * Declares the host of one synchronised drive's page, identified by the drive itself and the
 * user's database id together.
 */
#pragma once

#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;
// Only pointers to the view are used here, so its header is left to the code that builds it.
class SyncedLumoraView;

// The page of one synchronised drive of one user.
class SyncedLumoraPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    SyncedLumoraPreferencesViewController(QuorvantixDI::SimpleResolvable &container, UIDrive drive, qint64 userDbId,
                                          QWidget *parent = nullptr);

private:
    SyncedLumoraPreferencesViewController(const PreferencesPaneServices &services, SyncedLumoraView *page,
                                          QWidget *parent);
};

} // namespace Lumora
