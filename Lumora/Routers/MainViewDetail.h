#pragma once

#include "LumoraCore/SynchroErrors/SynchroError.h"

#include <QList>

namespace Lumora {

// A page of the main window. Only the batch conflict resolution carries a value: the conflicts it
// resolves (compared by their identifiers).
class MainViewDetail {
public:
    enum class Kind : quint8 {
        quickConflictsResolution,
        home,
        activities,
        storage,
        blockingError,
        errors,
        conflictsList
    };

    static MainViewDetail quickConflictsResolution(QList<SynchroError> errors)
    {
        return {Kind::quickConflictsResolution, std::move(errors)};
    }
    static MainViewDetail home() { return {Kind::home, {}}; }
    static MainViewDetail activities() { return {Kind::activities, {}}; }
    static MainViewDetail storage() { return {Kind::storage, {}}; }
    static MainViewDetail blockingError() { return {Kind::blockingError, {}}; }
    static MainViewDetail errors() { return {Kind::errors, {}}; }
    static MainViewDetail conflictsList() { return {Kind::conflictsList, {}}; }

    Kind kind() const { return m_kind; }
    // The conflicts of a quickConflictsResolution page; empty for the others.
    const QList<SynchroError> &conflicts() const { return m_conflicts; }

    friend bool operator==(const MainViewDetail &lhs, const MainViewDetail &rhs)
    {
        return lhs.m_kind == rhs.m_kind && lhs.m_conflicts == rhs.m_conflicts;
    }

private:
    MainViewDetail(Kind kind, QList<SynchroError> conflicts) : m_kind(kind), m_conflicts(std::move(conflicts)) {}

    Kind m_kind;
    QList<SynchroError> m_conflicts;
};

} // namespace Lumora
