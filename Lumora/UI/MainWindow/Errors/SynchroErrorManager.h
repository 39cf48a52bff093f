#pragma once

#include "Lumora/UI/MainWindow/Errors/ExplanationsSheetType.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictsToResolve.h"
#include "LumoraCore/Models/DTOs/Drive.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class CoherentCache;
class NodeURLGenerator;

// One error list's state and its repairs: which of the list's sheets or its alert shows (the
// list clears a property when its sheet closes; the manager never does), and the repairs its
// cells and sheets offer. Services are resolved from the container at each call and every engine
// request uses fresh jobs. An item's path is relative to its synchronisation's folder: every
// location is joined to that folder and refused when it would leave it, in its text or through a
// symbolic link; what a repair opens as a folder is never launched. GUI thread only.
class SynchroErrorManager final : public SynchroErrorRepairing {
    Q_OBJECT

public:
    SynchroErrorManager(QuorvantixDI::SimpleResolvable &container, QObject *parent);

    const std::optional<SynchroError> &isShowingActivateOfflineSynchroSheet() const
    {
        return m_activateOfflineSynchroSheet;
    }
    const std::optional<SynchroError> &isShowingLocalAccessSheet() const { return m_localAccessSheet; }
    const std::optional<ExplanationsSheetType> &isShowingResolutionTipsSheet() const { return m_resolutionTipsSheet; }
    const std::optional<ConflictsToResolve> &isShowingVersionSelectorSheet() const { return m_versionSelectorSheet; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }

    void setShowingActivateOfflineSynchroSheet(std::optional<SynchroError> value);
    void setShowingLocalAccessSheet(std::optional<SynchroError> value);
    void setShowingResolutionTipsSheet(std::optional<ExplanationsSheetType> value);
    void setShowingVersionSelectorSheet(std::optional<ConflictsToResolve> value);
    void setShowingGenericError(bool value);

    void handleConflicts(const QList<SynchroError> &errors) override;
    QCoro::Task<> tryToRestartSynchro(SynchroError error) override;
    QCoro::Task<> refreshErrors(SynchroError error) override;
    QCoro::Task<bool> synchronizeOffline(SynchroError error) override;
    void showResolutionTipsSheet(const SynchroError &error) override;
    void showActivateOfflineSynchroSheet(const SynchroError &error) override;
    void showLocalAccessSheet(const SynchroError &error) override;
    void navigateToSynchroCreation() override;
    void navigateToExclusionRules() override;
    void navigateToLoginPage() override;
    QCoro::Task<> openSynchroParentFolder(SynchroError error) override;
    QCoro::Task<> openRescueFolder(SynchroError error) override;
    QCoro::Task<> openItemRemotely(SynchroError error) override;
    QCoro::Task<> renameItem(SynchroError error) override;
    QCoro::Task<> openFolder(SynchroError error) override;
    QCoro::Task<> openParentFolder(SynchroError error) override;
    QCoro::Task<> openShopURL(SynchroError error) override;
    QCoro::Task<> openWebPageDrive(SynchroError error) override;
    void openSupportURL() override;
    QCoro::Task<> openPreferencesSystemStorage(SynchroError error) override;
    void openPreferencesSystemNimbra() override;
    void closeApp() override;
    void recordClick(const QString &event) override;

    // The synchronisation's local folder, or none when the cache does not know it.
    static QCoro::Task<std::optional<QString>> synchroLocalPath(qint64 synchroDbId,
                                                                std::shared_ptr<CoherentCache> cache);
    // The local path of an error's item by the item-URL rule; none when the cache does not know its
    // synchronisation or the path leaves its folder.
    static QCoro::Task<std::optional<QString>> itemLocalPath(SynchroError error, std::shared_ptr<CoherentCache> cache,
                                                             std::shared_ptr<NodeURLGenerator> urls);
    // The folder holding a rescued file: a relative destination is taken from the
    // synchronisation's folder, an absolute one as it is; either is refused unless it lies in
    // that folder, symbolic links followed where it exists. Its folder is never above the
    // synchronisation's own.
    static std::optional<QString> rescueFolderPath(const QString &destinationPath, const QString &synchroPath);

Q_SIGNALS:
    void activateOfflineSynchroSheetChanged();
    void localAccessSheetChanged();
    void resolutionTipsSheetChanged();
    void versionSelectorSheetChanged();
    void genericErrorChanged();

private:
    enum class Location { item, parent };

    QCoro::Task<std::optional<Drive>> getDrive(SynchroError error);
    // The synchronisation's folder; none, logged with the line (%1: the id), when the cache does
    // not know the synchronisation, and none without a line once the manager has gone.
    QCoro::Task<std::optional<QString>> synchroFolder(qint64 synchroDbId, QString notFoundLine);
    // The item's local URL (or its folder's) under the synchronisation's folder; logs and gives
    // none when the synchronisation is unknown or the path leaves its folder.
    QCoro::Task<std::optional<QUrl>> itemLocation(SynchroError error, Location location);
    void openURL(const QUrl &url);
    // A folder opens in the file manager; a file there is shown selected, never launched.
    QCoro::Task<bool> openLocalFolder(QString path);

    QuorvantixDI::SimpleResolvable &m_container;
    std::optional<SynchroError> m_activateOfflineSynchroSheet;
    std::optional<SynchroError> m_localAccessSheet;
    std::optional<ExplanationsSheetType> m_resolutionTipsSheet;
    std::optional<ConflictsToResolve> m_versionSelectorSheet;
    bool m_isShowingGenericError = false;
};

} // namespace Lumora
