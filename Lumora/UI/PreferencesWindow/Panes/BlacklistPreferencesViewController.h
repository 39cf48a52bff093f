/*
 * Declares the host of one synchronisation's blacklist page, found by plain ids rather than by a
 * drive object; the root node is optional.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;
// A forward declaration is enough for the pointer below, but code that turns the pointer into a
// QWidget must include the view's header.
class BlacklistPreferencesView;

// The folders one synchronisation leaves out.
class BlacklistPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    BlacklistPreferencesViewController(QuorvantixDI::SimpleResolvable &container, qint64 userId, qint64 driveId,
                                       qint64 synchroDbId, std::optional<QString> rootNodeId,
                                       QWidget *parent = nullptr);

private:
    BlacklistPreferencesViewController(const PreferencesPaneServices &services, BlacklistPreferencesView *page,
                                       QWidget *parent);
};

} // namespace Lumora
