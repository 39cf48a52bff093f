#pragma once

#include "Lumora/UI/MainWindow/Errors/SynchroErrorRepairing.h"

#include <QStringList>

#include <functional>

namespace LumoraTest {

// Records each repair asked of it as "name(error ids)" (or "name()"), in order. With
// eventsSoFar set, each record ends with " after N" events, so a test sees what came first.
class RecordingErrorManager final : public Lumora::SynchroErrorRepairing {
public:
    QStringList calls;
    std::function<qsizetype()> eventsSoFar;

    void handleConflicts(const QList<Lumora::SynchroError> &errors) override { record("handleConflicts", errors); }
    QCoro::Task<> tryToRestartSynchro(Lumora::SynchroError error) override
    {
        co_return record("tryToRestartSynchro", {error});
    }
    QCoro::Task<> refreshErrors(Lumora::SynchroError error) override { co_return record("refreshErrors", {error}); }
    void showResolutionTipsSheet(const Lumora::SynchroError &error) override
    {
        record("showResolutionTipsSheet", {error});
    }
    void showActivateOfflineSynchroSheet(const Lumora::SynchroError &error) override
    {
        record("showActivateOfflineSynchroSheet", {error});
    }
    void showLocalAccessSheet(const Lumora::SynchroError &error) override { record("showLocalAccessSheet", {error}); }
    void navigateToSynchroCreation() override { record("navigateToSynchroCreation", {}); }
    void navigateToExclusionRules() override { record("navigateToExclusionRules", {}); }
    void navigateToLoginPage() override { record("navigateToLoginPage", {}); }
    QCoro::Task<> openSynchroParentFolder(Lumora::SynchroError error) override
    {
        co_return record("openSynchroParentFolder", {error});
    }
    QCoro::Task<> openRescueFolder(Lumora::SynchroError error) override
    {
        co_return record("openRescueFolder", {error});
    }
    QCoro::Task<> openItemRemotely(Lumora::SynchroError error) override
    {
        co_return record("openItemRemotely", {error});
    }
    QCoro::Task<> renameItem(Lumora::SynchroError error) override { co_return record("renameItem", {error}); }
    QCoro::Task<> openFolder(Lumora::SynchroError error) override { co_return record("openFolder", {error}); }
    QCoro::Task<> openParentFolder(Lumora::SynchroError error) override
    {
        co_return record("openParentFolder", {error});
    }
    QCoro::Task<> openShopURL(Lumora::SynchroError error) override { co_return record("openShopURL", {error}); }
    QCoro::Task<> openWebPageDrive(Lumora::SynchroError error) override
    {
        co_return record("openWebPageDrive", {error});
    }
    void openSupportURL() override { record("openSupportURL", {}); }
    void openPreferencesSystemStorage() override { record("openPreferencesSystemStorage", {}); }
    void openPreferencesSystemNimbra() override { record("openPreferencesSystemNimbra", {}); }
    void closeApp() override { record("closeApp", {}); }

private:
    void record(const char *name, const QList<Lumora::SynchroError> &errors)
    {
        QStringList ids;
        for (const auto &error : errors)
            ids << QString::number(error.id());
        QString call = QString::fromLatin1(name) + u'(' + ids.join(u',') + u')';
        if (eventsSoFar)
            call += QStringLiteral(" after %1").arg(eventsSoFar());
        calls << call;
    }
};

} // namespace LumoraTest
