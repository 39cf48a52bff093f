#pragma once

#include "Lumora/UI/MainWindow/Shared/Errors/ErrorCellView.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "Platform/Reactive/Cancellable.h"

namespace Lumora {

class CoherentCacheObservable;
class UsersObservation;
struct ErrorCellServices;

// An error cell whose chip names the local folder of the error's synchronisation. The folder is
// looked up once the cell is first shown: taken from the mirror's snapshot, then followed while
// the cell lives. A synchronisation the mirror does not know leaves the cell without a chip.
class SynchroRootErrorCellView : public QWidget {
    Q_OBJECT

public:
    SynchroRootErrorCellView(SynchroError error, const QString &title, const QString &description,
                             std::optional<ErrorCellView::Action> action, const ErrorCellServices &services,
                             QWidget *parent);

    ErrorCellView *cell() const { return m_cell; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showSynchroFolder(const std::optional<QString> &localPath);

    SynchroError m_error;
    ErrorCellView *m_cell;
    std::shared_ptr<CoherentCacheObservable> m_cache;
    std::shared_ptr<UsersObservation> m_users;
    bool m_lookedUp = false;
    Platform::Cancellable m_subscription;
};

} // namespace Lumora
