/*
 * Drives the activity tab as a user would see it: picker, header title, error block, table and
 * keyboard. ActivitiesWorld builds the view over fake services; tests push rows, synchronisation
 * states and network changes into it, then read the widgets back by object name. Each push drains
 * the event queue, so the view has settled before the next check. Effects outside the view, such
 * as opened folders, router paths and usage events, are read from the fakes.
 */
#include "Lumora/UI/MainWindow/Activities/ActivitiesView.h"
#include "Lumora/UI/MainWindow/Activities/ActivityHeaderView.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "support/ShownText.h"

#include "support/ActivityRowSamples.h"
#include "support/FakeNetworkPathSource.h"
#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::ActivityRowSample;

namespace {

// The activity tab over the main frame's fakes, with a network the test drives.
struct ActivitiesWorld {
    // The observer's fake source shares the network state with the test, which can therefore
    // report a change through network->handler later. The view is given a size and shown because
    // isVisible(), heights and scrolling mean nothing on a hidden widget.
    ActivitiesWorld()
    {
        auto observer = std::make_unique<NetworkObserver>(std::make_unique<LumoraTest::FakeNetworkPathSource>(network));
        view = std::make_unique<ActivitiesView>(world.container(), std::move(observer), nullptr);
        view->resize(900, 600);
        view->show();
        TestSupport::drainEvents();
    }

    // Each call hands over the complete list and replaces the rows published before.
    void publish(const QList<ActivityRowSample> &rows)
    {
        world.observers.nodes->publish(LumoraTest::activityContexts(rows));
        TestSupport::drainEvents();
    }
    // The 5 is the database id of the synchronisation; just the error count and the status vary
    // between calls.
    void publishState(qint64 errors, UISynchroStatus status)
    {
        world.observers.state->publish(UISynchroState(errors, status, 5, true));
        TestSupport::drainEvents();
    }

    // Gives null when no such widget exists, which the tests use to check that the error block is
    // absent rather than hidden.
    template <class T>
    T *child(const char *name) const
    {
        return view->findChild<T *>(QString::fromLatin1(name));
    }
    QString title() const { return child<ActivityHeaderView>("ActivityHeaderView")->titleLabel()->text(); }
    // Reads the ids from the table's model from top to bottom, so the result reflects both the
    // filter and the sort order.
    QList<qint32> shownIds() const
    {
        QList<qint32> ids;
        const auto *model = child<ActivitiesTable>("ActivitiesTable")->activities();
        for (int row = 0; row < model->rowCount(); ++row)
            ids.append(model->contextAt(row).id());
        return ids;
    }
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : world.tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }

    // Members are destroyed in reverse order, so the view goes first, while the world and the
    // network state it was built on still exist.
    LumoraTest::MainFrameWorld world;
    std::shared_ptr<LumoraTest::FakeNetworkPathSource::State> network =
        std::make_shared<LumoraTest::FakeNetworkPathSource::State>();
    std::unique_ptr<ActivitiesView> view;
};

} // namespace

TEST(ActivitiesViewTest, ThePickerFiltersToThisComputerAndTheEmptyStateTakesOver)
{
    ActivitiesWorld w;
    w.publishState(0, UISynchroStatus::running);
    w.publish({{.id = 1, .direction = UISynchroDirection::down},
               {.id = 2, .direction = std::nullopt},
               {.id = 3, .direction = UISynchroDirection::down}});
    auto *picker = w.child<QComboBox>("accessibilityActivityTypePicker");
    auto *table = w.child<ActivitiesTable>("ActivitiesTable");
    auto *empty = w.child<QWidget>("QXContentUnavailableView");
    ASSERT_TRUE(picker && table && empty);
    EXPECT_EQ(picker->accessibleName(), QStringLiteral("Visible activities"));
    EXPECT_EQ(picker->currentText(), QStringLiteral("All activities"));
    EXPECT_EQ(w.shownIds().size(), 3);
    EXPECT_TRUE(table->isVisible());
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(w.title(), QStringLiteral("Synchronization in progress"));

    // QComboBox sends activated for a user's choice and not for setCurrentIndex(), so the test
    // emits it by hand. Emitting does not move the picker's own index, so the filter has to follow
    // the argument: 0 is this computer, 1 is all activities.
    Q_EMIT picker->activated(0);
    TestSupport::drainEvents();
    EXPECT_TRUE(w.shownIds().isEmpty()) << "downloads and rows of no direction are not this computer's";
    EXPECT_FALSE(table->isVisible());
    EXPECT_GT(table->height(), 0) << "the hidden table keeps its place";
    EXPECT_TRUE(empty->isVisible());
    // The state is still running, so it is the empty filtered list that decides the title here.
    EXPECT_EQ(w.title(), QStringLiteral("No recent activity"));

    // The filter must hold for rows published later. Row 4 keeps the sample's default direction
    // and passes, while the download with id 1 is left out until the picker goes back to all
    // activities.
    w.publish({{.id = 4}, {.id = 1, .direction = UISynchroDirection::down}});
    EXPECT_EQ(w.shownIds(), QList<qint32>{4});
    Q_EMIT picker->activated(1);
    TestSupport::drainEvents();
    EXPECT_EQ(w.shownIds().size(), 2);
    EXPECT_EQ(w.events(), (QStringList{"activityPage/showMyActivities", "activityPage/showAllActivities"}));
}

TEST(ActivitiesViewTest, OfflineTitleIsRedactedWhilePausingAndTheErrorsBlockShowsOnlyWithErrors)
{
    ActivitiesWorld w;
    w.publish({{.id = 1}});
    w.publishState(0, UISynchroStatus::pauseAsked);
    auto *header = w.child<ActivityHeaderView>("ActivityHeaderView");
    EXPECT_TRUE(header->titleLabel()->isRedacted());
    EXPECT_EQ(w.child<SynchroErrorsInformationBlockView>("SynchroErrorsInformationBlockView"), nullptr);

    // Calling the handler plays a network change. The offline text replaces the title, yet the
    // redaction stays, because the status is still pauseAsked.
    w.network->handler(NetworkPathStatus::unsatisfied);
    TestSupport::drainEvents();
    EXPECT_EQ(w.title(), QStringLiteral("You are offline"));
    EXPECT_TRUE(header->titleLabel()->isRedacted());

    // The network is still down; the new status is what lifts the redaction, and the error count
    // of 2 is what brings in the block.
    w.publishState(2, UISynchroStatus::error);
    EXPECT_FALSE(header->titleLabel()->isRedacted());
    auto *block = w.child<SynchroErrorsInformationBlockView>("SynchroErrorsInformationBlockView");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(w.view->layout()->indexOf(block), 1) << "between the header and the table";
    auto *fix = block->findChild<QAbstractButton *>(QStringLiteral("actionButton"));
    ASSERT_NE(fix, nullptr);
    fix->click();
    EXPECT_EQ(w.world.router->currentPath().mainTab, MainViewTab::activities);
    ASSERT_EQ(w.world.router->currentPath().details.size(), 2);
    EXPECT_EQ(w.world.router->currentPath().details.at(1), MainViewDetail::errors())
        << "the errors page over the activities page";

    w.network->handler(NetworkPathStatus::satisfied);
    // The status is still error but the count is back to 0, and the block must go: it depends on
    // the count and not on the status.
    w.publishState(0, UISynchroStatus::error);
    EXPECT_EQ(w.title(), QStringLiteral("Synchronization paused"));
    // The block may outlive the event drain for a while, so the check waits for its removal
    // instead of testing once.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return w.child<SynchroErrorsInformationBlockView>("SynchroErrorsInformationBlockView") == nullptr; }));
}

TEST(ActivitiesViewTest, TheKeyboardOpensTheFolderAndTheOptionsMenuOfTheCurrentRow)
{
    ActivitiesWorld w;
    // Published as 1, 2, 3 and shown as 2, 1, 3: the item in progress comes first and the one
    // without a date last. The row numbers used below depend on this order.
    w.publish({{.id = 1, .path = QStringLiteral("/Docs/a.txt")},
               {.id = 2, .status = UISynchroFileStatus::syncing, .progress = 30},
               {.id = 3, .status = UISynchroFileStatus::error, .date = QDateTime()}});
    EXPECT_EQ(w.shownIds(), (QList<qint32>{2, 1, 3}));
    auto *table = w.child<ActivitiesTable>("ActivitiesTable");
    auto *model = table->activities();
    table->setFocus();

    // Row 1 is id 1, so Return in the folder column must open the folder that holds a.txt and not
    // the file.
    table->setCurrentIndex(model->index(1, ActivitiesTableModel::folderColumn));
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(w.world.opener->opened.size(), 1);
    EXPECT_EQ(w.world.opener->opened.at(0), QUrl::fromLocalFile(QStringLiteral("/home/ada/Family/Docs")));

    // Row 0 is id 2, which is syncing. Space, Menu and Enter are each tried once on the status
    // column.
    table->setCurrentIndex(model->index(0, ActivitiesTableModel::statusColumn));
    QTest::keyClick(table, Qt::Key_Space);
    EXPECT_EQ(table->optionsMenu(), nullptr) << "an item in progress has no menu";

    table->setCurrentIndex(model->index(1, ActivitiesTableModel::statusColumn));
    QTest::keyClick(table, Qt::Key_Menu);
    QMenu *menu = table->optionsMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("buttonShowOption"));
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Show options"));
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    EXPECT_EQ(entries, (QStringList{"buttonOpenInFinder", "buttonOpenInBrowser", "|", "buttonCopyShareLink"}));
    // Opening the location from the menu adds a second address to the one that Return opened
    // above.
    menu->findChild<QAction *>(QStringLiteral("buttonOpenInFinder"))->trigger();
    EXPECT_EQ(w.world.opener->opened.size(), 2);
    // The first menu is closed and its events drained before the next row opens its own.
    menu->close();
    TestSupport::drainEvents();

    // Row 2 is id 3, which failed: fixing the error is the single entry it offers.
    table->setCurrentIndex(model->index(2, ActivitiesTableModel::statusColumn));
    QTest::keyClick(table, Qt::Key_Enter);
    ASSERT_NE(table->optionsMenu(), nullptr);
    QStringList failedEntries;
    for (QAction *action : table->optionsMenu()->actions())
        failedEntries << action->objectName();
    EXPECT_EQ(failedEntries, QStringList{"buttonFixErrors"});
    table->optionsMenu()->close();
    // Just the two openings are tracked; showing a menu leaves no usage event.
    EXPECT_EQ(w.events(), (QStringList{"activityPage/openItemFolder", "activityPage/openItem"}));
}

TEST(ActivitiesViewTest, TabReachesThePickerThenTheTableAndCellsReadAsPlainText)
{
    ActivitiesWorld w;
    // The path splits at its slashes into the folder "<u>big" and the name "<b>bold<i>.txt", so
    // both columns receive text that looks like markup.
    w.publish({{.id = 1, .path = QStringLiteral("/<u>big/<b>bold<i>.txt"), .size = 0}});
    auto *picker = w.child<QComboBox>("accessibilityActivityTypePicker");
    auto *table = w.child<ActivitiesTable>("ActivitiesTable");
    // hasFocus() is true only in the active window, so the view is activated before the focus is
    // set.
    QApplication::setActiveWindow(w.view.get());
    picker->setFocus();
    TestSupport::drainEvents();
    ASSERT_TRUE(picker->hasFocus());
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_TRUE(table->hasFocus());
    const QModelIndex name = table->model()->index(0, ActivitiesTableModel::nameColumn);
    EXPECT_EQ(name.data().toString(), QStringLiteral("<b>bold<i>.txt"));
    // Qt shows a tooltip as rich text when it looks like markup. The test therefore compares what
    // the reader would see, not the raw tooltip string.
    EXPECT_EQ(TestSupport::shownText(name.data(Qt::ToolTipRole).toString()), QStringLiteral("<b>bold<i>.txt"));
    const QModelIndex folder = table->model()->index(0, ActivitiesTableModel::folderColumn);
    EXPECT_TRUE(folder.data().toString().contains(QStringLiteral("<u>big")));
    EXPECT_EQ(TestSupport::shownText(folder.data(Qt::ToolTipRole).toString()), folder.data().toString());
    EXPECT_EQ(table->model()->index(0, ActivitiesTableModel::sizeColumn).data().toString(),
              QStringLiteral("Zero bytes"));
}

TEST(ActivitiesViewTest, ARefreshKeepsTheScrollPosition)
{
    ActivitiesWorld w;
    QList<ActivityRowSample> rows;
    // Each id is dated that many seconds before a fixed UTC time, so id 1 is the newest and the
    // table runs from 1 to 200 whatever the time zone.
    const QDateTime start(QDate(2026, 3, 4), QTime(8, 0), Qt::UTC);
    for (int id = 1; id <= 200; ++id)
        rows.append({.id = id, .date = start.addSecs(-id)});
    w.publish(rows);
    auto *table = w.child<ActivitiesTable>("ActivitiesTable");
    // A current cell on the row that goes would make the view jump to its neighbour.
    table->setCurrentIndex(table->model()->index(3, 0));
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
    const int scrolled = table->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    // Index 150 is id 151, which moves to the top once it is syncing. Index 3 is id 4, which
    // disappears. One row is thus added above the visible part and one removed from it, and the
    // scroll value must not change. The status has to be set before the removal, which shifts the
    // later indices by one.
    rows[150].status = UISynchroFileStatus::syncing;
    rows.removeAt(3);
    w.publish(rows);
    EXPECT_EQ(table->verticalScrollBar()->value(), scrolled);
    // Shows that the refresh really reached the table; without this, an unchanged scroll position
    // would prove nothing.
    EXPECT_EQ(w.shownIds().first(), 151);
}
