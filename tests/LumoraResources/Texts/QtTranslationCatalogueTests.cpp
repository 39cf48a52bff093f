/*
 * Reads compiled French translations through the text lookup, testing the Qt catalogue together
 * with the choice between translated and English wording. load takes a locale and a folder and
 * returns the catalogue for that language, or an empty one. The tests cover plain texts, texts
 * with arguments, links and plurals. Keys that the catalogue does not serve must come out in
 * English.
 */
#include "FakeTextSources.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"

#include <gtest/gtest.h>

using Lumora::LocalizableKey;
using Lumora::LocalizedTextLookup;
using Lumora::QtTranslationCatalogue;

namespace {

// The fixture catalogue Localizable_fr.ts, compiled by lrelease at build time.
const QString catalogues = QStringLiteral(LUMORA_TEST_CATALOGUES);

TEST(QtTranslationCatalogue, FrenchCatalogueOverridesSomeKeysAndTheRestStayEnglish)
{
    // The constant test hosts make a fallback easy to recognise: an address on one of them was
    // built from the English link and not taken from the catalogue.
    LocalizedTextLookup lookup(QtTranslationCatalogue::load(QLocale(QLocale::French, QLocale::France), catalogues),
                               std::make_shared<FixedLinkHosts>());

    EXPECT_EQ(lookup.text(LocalizableKey::aboutButton), QString::fromUtf16(u"\u00c0 propos"));
    EXPECT_EQ(lookup.text(LocalizableKey::accessibilitySearching), QString::fromUtf16(u"Recherche\u2026"));
    EXPECT_EQ(lookup.format(LocalizableKey::labelXoverY, {"2", "5"}), "2 sur 5");
    // The placeholder of the translation is filled in the same way as that of an English text.
    EXPECT_EQ(lookup.format(LocalizableKey::menuQuit, {"Lumora"}), "Quitter Lumora");
    // Not in the catalogue, or filed there under another spelling of the key.
    EXPECT_EQ(lookup.text(LocalizableKey::buttonCancel), "Cancel");
    EXPECT_EQ(lookup.format(LocalizableKey::menuHide, {"Lumora"}), "Hide Lumora");
    EXPECT_EQ(lookup.text(LocalizableKey::onBoardingAdvancedSettingsDriveTitle), "Configure sync for this Lumora");
    // A translated address serves only when it is a secure one.
    EXPECT_EQ(lookup.text(LocalizableKey::faqUrl), "https://aide.lumora.example/fr/support/faq/admin2/lumora");
    EXPECT_EQ(lookup.text(LocalizableKey::helpUrl), "https://help.site.test/en/support");
    EXPECT_TRUE(lookup.text(LocalizableKey::downloadAppUrl).startsWith("https://www.site.test/"));
}

TEST(QtTranslationCatalogue, PluralFormsFollowTheCatalogueLanguage)
{
    // The locale names the language alone this time, which must be enough to find the catalogue.
    LocalizedTextLookup lookup(QtTranslationCatalogue::load(QLocale(QLocale::French), catalogues),
                               std::make_shared<FixedLinkHosts>());
    // French counts zero as singular, unlike English.
    EXPECT_EQ(lookup.plural(LocalizableKey::informationBlockSynchroErrorTitle, 0), "0 erreur de synchronisation");
    EXPECT_EQ(lookup.plural(LocalizableKey::informationBlockSynchroErrorTitle, 1), "1 erreur de synchronisation");
    // The catalogue's language decides where the plural begins: 0 and 1 share the singular, and 2
    // is the first count to take "erreurs".
    EXPECT_EQ(lookup.plural(LocalizableKey::informationBlockSynchroErrorTitle, 2), "2 erreurs de synchronisation");
    // Not translated: the English wording, never the marker.
    EXPECT_EQ(lookup.plural(LocalizableKey::buttonRemoveFileExclusionRule, 0), "Remove 0 rules");
    EXPECT_EQ(lookup.plural(LocalizableKey::buttonRemoveFileExclusionRule, 1), "Remove 1 rule");
}

TEST(QtTranslationCatalogue, LanguageWithoutCatalogueIsEmpty)
{
    // A language without a catalogue still gives an object to call, not a null pointer, so the
    // result can be handed to a lookup without a check.
    EXPECT_TRUE(QtTranslationCatalogue::load(QLocale(QLocale::German), catalogues)->isEmpty());
    // Canadian French has to reach the same translations through its language, as the fixture is
    // named for fr without a country.
    EXPECT_FALSE(QtTranslationCatalogue::load(QLocale(QLocale::French, QLocale::Canada), catalogues)->isEmpty());
    // A catalogue that was never loaded answers nullopt, not an empty text or the key itself. That
    // is how a lookup can tell that it should use its English wording.
    const QtTranslationCatalogue none;
    EXPECT_EQ(none.text("aboutButton"), std::nullopt);
    EXPECT_EQ(none.plural("buttonRemoveFileExclusionRule", 2), std::nullopt);
}

} // namespace
