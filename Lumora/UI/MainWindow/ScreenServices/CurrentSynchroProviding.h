#pragma once

#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"

#include <QObject>

#include <optional>

namespace Lumora {

// The synchronisation the main window shows, as its pages read it: the host keeps the selection
// and tells its pages through changed(), so a page never reaches for the host's own model.
class CurrentSynchroProviding : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~CurrentSynchroProviding() override = default;

    virtual std::optional<UISynchro> currentSynchro() const = 0;
    virtual std::optional<UIDrive> currentDrive() const = 0;
    virtual std::optional<UIUser> currentUser() const = 0;
    virtual bool isCurrentSynchroConverting() const = 0;

Q_SIGNALS:
    // After the selection or anything the host derives from it changed (or was assigned again).
    void changed();
};

} // namespace Lumora
