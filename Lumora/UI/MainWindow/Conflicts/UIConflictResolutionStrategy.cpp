/*
 * Translates a strategy into its raw string, its texts, its icon and the engine's number, one
 * switch per translation. Only the raw string can be turned back into a strategy. The switches
 * have no default branch, so a compiler that warns about unhandled enumerators points at each one
 * that needs a new case.
 */
#include "Lumora/UI/MainWindow/Conflicts/UIConflictResolutionStrategy.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QIcon>

namespace Lumora {

QString rawValue(UIConflictResolutionStrategy strategy)
{
    switch (strategy) {
    case UIConflictResolutionStrategy::keepMostRecent:
        return QStringLiteral("keepMostRecent");
    case UIConflictResolutionStrategy::keepRemote:
        return QStringLiteral("keepRemote");
    case UIConflictResolutionStrategy::keepLocal:
        return QStringLiteral("keepLocal");
    }
    // Reached only by a value outside the enumeration, which is undefined behaviour in a release
    // build, so numbers must be checked before being cast to the type.
    Q_UNREACHABLE();
    return QString();
}

// Searches the forward mapping instead of keeping a second table, so the two directions cannot
// disagree. The comparison is case-sensitive: "keepLocal" matches on the third pass, "keeplocal"
// yields nullopt. A strategy left out of the array would not be found.
std::optional<UIConflictResolutionStrategy> conflictResolutionStrategy(const QString &raw)
{
    for (const UIConflictResolutionStrategy strategy : conflictResolutionStrategyAllCases) {
        if (rawValue(strategy) == raw)
            return strategy;
    }
    return std::nullopt;
}

QString title(UIConflictResolutionStrategy strategy, const LumoraLocalizable &texts)
{
    switch (strategy) {
    case UIConflictResolutionStrategy::keepMostRecent:
        return texts.labelConflictStrategyKeepMostRecentTitle();
    case UIConflictResolutionStrategy::keepRemote:
        return texts.labelConflictStrategyKeepRemoteTitle();
    case UIConflictResolutionStrategy::keepLocal:
        return texts.labelConflictStrategyKeepLocalTitle();
    }
    Q_UNREACHABLE();
    return QString();
}

// The count reaches only the remote and local texts; the most recent one ignores it.
QString description(UIConflictResolutionStrategy strategy, qsizetype count, const LumoraLocalizable &texts)
{
    switch (strategy) {
    case UIConflictResolutionStrategy::keepMostRecent:
        return texts.labelConflictStrategyKeepMostRecentDescription();
    case UIConflictResolutionStrategy::keepRemote:
        return texts.labelConflictStrategyKeepRemoteDescription(count);
    case UIConflictResolutionStrategy::keepLocal:
        return texts.labelConflictStrategyKeepLocalDescription(count);
    }
    Q_UNREACHABLE();
    return QString();
}

QIcon icon(UIConflictResolutionStrategy strategy)
{
    switch (strategy) {
    case UIConflictResolutionStrategy::keepMostRecent:
        return LumoraResources::clock().image();
    case UIConflictResolutionStrategy::keepRemote:
        return LumoraResources::cloud().image();
    case UIConflictResolutionStrategy::keepLocal:
        return LumoraResources::computer().image();
    }
    Q_UNREACHABLE();
    return QIcon();
}

// The numbers do not follow the enumerators' order, so no cast or offset can replace the switch:
// keepRemote has position 1, and adding one would give 2, which is keepLocal's number.
LMC::ConflictResolutionStrategy engineValue(UIConflictResolutionStrategy strategy)
{
    switch (strategy) {
    case UIConflictResolutionStrategy::keepMostRecent:
        return LMC::ConflictResolutionStrategy{1};
    case UIConflictResolutionStrategy::keepRemote:
        return LMC::ConflictResolutionStrategy{3};
    case UIConflictResolutionStrategy::keepLocal:
        return LMC::ConflictResolutionStrategy{2};
    }
    Q_UNREACHABLE();
    return LMC::ConflictResolutionStrategy{};
}

} // namespace Lumora
