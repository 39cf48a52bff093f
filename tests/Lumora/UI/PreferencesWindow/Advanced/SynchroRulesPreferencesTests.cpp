/*
 * Drives the preference pages for synchronisation exclusion rules, file patterns and applications,
 * through their real widgets against a scripted engine. After a first test of the list that leads
 * to each kind, the tests build a RulesPageWorld, act by keyboard, click or view model call, then
 * compare rows, selection and the decoded requests. Edits show at once and a refusal puts the old
 * list back, so a test that looks at the state in between holds the reply behind a gate. Gates and
 * replies have to be set before the action that sends, and events drained before the outcome is
 * read.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesDetailViewModel.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesSheet.h"
#include "Lumora/UI/PreferencesWindow/Advanced/SynchroRules/SynchroRulesPreferencesView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/FormNavigationCell.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/SynchroRulesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Lumora;

namespace SynchroRulesPreferencesTests {

// The user patterns a request sent, "<pattern>" or "<pattern>!" when it warns.
QStringList rulesSent(const LumoraTest::ScriptedQueryFetcher::SentRequest &request)
{
    // The params are written out and decoded again through the query type itself, so the tests
    // compare its fields and not the JSON layout.
    const auto query =
        decodeJson<ExclusionTemplateSetUserListQuery>(QByteArray::fromStdString(request.parsed().at("params").dump()));
    QStringList sent;
    // Order and repeats are kept: a plain *.log followed by a warning *.log reads "*.log",
    // "*.log!".
    for (const auto &entry : query.exclusionTemplateList)
        sent << entry.template_ + (entry.warning ? QStringLiteral("!") : QString());
    return sent;
}

// One kind's page over the scripted engine, shown, its table models under the model tester.
struct RulesPageWorld : LumoraTest::SynchroRulesPageWorld {
    // The offered map goes from application identifier to name. An empty optional stands for a
    // failed fetch, which is different from an empty map, where the fetch works and offers
    // nothing.
    RulesPageWorld(SynchroRulesItem kind, const QStringList &userTemplates, const QStringList &userApps,
                   std::optional<QMap<QString, QString>> offered)
        : SynchroRulesPageWorld(kind, userTemplates, userApps, std::move(offered))
    {
        createPage();
        // The testers are attached before the page is shown, so they watch the signals of both
        // models through every change a test makes later.
        defaultTester = std::make_unique<QAbstractItemModelTester>(page->defaultModel());
        userTester = std::make_unique<QAbstractItemModelTester>(page->userModel());
        page->show();
        TestSupport::drainEvents();
    }

    template <class T>
    T *find(const char *name) const
    {
        // A missing widget is recorded with its object name, but the expectation does not stop the
        // test and the null pointer is still returned.
        T *widget = page->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTableView *userTable() const { return find<QTableView>("userRules"); }
    QWidget *userList() const { return find<QWidget>("userList"); }
    QPushButton *remove() const { return find<QPushButton>("buttonRemoveFileExclusionRule"); }
    // Ticks or unticks a row's box from the keyboard.
    void toggle(int row, int column = 0)
    {
        QTableView *table = userTable();
        table->setFocus();
        // Space acts on the current cell, so the index has to be set before the key is sent.
        // Column 0 ticks the row for removal and column 2 switches its warning.
        table->setCurrentIndex(table->model()->index(row, column));
        QTest::keyClick(table, Qt::Key_Space);
        TestSupport::drainEvents();
    }
    QStringList userRows() const
    {
        QStringList rows;
        const QAbstractItemModel *model = page->userModel();
        // Column 1 holds the rule itself, a pattern on the files page and an identifier on the
        // apps page.
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 1).data().toString();
        return rows;
    }

    // Members of the derived struct are destroyed before the base, so the testers go before
    // anything the base still holds.
    std::unique_ptr<QAbstractItemModelTester> defaultTester;
    std::unique_ptr<QAbstractItemModelTester> userTester;
};

// QMap sorts by key, so id.Editor is the first offered application and id.Viewer sits at index 1.
// The sheet tests rely on that order.
const QMap<QString, QString> kRulesOffered{{QStringLiteral("id.Editor"), QStringLiteral("Editor")},
                                           {QStringLiteral("id.Viewer"), QStringLiteral("Viewer")}};

} // namespace SynchroRulesPreferencesTests

using namespace SynchroRulesPreferencesTests;

TEST(SynchroRulesPreferencesViewTest, ListsFilesThenAppsWithTheirDescriptionsAndOpensTheKindsPage)
{
    LumoraTest::PreferencesPageWorld world;
    const LumoraLocalizable texts(*world.services.container().resolve<LocalizedTextLookup>());
    SynchroRulesPreferencesView page(world.services.container(), nullptr);
    // Each row is read as "title|description", so one comparison covers the order of the rows as
    // well as both texts.
    QStringList rows;
    for (FormNavigationCell *row : page.findChildren<FormNavigationCell *>())
        rows << row->titleLabel()->text() + u'|' + row->descriptionLabel()->text();
    EXPECT_EQ(rows, (QStringList{texts.filesToExclude() + u'|' + texts.excludeRuleFileDescription(),
                                 texts.appToExclude() + u'|' + texts.excludeRuleAppDescription()}));

    // The tab is set first because the click is judged by the last detail of the router's current
    // path.
    world.services.preferencesRouter->setCurrentTab(PreferencesViewTab::advanced);
    page.findChild<FormNavigationCell *>(QStringLiteral("FormNavigationCell_apps"))->click();
    EXPECT_EQ(world.services.preferencesRouter->currentPath().details.constLast(),
              PreferencesViewDetail::synchroRulesDetail(SynchroRulesItem::apps));
    EXPECT_TRUE(world.events().isEmpty());
}

TEST(SynchroRulesPreferencesDetailViewTest, RemovingTheOnlyPatternSendsAnEmptyListAndARefusalBringsRowAndSelectionBack)
{
    RulesPageWorld w(SynchroRulesItem::files, {"*.log"}, {}, QMap<QString, QString>());
    // The default rules come from the world and not from the arguments: *.tmp is listed though
    // only *.log was passed in.
    EXPECT_EQ(w.page->defaultModel()->index(0, 0).data().toString(), "*.tmp");
    ASSERT_TRUE(w.userList()->isVisible());
    EXPECT_FALSE(w.remove()->isVisible()) << "no selection";

    w.toggle(0);
    EXPECT_EQ(w.page->viewModel()->selection(), QSet<QString>{"*.log"});
    ASSERT_TRUE(w.remove()->isVisible());
    // The tick box cell carries the pattern as its accessible text, which lets a screen reader
    // tell one row's box from another's.
    EXPECT_EQ(w.userTable()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), "*.log");

    // The gate keeps the scripted refusal back until it is resolved. Without it, draining the
    // events could bring the row back before the request is checked.
    const Platform::OneShot<> gate = w.engine->holdNext(RequestNum::EXCLTEMPL_SETUSERLIST);
    w.engine->refuse(RequestNum::EXCLTEMPL_SETUSERLIST, LMC::ExitCode::DbError);
    w.remove()->click();
    EXPECT_FALSE(w.userList()->isVisible()) << "gone at once";
    TestSupport::drainEvents();
    ASSERT_EQ(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).size(), 1);
    // An empty list is a real request that clears the user's patterns. The size check above tells
    // it apart from no request at all.
    EXPECT_EQ(rulesSent(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).front()), QStringList());

    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.userList()->isVisible());
    EXPECT_EQ(w.userRows(), QStringList{"*.log"});
    // The tick comes back with the row, so the removal can be tried again without selecting
    // anything.
    EXPECT_EQ(w.page->viewModel()->selection(), QSet<QString>{"*.log"});
    EXPECT_TRUE(w.remove()->isVisible());
}

TEST(SynchroRulesPreferencesDetailViewTest, CancelEmptiesTheSelectionAndHidesTheButtonsWithoutSending)
{
    RulesPageWorld w(SynchroRulesItem::files, {"*.log", "*.bak"}, {}, QMap<QString, QString>());
    w.toggle(0);
    w.toggle(1);
    const LumoraLocalizable texts(*w.world.services.container().resolve<LocalizedTextLookup>());
    // The button text depends on the number of ticked rows, here two.
    EXPECT_EQ(w.remove()->text(), texts.buttonRemoveFileExclusionRule(2));

    w.find<QPushButton>("buttonCancel")->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.page->viewModel()->selection().isEmpty());
    EXPECT_FALSE(w.remove()->isVisible());
    EXPECT_FALSE(w.find<QWidget>("buttonCancel")->isVisible());
    EXPECT_TRUE(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).isEmpty());
}

TEST(SynchroRulesPreferencesDetailViewTest, TheNotifySwitchSendsTheListWithTheNewWarningAndIgnoresAGoneRow)
{
    RulesPageWorld w(SynchroRulesItem::files, {"*.log", "*.bak"}, {}, QMap<QString, QString>());
    const Platform::OneShot<> gate = w.engine->holdNext(RequestNum::EXCLTEMPL_SETUSERLIST);
    w.engine->replyEmpty(RequestNum::EXCLTEMPL_SETUSERLIST);
    // Row 1, column 2 is the notify box of *.bak. The reply is still held after this call, so the
    // warning checked below can only come from the local change.
    w.toggle(1, 2);
    ASSERT_EQ(w.repository.exclusionInfo().userExcludedTemplates.size(), 2);
    EXPECT_TRUE(w.repository.exclusionInfo().userExcludedTemplates.at(1).warning) << "shown at once";
    EXPECT_EQ(w.userTable()->model()->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_EQ(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).size(), 1);
    // The whole list is sent and not just the changed row, so *.log travels along without a
    // warning.
    EXPECT_EQ(rulesSent(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).front()), (QStringList{"*.log", "*.bak!"}));
    gate.resolve();
    TestSupport::drainEvents();

    // The counter is connected only after the first save has settled, so the signals of that save
    // are not counted.
    int reads = 0;
    QObject::connect(w.page->viewModel(), &SynchroRulesPreferencesDetailViewModel::rulesChanged, [&] { ++reads; });
    // Row 1 still holds *.bak, so the pattern no longer matches the row it is given with. Nothing
    // may be sent, and a single rulesChanged makes the table read the list again.
    w.page->viewModel()->setWarning(1, QStringLiteral("*.gone"), true);
    TestSupport::drainEvents();
    EXPECT_EQ(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).size(), 1);
    EXPECT_EQ(reads, 1) << "the list is read again";
}

TEST(SynchroRulesPreferencesDetailViewTest, TheNotifySwitchOfARepeatedPatternActsOnItsOwnRow)
{
    // With two equal patterns the text alone does not name a row. A search by pattern would stop
    // at row 0 and send "*.log!", "*.log", so the row number has to count too.
    RulesPageWorld w(SynchroRulesItem::files, {"*.log", "*.log"}, {}, QMap<QString, QString>());
    const Platform::OneShot<> gate = w.engine->holdNext(RequestNum::EXCLTEMPL_SETUSERLIST);
    w.engine->replyEmpty(RequestNum::EXCLTEMPL_SETUSERLIST);
    w.toggle(1, 2);
    EXPECT_EQ(w.userTable()->model()->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(w.userTable()->model()->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_EQ(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).size(), 1);
    EXPECT_EQ(rulesSent(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).front()), (QStringList{"*.log", "*.log!"}));
    gate.resolve();
    TestSupport::drainEvents();
}

TEST(SynchroRulesPreferencesDetailViewTest, TheAppPageOffersOnlyAppsThatAreNotRules)
{
    struct Case {
        const char *name;
        QStringList userApps;
        bool fetchFails;
        bool addEnabled;
    };
    // Adding is possible while an offered application is not yet a rule. With Editor and Viewer
    // offered, a rule for Editor leaves Viewer, rules for both leave none, and a failed fetch
    // leaves nothing to pick even though there are no rules.
    const Case cases[] = {
        {"one offered app left", {"Editor"}, false, true},
        {"every offered app is a rule", {"Editor", "Viewer"}, false, false},
        {"the fetch failed", {}, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RulesPageWorld w(SynchroRulesItem::apps, {}, c.userApps,
                         c.fetchFails ? std::nullopt : std::optional(kRulesOffered));
        EXPECT_EQ(w.find<QPushButton>("buttonAddFileExclusionRule")->isEnabled(), c.addEnabled);
        // The failed fetch case has no rows, and constFirst needs a list with at least one.
        if (c.userApps.size() > 0) {
            EXPECT_EQ(w.userRows().constFirst(), "id.Editor") << "the user table shows identifiers";
        }
    }
}

TEST(SynchroRulesPreferencesSheetTest, APatternIsSentAsTypedAndARefusalKeepsTheSheetWithTheRule)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        RulesPageWorld w(SynchroRulesItem::files, {"*.log"}, {}, kRulesOffered);
        // QPointer turns null when the sheet is destroyed, which is how the tests tell a closed
        // sheet from one kept open.
        QPointer<SynchroRulesPreferencesSheet> sheet = w.openSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isModal());
        EXPECT_TRUE(sheet->input()->text().isEmpty()) << "no application name in a pattern";
        EXPECT_FALSE(sheet->addButton()->isEnabled());

        // The pattern is already a rule, yet it is accepted. A repeat is added as an entry of its
        // own, so the request below carries *.log twice, the second time with the warning.
        QTest::keyClicks(sheet->input(), QStringLiteral("*.log"));
        EXPECT_TRUE(sheet->addButton()->isEnabled());
        sheet->notifyToggle()->click();
        if (refused)
            w.engine->refuse(RequestNum::EXCLTEMPL_SETUSERLIST, LMC::ExitCode::DbError);
        else
            w.engine->replyEmpty(RequestNum::EXCLTEMPL_SETUSERLIST);
        sheet->addButton()->click();
        TestSupport::drainEvents();

        ASSERT_EQ(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).size(), 1);
        EXPECT_EQ(rulesSent(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).front()), (QStringList{"*.log", "*.log!"}));
        // An accepted rule ends the case here, because the sheet is gone and the checks below
        // would go through a null pointer.
        if (!refused) {
            EXPECT_TRUE(sheet.isNull()) << "closed";
            continue;
        }
        // The page's list goes back to its one row while the sheet keeps the text and the switch,
        // so another try takes a single press.
        EXPECT_EQ(w.userRows(), QStringList{"*.log"});
        ASSERT_FALSE(sheet.isNull()) << "kept open with the rule";
        EXPECT_EQ(sheet->input()->text(), QStringLiteral("*.log"));
        EXPECT_TRUE(sheet->notifyToggle()->isChecked());
        EXPECT_TRUE(sheet->problemLabel()->isVisible());
        EXPECT_EQ(sheet->problemLabel()->text(), QStringLiteral("The rule could not be added. Try again."));
        EXPECT_TRUE(sheet->addButton()->isEnabled()) << "another try";
    }
}

TEST(SynchroRulesPreferencesSheetTest, APastedPatternLongerThanARuleIsRefusedWhole)
{
    RulesPageWorld w(SynchroRulesItem::files, {}, {}, kRulesOffered);
    QPointer<SynchroRulesPreferencesSheet> sheet = w.openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->problemLabel()->isVisible());
    // A rule of exactly the maximum length is still accepted; the limit is inclusive.
    const QString longest(SynchroRulesPreferencesSheet::kMaxRuleLength, QLatin1Char('a'));
    // Inserting puts the whole text in at once, as a paste does, and would be cut by a length
    // limit set on the field itself.
    sheet->input()->insert(longest);
    EXPECT_TRUE(sheet->addButton()->isEnabled());
    EXPECT_FALSE(sheet->problemLabel()->isVisible());

    sheet->input()->clear();
    // Three characters too many. If the field cut them off, what remained would look like a valid
    // rule the person never wrote, so the full text has to stay and be refused.
    sheet->input()->insert(longest + QStringLiteral("bcd"));
    EXPECT_FALSE(sheet->addButton()->isEnabled()) << "never sent cut";
    EXPECT_TRUE(sheet->problemLabel()->isVisible());
    EXPECT_EQ(sheet->problemLabel()->text(),
              QStringLiteral("A rule holds at most %1 characters.").arg(SynchroRulesPreferencesSheet::kMaxRuleLength));
    // Clicking a disabled button emits nothing, so this press must leave the request list empty.
    sheet->addButton()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.sent(RequestNum::EXCLTEMPL_SETUSERLIST).isEmpty());
}

TEST(SynchroRulesPreferencesSheetTest, TheFirstOfferedAppComesChosenWithItsNameAndAnotherReplacesIt)
{
    RulesPageWorld w(SynchroRulesItem::apps, {}, {}, kRulesOffered);
    QPointer<SynchroRulesPreferencesSheet> sheet = w.openSheet();
    ASSERT_NE(sheet, nullptr);
    // The picker lists identifiers, while the input is filled with the matching name.
    EXPECT_EQ(sheet->appPicker()->currentText(), "id.Editor");
    EXPECT_EQ(sheet->input()->text(), "Editor");
    EXPECT_TRUE(sheet->addButton()->isEnabled());

    QTest::keyClicks(sheet->input(), QStringLiteral(" mine"));
    sheet->appPicker()->setCurrentIndex(1);
    EXPECT_EQ(sheet->input()->text(), "Viewer") << "the typed name is replaced";
    // A chosen application is not enough: without a name the rule cannot be added.
    sheet->input()->clear();
    EXPECT_FALSE(sheet->addButton()->isEnabled());

    // Cancel closes at once.
    sheet->findChild<QPushButton *>(QStringLiteral("buttonCancel"))->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(w.sent(RequestNum::EXCLAPP_SETLIST).isEmpty());
}

TEST(SynchroRulesPreferencesSheetTest, EscapeClosesTheSheetWhileTheSaveGoesOnToItsEnd)
{
    RulesPageWorld w(SynchroRulesItem::apps, {}, {}, kRulesOffered);
    QPointer<SynchroRulesPreferencesSheet> sheet = w.openSheet();
    ASSERT_NE(sheet, nullptr);
    // The save is held so that the sheet can be closed while it is still running.
    const Platform::OneShot<> gate = w.engine->holdNext(RequestNum::EXCLAPP_SETLIST);
    w.engine->refuse(RequestNum::EXCLAPP_SETLIST, LMC::ExitCode::DbError);
    sheet->addButton()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet->isCreatingExclusion());
    EXPECT_EQ(w.userRows(), QStringList{"id.Editor"}) << "shown at once";

    // Escape closes only the sheet. The request already sent is neither cancelled nor repeated,
    // and its refusal must still reach the page's list.
    QTest::keyClick(sheet, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull());
    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.sent(RequestNum::EXCLAPP_SETLIST).size(), 1);
    EXPECT_TRUE(w.userRows().isEmpty()) << "the refusal still puts the list back";
}

TEST(SynchroRulesPreferencesSheetTest, ThePageReplacedUnderItsOpenSheetClosesTheSheetWithIt)
{
    RulesPageWorld w(SynchroRulesItem::apps, {}, {}, kRulesOffered);
    QPointer<SynchroRulesPreferencesSheet> sheet = w.openSheet();
    ASSERT_NE(sheet, nullptr);
    // Because its parent is the window, Qt's ownership does not delete the sheet together with the
    // page. Something has to close it when the page goes.
    EXPECT_EQ(sheet->parentWidget(), w.pageWindow.window()) << "the sheet goes over the window, not the page";
    const QPointer<SynchroRulesPreferencesDetailViewModel> model = w.page->viewModel();

    // The router shows another page (a link from the main window) while the sheet is open.
    w.pageWindow.remove();
    TestSupport::drainEvents();
    // The view model has to be gone for this case to mean anything, so the test stops here if it
    // is still alive.
    ASSERT_TRUE(model.isNull());
    // Entered only if the sheet outlived its page. Using it then shows whether it would still
    // reach the destroyed model or send a request.
    if (sheet) {
        // What the person could still do with a sheet left behind: pick another application, add.
        sheet->appPicker()->setCurrentIndex(1);
        sheet->addButton()->click();
        TestSupport::drainEvents();
    }
    EXPECT_TRUE(sheet.isNull()) << "closed with its page";
    EXPECT_TRUE(w.sent(RequestNum::EXCLAPP_SETLIST).isEmpty());
}
