#include "Lumora/UI/MainWindow/Onboarding/MacOSPermissionInstruction.h"

#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <optional>

namespace Lumora {

namespace {

// The line cut around the first occurrence of its named part; a part missing from a translated
// line leaves the line plain rather than guessing where it goes.
StyledText styledInstructionLine(const QString &line, const QString &part, const std::optional<QUrl> &link)
{
    StyledText styled;
    const qsizetype at = part.isEmpty() ? -1 : line.indexOf(part);
    if (at < 0)
        return styled.text(line);
    styled.text(line.left(at));
    if (link)
        styled.link(part, *link);
    else
        styled.emphasis(part);
    return styled.text(line.mid(at + part.size()));
}

} // namespace

StyledText attributedString(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts)
{
    switch (instruction) {
    case MacOSPermissionInstruction::openSystemSettings:
        return styledInstructionLine(texts.instructionOpenSystemSettings(), texts.instructionOpenSystemSettingsLink(),
                                     std::nullopt);
    case MacOSPermissionInstruction::openLoginItems:
        return styledInstructionLine(texts.instructionOpenLoginItems(), texts.instructionOpenLoginItemsLink(),
                                     SystemPreferencesURL::loginItems());
    case MacOSPermissionInstruction::enableBackgroundActivity:
        return styledInstructionLine(texts.instructionEnableBackgroundActivity(),
                                     texts.instructionEnableBackgroundActivityArgument(), std::nullopt);
    }
    return {};
}

} // namespace Lumora
