/*
 * Picks the localized label of a file instruction by a switch over its case, asking the given
 * texts on each call, so the label follows whatever texts the caller passes.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileInstruction.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

QString UISynchroFileInstruction::label(const LumoraLocalizable &texts) const
{
    switch (m_value) {
    case update:
        return texts.activityInstructionUpdateLabel();
    case renamed:
        return texts.activityInstructionRenameLabel();
    case remove:
        return texts.activityInstructionRemoveLabel();
    case move:
        return texts.activityInstructionMoveLabel();
    case get:
        return texts.activityInstructionGetLabel();
    case put:
        return texts.activityInstructionPutLabel();
    case ignore:
        return texts.activityInstructionIgnoreLabel();
    }
    // Reached only when m_value matches no enumerator; callers then get a null string.
    return QString();
}

} // namespace Lumora
