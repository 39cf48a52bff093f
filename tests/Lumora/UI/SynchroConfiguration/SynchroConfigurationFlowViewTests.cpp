/*
 * Runs the real configuration screens against a scripted engine and checks what they show, what
 * the view model stores and which analytics events are recorded. A test scripts its answers first,
 * then opens the flow, acts on widgets found by object name, and lets the event loop turn with
 * settle() so that answers reach the screen. Gates hold back chosen answers, which lets tests
 * decide the order in which overlapping requests end. Screens are replaced as the flow moves, so
 * widgets have to be looked up again after each change of screen. The row labels and the dialog
 * that hosts the flow are tested on their own at the end.
 */
#include "Lumora/UI/SynchroConfiguration/Components/FolderFoldersSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderTypeLabel.h"
#include "Lumora/UI/SynchroConfiguration/ConfigurableSynchroView.h"
#include "Lumora/UI/SynchroConfiguration/SelectSynchroFoldersView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "Platform/Async/VirtualClock.h"
#include "support/EnglishTexts.h"
#include "support/FolderDialogs.h"
#include "support/MainContentServices.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;
using Lumora::RequestNum;

namespace {

const QString kDefaultPath = QStringLiteral("/home/ada/Lumora Studio");

// With no url the drive has no folder yet, which makes its form ask the engine for a default. The
// other defaults describe an untouched configuration: default folder, nothing excluded, files on
// demand on.
SynchroConfiguration configuration(qint64 driveId, std::optional<QUrl> url = std::nullopt, bool isDefault = true,
                                   QStringList blackList = {}, bool useNimbra = true)
{
    return SynchroConfiguration(
        UIAvailableDrive(driveId, 7, QStringLiteral("Account"), QStringLiteral("Studio %1").arg(driveId), std::nullopt),
        SynchroConfiguration::LocalFolder{std::move(url), isDefault}, std::move(blackList), useNimbra);
}

// A few turns of the event loop: enough for the scripted engine's answers and what follows them.
void settle()
{
    // An answer can resume a task that posts further events or sends another request, so a single
    // turn may not reach the end of the chain.
    for (int turn = 0; turn < 8; ++turn)
        Platform::VirtualClock::drainEvents();
}

// Text fields in the engine's messages are base64 of their UTF-8 bytes; expected and scripted
// messages use the same form.
QByteArray b64(const QString &text)
{
    return text.toUtf8().toBase64();
}

// Holds the fake services, the flow under test and a record of its callbacks. Answers have to be
// scripted before openFlow(), since a form can send its first request as it appears.
class SynchroConfigurationFlowTest : public testing::Test {
protected:
    // What the engine says of files on demand in any folder: 2 is on demand, 0 off.
    void answerBestMode(int mode)
    {
        engine().reply(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                       UtilityBestVFSResponse{static_cast<LMC::VirtualFileMode>(mode)});
    }

    // The fake that both scripts the answers and lists the requests sent, in order.
    LumoraTest::ScriptedQueryFetcher &engine() { return *services.engine; }

    SynchroConfigurationFlowView &openFlow(QList<SynchroConfiguration> configurations)
    {
        // The callbacks write into the fixture, so a test reads their calls from confirmed and
        // cancels instead of passing its own.
        flow = std::make_unique<SynchroConfigurationFlowView>(
            7, std::move(configurations),
            [this](QList<SynchroConfiguration> confirmedNow) -> QCoro::Task<> {
                // Recorded before the wait on the gate, so confirmed counts the calls that have
                // started, even those that haven't ended.
                confirmed.append(confirmedNow);
                eventsAtConfirm = int(services.tracker->tracked.size());
                // Without a gate the callback ends at once; with one, the flow stays in its
                // confirming state until the test resolves it.
                if (confirmGate)
                    co_await *confirmGate;
            },
            [this] {
                ++cancels;
                eventsAtCancel = int(services.tracker->tracked.size());
            },
            services.container(), nullptr);
        // The size the hosting dialog has, as its own test checks below, so the screens are laid
        // out as they are in use.
        flow->resize(500, 350);
        flow->show();
        return *flow;
    }

    // In the screen the flow shows now (the one it left goes only on the next turn).
    template <class T>
    T *find(const QString &name) const
    {
        QWidget *screen = flow->screen();
        if (!screen)
            return nullptr;
        // findChild() searches descendants and never the object itself, so the screen's own name
        // is compared first. A wrong type gives null, as does a name that isn't found.
        if (screen->objectName() == name)
            return qobject_cast<T *>(screen);
        return screen->findChild<T *>(name);
    }

    std::optional<SynchroConfiguration> stored(qint64 driveId) const
    {
        // Read from the view model and not from the widgets, so tests can tell an edit that is
        // merely shown from one that is kept.
        return flow->viewModel().configurations().value(driveId);
    }

    // The values of the events of that name, in order (-1 for none).
    std::vector<float> events(const QString &name) const
    {
        std::vector<float> values;
        for (const auto &event : services.tracker->tracked) {
            if (event.name != name)
                continue;
            EXPECT_EQ(event.category, QStringLiteral("driveSetupDialog"));
            EXPECT_EQ(event.action, QStringLiteral("click"));
            // The events that carry a value here use 0 or 1, so -1 can't be mistaken for one of
            // them.
            values.push_back(event.value.value_or(-1));
        }
        return values;
    }

    QColor tipColor() const
    {
        return find<QLabel>(QStringLiteral("locationTip"))->palette().color(QPalette::WindowText);
    }
    QColor colorOf(ColorToken token) const
    {
        // Resolved for the flow's own appearance, so the expected colour matches whether the test
        // runs light or dark.
        return asColor(token).resolved(PaletteAppearanceProvider::appearanceOf(flow->palette()));
    }

    // Opens the folder picker, chooses the folder and accepts.
    void chooseFolder(const QString &folder)
    {
        // The click returns with the picker already open, so the picker can be driven straight
        // away.
        find<QPushButton>(QStringLiteral("buttonChangeFolder"))->click();
        auto *section = find<SynchroFolderSelectionSection>(QStringLiteral("SynchroFolderSelectionSection"));
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_NE(section->folderPicker(), nullptr);
        EXPECT_EQ(section->folderPicker()->fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(section->folderPicker()->isModal());
        // Accepting starts the check of the folder with the engine. Its outcome is not waited for
        // here; callers use settle() when they need it.
        TestSupport::acceptFolder(*section->folderPicker(), folder);
        TestSupport::drainEvents();
        EXPECT_EQ(section->folderPicker(), nullptr) << "closed on accept";
    }
    // A folder of that name that exists.
    QString existingFolder(const QString &name) const
    {
        // Created inside the fixture's temporary directory, which is removed together with the
        // fixture.
        const QString path = folders.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    QTemporaryDir folders;

    // Declared before flow, so the flow is destroyed first, while the services it uses still
    // exist.
    LumoraTest::MainContentServices services;
    std::unique_ptr<SynchroConfigurationFlowView> flow;
    QList<QList<SynchroConfiguration>> confirmed;
    // Empty unless a test sets it before confirming.
    std::optional<Platform::OneShot<>> confirmGate;
    int cancels = 0;
    // -1 says that the callback has not run, which a count of 0 events would not tell apart.
    int eventsAtConfirm = -1;
    int eventsAtCancel = -1;
};

} // namespace

TEST_F(SynchroConfigurationFlowTest, ADoubleConfirmSavesOnceAndEscapeWhileConfirmingDoesNothing)
{
    answerBestMode(2);
    // Holds the confirm callback open, so that the test can act in the middle of a confirmation.
    confirmGate = Platform::OneShot<>();
    openFlow({configuration(1, QUrl::fromLocalFile(kDefaultPath))});
    auto *form = find<QWidget>(QStringLiteral("SynchroConfigurationView"));
    ASSERT_NE(form, nullptr);
    auto *confirm = find<QAbstractButton>(QStringLiteral("buttonValidate"));
    auto *cancel = find<QPushButton>(QStringLiteral("buttonCancel"));

    // The click and the Return key come before the event loop turns, so the second arrives while
    // the first confirmation is still under way; it must be ignored.
    confirm->click();
    QTest::keyClick(form, Qt::Key_Return);
    settle();
    EXPECT_EQ(confirmed.size(), 1);
    // Cancel is disabled while the confirmation runs, and Escape, sent next, has to obey the same
    // rule.
    EXPECT_FALSE(cancel->isEnabled());
    QTest::keyClick(form, Qt::Key_Escape);
    QTest::keyClick(form, Qt::Key_Return);
    settle();
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(confirmed.size(), 1);

    // Lets the callback return, which ends the confirmation and enables the buttons. The count
    // stays at 1, so the ignored keys were dropped and not queued.
    confirmGate->resolve();
    settle();
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(confirmed.size(), 1);
    ASSERT_EQ(confirmed.first().size(), 1);
    EXPECT_EQ(confirmed.first().first().localFolder.url, QUrl::fromLocalFile(kDefaultPath));
    // The same key that did nothing before now cancels, and does so directly, without a turn of
    // the event loop.
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}

TEST_F(SynchroConfigurationFlowTest, ANewDriveLoadsItsDefaultFolderAndStoresIt)
{
    // Holds back the answer to the next request of this kind, so the loading state can be looked
    // at for as long as needed. The answer scripted below is delivered once the gate resolves.
    const Platform::OneShot<> gate = engine().holdNext(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC);
    engine().reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{kDefaultPath, {}});
    openFlow({configuration(1)});
    auto *path = find<RedactableLabel>(QStringLiteral("synchroLocationPath"));
    auto *type = find<SynchroFolderTypeLabel>(QStringLiteral("folderTypeLabel"));
    ASSERT_NE(path, nullptr);
    settle();
    EXPECT_EQ(engine().sentNumbers().count(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC), 1);
    // While the default is unknown the row is redacted, and the model still has no folder.
    EXPECT_TRUE(path->isRedacted());
    EXPECT_TRUE(type->isRedacted());
    EXPECT_NE(path->text(), QStringLiteral("is/Loading/Path"));
    EXPECT_FALSE(stored(1)->localFolder.url);
    // A new drive gets no support check in this visit: its copy has no folder.
    EXPECT_EQ(engine().sentNumbers().count(RequestNum::UTILITY_BESTVFSAVAILABLEMODE), 0);

    // From here the answer arrives: both labels are revealed and the folder is stored.
    gate.resolve();
    settle();
    EXPECT_FALSE(path->isRedacted());
    EXPECT_FALSE(type->isRedacted());
    EXPECT_EQ(type->text(), QStringLiteral("Default folder"));
    EXPECT_EQ(path->toolTip(), kDefaultPath);
    // The row already shows the default, so there is nothing to go back to.
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("buttonReturnToDefaultFolder"))->isVisible());
    // The stored folder carries the default flag as well as the url; the flag is what separates it
    // from a folder picked by hand.
    EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(kDefaultPath), true}));
}

namespace {
// Rejected means that the engine answers no, failed that the request itself ends in an error. The
// form must treat both alike and keep the previous folder.
enum class Answer { accepted, rejected, failed };
struct ChoiceCase {
    const char *name;
    Answer answer;
};
// WithParamInterface adds the parameter to a fixture that is already a testing::Test;
// TestWithParam would bring in a second Test base.
class FolderChoiceTest : public SynchroConfigurationFlowTest, public testing::WithParamInterface<ChoiceCase> {};
} // namespace

TEST_P(FolderChoiceTest, OnlyAnAcceptedFolderIsShownAndStored)
{
    const QString chosen = existingFolder(QStringLiteral("Work"));
    switch (GetParam().answer) {
    case Answer::accepted:
        engine().reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{true});
        break;
    case Answer::rejected:
        engine().reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{false});
        break;
    case Answer::failed:
        engine().refuse(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, LMC::ExitCode::SystemError);
        break;
    }
    answerBestMode(2);
    // Kept whole, so that after a refusal the entire configuration can be compared and not just
    // its folder.
    const auto before = configuration(1, QUrl::fromLocalFile(kDefaultPath));
    openFlow({before});
    // The tip starts in its neutral colour; without this check the warning colour seen later might
    // have been there from the start.
    EXPECT_EQ(tipColor(), colorOf(ColorToken::textTertiary));
    chooseFolder(chosen);
    // Recorded when the folder is chosen, before the engine's answer has been waited for, and
    // therefore in all three cases.
    EXPECT_EQ(events(QStringLiteral("changeSyncLocalLocation")), std::vector<float>{-1});
    settle();
    EXPECT_EQ(engine().sentNumbers().count(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC), 1);
    // The folder check has to be the latest request sent at this point, with the path of the
    // chosen folder in base64.
    EXPECT_EQ(engine().last().params(),
              QStringLiteral(R"({"path":"%1","syncConfiguration":0})").arg(QString::fromLatin1(b64(chosen))));
    auto *path = find<RedactableLabel>(QStringLiteral("synchroLocationPath"));
    settle();
    EXPECT_FALSE(path->isRedacted());

    auto *type = find<SynchroFolderTypeLabel>(QStringLiteral("folderTypeLabel"));
    auto *returnToDefault = find<QPushButton>(QStringLiteral("buttonReturnToDefaultFolder"));
    // Accepted: the row shows the new folder as custom, offers the way back to the default, and
    // the model stores it with the default flag off.
    if (GetParam().answer == Answer::accepted) {
        EXPECT_EQ(type->text(), QStringLiteral("Custom folder"));
        EXPECT_EQ(path->toolTip(), chosen);
        EXPECT_TRUE(returnToDefault->isVisible());
        EXPECT_EQ(tipColor(), colorOf(ColorToken::textTertiary));
        EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(chosen), false}));
    } else {
        EXPECT_EQ(type->text(), QStringLiteral("Default folder"));
        EXPECT_EQ(path->toolTip(), kDefaultPath);
        EXPECT_FALSE(returnToDefault->isVisible());
        // A refusal shows only in the tip's colour; the row goes on showing the old folder, and
        // the stored configuration must be equal to the one given.
        EXPECT_EQ(tipColor(), colorOf(ColorToken::statusStrongWarning));
        EXPECT_EQ(*stored(1), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, FolderChoiceTest,
                         testing::Values(ChoiceCase{"accepted", Answer::accepted},
                                         ChoiceCase{"rejected", Answer::rejected},
                                         ChoiceCase{"failed", Answer::failed}),
                         [](const testing::TestParamInfo<ChoiceCase> &param) { return std::string(param.param.name); });

TEST_F(SynchroConfigurationFlowTest, ADefaultArrivingAfterAnAcceptedChoiceIsDropped)
{
    const QString chosen = existingFolder(QStringLiteral("Work"));
    // The default's answer is held back, so the user's choice can overtake it.
    const Platform::OneShot<> gate = engine().holdNext(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC);
    engine().reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{kDefaultPath, {}});
    engine().reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{true});
    openFlow({configuration(1)});
    settle();
    EXPECT_EQ(engine().sentNumbers().count(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC), 1);

    // The choice is made and accepted while the request for the default is still open.
    chooseFolder(chosen);
    auto *path = find<RedactableLabel>(QStringLiteral("synchroLocationPath"));
    // The choice is the latest operation: its end ends the loading.
    settle();
    EXPECT_FALSE(path->isRedacted());
    EXPECT_EQ(path->toolTip(), chosen);

    // The late default must change neither the row nor the model, or it would overwrite what the
    // user picked in the meantime.
    gate.resolve();
    settle();
    EXPECT_EQ(path->toolTip(), chosen);
    EXPECT_EQ(find<SynchroFolderTypeLabel>(QStringLiteral("folderTypeLabel"))->text(), QStringLiteral("Custom folder"));
    EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(chosen), false}));

    // Going back to the default asks again, without redacting the row.
    find<QPushButton>(QStringLiteral("buttonReturnToDefaultFolder"))->click();
    // Checked before the event loop turns: the chosen path stays readable while the new request is
    // on its way.
    EXPECT_FALSE(path->isRedacted());
    // The gate held the first request only, so this one is answered within these turns.
    settle();
    EXPECT_EQ(path->toolTip(), kDefaultPath);
    EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(kDefaultPath), true}));
}

TEST_F(SynchroConfigurationFlowTest, TheRowLoadsUntilTheLatestOperationEnds)
{
    const QString chosen = existingFolder(QStringLiteral("Work"));
    // Two separate gates, one for the default and one for the check of the chosen folder, so the
    // test decides which ends first.
    const Platform::OneShot<> defaultGate = engine().holdNext(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC);
    engine().reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC, UtilityGoodPathNewSyncResponse{kDefaultPath, {}});
    const Platform::OneShot<> checkGate = engine().holdNext(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC);
    engine().reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{true});
    openFlow({configuration(1)});
    // The folder is chosen while the default is still loading, which makes the check the latest
    // operation.
    chooseFolder(chosen);
    settle();
    auto *path = find<RedactableLabel>(QStringLiteral("synchroLocationPath"));

    // The default ends first: it is stored, but the check of the choice still runs.
    defaultGate.resolve();
    settle();
    // The row is still redacted although a folder is stored: showing the default now would make it
    // flash before the choice replaces it.
    EXPECT_TRUE(path->isRedacted());
    EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(kDefaultPath), true}));

    // The check ends last, so its folder replaces the stored default and the loading is over. In
    // the test above the order was the reverse, and the default was dropped.
    checkGate.resolve();
    settle();
    EXPECT_FALSE(path->isRedacted());
    EXPECT_EQ(path->toolTip(), chosen);
    EXPECT_EQ(stored(1)->localFolder, (SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(chosen), false}));
}

namespace {
// One combination of the stored flag and the engine's answer, with what the switch must then look
// like.
struct SwitchCase {
    const char *name;
    bool storedFlag;
    // Handed to answerBestMode(), so 2 or 0.
    int bestMode;
    // Expected for the box and for the stored flag alike; the form writes an adjusted value back
    // to the model.
    bool checked;
    bool enabled;
    // The mode events expected from opening the form alone, before the test clicks anything.
    std::vector<float> modeEvents;
};
class NimbraSwitchTest : public SynchroConfigurationFlowTest, public testing::WithParamInterface<SwitchCase> {};
} // namespace

TEST_P(NimbraSwitchTest, TheSwitchFollowsTheStoredFlagAndTheSupportCheck)
{
    const SwitchCase &c = GetParam();
    answerBestMode(c.bestMode);
    // The configuration has a folder, so the support check is sent on opening; a drive without one
    // would not ask.
    openFlow({configuration(1, QUrl::fromLocalFile(kDefaultPath), true, {}, c.storedFlag)});
    settle();
    EXPECT_EQ(engine().sentNumbers().count(RequestNum::UTILITY_BESTVFSAVAILABLEMODE), 1);
    EXPECT_EQ(engine().last().params(), QStringLiteral(R"({"path":"%1"})").arg(QString::fromLatin1(b64(kDefaultPath))));
    auto *toggle = find<QCheckBox>(QStringLiteral("storedOnline"));
    settle();
    EXPECT_EQ(toggle->isEnabled(), c.enabled);
    EXPECT_EQ(toggle->isChecked(), c.checked);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Stored online"));
    // Looked at before the click below, which adds an event of its own.
    EXPECT_EQ(events(QStringLiteral("changeSyncMode")), c.modeEvents);
    EXPECT_EQ(stored(1)->useNimbra, c.checked);

    // A disabled switch ignores clicks, so the change by hand is tried only where the table says
    // it is enabled.
    if (c.enabled) {
        toggle->click();
        EXPECT_EQ(stored(1)->useNimbra, !c.checked);
        // The event's value is the new state: clicking a checked switch records 0, an unchecked
        // one 1.
        EXPECT_EQ(events(QStringLiteral("changeSyncMode")).back(), c.checked ? 0.0f : 1.0f);
    }
}

// Support alone decides whether the switch is enabled, and both support and the stored flag are
// needed for it to be checked. The three cases that end unchecked each record one 0 on opening;
// onSupported records nothing.
INSTANTIATE_TEST_SUITE_P(StoredFlagAndSupport, NimbraSwitchTest,
                         testing::Values(SwitchCase{"onSupported", true, 2, true, true, {}},
                                         SwitchCase{"onUnsupported", true, 0, false, false, {0.0f}},
                                         SwitchCase{"offSupported", false, 2, false, true, {0.0f}},
                                         SwitchCase{"offUnsupported", false, 0, false, false, {0.0f}}),
                         [](const testing::TestParamInfo<SwitchCase> &param) { return std::string(param.param.name); });

namespace {
class FolderSelectionTest : public SynchroConfigurationFlowTest, public testing::WithParamInterface<bool> {};
} // namespace

// Runs twice, once leaving the folder selection with Return and once with Escape, from the same
// edit.
TEST_P(FolderSelectionTest, OnlyConfirmStoresTheEditsAndTheFormSummaryFollows)
{
    const bool confirm = GetParam();
    // One folder below the root: its name, id and path are in base64, so the id "a" is what the
    // exclusion list is expected to hold.
    engine().replyParams(RequestNum::NODE_SUBFOLDERS,
                         QStringLiteral(R"({"nodeSubFolderInfoList":[{"modtime":1,"name":"%1","nodeId":"%2",)"
                                        R"("parentNodeId":"","path":"%3","size":77,"accessDenied":false}]})")
                             .arg(QString::fromLatin1(b64(QStringLiteral("Archive"))),
                                  QString::fromLatin1(b64(QStringLiteral("a"))),
                                  QString::fromLatin1(b64(QStringLiteral("/Archive"))))
                             .toUtf8());
    answerBestMode(2);
    openFlow({configuration(1, QUrl::fromLocalFile(kDefaultPath))});
    // Nothing is excluded at first, so the summary speaks of all folders; this is the text that
    // Escape must bring back.
    EXPECT_EQ(find<QLabel>(QStringLiteral("exclusionSummary"))->text(), QStringLiteral("All Lumora folders"));
    find<QPushButton>(QStringLiteral("buttonSelectFolders"))->click();
    EXPECT_EQ(events(QStringLiteral("changeSyncExclusions")), std::vector<float>{-1});
    auto *selection = find<SelectSynchroFoldersView>(QStringLiteral("SelectSynchroFoldersView"));
    ASSERT_NE(selection, nullptr);
    FileTreeOutlineView *outline = selection->foldersView()->fileTreeView()->outline();
    // The folders come from the engine, so the tree is empty until the answer has been handled.
    settle();
    EXPECT_EQ(outline->model()->rowCount(), 1);
    // Toggles the folder as a click on its checkbox would. It starts selected, as nothing is
    // excluded, so the toggle adds it to the exclusions.
    outline->checkboxToggled(outline->model()->index(0, FileTreeModel::checkboxColumn));
    // The selection screen holds the edit itself; the model, read on the next line, must not know
    // of it before the confirmation.
    EXPECT_EQ(selection->blackList(), QSet<QString>{QStringLiteral("a")});
    EXPECT_TRUE(stored(1)->blackList.isEmpty());
    // The click is recorded once, with the folder's new state.
    std::vector<QString> exclusionEvents;
    // The opening of the screen is recorded under another category, so filtering by category
    // leaves the checkbox events only.
    for (const auto &event : services.tracker->tracked)
        if (event.category == QStringLiteral("exclusionSelector"))
            exclusionEvents.push_back(event.action + QStringLiteral("/") + event.name);
    EXPECT_EQ(exclusionEvents, std::vector<QString>{QStringLiteral("click/unselectDir")});

    // Both keys leave the screen: Return hands the edit to the model, Escape drops it.
    QTest::keyClick(selection, confirm ? Qt::Key_Return : Qt::Key_Escape);
    settle();
    ASSERT_TRUE(find<QWidget>(QStringLiteral("SynchroConfigurationView")) != nullptr);
    // With Return the list is {"a"}, with Escape it is empty again.
    EXPECT_EQ(stored(1)->blackList, confirm ? QStringList{QStringLiteral("a")} : QStringList{});
    // Looked up after the return, since the form shown now is not the screen the test started
    // from.
    auto *section = find<FolderFoldersSelectionSection>(QStringLiteral("FolderFoldersSelectionSection"));
    EXPECT_EQ(section->summary()->text(),
              confirm ? QStringLiteral("Custom selection") : QStringLiteral("All Lumora folders"));
    EXPECT_EQ(section->showsCustomSelection(), confirm);
}

INSTANTIATE_TEST_SUITE_P(ConfirmOrCancel, FolderSelectionTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &param) {
                             // Names the two runs by how they leave the screen, in place of
                             // gtest's true and false.
                             return std::string(param.param ? "confirm" : "cancel");
                         });

TEST_F(SynchroConfigurationFlowTest, ThePickerRowsOpenTheirFormsAndTheFlowEndsFromThePicker)
{
    answerBestMode(2);
    // Two configurations make the flow start at the picker. The second has no folder, which
    // doesn't stop the confirmation later on.
    openFlow({configuration(1, QUrl::fromLocalFile(kDefaultPath)), configuration(2)});
    ASSERT_NE(find<QWidget>(QStringLiteral("SynchroConfigurationPickerView")), nullptr);
    ASSERT_NE(find<QWidget>(QStringLiteral("ConfigurableSynchroView_2")), nullptr);
    // Rows are named after their drive id. The button is searched within the row, so the click
    // opens drive 1 and not another drive.
    find<QWidget>(QStringLiteral("ConfigurableSynchroView_1"))
        ->findChild<QPushButton *>(QStringLiteral("buttonConfigure"))
        ->click();
    EXPECT_EQ(events(QStringLiteral("configureSync")), std::vector<float>{-1});
    ASSERT_NE(find<QWidget>(QStringLiteral("SynchroConfigurationView")), nullptr);
    // The switch writes to the model at once, which is why leaving the form with Cancel can't undo
    // it.
    find<QCheckBox>(QStringLiteral("storedOnline"))->click();
    // Cancel of a form among several goes back to the picker and keeps the edit.
    find<QPushButton>(QStringLiteral("buttonCancel"))->click();
    settle();
    ASSERT_TRUE(find<QWidget>(QStringLiteral("SynchroConfigurationPickerView")) != nullptr);
    // Cancel in the form was only a step back: the flow's own cancel callback has not been called.
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(stored(1)->useNimbra);

    // Counted right before the confirmation, so the numbers seen by the callbacks can be tied to
    // it.
    const int before = int(services.tracker->tracked.size());
    // The same object name as in the form, but find() looks in the current screen and so gets the
    // picker's button.
    find<QAbstractButton>(QStringLiteral("buttonValidate"))->click();
    settle();
    EXPECT_EQ(events(QStringLiteral("confirm")).size(), 1u);
    ASSERT_EQ(confirmed.size(), 1);
    // The picker confirms every configuration together, including drive 2, whose form was never
    // opened.
    EXPECT_EQ(confirmed.first().size(), 2);
    EXPECT_FALSE(confirmed.first().first().useNimbra);
    // Recorded after the callback returned.
    EXPECT_EQ(eventsAtConfirm, before);

    find<QPushButton>(QStringLiteral("buttonCancel"))->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(events(QStringLiteral("cancel")).size(), 1u);
    // One more than before: the confirm event is in by now, while cancel is recorded after its
    // callback.
    EXPECT_EQ(eventsAtCancel, before + 1);
}

namespace {
// A configuration with the two emphasised values expected for it, given without the prefixes that
// the test adds.
struct RowCase {
    const char *name;
    SynchroConfiguration configuration;
    QString location;
    QString folders;
};
class RowLabelTest : public testing::TestWithParam<RowCase> {};
} // namespace

TEST_P(RowLabelTest, TheRowSaysWhereAndWhatWithTheValueEmphasised)
{
    LumoraTest::EnglishTexts texts;
    const RowCase &c = GetParam();
    // The label functions are static, so the texts are checked without building a row.
    const StyledText location = ConfigurableSynchroView::selectedLocationLabel(c.configuration, texts.texts);
    const StyledText folders = ConfigurableSynchroView::synchronizedFoldersLabel(c.configuration, texts.texts);
    EXPECT_EQ(location.plainText(), QStringLiteral("Location: ") + c.location);
    // A path can hold characters with a meaning in HTML, so it must be escaped inside the bold
    // part: "<Work> & Location" becomes "&lt;Work&gt; &amp; Location". The plain text keeps it as
    // it is.
    EXPECT_EQ(location.html(), QStringLiteral("Location: <b>") + c.location.toHtmlEscaped() + QStringLiteral("</b>"));
    EXPECT_EQ(folders.plainText(), QStringLiteral("Synced content: ") + c.folders);
    EXPECT_EQ(folders.html(), QStringLiteral("Synced content: <b>") + c.folders + QStringLiteral("</b>"));
}

// A drive without a folder reads "Default folder", the same as one with the default already found,
// because its default flag is set. The custom case shows its full path and has one excluded
// folder, hence "Custom selection".
INSTANTIATE_TEST_SUITE_P(
    Configurations, RowLabelTest,
    testing::Values(RowCase{"noFolderYet", configuration(1), QStringLiteral("Default folder"),
                            QStringLiteral("All Lumora folders")},
                    RowCase{"defaultFolder", configuration(1, QUrl::fromLocalFile(kDefaultPath)),
                            QStringLiteral("Default folder"), QStringLiteral("All Lumora folders")},
                    RowCase{"customFolder",
                            configuration(1, QUrl::fromLocalFile(QStringLiteral("/home/ada/<Work> & Location")), false,
                                          {QStringLiteral("n1")}),
                            QStringLiteral("/home/ada/<Work> & Location"), QStringLiteral("Custom selection")}),
    [](const testing::TestParamInfo<RowCase> &param) { return std::string(param.param.name); });

TEST(SynchroConfigurationFlowViewControllerTest, TheSheetIsTheAdvancedSettingsDialog)
{
    LumoraTest::MainContentServices services;
    QWidget window;
    // Made directly, with no configurations and null callbacks, so that only the dialog's own
    // behaviour is left to check.
    SynchroConfigurationFlowViewController sheet(7, {}, nullptr, nullptr, services.container(), &window);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Advanced settings"));
    EXPECT_EQ(sheet.size(), QSize(500, 350));
    sheet.open();
    // No configuration: the picker with its title only; Confirm reports nothing to a missing callback.
    auto *picker = sheet.findChild<QWidget *>(QStringLiteral("SynchroConfigurationPickerView"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChildren<ConfigurableSynchroView *>().size(), 0);
    // Rejecting acts as the flow's cancel and doesn't close the dialog by itself. With no callback
    // to dismiss it, the dialog stays visible, and the single event recorded comes from this call.
    sheet.reject();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(services.tracker->tracked.size(), 1u);
}
