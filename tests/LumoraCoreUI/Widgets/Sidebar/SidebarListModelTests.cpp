/*
 * Checks how SidebarListModel turns a complete list of rows into model changes, and what its rows
 * and their items answer. setRows() is handed the whole wanted list each time, and the model is
 * expected to signal only what differs from the rows it holds. Items are matched by value: the
 * helpers build a new SidebarItem on each call, and equality decides whether a row is the same one
 * with a new state or a different row. The last test therefore pins down equality and hashing
 * field by field.
 */
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gmock/gmock.h>

using namespace Lumora;

namespace {

using SidebarType = SidebarItem::ItemType;

SidebarItem sidebarHome()
{
    return SidebarItem(LumoraResources::house(), "Home", "home", SidebarType::navigation);
}
SidebarItem sidebarActivity()
{
    return SidebarItem(LumoraResources::clock(), "Activity", "activity", SidebarType::navigation);
}
SidebarItem sidebarOpenFolder()
{
    return SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarType::action);
}

// Reads the titles through the generic model interface; data() without a role means
// Qt::DisplayRole.
QStringList sidebarTitles(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row, 0).data().toString());
    return titles;
}

} // namespace

TEST(SidebarListModelTest, PassesTheModelTesterThroughInsertionsMovesRemovalsAndChanges)
{
    SidebarListModel model;
    // Attached before the first setRows() so that it follows each signal from the empty model on.
    // In Fatal mode an inconsistent begin/end pair or index aborts the run instead of just
    // logging.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows({{sidebarHome()}, {sidebarActivity()}, {sidebarOpenFolder()}});
    EXPECT_THAT(sidebarTitles(model), ::testing::ElementsAre("Home", "Activity", "Open"));
    // Mixes several changes in one call: Activity goes, Open moves ahead of Home, and Home gets a
    // new state.
    model.setRows({{sidebarOpenFolder()}, {sidebarHome(), true, true}});
    EXPECT_THAT(sidebarTitles(model), ::testing::ElementsAre("Open", "Home"));
    // Open changes its state in place while Activity comes back as a new last row; the next call
    // then removes all three rows.
    model.setRows({{sidebarOpenFolder(), false}, {sidebarHome(), true, true}, {sidebarActivity()}});
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(SidebarListModelTest, AStateChangeIsOneChangedRowNotANewRow)
{
    SidebarListModel model;
    model.setRows({{sidebarHome()}, {sidebarActivity()}});
    // The spies are created after the first setRows(), so the two initial insertions are not
    // counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Home is equal in item and state and must stay silent; Activity is the same item with a new
    // state, which has to arrive as a data change. A removal and insertion would make views lose
    // what they keep for that row, such as its selection.
    model.setRows({{sidebarHome()}, {sidebarActivity(), true, true}});
    ASSERT_EQ(changed.size(), 1);
    // The first argument of dataChanged is the top left index, here the row of Activity.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(removed.size(), 0);
    EXPECT_TRUE(model.index(1, 0).data(SidebarItemRole::showsBadge).toBool());
    // The lookup goes by the item alone: a freshly built Activity is found although its row's
    // state has changed.
    EXPECT_EQ(model.indexOf(sidebarActivity()), 1);
}

TEST(SidebarListModelTest, RowsAnswerTheirItemAndStateAndOnlyPagesAreSelectable)
{
    SidebarListModel model;
    // After the item come the enabled state, the badge and an optional object name, as the role
    // checks below show.
    model.setRows({{sidebarHome(), true, true, QStringLiteral("SidebarTableCellView_home")},
                   {sidebarOpenFolder(), false, false}});
    const QModelIndex page = model.index(0, 0);
    const QModelIndex action = model.index(1, 0);
    EXPECT_EQ(page.data(Qt::DisplayRole).toString(), "Home");
    EXPECT_FALSE(page.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(page.data(SidebarItemRole::isClickable).toBool());
    EXPECT_TRUE(action.data(SidebarItemRole::isClickable).toBool());
    EXPECT_TRUE(page.data(SidebarItemRole::canBeSelected).toBool());
    EXPECT_FALSE(action.data(SidebarItemRole::canBeSelected).toBool());
    EXPECT_TRUE(page.data(SidebarItemRole::isEnabled).toBool());
    EXPECT_FALSE(action.data(SidebarItemRole::isEnabled).toBool());
    EXPECT_TRUE(page.data(SidebarItemRole::showsBadge).toBool());
    EXPECT_FALSE(action.data(SidebarItemRole::showsBadge).toBool());
    EXPECT_EQ(page.data(SidebarItemRole::objectName).toString(), "SidebarTableCellView_home");
    // A row without an object name answers an invalid QVariant, so callers can tell "none" from a
    // name.
    EXPECT_FALSE(action.data(SidebarItemRole::objectName).isValid());
    EXPECT_TRUE(model.flags(page).testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(model.flags(action).testFlag(Qt::ItemIsSelectable));
    // The row was set as not enabled and its isEnabled role says so, yet the Qt flag stays set for
    // an action row. Code that needs the state of an action row must read the role, not the flag.
    EXPECT_TRUE(model.flags(action).testFlag(Qt::ItemIsEnabled));
}

// The same disabled state acts differently by type: a page loses both the selectable and the
// enabled flag, while an action row keeps Qt::ItemIsEnabled.
TEST(SidebarListModelTest, AnUnavailablePageCanNeitherBeSelectedNorReached)
{
    SidebarListModel model;
    model.setRows({{sidebarHome(), false, false}, {sidebarOpenFolder(), true, false}});
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsSelectable));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEnabled));
    EXPECT_TRUE(model.flags(model.index(1, 0)).testFlag(Qt::ItemIsEnabled));
}

TEST(SidebarItemTest, ItemsAreEqualExactlyWhenEveryFieldIsAndHashAlike)
{
    const SidebarItem base(LumoraResources::house(), "Home", "home", SidebarType::navigation);
    // Apart from the first case, each one differs from base in a single field, so a failure names
    // the field that the comparison ignores. The first calls house() again to show that two
    // separately fetched icons of one asset count as equal.
    const struct {
        const char *name;
        SidebarItem other;
        bool equal;
    } cases[] = {
        {"same fields, same icon asset", SidebarItem(LumoraResources::house(), "Home", "home", SidebarType::navigation),
         true},
        {"other analytics name", SidebarItem(LumoraResources::house(), "Home", "homePage", SidebarType::navigation),
         false},
        {"no analytics name", SidebarItem(LumoraResources::house(), "Home", std::nullopt, SidebarType::navigation),
         false},
        {"analytics name empty", SidebarItem(LumoraResources::house(), "Home", QString(), SidebarType::navigation),
         false},
        {"other icon", SidebarItem(LumoraResources::clock(), "Home", "home", SidebarType::navigation), false},
        {"other title", SidebarItem(LumoraResources::house(), "Start", "home", SidebarType::navigation), false},
        {"other type", SidebarItem(LumoraResources::house(), "Home", "home", SidebarType::action), false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base == row.other, row.equal);
        // Equal items must hash alike for use in hash containers; unequal ones may collide, so
        // nothing is asked of their hashes here.
        if (row.equal) {
            EXPECT_EQ(qHash(base), qHash(row.other));
        }
    }
    // Absent and empty analytics names hash apart: the presence marker comes first.
    EXPECT_NE(qHash(SidebarItem(LumoraResources::house(), "Home", std::nullopt, SidebarType::navigation)),
              qHash(SidebarItem(LumoraResources::house(), "Home", QString(), SidebarType::navigation)));
    EXPECT_TRUE(base.canBeSelected());
    EXPECT_FALSE(base.isClickable());
    EXPECT_TRUE(SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarType::action).isClickable());
}
