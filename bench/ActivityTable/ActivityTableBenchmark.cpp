// The activity table with a hundred thousand rows: a refresh (order, diff and row signals) with
// the usual change (one row moved on, one new row), and painting one viewport of the table,
// which must stay within a frame whatever the number of rows.
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/QtTranslationCatalogue.h"
#include "LumoraResources/Symbols/SettingsLinkHosts.h"
#include "Platform/Async/Clock.h"
#include "Platform/Paths/FileUrl.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Lumora;

constexpr int kRows = 100000;

QList<UISynchroNodeContext> contexts(int rows, int newest)
{
    const QDateTime start(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
    UIDrive drive(40, 3040, QStringLiteral("Family"), false, std::nullopt);
    UISynchro synchro(5, 40, QUrl::fromLocalFile(QStringLiteral("/home/ada/Family")), std::nullopt, false, false);
    QList<UISynchroNodeContext> result;
    result.reserve(rows);
    for (int index = 0; index < rows; ++index) {
        const int id = newest - index;
        // Derived from the id, so a refresh that moves on by one row changes only that row.
        const bool syncing = id % 50 == 0;
        UISynchroNode node(
            id, QStringLiteral("node-%1").arg(id), UINodeType::file,
            Platform::FileUrl::fromPath(QStringLiteral("/Folder %1/file %2.pdf").arg(id % 97).arg(id)), std::nullopt,
            UISynchroDirection::up, syncing ? UISynchroFileStatus::syncing : UISynchroFileStatus::done,
            UISynchroFileInstruction::update, 1000 + id, syncing ? id % 100 : -1, start.addSecs(id - kRows));
        result.append(UISynchroNodeContext({}, {}, drive, synchro, std::move(node)));
    }
    return result;
}

struct BenchServices {
    BenchServices()
    {
        // The built-in English texts, their settings in a folder of their own.
        auto lookup = std::make_shared<LocalizedTextLookup>(
            std::make_shared<QtTranslationCatalogue>(),
            std::make_shared<SettingsLinkHosts>(std::make_shared<Platform::UserDefaultsSettings>(
                std::make_shared<Platform::UserDefaults>(folder.filePath(QStringLiteral("Lumora.conf"))))));
        container.store(
            QuorvantixDI::Factory::of<LocalizedTextLookup>([lookup](const auto &, auto &) { return lookup; }));
        container.store(
            QuorvantixDI::Factory::of<Platform::Clock>([](const auto &, auto &) { return Platform::systemClock(); }));
    }
    QTemporaryDir folder;
    QuorvantixDI::SimpleResolver container;
};

void refreshAndOrder(benchmark::State &state)
{
    BenchServices services;
    ActivitiesTable table(services.container, nullptr);
    const auto before = contexts(kRows, kRows);
    const auto after = contexts(kRows, kRows + 1);
    table.setContexts(before);
    bool next = true;
    for (auto _ : state) {
        table.setContexts(next ? after : before);
        next = !next;
    }
}
BENCHMARK(refreshAndOrder)->Unit(benchmark::kMillisecond);

void paintViewport(benchmark::State &state)
{
    BenchServices services;
    ActivitiesTable table(services.container, nullptr);
    table.resize(900, 600);
    table.setContexts(contexts(kRows, kRows));
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum() / 2);
    QPixmap frame(table.viewport()->size());
    for (auto _ : state) {
        table.viewport()->render(&frame);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(paintViewport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
