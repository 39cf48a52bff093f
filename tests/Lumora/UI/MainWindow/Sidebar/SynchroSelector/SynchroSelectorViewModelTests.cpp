/*
 * Checks how synchronisations become selector items and how the view model settles which of them
 * is shown. The item tests pass samples through selectorItems and flatten the result into plain
 * Shape values that compare and print easily. The view model tests publish a list with update, set
 * an id with setSelectedSynchroId, then read selectedItem and hasOtherSynchroWithError. A pick
 * runs the other way, through select to the callback given to setOnSelect, and does not move the
 * selected id by itself.
 */
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroSelectorViewModel.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include "support/SynchroSelectorSamples.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::SelectorSynchroSample;

namespace SynchroSelectorViewModelTests {

// What a row shows, as plain values.
struct Shape {
    qint64 id;
    QString icon;
    QString title;
    // No value means the row has no second line, which is not the same as an empty text.
    std::optional<QString> subtitle;

    friend bool operator==(const Shape &, const Shape &) = default;
    // GoogleTest finds this friend by argument-dependent lookup and uses it in failure messages,
    // where a missing subtitle prints as "-".
    friend void PrintTo(const Shape &shape, std::ostream *out)
    {
        *out << shape.id << ' ' << shape.icon.toStdString() << " '" << shape.title.toStdString() << "' / "
             << shape.subtitle.value_or(QStringLiteral("-")).toStdString();
    }
};

QList<Shape> shapes(const QList<SynchroSelectorItem> &items)
{
    QList<Shape> result;
    for (const SynchroSelectorItem &item : items)
        result << Shape{item.id(), item.icon.name(), item.title, item.subtitle};
    return result;
}

// The icon names are read from the resources, so a renamed asset does not break the tests. The
// stack is expected on main synchronisations and the folder on those with a target node.
const QString stack = LumoraResources::lumoraFoldersStackedFilled().name();
const QString folder = LumoraResources::folder().name();
// A sample given this target node is an advanced synchronisation; one without it is a main one.
const QString node = QStringLiteral("node-9");

struct ItemsCase {
    const char *name;
    QList<SelectorSynchroSample> input;
    QList<Shape> expected;
};

// Has no state of its own; it only ties ItemsCase to the parameterised test.
class SelectorItemsTest : public testing::TestWithParam<ItemsCase> {};

TEST_P(SelectorItemsTest, ShapesEveryItemInInputOrder)
{
    const QList<SynchroSelectorItem> items = selectorItems(LumoraTest::selectorInfos(GetParam().input));
    EXPECT_EQ(shapes(items), GetParam().expected);
}

// The title depends on how many main synchronisations share a drive id. Drive 40 has two in the
// first case, so ids 1 and 3 take their folder as title and the drive's name as subtitle; drive 41
// has one, so id 2 shows just "Studio" and its folder "S" stays out. Advanced ones show folder and
// drive but do not add to that count, and two drives both named "Family" are counted apart because
// the id decides, not the name.
INSTANTIATE_TEST_SUITE_P(
    Drives, SelectorItemsTest,
    testing::Values(
        ItemsCase{
            "twoMainsBesideAnotherDrivesOne",
            {{.synchroDbId = 1, .driveDbId = 40, .folder = QStringLiteral("Family")},
             {.synchroDbId = 2, .driveDbId = 41, .driveName = QStringLiteral("Studio"), .folder = QStringLiteral("S")},
             {.synchroDbId = 3, .driveDbId = 40, .folder = QStringLiteral("Family 2")}},
            {{1, stack, QStringLiteral("Family"), QStringLiteral("Family")},
             {2, stack, QStringLiteral("Studio"), std::nullopt},
             {3, stack, QStringLiteral("Family 2"), QStringLiteral("Family")}}},
        ItemsCase{"advancedNeverCount",
                  {{.synchroDbId = 4, .folder = QStringLiteral("Photos"), .targetNodeId = node},
                   {.synchroDbId = 1},
                   {.synchroDbId = 5, .folder = QStringLiteral("Music"), .targetNodeId = node}},
                  {{4, folder, QStringLiteral("Photos"), QStringLiteral("Family")},
                   {1, stack, QStringLiteral("Family"), std::nullopt},
                   {5, folder, QStringLiteral("Music"), QStringLiteral("Family")}}},
        ItemsCase{
            "drivesSharingANameStayApart",
            {{.synchroDbId = 1, .driveDbId = 40, .folder = QStringLiteral("A")},
             {.synchroDbId = 2, .driveDbId = 41, .folder = QStringLiteral("B")}},
            {{1, stack, QStringLiteral("Family"), std::nullopt}, {2, stack, QStringLiteral("Family"), std::nullopt}}},
        ItemsCase{"empty", {}, {}}),
    [](const testing::TestParamInfo<ItemsCase> &param) { return std::string(param.param.name); });

TEST(SelectorItemTest, BadgeColourIsTheDrivesTheDefaultOrTheAccentAndErrorsRaiseTheNotification)
{
    // Three colour sources in turn: a drive with its own colour, a drive without one, and an
    // advanced synchronisation.
    const QList<SynchroSelectorItem> items = selectorItems(
        LumoraTest::selectorInfos({{.synchroDbId = 1, .driveColor = UIHexColor(0x10, 0x20, 0x30)},
                                   {.synchroDbId = 2, .driveDbId = 41, .driveColor = std::nullopt, .errors = 3},
                                   {.synchroDbId = 3, .targetNodeId = node, .errors = 1}}));
    // Stops here on a wrong size, since the lines below index the list.
    ASSERT_EQ(items.size(), 3);
    // The drive's own colour is used unchanged for both halves of the dynamic colour.
    EXPECT_EQ(items[0].iconColor, (DynamicColor{QColor(0x10, 0x20, 0x30), QColor(0x10, 0x20, 0x30)}));
    EXPECT_EQ(items[1].iconColor, asColor(ColorToken::driveDefaultColor));
    EXPECT_EQ(items[2].iconColor, asColor(ColorToken::accentPrimary));
    EXPECT_EQ((QList<bool>{items[0].notification, items[1].notification, items[2].notification}),
              (QList<bool>{false, true, true}));
}

struct SelectionCase {
    const char *name;
    // Which of the samples 1, 2 and 3 are given errors; the others get zero.
    QList<qint64> errorIds;
    // The id handed to the model, which may be absent or match no item.
    std::optional<qint64> selectedId;
    std::optional<qint64> expectedItem;
    // Whether an item other than the one shown has errors.
    bool expectedOtherError;
};

class SelectedItemTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectedItemTest, FollowsTheIdElseTheFirstAndCountsOnlyOthersErrors)
{
    SynchroSelectorViewModel model;
    QList<SelectorSynchroSample> samples;
    // Each sample sits on its own drive, 41 to 43, so the ids alone tell them apart.
    for (const qint64 id : {1, 2, 3})
        samples.append({.synchroDbId = id, .driveDbId = 40 + id, .errors = GetParam().errorIds.contains(id) ? 2 : 0});
    model.update(LumoraTest::selectorInfos(samples));
    model.setSelectedSynchroId(GetParam().selectedId);

    const std::optional<SynchroSelectorItem> selected = model.selectedItem();
    // Both sides are optionals, so a missing item fails the comparison instead of being
    // dereferenced.
    EXPECT_EQ(selected ? std::optional(selected->id()) : std::nullopt, GetParam().expectedItem);
    EXPECT_EQ(model.hasOtherSynchroWithError(), GetParam().expectedOtherError);
}

// Without a usable id the first item stands in, and "other" is judged against that item, not
// against the raw id. In the last case id 99 falls back to item 1; the errors are item 1's own, so
// the expected flag is false.
INSTANTIATE_TEST_SUITE_P(Selection, SelectedItemTest,
                         testing::Values(SelectionCase{"none", {}, std::nullopt, 1, false},
                                         SelectionCase{"unknown", {}, 99, 1, false},
                                         SelectionCase{"matching", {}, 2, 2, false},
                                         SelectionCase{"onlyTheSelectedHasErrors", {2}, 2, 2, false},
                                         SelectionCase{"anotherHasErrors", {3}, 2, 2, true},
                                         SelectionCase{"theFirstHasErrorsUnderAnUnknownId", {1}, 99, 1, false}),
                         [](const testing::TestParamInfo<SelectionCase> &param) {
                             return std::string(param.param.name);
                         });

TEST(SynchroSelectorViewModelTest, AnEmptyUpdateLeavesNoItemWhateverTheIdAndPicksGoToTheOwner)
{
    SynchroSelectorViewModel model;
    // Before the first update there is no item to fall back to, so both queries must cope with an
    // empty list.
    EXPECT_FALSE(model.selectedItem());
    EXPECT_FALSE(model.hasOtherSynchroWithError());
    // No owner yet: a pick goes nowhere.
    model.select(LumoraTest::SelectorSynchroSample{}.info().context.synchro);

    QList<qint64> picked;
    model.setOnSelect([&picked](const UISynchro &synchro) { picked << synchro.dbId; });
    // Created before the first update, so it counts both publications in this test.
    QSignalSpy itemsChanged(&model, &SynchroSelectorViewModel::itemsChanged);
    model.update(LumoraTest::selectorInfos({{.synchroDbId = 1, .errors = 1}, {.synchroDbId = 2, .errors = 1}}));
    model.setSelectedSynchroId(2);
    // Picks item 1 while 2 is selected, so a model that applied the pick itself would show up in
    // the check of the selected id.
    model.select(model.items().first().synchro);
    EXPECT_EQ(picked, QList<qint64>{1});
    EXPECT_EQ(model.selectedSynchroId(), 2) << "a pick comes back only through the owner";

    model.update({});
    // One signal for the filled list and one for the empty one; neither setting the id nor picking
    // adds to the count.
    EXPECT_EQ(itemsChanged.size(), 2);
    EXPECT_TRUE(model.items().isEmpty());
    // Id 2 is still set at this point, yet it matches nothing and there is no first item to take
    // its place.
    EXPECT_FALSE(model.selectedItem());
    EXPECT_FALSE(model.hasOtherSynchroWithError());
}

} // namespace SynchroSelectorViewModelTests
