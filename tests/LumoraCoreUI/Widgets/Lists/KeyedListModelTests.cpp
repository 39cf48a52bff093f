#include "LumoraCoreUI/Widgets/Lists/KeyedListModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

struct ListRow {
    QString id;
    QString title;
    bool operator==(const ListRow &) const = default;
};

class ListRowModel : public KeyedListModel<ListRow, QString> {
public:
    using KeyedListModel::KeyedListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        if (role == Qt::DisplayRole)
            return row(index.row()).title;
        return {};
    }

protected:
    QString keyOf(const ListRow &row) const override { return row.id; }
};

// "a" is the row with id "a" titled "a"; "A" the same row titled "A" (a changed row).
QList<ListRow> rowsOf(const QString &letters)
{
    QList<ListRow> rows;
    for (const QChar letter : letters)
        rows.append({QString(letter.toLower()), QString(letter)});
    return rows;
}

// Every signal a model can send about its rows, written down in order.
class ModelSignals {
public:
    explicit ModelSignals(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) { record("remove", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) { record("insert", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, &m_context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                             record("move", first, last, destination);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                             record("change", topLeft.row(), bottomRight.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &m_context,
                         [this] { m_steps.append(QStringLiteral("reset")); });
        QObject::connect(&model, &QAbstractItemModel::layoutAboutToBeChanged, &m_context,
                         [this] { m_steps.append(QStringLiteral("layout")); });
        QObject::connect(&model, &QAbstractItemModel::columnsAboutToBeInserted, &m_context,
                         [this] { m_steps.append(QStringLiteral("columns")); });
        QObject::connect(&model, &QAbstractItemModel::columnsAboutToBeRemoved, &m_context,
                         [this] { m_steps.append(QStringLiteral("columns")); });
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged, &m_context,
                         [this] { m_steps.append(QStringLiteral("header")); });
    }

    QStringList take() { return std::exchange(m_steps, {}); }

private:
    void record(const char *what, int first, int last, std::optional<int> destination = std::nullopt)
    {
        QString step = QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
        if (destination)
            step += QStringLiteral(" before %1").arg(*destination);
        m_steps.append(step);
    }

    QObject m_context;
    QStringList m_steps;
};

QStringList titles(const ListRowModel &model)
{
    QStringList result;
    for (int index = 0; index < model.rowCount(); ++index)
        result.append(model.data(model.index(index), Qt::DisplayRole).toString());
    return result;
}

QStringList titlesOf(const QString &letters)
{
    QStringList result;
    for (const QChar letter : letters)
        result.append(QString(letter));
    return result;
}

struct ModelCase {
    const char *name;
    QString before;
    QString after;
    std::vector<QString> steps;
};

void PrintTo(const ModelCase &modelCase, std::ostream *out)
{
    *out << modelCase.before.toStdString() << " -> " << modelCase.after.toStdString();
}

const ModelCase kModelCases[] = {
    {"EmptyToRows", "", "abc", {"insert 0-2"}},
    {"RowsToEmpty", "abc", "", {"remove 0-2"}},
    {"Insert", "ace", "abcde", {"insert 1-1", "insert 3-3"}},
    {"Remove", "abcde", "ace", {"remove 3-3", "remove 1-1"}},
    {"MoveToFront", "abcde", "eabcd", {"move 4-4 before 0"}},
    {"MoveToEnd", "abcde", "bcdea", {"move 0-0 before 5"}},
    {"MoveBlock", "abcdef", "cdefab", {"move 0-1 before 6"}},
    {"Change", "abcd", "aBCd", {"change 1-2"}},
    {"Reverse", "abc", "cba", {"move 1-1 before 3", "move 0-0 before 3"}},
    {"Everything",
     "abcdefg",
     "xgBdyea",
     {"remove 5-5", "remove 2-2", "move 4-4 before 0", "move 1-1 before 5", "insert 0-0", "insert 4-4", "change 2-2"}},
    {"RepeatedIds", "aab", "Aba", {"move 1-1 before 3", "change 0-0"}},
};

class KeyedListModelTableTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(KeyedListModelTableTest, AnnouncesEachStepAndNeverResets)
{
    const ModelCase &modelCase = GetParam();
    ListRowModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rowsOf(modelCase.before));
    ModelSignals recorded(model);

    model.setRows(rowsOf(modelCase.after));

    EXPECT_THAT(recorded.take(), ElementsAreArray(modelCase.steps));
    EXPECT_EQ(titles(model), titlesOf(modelCase.after));
    EXPECT_EQ(model.rows(), rowsOf(modelCase.after));

    // The same list again says nothing.
    model.setRows(rowsOf(modelCase.after));
    EXPECT_THAT(recorded.take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedListModelTableTest, ::testing::ValuesIn(kModelCases),
                         [](const ::testing::TestParamInfo<ModelCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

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
    selection.select(model.index(1), QItemSelectionModel::Select);
    const QPersistentModelIndex moved(model.index(4));
    const QPersistentModelIndex removed(model.index(2));

    // "e" to the front, "c" removed, "x" inserted, "b" changed.
    model.setRows(rowsOf("eaBdx"));

    EXPECT_TRUE(moved.isValid());
    EXPECT_EQ(moved.row(), 0);
    EXPECT_FALSE(removed.isValid());
    const QModelIndexList selected = selection.selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 2);
    EXPECT_EQ(selected.first().data().toString(), QStringLiteral("B"));
}

// Titles that differ only in case show the same here.
class CaseBlindModel : public ListRowModel {
protected:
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
    EXPECT_EQ(model.row(1).title, QStringLiteral("B"));
}

TEST(KeyedListModelTest, FindsRowsByKey)
{
    ListRowModel model;
    model.setRows(rowsOf("abca"));
    EXPECT_EQ(model.indexOf(QStringLiteral("a")), 0);
    EXPECT_EQ(model.indexOf(QStringLiteral("c")), 2);
    EXPECT_EQ(model.indexOf(QStringLiteral("z")), -1);
    EXPECT_EQ(model.row(1).id, QStringLiteral("b"));

    model.setRows(rowsOf("cb"));
    EXPECT_EQ(model.indexOf(QStringLiteral("c")), 0);
    EXPECT_EQ(model.indexOf(QStringLiteral("a")), -1);
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
}

TEST(KeyedListModelTest, LooksUpKeysWhileTheRowsAreBeingAnnounced)
{
    // A view that looks its row up when told about it sees the rows as the step left them.
    ListRowModel model;
    model.setRows(rowsOf("ab"));
    EXPECT_EQ(model.indexOf(QStringLiteral("b")), 1);
    QList<int> found;
    QObject context;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context,
                     [&] { found.append(model.indexOf(QStringLiteral("c"))); });
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, &context,
                     [&] { found.append(model.indexOf(QStringLiteral("b"))); });

    model.setRows(rowsOf("bac"));

    EXPECT_THAT(found, ElementsAre(0, 2));
}

} // namespace
