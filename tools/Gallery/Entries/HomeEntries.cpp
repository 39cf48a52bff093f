/*
 * Registers the home page in nine states, along with the web shortcuts card and the user and drive
 * avatar. The home states come from a table: each row is copied into a builder, which creates a
 * scene that feeds fake services from the row and then builds the view model and the page on top.
 * The scenes own their services, so every picture is independent of the others. Within a scene,
 * the fakes have to be filled before the model is created and the page destroyed before either.
 */
#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsView.h"
#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Content/UserAndDriveView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/FakeNetworkPathSource.h"
#include "support/MainContentServices.h"
#include "support/UsersTreeValues.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QVBoxLayout>

namespace Gallery {

namespace {

struct HomeGalleryState {
    // Points to a string literal, so copies of the row stay valid after the table is gone.
    const char *name;
    Lumora::UISynchroStatus::Case status;
    // False makes the scene report an unsatisfied network path before the page is built.
    bool connected;
    qint64 errorCount;
    bool welcome;
    // Decides two things together: whether the cache holds Ada's drive, and whether the state
    // names synchronisation 5 as the current one.
    bool hasSynchro;
};

// Ada's Family drive with its one synchronisation (id 5).
LumoraTest::FakeSynchroCache::Users homeGalleryTree()
{
    // The ids have to agree from level to level: user 1 owns account 10, which owns drive 40,
    // which holds synchronisation 5. The values are nested from the inside out, so the drive must
    // be complete before it is wrapped in its account and user.
    Lumora::User user = LumoraTest::makeUser(1);
    user.firstName = QStringLiteral("Ada");
    Lumora::Drive drive = LumoraTest::makeDrive(40, 10, 1);
    drive.name = QStringLiteral("Family");
    drive.color = Lumora::HexColor{0x2e, 0x9e, 0x6b};
    drive.synchros.set(5, LumoraTest::makeSynchro(5, 40));
    LumoraTest::FakeSynchroCache::Users users;
    users.set(1, LumoraTest::withAccounts(user, {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    return users;
}

// The home page over its own fake services and view model; the page goes first, then the model,
// then the services they both use.
class HomeGalleryScene : public QWidget {
public:
    explicit HomeGalleryScene(const HomeGalleryState &state)
    {
        // Left empty for "no-synchro", so the model finds no user, drive or synchronisation in the
        // cache.
        if (state.hasSynchro)
            m_services.cache->store(homeGalleryTree());
        // The replies are prepared before the model exists, so a request it sends while being
        // constructed already has its answer.
        m_services.engine->replyEmpty(Lumora::RequestNum::UTILITY_ACTIVATELOADINFO);
        m_services.engine->reply(Lumora::RequestNum::UTILITY_GET_APPSTATE,
                                 Lumora::UtilityGetAppStateResponse{state.welcome ? QStringLiteral("1") : QString()});
        // The current id is 5, matching homeGalleryTree(), or absent. An id without that tree in
        // the cache would point to nothing.
        m_services.observers.state->state = Lumora::UISynchroState(
            state.errorCount, state.status, state.hasSynchro ? std::optional(5) : std::nullopt, state.hasSynchro);
        m_model = std::make_unique<Lumora::MainViewModel>(m_services.container(), nullptr);
        auto network = std::make_shared<LumoraTest::FakeNetworkPathSource::State>();
        auto observer =
            std::make_unique<Lumora::NetworkObserver>(std::make_unique<LumoraTest::FakeNetworkPathSource>(network));
        // The handler is looked up only after the observer has been built around the shared state,
        // and it is checked because it may not be set. Calling it here means the page starts out
        // offline instead of changing after it is shown.
        if (!state.connected && network->handler)
            network->handler(Lumora::NetworkPathStatus::unsatisfied);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // The model is passed twice because it fills two separate parameters of the page.
        m_page = new Lumora::HomeView(*m_model, *m_model, std::move(observer), m_services.container(), this);
        layout->addWidget(m_page);
    }
    // As a child widget the page would otherwise be deleted in the QWidget destructor, which runs
    // after the members are gone, leaving it with a dead model and dead services. Deleting it here
    // also detaches it from its parent, so it is not deleted twice.
    ~HomeGalleryScene() override { delete m_page; }

private:
    // Declared before the model, which is built from its container and must be destroyed first.
    LumoraTest::MainContentServices m_services;
    std::unique_ptr<Lumora::MainViewModel> m_model;
    Lumora::HomeView *m_page = nullptr;
};

// The web shortcuts card alone, over services that live as long as it does.
class ShortcutsGalleryScene : public QWidget {
public:
    explicit ShortcutsGalleryScene(std::optional<Lumora::UIDrive> drive)
        : m_lookup(m_services.container().resolve<Lumora::LocalizedTextLookup>()), m_texts(*m_lookup)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_card =
            new Lumora::DriveWebShortcutsView(std::nullopt, std::move(drive), m_texts, m_services.container(), this);
        layout->addWidget(m_card);
    }
    // The card is deleted by hand for the same reason as the page in HomeGalleryScene: its
    // services and texts are members that go before the child widgets do.
    ~ShortcutsGalleryScene() override { delete m_card; }

private:
    LumoraTest::MainContentServices m_services;
    // Held here so that the lookup lives at least as long as the texts made from it.
    std::shared_ptr<const Lumora::LocalizedTextLookup> m_lookup;
    Lumora::LumoraLocalizable m_texts;
    Lumora::DriveWebShortcutsView *m_card = nullptr;
};

} // namespace

void addHomeEntries(GalleryRegistry &registry)
{
    using Status = Lumora::UISynchroStatus;
    // The columns are name, status, connected, error count, welcome and has-synchro. "offline" is
    // the "running" row with only the connection turned off, and "no-synchro" is "up-to-date"
    // without a synchronisation.
    const HomeGalleryState states[] = {
        {"loading", Status::pauseAsked, true, 0, false, true},
        {"up-to-date", Status::idle, true, 0, false, true},
        {"paused", Status::paused, true, 0, false, true},
        {"running", Status::running, true, 0, false, true},
        {"offline", Status::running, false, 0, false, true},
        {"up-to-date-errors", Status::idle, true, 3, false, true},
        {"up-to-date-welcome", Status::idle, true, 0, true, true},
        {"paused-errors-welcome", Status::paused, true, 1, true, true},
        {"no-synchro", Status::idle, true, 0, false, false},
    };
    for (const HomeGalleryState &state : states) {
        // The row is captured by value, because the table is a local array that is gone once this
        // function returns.
        registry.add({QStringLiteral("home"), QString::fromLatin1(state.name), QSize(900, 640),
                      [state](WidgetDemoServices &) { return new HomeGalleryScene(state); }});
    }
    registry.add({QStringLiteral("drive-web-shortcuts"), QStringLiteral("no-drive"), QSize(260, 420),
                  [](WidgetDemoServices &) { return new ShortcutsGalleryScene(std::nullopt); }});
    registry.add(
        {QStringLiteral("drive-web-shortcuts"), QStringLiteral("long-name"), QSize(260, 420), [](WidgetDemoServices &) {
             return new ShortcutsGalleryScene(
                 Lumora::UIDrive(40, 42, QStringLiteral("The shared drive of the whole extended family and friends"),
                                 false, Lumora::UIHexColor{0xd9, 0x4f, 0x2b}));
         }});
    registry.add(
        {QStringLiteral("user-and-drive"), QStringLiteral("no-avatar"), QSize(52, 52),
         [](WidgetDemoServices &) { return new Lumora::UserAndDriveView(std::nullopt, std::nullopt, nullptr); }});
    registry.add(
        {QStringLiteral("user-and-drive"), QStringLiteral("avatar-coloured"), QSize(52, 52), [](WidgetDemoServices &) {
             QImage avatar(64, 48, QImage::Format_ARGB32);
             // A new QImage has undefined pixels, so it is filled before use. At 64 by 48 it is
             // not square, unlike the 52 by 52 picture it is shown in.
             avatar.fill(QColor(0xf2, 0xb1, 0x34));
             return new Lumora::UserAndDriveView(avatar, QColor(0, 128, 255), nullptr);
         }});
}

} // namespace Gallery
