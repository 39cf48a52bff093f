/*
 * Checks the pane shown for a blocking synchronisation error: its texts, badge, colours and
 * loading flag follow from the error, and for a locked drive also from the admin flag. The fixture
 * supplies the texts, drive() and kSynchro supply the fixed context, and the tests build panes
 * directly or through fromDrive, which takes core values and an optional error.
 */
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Only the admin flag varies, so two panes for the same error and synchronisation can differ only
// through it.
UIDrive drive(bool isAdmin)
{
    return UIDrive(1, 42, QStringLiteral("Jane Drive"), isAdmin, UIHexColor(0, 0, 255));
}

const UISynchro kSynchro(3, 1, QUrl(QStringLiteral("file:///home/jane/Lumora")), QStringLiteral("12"), true, false);

class UIBlockingErrorTest : public testing::Test {
protected:
    // Must stay declared before texts: members are initialised in declaration order, and texts
    // refers to an object inside this one.
    LumoraTest::EnglishTexts english;
    const LumoraLocalizable &texts = english.texts;
};

} // namespace

// Each row is one error seen by an admin or a non-admin, with the complete pane expected for it.
TEST_F(UIBlockingErrorTest, PaneTable)
{
    struct Row {
        BlockingSynchroError error;
        bool isAdmin;
        QString title;
        std::optional<QString> subtitle;
        QString actionTitle;
        bool isLoading;
        ImageAsset badgeIcon;
        ColorToken background;
        ColorToken foreground;
    };
    using E = BlockingSynchroError;
    using T = ColorToken;
    // notRenew appears twice because the admin flag changes its pane: an admin gets the admin
    // description and the subscription button, anyone else the plain description and a refresh
    // button. wakingUp is the only row that expects the loading state, and asleep the only one
    // without a subtitle. The table is local because its texts come from the fixture instance.
    const Row rows[] = {
        {E::asleep, true, texts.driveAsleepErrorTitle(), std::nullopt, texts.buttonWakeUp(), false,
         LumoraResources::moonSleep(), T::statusLightSecurity, T::statusMediumSecurity},
        {E::wakingUp, false, texts.driveWakingUpErrorTitle(), texts.driveWakingUpErrorDescription(),
         texts.buttonRefresh(), true, LumoraResources::sun(), T::statusLightSecurity, T::statusMediumSecurity},
        {E::notRenew, true, texts.driveLockedErrorTitle(), texts.driveLockedAdminErrorDescription(),
         texts.buttonUpdateSubscription(), false, LumoraResources::warning(), T::statusLightWarning,
         T::statusMediumWarning},
        {E::notRenew, false, texts.driveLockedErrorTitle(), texts.driveLockedErrorDescription(), texts.buttonRefresh(),
         false, LumoraResources::warning(), T::statusLightWarning, T::statusMediumWarning},
        {E::maintenance, true, texts.errDriveMaintenanceTitle(), texts.errDriveMaintenanceDescription(),
         texts.buttonRefresh(), false, LumoraResources::wrench(), T::statusLightWarning, T::statusMediumWarning},
        {E::accessDenied, false, texts.driveAccessDeniedErrorTitle(), texts.driveAccessDeniedErrorDescription(),
         texts.buttonRetry(), false, LumoraResources::warning(), T::statusLightWarning, T::statusMediumWarning},
        {E::loggingError, true, texts.driveLoggingErrorTitle(), texts.driveLoggingErrorDescription(),
         texts.buttonLogin(), false, LumoraResources::doorArrowRight(), T::statusLightNeutral, T::statusMediumNeutral},
    };
    for (const Row &row : rows) {
        const UIBlockingError pane(drive(row.isAdmin), kSynchro, row.error, texts);
        // The error's number plus the admin mark identifies the row in a failure, and tells the
        // two notRenew rows apart.
        const std::string label = std::to_string(int(row.error)) + (row.isAdmin ? " admin" : "");
        EXPECT_EQ(pane.title, row.title) << label;
        EXPECT_EQ(pane.subtitle, row.subtitle) << label;
        EXPECT_EQ(pane.actionTitle, row.actionTitle) << label;
        EXPECT_EQ(pane.isLoading, row.isLoading) << label;
        EXPECT_EQ(pane.badgeIcon, row.badgeIcon) << label;
        EXPECT_EQ(pane.badgeBackgroundColor, row.background) << label;
        EXPECT_EQ(pane.badgeColor, row.foreground) << label;
        EXPECT_EQ(pane.error, row.error) << label;
        EXPECT_EQ(pane.drive, drive(row.isAdmin)) << label;
        EXPECT_EQ(pane.synchro, kSynchro) << label;
        // Built twice alike, the panes are equal: pictures compare by asset, colours by token.
        EXPECT_EQ(pane, UIBlockingError(drive(row.isAdmin), kSynchro, row.error, texts)) << label;
    }
    // If both texts were the same, the two notRenew rows could not show that the right description
    // was picked.
    EXPECT_NE(texts.driveLockedAdminErrorDescription(), texts.driveLockedErrorDescription());
}

TEST_F(UIBlockingErrorTest, PanesDifferingInOneFieldAreUnequal)
{
    const UIBlockingError maintenance(drive(true), kSynchro, BlockingSynchroError::maintenance, texts);
    EXPECT_NE(maintenance, UIBlockingError(drive(true), kSynchro, BlockingSynchroError::accessDenied, texts));
    // The maintenance error is the same here, so the panes differ through the drive they carry.
    EXPECT_NE(maintenance, UIBlockingError(drive(false), kSynchro, BlockingSynchroError::maintenance, texts));
    EXPECT_NE(UIBlockingError(drive(true), kSynchro, BlockingSynchroError::notRenew, texts),
              UIBlockingError(drive(false), kSynchro, BlockingSynchroError::notRenew, texts));
}

TEST_F(UIBlockingErrorTest, FromTheCoreIsAbsentWithoutAnError)
{
    Drive coreDrive;
    coreDrive.driveDbId = 1;
    coreDrive.driveId = 42;
    coreDrive.admin = true;
    Synchro coreSynchro;
    coreSynchro.dbId = 3;
    coreSynchro.localPath = QStringLiteral("/home/jane/Lumora");
    // Without an error there is no pane, even though the drive and the synchronisation are
    // present.
    EXPECT_FALSE(UIBlockingError::fromDrive(coreDrive, coreSynchro, std::nullopt, texts));
    const auto pane = UIBlockingError::fromDrive(coreDrive, coreSynchro, BlockingSynchroError::accessDenied, texts);
    // Stops the test here when the pane is absent, since the next lines dereference it.
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->error, BlockingSynchroError(BlockingSynchroError::accessDenied));
    // The drive and synchronisation in the pane must equal those converted on their own from the
    // same core values.
    EXPECT_EQ(pane->drive, UIDrive(coreDrive));
    EXPECT_EQ(pane->synchro, UISynchro(coreSynchro));
}
