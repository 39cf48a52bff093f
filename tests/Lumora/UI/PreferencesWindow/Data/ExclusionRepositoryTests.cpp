/*
 * Checks how the exclusion repository loads four lists from the engine and how it writes a user
 * list back. ExclusionWorld connects the repository to a scripted engine whose replies are taken
 * in order for each request number. A load asks for user templates, default templates, user apps
 * and default apps one after the other, and publishes the result once. An update shows the new
 * list immediately, sends it, then either reloads or puts the old list back if the engine refuses.
 */
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "support/ReportingContainer.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace ExclusionRepositoryTests {

// The second value is the opposite of isDefault, so user templates arrive with their warning flag
// set and default ones without it.
ExclusionTemplateGetListResponse templates(std::initializer_list<const char *> patterns, bool isDefault)
{
    ExclusionTemplateGetListResponse reply;
    for (const char *pattern : patterns)
        reply.exclusionTemplateList.append({QString::fromLatin1(pattern), !isDefault, isDefault});
    return reply;
}

// The id is the name with "id." in front, as in "id.Editor", so a test would notice if id and
// display name were exchanged.
ExclusionAppGetListResponse apps(std::initializer_list<const char *> names, bool isDefault)
{
    ExclusionAppGetListResponse reply;
    for (const char *name : names)
        reply.applicationList.append(
            {QStringLiteral("id.") + QLatin1String(name), QString::fromLatin1(name), isDefault});
    return reply;
}

QStringList patterns(const QList<UIExclusionTemplateInfo> &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.displayName;
    return names;
}

QStringList appNames(const QList<UIExclusionAppInfo> &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.displayName;
    return names;
}

// The repository over the scripted engine, with the engine's four lists scripted in load order.
struct ExclusionWorld {
    // Members are initialised before this body runs, so the repository already holds the container
    // when the engine is stored in it. That works as long as the engine is looked up when a
    // request is made.
    ExclusionWorld() { LumoraTest::storeScriptedEngine(reporting.container, engine); }

    // Replies are matched by request number and not by the default parameter. The user list
    // therefore has to be scripted before the default list, in the order the repository asks.
    void scriptLoad(std::initializer_list<const char *> userTemplates, std::initializer_list<const char *> userApps)
    {
        engine->reply(RequestNum::EXCLTEMPL_GETLIST, templates(userTemplates, false));
        engine->reply(RequestNum::EXCLTEMPL_GETLIST, templates({"*.tmp", ".DS_Store"}, true));
        engine->reply(RequestNum::EXCLAPP_GETLIST, apps(userApps, false));
        engine->reply(RequestNum::EXCLAPP_GETLIST, apps({"Builder"}, true));
    }

    // "<request> default=<bool>" for each list asked, in order.
    QStringList listsAsked() const
    {
        QStringList asked;
        for (const auto &request : engine->sent()) {
            // Leaves out requests that set a list, so the result can also be used to see a reload
            // after an update.
            if (request.num != RequestNum::EXCLTEMPL_GETLIST && request.num != RequestNum::EXCLAPP_GETLIST)
                continue;
            // A request without the default parameter throws here and fails the test, instead of
            // being counted as a user list.
            const bool isDefault = request.parsed().at("params").at("default").get<bool>();
            asked << (request.num == RequestNum::EXCLTEMPL_GETLIST ? QStringLiteral("templates")
                                                                   : QStringLiteral("apps")) +
                         (isDefault ? QStringLiteral(" default=true") : QStringLiteral(" default=false"));
        }
        return asked;
    }

    LumoraTest::ReportingContainer reporting;
    std::shared_ptr<LumoraTest::ScriptedQueryFetcher> engine = std::make_shared<LumoraTest::ScriptedQueryFetcher>();
    ExclusionRepository repository{reporting.container};
};

} // namespace ExclusionRepositoryTests

using namespace ExclusionRepositoryTests;

TEST(ExclusionRepositoryTest, ALoadAsksTheFourListsInTurnAndAssignsThemOnce)
{
    ExclusionWorld w;
    w.scriptLoad({"*.log"}, {"Editor", "Player"});
    int assignments = 0;
    const Platform::Cancellable counting =
        w.repository.exclusionInfoPublisher().sink([&](const auto &) { ++assignments; });
    // Subscribing may itself deliver the current value, so the count starts again here and covers
    // the load alone.
    assignments = 0;

    TestSupport::await(w.repository.refreshData());
    EXPECT_EQ(w.listsAsked(), (QStringList{"templates default=false", "templates default=true", "apps default=false",
                                           "apps default=true"}));
    // Four answers lead to a single assignment, so subscribers do not see a half-loaded state.
    EXPECT_EQ(assignments, 1);
    const UIExclusionInfo &info = w.repository.exclusionInfo();
    EXPECT_EQ(patterns(info.userExcludedTemplates), QStringList{"*.log"});
    EXPECT_TRUE(info.userExcludedTemplates.first().warning);
    EXPECT_EQ(patterns(info.defaultExcludedTemplates), (QStringList{"*.tmp", ".DS_Store"}));
    EXPECT_TRUE(info.defaultExcludedTemplates.first().default_);
    EXPECT_EQ(appNames(info.userExcludedApps), (QStringList{"Editor", "Player"}));
    EXPECT_EQ(info.userExcludedApps.first().app, "id.Editor");
    EXPECT_EQ(appNames(info.defaultExcludedApps), QStringList{"Builder"});
}

// A load is all or nothing: the two lists that did arrive are dropped, and the failure ends the
// sequence before the default apps are asked for.
TEST(ExclusionRepositoryTest, AFailedThirdRequestChangesNothingAndTheFourthIsNeverSent)
{
    ExclusionWorld w;
    w.engine->reply(RequestNum::EXCLTEMPL_GETLIST, templates({"*.log"}, false));
    w.engine->reply(RequestNum::EXCLTEMPL_GETLIST, templates({"*.tmp"}, true));
    w.engine->refuse(RequestNum::EXCLAPP_GETLIST, LMC::ExitCode::DbError);

    EXPECT_THROW(TestSupport::await(w.repository.refreshData()), CallbackError);
    EXPECT_EQ(w.listsAsked(), (QStringList{"templates default=false", "templates default=true", "apps default=false"}));
    EXPECT_EQ(w.repository.exclusionInfo(), UIExclusionInfo());
}

// Starts an update, edits the other user list while the answer is held, then lets the refusal
// through. The rollback must restore the templates without undoing that edit.
TEST(ExclusionRepositoryTest, ARefusedUpdatePutsBackOnlyTheListItStartedFrom)
{
    ExclusionWorld w;
    w.scriptLoad({"*.log"}, {"Editor"});
    TestSupport::await(w.repository.refreshData());
    // A copy and not a reference, because the repository's own value changes during the update.
    const UIExclusionInfo loaded = w.repository.exclusionInfo();
    const int requestsBefore = int(w.engine->sent().size());
    // The refusal scripted on the next line is held until gate is resolved, which leaves room for
    // the edit in between.
    const Platform::OneShot<> gate = w.engine->holdNext(RequestNum::EXCLTEMPL_SETUSERLIST);
    w.engine->refuse(RequestNum::EXCLTEMPL_SETUSERLIST, LMC::ExitCode::DbError);

    const QList<UIExclusionTemplateInfo> sent{{QStringLiteral("*.log"), true}, {QStringLiteral("*.bak"), false}};
    // The task runs up to its first wait as soon as it is created, so the sent list is visible
    // before anything is awaited.
    QCoro::Task<> update = w.repository.updateTemplates(sent);
    EXPECT_EQ(w.repository.exclusionInfo().userExcludedTemplates, sent) << "shown at once";
    // A page changes the other user list while the engine thinks.
    UIExclusionInfo edited = w.repository.exclusionInfo();
    edited.userExcludedApps.clear();
    w.repository.setExclusionInfo(edited);

    gate.resolve();
    EXPECT_THROW(TestSupport::await(std::move(update)), CallbackError);
    EXPECT_EQ(w.repository.exclusionInfo().userExcludedTemplates, loaded.userExcludedTemplates);
    EXPECT_TRUE(w.repository.exclusionInfo().userExcludedApps.isEmpty()) << "the other list is left alone";
    // The one extra request is the refused write itself, so the rollback works from memory and not
    // from a new load.
    EXPECT_EQ(int(w.engine->sent().size()), requestsBefore + 1) << "nothing is reloaded";
}

// The write succeeds but the first list of the reload is refused. The awaited call still returns
// normally, and the sent list stays in place.
TEST(ExclusionRepositoryTest, AnAcceptedUpdateSendsTheWholeListAndReloadsAndAFailedReloadKeepsWhatWasSent)
{
    ExclusionWorld w;
    w.engine->replyEmpty(RequestNum::EXCLAPP_SETLIST);
    w.engine->refuse(RequestNum::EXCLTEMPL_GETLIST, LMC::ExitCode::DbError);

    const QList<UIExclusionAppInfo> sent{{QStringLiteral("id.Editor"), QStringLiteral("Editor")}};
    TestSupport::await(w.repository.updateApps(sent));
    EXPECT_EQ(w.repository.exclusionInfo().userExcludedApps, sent);
    ASSERT_GE(w.engine->sent().size(), 2);
    const auto &request = w.engine->sent().at(0);
    EXPECT_EQ(request.num, RequestNum::EXCLAPP_SETLIST);
    EXPECT_EQ(request.parsed().at("params").at("default").get<bool>(), false);
    // The engine receives the full list and not a difference, so an entry left out of an update is
    // an entry removed.
    EXPECT_EQ(request.parsed().at("params").at("applicationList").size(), 1u);
    EXPECT_EQ(w.listsAsked(), QStringList{"templates default=false"}) << "the reload was tried";
}
