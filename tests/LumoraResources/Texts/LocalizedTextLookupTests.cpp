/*
 * Covers how a text lookup chooses, formats and keeps its wording. The fixture joins it to a fake
 * catalogue that counts requests and to constant link hosts, and the tests change the catalogue
 * while they read. A plain text is asked for once and then kept, whereas a text with arguments
 * goes back to the catalogue at each call. The order of steps therefore matters: a translation
 * stored after the first read of a plain text has no effect on it.
 */
#include "FakeTextSources.h"

#include "LumoraResources/Symbols/LocalizedTextLookup.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <latch>
#include <thread>
#include <vector>

using Lumora::LocalizableKey;
using Lumora::LocalizedTextLookup;

namespace {

class LocalizedTextLookupTest : public testing::Test {
protected:
    // Held by the fixture as well as given to the lookup, so a test can add translations and read
    // the counters afterwards.
    std::shared_ptr<FakeTranslationCatalogue> catalogue = std::make_shared<FakeTranslationCatalogue>();
    LocalizedTextLookup lookup{catalogue, std::make_shared<FixedLinkHosts>()};
};

TEST_F(LocalizedTextLookupTest, TextIsLookedUpOnceAndKeptForGood)
{
    // This read finds no translation and keeps the English wording, so the one stored next comes
    // too late. A miss is kept just as a hit is, which is why the count stays at 1.
    EXPECT_EQ(lookup.text(LocalizableKey::aboutButton), "About");
    catalogue->setText("aboutButton", QStringLiteral("Info"));
    EXPECT_EQ(lookup.text(LocalizableKey::aboutButton), "About");
    EXPECT_EQ(catalogue->lookups("aboutButton"), 1);
}

TEST_F(LocalizedTextLookupTest, ConcurrentFirstReadsShareOneLookup)
{
    catalogue->setText("buttonClose", QStringLiteral("Fermer"));
    constexpr int readers = 8;
    // Each reader counts down and waits until all eight have arrived, so the first reads overlap
    // as much as they can. Started one by one without it, an early thread could finish before the
    // next began.
    std::latch start(readers);
    // Sized in advance because each thread writes to its own element without a lock; growing the
    // vector while they run would move the elements.
    std::vector<QString> seen(readers);
    std::vector<std::thread> threads;
    for (int i = 0; i < readers; ++i) {
        // The index is captured by value, as the loop goes on changing it. The references stay
        // valid because the threads are joined before the test ends.
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = lookup.text(LocalizableKey::buttonClose);
        });
    }
    // Joining comes before the checks, so that every write to seen is complete and visible when it
    // is read.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(catalogue->lookups("buttonClose"), 1);
    for (const QString &text : seen)
        EXPECT_EQ(text, "Fermer");
}

TEST_F(LocalizedTextLookupTest, FunctionsLookUpOnEveryCall)
{
    EXPECT_EQ(lookup.format(LocalizableKey::labelXoverY, {"2", "5"}), "2 of 5");
    // Takes effect at once, since the earlier call kept nothing. The arguments fill the marks from
    // left to right, so 5 and 2 read "5 sur 2", and the two calls make two lookups.
    catalogue->setText("labelXoverY", QStringLiteral("%@ sur %@"));
    EXPECT_EQ(lookup.format(LocalizableKey::labelXoverY, {"5", "2"}), "5 sur 2");
    EXPECT_EQ(catalogue->lookups("labelXoverY"), 2);
}

TEST_F(LocalizedTextLookupTest, TranslatedKeysOverrideAndTheRestFallBackToEnglish)
{
    catalogue->setText("buttonCancel", QStringLiteral("Annuler"));
    catalogue->setText("menuQuit", QStringLiteral("Quitter %@"));
    catalogue->setText("onboardingAdvancedSettingsDriveTitle", QStringLiteral("Configurer ce Lumora"));

    EXPECT_EQ(lookup.text(LocalizableKey::buttonCancel), "Annuler");
    EXPECT_EQ(lookup.format(LocalizableKey::menuQuit, {"Lumora"}), "Quitter Lumora");
    EXPECT_EQ(lookup.text(LocalizableKey::buttonClose), "Close");
    EXPECT_EQ(lookup.format(LocalizableKey::menuHide, {"Lumora"}), "Hide Lumora");
    // Keys are case-sensitive: a translation filed under a lower-case b does not serve this key.
    EXPECT_EQ(lookup.text(LocalizableKey::onBoardingAdvancedSettingsDriveTitle), "Configure sync for this Lumora");
}

TEST_F(LocalizedTextLookupTest, TextsAreFormattedSoDoublePercentReadsAsOne)
{
    // A translation has to double a literal percent sign even in a text without arguments.
    catalogue->setText("syncRules", QStringLiteral("100%%"));
    EXPECT_EQ(lookup.text(LocalizableKey::syncRules), "100%");
}

TEST_F(LocalizedTextLookupTest, EnglishPluralWordingForZeroOneAndTwo)
{
    // English treats only 1 as singular, so 0 takes the plural. The count of 10000 also shows that
    // no thousands separator is put in.
    const struct {
        LocalizableKey key;
        qint64 count;
        const char *expected;
    } cases[] = {
        {LocalizableKey::buttonRemoveFileExclusionRule, 0, "Remove 0 rules"},
        {LocalizableKey::buttonRemoveFileExclusionRule, 1, "Remove 1 rule"},
        {LocalizableKey::buttonRemoveFileExclusionRule, 2, "Remove 2 rules"},
        {LocalizableKey::informationBlockSynchroErrorTitle, 0, "0 sync errors"},
        {LocalizableKey::informationBlockSynchroErrorTitle, 1, "1 sync error"},
        {LocalizableKey::informationBlockSynchroErrorTitle, 2, "2 sync errors"},
        {LocalizableKey::informationBlockSynchroErrorTitle, 10000, "10000 sync errors"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lookup.plural(c.key, c.count), c.expected) << c.count;
}

TEST_F(LocalizedTextLookupTest, TranslatedPluralWordingFollowsTheCatalogueRules)
{
    // The fake returns its wording as stored, so it is the lookup that replaces %n. For 0 the fake
    // picks the singular, giving "0 erreur" where English would have the plural.
    catalogue->setPlural("informationBlockSynchroErrorTitle", {"%n erreur", "%n erreurs"});
    EXPECT_EQ(lookup.plural(LocalizableKey::informationBlockSynchroErrorTitle, 0), "0 erreur");
    EXPECT_EQ(lookup.plural(LocalizableKey::informationBlockSynchroErrorTitle, 2), "2 erreurs");
    // No plural is stored for this key, so it keeps the English wording and rule even beside a
    // translated one.
    EXPECT_EQ(lookup.plural(LocalizableKey::buttonRemoveFileExclusionRule, 2), "Remove 2 rules");
}

TEST_F(LocalizedTextLookupTest, EnglishLinksUseTheConfiguredHostsAndFixedPaths)
{
    // The host comes from the configuration, while the lookup adds the https scheme in front and
    // the path behind.
    EXPECT_EQ(lookup.text(LocalizableKey::faqUrl), "https://help.site.test/en/support/faq/admin2/lumora");
    EXPECT_EQ(lookup.text(LocalizableKey::helpUrl), "https://help.site.test/en/support");
    EXPECT_TRUE(lookup.text(LocalizableKey::downloadAppUrl).startsWith("https://www.site.test/"));
    EXPECT_TRUE(lookup.text(LocalizableKey::TessaroOfferUrl).startsWith("https://www.site.test/"));
    // The feedback form is addressed by its identifier, a lower-case UUID.
    static const QRegularExpression form(
        QStringLiteral("^https://forms\\.site\\.test/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    EXPECT_TRUE(form.match(lookup.text(LocalizableKey::feedbackURL)).hasMatch());
}

TEST_F(LocalizedTextLookupTest, TranslatedLinkServesOnlyWhenItIsASecureAddress)
{
    // Only this first translation has both the https scheme and a host. The others have plain
    // http, ordinary words, a scheme with no host and a script scheme. Each of those gives way to
    // the English link on the configured host, so a bad translation never leaves a key without an
    // address.
    catalogue->setText("faqUrl", QStringLiteral("https://aide.site.test/fr/faq"));
    catalogue->setText("helpUrl", QStringLiteral("http://aide.site.test/fr/support"));
    catalogue->setText("downloadAppUrl", QStringLiteral("page de t\u00e9l\u00e9chargement"));
    catalogue->setText("TessaroOfferUrl", QStringLiteral("https://"));
    catalogue->setText("feedbackURL", QStringLiteral("javascript:alert(1)"));

    EXPECT_EQ(lookup.text(LocalizableKey::faqUrl), "https://aide.site.test/fr/faq");
    EXPECT_EQ(lookup.text(LocalizableKey::helpUrl), "https://help.site.test/en/support");
    EXPECT_TRUE(lookup.text(LocalizableKey::downloadAppUrl).startsWith("https://www.site.test/"));
    EXPECT_TRUE(lookup.text(LocalizableKey::TessaroOfferUrl).startsWith("https://www.site.test/"));
    EXPECT_TRUE(lookup.text(LocalizableKey::feedbackURL).startsWith("https://forms.site.test/"));
}

} // namespace
