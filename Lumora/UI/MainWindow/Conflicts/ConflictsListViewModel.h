#pragma once

#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictsToResolve.h"

#include <QList>
#include <QObject>

#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ObservedSynchroErrors;

// The conflicts list's state: the shown synchronisation's conflicts, the search text and the
// version-selector sheet it asks for. The sheet closing clears the sheet property. GUI thread only.
class ConflictsListViewModel final : public QObject {
    Q_OBJECT

public:
    ConflictsListViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent);

    // Every conflict, in the observer's order.
    const QList<SynchroError> &errors() const { return m_errors; }
    // The conflicts whose path holds the search text, ignoring case; all of them for no text.
    QList<SynchroError> filteredErrors() const;
    const QString &search() const { return m_search; }
    void setSearch(const QString &search);
    const std::optional<ConflictsToResolve> &isShowingVersionSelectorSheet() const { return m_versionSelectorSheet; }
    void setShowingVersionSelectorSheet(std::optional<ConflictsToResolve> value);

    // Rebuilds the list from the observer's conflicts; the page calls it when it shows.
    void refreshConflicts();
    // Every conflict to the selector, whatever the search.
    void startConflictsResolution();
    // One conflict to the selector.
    void manageSingleConflict(const SynchroError &error);

    // Whether the path holds the search text, as the list filters.
    static bool matches(const QString &path, const QString &search);

Q_SIGNALS:
    void errorsChanged();
    void searchChanged();
    void versionSelectorSheetChanged();

private:
    // The observer's errors under conflicts that are conflicts, in its order.
    QList<SynchroError> observedConflicts() const;
    void track(const QString &name) const;

    QuorvantixDI::SimpleResolvable &m_container;
    QString m_search;
    std::optional<ConflictsToResolve> m_versionSelectorSheet;
    QList<SynchroError> m_errors;
    ObservedSynchroErrors *m_synchroErrors;
};

} // namespace Lumora
