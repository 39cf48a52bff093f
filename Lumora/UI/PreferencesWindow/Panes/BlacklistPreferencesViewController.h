#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

struct PreferencesPaneServices;

// The folders one synchronisation leaves out.
class BlacklistPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    BlacklistPreferencesViewController(QuorvantixDI::SimpleResolvable &container, qint64 userId, qint64 driveId,
                                       qint64 synchroDbId, std::optional<QString> rootNodeId,
                                       QWidget *parent = nullptr);

private:
    BlacklistPreferencesViewController(const PreferencesPaneServices &services, QWidget *parent);
};

} // namespace Lumora
