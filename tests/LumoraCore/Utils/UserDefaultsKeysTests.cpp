/*
 * Reads and writes typed settings through their accessor functions, on a defaults file in a
 * temporary folder that is removed after each test. One test feeds values that are no valid log
 * level and expects the default; the other checks the defaults of the switches and the selection,
 * then reopens the file to see that written values were stored.
 */
#include "LumoraCore/Utils/UserDefaultsKeys.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(UserDefaultsKeysTest, LastKnownFileLogLevelReadsOnlyAStoredIntegerOfALevel)
{
    QTemporaryDir folder;
    Platform::UserDefaults defaults(folder.filePath("defaults.conf"));
    EXPECT_EQ(lastKnownFileLogLevel(defaults), LogLevel::debug);

    // All write the same key, one per round: an integer above the levels, a number as text, a
    // Boolean and a negative integer. The text "2" is refused although the integer 2 reads as
    // warning below.
    const std::function<void()> stores[] = {
        [&] { defaults.setInteger(UserDefaultsKey::lastKnownFileLogLevel, 7); },
        [&] { defaults.setString(UserDefaultsKey::lastKnownFileLogLevel, "2"); },
        [&] { defaults.setBool(UserDefaultsKey::lastKnownFileLogLevel, true); },
        [&] { defaults.setInteger(UserDefaultsKey::lastKnownFileLogLevel, -1); },
    };
    for (const auto &store : stores) {
        store();
        EXPECT_EQ(lastKnownFileLogLevel(defaults), LogLevel::debug);
    }
    defaults.setInteger(UserDefaultsKey::lastKnownFileLogLevel, 2);
    EXPECT_EQ(lastKnownFileLogLevel(defaults), LogLevel::warning);
    setLastKnownFileLogLevel(defaults, LogLevel::fatal);
    // Reads the raw entry by its literal name, which pins the stored format: renaming the key or
    // renumbering the levels would fail here.
    EXPECT_EQ(defaults.integerValue("lastKnownFileLogLevel"), 4);
}

TEST(UserDefaultsKeysTest, SwitchesDefaultToTrueAndSelectedSynchroToZeroAndWritesPersist)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.conf");
    {
        // The inner scope destroys this object before the file is opened again, so the values read
        // afterwards come from the file.
        Platform::UserDefaults defaults(path);
        EXPECT_TRUE(lastKnownSentryEnabled(defaults));
        EXPECT_TRUE(lastKnownMatomoEnabled(defaults));
        EXPECT_TRUE(lastKnownFileLoggingEnabled(defaults));
        EXPECT_EQ(selectedSynchroDbId(defaults), 0);
        defaults.setString(UserDefaultsKey::lastKnownMatomoEnabled, "false"); // text is not a Boolean
        EXPECT_TRUE(lastKnownMatomoEnabled(defaults));

        setLastKnownSentryEnabled(defaults, false);
        setLastKnownMatomoEnabled(defaults, false);
        setLastKnownFileLoggingEnabled(defaults, false);
        // Too large for 32 bits, so a narrowing anywhere on the way to the file and back would
        // change it.
        setSelectedSynchroDbId(defaults, 123456789012);
    }
    Platform::UserDefaults reopened(path);
    EXPECT_FALSE(lastKnownSentryEnabled(reopened));
    EXPECT_FALSE(lastKnownMatomoEnabled(reopened));
    EXPECT_FALSE(lastKnownFileLoggingEnabled(reopened));
    EXPECT_EQ(selectedSynchroDbId(reopened), 123456789012);
}
