/*
 * Covers the two tracking services a user can allow or refuse: their fixed properties, the page
 * that lists them and the detail page with its switch. The detail page works in both directions: a
 * click records an event and then writes the setting, while a change in the stored settings moves
 * the switch without recording or writing anything. Its tests drain the event loop after building
 * the page, so the opening state has settled before the first click. Failed or held updates are
 * set up on the settings cache after that point.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesView.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraResources/Assets/ImageAsset.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Lumora;

TEST(DataManagementItemTest, EachServiceHasItsTitleLogoDescriptionSettingAndEvent)
{
    LumoraTest::PreferencesPageWorld world;
    const LumoraLocalizable texts(*world.services.container().resolve<LocalizedTextLookup>());
    // Asserted before the list is indexed, since an empty list would make the next line undefined.
    ASSERT_EQ(allDataManagementItems().size(), 2u);
    EXPECT_EQ(allDataManagementItems()[0], DataManagementItem::matomo);
    EXPECT_EQ(title(DataManagementItem::matomo), "Matomo");
    EXPECT_EQ(title(DataManagementItem::sentry), "Sentry");
    EXPECT_EQ(logo(DataManagementItem::matomo).name(), "matomo-logo");
    EXPECT_EQ(logo(DataManagementItem::sentry).name(), "sentry-logo");
    EXPECT_EQ(description(DataManagementItem::matomo, texts), texts.matomoDescription());
    EXPECT_EQ(description(DataManagementItem::sentry, texts), texts.sentryDescription());
    // The setting is a pointer to a member of UIParametersInfo, which lets the same detail page
    // work on either service's flag.
    EXPECT_EQ(setting(DataManagementItem::matomo), &UIParametersInfo::isMatomoEnabled);
    EXPECT_EQ(setting(DataManagementItem::sentry), &UIParametersInfo::isSentryEnabled);
    // This is the action part of the recorded event, for Sentry as well: changeSentrySettings
    // shows up as advancedSettingsPage/changeSentrySettings=0 when its switch is turned off.
    EXPECT_EQ(matomoName(DataManagementItem::matomo), "changeMatomoSettings");
    EXPECT_EQ(matomoName(DataManagementItem::sentry), "changeSentrySettings");
}

TEST(DataManagementPreferencesViewTest, ListsMatomoThenSentryAndLinksTheSourceCode)
{
    LumoraTest::PreferencesPageWorld world;
    // Stored before the page is built, so the address the button opens is one the test knows.
    world.services.settings.settings->setValue(Platform::SettingsKeys::sourceCodeURL,
                                               QStringLiteral("https://code.test/lumora"));
    DataManagementPreferencesView page(world.services.container(), nullptr);
    QStringList titles;
    for (FormNavigationCell *row : page.findChildren<FormNavigationCell *>())
        titles << row->titleLabel()->text();
    EXPECT_EQ(titles, (QStringList{"Matomo", "Sentry"}));

    world.services.preferencesRouter->setCurrentTab(PreferencesViewTab::advanced);
    page.findChild<FormNavigationCell *>(QStringLiteral("FormNavigationCell_sentry"))->click();
    EXPECT_EQ(world.services.preferencesRouter->currentPath().details.constLast(),
              PreferencesViewDetail::dataManagementDetail(DataManagementItem::sentry));

    page.findChild<QPushButton *>(QStringLiteral("viewSourceCode"))->click();
    EXPECT_EQ(world.services.opener->opened, QList<QUrl>{QUrl(QStringLiteral("https://code.test/lumora"))});
    // The Sentry row was clicked too, but opening a detail page records nothing: the one event
    // belongs to the source code button.
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/openSourceCodeWeb"});
}

TEST(DataManagementPreferencesDetailViewTest, OpeningEnabledRecordsAndWritesNothing)
{
    for (const DataManagementItem item : allDataManagementItems()) {
        SCOPED_TRACE(rawValue(item).toStdString());
        // A new world for each service, so writes or events from the first cannot hide or cause a
        // failure in the second.
        LumoraTest::PreferencesPageWorld world;
        DataManagementPreferencesDetailView page(world.services.container(), item, world.repository, nullptr);
        TestSupport::drainEvents();
        // No settings were stored by the test, so the switch starts on from the world's own
        // defaults. The tests below rely on this when a single click turns it off.
        EXPECT_TRUE(page.findChild<QCheckBox *>(QStringLiteral("labelAllowTracking"))->isChecked());
        EXPECT_EQ(page.logo()->height(), DataManagementPreferencesDetailView::kLogoHeight);
        EXPECT_TRUE(world.writes().empty());
        EXPECT_TRUE(world.events().isEmpty());
    }
}

TEST(DataManagementPreferencesDetailViewTest, SwitchingOffRecordsThenWritesAndFollowsTheEngine)
{
    LumoraTest::PreferencesPageWorld world;
    DataManagementPreferencesDetailView page(world.services.container(), DataManagementItem::matomo, world.repository,
                                             nullptr);
    TestSupport::drainEvents();
    auto *toggle = page.findChild<QCheckBox *>(QStringLiteral("labelAllowTracking"));
    // Keeps the answer to the coming update pending, so the time between the request and its
    // answer can be looked at.
    world.services.settingsCache->holdUpdates = true;

    toggle->click();
    // Checked before the event loop runs: the event is recorded within the click itself, while the
    // write is made only once events are drained.
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeMatomoSettings=0"}) << "before the write";
    EXPECT_TRUE(world.writes().empty());
    TestSupport::drainEvents();
    ASSERT_EQ(world.writes().size(), 1u);
    EXPECT_FALSE(world.writes().front().isMatomoEnabled);
    // Lets the held update succeed. The switch must stay off afterwards and not jump back to its
    // old value.
    world.services.settingsCache->heldUpdates.front().resolve();
    TestSupport::drainEvents();
    EXPECT_FALSE(toggle->isChecked());

    // The engine switches it back on: the switch follows, nothing recorded or written.
    world.services.settingsCache->holdUpdates = false;
    world.storeSettings([](UIParametersInfo &info) { info.isMatomoEnabled = true; });
    EXPECT_TRUE(toggle->isChecked());
    // Still the counts left by the click. storeSettings plays the engine's part and does not count
    // as a write, so a higher number would mean the page answered the change with one of its own.
    EXPECT_EQ(world.writes().size(), 1u);
    EXPECT_EQ(world.events().size(), 1);
}

TEST(DataManagementPreferencesDetailViewTest, ARefusedWriteRollsBackWithoutASecondEvent)
{
    LumoraTest::PreferencesPageWorld world;
    DataManagementPreferencesDetailView page(world.services.container(), DataManagementItem::sentry, world.repository,
                                             nullptr);
    TestSupport::drainEvents();
    auto *toggle = page.findChild<QCheckBox *>(QStringLiteral("labelAllowTracking"));
    // Set after the page has settled, so the refusal meets the write caused by the click.
    world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("refused"));

    toggle->click();
    TestSupport::drainEvents();

    // The switch went from on to off and is back on after the refusal. Moving it back must not be
    // taken for a click, or a second write and a changeSentrySettings=1 would appear below.
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(world.writes().size(), 1u);
    EXPECT_EQ(world.events(), QStringList{"advancedSettingsPage/changeSentrySettings=0"});
}
