#pragma once

#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/SynchroActing.h"
#include "Lumora/UI/MainWindow/Home/HomeState.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QObject>

#include <memory>
#include <optional>

namespace Lumora {

// The home status card's state and what its button does: resume a paused synchronisation
// through the synchronisation actions (a failure shows the generic error alert) or open the
// activities of a running one. The services are resolved when the button is pressed.
class SynchroStatusViewModel final : public QObject {
    Q_OBJECT

public:
    SynchroStatusViewModel(HomeState state, std::optional<qint64> synchroDbId, bool isConverting,
                           QuorvantixDI::SimpleResolvable &container, QObject *parent);

    HomeState state() const { return m_state; }
    std::optional<qint64> synchroDbId() const { return m_synchroDbId; }
    // A paused synchronisation being converted cannot be resumed yet.
    bool isButtonEnabled() const { return !(m_state == HomeState::synchroIsPaused && m_isConverting); }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    // The alert writes false when it is dismissed.
    void setShowingGenericError(bool value);

    void update(HomeState state, std::optional<qint64> synchroDbId, bool isConverting);
    void didTapStateButton();

Q_SIGNALS:
    // A new state: the card shows new content.
    void stateChanged();
    // Same state, other synchronisation or conversion.
    void buttonChanged();
    void genericErrorChanged();

private:
    void resumeSynchro();

    HomeState m_state;
    std::optional<qint64> m_synchroDbId;
    bool m_isConverting;
    bool m_isShowingGenericError = false;
    QuorvantixDI::LazyInjectService<SynchroActing> m_actions;
    QuorvantixDI::LazyInjectService<MatomoUtils> m_matomo;
    QuorvantixDI::LazyInjectService<ViewRouter<MainViewTab>> m_router;
    std::weak_ptr<const void> m_containerLifetime;
};

} // namespace Lumora
