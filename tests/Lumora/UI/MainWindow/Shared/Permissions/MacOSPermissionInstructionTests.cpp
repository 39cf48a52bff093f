#include "Lumora/UI/MainWindow/Shared/Permissions/MacOSPermissionInstruction.h"
#include "LumoraCore/Constants/SystemPreferencesURL.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "support/EnglishTexts.h"
#include "support/ScriptedPlatformFeatures.h"

#include <gtest/gtest.h>

using namespace Lumora;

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
        const StyledText text = attributedString(entry.instruction, english.texts, SystemPlatformFeatures());
        EXPECT_EQ(text.html(), QString::fromUtf8(entry.html));
        EXPECT_EQ(text.links().size(), entry.linked ? 1 : 0);
        if (entry.linked) {
            EXPECT_EQ(text.links().first().url, SystemPreferencesURL::loginItems());
        }
    }
}

TEST(MacOSPermissionInstructionTest, TheExtensionsLineFollowsTheSystemsVersionWithItsArgumentAndLinkInOneLine)
{
    LumoraTest::EnglishTexts english;
    const struct {
        int version;
        const char *html;
    } cases[] = {
        // This system reports 0: the oldest wording.
        {0, "Select <a href=\"#link-0\">Open &amp; Extensions</a> &gt; <b>Security extensions</b>"},
        {14, "Select <a href=\"#link-0\">Open &amp; Extensions</a> &gt; <b>Security extensions</b>"},
        {15, "Select <a href=\"#link-0\">Login Items &amp; Extensions</a> &gt; <b>Endpoint Security Extensions</b>"},
        {25, "Select <a href=\"#link-0\">Login Items &amp; Extensions</a> &gt; <b>Endpoint Security Extensions</b>"},
        {26, "Select <b>Login Items &amp; Extensions</b> &gt; <a href=\"#link-0\">Endpoint Security Extensions</a>"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.version);
        const ScriptedPlatformFeatures system(true, entry.version);
        const StyledText text =
            attributedString(MacOSPermissionInstruction::openSecurityExtensions, english.texts, system);
        EXPECT_EQ(text.html(), QString::fromUtf8(entry.html));
        ASSERT_EQ(text.links().size(), 1);
        EXPECT_EQ(text.links().first().url, SystemPreferencesURL::endpointSecurityExtension(entry.version));
    }
    EXPECT_EQ(SystemPlatformFeatures().macOSMajorVersion(), 0);
}

TEST(MacOSPermissionInstructionTest, EachPermissionListsItsInstructionsWithTheHintOnTheMajorOne)
{
    LumoraTest::EnglishTexts english;
    const SystemPlatformFeatures system;
    const StyledText privacy = attributedString(MacOSPermissionInstruction::openPrivacySecurity, english.texts, system);
    EXPECT_EQ(privacy.html(),
              QStringLiteral("Go to <a href=\"#link-0\">Privacy &amp; Security</a> &gt; <b>Full disk access</b>"));
    EXPECT_EQ(privacy.links().first().url, SystemPreferencesURL::fullDiskAccess());
    EXPECT_EQ(attributedString(MacOSPermissionInstruction::enableLumora, english.texts, system).html(),
              QStringLiteral("Activate <b>Lumora.app</b>"));

    const struct {
        MacOSPermission permission;
        QList<MacOSPermissionInstruction> instructions;
        const char *hint;
    } cases[] = {
        {MacOSPermission::endpointSecurityExtension,
         {MacOSPermissionInstruction::openSecurityExtensions, MacOSPermissionInstruction::enableLumora},
         "You must activate Lumora.app before continuing"},
        {MacOSPermission::fullDiskAccess,
         {MacOSPermissionInstruction::openPrivacySecurity, MacOSPermissionInstruction::enableFullDiskAccess},
         "You must activate authorizations before continuing"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(permissionInstructions(entry.permission), entry.instructions);
        EXPECT_EQ(majorCellIndex(entry.permission), 1);
        const auto major = entry.instructions.at(majorCellIndex(entry.permission));
        EXPECT_EQ(partsOf(major, english.texts, system).hint, QString::fromUtf8(entry.hint));
        EXPECT_EQ(partsOf(entry.instructions.first(), english.texts, system).hint, std::nullopt);
    }
}
