/*
 * Drives the view model of the configuration flow without widgets and checks its state, its stored
 * configurations, its two callbacks and the analytics events. A model is given its configurations
 * first; exactly one opens directly on its form, while none or several start at the drive picker.
 * Navigation names a drive and the stored configuration is what gets shown, so the copies passed
 * in serve only to identify it. Tests that hand in null callbacks or null analytics check that the
 * actions then do nothing harmful. Tasks are run through settled(), so their effects are complete
 * before the checks.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "support/MainContentServices.h"
#include "support/SettledTask.h"

#include <gtest/gtest.h>

using namespace Lumora;
using Kind = SynchroConfigurationFlowState::Kind;

namespace {

// A configuration without a chosen folder and with files on demand on. Its id() is the drive's id,
// which the checks below use to find it.
SynchroConfiguration driveConfiguration(qint64 driveId, QStringList blackList = {})
{
    return SynchroConfiguration(
        UIAvailableDrive(driveId, 7, QStringLiteral("Account"), QStringLiteral("Drive %1").arg(driveId), std::nullopt),
        SynchroConfiguration::LocalFolder{}, std::move(blackList), true);
}

// Keeps the list's order, so a comparison covers both which drives are stored and where.
QList<qint64> idsOf(const QList<SynchroConfiguration> &configurations)
{
    QList<qint64> ids;
    for (const auto &each : configurations)
        ids.append(each.id());
    return ids;
}

// The two navigate actions differ in whether the drive they name is among the configurations
// given.
enum class Action { save, cancel, navigateToStored, navigateToUnknown, update };

struct FlowCase {
    const char *name;
    int count; // configurations given: drives 1, 2, ... in order
    Action action;
    Kind expectedKind;
    // None means that the state must carry no configuration at all, as at the picker.
    std::optional<qint64> expectedShownDrive;
    int expectedConfirms;
    int expectedCancels;
};

class FlowTableTest : public testing::TestWithParam<FlowCase> {};

} // namespace

TEST_P(FlowTableTest, EachActionByNumberOfConfigurations)
{
    const FlowCase &c = GetParam();
    // One entry for each call of the confirm callback: the outer size counts the calls, and an
    // inner list is what that call was given.
    QList<QList<SynchroConfiguration>> confirmed;
    int cancels = 0;
    SynchroConfigurationFlowViewModel model(
        [&](QList<SynchroConfiguration> configurations) -> QCoro::Task<> {
            confirmed.append(configurations);
            co_return;
        },
        [&] { ++cancels; }, nullptr, nullptr);
    QList<SynchroConfiguration> given;
    // Drive ids start at 1, so drive n is at index n - 1; the lookup of the shown configuration
    // further down counts on it.
    for (int drive = 1; drive <= c.count; ++drive)
        given.append(driveConfiguration(drive));
    model.setupInitialConfigurations(given);
    // Taken after setup and before the action. It is the reference for what is shown, what is
    // confirmed and what stays stored.
    const auto before = model.configurationList();

    switch (c.action) {
    case Action::save:
        // Runs the returned task to its end, so a confirmation has already been recorded when the
        // checks start.
        settled(model.saveConfiguration());
        break;
    case Action::cancel:
        model.cancelConfiguration();
        break;
    case Action::navigateToStored:
        // The passed copy differs from the stored one: the stored one is shown.
        model.navigate(
            SynchroConfigurationFlowState::selectFolders(driveConfiguration(c.count, {QStringLiteral("copy")})));
        break;
    case Action::navigateToUnknown:
        // Drive 99 is never among those given, so the state must stay where setup left it: the
        // form of drive 1 when there is one configuration, otherwise the picker.
        model.navigate(SynchroConfigurationFlowState::configureSynchro(driveConfiguration(99)));
        break;
    case Action::update:
        // Names drive 1 and its excluded folders only; with no configurations there is no drive 1,
        // and the update must leave the list empty.
        model.updateConfiguration(1, std::nullopt, QStringList{QStringLiteral("n1")}, std::nullopt);
        break;
    }

    EXPECT_EQ(model.state().kind(), c.expectedKind);
    if (c.expectedShownDrive) {
        ASSERT_TRUE(model.state().configuration());
        // The state holds the stored configuration as it was when the state was entered.
        const SynchroConfiguration &shown = *model.state().configuration();
        EXPECT_EQ(shown.id(), *c.expectedShownDrive);
        // Drive 2 is compared with before.at(1). In the oneUpdate case this also shows that an
        // update doesn't alter the configuration already held by the state.
        EXPECT_EQ(shown, before.at(int(shown.id() - 1)));
    } else {
        EXPECT_FALSE(model.state().configuration());
    }
    EXPECT_EQ(confirmed.size(), c.expectedConfirms);
    if (!confirmed.isEmpty()) {
        // The callback gets the full stored configuration, not just its id.
        EXPECT_EQ(confirmed.first(), before);
    }
    EXPECT_EQ(cancels, c.expectedCancels);

    // Only an update changes what is stored, and only the fields it names, in place.
    auto expected = before;
    // The only case that changes the reference: drive 1 is at index 0, and its other fields must
    // stay as they were.
    if (c.action == Action::update && c.count > 0)
        expected[0].blackList = QStringList{QStringLiteral("n1")};
    EXPECT_EQ(model.configurationList(), expected);
}

// With one configuration, save and cancel reach their callbacks and the form stays. With two,
// neither callback is called and the picker remains. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ZeroOneTwo, FlowTableTest,
    testing::Values(FlowCase{"noneSave", 0, Action::save, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"noneCancel", 0, Action::cancel, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"noneNavigate", 0, Action::navigateToUnknown, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"noneUpdate", 0, Action::update, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"oneSave", 1, Action::save, Kind::configureSynchro, 1, 1, 0},
                    FlowCase{"oneCancel", 1, Action::cancel, Kind::configureSynchro, 1, 0, 1},
                    FlowCase{"oneNavigate", 1, Action::navigateToStored, Kind::selectFolders, 1, 0, 0},
                    FlowCase{"oneNavigateUnknown", 1, Action::navigateToUnknown, Kind::configureSynchro, 1, 0, 0},
                    FlowCase{"oneUpdate", 1, Action::update, Kind::configureSynchro, 1, 0, 0},
                    FlowCase{"twoSave", 2, Action::save, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"twoCancel", 2, Action::cancel, Kind::driveSelector, std::nullopt, 0, 0},
                    FlowCase{"twoNavigate", 2, Action::navigateToStored, Kind::selectFolders, 2, 0, 0},
                    FlowCase{"twoNavigateUnknown", 2, Action::navigateToUnknown, Kind::driveSelector, std::nullopt, 0,
                             0},
                    FlowCase{"twoUpdate", 2, Action::update, Kind::driveSelector, std::nullopt, 0, 0}),
    [](const testing::TestParamInfo<FlowCase> &param) { return std::string(param.param.name); });

TEST(SynchroConfigurationFlowViewModelTest, AReplacementKeepsItsPlaceAndAnUpdateKeepsFieldsGivenAsNone)
{
    SynchroConfigurationFlowViewModel model(nullptr, nullptr, nullptr, nullptr);
    // The same drive id as the first entry but with an excluded folder, so the test can tell which
    // of the two was kept.
    auto replaced = driveConfiguration(1, {QStringLiteral("late")});
    model.setupInitialConfigurations({driveConfiguration(1), driveConfiguration(2), replaced});
    // Three were given and two remain: the later entry for drive 1 takes the place of the earlier
    // one instead of being appended. Two distinct drives also mean that the flow starts at the
    // picker.
    EXPECT_EQ(idsOf(model.configurationList()), (QList<qint64>{1, 2}));
    EXPECT_EQ(model.configurationList().first(), replaced);
    EXPECT_EQ(model.state().kind(), Kind::driveSelector);

    const SynchroConfiguration::LocalFolder chosen{QUrl::fromLocalFile(QStringLiteral("/home/ada/Work")), false};
    // Two updates that name one field each. The second passes none for the folder, which must keep
    // the folder set by the first and not clear it.
    model.updateConfiguration(2, chosen, std::nullopt, std::nullopt);
    model.updateConfiguration(2, std::nullopt, std::nullopt, false);
    const SynchroConfiguration stored = *model.configurations().find(2);
    EXPECT_EQ(stored.localFolder, chosen);
    EXPECT_FALSE(stored.useNimbra);
    EXPECT_TRUE(stored.blackList.isEmpty());
    EXPECT_EQ(idsOf(model.configurationList()), (QList<qint64>{1, 2}));
}

TEST(SynchroConfigurationFlowViewModelTest, UnsetCallbacksMakeTheSingleConfigurationActionsDoNothing)
{
    SynchroConfigurationFlowViewModel model(nullptr, nullptr, nullptr, nullptr);
    model.setupInitialConfigurations({driveConfiguration(1)});
    int stateChanges = 0;
    // Connected after setup, so the step that opened the form isn't counted.
    QObject::connect(&model, &SynchroConfigurationFlowViewModel::stateChanged, [&] { ++stateChanges; });
    // With no confirm callback the task must still run to its end, leaving the form open.
    settled(model.saveConfiguration());
    model.cancelConfiguration();
    EXPECT_EQ(model.state().kind(), Kind::configureSynchro);
    EXPECT_EQ(stateChanges, 0);
}

TEST(SynchroConfigurationFlowViewModelTest, TwoConfigurationsAreConfirmedWithTheEditsOfTheirForms)
{
    QList<SynchroConfiguration> confirmed;
    SynchroConfigurationFlowViewModel model(
        [&](QList<SynchroConfiguration> configurations) -> QCoro::Task<> {
            confirmed = configurations;
            co_return;
        },
        nullptr, nullptr, nullptr);
    model.setupInitialConfigurations({driveConfiguration(1), driveConfiguration(2)});
    // The copy passed has no excluded folders; it only says which drive to open.
    model.navigate(SynchroConfigurationFlowState::configureSynchro(driveConfiguration(2)));
    model.updateConfiguration(2, std::nullopt, QStringList{QStringLiteral("n7")}, std::nullopt);
    model.navigate(SynchroConfigurationFlowState::selectFolders(driveConfiguration(2)));
    model.navigate(SynchroConfigurationFlowState::configureSynchro(driveConfiguration(2)));
    // Back from the folder selection, the form shows the stored excluded folders.
    EXPECT_EQ(model.state().configuration()->blackList, QStringList{QStringLiteral("n7")});
    // Among several configurations, saving a form returns to the picker without confirming. The
    // confirmation of the whole list is a separate call, made below through onConfirm().
    settled(model.saveConfiguration());
    EXPECT_TRUE(confirmed.isEmpty());
    EXPECT_EQ(model.state().kind(), Kind::driveSelector);
    settled(model.onConfirm()(model.configurationList()));
    EXPECT_EQ(idsOf(confirmed), (QList<qint64>{1, 2}));
    EXPECT_EQ(confirmed.last().blackList, QStringList{QStringLiteral("n7")});
}

TEST(SynchroConfigurationFlowViewModelTest, AFolderClickIsRecordedWithItsNewStateWhenThereAreAnalytics)
{
    LumoraTest::MainContentServices services;
    SynchroConfigurationFlowViewModel model(nullptr, nullptr, services.container().resolve<MatomoUtils>(), nullptr);
    // The argument is the folder's new state: false is recorded as unselectDir and true as
    // selectDir.
    model.folderToggled(false);
    model.folderToggled(true);
    EXPECT_EQ(services.tracker->tracked,
              (std::vector<Platform::AnalyticsEvent>{{QStringLiteral("exclusionSelector"), QStringLiteral("click"),
                                                      QStringLiteral("unselectDir"), std::nullopt},
                                                     {QStringLiteral("exclusionSelector"), QStringLiteral("click"),
                                                      QStringLiteral("selectDir"), std::nullopt}}));

    // A model without analytics must accept the same call and record nothing, so the count stays
    // at the two events from above.
    SynchroConfigurationFlowViewModel withoutAnalytics(nullptr, nullptr, nullptr, nullptr);
    withoutAnalytics.folderToggled(true);
    EXPECT_EQ(services.tracker->tracked.size(), 2U);
}

TEST(SynchroConfigurationFlowViewModelTest, ThePickersAndFormsActionsAreRecordedTheEndsAfterTheirCallbacks)
{
    LumoraTest::MainContentServices services;
    // Checks the category of each event while collecting the names, so an event recorded elsewhere
    // fails here as well.
    const auto names = [&] {
        QStringList all;
        for (const auto &event : services.tracker->tracked) {
            EXPECT_EQ(event.category, QStringLiteral("driveSetupDialog"));
            all.append(event.name);
        }
        return all;
    };
    QStringList atCallbacks;
    SynchroConfigurationFlowViewModel model(
        [&](QList<SynchroConfiguration> configurations) -> QCoro::Task<> {
            // Notes how many events exist while the callback runs. "confirm 2 after 2" means two
            // configurations were passed after the two opening events, with confirm itself not yet
            // recorded.
            atCallbacks.append(QStringLiteral("confirm %1 after %2").arg(configurations.size()).arg(names().size()));
            co_return;
        },
        [&] { atCallbacks.append(QStringLiteral("cancel after %1").arg(names().size())); },
        services.container().resolve<MatomoUtils>(), nullptr);
    model.setupInitialConfigurations({driveConfiguration(1), driveConfiguration(2)});

    model.openConfiguration(driveConfiguration(2));
    EXPECT_EQ(model.state().kind(), Kind::configureSynchro);
    ASSERT_TRUE(model.state().configuration());
    EXPECT_EQ(model.state().configuration()->id(), 2);
    model.openFolderSelection(driveConfiguration(2));
    EXPECT_EQ(model.state().kind(), Kind::selectFolders);
    settled(model.confirmAll());
    model.cancelAll();
    EXPECT_EQ(names(), (QStringList{"configureSync", "changeSyncExclusions", "confirm", "cancel"}));
    // The cancel callback sees three events, because confirm was added once its callback had
    // finished; cancel's own event is the fourth.
    EXPECT_EQ(atCallbacks, (QStringList{"confirm 2 after 2", "cancel after 3"}));
}

TEST(SynchroConfigurationFlowViewModelTest, ACancelThatClosesTheFlowIsStillRecorded)
{
    LumoraTest::MainContentServices services;
    SynchroConfigurationFlowViewModel *model = nullptr;
    // The callback deletes the model while cancelAll() is still running on it, so whatever follows
    // the callback there must not touch the model's members. The lambda captures the pointer
    // variable by reference and therefore sees the value assigned here.
    model = new SynchroConfigurationFlowViewModel(
        nullptr, [&] { delete model; }, services.container().resolve<MatomoUtils>(), nullptr);
    model->cancelAll();
    // Must hold before front() is read, which is undefined on an empty vector.
    ASSERT_EQ(services.tracker->tracked.size(), 1U);
    EXPECT_EQ(services.tracker->tracked.front().name, QStringLiteral("cancel"));
}
