#pragma once

#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"

#include <QTemporaryDir>

namespace LumoraTest {

// The program's texts without any translation: the built-in English, links on the hosts of
// settings kept in a temporary folder (their neutral defaults).
struct EnglishTexts {
    EnglishTexts();
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    QTemporaryDir folder;
    Lumora::LocalizedTextLookup lookup{
        std::make_shared<Lumora::QtTranslationCatalogue>(),
        std::make_shared<Lumora::SettingsLinkHosts>(std::make_shared<Platform::UserDefaultsSettings>(
            std::make_shared<Platform::UserDefaults>(folder.filePath(QStringLiteral("Lumora.conf")))))};
    Lumora::LumoraLocalizable texts{lookup};
};

} // namespace LumoraTest
