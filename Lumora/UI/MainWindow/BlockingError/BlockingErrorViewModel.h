#pragma once

#include "Lumora/Services/SynchroActing.h"
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Reactive/Cancellable.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QObject>

#include <memory>

namespace Lumora {

// The blocking-error pane's state and its one action by kind of error: the usage event first,
// then the drive's web page, the shop, a restart through the synchronisation actions (a failure
// shows the generic error alert) or a new sign-in. Whether the synchronisation is being
// converted follows the conversion cache while the model lives.
class BlockingErrorViewModel final : public QObject {
    Q_OBJECT

public:
    // Analytics and the conversion cache are resolved now; the opener, URL generator, router and
    // the synchronisation actions when the action runs.
    BlockingErrorViewModel(UIBlockingError blockingError, QuorvantixDI::SimpleResolvable &container, QObject *parent);

    const UIBlockingError &blockingError() const { return m_blockingError; }
    bool isConverting() const { return m_isConverting; }
    bool buttonIsEnabled() const;
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    // The alert writes false when it is dismissed.
    void setShowingGenericError(bool value);

    void handleAction();

Q_SIGNALS:
    void buttonChanged();
    void genericErrorChanged();

private:
    void restartSynchro(const MatomoUtils::EventCategory &category);

    UIBlockingError m_blockingError;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<MatomoUtils> m_matomo;
    QuorvantixDI::LazyInjectService<SynchroActing> m_actions;
    bool m_isConverting = false;
    bool m_isShowingGenericError = false;
    Platform::Cancellable m_convertingSubscription;
};

} // namespace Lumora
