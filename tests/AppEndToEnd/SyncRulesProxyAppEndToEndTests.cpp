#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"
#include "Lumora/UI/PreferencesWindow/Data/ExclusionRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// The preferences window opened through the application's own entry point, its pages reached by
// their rows.
class SyncRulesProxyEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    // The window goes first; its loads end while the engine still answers.
    ~SyncRulesProxyEndToEnd() override
    {
        delegate.reset();
        TestSupport::drainEvents();
    }

    void openWindow()
    {
        delegate = std::make_unique<Lumora::AppDelegate>(core->container, Lumora::AppDelegate::Launch{},
                                                         Lumora::AppDelegate::Steps{});
        delegate->openPreferencesWindow();
    }
    Lumora::PreferencesWindowController *window() const { return delegate->preferencesWindow(); }
    Lumora::PreferencesSplitViewController &split() const { return *window()->preferencesViewController(); }

    // The widget is looked up again on every poll, since a change of page can replace it. A
    // timeout is recorded as a failure, but the last widget found is still returned and may be
    // null, so a caller that goes on with it checks first.
    template <class T>
    T *shown(const char *name)
    {
        T *widget = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            widget = window()->findChild<T *>(QString::fromLatin1(name));
            return widget && widget->isVisible() && widget->isEnabled();
        })) << name;
        return widget;
    }
    void click(const char *name)
    {
        if (auto *button = shown<QAbstractButton>(name))
            button->click();
    }
    // Types over whatever the field holds.
    void type(const char *field, const QString &text)
    {
        if (auto *edit = shown<QLineEdit>(field)) {
            // With everything selected, the first key typed replaces the old text. Real key events
            // also make QLineEdit emit textEdited, which setText would not.
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
    }
    // Reads what the window's repository holds, not the engine, so a caller that wants the
    // engine's answer refreshes the repository first.
    QStringList userPatterns() const
    {
        QStringList patterns;
        for (const auto &rule : split().exclusionRepository().exclusionInfo().userExcludedTemplates)
            patterns << rule.displayName;
        return patterns;
    }

    std::unique_ptr<Lumora::AppDelegate> delegate;
};

TEST_F(SyncRulesProxyEndToEnd, AnAddedPatternSurvivesReopeningItsPageThenAManualProxySurvivesAReload)
{
    startStandin();
    ASSERT_TRUE(connect());
    openWindow();
    ASSERT_NE(window(), nullptr);
    const auto router = core->container.resolve<Lumora::ViewRouter<Lumora::PreferencesViewTab>>();
    router->setCurrentTab(Lumora::PreferencesViewTab::advanced);
    click("FormNavigationCell_synchroRules");
    click("FormNavigationCell_files");
    // The rules load asynchronously; *.bak showing up proves that the first list is in before a
    // pattern is added to it.
    ASSERT_TRUE(waitUntil([&] { return userPatterns().contains("*.bak"); }));

    // A pattern added through the sheet reaches the engine.
    click("buttonAddFileExclusionRule");
    // QPointer turns null when the sheet is destroyed, which is how the wait below learns that it
    // has closed; a raw pointer would dangle.
    QPointer<Lumora::SynchroRulesPreferencesSheet> sheet =
        shown<Lumora::SynchroRulesPreferencesSheet>("SynchroRulesPreferencesSheet");
    ASSERT_NE(sheet, nullptr);
    QTest::keyClicks(sheet->input(), QStringLiteral("*.draft"));
    sheet->addButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheet.isNull(); }));

    // Read again from the engine and shown again on a fresh page.
    router->removeLast(1);
    run(split().exclusionRepository().refreshData());
    EXPECT_TRUE(userPatterns().contains("*.draft"));
    click("FormNavigationCell_files");
    auto *page = shown<Lumora::SynchroRulesPreferencesDetailView>("SynchroRulesPreferencesDetailView");
    ASSERT_NE(page, nullptr);
    QStringList rows;
    for (int row = 0; row < page->userModel()->rowCount(); ++row)
        rows << page->userModel()->index(row, 1).data().toString();
    EXPECT_TRUE(rows.contains("*.draft")) << rows.join(u',').toStdString();

    // Network: a manual proxy is saved, read back from the engine and shown on a fresh page.
    router->removeLast(2);
    // Two levels were dropped, the files page and the rules page above it, which brings back the
    // advanced page that holds this row.
    click("FormNavigationCell_network");
    auto *menu = shown<QComboBox>("proxyType");
    ASSERT_NE(menu, nullptr);
    const int manual = int(Lumora::UIProxyType::selectionOptions().indexOf(Lumora::UIProxyType::http));
    menu->setCurrentIndex(manual);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so it
    // is emitted by hand.
    Q_EMIT menu->activated(manual);
    type("proxyHost", QStringLiteral("proxy.e2e.test"));
    type("proxyPort", QStringLiteral("3128"));
    shown<Lumora::LoadingButton>("buttonSave")->click();
    const Lumora::ParametersJobs parameters(container());
    // Each poll asks the engine for its parameters, so the wait ends once the save has arrived
    // there, not when the form was submitted.
    ASSERT_TRUE(
        waitUntil([&] { return run(parameters.parametersInfo()).proxyConfigInfo.hostName == "proxy.e2e.test"; }));

    run(split().repository().refreshData());
    router->removeLast(1);
    click("FormNavigationCell_network");
    // The host must be visible and filled before the port and the type are read below, as those
    // are not waited for.
    ASSERT_TRUE(waitUntil([&] {
        auto *host = window()->findChild<QLineEdit *>(QStringLiteral("proxyHost"));
        return host && host->isVisible() && host->text() == "proxy.e2e.test";
    }));
    EXPECT_EQ(window()->findChild<QLineEdit *>(QStringLiteral("proxyPort"))->text(), "3128");
    EXPECT_EQ(window()->findChild<QComboBox *>(QStringLiteral("proxyType"))->currentIndex(), manual);
}

} // namespace
