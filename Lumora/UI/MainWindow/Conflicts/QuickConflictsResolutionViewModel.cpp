#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionViewModel.h"

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QPointer>

namespace Lumora {

namespace {
constexpr char kQuickResolutionFailedReport[] = "Failed to resolve conflicts in batch";
} // namespace

QString QuickConflictsResolutionViewModel::requestedLine(LMC::ConflictResolutionStrategy strategy, qsizetype count)
{
    return QStringLiteral("[LM] Batch conflict resolution requested strategy=") + QString::number(qint32(strategy)) +
           QStringLiteral(" count=") + QString::number(count);
}

QString QuickConflictsResolutionViewModel::acceptedLine(qsizetype count)
{
    return QStringLiteral("[LM] Batch conflict resolution accepted count=") + QString::number(count);
}

QString QuickConflictsResolutionViewModel::failedLine(qsizetype count)
{
    return QStringLiteral("[LM] Batch conflict resolution failed count=") + QString::number(count);
}

QuickConflictsResolutionViewModel::QuickConflictsResolutionViewModel(QuorvantixDI::SimpleResolvable &container,
                                                                     QList<SynchroError> errors, QObject *parent)
    : QObject(parent), m_container(container), m_errors(std::move(errors))
{
}

void QuickConflictsResolutionViewModel::setSelectedStrategy(UIConflictResolutionStrategy strategy)
{
    if (strategy == m_selectedStrategy)
        return;
    m_selectedStrategy = strategy;
    track(rawValue(strategy));
    Q_EMIT changed();
}

Binding<bool> QuickConflictsResolutionViewModel::isLoadingButtonBinding()
{
    return Binding<bool>(
        this, [this] { return m_isLoadingButton; },
        [this](const bool &value) {
            m_isLoadingButton = value;
            Q_EMIT changed();
        });
}

Binding<bool> QuickConflictsResolutionViewModel::isShowingGenericErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; },
        [this](const bool &value) {
            m_isShowingGenericError = value;
            Q_EMIT alertChanged();
        });
}

QCoro::Task<> QuickConflictsResolutionViewModel::applyQuickChange()
{
    track(QStringLiteral("apply"));
    QPointer<QuickConflictsResolutionViewModel> self(this);
    QuorvantixDI::SimpleResolvable &container = m_container;
    m_isLoadingButton = true;
    Q_EMIT changed();
    const LMC::ConflictResolutionStrategy strategy = engineValue(m_selectedStrategy);
    QList<qint32> ids;
    ids.reserve(m_errors.size());
    for (const SynchroError &error : m_errors)
        ids.append(static_cast<qint32>(error.metadata.dbId));
    const Logger logger(Logger::generalCategory(), container);
    logger.info(requestedLine(strategy, ids.size()));
    // The answer may come after the application has let its services go.
    const std::weak_ptr<const void> lifetime = container.lifetime();
    std::exception_ptr failure;
    try {
        co_await ErrorJobs(&container).resolveConflictsQuick(ids, strategy);
    } catch (...) {
        failure = std::current_exception();
    }
    if (lifetime.expired())
        co_return;
    if (!failure) {
        logger.info(acceptedLine(ids.size()));
        if (self) {
            self->m_isLoadingButton = false;
            Q_EMIT self->changed();
        }
        // Takes this page off the route, which ends it.
        container.resolve<ViewRouter<MainViewTab>>()->removeLast(1);
        co_return;
    }
    logger.warning(failedLine(ids.size()));
    SentryDebug::captureError(QString::fromLatin1(kQuickResolutionFailedReport), failure, container);
    if (!self)
        co_return;
    self->m_isLoadingButton = false;
    self->m_isShowingGenericError = true;
    Q_EMIT self->changed();
    Q_EMIT self->alertChanged();
}

void QuickConflictsResolutionViewModel::navigateToConflictList()
{
    track(QStringLiteral("openIndividualResolution"));
    m_container.resolve<ViewRouter<MainViewTab>>()->append(MainViewDetail::conflictsList());
}

void QuickConflictsResolutionViewModel::track(const QString &name) const
{
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::batchConflictResolutionPage(),
                                              MatomoUtils::UserAction::click, name);
}

} // namespace Lumora
