/*
 * Checks the settings layer from its key table down to the file behind it. The table test compares
 * the declared keys row by row; the fixture tests put a UserDefaultsSettings on top of a
 * UserDefaults bound to a temporary file. Values go in through either layer, or through a plain
 * QSettings, and are read back through the fixture's objects or through a second store on the same
 * path. Typed keys need a matching type tag, while configuration keys also accept untagged text.
 */
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Platform;

namespace {

// The members are initialised in the order they are declared, and each builds on the one before:
// the folder gives the path, the path the store, and the store the settings. Reordering them would
// use a member before it exists.
class SettingsTest : public testing::Test {
protected:
    // Builds a second store on the same path without touching the fixture's own, so whatever it
    // returns cannot come from a member of the first UserDefaults object.
    std::shared_ptr<UserDefaults> reopen() const { return std::make_shared<UserDefaults>(path); }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Lumora.conf"));
    std::shared_ptr<UserDefaults> defaults = std::make_shared<UserDefaults>(path);
    UserDefaultsSettings settings{defaults};
};

} // namespace

// The comparison goes by position, so adding, removing or moving a key in the table means making
// the same change in the list here.
TEST(SettingsKeysTest, TheTableHoldsEveryKeyOnceWithItsTypeAndDefault)
{
    struct Expected {
        const char *name;
        QVariant defaultValue;
        SettingsStorage storage;
    };
    const auto typed = SettingsStorage::Typed;
    const auto configuration = SettingsStorage::Configuration;
    // The C++ type of each default matters, because its metatype is compared too: a plain 0 would
    // be an int and fail against a qint64 key, and a bare literal would not be a QString.
    const std::vector<Expected> expected{
        {"isFirstLaunch", true, typed},
        {"shouldPresentOnboarding", true, typed},
        {"selectedSynchroDbId", qint64(0), typed},
        {"LumoraMainWindow", QString(), typed},
        {"MainSplitViewAutoSave", QString(), typed},
        {"LumoraPreferencesWindow", QString(), typed},
        {"PreferencesSplitViewAutoSave", QString(), typed},
        {"lastKnownSentryEnabled", true, typed},
        {"lastKnownMatomoEnabled", true, typed},
        {"lastKnownFileLogLevel", qint64(0), typed},
        {"lastKnownFileLoggingEnabled", true, typed},
        {"hosts/website", QStringLiteral("www.lumora.example"), configuration},
        {"hosts/faq", QStringLiteral("faq.lumora.example"), configuration},
        {"hosts/download", QStringLiteral("download.lumora.example"), configuration},
        {"hosts/analytics", QString(), configuration},
        {"hosts/webApplication", QStringLiteral("app.lumora.example"), configuration},
        {"hosts/shop", QStringLiteral("shop.lumora.example"), configuration},
        {"hosts/support", QStringLiteral("support.lumora.example"), configuration},
        {"hosts/feedbackForms", QStringLiteral("forms.lumora.example"), configuration},
        {"links/sourceCode", QStringLiteral("https://source.lumora.example/"), configuration},
        {"login/serviceURL", QStringLiteral("https://login.lumora.example/"), configuration},
        {"errorReporting/dsn", QString(), configuration},
    };
    const std::vector<SettingsKeys::Row> table = SettingsKeys::table();
    // Stops the test on a size mismatch, since the loop below indexes both lists with the same
    // counter and could otherwise run past the end of the shorter one.
    ASSERT_EQ(table.size(), expected.size());
    std::set<QString> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(table[i].name, QString::fromLatin1(expected[i].name));
        // Checked apart from the value because QVariant equality promotes numbers: an int 0 and a
        // qint64 0 compare equal although their types differ.
        EXPECT_EQ(table[i].type, expected[i].defaultValue.metaType());
        EXPECT_EQ(table[i].defaultValue, expected[i].defaultValue);
        EXPECT_EQ(table[i].storage, expected[i].storage);
        // std::set::insert reports false in its second member when the name is already there,
        // which is how a duplicate shows up.
        EXPECT_TRUE(names.insert(table[i].name).second) << "a key appears twice";
    }
}

TEST(SettingsFileTest, TheStandardStoreIsTheUsersLumoraConfFile)
{
    // Only the path is asked for; nothing is read from or written to the user's real settings
    // here.
    EXPECT_TRUE(UserDefaults().filePath().endsWith(QStringLiteral("/Lumora/Lumora.conf")))
        << qPrintable(UserDefaults().filePath());
}

// The temporary folder starts empty, so each answer has to come from the key's own default. The
// last line shows that hostName falls back in the same way as value.
TEST_F(SettingsTest, NothingStoredReadsAsTheDefaults)
{
    EXPECT_TRUE(settings.value(SettingsKeys::lastKnownSentryEnabled));
    EXPECT_EQ(settings.value(SettingsKeys::selectedSynchroDbId), 0);
    EXPECT_EQ(settings.value(SettingsKeys::websiteHost), "www.lumora.example");
    EXPECT_EQ(settings.value(SettingsKeys::errorReportingDsn), QString());
    EXPECT_EQ(settings.hostName(SettingsKeys::shopHost), "shop.lumora.example");
}

TEST_F(SettingsTest, WritesRoundTripThroughTheFileWithUserDefaultsTypeTags)
{
    settings.setValue(SettingsKeys::lastKnownMatomoEnabled, false);
    // The number needs more than 32 bits, so a path that narrowed it to int on the way in or out
    // would be caught.
    settings.setValue(SettingsKeys::selectedSynchroDbId, 123456789012);
    settings.setValue(SettingsKeys::websiteHost, QStringLiteral("www.example.org"));

    // The first store is still open at this point, so its writes must be visible to a second one
    // without being closed first.
    const auto reopened = reopen();
    EXPECT_EQ(reopened->boolValue(QStringLiteral("lastKnownMatomoEnabled")), false);
    EXPECT_EQ(reopened->integerValue(QStringLiteral("selectedSynchroDbId")), 123456789012);
    EXPECT_EQ(reopened->stringValue(QStringLiteral("hosts/website")), "www.example.org");
    // The raw accessors above prove the stored types; reading through the settings layer again
    // proves that it accepts the tags it wrote itself.
    const UserDefaultsSettings again(reopened);
    EXPECT_FALSE(again.value(SettingsKeys::lastKnownMatomoEnabled));
    EXPECT_EQ(again.value(SettingsKeys::selectedSynchroDbId), 123456789012);
    EXPECT_EQ(again.value(SettingsKeys::websiteHost), "www.example.org");

    // A reset removes the entry rather than storing the default. The setting reads true again, and
    // the last check finds no object under the key at all.
    settings.reset(SettingsKeys::lastKnownMatomoEnabled);
    EXPECT_TRUE(settings.value(SettingsKeys::lastKnownMatomoEnabled));
    EXPECT_FALSE(reopen()->object(QStringLiteral("lastKnownMatomoEnabled")).isValid());
}

TEST_F(SettingsTest, AValueOfAnotherTypeReadsAsTheDefault)
{
    // Written through the store directly, because the settings' typed keys would not let a wrong
    // type in. Converting would give false, 1 and "5" for these three; the defaults true, 0 and
    // the shop host show that no conversion takes place.
    defaults->setString(QStringLiteral("lastKnownSentryEnabled"), QStringLiteral("false"));
    defaults->setBool(QStringLiteral("selectedSynchroDbId"), true);
    defaults->setInteger(QStringLiteral("hosts/shop"), 5);
    EXPECT_TRUE(settings.value(SettingsKeys::lastKnownSentryEnabled));
    EXPECT_EQ(settings.value(SettingsKeys::selectedSynchroDbId), 0);
    EXPECT_EQ(settings.value(SettingsKeys::shopHost), "shop.lumora.example");
}

TEST_F(SettingsTest, HandWrittenConfigurationIsReadAsPlainTextButTypedKeysNeedTheirTag)
{
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed, so
        // the file is complete before it is reopened below.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("hosts/faq"), QStringLiteral("help.example.org"));
        file.setValue(QStringLiteral("hosts/shop"), QStringLiteral("https://shop.example.org/path"));
        file.setValue(QStringLiteral("errorReporting/dsn"), QStringLiteral("https://key@reports.example.org/1"));
        file.setValue(QStringLiteral("lastKnownSentryEnabled"), QStringLiteral("false"));
    }
    const UserDefaultsSettings handWritten(reopen());
    EXPECT_EQ(handWritten.hostName(SettingsKeys::faqHost), "help.example.org");
    // The same stored text gives two answers. Read with value it comes back as written, but
    // hostName insists on a plain host name and falls back to the default because of the scheme
    // and path.
    EXPECT_EQ(handWritten.value(SettingsKeys::shopHost), "https://shop.example.org/path");
    EXPECT_EQ(handWritten.hostName(SettingsKeys::shopHost), "shop.lumora.example") << "not a plain host name";
    EXPECT_EQ(handWritten.value(SettingsKeys::errorReportingDsn), "https://key@reports.example.org/1");
    EXPECT_TRUE(handWritten.value(SettingsKeys::lastKnownSentryEnabled)) << "an untagged text is no Boolean";
}

TEST_F(SettingsTest, EveryWriteThroughTheServiceAnnouncesItsKeyAndReadsDoNot)
{
    // The spy has to be connected before the first call, as signals emitted earlier would not be
    // recorded. The read that follows adds nothing, which leaves two writes and one reset to
    // count.
    QSignalSpy changes(&settings, &Settings::changed);
    (void)settings.value(SettingsKeys::websiteHost);
    settings.setValue(SettingsKeys::websiteHost, QStringLiteral("www.example.org"));
    settings.setValue(SettingsKeys::lastKnownFileLogLevel, 3);
    settings.reset(SettingsKeys::websiteHost);
    // An assertion rather than an expectation, because the lines below index into the recorded
    // signals.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0][0].toString(), "hosts/website");
    EXPECT_EQ(changes[1][0].toString(), "lastKnownFileLogLevel");
    EXPECT_EQ(changes[2][0].toString(), "hosts/website");
}
