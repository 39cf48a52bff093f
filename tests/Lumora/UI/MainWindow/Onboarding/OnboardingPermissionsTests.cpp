/*
 * Checks two functions by table, without a coordinator or a screen: the list of steps built from
 * the missing permissions and the sign-in state, and the styled text of each instruction line. The
 * step rows compare whole lists, so order counts as much as content.
 */
#include "Lumora/UI/MainWindow/Onboarding/MacOSPermissionInstruction.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Follows the permission steps when nobody is signed in; with a signed-in user none of it appears.
const QList<OnboardingStep> kSignInSteps{OnboardingStep::login(), OnboardingStep::drivesSelection(),
                                         OnboardingStep::synchronization(), OnboardingStep::appReady()};

} // namespace

TEST(OnboardingFlowCoordinatorTest, PermissionStepsComeFirstInTheGivenOrderThenSignInUnlessSignedIn)
{
    const auto full = OnboardingStep::permissions(MacOSPermission::fullDiskAccess);
    const auto extension = OnboardingStep::permissions(MacOSPermission::endpointSecurityExtension);
    const struct {
        QList<MacOSPermission> missing;
        bool signedIn;
        QList<OnboardingStep> expected;
    } cases[] = {
        {{MacOSPermission::fullDiskAccess}, true, {full}},
        {{MacOSPermission::fullDiskAccess, MacOSPermission::endpointSecurityExtension}, true, {full, extension}},
        {{MacOSPermission::endpointSecurityExtension}, false, QList<OnboardingStep>{extension} + kSignInSteps},
        {{}, false, kSignInSteps},
        {{}, true, {}},
    };
    for (const auto &entry : cases) {
        EXPECT_TRUE(OnboardingFlowCoordinator::permissionsFirstSteps(entry.missing, entry.signedIn) == entry.expected);
    }
}

TEST(MacOSPermissionInstructionTest, LinesInTheDesktopsWordingHoldNoneOfTheOtherSystemsPartsAndStayPlain)
{
    // The emphasised parts and the settings link name the other system's facilities: the lines
    // worded for this desktop do not hold them, so they show plain, with no link.
    LumoraTest::EnglishTexts english;
    const struct {
        MacOSPermissionInstruction instruction;
        const char *html;
        bool linked;
    } cases[] = {
        {MacOSPermissionInstruction::openSystemSettings, "Open your desktop\u2019s settings", false},
        {MacOSPermissionInstruction::openLoginItems, "Go to the applications started automatically (Autostart)", false},
        {MacOSPermissionInstruction::enableBackgroundActivity, "Switch on the Lumora agent\u2019s autostart entry",
         false},
    };
    for (const auto &entry : cases) {
        const StyledText text = attributedString(entry.instruction, english.texts);
        // Comparing the HTML rather than the plain text also catches a leftover emphasis tag. The
        // rows hold their apostrophes as UTF-8 bytes, hence fromUtf8.
        EXPECT_EQ(text.html(), QString::fromUtf8(entry.html));
        EXPECT_EQ(text.links().size(), entry.linked ? 1 : 0);
        if (entry.linked) {
            EXPECT_EQ(text.links().first().url, SystemPreferencesURL::loginItems());
        }
    }
}
