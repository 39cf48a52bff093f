#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "support/EnglishTexts.h"
#include "support/FakeSettingsCache.h"
#include "support/RecordingAnalyticsTracker.h"
#include "support/TemporarySettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

class SynchroModePickerTest : public testing::Test {
protected:
    SynchroModePickerTest()
    {
        settings.registerIn(container);
        container.store(QuorvantixDI::Factory::of<SettingsCacheObservable>(
            [cache = settingsCache](const auto &, auto &) { return cache; }));
        container.store(QuorvantixDI::Factory::of<MatomoUtils>([this](const auto &, auto &c) {
            ++matomoResolutions;
            return std::make_shared<MatomoUtils>(tracker, *settings.settings, c);
        }));
    }

    std::unique_ptr<SynchroModePicker> makePicker(bool advanced, bool converting = false)
    {
        return std::make_unique<SynchroModePicker>(7,
                                                   Binding<UISynchroMode>([this] { return committed; },
                                                                          [this](const UISynchroMode &mode) {
                                                                              committed = mode;
                                                                              writes.push_back(mode);
                                                                          }),
                                                   converting, advanced, texts.texts, container,
                                                   std::make_shared<SystemPlatformFeatures>(), nullptr);
    }

    static void clickButton(SynchroModePicker &picker, const char *name)
    {
        ASSERT_NE(picker.confirmationAlert(), nullptr);
        auto *button = picker.confirmationAlert()->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::processEvents();
    }

    LumoraTest::EnglishTexts texts;
    LumoraTest::TemporarySettings settings;
    QuorvantixDI::SimpleResolver container;
    std::shared_ptr<LumoraTest::FakeSettingsCache> settingsCache = std::make_shared<LumoraTest::FakeSettingsCache>();
    std::shared_ptr<LumoraTest::RecordingAnalyticsTracker> tracker =
        std::make_shared<LumoraTest::RecordingAnalyticsTracker>();
    int matomoResolutions = 0;
    UISynchroMode committed = UISynchroMode::storeOnline;
    std::vector<UISynchroMode> writes;
};

} // namespace

TEST_F(SynchroModePickerTest, ClickingTheCommittedRowShowsNoAlertAndRecordsNothing)
{
    auto picker = makePicker(false);
    EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
    picker->radioButton(UISynchroMode::storeOnline)->click();
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    EXPECT_FALSE(picker->modePendingConfirmation().has_value());
    EXPECT_TRUE(tracker->tracked.empty());
    EXPECT_EQ(matomoResolutions, 0);
}

TEST_F(SynchroModePickerTest, TheAlertButtonsRecordTheirEventAndOnlyConfirmWritesTheBinding)
{
    struct PickerCase {
        bool advanced;
        UISynchroMode from;
        UISynchroMode to;
        bool confirm;
        const char *confirmTitle;
        Platform::AnalyticsEvent event;
        std::vector<UISynchroMode> writes;
        UISynchroMode selectedAfter;
    };
    const std::vector<PickerCase> cases{
        {false,
         UISynchroMode::storeOnline,
         UISynchroMode::availableOffline,
         true,
         "Store offline",
         {QStringLiteral("driveManagementPage"), QStringLiteral("click"), QStringLiteral("confirmSyncModeSwitch"),
          1.0f},
         {UISynchroMode::availableOffline},
         UISynchroMode::availableOffline},
        {true,
         UISynchroMode::availableOffline,
         UISynchroMode::storeOnline,
         true,
         "Store online",
         {QStringLiteral("advancedSettingsPage"), QStringLiteral("click"), QStringLiteral("confirmSyncModeSwitch"),
          0.0f},
         {UISynchroMode::storeOnline},
         UISynchroMode::storeOnline},
        {false,
         UISynchroMode::storeOnline,
         UISynchroMode::availableOffline,
         false,
         "Store offline",
         {QStringLiteral("driveManagementPage"), QStringLiteral("click"), QStringLiteral("cancelSyncModeSwitch"),
          std::nullopt},
         {},
         UISynchroMode::storeOnline},
        {true,
         UISynchroMode::storeOnline,
         UISynchroMode::availableOffline,
         false,
         "Store offline",
         {QStringLiteral("advancedSettingsPage"), QStringLiteral("click"), QStringLiteral("cancelSyncModeSwitch"),
          std::nullopt},
         {},
         UISynchroMode::storeOnline},
    };
    int index = 0;
    for (const PickerCase &pickerCase : cases) {
        SCOPED_TRACE(index++);
        committed = pickerCase.from;
        writes.clear();
        tracker->tracked.clear();
        auto picker = makePicker(pickerCase.advanced);

        picker->radioButton(pickerCase.to)->click();
        ASSERT_NE(picker->confirmationAlert(), nullptr);
        EXPECT_TRUE(picker->confirmationAlert()->isVisible());
        EXPECT_EQ(picker->confirmationAlert()->text(), QStringLiteral("Change sync mode?"));
        EXPECT_EQ(picker->modePendingConfirmation(), std::optional<UISynchroMode>(pickerCase.to));
        // The radio group is already on the new row.
        EXPECT_TRUE(picker->radioButton(pickerCase.to)->isChecked());
        auto *confirmButton = picker->confirmationAlert()->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        ASSERT_NE(confirmButton, nullptr);
        EXPECT_EQ(confirmButton->text(), QString::fromLatin1(pickerCase.confirmTitle));
        EXPECT_TRUE(writes.empty());

        clickButton(*picker, pickerCase.confirm ? "confirmButton" : "cancelButton");

        EXPECT_EQ(tracker->tracked, std::vector<Platform::AnalyticsEvent>{pickerCase.event});
        EXPECT_EQ(writes, pickerCase.writes);
        EXPECT_EQ(picker->selectedMode(), pickerCase.selectedAfter);
        EXPECT_TRUE(picker->radioButton(pickerCase.selectedAfter)->isChecked());
        EXPECT_FALSE(picker->modePendingConfirmation().has_value());
    }
    EXPECT_EQ(matomoResolutions, 1);
}

TEST_F(SynchroModePickerTest, AHostChangeMovesTheSelectionWithoutAnAlert)
{
    auto picker = makePicker(false);
    committed = UISynchroMode::availableOffline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(matomoResolutions, 0);
}

TEST_F(SynchroModePickerTest, WhileTheAlertIsOpenTheRadioFollowsOnlyAChangeOfTheBinding)
{
    auto picker = makePicker(false);
    picker->radioButton(UISynchroMode::availableOffline)->click();
    ASSERT_NE(picker->confirmationAlert(), nullptr);

    // The host refreshes with its binding unchanged: the pending choice stays on screen.
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(picker->modePendingConfirmation(), std::optional<UISynchroMode>(UISynchroMode::availableOffline));

    clickButton(*picker, "confirmButton");
    EXPECT_EQ(writes, std::vector<UISynchroMode>{UISynchroMode::availableOffline});
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());

    // The binding itself changes: the radio follows it.
    committed = UISynchroMode::storeOnline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
    EXPECT_EQ(picker->selectedMode(), UISynchroMode::storeOnline);
}

TEST_F(SynchroModePickerTest, WhileConvertingTheWholePickerIsDisabledAndStillFollowsTheHost)
{
    auto picker = makePicker(false, true);
    EXPECT_FALSE(picker->isEnabled());
    for (auto *label : picker->findChildren<QLabel *>()) {
        EXPECT_FALSE(label->isEnabled());
        // Disabled, every text takes the palette's disabled colour, the descriptions included.
        EXPECT_EQ(label->palette().color(QPalette::Disabled, label->foregroundRole()),
                  picker->palette().color(QPalette::Disabled, QPalette::WindowText))
            << label->objectName().toStdString();
    }
    picker->radioButton(UISynchroMode::availableOffline)->click();
    EXPECT_EQ(picker->confirmationAlert(), nullptr);
    committed = UISynchroMode::availableOffline;
    picker->refresh();
    EXPECT_TRUE(picker->radioButton(UISynchroMode::availableOffline)->isChecked());
    picker->setConverting(false);
    EXPECT_TRUE(picker->isEnabled());
}

TEST_F(SynchroModePickerTest, ClosingTheAlertWithItsWindowButtonOrEscapeIsACancel)
{
    struct CloseCase {
        const char *name;
        std::function<void(QMessageBox &alert)> close;
    };
    const std::vector<CloseCase> cases{
        {"window close button", [](QMessageBox &alert) { alert.close(); }},
        {"escape", [](QMessageBox &alert) { QTest::keyClick(&alert, Qt::Key_Escape); }},
    };
    for (const CloseCase &closeCase : cases) {
        SCOPED_TRACE(closeCase.name);
        tracker->tracked.clear();
        auto picker = makePicker(false);
        picker->radioButton(UISynchroMode::availableOffline)->click();
        ASSERT_NE(picker->confirmationAlert(), nullptr);
        closeCase.close(*picker->confirmationAlert());
        QCoreApplication::processEvents();

        EXPECT_TRUE(picker->radioButton(UISynchroMode::storeOnline)->isChecked());
        EXPECT_EQ(picker->selectedMode(), UISynchroMode::storeOnline);
        EXPECT_FALSE(picker->modePendingConfirmation().has_value());
        EXPECT_TRUE(writes.empty());
        EXPECT_EQ(tracker->tracked, (std::vector<Platform::AnalyticsEvent>{
                                        {QStringLiteral("driveManagementPage"), QStringLiteral("click"),
                                         QStringLiteral("cancelSyncModeSwitch"), std::nullopt}}));
    }
}
