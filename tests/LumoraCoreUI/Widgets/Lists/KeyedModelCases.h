/*
 * Supplies rows, a signal recorder and a table of list transitions for tests of keyed models and
 * keyed widgets. A transition is written as two strings of letters, which the helpers expand into
 * rows or titles. The recorder turns each signal into a short text, so a whole update can be
 * compared with the expected steps as one list. Those steps apply one after another, each counted
 * in the list that the previous step left.
 */
#pragma once

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <utility>
#include <vector>

// What the keyed list and table models are both tested with: rows named by letters, a recorder
// of every signal a model sends about its rows, and the transitions between two lists.
namespace KeyedModelTesting {

// Equality covers both fields, so two rows with the same id and different titles are unequal: the
// same row, but changed.
struct ListRow {
    QString id;
    QString title;
    bool operator==(const ListRow &) const = default;
};

// "a" is the row with id "a" titled "a"; "A" the same row titled "A" (a changed row).
inline QList<ListRow> rowsOf(const QString &letters)
{
    QList<ListRow> rows;
    for (const QChar letter : letters)
        rows.append({QString(letter.toLower()), QString(letter)});
    return rows;
}

// Keeps the case of each letter, because the title, unlike the id, shows whether a row was
// changed.
inline QStringList titlesOf(const QString &letters)
{
    QStringList result;
    for (const QChar letter : letters)
        result.append(QString(letter));
    return result;
}

// Every signal a model can send about its rows, written down in order; a dataChanged also notes
// the columns it spans.
class ModelSignals {
public:
    // Listens to the "about to" signals where Qt has them, so positions are those before the step
    // is applied. The connections hang on m_context and end with the recorder, which matters
    // because the handlers capture this.
    explicit ModelSignals(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) { record("remove", first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) { record("insert", first, last); });
        // The destination is counted before the move: moving the first of five rows to the end is
        // "move 0-0 before 5".
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, &m_context,
                         [this](const QModelIndex &, int first, int last, const QModelIndex &, int destination) {
                             record("move", first, last, destination);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                             record("change", topLeft.row(), bottomRight.row());
                             m_changedColumns.emplace_back(topLeft.column(), bottomRight.column());
                         });
        // Resets, layout changes and column or header signals are noted by a bare word. No
        // expected list below has one, so an update that falls back on them fails.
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

    // Hands over the steps so far and starts again from nothing, columns included, so read
    // changedColumns() before calling this.
    QStringList take()
    {
        m_changedColumns.clear();
        return std::exchange(m_steps, {});
    }
    // The first and last column of each dataChanged since the last take().
    const std::vector<std::pair<int, int>> &changedColumns() const { return m_changedColumns; }

private:
    // Writes "remove 2-2", or "move 4-4 before 0" when there is a destination; both row numbers
    // are inclusive.
    void record(const char *what, int first, int last, std::optional<int> destination = std::nullopt)
    {
        QString step = QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last);
        if (destination)
            step += QStringLiteral(" before %1").arg(*destination);
        m_steps.append(step);
    }

    // Receiver for the connections. As a QObject it cannot be copied, so neither can the recorder
    // whose address they hold.
    QObject m_context;
    QStringList m_steps;
    std::vector<std::pair<int, int>> m_changedColumns;
};

// One transition: the list before, the list after and the steps expected between them, in order.
struct ModelCase {
    const char *name;
    QString before;
    QString after;
    std::vector<QString> steps;
};

// Found by GoogleTest through the namespace of ModelCase, so a failing case prints as "abc ->
// cba".
inline void PrintTo(const ModelCase &modelCase, std::ostream *out)
{
    *out << modelCase.before.toStdString() << " -> " << modelCase.after.toStdString();
}

// Removals run from the back, so earlier positions stay valid; then come moves, insertions from
// the front, and changes. "Everything" goes abcdefg, abcdeg, abdeg, gabde, gbdea, xgbdea, xgbdyea,
// and then "b" becomes "B". "Reverse" goes abc, acb, cba. With repeated ids, occurrences are
// paired in order: in "aab" the second "a" moves behind "b", and the first becomes "A".
inline const ModelCase kModelCases[] = {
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

// Becomes part of the test's name, so each case name must be unique and made of letters, digits or
// underscores.
inline std::string caseName(const ::testing::TestParamInfo<ModelCase> &caseInfo)
{
    return caseInfo.param.name;
}

} // namespace KeyedModelTesting
