#pragma once

#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include <QStringList>

#include <functional>

namespace LumoraTest {

// Records each repair asked of it as "name(error ids)" (or "name()"), in order. With
// eventsSoFar set, each record ends with " after N" events, so a test sees what came first.
class RecordingErrorManager final : public Lumora::SynchroErrorRepairing {
    Q_OBJECT

public:
    QStringList calls;
    std::function<qsizetype()> eventsSoFar;
    bool offlineAgreed = true;
    std::shared_ptr<Lumora::MatomoUtils> matomo;

    void handleConflicts(const QList<Lumora::SynchroError> &errors) override;
    QCoro::Task<> tryToRestartSynchro(Lumora::SynchroError error) override;
    QCoro::Task<> refreshErrors(Lumora::SynchroError error) override;
    // Answers with offlineAgreed.
    QCoro::Task<bool> synchronizeOffline(Lumora::SynchroError error) override;
    void showResolutionTipsSheet(const Lumora::SynchroError &error) override;
    void showActivateOfflineSynchroSheet(const Lumora::SynchroError &error) override;
    void showLocalAccessSheet(const Lumora::SynchroError &error) override;
    void navigateToSynchroCreation() override;
    void navigateToExclusionRules() override;
    void navigateToLoginPage() override;
    QCoro::Task<> openSynchroParentFolder(Lumora::SynchroError error) override;
    QCoro::Task<> openRescueFolder(Lumora::SynchroError error) override;
    QCoro::Task<> openItemRemotely(Lumora::SynchroError error) override;
    QCoro::Task<> renameItem(Lumora::SynchroError error) override;
    QCoro::Task<> openFolder(Lumora::SynchroError error) override;
    QCoro::Task<> openParentFolder(Lumora::SynchroError error) override;
    QCoro::Task<> openShopURL(Lumora::SynchroError error) override;
    QCoro::Task<> openWebPageDrive(Lumora::SynchroError error) override;
    void openSupportURL() override;
    QCoro::Task<> openPreferencesSystemStorage(Lumora::SynchroError error) override;
    void openPreferencesSystemNimbra() override;
    void closeApp() override;
    // Not among the calls: tracked through matomo when set, as the real manager tracks it.
    void recordClick(const QString &event) override;

private:
    void record(const char *name, const QList<Lumora::SynchroError> &errors);
};

} // namespace LumoraTest
