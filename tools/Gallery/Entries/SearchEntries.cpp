/*
 * Registers the gallery pictures of the search: the whole sheet in seven states, the search bar
 * and single result rows. The bar and the rows are plain widgets over fixed values. The sheet is a
 * scene with services, a model and a clock of its own: it scripts the engine's answers first and
 * types afterwards, so the text passes through the bar, the model and the engine before the
 * picture is taken. Waiting states come from a request held at a gate, which the scene keeps until
 * it ends.
 */
#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QEnterEvent>
#include <QListView>
#include <QVBoxLayout>

namespace Gallery {

namespace {

const LumoraTest::EnglishTexts &searchGalleryTexts()
{
    // Built at the first call and kept until the program ends, so a widget that holds on to these
    // texts can be destroyed at any time before that.
    static LumoraTest::EnglishTexts english;
    return english;
}

Lumora::UISearchResponse searchGalleryResult(const QString &path, qint64 size, bool availableLocally, bool hydrated)
{
    // The name is the last part of the path: "Documents/Reports/q1.pdf" gives "q1.pdf", and a path
    // without a slash is its own name.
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
        // No pointer is over the row, so the enter event is sent by hand. The event is delivered
        // within the call, which is why it can live on the stack.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(row, &enter);
    }
    return host;
}

// Both waiting states end with an unanswered request: firstSearch has no earlier hits, laterSearch
// has those of a previous text. In prompt nothing is typed at all.
enum class SearchSheetGalleryState { prompt, firstSearch, laterSearch, results, noResults, error, nextPageLoading };

Lumora::SearchResponse searchSheetGalleryHit(const QString &id, const QString &path, bool availableLocally,
                                             bool hydrated, LMC::NodeType type = LMC::NodeType::File)
{
    Lumora::SearchResponse item;
    item.id = id;
    item.name = path.section(QLatin1Char('/'), -1);
    item.type = type;
    item.path = path;
    item.modifiedTime = 1772616600;
    // The id also spreads the sizes, so the rows differ: id "1" gives 2473000 and id "6" gives
    // 2838000. An id that is not a number would count as 0.
    item.size = type == LMC::NodeType::Directory ? 0 : 2400000 + id.toLongLong() * 73000;
    item.isAvailableLocally = availableLocally;
    item.isHydrated = hydrated;
    return item;
}

QList<Lumora::SearchResponse> searchSheetGalleryHits()
{
    using NodeType = LMC::NodeType;
    // The files cover three cases: available and hydrated, available only, and neither. The last
    // part of each path contains "report" in some case, so the hits suit both texts typed by the
    // scene.
    return {searchSheetGalleryHit(QStringLiteral("1"), QStringLiteral("Documents/Reports/Quarterly report Q1.pdf"),
                                  true, true),
            searchSheetGalleryHit(QStringLiteral("2"), QStringLiteral("Documents/Reports"), true, false,
                                  NodeType::Directory),
            searchSheetGalleryHit(QStringLiteral("3"), QStringLiteral("Shared/Board/Annual report 2025.docx"), false,
                                  false),
            searchSheetGalleryHit(QStringLiteral("4"), QStringLiteral("Archive/report-draft.txt"), true, false),
            searchSheetGalleryHit(QStringLiteral("5"), QStringLiteral("Photos/Reports wall.jpg"), true, true),
            searchSheetGalleryHit(QStringLiteral("6"), QStringLiteral("Budget/Report figures.xlsx"), false, false)};
}

// A search sheet driven by its real model over the scripted engine into one state. Requests it
// holds are let go before it goes, so no search is left waiting when the gallery ends.
class SearchSheetGalleryScene final : public QWidget {
public:
    explicit SearchSheetGalleryScene(SearchSheetGalleryState state)
    {
        using State = SearchSheetGalleryState;
        // The 7 here is the 7 given to the model below; change both together.
        m_services.observers.state->state = Lumora::UISynchroState(0, Lumora::UISynchroStatus::running, 7, true);
        m_model = new Lumora::SearchViewModel(7, 1003, QUrl::fromLocalFile(QStringLiteral("/srv/Drive")),
                                              m_services.container(), this);
        m_view = new Lumora::SearchSheetView(*m_model, searchGalleryTexts().texts, m_services.clock, this);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);

        auto &engine = *m_services.engine;
        const auto num = Lumora::RequestNum::DRIVE_SEARCH;
        // An earlier search is answered in full before the gate is set. With the gate set first,
        // this search would be the one held and no old hits would be there.
        if (state == State::laterSearch) {
            engine.reply(num, Lumora::SearchInfoList{searchSheetGalleryHits(), false, QString()});
            type(QStringLiteral("repo"));
        }
        // Set before "report" is typed, because the gate catches the next request and not one
        // already sent.
        if (state == State::firstSearch || state == State::laterSearch)
            m_gates.append(engine.holdNext(num));
        if (state == State::noResults)
            engine.reply(num, Lumora::SearchInfoList{{}, false, QString()});
        else if (state == State::error)
            engine.refuse(num, LMC::ExitCode::SystemError);
        else
            // Only the paging picture says more follow: elsewhere the list, all in view, would
            // load the next page at once.
            engine.reply(num, Lumora::SearchInfoList{searchSheetGalleryHits(), state == State::nextPageLoading,
                                                     QStringLiteral("next")});
        if (state != State::prompt)
            type(QStringLiteral("report"));
        // Rows count from 0, so this is the second one. It can be chosen only now, since typing
        // has drained the events and the hits are in the model.
        if (state == State::results)
            m_view->resultList()->setCurrentIndex(m_view->resultsModel()->index(1));
        if (state == State::nextPageLoading) {
            // The gate comes after the first page has arrived and before the next is asked for.
            // Set earlier, it would hold the first page and leave the list empty.
            m_gates.append(engine.holdNext(num));
            m_model->loadNextPage();
            Platform::VirtualClock::drainEvents();
        }
    }

    ~SearchSheetGalleryScene() override
    {
        // Runs in the destructor body, while the services, the model and the view all still exist,
        // so whatever the released requests set off finds its objects. The drain then delivers it
        // before they are taken down.
        for (const Platform::OneShot<> &gate : m_gates)
            gate.resolve();
        Platform::VirtualClock::drainEvents();
    }

private:
    void type(const QString &text)
    {
        m_view->searchBar()->setSearchText(text);
        // Moves the virtual clock over the model's throttle interval, so the search starts without
        // real waiting. The drain then delivers a scripted answer before the next step; a held
        // request stays open.
        m_services.clock->advance(Lumora::SearchViewModel::throttleInterval);
        Platform::VirtualClock::drainEvents();
    }

    LumoraTest::MainContentServices m_services;
    Lumora::SearchViewModel *m_model;
    Lumora::SearchSheetView *m_view;
    QList<Platform::OneShot<>> m_gates;
};

} // namespace

void addSearchEntries(GalleryRegistry &registry)
{
    using State = SearchSheetGalleryState;
    const struct {
        const char *name;
        State state;
    } sheetStates[] = {
        {"prompt", State::prompt},
        {"first-search", State::firstSearch},
        {"later-search", State::laterSearch},
        {"results", State::results},
        {"no-results", State::noResults},
        {"error", State::error},
        {"next-page-loading", State::nextPageLoading},
    };
    for (const auto &entry : sheetStates) {
        // The factory takes a copy of the state, since the table it comes from ends with this
        // function.
        const State state = entry.state;
        registry.add({QStringLiteral("search-sheet"), QString::fromLatin1(entry.name), QSize(600, 368),
                      [state](WidgetDemoServices &) { return new SearchSheetGalleryScene(state); }});
    }
    registry.add({QStringLiteral("search-bar"), QStringLiteral("empty"), QSize(480, 80),
                  [](WidgetDemoServices &) { return new Lumora::SearchBarView(searchGalleryTexts().texts); }});
    registry.add({QStringLiteral("search-bar"), QStringLiteral("typed"), QSize(480, 80), [](WidgetDemoServices &) {
                      auto *bar = new Lumora::SearchBarView(searchGalleryTexts().texts);
                      bar->setSearchText(QStringLiteral("quarterly report"));
                      return bar;
                  }});
    // An empty optional for `paused` would differ from false; the three rows pass only true or
    // false. Of the three, this one alone is hovered.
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
