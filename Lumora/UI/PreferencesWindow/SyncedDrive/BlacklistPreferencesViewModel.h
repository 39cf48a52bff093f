#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;

// The folders one synchronisation leaves out, as loaded from the engine and as edited; Save
// sends the whole edited set, then leaves the page. Save is allowed only once a load succeeded:
// after a failed load every folder shows included, and saving that would clear every exclusion.
// GUI thread only.
class BlacklistPreferencesViewModel final : public QObject {
    Q_OBJECT

public:
    BlacklistPreferencesViewModel(QuorvantixDI::SimpleResolvable &container, qint32 synchroDbId, QObject *parent);

    // None until the load ended; the empty set after a failed one.
    const std::optional<QSet<QString>> &initialBlacklist() const { return m_initialBlacklist; }
    const QSet<QString> &blackList() const { return m_blackList; }
    Binding<QSet<QString>> blackListBinding();
    Binding<bool> isLoadingButtonBinding();
    bool canSave() const { return m_hasLoaded; }
    bool isShowingGenericErrorAlert() const { return m_isShowingGenericErrorAlert; }
    Binding<bool> isShowingGenericErrorAlertBinding();

    // Loads the excluded set; once.
    void load();
    QCoro::Task<> saveChanges();
    void goBack();
    // A folder's box was clicked in the tree: recorded as a usage event.
    void folderToggled(bool selected);

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> fetchBlacklistedNodes(Platform::GuardedOwner<BlacklistPreferencesViewModel> self);
    void leave();

    QuorvantixDI::SimpleResolvable &m_container;
    qint32 m_synchroDbId;
    std::shared_ptr<MatomoUtils> m_matomo;
    std::optional<QSet<QString>> m_initialBlacklist;
    QSet<QString> m_blackList;
    bool m_isLoadingButton = false;
    bool m_isShowingGenericErrorAlert = false;
    bool m_hasLoaded = false;
    bool m_loadStarted = false;
};

} // namespace Lumora
