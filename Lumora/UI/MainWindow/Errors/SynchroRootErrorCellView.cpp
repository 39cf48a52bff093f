/*
 * Wraps an ErrorCellView and feeds its path chip with the local folder of one synchronisation.
 * Nothing is looked up at construction: the first show event reads the cache snapshot, then
 * subscribes to later changes. Both sources pass through the same lambda into showSynchroFolder(),
 * which alone sets or clears the chip.
 */
#include "Lumora/UI/MainWindow/Errors/SynchroRootErrorCellView.h"

#include "Lumora/UI/MainWindow/Errors/ErrorCellServices.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"

#include <QVBoxLayout>

namespace Lumora {

SynchroRootErrorCellView::SynchroRootErrorCellView(SynchroError error, const QString &title, const QString &description,
                                                   std::optional<ErrorCellView::Action> action,
                                                   const ErrorCellServices &services, QWidget *parent)
    : QWidget(parent), m_error(std::move(error)),
      m_cell(new ErrorCellView(title, description, std::nullopt, std::move(action), services.clock, this)),
      m_cache(services.cache), m_users(services.users)
{
    setObjectName(QStringLiteral("SynchroRootErrorCellView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_cell);
}

void SynchroRootErrorCellView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the widget becomes visible again, so the flag keeps a hidden
    // and reshown cell from repeating the lookup and replacing its subscription.
    if (m_lookedUp)
        return;
    m_lookedUp = true;
    const auto synchroDbId = static_cast<qint32>(m_error.metadata.synchroDbId);
    const auto localPath = [](const std::optional<Synchro> &synchro) {
        return synchro ? std::optional(synchro->localPath) : std::nullopt;
    };
    showSynchroFolder(localPath(UsersObservation::synchro(m_cache->usersSnapshot(), synchroDbId)));
    // Ends with the cell: a cell that is gone gets nothing.
    m_subscription =
        m_users->synchroPublisher(synchroDbId)
            .receiveOnMain()
            .sink([this, localPath](const std::optional<Synchro> &synchro) { showSynchroFolder(localPath(synchro)); });
}

void SynchroRootErrorCellView::showSynchroFolder(const std::optional<QString> &localPath)
{
    // An unknown synchronisation and an empty path are treated alike. Clearing explicitly matters
    // for later updates: a chip already on show goes away when the publisher delivers no
    // synchronisation.
    if (!localPath || localPath->isEmpty()) {
        m_cell->setPathInfo(std::nullopt);
        return;
    }
    m_cell->setPathInfo(ErrorCellView::PathInfo{*localPath, NodeType::directory});
}

} // namespace Lumora
