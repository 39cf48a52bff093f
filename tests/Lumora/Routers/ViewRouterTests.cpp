/*
 * Checks the navigation rules of ViewRouter: which path is current, which tabs have a remembered
 * stack, and what is published when either changes. A path is a tab plus a stack of pages whose
 * first page is the root. Most checks compare the router's current path, its cached path and the
 * publications caught by a recorder, which has to be attached after the setup steps so that only
 * the operation under test is counted. Two tables cover the edge cases of removing pages and of
 * switching a tab only if necessary.
 */
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"

#include <gmock/gmock.h>

#include <functional>

using namespace Lumora;

namespace ViewRouterTests {

using MainPath = Path<MainViewTab>;
using MainRouter = ViewRouter<MainViewTab>;

// The id is the only metadata set, which is enough to tell one conflict page from another.
SynchroError conflictWithId(qint64 dbId)
{
    SynchroErrorMetadata metadata;
    metadata.dbId = dbId;
    return SynchroError(SynchroErrorKind::unknown, metadata);
}

// Records every path the router publishes after subscription, and what the router itself held
// while each one was delivered.
struct PathRecorder {
    // The callback keeps this and a reference to the router, so the recorder has to stay where it
    // was built and the router has to outlive the subscription. The tests declare the router first
    // for that reason.
    explicit PathRecorder(const MainRouter &router)
    {
        subscription = router.currentPathPublisher().sink([this, &router](const MainPath &path) {
            // The publisher hands over the current path on subscription. That first delivery is
            // dropped, or the counts would be one too high.
            if (skipReplay) {
                skipReplay = false;
                return;
            }
            published.push_back(path);
            // Read inside the callback on purpose: it shows whether the router stores a path
            // before or after announcing it.
            storedWhileNotified.push_back(router.currentPath());
        });
    }

    // Initialised before the constructor's body runs, so it is already set when the replay arrives
    // during the subscription.
    bool skipReplay = true;
    std::vector<MainPath> published;
    std::vector<MainPath> storedWhileNotified;
    // Declared last, so it is destroyed before the vectors its callback writes to.
    Platform::Cancellable subscription;
};

// Paths the tests expect. The two roots hold one page each; activitiesErrors holds two and so
// counts as deep navigation.
const MainPath homeRoot{MainViewTab::home, {MainViewDetail::home()}};
const MainPath activitiesRoot{MainViewTab::activities, {MainViewDetail::activities()}};
const MainPath activitiesErrors{MainViewTab::activities, {MainViewDetail::activities(), MainViewDetail::errors()}};

} // namespace ViewRouterTests

using namespace ViewRouterTests;

TEST(ViewRouterTest, StartsOnTheDefaultTabRootWithOnlyThatTabRemembered)
{
    ViewRouter<PreferencesViewTab> preferences(PreferencesViewTab::general);
    const Path<PreferencesViewTab> generalRoot{PreferencesViewTab::general, {PreferencesViewDetail::general()}};

    EXPECT_EQ(preferences.currentPath(), generalRoot);
    EXPECT_EQ(preferences.cachedPath(PreferencesViewTab::general), generalRoot);
    // The default tab is remembered from construction on, without any navigation.
    EXPECT_EQ(preferences.cachedTabCount(), 1u);
    EXPECT_FALSE(preferences.hasDeepNavigated());
}

TEST(ViewRouterTest, SwitchingAwayAndBackRestoresTheStackPushedOnATab)
{
    MainRouter router(MainViewTab::home);
    router.setCurrentTab(MainViewTab::activities);
    router.append(MainViewDetail::errors());
    router.setCurrentTab(MainViewTab::home);

    router.setCurrentTab(MainViewTab::activities);

    // Both pages come back, not just the root, so the stack was remembered while home was shown.
    EXPECT_EQ(router.currentPath(), activitiesErrors);
    EXPECT_TRUE(router.hasDeepNavigated());
}

TEST(ViewRouterTest, ShowingAnUnvisitedTabGivesItsRootWithoutCachingIt)
{
    MainRouter router(MainViewTab::home);
    PathRecorder recorder(router);

    router.setCurrentTab(MainViewTab::storage);

    EXPECT_EQ(router.currentPath(), (MainPath{MainViewTab::storage, {MainViewDetail::storage()}}));
    // The root is worked out from the tab, so a tab that was only looked at leaves no entry
    // behind. The one remembered tab is still home.
    EXPECT_EQ(router.cachedPath(MainViewTab::storage), std::nullopt);
    EXPECT_EQ(router.cachedTabCount(), 1u);
    EXPECT_EQ(recorder.published.size(), 1u);
}

TEST(ViewRouterTest, EveryOperationPublishesOnceBeforeStoring)
{
    MainRouter router(MainViewTab::home);
    PathRecorder recorder(router);

    router.setCurrentTab(MainViewTab::activities);
    router.append(MainViewDetail::errors());
    router.removeLast(1);
    router.resetToDefaultState();

    // Four operations, four publications: none is silent and none publishes twice.
    EXPECT_THAT(recorder.published, ::testing::ElementsAre(activitiesRoot, activitiesErrors, activitiesRoot, homeRoot));
    // The same sequence one step behind, starting with homeRoot. A subscriber that asks the router
    // during a delivery gets the previous path, so it has to use the path it was handed.
    EXPECT_THAT(recorder.storedWhileNotified,
                ::testing::ElementsAre(homeRoot, activitiesRoot, activitiesErrors, activitiesRoot));
}

namespace ViewRouterTests {

struct RemoveLastCase {
    const char *name;
    QList<MainViewDetail> pushed; // on top of the activities root
    // Passed to removeLast as it is, including negative counts and counts larger than the stack.
    int count;
    MainPath expected;
    // 1 when the removal takes place, 0 when it is refused.
    std::size_t publications;
};

// Failures name the case, not its bytes.
void PrintTo(const RemoveLastCase &c, std::ostream *os)
{
    *os << c.name;
}

class ViewRouterRemoveLastTest : public ::testing::TestWithParam<RemoveLastCase> {};

} // namespace ViewRouterTests

TEST_P(ViewRouterRemoveLastTest, RemovesOnlyWhileARootPageRemains)
{
    const auto &c = GetParam();
    MainRouter router(MainViewTab::activities);
    for (const auto &detail : c.pushed)
        router.append(detail);
    // Kept for the refused removals, which must leave the remembered stack as it was.
    const auto cachedBefore = router.cachedPath(MainViewTab::activities);
    // Attached after the pushes, so their publications are not counted.
    PathRecorder recorder(router);

    router.removeLast(c.count);

    EXPECT_EQ(router.currentPath(), c.expected);
    EXPECT_EQ(recorder.published.size(), c.publications);
    // A removal that takes place also updates the remembered stack, so leaving the tab and
    // returning does not bring the removed pages back.
    EXPECT_EQ(router.cachedPath(MainViewTab::activities), c.publications ? std::optional(c.expected) : cachedBefore);
    // Two pages or more count as deep; a root alone does not.
    EXPECT_EQ(router.hasDeepNavigated(), c.expected.details.size() >= 2);
}

// The stack is the root plus the pushed pages. Removing 1 of 2 or 2 of 3 leaves the root and is
// done. Removing 2 of 2 would leave nothing, so it is refused as a whole and not cut down to 1,
// and the same goes for 5 of 2 and for -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ViewRouterRemoveLastTest,
    ::testing::Values(
        RemoveLastCase{"oneOfOne", {}, 1, activitiesRoot, 0},
        RemoveLastCase{"twoOfTwo", {MainViewDetail::errors()}, 2, activitiesErrors, 0},
        RemoveLastCase{"moreThanHeld", {MainViewDetail::errors()}, 5, activitiesErrors, 0},
        RemoveLastCase{"negative", {MainViewDetail::errors()}, -1, activitiesErrors, 0},
        RemoveLastCase{"oneOfTwo", {MainViewDetail::errors()}, 1, activitiesRoot, 1},
        RemoveLastCase{
            "twoOfThree", {MainViewDetail::errors(), MainViewDetail::conflictsList()}, 2, activitiesRoot, 1}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

namespace ViewRouterTests {

struct IfNecessaryCase {
    const char *name;
    // Set directly through setCurrentPath, so it can have shapes that switching tabs does not
    // give, such as an empty stack.
    MainPath current;
    bool activitiesCached; // [activities, errors] remembered for activities beforehand
    MainPath expected;
    std::size_t publications;
};

// Failures name the case, not its bytes.
void PrintTo(const IfNecessaryCase &c, std::ostream *os)
{
    *os << c.name;
}

class ViewRouterIfNecessaryTest : public ::testing::TestWithParam<IfNecessaryCase> {};

// Differs from both the activities root and the [activities, errors] stack, so an unwanted switch
// to either would show.
const MainPath activitiesResolving{
    MainViewTab::activities,
    {MainViewDetail::activities(), MainViewDetail::quickConflictsResolution({conflictWithId(4)})}};

} // namespace ViewRouterTests

TEST_P(ViewRouterIfNecessaryTest, DecidesOnTheFirstPageOnly)
{
    const auto &c = GetParam();
    MainRouter router(MainViewTab::home);
    // The remembered stack has to be made first, because making it moves the router to activities;
    // setCurrentPath then puts the router where the case starts.
    if (c.activitiesCached) {
        router.setCurrentTab(MainViewTab::activities);
        router.append(MainViewDetail::errors());
    }
    router.setCurrentPath(c.current);
    PathRecorder recorder(router);

    router.setCurrentTabIfNecessary(MainViewTab::activities);

    EXPECT_EQ(router.currentPath(), c.expected);
    EXPECT_EQ(recorder.published.size(), c.publications);
}

// When a switch is needed, it behaves like setCurrentTab: a remembered stack is preferred, here
// [activities, errors], and the root is used otherwise. An empty stack has no first page to match,
// so it switches even though its tab is already activities.
INSTANTIATE_TEST_SUITE_P(
    Table, ViewRouterIfNecessaryTest,
    ::testing::Values(
        IfNecessaryCase{"deeperStackOnTheTabIsKept", activitiesResolving, false, activitiesResolving, 0},
        IfNecessaryCase{"fromHomeToTheRoot", homeRoot, false, activitiesRoot, 1},
        IfNecessaryCase{"fromHomeToTheCachedStack", homeRoot, true, activitiesErrors, 1},
        // The tab field is not consulted: a stack starting on the activities page stays, whatever
        // its tab says, and the activities tab holding another first page is switched.
        IfNecessaryCase{"otherTabStartingOnThatPageIsKept",
                        MainPath{MainViewTab::home, {MainViewDetail::activities(), MainViewDetail::errors()}}, false,
                        MainPath{MainViewTab::home, {MainViewDetail::activities(), MainViewDetail::errors()}}, 0},
        IfNecessaryCase{"sameTabStartingElsewhereSwitches", MainPath{MainViewTab::activities, {MainViewDetail::home()}},
                        false, activitiesRoot, 1},
        IfNecessaryCase{"emptyStackSwitches", MainPath{MainViewTab::activities, {}}, false, activitiesRoot, 1}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(ViewRouterTest, ResetForgetsEveryOtherTab)
{
    MainRouter router(MainViewTab::home);
    router.setCurrentTab(MainViewTab::activities);
    router.append(MainViewDetail::errors());
    router.setCurrentTab(MainViewTab::storage);
    router.append(MainViewDetail::conflictsList());
    router.setCurrentTab(MainViewTab::home);
    // The default tab is deep as well, so the reset has to cut its stack back to the root and not
    // merely forget the other two.
    router.append(MainViewDetail::errors());

    router.resetToDefaultState();

    EXPECT_EQ(router.currentPath(), homeRoot);
    EXPECT_EQ(router.cachedTabCount(), 1u);
    EXPECT_EQ(router.cachedPath(MainViewTab::home), homeRoot);
    // Visiting the tabs again proves the loss: a stack still remembered would come back here with
    // its second page.
    router.setCurrentTab(MainViewTab::activities);
    EXPECT_EQ(router.currentPath(), activitiesRoot);
    router.setCurrentTab(MainViewTab::storage);
    EXPECT_EQ(router.currentPath(), (MainPath{MainViewTab::storage, {MainViewDetail::storage()}}));
}

TEST(ViewRouterTest, ServesAsTheNavigableRouterOfTitledPages)
{
    MainRouter router(MainViewTab::home);
    // Titled pages see only this interface, so going back through it must move the very router
    // behind it.
    NavigableRouter &navigable = router;
    router.append(MainViewDetail::errors());
    EXPECT_TRUE(navigable.hasDeepNavigated());

    navigable.removeLast(1);

    EXPECT_FALSE(navigable.hasDeepNavigated());
    EXPECT_EQ(router.currentPath(), homeRoot);
}

TEST(ViewRouterTest, TabsStartOnThePageOfTheirName)
{
    using Main = RouterTabTraits<MainViewTab>;
    // A root is a list of exactly one page. That keeps a freshly opened tab from counting as deep
    // navigation, and leaves removeLast nothing to remove from it.
    EXPECT_EQ(Main::rootPath(MainViewTab::home), QList{MainViewDetail::home()});
    EXPECT_EQ(Main::rootPath(MainViewTab::activities), QList{MainViewDetail::activities()});
    EXPECT_EQ(Main::rootPath(MainViewTab::storage), QList{MainViewDetail::storage()});
    EXPECT_EQ(Main::rootPath(MainViewTab::blockingError), QList{MainViewDetail::blockingError()});
    using Preferences = RouterTabTraits<PreferencesViewTab>;
    EXPECT_EQ(Preferences::rootPath(PreferencesViewTab::general), QList{PreferencesViewDetail::general()});
    EXPECT_EQ(Preferences::rootPath(PreferencesViewTab::accounts), QList{PreferencesViewDetail::accounts()});
    EXPECT_EQ(Preferences::rootPath(PreferencesViewTab::advanced), QList{PreferencesViewDetail::advanced()});
}
