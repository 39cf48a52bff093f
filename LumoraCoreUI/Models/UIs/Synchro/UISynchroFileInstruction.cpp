/*
 * Picks the localized label of a file instruction by a switch over its cases.
 */
#include "LumoraCoreUI/Models/UIs/Synchro/UISynchroFileInstruction.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

QString UISynchroFileInstruction::label() const
{
    switch (m_value) {
    case update:
        return LumoraLocalizable::activityInstructionUpdateLabel();
    case renamed:
        return LumoraLocalizable::activityInstructionRenameLabel();
    case remove:
        return LumoraLocalizable::activityInstructionRemoveLabel();
    case move:
        return LumoraLocalizable::activityInstructionMoveLabel();
    case get:
        return LumoraLocalizable::activityInstructionGetLabel();
    case put:
        return LumoraLocalizable::activityInstructionPutLabel();
    case ignore:
        return LumoraLocalizable::activityInstructionIgnoreLabel();
    }
    // Reached only when m_value matches no case above; the result is then a null string. The
    // switch has no default, so that compilers can warn about an enumerator left out.
    return QString();
}

} // namespace Lumora
