#pragma once

#include "LumoraResources/Symbols/LinkHostConfiguration.h"
#include "LumoraResources/Symbols/LocalizableTable.h"
#include "LumoraResources/Symbols/TranslationCatalogue.h"
#include "QuorvantixDI/TypeName.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <mutex>

namespace Lumora {

// The lookup behind every localized text: the catalogue's translation when it has one, the
// built-in English text otherwise, formatted by TextFormatter. Texts without arguments are looked
// up once and kept; functions and plural keys look up again on every call. Safe from any thread.
// The program has one, registered in its container (localizedTextLookupFactory); screens read it
// through LumoraLocalizable.
class LocalizedTextLookup {
public:
    LocalizedTextLookup(std::shared_ptr<const TranslationCatalogue> catalogue,
                        std::shared_ptr<const LinkHostConfiguration> hosts);
    LocalizedTextLookup(const LocalizedTextLookup &) = delete;
    LocalizedTextLookup &operator=(const LocalizedTextLookup &) = delete;

    static constexpr const char *translationsDirectory = ":/LumoraResources/translations";

    // A text or link key: the first read looks it up, later reads return that same text.
    QString text(LocalizableKey key) const;
    // A function key, its arguments already described.
    QString format(LocalizableKey key, const QStringList &arguments) const;
    // A plural key: the catalogue's wording for count, else the English one.
    QString plural(LocalizableKey key, qint64 count) const;

private:
    QString lookUpText(const LocalizableEntry &entry) const;
    QString lookUpLink(const LocalizableEntry &entry) const;

    struct Slot {
        std::once_flag filled;
        QString text;
    };

    std::shared_ptr<const TranslationCatalogue> m_catalogue;
    std::shared_ptr<const LinkHostConfiguration> m_hosts;
    mutable std::array<Slot, localizableKeyCount> m_slots;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LocalizedTextLookup, "LocalizedTextLookup");
