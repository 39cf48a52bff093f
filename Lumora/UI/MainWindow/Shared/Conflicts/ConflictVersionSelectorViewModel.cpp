/*
 * Holds the state of the conflict sheet: the list of conflicts, the position in it, the loaded
 * versions and the choice for each file. Each load fetches both versions of the current conflict
 * and preselects one; confirming moves to the next conflict, and confirming the last sends all
 * choices together. Work that waits on an answer takes a guard first and tests it afterwards,
 * before touching the object again. State is written before the matching signal is emitted,
 * because the view reads it back from its slot.
 */
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"

#include "Lumora/Services/ConflictResolutions.h"
#include "Lumora/UI/MainWindow/Shared/Items/ItemURL.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {
constexpr char kLoadConflictFailedReport[] = "Failed to load the versions of a conflict";

// Drops the result so that the request fits a detached task, which has nobody to hand it to. The
// request is moved into this coroutine's frame and lives until it has finished.
QCoro::Task<> awaitResolution(QCoro::Task<ConflictResolutionResult> request)
{
    co_await std::move(request);
}

// The engine's database ids are 32-bit; the errors carry them widened.
qint32 selectorEngineId(qint64 id)
{
    return static_cast<qint32>(id);
}
} // namespace

QString ConflictVersionSelectorViewModel::requestedLine(qsizetype keepLocalCount, qsizetype keepRemoteCount)
{
    return ConflictResolutions::requestedLine(keepLocalCount, keepRemoteCount);
}

QString ConflictVersionSelectorViewModel::acceptedLine(qsizetype count)
{
    return ConflictResolutions::acceptedLine(count);
}

QString ConflictVersionSelectorViewModel::failedLine(qsizetype count)
{
    return ConflictResolutions::failedLine(count);
}

ConflictVersionSelectorViewModel::ConflictVersionSelectorViewModel(
    QuorvantixDI::SimpleResolvable &container, QuorvantixDI::LazyInjectService<ConflictResolving> resolutions,
    QList<SynchroError> errors, QPointer<QObject> alertHost, QObject *parent)
    : QObject(parent), m_container(container), m_resolutions(std::move(resolutions)), m_alertHost(std::move(alertHost)),
      m_errors(std::move(errors))
{
}

const SynchroError *ConflictVersionSelectorViewModel::currentError() const
{
    // The range test also covers an empty list, where index 0 is already past the end. The pointer
    // leads into m_errors, so callers that continue after an await or on a later turn copy the
    // value first.
    if (m_currentErrorIndex < 0 || m_currentErrorIndex >= m_errors.size())
        return nullptr;
    return &m_errors[m_currentErrorIndex];
}

ConflictType ConflictVersionSelectorViewModel::currentSelection() const
{
    const SynchroError *error = currentError();
    if (!error)
        return ConflictType::local;
    // Falls back to local when there is no entry, as while a conflict loads or after its load
    // failed. The fallback is not stored, so it never counts as a choice to send.
    return m_selection.value(error->metadata.dbId, ConflictType::local);
}

bool ConflictVersionSelectorViewModel::isLastConflict() const
{
    // With three conflicts, index 2 is the last, as 2 + 1 equals 3. An empty list has no last
    // conflict.
    return !m_errors.isEmpty() && m_currentErrorIndex + 1 == m_errors.size();
}

bool ConflictVersionSelectorViewModel::isMostRecent(ConflictType type) const
{
    if (!m_currentConflict)
        return false;
    const QDateTime &local = m_currentConflict->local.lastModificationDate;
    const QDateTime &remote = m_currentConflict->remote.lastModificationDate;
    // Both comparisons are strict, so with equal dates neither side is marked as most recent.
    return type == ConflictType::local ? local > remote : remote > local;
}

Binding<bool> ConflictVersionSelectorViewModel::isLoadingConfirmButtonBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoadingConfirmButton; },
        [this](const bool &value) {
            m_isLoadingConfirmButton = value;
            Q_EMIT changed();
        });
}

// Has its own signal, so that opening or closing the alert does not refresh the whole sheet.
Binding<bool> ConflictVersionSelectorViewModel::isShowingGenericErrorAlertBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericErrorAlert; },
        [this](const bool &value) {
            m_isShowingGenericErrorAlert = value;
            Q_EMIT alertChanged();
        });
}

void ConflictVersionSelectorViewModel::load()
{
    // Advancing comes before the guard is taken, so the new load belongs to the new round while an
    // answer to an earlier one is ignored.
    m_loads.advance();
    m_isLoadFailed = false;
    const Platform::TaskGuard guard(this, m_loads, m_container.lifetime());
    const SynchroError *error = currentError();
    if (!error) {
        // As the loading would: on the next turn, never inside the sheet's own showing.
        QMetaObject::invokeMethod(
            this,
            [this, guard] {
                if (guard)
                    Q_EMIT dismissRequested();
            },
            Qt::QueuedConnection);
        return;
    }
    // The task gets its own copy of the error, because m_currentErrorIndex may have moved on by
    // the time an answer arrives.
    Platform::spawnNextTurn([guard, self = this, error = *error] { return fetchConflictInfo(guard, self, error); },
                            QStringLiteral("fetchConflictInfo"));
}

QCoro::Task<> ConflictVersionSelectorViewModel::fetchConflictInfo(Platform::TaskGuard guard,
                                                                  ConflictVersionSelectorViewModel *self,
                                                                  SynchroError error)
{
    // The function is static and receives the object as self, which may be gone when this turn
    // comes. The guard therefore has to be tested before self is first used, and again after the
    // awaits.
    if (!guard)
        co_return;
    QuorvantixDI::SimpleResolvable *container = &self->m_container;
    const qint32 synchroId = selectorEngineId(error.metadata.synchroDbId);
    // Both sides are asked at once; the local answer is awaited first.
    QCoro::Task<NodeConflictInfo> localRequest =
        NodeJobs(container).getNodeConflictInfo(synchroId, error.metadata.path, LMC::ReplicaSide{1});
    QCoro::Task<NodeConflictInfo> remoteRequest =
        NodeJobs(container).getNodeConflictInfo(synchroId, error.metadata.path, LMC::ReplicaSide{2});
    std::optional<NodeConflictInfo> local;
    std::optional<NodeConflictInfo> remote;
    // The failure is only stored here, so that the guard is tested before anything is done with
    // it. A load that fails after the sheet has closed raises no alert and sends no report.
    std::exception_ptr failure;
    try {
        local = co_await std::move(localRequest);
        remote = co_await std::move(remoteRequest);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure) {
        // Skipped on confirm: the other conflicts' choices still go.
        self->m_isLoadFailed = true;
        Q_EMIT self->changed();
        self->reportFailure(QString::fromLatin1(kLoadConflictFailedReport), failure);
        co_return;
    }
    const ConflictInfo conflict{UINodeConflictInfo(*local), UINodeConflictInfo(*remote)};
    self->m_currentConflict = conflict;
    // Preselects the newer version. Local modified at 10:05 against remote at 10:00 gives local;
    // equal dates give remote, although isMostRecent then marks neither. Storing by database id
    // keeps each file's choice when the sheet moves on.
    self->m_selection[error.metadata.dbId] = conflict.local.lastModificationDate > conflict.remote.lastModificationDate
                                                 ? ConflictType::local
                                                 : ConflictType::remote;
    Q_EMIT self->changed();
}

void ConflictVersionSelectorViewModel::selectVersion(ConflictType type)
{
    const SynchroError *error = currentError();
    if (!error)
        return;
    // Replaces the preselection made by the load. Nothing is sent yet: the choice waits here until
    // the conflicts are confirmed or the sheet closes.
    m_selection[error->metadata.dbId] = type;
    Q_EMIT changed();
}

void ConflictVersionSelectorViewModel::previewVersion(ConflictType type, const SynchroError &error)
{
    trackChoice(QStringLiteral("showConflictVersion"), type);
    // Not tied to the sheet: the file opens even when the sheet has closed meanwhile.
    Platform::spawnNextTurn([container = &m_container, type, error] { return openPreview(container, type, error); },
                            QStringLiteral("showConflictVersion"));
}

QCoro::Task<> ConflictVersionSelectorViewModel::openPreview(QuorvantixDI::SimpleResolvable *container,
                                                            ConflictType type, SynchroError error)
{
    // Guards the container's lifetime only, so the preview survives the sheet but not the services
    // it needs.
    const Platform::TaskGuard guard(container->lifetime());
    const std::optional<SynchroContext> context =
        co_await container->resolve<CoherentCache>()->getSynchroContext(selectorEngineId(error.metadata.synchroDbId));
    if (!guard || !context)
        co_return;
    const auto urls = container->resolve<NodeURLGenerator>();
    std::optional<QUrl> url;
    if (type == ConflictType::local) {
        url = itemURL(error.metadata.path, context->synchro.get().localPath, *urls);
    } else if (error.metadata.nodeId.remote) {
        url = urls->remoteURL(*error.metadata.nodeId.remote, context->drive.get().driveId);
    }
    if (url)
        container->resolve<Platform::URLOpening>()->open(*url);
}

QCoro::Task<> ConflictVersionSelectorViewModel::didClickConfirmButton()
{
    if (!currentError()) {
        Q_EMIT dismissRequested();
        co_return;
    }
    if (!isLastConflict()) {
        // The old versions are dropped along with the move, or the view would take them for those
        // of the next conflict. From index 0 of two, this leads to index 1 with nothing loaded.
        ++m_currentErrorIndex;
        m_currentConflict.reset();
        Q_EMIT changed();
        load();
        co_return;
    }
    // Every conflict was skipped: nothing to send.
    if (m_selection.isEmpty()) {
        Q_EMIT dismissRequested();
        co_return;
    }
    const Platform::TaskGuard guard(this, m_container.lifetime());
    m_isLoadingConfirmButton = true;
    Q_EMIT changed();
    const bool accepted = co_await confirmResolution();
    // The sheet may have closed during the wait. No member may be touched before this test.
    if (!guard)
        co_return;
    m_isLoadingConfirmButton = false;
    Q_EMIT changed();
    // Without acceptance the sheet stays open with its selection intact and the button usable
    // again, so the user can retry.
    if (accepted)
        Q_EMIT dismissRequested();
}

QCoro::Task<bool> ConflictVersionSelectorViewModel::confirmResolution()
{
    const Platform::TaskGuard guard(this);
    QCoro::Task<ConflictResolutionResult> request = requestResolution(m_selection);
    const ConflictResolutionResult result = co_await std::move(request);
    if (!guard)
        co_return false;
    // Only a refusal raises the alert here. Any result other than accepted returns false, which
    // keeps the sheet open.
    if (result == ConflictResolutionResult::refused) {
        m_isShowingGenericErrorAlert = true;
        Q_EMIT alertChanged();
    }
    co_return result == ConflictResolutionResult::accepted;
}

// Sorts the choices into two id lists: {7: local, 9: remote} becomes keepLocal [7] and keepRemote
// [9]. This is a plain function and not a coroutine, so the map is read completely before it
// returns and a caller may pass a local one.
QCoro::Task<ConflictResolutionResult>
ConflictVersionSelectorViewModel::requestResolution(const QMap<qint64, ConflictType> &choices)
{
    QList<qint32> keepLocal;
    QList<qint32> keepRemote;
    for (auto entry = choices.cbegin(); entry != choices.cend(); ++entry) {
        (entry.value() == ConflictType::local ? keepLocal : keepRemote).append(selectorEngineId(entry.key()));
        trackChoice(QStringLiteral("validateConflictResolution"), entry.value());
    }
    // The service alerts over the host when this sheet is gone by the answer.
    return m_resolutions->resolve(std::move(keepLocal), std::move(keepRemote),
                                  ConflictResolutionCaller{this, m_alertHost});
}

void ConflictVersionSelectorViewModel::close()
{
    // Makes the guard of a running load fail, so its answer is dropped.
    m_loads.advance();
}

void ConflictVersionSelectorViewModel::sendConfirmedChoices()
{
    QMap<qint64, ConflictType> confirmed;
    // Stops before the current conflict, whose choice is only a preselection until the user
    // confirms it. Closing on the second of three conflicts sends the first one alone, and a
    // conflict whose load failed has no entry and is passed over.
    for (int index = 0; index < m_currentErrorIndex && index < m_errors.size(); ++index) {
        const qint64 dbId = m_errors.at(index).metadata.dbId;
        if (const auto choice = m_selection.constFind(dbId); choice != m_selection.cend())
            confirmed.insert(dbId, *choice);
    }
    if (confirmed.isEmpty())
        return;
    // Outlives the sheet: the service holds what the answer needs.
    Platform::runDetached(awaitResolution(requestResolution(confirmed)), QStringLiteral("Conflict choices on close"));
}

void ConflictVersionSelectorViewModel::reportFailure(const QString &message, const std::exception_ptr &failure)
{
    m_isShowingGenericErrorAlert = true;
    Q_EMIT alertChanged();
    SentryDebug::captureError(message, failure, m_container);
}

void ConflictVersionSelectorViewModel::trackChoice(const QString &name, ConflictType type) const
{
    // The value tells the sides apart: 1 for local, 0 for remote.
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::errors(), MatomoUtils::UserAction::click,
                                              name, std::optional<float>(type == ConflictType::local ? 1.0f : 0.0f));
}

} // namespace Lumora
