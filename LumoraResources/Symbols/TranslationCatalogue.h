#pragma once

#include <QString>

#include <optional>

namespace Lumora {

// The translations of the "Localizable" table into the user's language. A key it does not hold
// yields nothing, and the caller falls back to the built-in English text.
class TranslationCatalogue {
public:
    virtual ~TranslationCatalogue() = default;

    virtual std::optional<QString> text(const char *key) const = 0;
    // The wording that the catalogue's plural rules choose for count, "%n" still in place.
    virtual std::optional<QString> plural(const char *key, qint64 count) const = 0;
};

} // namespace Lumora
