/*
 * Builds the world behind a rules page. The constructor scripts the engine's list replies and
 * loads the repository from them. createPage then puts a page over that repository in a window,
 * openSheet clicks through to its sheet, and sent picks one kind of request from the engine's
 * record. createPage must run before openSheet, which works on the page it made.
 */
#include "support/SynchroRulesPageWorld.h"

#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "support/TestSupport.h"

#include <QPushButton>

namespace LumoraTest {

namespace {

Lumora::ExclusionTemplateGetListResponse rulesPageTemplates(const QStringList &patterns, bool isDefault)
{
    Lumora::ExclusionTemplateGetListResponse reply;
    for (const QString &pattern : patterns)
        reply.exclusionTemplateList.append({pattern, false, isDefault});
    return reply;
}

Lumora::ExclusionAppGetListResponse rulesPageApps(const QStringList &names, bool isDefault)
{
    Lumora::ExclusionAppGetListResponse reply;
    for (const QString &name : names)
        reply.applicationList.append({QStringLiteral("id.") + name, name, isDefault});
    return reply;
}

} // namespace

SynchroRulesPageWorld::SynchroRulesPageWorld(Lumora::SynchroRulesItem kind, const QStringList &userTemplates,
                                             const QStringList &userApps, std::optional<QMap<QString, QString>> offered)
    : item(kind)
{
    using Lumora::RequestNum;
    // The window's own empty answers go first.
    TestSupport::await(repository.refreshData());
    // Two replies share each list's request number, the user's entries first and the defaults
    // second, so this order has to match the one in which the lists are asked for.
    engine->reply(RequestNum::EXCLTEMPL_GETLIST, rulesPageTemplates(userTemplates, false));
    engine->reply(RequestNum::EXCLTEMPL_GETLIST, rulesPageTemplates({QStringLiteral("*.tmp")}, true));
    engine->reply(RequestNum::EXCLAPP_GETLIST, rulesPageApps(userApps, false));
    engine->reply(RequestNum::EXCLAPP_GETLIST, rulesPageApps({QStringLiteral("Builder")}, true));
    // An empty map and no map are different cases: the first is an engine with no applications to
    // offer, the second a request that fails with DbError.
    if (offered)
        engine->reply(RequestNum::EXCLAPP_GET_FETCHING_APP_LIST,
                      Lumora::ExclusionAppGetFetchingAppListResponse{*offered});
    else
        engine->refuse(RequestNum::EXCLAPP_GET_FETCHING_APP_LIST, LMC::ExitCode::DbError);
    // The refresh that brings in the lists scripted above; the earlier one ran before they were
    // set.
    TestSupport::await(repository.refreshData());
}

Lumora::SynchroRulesPreferencesDetailView &SynchroRulesPageWorld::createPage()
{
    page = pageWindow.place(
        new Lumora::SynchroRulesPreferencesDetailView(world.services.container(), item, repository, nullptr));
    pageWindow.show();
    return *page;
}

Lumora::SynchroRulesPreferencesSheet *SynchroRulesPageWorld::openSheet()
{
    page->findChild<QPushButton *>(QStringLiteral("buttonAddFileExclusionRule"))->click();
    // Pending events are run so that a sheet opened on a later turn is there when the page is
    // asked for it.
    TestSupport::drainEvents();
    return page->sheet();
}

QList<ScriptedQueryFetcher::SentRequest> SynchroRulesPageWorld::sent(Lumora::RequestNum num) const
{
    QList<ScriptedQueryFetcher::SentRequest> requests;
    for (const auto &request : engine->sent()) {
        if (request.num == num)
            requests << request;
    }
    return requests;
}

} // namespace LumoraTest
