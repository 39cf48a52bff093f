/*
 * These tests pin the rules behind the activities page: which activities are shown, in what order,
 * and which texts, icons and menus each row gets. Most of them feed small samples through
 * ActivityRowSample, which turns into the contexts the production code reads, and compare the
 * result with a table of expected values. The filter, title, order and text rules are called
 * directly, while the progress rings and the table model need Qt signals or animations. Texts come
 * from the built-in English lookup, so the expected strings are the ones a user reads.
 */
#include "Lumora/UI/MainWindow/Activities/ActivityHeaderView.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowStatus.h"
#include "Lumora/UI/MainWindow/Activities/Table/ProgressIndicatorView.h"
#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicator.h"
#include "Lumora/UI/MainWindow/Activities/VisibleActivities.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "Platform/Async/VirtualClock.h"

#include "support/ActivityRowSamples.h"
#include "support/EnglishTexts.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QVariantAnimation>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::ActivityRowSample;
using Entry = ActivityRowStatus::MenuEntry;

namespace {

// Reduces contexts to their ids, in list order, so that one comparison checks both which
// activities remain and how they are ordered.
QList<qint32> ids(const QList<UISynchroNodeContext> &contexts)
{
    QList<qint32> result;
    for (const auto &context : contexts)
        result.append(context.id());
    return result;
}

// Reads the ids through contextAt, row by row, so the result is the order on screen and not the
// order in which setContexts received the activities.
QList<qint32> displayedIds(const ActivitiesTableModel &model)
{
    QList<qint32> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.contextAt(row).id());
    return result;
}

// The built-in English texts, held by the test.
std::shared_ptr<const LocalizedTextLookup> lookupOf(const LumoraTest::EnglishTexts &english)
{
    // The aliasing constructor with an empty owner gives a pointer that owns nothing and never
    // deletes the lookup. The EnglishTexts object must therefore outlive every model that receives
    // it, which is why the tests declare it before the model.
    return {std::shared_ptr<void>(), &english.lookup};
}

// A fixed UTC instant, so the offsets in the order tests give the same dates in any time zone and
// on any day.
const QDateTime kNoon(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);

} // namespace

// An activity without a direction is dropped from the own-activity view, so ids 1 and 4 remain out
// of 1, 2, 3 and 4. This differs from the row's direction icon, where a missing direction counts
// as up.
TEST(VisibleActivitiesTest, ThisComputerKeepsOnlyWhatWentUpInTheDeliveredOrder)
{
    ActivityRowSample up{.id = 1};
    ActivityRowSample down{.id = 2, .direction = UISynchroDirection::down};
    ActivityRowSample none{.id = 3, .direction = std::nullopt};
    ActivityRowSample up2{.id = 4};
    const auto contexts = LumoraTest::activityContexts({up, down, none, up2});

    EXPECT_EQ(ids(VisibleActivities(VisibleActivities::allActivities).filter(contexts)), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_EQ(ids(VisibleActivities(VisibleActivities::myActivityOnly).filter(contexts)), (QList<qint32>{1, 4}));

    LumoraTest::EnglishTexts english;
    const VisibleActivities mine(VisibleActivities::myActivityOnly), all(VisibleActivities::allActivities);
    // The id and the tracking names are written out as literals, so renaming one shows up here
    // even if the visible titles stay the same.
    EXPECT_EQ(mine.id(), QStringLiteral("myActivityOnly"));
    EXPECT_EQ(mine.title(english.texts), QStringLiteral("Activities from this computer"));
    EXPECT_EQ(mine.matomoName(), QStringLiteral("showMyActivities"));
    EXPECT_EQ(all.title(english.texts), QStringLiteral("All activities"));
    EXPECT_EQ(all.matomoName(), QStringLiteral("showAllActivities"));
    // The order of allCases matters: the own-activity choice has to stay at the front.
    EXPECT_EQ(VisibleActivities::allCases.front(), VisibleActivities::myActivityOnly);
}

// The title is decided in a fixed order: a lost connection wins over everything, then an empty
// list, and only then does the status count. With no connection and nothing to list, the answer is
// still "You are offline".
TEST(ActivityHeaderTitleTest, OfflineThenNoActivityThenTheStatus)
{
    struct Case {
        bool connected;
        bool hasAny;
        UISynchroStatus::Case status;
        const char *title;
        // Depends on the status alone, so it can be true next to a title that came from the
        // connection or from the empty list.
        bool loading;
    };
    // The two statuses that wait for an answer, pauseAsked and stopAsked, are the only ones that
    // load, and once connected with activities they give the placeholder title. The paused,
    // stopped and error statuses share one title.
    const Case cases[] = {
        {false, true, UISynchroStatus::running, "You are offline", false},
        {false, false, UISynchroStatus::idle, "You are offline", false},
        {false, true, UISynchroStatus::pauseAsked, "You are offline", true},
        {true, false, UISynchroStatus::running, "No recent activity", false},
        {true, false, UISynchroStatus::stopAsked, "No recent activity", true},
        {true, true, UISynchroStatus::starting, "Synchronization in progress", false},
        {true, true, UISynchroStatus::running, "Synchronization in progress", false},
        {true, true, UISynchroStatus::idle, "Synchronization complete", false},
        {true, true, UISynchroStatus::pauseAsked, "Placeholder string for loading", true},
        {true, true, UISynchroStatus::stopAsked, "Placeholder string for loading", true},
        {true, true, UISynchroStatus::paused, "Synchronization paused", false},
        {true, true, UISynchroStatus::stopped, "Synchronization paused", false},
        {true, true, UISynchroStatus::error, "Synchronization paused", false},
    };
    LumoraTest::EnglishTexts english;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ActivityHeaderView::title(c.connected, c.hasAny, c.status, english.texts),
                  QString::fromUtf8(c.title));
        // isLoading isn't told about the connection or the list, so an offline header with
        // pauseAsked reads "You are offline" and still loads.
        EXPECT_EQ(ActivityHeaderView::isLoading(c.status), c.loading);
    }
}

// Syncing rows form a first group, whatever their dates: id 2 is ten minutes old and still comes
// before id 3, which is the newest of all. Inside each group the newest comes first, which gives
// 4, 2 and then 3. Ids 1, 5 and 6 share one date, so they keep their delivered order, which needs
// a stable sort. Id 6 also shows that a missing status sorts with the rows that aren't syncing.
TEST(ActivitiesOrderTest, SyncingFirstThenNewestFirstAndTiesKeepTheDeliveredOrder)
{
    const auto syncing = UISynchroFileStatus::syncing;
    const auto contexts = LumoraTest::activityContexts({
        {.id = 1, .date = kNoon.addSecs(-60)},
        {.id = 2, .status = syncing, .date = kNoon.addSecs(-600)},
        {.id = 3, .date = kNoon},
        {.id = 4, .status = syncing, .date = kNoon.addSecs(-60)},
        {.id = 5, .date = kNoon.addSecs(-60)},
        {.id = 6, .status = std::nullopt, .date = kNoon.addSecs(-60)},
    });
    // displayOrder returns positions in the delivered list, not ids, so each position is mapped
    // back through contexts before comparing.
    QList<qint32> ordered;
    for (const int index : ActivitiesTableModel::displayOrder(contexts))
        ordered.append(contexts.at(index).id());
    EXPECT_EQ(ordered, (QList<qint32>{4, 2, 3, 1, 5, 6}));
}

// The detail line has three outcomes: a syncing row shows only the synchronisation text, another
// row shows its instruction and relative date separated by a space, and a row without an
// instruction shows nothing, even though it has a date.
TEST(ActivitiesDetailLineTest, SyncingThenInstructionAndDateThenNothing)
{
    LumoraTest::EnglishTexts english;
    // The virtual clock doesn't move by itself, so the date formatted for the expected text and
    // the one formatted by the code under test can't fall on two sides of a minute.
    auto clock = std::make_shared<Platform::VirtualClock>();
    const FriendlyRelativeFormatStyle dates(clock);
    const QDateTime now = clock->now();
    struct Case {
        const char *name;
        ActivityRowSample sample;
        QString expected;
    };
    // The expected texts are built from the same label and date functions that the model uses, so
    // these rows check the choice and the joining of the parts, not their wording.
    const Case cases[] = {
        {"syncing, with an instruction",
         {.status = UISynchroFileStatus::syncing, .date = now},
         QStringLiteral("Synchronization")},
        {"renamed, just now",
         {.instruction = UISynchroFileInstruction::renamed, .date = now},
         UISynchroFileInstruction(UISynchroFileInstruction::renamed).label(english.texts) + u' ' +
             dates.format(now, english.texts)},
        {"removed, an hour ago",
         {.instruction = UISynchroFileInstruction::remove, .date = now.addSecs(-3600)},
         UISynchroFileInstruction(UISynchroFileInstruction::remove).label(english.texts) + u' ' +
             dates.format(now.addSecs(-3600), english.texts)},
        {"no instruction", {.instruction = std::nullopt, .date = now}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ActivitiesTableModel::detailLine(c.sample.context().node, english.texts, dates), c.expected);
    }
    // The one full text given as a literal: a sample that sets only its date takes the default
    // instruction, and the words themselves are checked here.
    EXPECT_EQ(ActivitiesTableModel::detailLine(ActivityRowSample{.date = now}.context().node, english.texts, dates),
              QStringLiteral("Modified Just now"));
}

TEST(ActivitiesCellTextTest, NameFolderAndSize)
{
    // After a rename the cell has to show the new name, so the two paths differ only in the file
    // name: "new.txt" is expected, and "old.txt" would mean the old path was read.
    const auto renamed = ActivityRowSample{.path = QStringLiteral("/Docs/old.txt"),
                                           .newPath = QStringLiteral("/Docs/new.txt"),
                                           .instruction = UISynchroFileInstruction::renamed}
                             .context();
    EXPECT_EQ(ActivitiesTableModel::nameText(renamed), QStringLiteral("new.txt"));
    EXPECT_EQ(ActivitiesTableModel::folderText(renamed), QStringLiteral("Docs"));
    // A path directly under the root has no folder to name, so the folder text is "Family" and not
    // an empty string.
    const auto atRoot = ActivityRowSample{.path = QStringLiteral("/top.txt")}.context();
    EXPECT_EQ(ActivitiesTableModel::folderText(atRoot), QStringLiteral("Family"));

    LumoraTest::EnglishTexts english;
    ActivitiesTableModel model(lookupOf(english), FriendlyRelativeFormatStyle(), nullptr);
    // A size of 0 is a known size and gets a text of its own; it must not be treated as a missing
    // one.
    model.setContexts(LumoraTest::activityContexts({{.size = 0}}));
    EXPECT_EQ(model.index(0, ActivitiesTableModel::sizeColumn).data().toString(), QStringLiteral("Zero bytes"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Status"));
    // Rows take no selection, so views attached to this model can't rely on a selected row to find
    // the activity that an action is for.
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsSelectable));
}

// Each case sets only the fields that matter to it and leaves the rest at the sample's defaults,
// which describe a finished upload. Direction, state, progress, menu and button are all derived
// from the same node, so one changed rule can fail several columns.
TEST(ActivityRowStatusTest, DirectionStateProgressAndMenu)
{
    struct Case {
        const char *name;
        ActivityRowSample sample;
        DirectionIndicator::Case direction;
        StateIndicator::Case state;
        // Stays empty unless the row is syncing and a progress was delivered. The last two cases
        // differ only in that: 42 is passed on as 42, and a missing value stays missing instead of
        // becoming 0.
        std::optional<qint64> progress;
        // The outer list holds the menu's sections and each inner list the entries of one section.
        // An empty outer list means no menu at all, as for a syncing row.
        QList<QList<Entry>> menu;
        bool showsButton;
    };
    const QList<QList<Entry>> synchronisedMenu{{Entry::openInFinder, Entry::openInBrowser}, {Entry::copyShareLink}};
    // A failure replaces the whole menu: the entries for opening and sharing are gone, and only
    // fixing the errors is offered.
    const QList<QList<Entry>> failedMenu{{Entry::fixErrors}};
    const auto remove = UISynchroFileInstruction::remove;
    // Missing values fall back to the normal case: no direction counts as up, and no status or
    // idle counts as synchronised. The removed row is the odd one, because its menu is still
    // filled but its button is hidden. When the removal failed, the button comes back, since the
    // errors can still be fixed.
    const Case cases[] = {
        {"done, up", {}, DirectionIndicator::up, StateIndicator::synchronized, std::nullopt, synchronisedMenu, true},
        {"no direction counts as up",
         {.direction = std::nullopt},
         DirectionIndicator::up,
         StateIndicator::synchronized,
         std::nullopt,
         synchronisedMenu,
         true},
        {"idle, down",
         {.direction = UISynchroDirection::down, .status = UISynchroFileStatus::idle},
         DirectionIndicator::down,
         StateIndicator::synchronized,
         std::nullopt,
         synchronisedMenu,
         true},
        {"no status",
         {.status = std::nullopt},
         DirectionIndicator::up,
         StateIndicator::synchronized,
         std::nullopt,
         synchronisedMenu,
         true},
        {"no instruction",
         {.instruction = std::nullopt},
         DirectionIndicator::up,
         StateIndicator::synchronized,
         std::nullopt,
         synchronisedMenu,
         true},
        {"removed",
         {.instruction = remove},
         DirectionIndicator::up,
         StateIndicator::synchronized,
         std::nullopt,
         synchronisedMenu,
         false},
        {"failed and removed",
         {.status = UISynchroFileStatus::error, .instruction = remove},
         DirectionIndicator::up,
         StateIndicator::failed,
         std::nullopt,
         failedMenu,
         true},
        {"syncing with progress",
         {.status = UISynchroFileStatus::syncing, .progress = 42},
         DirectionIndicator::up,
         StateIndicator::inProgress,
         42,
         {},
         false},
        {"syncing without progress",
         {.status = UISynchroFileStatus::syncing},
         DirectionIndicator::up,
         StateIndicator::inProgress,
         std::nullopt,
         {},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ActivityRowStatus status(c.sample.context().node);
        EXPECT_EQ(status.direction(), c.direction);
        EXPECT_EQ(status.state(), c.state);
        EXPECT_EQ(status.progress(), c.progress);
        EXPECT_EQ(status.menuSections(), c.menu);
        // Checked apart from the menu, because a filled menu doesn't imply a visible button, as
        // the removed case shows.
        EXPECT_EQ(status.shouldDisplayOptionButton(), c.showsButton);
    }
}

// Indicators compare by value, so two built separately for the same state are equal. A difference
// in the hint or the colour alone is enough to make them unequal.
TEST(StatusIndicatorTest, EqualByAllThreeFields)
{
    LumoraTest::EnglishTexts english;
    const auto &texts = english.texts;
    EXPECT_EQ(StateIndicator::of(StateIndicator::synchronized, texts),
              StateIndicator::of(StateIndicator::synchronized, texts));
    const StateIndicator synced = StateIndicator::of(StateIndicator::synchronized, texts);
    EXPECT_EQ(synced.icon, LumoraResources::checkmarkCircle());
    EXPECT_EQ(synced.hint, QStringLiteral("Synced"));
    EXPECT_EQ(synced.color, asColor(ColorToken::statusMediumSuccess));
    // Copying into the general type keeps the icon, hint and colour of the original, so changing
    // one field afterwards isolates that field in the comparison.
    StatusIndicator otherHint = synced;
    otherHint.hint = QStringLiteral("Synced %1 %@");
    // The cast gives both operands the same type, so the comparison is the one for
    // StatusIndicator.
    EXPECT_NE(static_cast<const StatusIndicator &>(synced), otherHint);
    StatusIndicator otherColour = synced;
    otherColour.color = asColor(ColorToken::textTertiary);
    EXPECT_NE(static_cast<const StatusIndicator &>(synced), otherColour);

    // The running state takes its colour from systemBlue and not from a ColorToken, unlike the
    // other colours checked in this test.
    EXPECT_EQ(StateIndicator::of(StateIndicator::inProgress, texts).color, StateIndicator::systemBlue());
    EXPECT_EQ(StateIndicator::of(StateIndicator::inProgress, texts).hint, QStringLiteral("Sync"));
    EXPECT_EQ(StateIndicator::of(StateIndicator::failed, texts).icon, LumoraResources::warning());
    EXPECT_EQ(StateIndicator::of(StateIndicator::failed, texts).color, asColor(ColorToken::statusMediumWarning));
    EXPECT_EQ(DirectionIndicator::of(DirectionIndicator::up, texts).hint, QStringLiteral("Synced from your computer"));
    EXPECT_EQ(DirectionIndicator::of(DirectionIndicator::down, texts).icon, LumoraResources::cloudArrowDown());
    EXPECT_EQ(DirectionIndicator::of(DirectionIndicator::down, texts).color, asColor(ColorToken::textTertiary));
}

// The first argument of fraction is the row's id and the second its percentage. The call both
// returns what to draw now and records the new target, so asking is enough to start an easing.
TEST(ProgressIndicatorTest, TooltipAndEasedChanges)
{
    EXPECT_EQ(ProgressIndicatorView::tooltip(42), QStringLiteral("42%"));
    ProgressIndicatorView rings(nullptr);
    EXPECT_DOUBLE_EQ(rings.fraction(7, 40), 0.4) << "a ring first drawn shows its value at once";
    EXPECT_EQ(rings.animation(7), nullptr);
    // The new target of 60 isn't returned at once: the ring is still at 0.4, and the call starts
    // the easing from 0.4 to 0.6 that is read below.
    EXPECT_DOUBLE_EQ(rings.fraction(7, 60), 0.4) << "a change starts from where the ring was";
    const QVariantAnimation *easing = rings.animation(7);
    ASSERT_NE(easing, nullptr);
    EXPECT_EQ(easing->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_DOUBLE_EQ(easing->startValue().toReal(), 0.4);
    EXPECT_DOUBLE_EQ(easing->endValue().toReal(), 0.6);
    EXPECT_EQ(easing->state(), QAbstractAnimation::Running);
}

// Two promises about a running easing: its signal carries the id of the row to repaint, and
// clearing out rings that no longer move leaves it alone.
TEST(ProgressIndicatorTest, AnEasingNamesItsRowAndOutlivesTheForgettingOfIdleRings)
{
    ProgressIndicatorView rings(nullptr);
    rings.fraction(7, 40);
    // Connected after the first drawing and before the change, so what it records comes from the
    // easing to 90.
    QSignalSpy changes(&rings, &ProgressIndicatorView::changed);
    rings.fraction(7, 90);
    // wait runs the event loop, without which the animation wouldn't advance and no change would
    // be reported.
    ASSERT_TRUE(changes.wait());
    EXPECT_EQ(changes.first().first().value<qint32>(), 7);

    // Enough other rows to make the indicator forget the idle ones.
    for (qint32 row = 100; row < 100 + 600; ++row)
        rings.fraction(row, 10);
    // The 600 rows drawn above were each seen once, so they have no animation and may be
    // forgotten; row 7 is still moving and must survive.
    ASSERT_NE(rings.animation(7), nullptr) << "the easing row keeps its animation";
    // The bounds tell a kept ring from a forgotten one. A forgotten ring would count as first
    // drawn and return 0.9 at once, failing the second check, while a kept one lies between 0.4
    // and 0.9. The tiny tolerance covers rounding at the lower end.
    EXPECT_GT(rings.fraction(7, 90), 0.4 - 1e-9);
    EXPECT_LT(rings.fraction(7, 90), 0.9) << "it goes on from where it was";
}

// Goes from two rows to three, with a move and an insertion, and then to none, and expects the
// model to announce every step as row changes instead of a reset, which would make attached views
// rebuild what they hold.
TEST(ActivitiesTableModelTest, RefreshesAreRowChangesAndTheTesterAgrees)
{
    LumoraTest::EnglishTexts english;
    ActivitiesTableModel model(lookupOf(english), FriendlyRelativeFormatStyle(), nullptr);
    // Attached before the first setContexts, so it watches each insertion, move and removal. In
    // Fatal mode an inconsistent signal or index aborts the run instead of only logging.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setContexts(LumoraTest::activityContexts({{.id = 1, .date = kNoon}, {.id = 2, .date = kNoon.addSecs(-1)}}));
    EXPECT_EQ(displayedIds(model), (QList<qint32>{1, 2}));
    // Id 2 starts syncing, so it moves from row 1 to row 0 although its date is older than that of
    // id 1, and id 3 is added at the end as the oldest.
    model.setContexts(LumoraTest::activityContexts(
        {{.id = 1, .date = kNoon},
         {.id = 2, .status = UISynchroFileStatus::syncing, .progress = 5, .date = kNoon.addSecs(-1)},
         {.id = 3, .date = kNoon.addSecs(-5)}}));
    EXPECT_EQ(displayedIds(model), (QList<qint32>{2, 1, 3}));
    // While a row syncs with a known progress, its status cell gives the percentage as text.
    EXPECT_EQ(model.index(0, ActivitiesTableModel::statusColumn).data().toString(), QStringLiteral("5%"));
    EXPECT_EQ(model.index(0, ActivitiesTableModel::nameColumn).data(ActivitiesTableModel::DetailRole).toString(),
              QStringLiteral("Synchronization"));
    model.setContexts({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 4) << "an empty table keeps its headings";
    EXPECT_EQ(resets.count(), 0);
    // Only a lower bound, because how many signals the changed cells are grouped into isn't part
    // of the rule.
    EXPECT_GE(changes.count(), 1);
}
