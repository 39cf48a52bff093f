#pragma once

#include "LumoraResources/Symbols/TranslationCatalogue.h"

#include <QLocale>
#include <QTranslator>

#include <memory>

namespace Lumora {

// Translations from a Qt catalogue (.qm), so translators work with the standard Qt tools: the
// context is the table name "Localizable", the source text is the key, and plural keys are
// numerus messages whose forms hold "%n".
class QtTranslationCatalogue final : public TranslationCatalogue {
public:
    static constexpr const char *tableName = "Localizable";

    // No translator: every key falls back to English.
    explicit QtTranslationCatalogue(std::unique_ptr<QTranslator> translator = nullptr);

    // Loads "Localizable_<language>.qm" from directory for the first of the locale's UI languages
    // that has one, as Qt does; without any, the catalogue is empty.
    static std::unique_ptr<QtTranslationCatalogue> load(const QLocale &locale, const QString &directory);

    bool isEmpty() const;

    std::optional<QString> text(const char *key) const override;
    std::optional<QString> plural(const char *key, qint64 count) const override;

private:
    std::optional<QString> translate(const char *key, int count) const;

    std::unique_ptr<QTranslator> m_translator;
};

} // namespace Lumora
