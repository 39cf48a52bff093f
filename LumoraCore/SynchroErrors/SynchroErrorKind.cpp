/*
 * Sorts an engine error into one kind by testing it against a constant table, and turns a kind
 * into its name. Every row but the last pairs a kind with a matcher made by M::node() or
 * M::syncPal(); the table is built at compile time, and a static_assert ties its order to the list
 * in the header. synchroErrorKind() walks the rows from the top and keeps no state between calls.
 * description() is generated from the same list and does not use the table.
 */
#include "LumoraCore/SynchroErrors/SynchroErrorKind.h"

#include "LumoraCore/SynchroErrors/SynchroErrorKindMatcher.h"

#include <optional>

namespace Lumora {

namespace {

using K = SynchroErrorKind;
using M = SynchroErrorKindMatcher;
using CT = LMC::ConflictType;
using EC = LMC::ExitCode;
using EX = LMC::ExitCause;
using NT = LMC::NodeType;

// Given for a field, none means that field's default, not any value: a caseError row without exit
// codes accepts Unknown only, so it refuses an error whose exit code is Ok. In place of a whole
// matcher, as in the last row, it means there is no test.
constexpr auto none = std::nullopt;

// Needs at least one value, so a row cannot hold an empty set. The table is a constant, so a fifth
// value, which makes EngineValueSet throw, stops the build instead of failing at run time.
template <class E, class... More>
constexpr EngineValueSet<E> set(E first, More... more)
{
    return EngineValueSet<E>{first, more...};
}

constexpr LMC::CancelType cancel(qint32 value)
{
    return LMC::CancelType{value};
}

constexpr LMC::InconsistencyType inconsistency(qint32 value)
{
    return LMC::InconsistencyType{value};
}

// The exit cause 7 has no name in the engine's list.
constexpr EX kSyncDirDiskMissingCause{7};

// A row without a matcher accepts no error. The one for unknown is there only because the order
// check below demands a row for each kind.
struct Row {
    SynchroErrorKind kind;
    std::optional<SynchroErrorKindMatcher> matcher;
};

// One row per kind, in declaration order. Only the sets that differ from the builders'
// defaults are given.
constexpr Row kMatchers[] = {
    {K::conflict, M::node(none, none, set(CT::CreateCreate, CT::EditEdit), set(EC::Ok, EC::Unknown), none)},
    {K::caseError, M::node(none, set(inconsistency(1)), none, none, none)},
    {K::createCancel, M::node(set(cancel(1)), none, none, none, none)},
    {K::deleteCancel, M::node(set(cancel(4)), none, none, none, none)},
    {K::editCancel, M::node(set(cancel(2)), none, none, none, none)},
    {K::moveCancel, M::node(set(cancel(3)), none, none, none, none)},
    {K::fileLocked, M::node(none, none, none, set(EC::BackError), set(EX::FileLocked))},
    {K::fileRescued, M::node(set(cancel(9)), none, none, none, none)},
    {K::fileTooBig, M::node(none, none, none, set(EC::BackError), set(EX::FileTooBig))},
    {K::forbiddenCharEndWithSpace, M::node(none, set(inconsistency(256)), none, none, none)},
    {K::forbiddenChar, M::node(none, set(inconsistency(2), inconsistency(32)), none, none, none)},
    {K::forbiddenCharOnlySpaces, M::node(none, set(inconsistency(128)), none, none, none)},
    {K::nameLength, M::node(none, set(inconsistency(8)), none, none, none)},
    {K::pathLength, M::node(none, set(inconsistency(16)), none, none, none)},
    {K::notEnoughDiskSpace, M::node(none, none, none, set(EC::SystemError), set(EX::NotEnoughDiskSpace))},
    {K::quotaExceeded, M::node(none, none, none, set(EC::BackError), set(EX::QuotaExceeded))},
    {K::reservedName, M::node(none, set(inconsistency(4)), none, none, none)},
    {K::temporaryBlacklisted, M::node(set(cancel(6)), none, none, none, none)},
    {K::backErrorDriveAccess, M::syncPal(none, none, none, none, set(EC::BackError), set(EX::DriveAccessError))},
    {K::backErrorDriveAsleep,
     M::syncPal(none, none, none, none, set(EC::BackError), set(EX::DriveAsleep, EX::DriveWakingUp))},
    {K::backErrorDriveMaintenance, M::syncPal(none, none, none, none, set(EC::BackError), set(EX::DriveMaintenance))},
    {K::backErrorDriveNotRenew, M::syncPal(none, none, none, none, set(EC::BackError), set(EX::DriveNotRenew))},
    {K::invalidSyncDirAccess, M::syncPal(none, none, none, none, set(EC::InvalidSync), set(EX::SyncDirAccessError))},
    {K::invalidSyncDirNesting, M::syncPal(none, none, none, none, set(EC::InvalidSync), set(EX::SyncDirNestingError))},
    {K::invalidToken, M::syncPal(none, none, none, none, set(EC::InvalidToken), none)},
    {K::networkOther, M::syncPal(none, none, none, none, set(EC::NetworkError),
                                 set(EX::Unknown, EX::NetworkTimeout, EX::SocketsDefuncted))},
    {K::systemNotEnoughDiskSpace,
     M::syncPal(none, none, none, none, set(EC::SystemError), set(EX::NotEnoughDiskSpace))},
    {K::systemSyncDirAccess, M::syncPal(set(NT::File, NT::Directory, NT::Unknown), none, none, none,
                                        set(EC::SystemError), set(EX::SyncDirAccessError))},
    {K::systemSyncDirDiskMissing, M::syncPal(set(NT::File, NT::Directory, NT::Unknown), none, none, none,
                                             set(EC::SystemError), set(kSyncDirDiskMissingCause))},
    {K::systemUnableToStartVFS, M::syncPal(none, none, none, none, set(EC::SystemError), set(EX::UnableToStartVfs))},
    {K::systemNimbraNotAllowed, M::syncPal(none, none, none, none, set(EC::SystemError), set(EX::NimbraNotAllowed))},
    {K::excludedByTemplate, M::node(set(cancel(7)), none, none, none, none)},
    {K::genericErrForbidden, M::node(none, none, none, set(EC::BackError), set(EX::HttpErrForbidden))},
    {K::hardLink, M::node(set(cancel(8)), none, none, none, none)},
    {K::invalidLinkTarget, M::node(set(cancel(10)), none, none, none, none)},
    {K::localAccess, M::node(none, none, none, set(EC::SystemError), set(EX::FileAccessError))},
    {K::dataSyncDirChanged, M::syncPal(set(NT::File, NT::Directory, NT::Unknown), none, none, none, set(EC::DataError),
                                       set(EX::SyncDirChanged))},
    {K::temporaryDirAccess, M::syncPal(none, none, none, none, set(EC::SystemError), set(EX::TmpDirAccessError))},
    {K::unknown, none},
};

constexpr bool tableFollowsDeclarationOrder()
{
    // Compared first because the loop uses one index for both arrays and would otherwise run past
    // the end of a shorter list of kinds.
    if (std::size(kMatchers) != synchroErrorKindAllCases.size())
        return false;
    for (std::size_t index = 0; index < std::size(kMatchers); ++index) {
        if (kMatchers[index].kind != synchroErrorKindAllCases[index])
            return false;
    }
    return true;
}
// A new kind without a row fails on the size, and two swapped rows fail on the kind; either way
// the build stops.
static_assert(tableFollowsDeclarationOrder(), "one matcher row per kind, in declaration order");

} // namespace

SynchroErrorKind synchroErrorKind(const ErrorInfo &errorInfo)
{
    // A Node error on a File with code SystemError, cause NotEnoughDiskSpace and its other fields
    // at the defaults gives notEnoughDiskSpace. The same error at level SyncPal with node type
    // Unknown fails that row on its level and goes on to systemNotEnoughDiskSpace.
    for (const Row &row : kMatchers) {
        if (row.matcher && row.matcher->matches(errorInfo))
            return row.kind;
    }
    // Reached, for example, by an error whose level is neither Node nor SyncPal, as the two
    // builders accept no other, and by a Node error whose node type is Unknown.
    return SynchroErrorKind::unknown;
}

QString description(SynchroErrorKind kind)
{
    switch (kind) {
#define LUMORA_SYNCHRO_ERROR_KIND_NAME(name)                                                                           \
    case SynchroErrorKind::name:                                                                                       \
        return QStringLiteral(#name);
        LUMORA_SYNCHRO_ERROR_KINDS(LUMORA_SYNCHRO_ERROR_KIND_NAME)
#undef LUMORA_SYNCHRO_ERROR_KIND_NAME
    }
    // Only a value outside the enumerators, such as one made by a cast, gets here; the result is
    // then a null string.
    return QString();
}

} // namespace Lumora
