#include "LumoraResources/Symbols/LocalizedTextLookup.h"

#include "LumoraResources/Symbols/SecureWebAddress.h"
#include "LumoraResources/Symbols/TextFormatter.h"

namespace Lumora {

namespace {

QString english(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

LocalizedTextLookup::LocalizedTextLookup(std::shared_ptr<const TranslationCatalogue> catalogue,
                                         std::shared_ptr<const LinkHostConfiguration> hosts)
    : m_catalogue(std::move(catalogue)), m_hosts(std::move(hosts))
{
}

QString LocalizedTextLookup::text(LocalizableKey key) const
{
    const LocalizableEntry &entry = localizableEntry(key);
    Q_ASSERT(entry.form == TextForm::Text || entry.form == TextForm::Link);
    Slot &slot = m_slots[static_cast<std::size_t>(key)];
    std::call_once(slot.filled,
                   [&] { slot.text = entry.form == TextForm::Link ? lookUpLink(entry) : lookUpText(entry); });
    return slot.text;
}

QString LocalizedTextLookup::format(LocalizableKey key, const QStringList &arguments) const
{
    const LocalizableEntry &entry = localizableEntry(key);
    Q_ASSERT(entry.form == TextForm::Function);
    const QString format = m_catalogue->text(entry.key).value_or(english(entry.english));
    return TextFormatter::format(format, arguments);
}

QString LocalizedTextLookup::plural(LocalizableKey key, qint64 count) const
{
    const LocalizableEntry &entry = localizableEntry(key);
    Q_ASSERT(entry.form == TextForm::Plural);
    // English counts "one" only for exactly 1; zero takes the plural wording.
    const QString format =
        m_catalogue->plural(entry.key, count).value_or(english(count == 1 ? entry.one : entry.other));
    return TextFormatter::formatCount(format, count);
}

QString LocalizedTextLookup::lookUpText(const LocalizableEntry &entry) const
{
    // Formatted with no arguments all the same, so that "%%" in a table reads as "%".
    const QString format = m_catalogue->text(entry.key).value_or(english(entry.english));
    return TextFormatter::format(format, {});
}

QString LocalizedTextLookup::lookUpLink(const LocalizableEntry &entry) const
{
    // Screens open these addresses as they stand: a translation serves only when it is a secure
    // address, and the English one is built from the configured host of its service.
    if (const std::optional<QString> translated = m_catalogue->text(entry.key)) {
        const QString address = TextFormatter::format(*translated, {});
        if (SecureWebAddress::isValid(address))
            return address;
    }
    return SecureWebAddress::make(m_hosts->host(entry.host), english(entry.english)).value_or(QString());
}

} // namespace Lumora
