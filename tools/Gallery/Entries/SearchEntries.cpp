#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"
#include "support/EnglishTexts.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QEnterEvent>
#include <QVBoxLayout>

namespace Gallery {

namespace {

const LumoraTest::EnglishTexts &searchGalleryTexts()
{
    static LumoraTest::EnglishTexts english;
    return english;
}

Lumora::UISearchResponse searchGalleryResult(const QString &path, qint64 size, bool availableLocally, bool hydrated)
{
    return Lumora::UISearchResponse(QStringLiteral("1"), path.section(QLatin1Char('/'), -1), Lumora::UINodeType::file,
                                    path, QDateTime(QDate(2026, 3, 4), QTime(9, 30)), size, availableLocally, hydrated);
}

// A row over a plain backing, hovered when asked, so that the hover colour shows.
QWidget *searchGalleryRow(WidgetDemoServices &services, const Lumora::UISearchResponse &file, bool opensLocally,
                          std::optional<bool> paused, bool hovered)
{
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    auto *row =
        new Lumora::SearchResultRowView(file, opensLocally, paused, searchGalleryTexts().texts, services.appearance);
    layout->addWidget(row);
    layout->addStretch(1);
    if (hovered) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(row, &enter);
    }
    return host;
}

} // namespace

void addSearchEntries(GalleryRegistry &registry)
{
    registry.add({QStringLiteral("search-bar"), QStringLiteral("empty"), QSize(480, 80),
                  [](WidgetDemoServices &) { return new Lumora::SearchBarView(searchGalleryTexts().texts); }});
    registry.add({QStringLiteral("search-bar"), QStringLiteral("typed"), QSize(480, 80), [](WidgetDemoServices &) {
                      auto *bar = new Lumora::SearchBarView(searchGalleryTexts().texts);
                      bar->setSearchText(QStringLiteral("quarterly report"));
                      return bar;
                  }});
    registry.add({QStringLiteral("search-result-row"), QStringLiteral("local"), QSize(480, 72),
                  [](WidgetDemoServices &services) {
                      return searchGalleryRow(
                          services,
                          searchGalleryResult(QStringLiteral("Documents/Reports/q1.pdf"), 2400000, true, true), true,
                          false, true);
                  }});
    registry.add({QStringLiteral("search-result-row"), QStringLiteral("browser"), QSize(480, 72),
                  [](WidgetDemoServices &services) {
                      return searchGalleryRow(services,
                                              searchGalleryResult(QStringLiteral("Photos/beach.jpg"), 0, false, false),
                                              false, false, false);
                  }});
    registry.add({QStringLiteral("search-result-row"), QStringLiteral("paused"), QSize(480, 72),
                  [](WidgetDemoServices &services) {
                      return searchGalleryRow(services,
                                              searchGalleryResult(QStringLiteral("Notes/todo.txt"), 1200, true, false),
                                              false, true, false);
                  }});
}

} // namespace Gallery
