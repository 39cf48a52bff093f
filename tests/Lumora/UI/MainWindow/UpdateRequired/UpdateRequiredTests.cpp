/*
 * Checks the screen that blocks the application until it is updated, at three levels: the model
 * that picks which action to offer, the view that shows the matching button, and the controller
 * that asks for the first state. Engine states reach the model either as the answer to its initial
 * request, through the fake updater, or as a change in the state cache. Results arrive
 * asynchronously, so a test drains events after each change before it looks at the model or the
 * widgets. A refused start of the installer is remembered by the model and affects every state
 * published later in the same test.
 */
#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredView.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredViewController.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "Platform/Async/OneShot.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/EnglishTexts.h"
#include "support/FakeUpdaterRequests.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"
#include "support/WidgetDemoServices.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Lumora;

namespace {

LMC::UpdateState engineUpdateState(qint32 raw)
{
    return LMC::UpdateState(raw);
}

// The engine's raw updater states (two of them stand for "available").
constexpr qint32 kCheckingRaw = 1;
constexpr qint32 kAvailableRaw = 2;
constexpr qint32 kDownloadingRaw = 4;
constexpr qint32 kReadyRaw = 5;
constexpr qint32 kCheckErrorRaw = 6;
constexpr qint32 kDownloadErrorRaw = 7;
constexpr qint32 kUpdateErrorRaw = 8;
constexpr qint32 kUpToDateRaw = 0;

struct UpdateRequiredFixture : ::testing::Test {
    // The fixture owns the model, and a second call destroys the one before it. A reference from
    // an earlier call must not be used after that.
    UpdateRequiredModel &makeModel(QString downloadAddress = QStringLiteral("https://www.lumora.example/en/download"))
    {
        model = std::make_unique<UpdateRequiredModel>(updater, *updaterCache, demo.opener, std::move(downloadAddress),
                                                      container);
        return *model;
    }
    // Waits until the cache has stored the state, then drains events so that the model and view
    // have reacted when this returns.
    void publish(qint32 raw)
    {
        TestSupport::await(updaterCache->setUpdateState(engineUpdateState(raw)));
        TestSupport::drainEvents();
    }

    // Declaration order matters: the log capture needs the container, and the model comes last so
    // that it is destroyed before the cache it refers to.
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture logs{container};
    LumoraTest::EnglishTexts english;
    WidgetDemoServices demo{Appearance::light};
    // The fake starts without a state, so a model has no initial answer unless the test sets one.
    std::shared_ptr<LumoraTest::FakeUpdaterRequests> updater = [] {
        auto fake = std::make_shared<LumoraTest::FakeUpdaterRequests>();
        fake->state.reset();
        return fake;
    }();
    std::shared_ptr<UpdaterStateCache> updaterCache = std::make_shared<UpdaterStateCache>();
    std::unique_ptr<UpdateRequiredModel> model;
};

struct ActionRowCase {
    qint32 raw;
    bool failedBefore;
    UpdateRequiredModel::ActionRow expected;
};

using UpdateRow = UpdateRequiredModel::ActionRow;

// A running download shows its progress even after an earlier failure. A download or update error
// leads to the manual download by itself, while ready and available do so only after a failed
// start. A failed check still offers the update: kCheckErrorRaw without a failure gives updateNow.
const ActionRowCase kActionRowCases[] = {
    {kDownloadingRaw, false, UpdateRow::downloadInProgress},
    {kDownloadingRaw, true, UpdateRow::downloadInProgress},
    {kDownloadErrorRaw, false, UpdateRow::downloadManually},
    {kUpdateErrorRaw, false, UpdateRow::downloadManually},
    {kReadyRaw, true, UpdateRow::downloadManually},
    {kAvailableRaw, true, UpdateRow::downloadManually},
    {kUpToDateRaw, false, UpdateRow::updateNow},
    {kCheckingRaw, false, UpdateRow::updateNow},
    {kAvailableRaw, false, UpdateRow::updateNow},
    {kReadyRaw, false, UpdateRow::updateNow},
    {kCheckErrorRaw, false, UpdateRow::updateNow},
};

class UpdateRequiredActionRowTest : public UpdateRequiredFixture,
                                    public ::testing::WithParamInterface<ActionRowCase> {};

} // namespace

TEST_P(UpdateRequiredActionRowTest, TheStateAndAnEarlierFailureChooseTheAction)
{
    UpdateRequiredModel &subject = makeModel();
    // The failure has to be in place before the state is published. The request is started,
    // refused through the fake, and the drain lets the model record it.
    if (GetParam().failedBefore) {
        subject.updateApp();
        updater->release.fail(std::make_exception_ptr(std::runtime_error("refused")));
        TestSupport::drainEvents();
        ASSERT_TRUE(subject.failedToStartInstaller());
    }
    publish(GetParam().raw);

    EXPECT_EQ(subject.actionRow(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, UpdateRequiredActionRowTest, ::testing::ValuesIn(kActionRowCases));

TEST_F(UpdateRequiredFixture, TheInitialAnswerIsShownAtOnceAndAFailedOneLeavesUpdateNow)
{
    updater->state = engineUpdateState(kDownloadingRaw);
    UpdateRequiredModel &subject = makeModel();
    EXPECT_EQ(subject.updateState(), UIUpdateState::checking);
    subject.loadInitialState();
    TestSupport::drainEvents();
    EXPECT_EQ(subject.actionRow(), UpdateRow::downloadInProgress);

    // With no answer the model stays at checking, which still offers an enabled update button, so
    // the user is not stuck.
    updater->state.reset();
    UpdateRequiredModel &silent = makeModel();
    silent.loadInitialState();
    TestSupport::drainEvents();
    EXPECT_EQ(silent.updateState(), UIUpdateState::checking);
    EXPECT_EQ(silent.actionRow(), UpdateRow::updateNow);
    EXPECT_FALSE(silent.buttonInstallIsDisabled());
}

TEST_F(UpdateRequiredFixture, UpdateNowIsDisabledWhileItsRequestRunsAndARefusalIsLoggedAndSticky)
{
    // The view is local and the model belongs to the fixture, so the view goes first when the test
    // ends.
    UpdateRequiredView view(makeModel(), {english.texts, demo.clock, demo.cache, &demo.appearance, demo.opener});
    auto *button = view.findChild<QPushButton *>(QStringLiteral("buttonUpdateNow"));
    ASSERT_NE(button, nullptr);

    // No events are drained between the clicks: the button must be disabled within the first click
    // itself, or the second would send another startInstaller.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(updater->sent.count(QStringLiteral("startInstaller")), 1)
        << "the second click falls on a disabled button";

    updater->release.fail(std::make_exception_ptr(std::runtime_error("refused")));
    TestSupport::drainEvents();
    EXPECT_TRUE(button->isHidden());
    auto *manual = view.findChild<QPushButton *>(QStringLiteral("buttonDownloadManually"));
    ASSERT_NE(manual, nullptr);
    EXPECT_FALSE(manual->isHidden());
    EXPECT_EQ(manual->text(), QStringLiteral("Download manually"));
    const QString line = QStringLiteral("Failed to install required update: refused");
    EXPECT_EQ(logs.count(line), 1);
    EXPECT_EQ(logs.levelOf(line), LogLevel::error);

    // Ready alone would offer the update again, as the table above shows, so this state proves
    // that the refusal outlasts a state change.
    publish(kReadyRaw);
    EXPECT_FALSE(manual->isHidden()) << "after a refusal only the manual download is offered";
    EXPECT_TRUE(button->isHidden());
}

TEST_F(UpdateRequiredFixture, AnUpdateErrorDuringTheDownloadOffersTheManualDownload)
{
    UpdateRequiredView view(makeModel(), {english.texts, demo.clock, demo.cache, &demo.appearance, demo.opener});
    publish(kDownloadingRaw);
    auto *progress = view.findChild<QWidget *>(QStringLiteral("buttonDownloadInProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isHidden());

    // No installer start has failed here; the error state alone replaces the progress row with the
    // manual download.
    publish(kUpdateErrorRaw);
    EXPECT_TRUE(progress->isHidden());
    EXPECT_FALSE(view.findChild<QPushButton *>(QStringLiteral("buttonDownloadManually"))->isHidden());
}

TEST_F(UpdateRequiredFixture, TheDownloadPageOpensOnlyForAWebAddress)
{
    // Only http and https addresses may reach the opener. Other schemes, and text that is no
    // address, must open nothing.
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        {"https://www.lumora.example/en/download", true},
        {"http://www.lumora.example/en/download", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"not an address", false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.address);
        // The opener is shared by all cases, so its record is emptied to make each count stand for
        // one address.
        demo.opener->opened.clear();
        makeModel(QString::fromLatin1(entry.address)).downloadManually();
        EXPECT_EQ(demo.opener->opened.size(), entry.opens ? 1 : 0);
    }
}

TEST_F(UpdateRequiredFixture, TheScreenAsksTheEngineOnceWhenFirstShown)
{
    updater->state = engineUpdateState(kAvailableRaw);
    // The screen owns this model, so the fixture's own pointer stays empty and the state is read
    // through the view.
    UpdateRequiredViewController screen(
        nullptr, std::make_unique<UpdateRequiredModel>(updater, *updaterCache, demo.opener, QString(), container),
        {english.texts, demo.clock, demo.cache, &demo.appearance, demo.opener});
    EXPECT_EQ(screen.objectName(), QStringLiteral("UpdateRequiredViewController"));
    EXPECT_EQ(screen.toolbarTitle(), QStringLiteral("Update required"));
    // Showing the screen a second time before the first answer is delivered must not send another
    // request, hence the single drain at the end.
    screen.show();
    screen.hide();
    screen.show();
    TestSupport::drainEvents();

    EXPECT_EQ(updater->stateRequests, 1);
    EXPECT_EQ(screen.updateRequiredView()->model().updateState(), UIUpdateState::available);
}
