/*
 * Runs a small file table through KeyedTableModel and checks both the rows it ends up with and the
 * signals it sent on the way. Each test fills the model with setRows() or orders it with sort(),
 * while a ModelSignals recorder notes the steps as text such as "insert 1-1". The recorder is
 * created after the starting rows are in, so that it holds the steps of the call under test and
 * not the setup. In most tests QAbstractItemModelTester watches the same model and ends the run
 * when a signal and the model's state disagree.
 */
#include "LumoraCoreUI/Widgets/Lists/KeyedTableModel.h"
#include "Widgets/Lists/KeyedModelCases.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <gmock/gmock.h>

using namespace Lumora;
using namespace KeyedModelTesting;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace {

// A file list as a table: the name, its size and a column shown but not sorted by.
struct FileRow {
    QString id;
    QString name;
    int size = 0;
    bool operator==(const FileRow &) const = default;
};

class FileTableModel : public KeyedTableModel<FileRow, QString> {
public:
    // "Kind" leaves out the second value, which makes it the column that sort() ignores.
    FileTableModel()
        : KeyedTableModel({{QStringLiteral("Name"), true}, {QStringLiteral("Size"), true}, {QStringLiteral("Kind")}})
    {
    }

protected:
    // The id alone decides which row is which. A row with a known id and a new size is therefore
    // reported as a change, not as a removal and an insertion.
    QString keyOf(const FileRow &row) const override { return row.id; }

    QVariant cellData(const FileRow &row, int column, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        switch (column) {
        case 0:
            return row.name;
        case 1:
            return row.size;
        default:
            return QStringLiteral("file");
        }
    }
};

// The letters' rows of the list cases, named by their titles; each size is the letter's place
// in the alphabet.
QList<FileRow> fileRowsOf(const QString &letters)
{
    QList<FileRow> rows;
    // The size comes from the first letter of the id: "a" gives 0 and "c" gives 2. Ids have to
    // start with a lower-case letter, or the sizes leave that range.
    for (const ListRow &row : rowsOf(letters))
        rows.append({row.id, row.title, row.id.at(0).unicode() - u'a'});
    return rows;
}

QStringList column(const FileTableModel &model, int column)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.data(model.index(row, column)).toString());
    return result;
}

class KeyedTableModelCaseTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(KeyedTableModelCaseTest, FollowsTheRowsOfTheKeyedDiffAndChangesWholeRowsOnly)
{
    const ModelCase &modelCase = GetParam();
    FileTableModel model;
    // Attached while the model is still empty, so that the first filling is checked as well.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(fileRowsOf(modelCase.before));
    ModelSignals recorded(model);

    model.setRows(fileRowsOf(modelCase.after));

    // Read before take(), which hands over the recorded steps and leaves the record empty.
    const auto changedColumns = recorded.changedColumns();
    EXPECT_THAT(recorded.take(), ElementsAreArray(modelCase.steps));
    // 0 and 2 are the first and last of the three columns. Each() also accepts an empty list, so a
    // case without changed rows passes here.
    EXPECT_THAT(changedColumns, Each(Pair(0, 2)));
    EXPECT_EQ(column(model, 0), titlesOf(modelCase.after));
    EXPECT_EQ(model.rows(), fileRowsOf(modelCase.after));
    // Equal rows under equal keys must not send anything, although the list itself is a new one.
    model.setRows(fileRowsOf(modelCase.after));
    EXPECT_THAT(recorded.take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedTableModelCaseTest, ::testing::ValuesIn(kModelCases), caseName);

TEST(KeyedTableModelTest, OneChangedRowAmongAHundredThousandIsOneDataChangedOverItsRow)
{
    QList<FileRow> rows;
    rows.reserve(100000);
    for (int index = 0; index < 100000; ++index)
        rows.append({QString::number(index), QStringLiteral("file %1").arg(index), index});
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rows);
    ModelSignals recorded(model);

    // The id stays and the size goes from 67890 to 1, so one row differs among 100000 keys.
    rows[67890].size = 1;
    model.setRows(rows);

    const auto changedColumns = recorded.changedColumns();
    EXPECT_THAT(recorded.take(), ElementsAre(QStringLiteral("change 67890-67890")));
    // ElementsAre() asks for exactly one entry, so a signal per cell would fail here.
    EXPECT_THAT(changedColumns, ElementsAre(Pair(0, 2)));
    EXPECT_EQ(model.data(model.index(67890, 1)).toInt(), 1);
}

TEST(KeyedTableModelTest, TheHeaderShowsTheColumnTitles)
{
    FileTableModel model;
    model.setRows(fileRowsOf("ab"));
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kind"));
    // Column 3 is one past the last, and the model has to answer with an invalid value instead of
    // reading beyond its titles.
    EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
    // A cell has no children, and a table model says so by giving no columns below a valid parent.
    EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
}

TEST(KeyedTableModelTest, SortingMovesRowsWithTheirSelectionUnderOneLayoutChange)
{
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Names in one order, sizes in the other.
    model.setRows({{QStringLiteral("1"), QStringLiteral("b"), 30},
                   {QStringLiteral("2"), QStringLiteral("c"), 10},
                   {QStringLiteral("3"), QStringLiteral("a"), 20}});
    QItemSelectionModel selection(&model);
    // Row 1 is "c", the row that both sorts below have to carry along.
    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ModelSignals recorded(model);

    // The sizes 10, 20 and 30 belong to "c", "a" and "b", so "c" moves from row 1 to row 0.
    model.sort(1, Qt::AscendingOrder);
    EXPECT_THAT(recorded.take(), ElementsAre(QStringLiteral("layout")));
    EXPECT_EQ(column(model, 0), (QStringList{"c", "a", "b"}));
    // The selection holds persistent indexes. It still points at "c" because the model updates
    // them within the layout change; without that it would stay at row 1, now "a".
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows().first().data().toString(), QStringLiteral("c"));

    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(column(model, 0), (QStringList{"c", "b", "a"}));
    EXPECT_EQ(model.sortColumn(), 0);
    EXPECT_EQ(model.sortOrder(), Qt::DescendingOrder);

    // Already in that order, or a column the table does not sort by: nothing.
    recorded.take();
    model.sort(0, Qt::DescendingOrder);
    model.sort(2, Qt::AscendingOrder);
    EXPECT_THAT(recorded.take(), IsEmpty());
    EXPECT_EQ(model.sortColumn(), 0);
}

TEST(KeyedTableModelTest, APublicationIsShownInTheSortOrder)
{
    FileTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorting the empty model sets the order that later calls of setRows() have to keep.
    model.sort(1, Qt::AscendingOrder);
    model.setRows({{QStringLiteral("1"), QStringLiteral("one"), 30}, {QStringLiteral("2"), QStringLiteral("two"), 10}});
    EXPECT_EQ(column(model, 0), (QStringList{"two", "one"}));
    ModelSignals recorded(model);

    // "three" arrives between them; "two" grows past "one"; equal sizes keep the publication's order.
    model.setRows({{QStringLiteral("1"), QStringLiteral("one"), 30},
                   {QStringLiteral("2"), QStringLiteral("two"), 40},
                   {QStringLiteral("3"), QStringLiteral("three"), 30}});

    // "one" and "three" both have size 30 and stand in the order they were given; "two", now 40,
    // goes last.
    EXPECT_EQ(column(model, 0), (QStringList{"one", "three", "two"}));
    // From "two", "one": moving row 0 before 2 gives "one", "two"; inserting at 1 puts "three"
    // between them; "two" then reports its new size at row 2. Row numbers count from the state
    // after the step before.
    EXPECT_THAT(recorded.take(), ElementsAre(QStringLiteral("move 0-0 before 2"), QStringLiteral("insert 1-1"),
                                             QStringLiteral("change 2-2")));

    // Back to the publication's order with the next publication.
    model.sort(-1);
    // Dropping the sort column does not move the rows already shown.
    EXPECT_EQ(column(model, 0), (QStringList{"one", "three", "two"}));
    model.setRows({{QStringLiteral("1"), QStringLiteral("one"), 30},
                   {QStringLiteral("2"), QStringLiteral("two"), 40},
                   {QStringLiteral("3"), QStringLiteral("three"), 30}});
    EXPECT_EQ(column(model, 0), (QStringList{"one", "two", "three"}));
}

} // namespace
