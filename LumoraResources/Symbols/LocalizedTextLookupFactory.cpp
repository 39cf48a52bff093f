/*
 * Supplies the container with a callback that assembles the text lookup from a translation
 * catalogue and settings-backed link hosts.
 */
#include "LumoraResources/Symbols/LocalizedTextLookupFactory.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"
#include "Platform/Settings/Settings.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLocale>

namespace Lumora {

QuorvantixDI::Factory localizedTextLookupFactory()
{
    return QuorvantixDI::Factory::of<LocalizedTextLookup>([](const auto &, QuorvantixDI::SimpleResolvable &resolver) {
        // The default locale is read when this callback runs, so QLocale::setDefault must come
        // before the first resolution; a later change loads nothing new.
        return std::make_shared<LocalizedTextLookup>(
            QtTranslationCatalogue::load(QLocale(), QString::fromLatin1(LocalizedTextLookup::translationsDirectory)),
            std::make_shared<SettingsLinkHosts>(resolver.resolve<Platform::Settings>()));
    });
}

} // namespace Lumora
