/*
 * Covers the jobs for settings, exclusion templates, excluded apps and blacklisted nodes. One
 * table pins the request each operation sends, empty lists included. Two further tests script
 * replies and check that order, duplicates, texts and the complete settings value come back
 * unchanged. These jobs carry data between caller and engine, and the table confirms that its
 * calls write nothing to the cache.
 */
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ExclusionTemplateJobs.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "ServerBridge/Jobs/JobsTestFixture.h"

using namespace Lumora;
using namespace LumoraTest;

namespace {

class SettingsExclusionBlacklistJobsTest : public JobsTest {};

// Fills in the nested proxy settings along with the log ones, so that both levels are sent and
// read back. The password has 6 characters but 8 bytes in UTF-8, because the euro sign takes 3, so
// a mix-up of characters and bytes would damage it.
ParametersInfo settingsWithProxy()
{
    ParametersInfo settings;
    settings.useLog = true;
    settings.logLevel = LMC::LogLevel{2};
    settings.proxyConfigInfo.hostName = QStringLiteral("proxy.example");
    settings.proxyConfigInfo.port = 3128;
    settings.proxyConfigInfo.needsAuth = true;
    settings.proxyConfigInfo.user = QStringLiteral("jo");
    settings.proxyConfigInfo.pwd = QStringLiteral("s3cr€t");
    return settings;
}

} // namespace

TEST_F(SettingsExclusionBlacklistJobsTest, RequestShapes)
{
    const ParametersInfo settings = settingsWithProxy();
    // The members are template, warning and default, in that order: "*.tmp" warns, "Überweisung*"
    // does not, and neither is a default.
    const QList<ExclusionTemplateInfo> templates{{QStringLiteral("*.tmp"), true, false},
                                                 {QStringLiteral("Überweisung*"), false, false}};
    const QList<ExclusionAppInfo> apps{{QStringLiteral("com.exemple.é"), QStringLiteral("Éditeur"), false}};
    // The settings rows use the encoder for their expected text, so they check the
    // "parametersInfo" wrapper. The other rows are written by hand and pin names and member order.
    // The flag's name depends on its place: a template entry has "default", while an app entry has
    // "def" inside a request that has its own "default". Rows that use the values above capture
    // them by copy.
    expectRequestShapes(
        *engine, &container,
        {{"parametersInfo", RequestNum::PARAMETERS_INFO, "{}",
          R"({"parametersInfo":)" + encodeJson<ParametersInfo>(settings) + "}",
          [](auto c) { return ignoring(ParametersJobs(c).parametersInfo()); }},
         {"updateParameters (the whole value, password included)", RequestNum::PARAMETERS_UPDATE,
          R"({"parametersInfo":)" + QString::fromUtf8(encodeJson<ParametersInfo>(settings)) + "}", "{}",
          [=](auto c) { return ParametersJobs(c).updateParameters(settings); }},
         {"getNameExcluded", RequestNum::EXCLTEMPL_GETEXCLUDED,
          QStringLiteral(R"({"name":"%1"})").arg(b64("naïve.txt")), R"({"isExcluded":true})",
          [](auto c) { return ignoring(ExclusionTemplateJobs(c).getNameExcluded(QStringLiteral("naïve.txt"))); }},
         {"getExclusionTemplateList", RequestNum::EXCLTEMPL_GETLIST, R"({"default":true})",
          R"({"exclusionTemplateList":[]})",
          [](auto c) { return ignoring(ExclusionTemplateJobs(c).getExclusionTemplateList(true)); }},
         {"setUserExclusionTemplateList", RequestNum::EXCLTEMPL_SETUSERLIST,
          QStringLiteral(R"({"exclusionTemplateList":[{"template":"%1","warning":true,"default":false},)"
                         R"({"template":"%2","warning":false,"default":false}]})")
              .arg(b64("*.tmp"), b64("Überweisung*")),
          "{}", [=](auto c) { return ExclusionTemplateJobs(c).setUserExclusionTemplateList(templates); }},
         {"setUserExclusionTemplateList empty", RequestNum::EXCLTEMPL_SETUSERLIST, R"({"exclusionTemplateList":[]})",
          "{}", [](auto c) { return ExclusionTemplateJobs(c).setUserExclusionTemplateList({}); }},
         {"getExclusionAppList", RequestNum::EXCLAPP_GETLIST, R"({"default":false})", R"({"applicationList":[]})",
          [](auto c) { return ignoring(ExclusionAppJobs(c).getExclusionAppList(false)); }},
         {"setExclusionAppList", RequestNum::EXCLAPP_SETLIST,
          QStringLiteral(R"({"default":false,"applicationList":[{"appId":"%1","description":"%2","def":false}]})")
              .arg(b64("com.exemple.é"), b64("Éditeur")),
          "{}", [=](auto c) { return ExclusionAppJobs(c).setExclusionAppList(false, apps); }},
         {"setExclusionAppList empty", RequestNum::EXCLAPP_SETLIST, R"({"default":true,"applicationList":[]})", "{}",
          [](auto c) { return ExclusionAppJobs(c).setExclusionAppList(true, {}); }},
         {"getFetchingAppList", RequestNum::EXCLAPP_GET_FETCHING_APP_LIST, "{}", R"({"applicationTable":{}})",
          [](auto c) { return ignoring(ExclusionAppJobs(c).getFetchingAppList()); }},
         {"getBlacklistedNodeList", RequestNum::BLACKLISTED_NODE_LIST, R"({"syncDbId":4})", R"({"nodeIdList":[]})",
          [](auto c) { return ignoring(BlacklistJobs(c).getBlacklistedNodeList(4)); }},
         {"setBlacklistedNodeList", RequestNum::BLACKLISTED_NODE_SETLIST,
          QStringLiteral(R"({"syncDbId":4,"nodeIdList":["%1","%2"]})").arg(b64("n1"), b64("nœud 2")), "{}",
          [](auto c) {
              // Each id is encoded on its own, so the request holds an array of Base64 texts, here
              // one ASCII id and one with an accent and a space.
              return BlacklistJobs(c).setBlacklistedNodeList(4, {"n1", QStringLiteral("nœud 2")});
          }},
         {"setBlacklistedNodeList empty", RequestNum::BLACKLISTED_NODE_SETLIST, R"({"syncDbId":4,"nodeIdList":[]})",
          "{}", [](auto c) { return BlacklistJobs(c).setBlacklistedNodeList(4, {}); }}});
    // Checked once after the table, so it holds for all its rows, the setters as well as the
    // getters.
    EXPECT_TRUE(cache->writes.isEmpty());
}

TEST_F(SettingsExclusionBlacklistJobsTest, ListsComeBackInEngineOrderDuplicatesAndTextsUnchanged)
{
    // The same pattern is placed first and last. Removing duplicates would leave two entries, and
    // sorting would bring the equal ones together.
    const ExclusionTemplateInfoResponse pattern{QStringLiteral("~$*"), false, true};
    engine->reply(RequestNum::EXCLTEMPL_GETLIST,
                  ExclusionTemplateGetListResponse{{pattern, {QStringLiteral("*.ŝwp"), true, false}, pattern}});
    const QList<ExclusionTemplateInfo> templates =
        TestSupport::await(ExclusionTemplateJobs(&container).getExclusionTemplateList(true));
    ASSERT_EQ(templates.size(), 3);
    // The trailing underscores are there because template and default are reserved words in C++.
    EXPECT_EQ(templates[0].template_, "~$*");
    EXPECT_TRUE(templates[0].default_);
    EXPECT_EQ(templates[1].template_, "*.ŝwp");
    EXPECT_TRUE(templates[1].warning);
    EXPECT_EQ(templates[2].template_, "~$*");

    engine->reply(RequestNum::EXCLAPP_GETLIST,
                  ExclusionAppGetListResponse{{{QStringLiteral("b.app"), QStringLiteral("Bêta"), true},
                                               {QStringLiteral("a.app"), QStringLiteral("Alpha"), false}}});
    // "b.app" was scripted before "a.app", so sorting by id would fail the checks below.
    const QList<ExclusionAppInfo> apps = TestSupport::await(ExclusionAppJobs(&container).getExclusionAppList(true));
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].description, "Bêta");
    EXPECT_TRUE(apps[0].def);
    EXPECT_EQ(apps[1].appId, "a.app");

    // Keys in clear, values Base64 on the wire.
    engine->replyParams(RequestNum::EXCLAPP_GET_FETCHING_APP_LIST,
                        R"({"applicationTable":{"com.x.sync":")" + QByteArray("Synchrö").toBase64() + R"("}})");
    // QMap orders its entries by key, so unlike the lists above this result does not carry the
    // engine's order.
    const QMap<QString, QString> fetching = TestSupport::await(ExclusionAppJobs(&container).getFetchingAppList());
    // The parentheses around the braced map are needed, since the macro would otherwise split its
    // argument at the commas.
    EXPECT_EQ(fetching, (QMap<QString, QString>{{"com.x.sync", QStringLiteral("Synchrö")}}));

    // "z" appears on both sides of "ä", so sorting or dropping repeats would change the list.
    engine->reply(RequestNum::BLACKLISTED_NODE_LIST, BlacklistedNodeListResponse{{"z", QStringLiteral("ä"), "z"}});
    EXPECT_EQ(TestSupport::await(BlacklistJobs(&container).getBlacklistedNodeList(4)),
              (QStringList{"z", QStringLiteral("ä"), "z"}));

    // The scripted answer is true, so a result left at false would be noticed.
    engine->replyParams(RequestNum::EXCLTEMPL_GETEXCLUDED, R"({"isExcluded":true})");
    EXPECT_TRUE(TestSupport::await(ExclusionTemplateJobs(&container).getNameExcluded("x")));
}

TEST_F(SettingsExclusionBlacklistJobsTest, SettingsComeBackWhole)
{
    const ParametersInfo settings = settingsWithProxy();
    engine->reply(RequestNum::PARAMETERS_INFO, ParametersInfoResponse{settings});
    const ParametersInfo read = TestSupport::await(ParametersJobs(&container).parametersInfo());
    // Comparing the encoded forms covers every field the encoder writes, the password included,
    // without listing them here.
    EXPECT_EQ(encodeJson<ParametersInfo>(read), encodeJson<ParametersInfo>(settings));
}
