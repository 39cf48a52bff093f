/*
 * Checks the wording, links and hints of the permission steps as a desktop without a macOS version
 * shows them. Each test walks a table of cases, hands the English texts and a platform features
 * object to the functions under test, and compares the results with literal text. The first two
 * tests look at single instructions; the last goes from a permission to its list of instructions
 * and from there to the hint.
 */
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
        // The literals are UTF-8 and hold a curly apostrophe, so fromUtf8 is needed: a Latin-1
        // reading would turn that one character into three.
        EXPECT_EQ(text.html(), QString::fromUtf8(entry.html));
        EXPECT_EQ(text.links().size(), entry.linked ? 1 : 0);
        if (entry.linked) {
            EXPECT_EQ(text.links().first().url, SystemPreferencesURL::loginItems());
        }
    }
}

// The permission steps speak of this desktop: no pane, menu or bundle of another system, and
// no link to a settings pane that does not exist here, whatever version the system reports.
TEST(MacOSPermissionInstructionTest, ThePermissionLinesSpeakOfThisDesktopWithNoDeadLink)
{
    LumoraTest::EnglishTexts english;
    const struct {
        MacOSPermissionInstruction instruction;
        const char *html;
    } cases[] = {
        {MacOSPermissionInstruction::openSecurityExtensions,
         "Enter your password when your system asks to install the <b>Lumora Nimbra helper</b>"},
        {MacOSPermissionInstruction::enableLumora, "Check that the <b>Lumora Nimbra helper</b> is running"},
        {MacOSPermissionInstruction::openPrivacySecurity,
         "Give your user account <b>read and write access</b> to your synchronized folders"},
        {MacOSPermissionInstruction::enableFullDiskAccess,
         "Allow Lumora and the Lumora Nimbra helper to read and write your files"},
    };
    // contains() is case-sensitive here, so the capitals matter: "Settings" catches the name of a
    // pane but lets a plain "settings" through.
    const char *const otherSystemsWords[] = {"Settings",   "Extensions", "Privacy", "Full disk",
                                             "Lumora.app", "Extension",  "Open &"};
    for (const auto &entry : cases) {
        // The exact sentence is compared at version 0 alone; at 14, 15, 25 and 26 the test asks
        // just for no links and none of the words above.
        for (const int version : {0, 14, 15, 25, 26}) {
            // Four instructions at five versions run through the same assertions, so the trace
            // puts both numbers into a failure message.
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(int(entry.instruction)).arg(version).toStdString());
            const ScriptedPlatformFeatures system(true, version);
            const StyledText text = attributedString(entry.instruction, english.texts, system);
            if (version == 0) {
                EXPECT_EQ(text.html(), QString::fromUtf8(entry.html));
            }
            EXPECT_TRUE(text.links().isEmpty());
            const MacOSPermissionInstructionParts parts = partsOf(entry.instruction, english.texts, system);
            // A step without a hint gives an empty string here, which holds none of the words, so
            // the check bites where there is a hint.
            for (const QString &shown : {parts.value, parts.hint.value_or(QString())})
                for (const char *word : otherSystemsWords)
                    EXPECT_FALSE(shown.contains(QString::fromUtf8(word))) << shown.toStdString();
        }
    }
    // This ties the loop to the real platform object: it reports 0, so the version 0 wording is
    // what this desktop shows.
    EXPECT_EQ(SystemPlatformFeatures().macOSMajorVersion(), 0);
    EXPECT_EQ(permissionDescription(MacOSPermission::endpointSecurityExtension, english.texts),
              QStringLiteral("Let your system install Lumora\u2019s helper for files kept online:"));
}

TEST(MacOSPermissionInstructionTest, EachPermissionListsItsInstructionsWithTheHintOnTheMajorOne)
{
    LumoraTest::EnglishTexts english;
    const SystemPlatformFeatures system;
    const struct {
        MacOSPermission permission;
        QList<MacOSPermissionInstruction> instructions;
        const char *hint;
    } cases[] = {
        {MacOSPermission::endpointSecurityExtension,
         {MacOSPermissionInstruction::openSecurityExtensions, MacOSPermissionInstruction::enableLumora},
         "The Lumora Nimbra helper must be running before you continue"},
        {MacOSPermission::fullDiskAccess,
         {MacOSPermissionInstruction::openPrivacySecurity, MacOSPermissionInstruction::enableFullDiskAccess},
         "Lumora must be able to read and write your files before you continue"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(permissionInstructions(entry.permission), entry.instructions);
        EXPECT_EQ(majorCellIndex(entry.permission), 1);
        // Index 1 picks the second instruction, enableLumora for the extension permission and
        // enableFullDiskAccess for the disk one; that step carries the hint.
        const auto major = entry.instructions.at(majorCellIndex(entry.permission));
        EXPECT_EQ(partsOf(major, english.texts, system).hint, QString::fromUtf8(entry.hint));
        // Comparing with nullopt, not with an empty string, demands that the first step has no
        // hint at all.
        EXPECT_EQ(partsOf(entry.instructions.first(), english.texts, system).hint, std::nullopt);
    }
}
