/*
 * Describes a preferences page as a kind plus one optional value, so that pages can be stacked and
 * compared by value. The static factories are the way in, because the constructor is private, and
 * each one pairs a kind with the payload type that belongs to it. The accessors then look at the
 * payload's type alone and return a pointer, null when another type is held. A new page that
 * carries a value therefore needs a kind, a payload alternative, a factory and an accessor that
 * agree.
 */
#pragma once

#include "Lumora/Routers/DataManagementItem.h"
#include "Lumora/Routers/SynchroRulesItem.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include <QString>

#include <optional>
#include <variant>

namespace Lumora {

// A page of the preferences window. Two pages are equal when their kinds and values are.
class PreferencesViewDetail {
public:
    // The first five kinds carry a value; the other seven hold std::monostate and are told apart
    // by the kind alone.
    enum class Kind : quint8 {
        syncedLumora,
        advancedSynchros,
        dataManagementDetail,
        synchroRulesDetail,
        blacklist,
        general,
        accounts,
        advanced,
        network,
        dataManagement,
        synchroRules,
        debug,
    };

    // A type of its own rather than a bare UIDrive, so that the variant can tell this page's
    // payload from that of advancedSynchros.
    struct SyncedDrive {
        UIDrive drive;
        qint64 userDbId = 0;
        friend bool operator==(const SyncedDrive &, const SyncedDrive &) = default;
    };
    // The folder selection of one synchronisation.
    struct BlacklistTarget {
        qint64 userDbId = 0;
        qint64 driveId = 0;
        qint64 synchroDbId = 0;
        // Takes part in the equality: an absent node differs from a present one, even from one
        // holding an empty string.
        std::optional<QString> rootNodeId;
        friend bool operator==(const BlacklistTarget &, const BlacklistTarget &) = default;
    };
    using Payload =
        std::variant<std::monostate, SyncedDrive, UIDrive, DataManagementItem, SynchroRulesItem, BlacklistTarget>;

    static PreferencesViewDetail syncedLumora(UIDrive drive, qint64 userDbId)
    {
        return {Kind::syncedLumora, SyncedDrive{std::move(drive), userDbId}};
    }
    static PreferencesViewDetail advancedSynchros(UIDrive drive) { return {Kind::advancedSynchros, std::move(drive)}; }
    static PreferencesViewDetail dataManagementDetail(DataManagementItem item)
    {
        return {Kind::dataManagementDetail, item};
    }
    static PreferencesViewDetail synchroRulesDetail(SynchroRulesItem item) { return {Kind::synchroRulesDetail, item}; }
    static PreferencesViewDetail blacklist(qint64 userDbId, qint64 driveId, qint64 synchroDbId,
                                           std::optional<QString> rootNodeId)
    {
        return {Kind::blacklist, BlacklistTarget{userDbId, driveId, synchroDbId, std::move(rootNodeId)}};
    }
    // The empty braces build a default Payload, which holds its first alternative, std::monostate;
    // reordering the variant would change what the pages without a value contain.
    static PreferencesViewDetail general() { return {Kind::general, {}}; }
    static PreferencesViewDetail accounts() { return {Kind::accounts, {}}; }
    static PreferencesViewDetail advanced() { return {Kind::advanced, {}}; }
    static PreferencesViewDetail network() { return {Kind::network, {}}; }
    static PreferencesViewDetail dataManagement() { return {Kind::dataManagement, {}}; }
    static PreferencesViewDetail synchroRules() { return {Kind::synchroRules, {}}; }
    static PreferencesViewDetail debug() { return {Kind::debug, {}}; }

    Kind kind() const { return m_kind; }
    // The page's value, absent where its kind carries another one or none.
    const SyncedDrive *syncedDrive() const { return std::get_if<SyncedDrive>(&m_payload); }
    // Null for a syncedLumora page, although its SyncedDrive contains a UIDrive: only the outer
    // alternative is matched. As with the other accessors, the pointer refers into this page and
    // must not outlive it.
    const UIDrive *advancedSynchrosDrive() const { return std::get_if<UIDrive>(&m_payload); }
    const DataManagementItem *dataManagementItem() const { return std::get_if<DataManagementItem>(&m_payload); }
    const SynchroRulesItem *synchroRulesItem() const { return std::get_if<SynchroRulesItem>(&m_payload); }
    const BlacklistTarget *blacklistTarget() const { return std::get_if<BlacklistTarget>(&m_payload); }

    // Compares the kind as well as the payload. Without the kind, general() and network() would be
    // equal, since both hold std::monostate.
    friend bool operator==(const PreferencesViewDetail &, const PreferencesViewDetail &) = default;

private:
    // Does not check that the kind and the payload match; the factories above guarantee it.
    PreferencesViewDetail(Kind kind, Payload payload) : m_kind(kind), m_payload(std::move(payload)) {}

    Kind m_kind;
    Payload m_payload;
};

} // namespace Lumora
