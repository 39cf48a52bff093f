#pragma once

#include "Lumora/UI/MainWindow/Home/WebFolder.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// What the home page's web links do: open one of the current drive's pages in the web
// application and record which. Without a drive a link does nothing.
class DriveWebShortcutsViewModel {
public:
    // Analytics, the opener and the service hosts come from the container when a link is used.
    explicit DriveWebShortcutsViewModel(QuorvantixDI::SimpleResolvable &container);

    const std::optional<UIDrive> &drive() const { return m_drive; }
    void setDrive(std::optional<UIDrive> drive) { m_drive = std::move(drive); }

    void openFolder(const WebFolder &folder) const;

private:
    QuorvantixDI::SimpleResolvable &m_container;
    std::optional<UIDrive> m_drive;
};

} // namespace Lumora
