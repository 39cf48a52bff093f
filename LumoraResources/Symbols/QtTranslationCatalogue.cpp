#include "LumoraResources/Symbols/QtTranslationCatalogue.h"

#include <algorithm>
#include <limits>

namespace Lumora {

QtTranslationCatalogue::QtTranslationCatalogue(std::unique_ptr<QTranslator> translator)
    : m_translator(std::move(translator))
{
}

std::unique_ptr<QtTranslationCatalogue> QtTranslationCatalogue::load(const QLocale &locale, const QString &directory)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QString::fromLatin1(tableName), QStringLiteral("_"), directory))
        translator.reset();
    return std::make_unique<QtTranslationCatalogue>(std::move(translator));
}

bool QtTranslationCatalogue::isEmpty() const
{
    return !m_translator || m_translator->isEmpty();
}

std::optional<QString> QtTranslationCatalogue::text(const char *key) const
{
    return translate(key, -1);
}

std::optional<QString> QtTranslationCatalogue::plural(const char *key, qint64 count) const
{
    // Qt's plural rules take an int; counts of rules or errors never come near its limit, and a
    // negative value would ask for no plural form at all.
    const auto ruleCount = static_cast<int>(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    return translate(key, ruleCount);
}

std::optional<QString> QtTranslationCatalogue::translate(const char *key, int count) const
{
    if (!m_translator)
        return std::nullopt;
    // QTranslator answers an empty text for a message it does not hold (or holds unfinished).
    QString translated = m_translator->translate(tableName, key, nullptr, count);
    if (translated.isEmpty())
        return std::nullopt;
    return translated;
}

} // namespace Lumora
