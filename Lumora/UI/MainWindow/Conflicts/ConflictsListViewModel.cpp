/*
 * Keeps a copy of the observer's conflicts, a search text and the requested selector sheet, and
 * signals when one of them is set. The observer is the source: its changes reach the copy only
 * when the ids differ, or when refreshConflicts is called. Filtering is done on demand over the
 * copy, so the search does not alter what startConflictsResolution hands on.
 */
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListViewModel.h"

#include "Lumora/Observers/ObservedSynchroErrors.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {
// The ids keep the list's order, so a mere reordering, from 1, 2 to 2, 1, also counts as a change.
QList<qint64> conflictIdsOf(const QList<SynchroError> &errors)
{
    QList<qint64> ids;
    ids.reserve(errors.size());
    for (const SynchroError &error : errors)
        ids.append(error.id());
    return ids;
}
} // namespace

ConflictsListViewModel::ConflictsListViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container),
      m_synchroErrors(new ObservedSynchroErrors(*container.resolve<SynchroErrorsObserving>(), this))
{
    // Errors are equal when their ids are: a new path alone does not rebuild the list.
    connect(m_synchroErrors, &ObservedSynchroErrors::changed, this, [this] {
        if (conflictIdsOf(observedConflicts()) != conflictIdsOf(m_errors))
            refreshConflicts();
    });
    refreshConflicts();
}

QList<SynchroError> ConflictsListViewModel::filteredErrors() const
{
    if (m_search.isEmpty())
        return m_errors;
    QList<SynchroError> shown;
    for (const SynchroError &error : m_errors) {
        if (matches(error.metadata.path, m_search))
            shown.append(error);
    }
    return shown;
}

bool ConflictsListViewModel::matches(const QString &path, const QString &search)
{
    return search.isEmpty() || path.contains(search, Qt::CaseInsensitive);
}

void ConflictsListViewModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
}

void ConflictsListViewModel::setShowingVersionSelectorSheet(std::optional<ConflictsToResolve> value)
{
    // Signals even for an equal value, so asking for the same conflict again still reaches the
    // view.
    m_versionSelectorSheet = std::move(value);
    Q_EMIT versionSelectorSheetChanged();
}

void ConflictsListViewModel::refreshConflicts()
{
    m_errors = observedConflicts();
    Q_EMIT errorsChanged();
}

QList<SynchroError> ConflictsListViewModel::observedConflicts() const
{
    const SynchroErrorsByCategory &byCategory = m_synchroErrors->value();
    const auto found = byCategory.find(UISynchroErrorCategory::conflicts);
    QList<SynchroError> conflicts;
    // No entry for the category is the same as no conflicts.
    if (found == byCategory.end())
        return conflicts;
    for (const SynchroError &error : found->second) {
        // Being filed under the conflicts category is not enough: the kind is checked as well.
        if (error.kind == SynchroErrorKind::conflict)
            conflicts.append(error);
    }
    return conflicts;
}

void ConflictsListViewModel::startConflictsResolution()
{
    track(QStringLiteral("startChoices"));
    // With no conflicts the sheet is still requested, with an empty list.
    setShowingVersionSelectorSheet(ConflictsToResolve{m_errors});
}

void ConflictsListViewModel::manageSingleConflict(const SynchroError &error)
{
    track(QStringLiteral("manageSingleConflict"));
    setShowingVersionSelectorSheet(ConflictsToResolve{{error}});
}

void ConflictsListViewModel::track(const QString &name) const
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::individualConflictResolutionPage(),
                                              MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
