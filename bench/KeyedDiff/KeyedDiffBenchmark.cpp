// A list model gets a whole new list each time the mirror publishes; the diff that turns it into
// row signals runs on the GUI thread. Ten thousand rows (a long activity or error list) with the
// usual update (one changed row), one moved row, and the worst order (everything reversed).
#include "LumoraCoreUI/Widgets/Lists/KeyedListModel.h"
#include "Platform/Collections/KeyedDiff.h"

#include <QList>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kRows = 10000;

struct BenchRow {
    QString id;
    QString title;
    qint64 size = 0;
    bool operator==(const BenchRow &) const = default;
};

QString idOf(const BenchRow &row)
{
    return row.id;
}

QList<BenchRow> rows()
{
    QList<BenchRow> result;
    result.reserve(kRows);
    for (int index = 0; index < kRows; ++index)
        result.append(
            {QStringLiteral("8d3f2c1a-%1").arg(index), QStringLiteral("Document %1.pdf").arg(index), 1000 + index});
    return result;
}

void runDiff(benchmark::State &state, const QList<BenchRow> &before, const QList<BenchRow> &after)
{
    for (auto _ : state) {
        auto script = Platform::keyedDiff(before, after, idOf);
        benchmark::DoNotOptimize(script);
    }
}

void oneChangedRow(benchmark::State &state)
{
    const auto before = rows();
    auto after = before;
    after[kRows / 2].size += 1;
    runDiff(state, before, after);
}
BENCHMARK(oneChangedRow)->Unit(benchmark::kMillisecond);

void oneMovedRow(benchmark::State &state)
{
    const auto before = rows();
    auto after = before;
    std::rotate(after.begin(), after.end() - 1, after.end());
    runDiff(state, before, after);
}
BENCHMARK(oneMovedRow)->Unit(benchmark::kMillisecond);

void fullReverse(benchmark::State &state)
{
    const auto before = rows();
    auto after = before;
    std::reverse(after.begin(), after.end());
    runDiff(state, before, after);
}
BENCHMARK(fullReverse)->Unit(benchmark::kMillisecond);

class BenchModel : public Lumora::KeyedListModel<BenchRow, QString> {
public:
    QVariant data(const QModelIndex &, int) const override { return {}; }

protected:
    QString keyOf(const BenchRow &row) const override { return row.id; }
};

// The whole publish as a model sees it: diff, storage and the one dataChanged.
void modelWithOneChangedRow(benchmark::State &state)
{
    const auto before = rows();
    auto after = before;
    after[kRows / 2].size += 1;
    BenchModel model;
    model.setRows(before);
    bool changed = false;
    for (auto _ : state) {
        model.setRows(changed ? before : after);
        changed = !changed;
    }
}
BENCHMARK(modelWithOneChangedRow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
