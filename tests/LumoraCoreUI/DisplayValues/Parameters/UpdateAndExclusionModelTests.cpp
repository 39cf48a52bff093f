/*
 * Tests how version and exclusion data pass between engine structures and display models. Versions
 * are read one way, with an unknown channel or an oversized build number replaced by a valid value
 * and reported. Exclusion templates and applications go both ways, and their tests separate two
 * notions that are easy to confuse: id(), which follows the displayed name, and equality, which
 * also looks at the other fields.
 */
#include "LumoraCore/Models/DTOs/ExclusionAppInfo.h"
#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"
#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIExclusionInfo.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIVersionInfo.h"

#include "support/ReportingContainer.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

namespace {

// Just the channel and build number vary between tests. The remaining members are positional and
// fixed, so the tag is 3.8.4 in each result.
VersionInfo version(qint32 channel, quint64 buildVersion)
{
    return VersionInfo{
        LMC::DistributionChannel{channel}, "3.8.4", buildVersion, "https://download.example/x", "abc", "26", "3.0"};
}

} // namespace

TEST(UIVersionInfoTest, CarriesChannelTagAndBuildReportingAnUnknownChannel)
{
    LumoraTest::ReportingContainer reports;
    const UIVersionInfo beta(version(2, 42), reports.container);
    EXPECT_EQ(beta.channel(), UIDistributionChannel::beta);
    EXPECT_EQ(beta.tag(), "3.8.4");
    EXPECT_EQ(beta.buildVersion(), 42);
    EXPECT_TRUE(reports.take().isEmpty());

    // Channel 6 falls back to prod with one report, and the tag and build number are still carried
    // over: a bad channel does not spoil the rest of the version.
    const UIVersionInfo unknown(version(6, 7), reports.container);
    EXPECT_EQ(unknown.channel(), UIDistributionChannel::prod);
    EXPECT_EQ(unknown.tag(), "3.8.4");
    EXPECT_EQ(unknown.buildVersion(), 7);
    EXPECT_EQ(reports.take(), QStringList{"UIDistributionChannel init received LMC.DistributionChannel.Unknown case"});
}

TEST(UIVersionInfoTest, ABuildNumberBeyondTheSignedRangeIsClampedAndReportedOnce)
{
    LumoraTest::ReportingContainer reports;
    // This is 9223372036854775807, the last build number that fits the signed type, so it passes
    // unchanged and unreported.
    constexpr quint64 top = std::numeric_limits<qint64>::max();
    EXPECT_EQ(UIVersionInfo(version(0, top), reports.container).buildVersion(), std::numeric_limits<qint64>::max());
    EXPECT_TRUE(reports.take().isEmpty());
    // The addition is unsigned, so top + 1 is well defined. Converted directly to qint64 it would
    // turn negative; both values have to stop at the signed maximum instead.
    for (const quint64 beyond : {top + 1, std::numeric_limits<quint64>::max()}) {
        EXPECT_EQ(UIVersionInfo(version(0, beyond), reports.container).buildVersion(),
                  std::numeric_limits<qint64>::max());
        EXPECT_EQ(reports.take(), QStringList{"UIVersionInfo buildVersion above the Int64 range, clamped"});
    }
}

// The two flags are neighbouring booleans that could be swapped unnoticed, so the samples set them
// to opposite values: warning without default, then default without warning.
TEST(UIExclusionTest, TemplatesMatchTheirFlagsByNameBothWays)
{
    const ExclusionTemplateInfo engine{"*.tmp", true, false};
    const UIExclusionTemplateInfo ui(engine);
    EXPECT_EQ(ui.displayName, "*.tmp");
    EXPECT_TRUE(ui.warning);
    EXPECT_FALSE(ui.default_);
    const ExclusionTemplateInfo defaultOne{"~*", false, true};

    // The first template is passed twice. Three results in input order show that the conversion
    // neither removes duplicates nor sorts.
    const auto back = toExclusionTemplateInfo({ui, UIExclusionTemplateInfo(defaultOne), ui});
    ASSERT_EQ(back.size(), 3);
    for (const auto &[converted, original] : {std::pair(back[0], engine), {back[1], defaultOne}, {back[2], engine}}) {
        EXPECT_EQ(converted.template_, original.template_);
        EXPECT_EQ(converted.warning, original.warning);
        EXPECT_EQ(converted.default_, original.default_);
    }
    EXPECT_TRUE(toExclusionTemplateInfo({}).isEmpty());

    // A template built from a name and a warning flag is not a default one.
    const UIExclusionTemplateInfo users("*.bak", true);
    EXPECT_FALSE(users.default_);
    EXPECT_TRUE(users.warning);
    const UIExclusionTemplateInfo quiet("*.bak", false);
    // The name alone gives the id, so changing the warning keeps the id but makes the values
    // unequal.
    EXPECT_EQ(users.id(), quiet.id());
    EXPECT_NE(users, quiet);
}

// Two applications with different identifiers can share a description, and then they share an id()
// as well. Code that looks entries up by id() cannot tell them apart.
TEST(UIExclusionTest, ApplicationsAreIdentifiedByTheirDescription)
{
    const UIExclusionAppInfo engine(ExclusionAppInfo{"com.example.editor", "Editor", true});
    EXPECT_EQ(engine.app, "com.example.editor");
    EXPECT_EQ(engine.displayName, "Editor");
    EXPECT_TRUE(engine.default_);

    const UIExclusionAppInfo users("org.example.editor", "Editor");
    EXPECT_FALSE(users.default_);
    EXPECT_EQ(users.id(), engine.id());
    EXPECT_NE(users, engine);
    // The set works on equality: the repeated entry collapses, while the two applications with the
    // same id() both remain, giving 2.
    EXPECT_EQ(QSet<UIExclusionAppInfo>({users, engine, users}).size(), 2);

    const auto back = toExclusionAppInfo({engine, users});
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].appId, "com.example.editor");
    EXPECT_EQ(back[0].description, "Editor");
    EXPECT_TRUE(back[0].def);
    EXPECT_EQ(back[1].appId, "org.example.editor");
    EXPECT_FALSE(back[1].def);

    const UIExclusionInfo empty;
    EXPECT_TRUE(empty.defaultExcludedTemplates.isEmpty() && empty.userExcludedTemplates.isEmpty() &&
                empty.defaultExcludedApps.isEmpty() && empty.userExcludedApps.isEmpty());
}
