/*
 * Exercises the stored logging switches and file log level through a settings object backed by a
 * defaults file in a temporary folder. Values are planted straight in the store, to get wrong
 * types and out-of-range numbers there, or written through the typed keys, and the typed side
 * reads them back. The second test also drops the store and opens another on the same path, so
 * what it reads there has come from disk.
 */
#include "LumoraCore/Logging/LastKnownLogLevel.h"

#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(LastKnownLogLevelTest, LastKnownFileLogLevelReadsOnlyAStoredIntegerOfALevel)
{
    QTemporaryDir folder;
    const auto defaults = std::make_shared<Platform::UserDefaults>(folder.filePath("defaults.conf"));
    Platform::UserDefaultsSettings settings(defaults);
    EXPECT_EQ(Lumora::lastKnownFileLogLevel(settings), LogLevel::debug);

    const QString key = Platform::SettingsKeys::lastKnownFileLogLevel.key();
    // Each entry overwrites the same key, so one bad value at a time is in force. 7 and -1 are
    // integers outside the levels 0 to 4; "2" and true have the wrong type, though integer 2 would
    // be read as warning.
    const std::function<void()> stores[] = {
        [&] { defaults->setInteger(key, 7); },
        [&] { defaults->setString(key, "2"); },
        [&] { defaults->setBool(key, true); },
        [&] { defaults->setInteger(key, -1); },
    };
    for (const auto &store : stores) {
        store();
        EXPECT_EQ(Lumora::lastKnownFileLogLevel(settings), LogLevel::debug);
    }
    defaults->setInteger(key, 2);
    EXPECT_EQ(Lumora::lastKnownFileLogLevel(settings), LogLevel::warning);
    // Checked by literal key and raw number, which pins the stored form: fatal is 4.
    setLastKnownFileLogLevel(settings, LogLevel::fatal);
    EXPECT_EQ(defaults->integerValue("lastKnownFileLogLevel"), 4);
}

TEST(LastKnownLogLevelTest, SwitchesDefaultToTrueAndSelectedSynchroToZeroAndWritesPersist)
{
    namespace Keys = Platform::SettingsKeys;
    QTemporaryDir folder;
    const QString path = folder.filePath("defaults.conf");
    {
        const auto defaults = std::make_shared<Platform::UserDefaults>(path);
        Platform::UserDefaultsSettings settings(defaults);
        EXPECT_TRUE(settings.value(Keys::lastKnownSentryEnabled));
        EXPECT_TRUE(settings.value(Keys::lastKnownMatomoEnabled));
        EXPECT_TRUE(settings.value(Keys::lastKnownFileLoggingEnabled));
        EXPECT_EQ(settings.value(Keys::selectedSynchroDbId), 0);
        defaults->setString(Keys::lastKnownMatomoEnabled.key(), "false"); // text is not a Boolean
        EXPECT_TRUE(settings.value(Keys::lastKnownMatomoEnabled));

        settings.setValue(Keys::lastKnownSentryEnabled, false);
        settings.setValue(Keys::lastKnownMatomoEnabled, false);
        settings.setValue(Keys::lastKnownFileLoggingEnabled, false);
        // Too large for 32 bits, so a narrowed id would come back different.
        settings.setValue(Keys::selectedSynchroDbId, 123456789012);
    }
    const Platform::UserDefaultsSettings reopened(std::make_shared<Platform::UserDefaults>(path));
    EXPECT_FALSE(reopened.value(Keys::lastKnownSentryEnabled));
    EXPECT_FALSE(reopened.value(Keys::lastKnownMatomoEnabled));
    EXPECT_FALSE(reopened.value(Keys::lastKnownFileLoggingEnabled));
    EXPECT_EQ(reopened.value(Keys::selectedSynchroDbId), 123456789012);
}
