/*
 * Checks the built-in text table by itself and then through its accessors. The first two tests
 * walk every entry, counting keys and forms and matching placeholders to the declared arity. The
 * fixture tests then read selected texts and compare them in full, some with arguments filled in.
 * Expected wording is mostly written as UTF-16 literals, which the english helper turns into
 * QString.
 */
#include "FakeTextSources.h"
#include "QStringPrinting.h"

#include "LumoraResources/Symbols/LocalizableTable.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSet>

using Lumora::LocalizableEntry;
using Lumora::LocalizedTextLookup;
using Lumora::LumoraLocalizable;
using Lumora::TextForm;

namespace {

// The text must end in a null character, since no length is passed and the end is found by
// scanning.
QString english(const char16_t *text)
{
    return QString::fromUtf16(text);
}

TEST(LocalizableTable, HoldsEveryKeyOnceWithItsForm)
{
    int texts = 0, integers = 0;
    std::map<int, int> functionsByArity;
    // The set drops repeats, so its size matches that of the table only if no key occurs twice.
    QSet<QByteArray> keys;
    for (const LocalizableEntry &entry : Lumora::localizableTable) {
        keys.insert(entry.key);
        switch (entry.form) {
        // Links are counted together with plain texts; neither form may hold a placeholder, as the
        // next test checks.
        case TextForm::Text:
        case TextForm::Link:
            ++texts;
            break;
        case TextForm::Function:
            // The map lists each arity that was met, so an unexpected one, 0 included, makes the
            // comparison below fail.
            ++functionsByArity[entry.arity];
            break;
        case TextForm::Plural:
            ++integers;
            break;
        }
    }
    // The totals bear each other out: 522 texts and links, 39 + 7 + 1 = 47 functions and 2 plurals
    // make 571. A new entry changes this number, the key count and the count of its form.
    EXPECT_EQ(Lumora::localizableTable.size(), 571u);
    EXPECT_EQ(keys.size(), 571);
    EXPECT_EQ(texts, 522);
    EXPECT_EQ(functionsByArity, (std::map<int, int>{{1, 39}, {2, 7}, {3, 1}}));
    EXPECT_EQ(integers, 2);
}

TEST(LocalizableTable, PlaceholdersMatchEachForm)
{
    for (const LocalizableEntry &entry : Lumora::localizableTable) {
        const QString text = english(entry.english);
        switch (entry.form) {
        case TextForm::Function:
            // An arity of 2, for example, calls for exactly two %@ marks. The streamed key names
            // the entry that fails.
            EXPECT_EQ(text.count(QStringLiteral("%@")), entry.arity) << entry.key;
            break;
        case TextForm::Text:
        case TextForm::Link:
            // Even a doubled percent sign is barred from built-in texts and links, although the
            // lookup would show it as a single one.
            EXPECT_FALSE(text.contains(u'%')) << entry.key;
            break;
        case TextForm::Plural:
            // The english field of a plural is a constant marker and not a wording to show. The
            // wordings are in one and other, and both need %n as the place for the count.
            EXPECT_EQ(text, "Plural format key: \"%#@value@\"") << entry.key;
            EXPECT_TRUE(english(entry.one).contains(QStringLiteral("%n"))) << entry.key;
            EXPECT_TRUE(english(entry.other).contains(QStringLiteral("%n"))) << entry.key;
            break;
        }
    }
}

// The accessors over a catalogue without translations: the built-in English texts.
class LumoraLocalizableTest : public testing::Test {
protected:
    // Declared before texts, which is built from it: members are initialised in the order of their
    // declaration.
    LocalizedTextLookup lookup{std::make_shared<Lumora::QtTranslationCatalogue>(), std::make_shared<FixedLinkHosts>()};
    LumoraLocalizable texts{lookup};
};

TEST_F(LumoraLocalizableTest, EnglishTextsStandCharacterForCharacter)
{
    // Typographic characters and line breaks count in the comparison. The accessibility text ends
    // in the single ellipsis character U+2026, whereas the search placeholder ends in three full
    // stops, and one does not pass for the other.
    const struct {
        QString actual;
        const char16_t *expected;
    } cases[] = {
        {texts.aboutButton(), u"About"},
        {texts.accessibilitySearching(), u"Searching\u2026"},
        {texts.buttonCloseDoNotAskAgain(), u"Close and don\u2019t ask again"},
        {texts.buttonLumoraIsActivated(), u"I\u2019ve activated Lumora"},
        {texts.searchPlaceholder(), u"Search..."},
        {texts.errEditCancelDescription(),
         u"You do not have the rights to edit this file.\nThe original version has been kept and your edit has been "
         u"saved in a separate file with \u201cconflict\u201d in its name. Request access from the owner or "
         u"administrator."},
        {texts.errInvalidLinkTargetDescription(),
         u"This link has been excluded from synchronization because its destination path is invalid.\nThe path must "
         u"be relative and cannot contain a reference to a parent folder, such as \"..\"."},
        {texts.errDialogSystemUnableToStartVfsDescription(),
         u"This operation may take some time depending on the amount of data to process.\n\nDo not close the "
         u"application during the process.\n\nIf it fails, you can easily start a full re-sync of the drive or "
         u"contact our support."},
        {texts.onBoardingAdvancedSettingsDriveTitle(), u"Configure sync for this Lumora"},
        {texts.labelNotifications(), u"Notification"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, english(c.expected));
}

// The few texts that named a facility of another system: here they name the desktop's own.
TEST_F(LumoraLocalizableTest, TextsNamingTheDesktopsFacilitiesCarryItsWording)
{
    const struct {
        QString actual;
        const char16_t *expected;
    } cases[] = {
        {texts.buttonOpenInFinder(), u"Open in file manager"},
        {texts.enableBackgroundActivityDescription(),
         u"Lumora must start with your session, as set in your desktop\u2019s settings, to update your files."},
        {texts.instructionOpenSystemSettings(), u"Open your desktop\u2019s settings"},
        {texts.instructionOpenLoginItems(), u"Go to the applications started automatically (Autostart)"},
        {texts.instructionEnableBackgroundActivity(), u"Switch on the Lumora agent\u2019s autostart entry"},
        {texts.errSystemNimbraNotAllowedDescription(),
         u"Nimbra does not have the necessary permissions to function.\nMake sure the Lumora Nimbra helper is "
         u"installed and running."},
        {texts.onboardingAuthorizationExtensionDescription(),
         u"Let your system install Lumora\u2019s helper for files kept online:"},
        {texts.instructionOpenSecurityExtensionsLegacy(),
         u"Enter your password when your system asks to install the Lumora Nimbra helper"},
        {texts.instructionOpenSecurityExtensions(),
         u"Enter your password when your system asks to install the Lumora Nimbra helper"},
        {texts.instructionEnableLumora(), u"Check that the Lumora Nimbra helper is running"},
        {texts.instructionEnableLumoraHint(), u"The Lumora Nimbra helper must be running before you continue"},
        {texts.instructionOpenPrivacySecurity(),
         u"Give your user account read and write access to your synchronized folders"},
        {texts.instructionFullDisk(), u"Allow Lumora and the Lumora Nimbra helper to read and write your files"},
        {texts.instructionFullDiskHint(), u"Lumora must be able to read and write your files before you continue"},
        {texts.onboardingAuthorizationExtensionTitle(), u"Activate Lumora on your computer"},
        {texts.storageMissingDiskMacOSDescription(),
         u"Lumora can\u2019t access the volume\nMake sure it is connected,\nunlocked and mounted on your computer."},
        {texts.storageDeviceNameMac(), u"This computer"},
        {texts.storageSyncBlockMacDescription(), u"Manage synchronized folders to free up space on your computer."},
    };
    // The first comparison already settles each text. The word checks after it also catch a barred
    // name that was written into the expected column by mistake.
    for (const auto &c : cases) {
        EXPECT_EQ(c.actual, english(c.expected));
        EXPECT_FALSE(c.actual.contains(QStringLiteral("Mac"))) << qPrintable(c.actual);
        EXPECT_FALSE(c.actual.contains(QStringLiteral("Finder"))) << qPrintable(c.actual);
        EXPECT_FALSE(c.actual.contains(QStringLiteral("System Settings"))) << qPrintable(c.actual);
        // The last phrase holds a curly apostrophe, which takes three bytes in UTF-8, so the list
        // is decoded as UTF-8 to match. The background activity text stays clear of that phrase
        // through its comma: it reads "settings, to update".
        for (const char *other : {"Extension", "Lumora.app", "Privacy", "Full disk", "desktop\u2019s settings to"})
            EXPECT_FALSE(c.actual.contains(QString::fromUtf8(other))) << qPrintable(c.actual);
    }
}

TEST_F(LumoraLocalizableTest, FunctionsFillTheirArgumentsInOrder)
{
    // Keeps the default locale so it can be put back at the end. German groups thousands with a
    // dot, so under it a number formatted by locale would read 1.234, and the checks on 1234 would
    // fail.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The arguments fill version, build and closing year in turn. The opening year 2019 is not
    // passed in, so it belongs to the text itself.
    EXPECT_EQ(texts.aboutAppVersionCopyrightMac("4.2.0", 1234, 2025),
              "Version 4.2.0 (build 1234)\n2019-2025 Quorvantix");
    EXPECT_EQ(texts.labelXoverY(3, 10), "3 of 10");
    EXPECT_EQ(texts.buttonApplyToXFiles(1234), "Apply to 1234 files");
    EXPECT_EQ(texts.updateDialogSubtitle("5.1", "5.0"), QString::fromUtf16(u"Version 5.1 \u00b7 You are using 5.0"));
    // Both arguments are used: the first fills "this folder" and the second "Rename the folder".
    EXPECT_EQ(texts.errEndWithSpaceDescription("folder", "folder"),
              "The name of this folder ends with a space, preventing it from being synced. Rename the folder from "
              "Lumora online.");
    // A null argument fills its place with nothing, and the space that followed the placeholder
    // stays at the front.
    EXPECT_EQ(texts.errNameLengthTitle(QString()), " name too long");
    EXPECT_EQ(texts.informationBlockSynchroErrorTitle(1), "1 sync error");
    // The checks above use EXPECT, which carries on after a failure, so this line is still reached
    // and later tests get their locale back.
    QLocale::setDefault(previous);
}

} // namespace
