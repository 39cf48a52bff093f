/*
 * Checks that a keyed list model turns one list into another through removals, moves, insertions
 * and changes instead of a reset. A small concrete model supplies the key and the display text,
 * and a recorder writes down the signals it sends. In most tests Qt's model tester watches the
 * same model and aborts on an inconsistent signal. Further tests cover what depends on those
 * steps: persistent indexes, selection, and key lookups made while a step is being announced.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedListModel.h"
#include "Widgets/Lists/KeyedModelCases.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace KeyedModelTesting;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// The least a concrete model needs here: a key for each row and one display role.
class ListRowModel : public KeyedListModel<ListRow, QString> {
public:
    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Refuses an invalid or out-of-range index, one from another model and one with a parent,
        // so row() below gets a valid position.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        if (role == Qt::DisplayRole)
            return row(index.row()).title;
        return {};
    }

protected:
    // The id alone identifies a row, so a new title is a change of the same row and not a removal
    // with an insertion.
    QString keyOf(const ListRow &row) const override { return row.id; }
};

// Reads through data() as a view would, so it also shows that the published rows can be reached by
// index.
QStringList titles(const ListRowModel &model)
{
    QStringList result;
    for (int index = 0; index < model.rowCount(); ++index)
        result.append(model.data(model.index(index), Qt::DisplayRole).toString());
    return result;
}

class KeyedListModelTableTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(KeyedListModelTableTest, AnnouncesEachStepAndNeverResets)
{
    const ModelCase &modelCase = GetParam();
    ListRowModel model;
    // Attached while the model is still empty, so the first fill is checked too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rowsOf(modelCase.before));
    // Created after the first fill, so that fill's insertion is not among the recorded steps.
    ModelSignals recorded(model);

    model.setRows(rowsOf(modelCase.after));

    EXPECT_THAT(recorded.take(), ElementsAreArray(modelCase.steps));
    EXPECT_EQ(titles(model), titlesOf(modelCase.after));
    EXPECT_EQ(model.rows(), rowsOf(modelCase.after));

    // The same list again says nothing.
    model.setRows(rowsOf(modelCase.after));
    EXPECT_THAT(recorded.take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedListModelTableTest, ::testing::ValuesIn(kModelCases), caseName);

// The number of signals must follow the number of changes, not the length of the list.
TEST(KeyedListModelTest, OneChangedRowAmongTenThousandIsOneDataChanged)
{
    QList<ListRow> rows;
    for (int index = 0; index < 10000; ++index)
        rows.append({QString::number(index), QStringLiteral("row %1").arg(index)});
    ListRowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rows);
    ModelSignals recorded(model);

    rows[6789].title = QStringLiteral("renamed");
    model.setRows(rows);

    EXPECT_THAT(recorded.take(), ElementsAre(QStringLiteral("change 6789-6789")));
    EXPECT_EQ(model.data(model.index(6789), Qt::DisplayRole).toString(), QStringLiteral("renamed"));
}

TEST(KeyedListModelTest, PersistentIndexesAndSelectionFollowTheirRows)
{
    ListRowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rowsOf("abcde"));
    QItemSelectionModel selection(&model);
    // Selects "b", which ends up at row 2 with the title "B".
    selection.select(model.index(1), QItemSelectionModel::Select);
    const QPersistentModelIndex moved(model.index(4));
    const QPersistentModelIndex removed(model.index(2));

    // "e" to the front, "c" removed, "x" inserted, "b" changed.
    model.setRows(rowsOf("eaBdx"));

    EXPECT_TRUE(moved.isValid());
    EXPECT_EQ(moved.row(), 0);
    EXPECT_FALSE(removed.isValid());
    // The selection model holds persistent ranges, so it follows the row through moves and
    // changes, where a reset would have cleared it.
    const QModelIndexList selected = selection.selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 2);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("B"));
}

// Titles that differ only in case show the same here.
class CaseBlindModel : public ListRowModel {
protected:
    // Decides whether a kept row needs announcing, not whether its value is stored: "b" and "B"
    // count as the same here.
    bool isSameRow(const ListRow &left, const ListRow &right) const override
    {
        return left.title.compare(right.title, Qt::CaseInsensitive) == 0;
    }
};

TEST(KeyedListModelTest, RowsThatShowTheSameTakeTheirNewValueSilently)
{
    CaseBlindModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rowsOf("abc"));
    ModelSignals recorded(model);

    model.setRows(rowsOf("aBc"));

    EXPECT_THAT(recorded.take(), IsEmpty());
    // The new value is stored although no signal was sent.
    EXPECT_EQ(model.row(1).title, QStringLiteral("B"));
}

TEST(KeyedListModelTest, FindsRowsByKey)
{
    ListRowModel model;
    // The id "a" occurs at rows 0 and 3; a lookup gives the first.
    model.setRows(rowsOf("abca"));
    EXPECT_EQ(model.indexOf(QStringLiteral("a")), 0);
    EXPECT_EQ(model.indexOf(QStringLiteral("c")), 2);
    EXPECT_EQ(model.indexOf(QStringLiteral("z")), -1);
    EXPECT_EQ(model.row(1).id, QStringLiteral("b"));

    // Lookups must follow the new list: "c" moves from 2 to 0, and "a" is no longer found.
    model.setRows(rowsOf("cb"));
    EXPECT_EQ(model.indexOf(QStringLiteral("c")), 0);
    EXPECT_EQ(model.indexOf(QStringLiteral("a")), -1);
    // A list row has no children, so a valid parent gives zero rows.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
}

TEST(KeyedListModelTest, LooksUpKeysWhileTheRowsAreBeingAnnounced)
{
    // A view that looks its row up when told about it sees the rows as the step left them.
    ListRowModel model;
    model.setRows(rowsOf("ab"));
    // Looks a key up before the update, so positions remembered from "ab" would give wrong answers
    // in the handlers below.
    EXPECT_EQ(model.indexOf(QStringLiteral("b")), 1);
    QList<int> found;
    // Declared after the list and the model that the handlers use, so it is destroyed first and
    // takes the connections with it.
    QObject context;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context,
                     [&] { found.append(model.indexOf(QStringLiteral("c"))); });
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, &context,
                     [&] { found.append(model.indexOf(QStringLiteral("b"))); });

    model.setRows(rowsOf("bac"));

    // The move comes first and leaves "ba", with "b" at 0; then the insertion puts "c" at 2.
    EXPECT_THAT(found, ElementsAre(0, 2));
}

} // namespace
