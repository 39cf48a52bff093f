/*
 * Registers the activity tab in the states a person can meet it in: empty, offline, busy, paused
 * with errors, filtered to nothing and with a row's menu open. Each state is one line of a table,
 * and ActivitiesGalleryScene turns it into a live widget by filling its own fake services first
 * and building the real view on top of them. The menu has to wait until the scene is shown,
 * because its place depends on the finished layout.
 */
#include "Lumora/UI/MainWindow/Activities/ActivitiesView.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTable.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableStatusView.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "support/ActivityRowSamples.h"
#include "support/FakeNetworkPathSource.h"
#include "support/MainContentServices.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

namespace Gallery {

namespace {

using Lumora::UISynchroFileInstruction;
using Lumora::UISynchroFileStatus;
using LumoraTest::ActivityRowSample;

// The table of states below fills this by position, so a new or moved field has to be changed
// there as well. `name` is only a pointer, so it must be a string literal to outlive the copies.
struct ActivitiesGalleryState {
    const char *name;
    Lumora::UISynchroStatus::Case status;
    bool connected;
    qint64 errorCount;
    bool rows;
    bool thisComputerOnly;
    bool menuOpen;
};

// Every kind of row the table draws, dated from the services' clock.
QList<ActivityRowSample> everyRowKind(const QDateTime &now)
{
    const auto down = Lumora::UISynchroDirection::down;
    // Fields left out keep the sample's defaults. The order counts: the open menu belongs to the
    // row at index 2, so a row added above it would move the menu elsewhere.
    return {
        {.id = 1,
         .path = QStringLiteral("/Reports/Quarterly review.pdf"),
         .status = UISynchroFileStatus::syncing,
         .size = 7340032,
         .progress = 42,
         .date = now},
        {.id = 2,
         .path = QStringLiteral("/Photos/Harbour at dusk.jpg"),
         .direction = down,
         .status = UISynchroFileStatus::syncing,
         .size = 3145728,
         .date = now.addSecs(-20)},
        {.id = 3, .path = QStringLiteral("/Notes/Shopping.txt"), .size = 0, .date = now.addSecs(-30)},
        {.id = 4,
         .path = QStringLiteral("/Music/Old draft.mp3"),
         .newPath = QStringLiteral("/Music/Final mix.mp3"),
         .direction = down,
         .instruction = UISynchroFileInstruction::renamed,
         .size = 5242880,
         .date = now.addSecs(-600)},
        {.id = 5,
         .path = QStringLiteral("/Budget 2026.xlsx"),
         .status = UISynchroFileStatus::error,
         .instruction = UISynchroFileInstruction::put,
         .size = 48128,
         .date = now.addSecs(-3600)},
        {.id = 6,
         .path = QStringLiteral("/Archive/Letters"),
         .type = Lumora::UINodeType::directory,
         .direction = std::nullopt,
         .instruction = UISynchroFileInstruction::remove,
         .size = 0,
         .date = now.addSecs(-7200)},
    };
}

// The activity tab over its own fake services; the pane goes before the services it uses.
class ActivitiesGalleryScene : public QWidget {
public:
    explicit ActivitiesGalleryScene(const ActivitiesGalleryState &state)
    {
        if (state.rows) {
            QList<ActivityRowSample> rows = everyRowKind(m_services.clock->now());
            // Only downloads: this computer's activity is then empty.
            if (state.thisComputerOnly)
                rows.removeIf(
                    [](const ActivityRowSample &row) { return row.direction != Lumora::UISynchroDirection::down; });
            m_services.observers.nodes->nodes = LumoraTest::activityContexts(rows);
        }
        m_services.observers.state->state = Lumora::UISynchroState(state.errorCount, state.status, 5, true);
        auto network = std::make_shared<LumoraTest::FakeNetworkPathSource::State>();
        auto observer =
            std::make_unique<Lumora::NetworkObserver>(std::make_unique<LumoraTest::FakeNetworkPathSource>(network));
        // Called by hand to report the lost connection, before the view is built, so that the view
        // starts out offline. `network` is shared with the fake source, which is how its handler
        // can be reached from here.
        if (!state.connected && network->handler)
            network->handler(Lumora::NetworkPathStatus::unsatisfied);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Created after the fakes are filled, so that the first thing it reads is the state to
        // show.
        m_page = new Lumora::ActivitiesView(m_services.container(), std::move(observer), this);
        layout->addWidget(m_page);
        if (state.thisComputerOnly) {
            auto *picker = m_page->findChild<QComboBox *>(QStringLiteral("accessibilityActivityTypePicker"));
            // Emitted directly because QComboBox sends activated() only for a person's choice, not
            // when the index is set from code.
            Q_EMIT picker->activated(0);
        }
        // The first synchronised row, under the two in progress.
        if (state.menuOpen)
            m_menuRow = 2;
    }
    // Left to Qt, the page would be deleted by the base class as a child, and by then m_services,
    // a member, would already be gone.
    ~ActivitiesGalleryScene() override { delete m_page; }

protected:
    // Placed once the table is laid out at its size.
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The zero timer runs after the pending show has been handled. Setting the row back to -1
        // means that a later show opens no second menu.
        if (m_menuRow >= 0)
            QTimer::singleShot(0, this, [this] { showMenuOf(std::exchange(m_menuRow, -1)); });
    }

private:
    // A popup is not part of a grab: the menu is drawn as a child, under the row's button.
    void showMenuOf(int row)
    {
        auto *table = m_page->table();
        QMenu *menu = table->makeOptionsMenu(row);
        if (!menu)
            return;
        // Qt::Widget takes away the popup flag, which makes it an ordinary child, and the scene
        // now owns the menu.
        menu->setParent(this, Qt::Widget);
        const QRect cell =
            table->visualRect(table->activities()->index(row, Lumora::ActivitiesTableModel::statusColumn));
        const QRect button = Lumora::ActivitiesTableStatusView::optionButtonRect(cell);
        // visualRect() answers in the viewport's coordinates, while the menu is placed in the
        // scene's, hence the mapping.
        const QPoint anchor = table->viewport()->mapTo(this, button.bottomRight());
        menu->adjustSize();
        // Lines up the right edges: with the anchor at (880, 200) and a menu 180 wide it goes to
        // (700, 202). The width is right only after adjustSize().
        menu->move(anchor.x() - menu->width(), anchor.y() + 2);
        menu->show();
        menu->raise();
    }

    LumoraTest::MainContentServices m_services;
    Lumora::ActivitiesView *m_page = nullptr;
    int m_menuRow = -1;
};

} // namespace

void addActivitiesEntries(GalleryRegistry &registry)
{
    using Status = Lumora::UISynchroStatus;
    const ActivitiesGalleryState states[] = {
        {"empty", Status::idle, true, 0, false, false, false},
        {"offline", Status::running, false, 0, true, false, false},
        {"in-progress", Status::running, true, 0, true, false, false},
        {"paused-errors", Status::pauseAsked, true, 3, true, false, false},
        {"filtered-empty", Status::running, true, 0, true, true, false},
        {"menu-open", Status::idle, true, 0, true, false, true},
    };
    for (const ActivitiesGalleryState &state : states) {
        // The state is captured by copy because the array ends with this function while the
        // builder runs later. The shared services are ignored, as each scene brings its own.
        registry.add({QStringLiteral("activities"), QString::fromLatin1(state.name), QSize(900, 640),
                      [state](WidgetDemoServices &) { return new ActivitiesGalleryScene(state); }});
    }
}

} // namespace Gallery
