#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailViewModel.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/AdvancedPreferencesDebugSendView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/SendDebugFolderView.h"
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementModel.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Keeps the order of the list, and gives an empty result for an empty one; the callers only look
// for one pattern in it.
QStringList patterns(const QList<Lumora::UIExclusionTemplateInfo> &list)
{
    QStringList names;
    for (const auto &entry : list)
        names << entry.displayName;
    return names;
}

// Callers spell out T, because a lambda is not a std::function and the compiler could not deduce T
// through that parameter. With T given, the lambda converts implicitly.
template <class T>
QStringList driveNames(const QList<T> &list, const std::function<QString(const T &)> &name)
{
    QStringList names;
    for (const T &entry : list)
        names << name(entry);
    return names;
}

// The preferences window opened through the application's own entry point.
class PreferencesWindowEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    // The window goes first; its loads end while the engine still answers.
    ~PreferencesWindowEndToEnd() override
    {
        // This body runs before the base class is torn down, so the delegate is destroyed while
        // the core it was built from still exists. Draining afterwards lets events already queued
        // by the closing window run before that core goes too.
        delegate.reset();
        TestSupport::drainEvents();
    }

    // Builds the delegate on first use and returns the same one afterwards, so a second
    // openPreferencesWindow() in a test meets the window of the first. It takes the container from
    // core, so the tests call it after connect().
    Lumora::AppDelegating &app()
    {
        if (!delegate)
            delegate = std::make_unique<Lumora::AppDelegate>(core->container, Lumora::AppDelegate::Launch{},
                                                             Lumora::AppDelegate::Steps{});
        return *delegate;
    }
    // Dereferences the delegate unchecked: app() must have been called before. split() also needs
    // the window to exist, which is why each test asserts that window() is not null before going
    // further.
    Lumora::PreferencesWindowController *window() const { return delegate->preferencesWindow(); }
    Lumora::PreferencesSplitViewController &split() const { return *window()->preferencesViewController(); }

    std::unique_ptr<Lumora::AppDelegate> delegate;
};

TEST_F(PreferencesWindowEndToEnd, OpeningFillsTheWindowFromTheEngineASettingRoundTripsAndReopeningLoadsAgain)
{
    using Lumora::RequestNum;
    startStandin();
    ASSERT_TRUE(connect());
    app().openPreferencesWindow();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(window()->isVisible());

    // The tests' world: error reporting off, Alex Martin with two drives and the Archive left to add,
    // "*.bak" among the user's patterns.
    ASSERT_TRUE(waitUntil([&] { return !split().repository().parametersInfo().isSentryEnabled; }));
    ASSERT_TRUE(waitUntil([&] { return !split().viewModel().availableDrive(1).isEmpty(); }));
    // Fatal on a mismatch, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(split().viewModel().users().size(), 1);
    EXPECT_EQ(split().viewModel().users().first().name, "Alex Martin");
    // List equality also compares order, so the two drives must come back as "Family drive" and
    // then "Studio drive".
    EXPECT_EQ(driveNames<Lumora::UIDriveContext>(split().viewModel().synchronizedDrive(1),
                                                 [](const auto &context) { return context.drive.name; }),
              (QStringList{"Family drive", "Studio drive"}));
    EXPECT_EQ(driveNames<Lumora::UIAvailableDrive>(split().viewModel().availableDrive(1),
                                                   [](const auto &drive) { return drive.name; }),
              QStringList{"Archive"});
    ASSERT_TRUE(
        waitUntil([&] { return !split().exclusionRepository().exclusionInfo().userExcludedTemplates.isEmpty(); }));
    EXPECT_TRUE(patterns(split().exclusionRepository().exclusionInfo().userExcludedTemplates).contains("*.bak"));
    EXPECT_TRUE(patterns(split().exclusionRepository().exclusionInfo().defaultExcludedTemplates).contains("*.tmp"));

    // A setting written through the window reaches the engine and comes back in the mirror.
    ASSERT_TRUE(split().repository().parametersInfo().launchOnStartup);
    // run() waits for the write to finish, and the mirror is read straight after it without
    // polling, so the update must have refreshed the mirror by the time it completes.
    run(split().repository().update(&Lumora::UIParametersInfo::launchOnStartup, false));
    EXPECT_FALSE(split().repository().parametersInfo().launchOnStartup);
    const Lumora::ParametersJobs parameters(container());
    // Asks the engine itself, where the same setting is called autoStart, so a change made only in
    // the window's copy would fail here.
    EXPECT_FALSE(run(parameters.parametersInfo()).autoStart);

    // Closing only hides; opening it again shows the same window and loads again.
    const QPointer<Lumora::PreferencesWindowController> shown = window();
    // The counts run on from the first opening, so they are noted before closing and only growth
    // beyond them counts as a new load.
    const qsizetype settingsReads = requestCount(RequestNum::PARAMETERS_INFO);
    const qsizetype ruleReads = requestCount(RequestNum::EXCLTEMPL_GETLIST);
    const qsizetype driveReads = requestCount(RequestNum::USER_AVAILABLEDRIVES);
    window()->close();
    EXPECT_FALSE(window()->isVisible());
    app().openPreferencesWindow();
    EXPECT_EQ(window(), shown.data());
    EXPECT_TRUE(window()->isVisible());
    // The exclusion rules need two further requests where the other reads need one: with ruleReads
    // at 2, the wait goes on until the count is at least 4.
    EXPECT_TRUE(waitUntil([&] {
        return requestCount(RequestNum::PARAMETERS_INFO) > settingsReads &&
               requestCount(RequestNum::EXCLTEMPL_GETLIST) >= ruleReads + 2 &&
               requestCount(RequestNum::USER_AVAILABLEDRIVES) > driveReads;
    }));
}

TEST_F(PreferencesWindowEndToEnd, TheDebugPageSendsAndCancelsLogUploadsAndTheDataSharingSwitchRoundTrips)
{
    using Lumora::RequestNum;
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/UnhurriedLogUpload.json")});
    ASSERT_TRUE(connect());
    app().openPreferencesWindow();
    ASSERT_NE(window(), nullptr);
    const auto router = core->container.resolve<Lumora::ViewRouter<Lumora::PreferencesViewTab>>();
    // Looks the button up again on every poll, since navigation may build its page later and a
    // button may start out disabled. A timeout is reported with the button's name but does not end
    // the test.
    const auto click = [&](const char *name) {
        QAbstractButton *button = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            button = window()->findChild<QAbstractButton *>(QString::fromLatin1(name));
            return button && button->isEnabled();
        })) << name;
        if (button)
            button->click();
    };

    // Settings, Advanced, Debug logs, then the support section's button.
    router->setCurrentTab(Lumora::PreferencesViewTab::advanced);
    click("FormNavigationCell_debugLogs");
    // The sheet the page holds: a closed one may still be among the window's children until it is
    // deleted, so the window is not searched for it.
    const auto openSheet = [&]() -> Lumora::SendDebugFolderView * {
        click("buttonSendLog");
        // The sheet is read directly after the click, without a wait, so the click itself must
        // have created it.
        const auto *section = window()->findChild<Lumora::AdvancedPreferencesDebugSendView *>(
            QStringLiteral("AdvancedPreferencesDebugSendView"));
        return section ? section->sheet() : nullptr;
    };

    // An upload shows its progress and closes the sheet when the engine is done.
    QPointer<Lumora::SendDebugFolderView> sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheet && sheet->progressBar()->value() > 0; }));
    ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    EXPECT_EQ(requestCount(RequestNum::UTILITY_SEND_LOG_TO_SUPPORT), 1);

    // A second one, cancelled while it runs, closes once the engine has answered the cancel.
    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->progressBar()->isHidden()) << "the last upload's end is not this one's";
    sheet->sendButton()->click();
    // Progress above zero shows that the upload is under way, so the cancel below meets a running
    // one.
    ASSERT_TRUE(waitUntil([&] { return sheet && sheet->progressBar()->value() > 0; }));
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !sheet || !sheet->isVisible(); }));
    // The count covers the whole test, so 1 also shows that the first upload ended without sending
    // a cancel.
    EXPECT_EQ(requestCount(RequestNum::UTILITY_CANCEL_LOG_TO_SUPPORT), 1);

    // The analytics switch of the data-sharing page reaches the engine and back.
    router->removeLast(1);
    click("FormNavigationCell_dataManagement");
    click("FormNavigationCell_matomo");
    QCheckBox *allow = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        allow = window()->findChild<QCheckBox *>(QStringLiteral("labelAllowTracking"));
        return allow != nullptr;
    }));
    const Lumora::ParametersJobs parameters(container());
    // The switch follows the settings observer, which may read the engine after the page is built.
    const bool before = run(parameters.parametersInfo()).matomoEnabled;
    ASSERT_TRUE(waitUntil([&] { return allow->isChecked() == before; }));
    allow->click();
    // The click does not wait for its write, so an early read may still return the old value; each
    // poll asks the engine afresh.
    ASSERT_TRUE(waitUntil([&] { return run(parameters.parametersInfo()).matomoEnabled != before; }));
    ASSERT_TRUE(waitUntil([&] { return split().repository().parametersInfo().isMatomoEnabled != before; }));
    // The page compares with the settings observer's copy: the next change waits for it.
    const auto *page = window()->findChild<Lumora::DataManagementPreferencesDetailView *>(
        QStringLiteral("DataManagementPreferencesDetailView"));
    ASSERT_NE(page, nullptr);
    // With before true, the page must hold false before the second click asks for true. While it
    // still held true, that click would look like no change.
    ASSERT_TRUE(waitUntil([&] { return page->viewModel()->storedValue() != before; }));
    EXPECT_NE(allow->isChecked(), before);
    allow->click();
    ASSERT_TRUE(waitUntil([&] { return run(parameters.parametersInfo()).matomoEnabled == before; }));
    EXPECT_EQ(allow->isChecked(), before);
}

TEST_F(PreferencesWindowEndToEnd, JoiningTheBetaWritesTheChannelThenTheGeneralPaneOffersItsVersionToInstall)
{
    using Lumora::RequestNum;
    startStandin();
    ASSERT_TRUE(connect());
    app().openPreferencesWindow();
    ASSERT_NE(window(), nullptr);
    Lumora::GeneralPreferencesVersionSection *section = nullptr;
    // The result is not checked here, so that the assertion below can name the pane that was shown
    // instead.
    waitUntil([&] {
        section = window()->findChild<Lumora::GeneralPreferencesVersionSection *>(
            QStringLiteral("GeneralPreferencesVersionSection"));
        return section != nullptr;
    });
    ASSERT_NE(section, nullptr) << "the General pane shows first, not "
                                << (split().currentContentViewController()
                                        ? split().currentContentViewController()->objectName().toStdString()
                                        : std::string("nothing"));
    ASSERT_TRUE(waitUntil([&] { return requestCount(RequestNum::UPDATER_STATE) >= 1; }));

    section->findChild<Lumora::InformationButton *>(QStringLiteral("isShowingDistributionChannelSheet"))->click();
    Lumora::DistributionChannelView *sheet = section->distributionChannelSheet();
    ASSERT_NE(sheet, nullptr);
    // One key press moves the picker by one entry. The assertion after it makes sure that this
    // landed on beta before anything is confirmed.
    QTest::keyClick(sheet->picker()->comboBox(), Qt::Key_Down);
    ASSERT_EQ(sheet->betaOption(), Lumora::BetaOption::beta);
    sheet->confirmButton()->click();

    const Lumora::ParametersJobs parameters(container());
    // Confirming does not wait for the write, so the engine is polled until it reports channel 2.
    EXPECT_TRUE(waitUntil([&] { return qint32(run(parameters.parametersInfo()).distributionChannel) == 2; }));
    QPushButton *update = section->findChild<QPushButton *>(QStringLiteral("buttonUpdate"));
    // isHidden() looks at the button's own state only, whether or not its parents are on screen.
    ASSERT_TRUE(waitUntil([&] { return !update->isHidden(); })) << "the beta channel offers its version";
    // The beta's version answer may come after the state that shows the button.
    const QLabel *subtitle = section->findChild<QLabel *>(QStringLiteral("updateSubtitle"));
    EXPECT_TRUE(waitUntil([&] { return subtitle->text() == QStringLiteral("Lumora 2.0.0-beta available"); }))
        << subtitle->text().toStdString();
    EXPECT_EQ(section->findChild<QLabel *>(QStringLiteral("betaOption"))->text(), "Beta");

    update->click();
    EXPECT_TRUE(waitUntil(
        [&] { return section->versionManagementView()->model().updateState() == Lumora::UIUpdateState::ready; }));
    // Exactly one request for one click. It is read without a wait, so it relies on the request
    // having gone out by the time the model turns ready.
    EXPECT_EQ(requestCount(RequestNum::UPDATER_START_INSTALLER), 1);
}

} // namespace
