#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/Observers/UISynchroStateObserving.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"

namespace Lumora {

SearchViewModel::SearchViewModel(qint32 syncDbId, qint64 driveId, QUrl synchroLocalPath,
                                 QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_syncDbId(syncDbId), m_driveId(driveId), m_synchroLocalPath(std::move(synchroLocalPath)),
      m_container(container)
{
}

std::optional<bool> SearchViewModel::isSynchroPaused() const
{
    const UISynchroState state = m_container.resolve<UISynchroStateObserving>()->synchroState();
    if (!state.isStatusKnown || state.syncDbId != m_syncDbId)
        return std::nullopt;
    return state.status.isPaused();
}

void SearchViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    const quint64 generation = ++m_generation;
    if (text.trimmed().isEmpty()) {
        m_results.clear();
        Q_EMIT resultsChanged();
        return;
    }
    Platform::runDetached(runSearch(this, text, generation), QStringLiteral("SearchViewModel search"));
}

QCoro::Task<> SearchViewModel::runSearch(QPointer<SearchViewModel> self, QString text, quint64 generation)
{
    const DriveJobs jobs(&self->m_container);
    const qint32 syncDbId = self->m_syncDbId;
    const DriveSearchPage page = co_await jobs.driveSearch(syncDbId, std::move(text), QString());
    if (!self || self->m_generation != generation)
        co_return;
    QList<UISearchResponse> results;
    results.reserve(page.items.size());
    for (const SearchResponse &item : page.items)
        results.append(UISearchResponse(item, self->m_container));
    self->m_results = std::move(results);
    Q_EMIT self->resultsChanged();
}

void SearchViewModel::open(const UISearchResponse &result)
{
    if (!result.opensLocally(isSynchroPaused()))
        return;
    QString root = m_synchroLocalPath.toLocalFile();
    if (!root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    QString relative = result.path;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    m_container.resolve<Platform::URLOpening>()->open(QUrl::fromLocalFile(root + relative));
}

} // namespace Lumora
