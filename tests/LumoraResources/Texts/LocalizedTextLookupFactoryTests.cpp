/*
 * Resolves a text lookup from the dependency container and checks that its link hosts come from
 * the registered settings. The test writes one host to a temporary settings file, registers the
 * settings and the lookup factory, and only then resolves. The texts read at the end show which
 * hosts were used.
 */
#include "QStringPrinting.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LocalizedTextLookupFactory.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using Lumora::LocalizedTextLookup;
using Lumora::LumoraLocalizable;

namespace {

TEST(LocalizedTextLookupFactory, BuildsOneLookupFromTheContainersSettings)
{
    // Declared first so that it is destroyed last, after the settings that keep their file inside
    // it.
    const QTemporaryDir folder;
    const std::shared_ptr<Platform::Settings> settings = std::make_shared<Platform::UserDefaultsSettings>(
        std::make_shared<Platform::UserDefaults>(folder.filePath(QStringLiteral("Lumora.conf"))));
    settings->setValue(Platform::SettingsKeys::websiteHost, QStringLiteral("www.configured.test"));
    QuorvantixDI::SimpleResolver container;
    // Hands out the captured settings object, the same one that holds the host written above.
    container.store(
        QuorvantixDI::Factory::of<Platform::Settings>([settings](const auto &, auto &) { return settings; }));
    container.store(Lumora::localizedTextLookupFactory());

    const std::shared_ptr<LocalizedTextLookup> lookup = container.resolve<LocalizedTextLookup>();
    ASSERT_NE(lookup, nullptr);
    // Shared pointers compare by address, so the second call must return the very same lookup.
    EXPECT_EQ(container.resolve<LocalizedTextLookup>(), lookup);

    const LumoraLocalizable texts(*lookup);
    EXPECT_EQ(texts.downloadAppUrl(), QStringLiteral("https://www.configured.test/en/download"));
    // Hosts left unset keep their neutral defaults; texts without translation read in English.
    EXPECT_TRUE(texts.helpUrl().startsWith(QStringLiteral("https://support.lumora.example/")));
    EXPECT_EQ(texts.aboutButton(), QStringLiteral("About"));
}

} // namespace
