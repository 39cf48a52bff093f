#pragma once

#include "LumoraCore/Services/Permissions/MacOSPermission.h"
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace Lumora {

class LumoraLocalizable;
class PlatformFeatures;

// One step of the instructions that walk the user through the system settings, in the order the
// permission steps and the background-activity screen list them.
enum class MacOSPermissionInstruction : quint8 {
    openSystemSettings,
    openSecurityExtensions,
    enableLumora,
    openPrivacySecurity,
    enableFullDiskAccess,
    openLoginItems,
    enableBackgroundActivity,
};

// What a line says and which of its words stand out. The texts of the extension's settings page
// follow the system's major version (PlatformFeatures): the oldest wording below 15, the newer
// one from 15, and from 26 the emphasised and linked words swap.
struct MacOSPermissionInstructionParts {
    QString value;
    // Shown emphasised.
    std::optional<QString> argument;
    // Shown as a link to linkURL.
    std::optional<QString> link;
    std::optional<QUrl> linkURL;
    // A warning under the line while the permission is missing.
    std::optional<QString> hint;
};

MacOSPermissionInstructionParts partsOf(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts,
                                        const PlatformFeatures &features);

// The step's line: the first occurrence of its argument emphasised and of its link linked, both
// in one line; a part missing from a translated line leaves those words plain rather than guessing
// where they go, and a link without an address, or to a system settings pane this desktop does
// not have, stays plain too. The link stays data (StyledText), so opening it is the caller's
// choice.
StyledText attributedString(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts,
                            const PlatformFeatures &features);

// The permission step's texts and instructions; the last instruction, the major one, alone shows
// whether the permission is granted.
QString permissionTitle(MacOSPermission permission, const LumoraLocalizable &texts);
QString permissionDescription(MacOSPermission permission, const LumoraLocalizable &texts);
QList<MacOSPermissionInstruction> permissionInstructions(MacOSPermission permission);
qsizetype majorCellIndex(MacOSPermission permission);

} // namespace Lumora
