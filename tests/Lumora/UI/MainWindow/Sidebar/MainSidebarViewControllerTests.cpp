#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"
#include "Lumora/UI/MainWindow/Sidebar/SidebarHeaderView.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace MainSidebarViewControllerTests {

// One drive, one synchronisation, selected.
struct SidebarWidgetWorld {
    SidebarWidgetWorld()
    {
        const LumoraTest::FakeSynchroCache::Users users = LumoraTest::familyDriveUsers();
        world.cache->store(users);
        const SynchroContext context = UsersObservation::allSynchros(users).first();
        current.send(UISynchroContext(context, world.english.texts));
        sidebar = std::make_unique<MainSidebarViewController>(
            MainSidebarModel::Selection{current.publisher(),
                                        [this](const UISynchro &synchro) { picked << synchro.dbId; }},
            world.reporting.container);
        sidebar->resize(260, 500);
        sidebar->show();
        TestSupport::drainEvents();
    }

    LumoraTest::MainFrameWorld world;
    Platform::CurrentValueSubject<std::optional<UISynchroContext>> current{std::nullopt};
    QList<qint64> picked;
    std::unique_ptr<MainSidebarViewController> sidebar;
};

} // namespace MainSidebarViewControllerTests

using namespace MainSidebarViewControllerTests;

TEST(MainSidebarViewControllerTest, ArrowsMoveTheSelectionAndTheRouterAndReturnOpensTheFolder)
{
    SidebarWidgetWorld w;
    auto *outline = w.sidebar->findChild<ClickableOutlineView *>(QStringLiteral("outlineView"));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->model()->rowCount(), 4);
    EXPECT_EQ(outline->selectionModel()->selectedRows().value(0).row(), 0);

    outline->setFocus();
    QTest::keyClick(outline, Qt::Key_Down);
    TestSupport::drainEvents();
    EXPECT_EQ(outline->selectionModel()->selectedRows().value(0).row(), 1);
    EXPECT_EQ(w.world.router->currentPath().mainTab, MainViewTab::activities);

    outline->setCurrentIndex(outline->model()->index(3, 0));
    QTest::keyClick(outline, Qt::Key_Return);
    ASSERT_EQ(w.world.opener->opened.size(), 1);
    EXPECT_TRUE(w.world.opener->opened.at(0).isLocalFile());
}

TEST(MainSidebarViewControllerTest, TheSelectorListsTheSynchronisationsAndSendsAPick)
{
    SidebarWidgetWorld w;
    auto *selector = w.sidebar->findChild<QComboBox *>(QStringLiteral("SynchroSelectorView"));
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->count(), 1);
    EXPECT_EQ(selector->itemText(0), QStringLiteral("Family"));
    EXPECT_EQ(selector->currentIndex(), 0);

    Q_EMIT selector->activated(0);
    EXPECT_EQ(w.picked, QList<qint64>{5});
}

TEST(SidebarHeaderView, NamesTheApplicationWhateverTheProgramIsCalled)
{
    ASSERT_NE(QGuiApplication::applicationDisplayName(), Lumora::Constants::appName()) << "a test program";
    SidebarHeaderView header;
    auto *name = header.findChild<QLabel *>(QStringLiteral("appName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), Lumora::Constants::appName());
}
