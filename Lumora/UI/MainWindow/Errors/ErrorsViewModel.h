#pragma once

#include "Lumora/Observers/SynchroErrorsByCategory.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;
class CurrentSynchroProviding;
class MatomoUtils;
class ObservedSynchroErrors;

// The errors page's state and what it does: the current synchronisation's errors as the errors
// observer groups them, their count, the way back to the activities and the Refresh request. One
// per page; owned by the GUI thread.
class ErrorsViewModel final : public QObject {
    Q_OBJECT

public:
    ErrorsViewModel(CurrentSynchroProviding &currentSynchro, QuorvantixDI::SimpleResolvable &container,
                    QObject *parent);
    ~ErrorsViewModel() override;

    const LumoraLocalizable &texts() const { return m_texts; }
    const SynchroErrorsByCategory &errors() const;
    // Every error of every category: three conflicts in one grouped cell count three.
    qsizetype errorsCount() const;
    // None without a current synchronisation.
    std::optional<qint32> synchroDbId() const;
    // False without a current drive.
    bool isAdmin() const;

    // Records its event and goes back to the page that pushed this one; nothing more when the
    // errors page is the only page of its path.
    void navigateBackToActivities();
    // Records its event and asks the engine to refresh the synchronisation's errors, which then
    // arrive through the observer. True when the request succeeded; without a synchronisation,
    // true at once with no event and no request.
    QCoro::Task<bool> refreshList(std::optional<qint32> synchroDbId);

Q_SIGNALS:
    // The errors or the current synchronisation changed.
    void changed();

private:
    static QCoro::Task<bool> runRefresh(QuorvantixDI::SimpleResolvable *container,
                                        std::weak_ptr<const void> containerLifetime, qint32 synchroDbId);

    CurrentSynchroProviding &m_currentSynchro;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const LocalizedTextLookup> m_lookup;
    LumoraLocalizable m_texts;
    std::shared_ptr<MatomoUtils> m_matomo;
    ObservedSynchroErrors *m_synchroErrors;
};

} // namespace Lumora
