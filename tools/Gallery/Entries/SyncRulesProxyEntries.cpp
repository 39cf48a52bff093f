/*
 * Registers the pictures of the synchronisation rules and network preferences. The factories build
 * a world of fake services on the stack, hand it the gallery's appearance, create the real page
 * over it and bring that page into the wanted state through its view model or its widgets. World
 * and page end with the call, so what is returned is a still made from the page and not the page
 * itself. Events are drained between steps, so that each step meets a page that has taken in the
 * one before.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Proxy/AdvancedPreferencesNetworkView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailViewModel.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesView.h"
#include "support/SynchroRulesPageWorld.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/GalleryStill.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace Gallery {

namespace {

using Lumora::SynchroRulesItem;
using Lumora::UIProxyAuthType;
using Lumora::UIProxyConfiguration;
using Lumora::UIProxyType;

const QMap<QString, QString> kSyncRulesOffered{
    {QStringLiteral("org.example.notes"), QStringLiteral("Example notes")},
    {QStringLiteral("org.example.viewer"), QStringLiteral("Example viewer")}};

void syncRulesAppearance(LumoraTest::PreferencesPageWorld &world, WidgetDemoServices &services)
{
    // The world has an appearance service of its own, so the gallery's choice has to be copied
    // over. The callers do this before they create the page.
    world.services.appearance->setOverride(services.appearance.appearance());
}

// One list serves both the detail pages and the sheets; the last two values open a sheet over the
// page, the others show the page itself.
enum class RulesState { empty, rules, selection, appsAddDisabled, filesSheet, appsSheet };

QWidget *rulesPage(WidgetDemoServices &services, RulesState state, QSize size)
{
    const bool apps = state == RulesState::appsAddDisabled || state == RulesState::appsSheet;
    // The two apps states get no patterns, as their page is about applications. The sheet for
    // files opens over a page that already has these four.
    const QStringList patterns = state == RulesState::empty || apps
                                     ? QStringList()
                                     : QStringList{QStringLiteral("*.log"), QStringLiteral("~$*"),
                                                   QStringLiteral("*.part"), QStringLiteral("Thumbs.db")};
    const QStringList userApps = state == RulesState::appsAddDisabled
                                     ? QStringList{QStringLiteral("Example notes"), QStringLiteral("Example viewer")}
                                     : QStringList();
    // With every offered application a rule, nothing is left to add (the world's identifiers are
    // "id." and the names).
    QMap<QString, QString> offered = kSyncRulesOffered;
    if (state == RulesState::appsAddDisabled) {
        offered.clear();
        // The keys must match the identifiers the world gives to the rules: "Example notes" is
        // entered as "id.Example notes". Under the "org.example" keys the applications would still
        // count as not yet added.
        for (const QString &app : userApps)
            offered.insert(QStringLiteral("id.") + app, app);
    }
    LumoraTest::SynchroRulesPageWorld world(apps ? SynchroRulesItem::apps : SynchroRulesItem::files, patterns, userApps,
                                            offered);
    syncRulesAppearance(world.world, services);
    Lumora::SynchroRulesPreferencesDetailView &page = world.createPage();
    QWidget &window = *world.pageWindow.window();
    window.resize(size);
    Platform::VirtualClock::drainEvents();
    if (state == RulesState::selection) {
        // The selection goes by the text of the pattern, so both must be spelt as in the list
        // above.
        page.viewModel()->setSelected(QStringLiteral("*.log"), true);
        page.viewModel()->setSelected(QStringLiteral("*.part"), true);
    }
    if (state == RulesState::filesSheet || state == RulesState::appsSheet) {
        Lumora::SynchroRulesPreferencesSheet *sheet = world.openSheet();
        if (state == RulesState::filesSheet)
            sheet->input()->setText(QStringLiteral("*.bak"));
        // The size passed in is that of the window behind; the sheet has its own, which must match
        // the one its entries are registered with.
        return galleryStill(*sheet, QSize(460, 220));
    }
    return galleryStill(window, size);
}

enum class SaveOutcome { notSaved, taken, refused };

QWidget *networkPage(WidgetDemoServices &services, const UIProxyConfiguration &stored, QSize size,
                     SaveOutcome outcome = SaveOutcome::notSaved)
{
    LumoraTest::PreferencesPageWorld world;
    syncRulesAppearance(world, services);
    // The settings are stored before the page is created, so the page finds them when it first
    // loads.
    world.storeSettings([&](Lumora::UIParametersInfo &info) { info.proxyConfiguration = stored; });
    Lumora::AdvancedPreferencesNetworkView page(world.services.container(), world.repository, nullptr);
    if (outcome == SaveOutcome::notSaved)
        return galleryStill(page, size);
    // Without a save the still is made straight from the page. A save needs the page shown and its
    // settings loaded first, or there would be nothing to edit.
    page.show();
    Platform::VirtualClock::drainEvents();
    // Set only after the page has loaded and just before the save, so that it is the save that
    // fails.
    if (outcome == SaveOutcome::refused)
        world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("refused"));
    // The field, and the button below, are found by object name, so a name changed in the page
    // must be changed here too.
    auto *host = page.findChild<QLineEdit *>(QStringLiteral("proxyHost"));
    host->setText(QStringLiteral("proxy2.example.com"));
    // QLineEdit sends `textEdited` only for a person's typing and not for `setText`, so the signal
    // is sent by hand; otherwise code that listens for edits would miss the new host.
    Q_EMIT host->textEdited(host->text());
    // A click on a disabled button does nothing, so the stored configuration has to be one that
    // can be saved once the host is changed.
    page.findChild<QPushButton *>(QStringLiteral("buttonSave"))->click();
    Platform::VirtualClock::drainEvents();
    return galleryStill(page, size, page.findChild<QWidget *>(QStringLiteral("proxySaveErrorAlert")));
}

} // namespace

void addSyncRulesProxyEntries(GalleryRegistry &registry)
{
    const QSize page(560, 460);
    registry.add({QStringLiteral("synchro-rules-preferences"), QStringLiteral("index"), page,
                  [page](WidgetDemoServices &services) {
                      LumoraTest::PreferencesPageWorld world;
                      syncRulesAppearance(world, services);
                      Lumora::SynchroRulesPreferencesView view(world.services.container(), nullptr);
                      return galleryStill(view, page);
                  }});
    const std::pair<const char *, RulesState> pages[] = {
        {"files-empty", RulesState::empty},
        {"files-rules", RulesState::rules},
        {"files-selection", RulesState::selection},
        {"apps-add-disabled", RulesState::appsAddDisabled},
    };
    for (const auto &[state, rulesState] : pages) {
        registry.add(
            {QStringLiteral("synchro-rules-preferences-detail"), QString::fromLatin1(state), page,
             [rulesState, page](WidgetDemoServices &services) { return rulesPage(services, rulesState, page); }});
    }
    const std::pair<const char *, RulesState> sheets[] = {
        {"files", RulesState::filesSheet},
        {"apps", RulesState::appsSheet},
    };
    // `page` sizes the window behind the sheet, while the picture itself is as large as the sheet.
    for (const auto &[state, rulesState] : sheets) {
        registry.add(
            {QStringLiteral("synchro-rules-preferences-sheet"), QString::fromLatin1(state), QSize(460, 220),
             [rulesState, page](WidgetDemoServices &services) { return rulesPage(services, rulesState, page); }});
    }
    const QString password = QStringLiteral("gallery-secret");
    // The third and fourth share type and host. The third has port 0 and no authentication, the
    // fourth port 3128 with a name and password.
    const std::pair<const char *, UIProxyConfiguration> proxies[] = {
        {"none", UIProxyConfiguration(UIProxyType::none, {}, 0, UIProxyAuthType::noAuth())},
        {"system", UIProxyConfiguration(UIProxyType::system, {}, 0, UIProxyAuthType::noAuth())},
        {"manual-invalid",
         UIProxyConfiguration(UIProxyType::http, QStringLiteral("proxy.example.com"), 0, UIProxyAuthType::noAuth())},
        {"manual-valid-auth", UIProxyConfiguration(UIProxyType::http, QStringLiteral("proxy.example.com"), 3128,
                                                   UIProxyAuthType::needsAuth(QStringLiteral("ann"), password))},
    };
    // The factory copies configuration and size, since the table is gone when it runs.
    for (const auto &[state, stored] : proxies) {
        registry.add({QStringLiteral("advanced-preferences-network"), QString::fromLatin1(state), page,
                      [stored, page](WidgetDemoServices &services) { return networkPage(services, stored, page); }});
    }
    const std::pair<const char *, SaveOutcome> outcomes[] = {
        {"manual-saved", SaveOutcome::taken},
        {"manual-save-refused", SaveOutcome::refused},
    };
    for (const auto &[state, outcome] : outcomes) {
        // Index 3 is "manual-valid-auth", the complete one, so the save changes nothing but the
        // host. The index goes by position: a row put in before it would start both pictures from
        // another configuration.
        registry.add({QStringLiteral("advanced-preferences-network"), QString::fromLatin1(state), page,
                      [stored = proxies[3].second, page, outcome](WidgetDemoServices &services) {
                          return networkPage(services, stored, page, outcome);
                      }});
    }
}

} // namespace Gallery
