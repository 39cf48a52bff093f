/*
 * Resolves services from a dependency container filled the way start-up fills it, and checks which
 * types come out, in what order and with which starting values. The fixture's constructor does the
 * registrations, and each test then asks that one container for services or compares the
 * assembly's records with a written-out list. Checks on concrete types go through dynamic casts,
 * since the container hands out interfaces. The login tests read the configuration built from the
 * settings, once through the resolved login service and once straight from the assembly.
 */
#include "Lumora/DriveTargetAssembly.h"
#include "Lumora/Engine/EngineLauncher.h"
#include "Lumora/Observers/SettingsObserving.h"
#include "Lumora/Observers/SynchroErrorsObserving.h"
#include "Lumora/Observers/UISynchroNodesObserving.h"
#include "Lumora/Observers/UISynchroStateObserving.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/ConflictResolutions.h"
#include "Lumora/Services/SynchroActions.h"
#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesRequesting.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenting.h"
#include "Platform/Clipboard/SystemClipboard.h"
#include "Platform/Settings/SettingsKeys.h"
#include "Platform/Workspace/FreedesktopFileManagerRevealer.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "support/LogCapture.h"
#include "support/TemporarySettings.h"

#include <gtest/gtest.h>

namespace {

using Lumora::DriveTargetAssembly;
using Lumora::TargetAssembly;

// The container as start-up fills it, on a settings file of its own and a recording log; the
// engine's connection is not started.
struct DriveAssemblyFixture : testing::Test {
    DriveAssemblyFixture()
    {
        // The assembly lives only as long as this constructor, while the tests resolve later, so a
        // factory must not count on the assembly object still being there.
        DriveTargetAssembly assembly(container);
        Lumora::registerFactoriesInDI(assembly.getCommonServices(true), container);
        // The temporary settings and the capturing log go in after the common services and before
        // a test resolves anything, so that the services built later meet these two.
        settings.registerIn(container);
        log = std::make_unique<LumoraTest::LogCapture>(container);
        Lumora::registerFactoriesInDI(assembly.getSignalHandlingServices(), container);
        Lumora::registerFactoriesInDI(assembly.getTargetServices(), container);
    }

    // Declared first and so destroyed last: the settings and the log are both tied to this
    // container and go before it does.
    QuorvantixDI::SimpleResolver container;
    LumoraTest::TemporarySettings settings;
    // A pointer, because the capture has to be created in the middle of the constructor, after the
    // common services are registered, and not during member initialisation.
    std::unique_ptr<LumoraTest::LogCapture> log;
};

TEST_F(DriveAssemblyFixture, TheApplicationsTenServicesInOrder)
{
    using namespace Lumora;
    // The position counts as well as the presence: records are compared index by index, so adding
    // or moving a service means changing this list in the same way. The two routers are separate
    // entries because their template arguments give different type names.
    const std::vector<std::string> expected{
        QuorvantixDI::typeNameOf<MainWindowRouter>(),
        QuorvantixDI::typeNameOf<ViewRouter<MainViewTab>>(),
        QuorvantixDI::typeNameOf<ViewRouter<PreferencesViewTab>>(),
        QuorvantixDI::typeNameOf<Quorvantix::QuorvantixLoginable>(),
        QuorvantixDI::typeNameOf<SidebarNotificationPresenting>(),
        QuorvantixDI::typeNameOf<UISynchroStateObserving>(),
        QuorvantixDI::typeNameOf<UISynchroNodesObserving>(),
        QuorvantixDI::typeNameOf<SynchroErrorsObserving>(),
        QuorvantixDI::typeNameOf<SettingsObserving>(),
        QuorvantixDI::typeNameOf<MatomoUtils>(),
    };
    // Asks a second assembly for the records only to look at them; they are not registered again,
    // and the resolves below use what the fixture registered.
    const TargetAssembly::Factories records = DriveTargetAssembly(container).getTargetServices();
    // Has to stop the test on a mismatch, because the loop uses the index of a record to read the
    // expected names and would run past their end if there were more records.
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Failures report a position counted from one: index 0 shows as 1.
        SCOPED_TRACE(index + 1);
        EXPECT_EQ(records[index].type().name, expected[index]);
        // Resolves by the type value held in the record, since the static type is not known inside
        // the loop. The check is that building the service does not throw; the instance itself is
        // dropped.
        EXPECT_NO_THROW((void)container.resolve(records[index].type(), std::nullopt, std::nullopt, container));
    }
}

TEST_F(DriveAssemblyFixture, TheDesktopFacilitiesResolve)
{
    EXPECT_TRUE(container.resolve<Lumora::EngineLauncher>());
    EXPECT_TRUE(container.resolve<Quorvantix::AuthCallbackRouter>());
    EXPECT_TRUE(container.resolve<Lumora::LocalizedTextLookup>());
    // What the update offer and the many-deletions questions send to the engine.
    EXPECT_TRUE(container.resolve<Lumora::UpdaterRequesting>());
    EXPECT_TRUE(container.resolve<Lumora::ManyDeletesRequesting>());
    // The desktop seams and what every screen shares.
    EXPECT_TRUE(std::dynamic_pointer_cast<Platform::SystemClipboard>(container.resolve<Platform::ClipboardWriting>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Platform::FreedesktopFileManagerRevealer>(
        container.resolve<Platform::FileManagerRevealing>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Lumora::SynchroActions>(container.resolve<Lumora::SynchroActing>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<Lumora::ConflictResolutions>(container.resolve<Lumora::ConflictResolving>()));
    const auto users = container.resolve<Lumora::UsersObservation>();
    // Without this check two null results would compare equal below and pass as one shared
    // instance.
    ASSERT_TRUE(users);
    EXPECT_EQ(users, container.resolve<Lumora::UsersObservation>()) << "one observation for every screen";
}

TEST_F(DriveAssemblyFixture, EachServiceIsOneInstanceStartingAtItsDefault)
{
    using namespace Lumora;
    const auto mainRouter = container.resolve<ViewRouter<MainViewTab>>();
    // Compares pointers, so a second resolve that built an equal but separate router would fail
    // here.
    EXPECT_EQ(mainRouter, container.resolve<ViewRouter<MainViewTab>>());
    EXPECT_EQ(mainRouter->currentPath(), (Path<MainViewTab>(MainViewTab::home, {MainViewDetail::home()})));
    const auto preferencesRouter = container.resolve<ViewRouter<PreferencesViewTab>>();
    // The routers are different template instantiations with unrelated pointer types, so their
    // addresses are compared as untyped pointers.
    EXPECT_NE(static_cast<const void *>(preferencesRouter.get()), static_cast<const void *>(mainRouter.get()));
    EXPECT_EQ(preferencesRouter->currentPath().mainTab, PreferencesViewTab::general);
    EXPECT_EQ(container.resolve<MainWindowRouter>()->currentRoute(), WindowRoute::preloading(false));
}

TEST_F(DriveAssemblyFixture, TheBrowserLoginIsConfiguredForTheDesktopCallback)
{
    // The configuration is read from the concrete class, so the interface pointer is cast first
    // and checked before it is dereferenced.
    const auto login =
        std::dynamic_pointer_cast<Quorvantix::QuorvantixLogin>(container.resolve<Quorvantix::QuorvantixLoginable>());
    ASSERT_TRUE(login);
    const Quorvantix::LoginConfig &config = login->config();
    EXPECT_EQ(config.clientId, QStringLiteral("0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6"));
    EXPECT_EQ(config.loginURL, QUrl(QStringLiteral("https://login.lumora.example/")));
    EXPECT_EQ(config.redirectURI, QStringLiteral("lumora://auth-desktop"));
    EXPECT_EQ(config.responseType, Quorvantix::ResponseType::code);
    // The access type has to be absent, which is not the same as present but blank.
    EXPECT_FALSE(config.accessType.has_value());
    EXPECT_EQ(config.hashMode, QStringLiteral("SHA-256"));
    EXPECT_EQ(config.hashModeShort, QStringLiteral("S256"));
    EXPECT_TRUE(login->loginFormConfig().skipAutoRedirect);
}

TEST_F(DriveAssemblyFixture, TheLoginServiceIsASetting)
{
    // The setting is written first and the configuration is then built directly, without the
    // container, so a login service resolved earlier plays no part. The address differs from the
    // one expected without the setting, which shows that the setting is what counts.
    settings.settings->setValue(Platform::SettingsKeys::loginServiceURL, QStringLiteral("https://sso.example.org/"));
    EXPECT_EQ(DriveTargetAssembly::loginConfig(*settings.settings).loginURL,
              QUrl(QStringLiteral("https://sso.example.org/")));
}

} // namespace
