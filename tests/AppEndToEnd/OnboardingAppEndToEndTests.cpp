// A first run as a person makes it: the main window shows the onboarding, the two permissions
// are granted, the sign-in goes through the stand-in's loopback page in a browser played by the
// test (a first refusal by the engine shows the alert), the drive selection lists the user's
// drives, the advanced settings refuse a folder holding files and keep an empty one, the ticked
// drive is created there and the closing page opens the main content; then the add-account window
// signs the user in again and closes itself at its end.
#include "ApplicationEndToEnd.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/MainWindow/Onboarding/AppReadyViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/DrivesListView.h"
#include "Lumora/UI/MainWindow/Onboarding/LoginViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewController.h"
#include "Lumora/UI/OnboardingWindow/OnboardingWindowController.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionSection.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "Platform/Settings/UserDefaults.h"
#include "Platform/Settings/UserDefaultsSettings.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"
#include "SignInBrowser.h"
#include "support/FolderDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

class OnboardingAppEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    ~OnboardingAppEndToEnd() override
    {
        mainWindow.reset();
        TestSupport::drainEvents();
    }

    // The tests' first run, lacking both permissions until shortly after they are asked for.
    QString onboardingWorld()
    {
        const QJsonObject world{
            {QStringLiteral("basedOn"), QStringLiteral(LUMORA_TEST_WORLDS "/FirstRun.json")},
            {QStringLiteral("permissions"), QJsonObject{{QStringLiteral("fullDiskAccess"), false},
                                                        {QStringLiteral("nimbraExtEnabled"), false},
                                                        {QStringLiteral("nimbraExtFullDiskAccess"), false}}},
            {QStringLiteral("permissionGrantDelayMs"), 200}};
        const QString path = temporary.filePath(QStringLiteral("onboarding-first-run.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(world).toJson());
        return path;
    }

    // The browser sign-in of the application, whose browser is the test: it opens the page, presses
    // its button and hands the address it is sent back to over, as a second launch would.
    void signInThroughTheTestBrowser(const QUrl &loginRoot)
    {
        const QString path = temporary.filePath(QStringLiteral("Lumora-onboarding.conf"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[login]\nserviceURL=" + loginRoot.toEncoded() + "\n");
        file.close();
        const Platform::UserDefaultsSettings settings(std::make_shared<Platform::UserDefaults>(path));
        const auto router = container()->resolve<Quorvantix::AuthCallbackRouter>();
        Quorvantix::BrowserOpener browser = [router](const QUrl &page) {
            QTimer::singleShot(0, router.get(), [router, page] {
                EndToEnd::SignInBrowser person;
                if (person.open(page).status == 200)
                    router->handle(person.pressSignIn().location);
            });
            return true;
        };
        auto login = std::make_shared<Quorvantix::QuorvantixLogin>(
            Lumora::DriveTargetAssembly::loginConfig(settings), Lumora::DriveTargetAssembly::loginFormConfig(),
            std::make_shared<Quorvantix::ExternalBrowserWebAuthSession>(router, std::move(browser), core->clock),
            Quorvantix::systemRandomSource());
        core->container.store(QuorvantixDI::Factory::of<Quorvantix::QuorvantixLoginable>(
            [login](const auto &, auto &) { return std::shared_ptr<Quorvantix::QuorvantixLoginable>(login); }));
    }

    template <class Screen>
    Screen *shownStep()
    {
        auto *container = qobject_cast<Lumora::OnboardingViewController *>(mainWindow->window()->centralWidget());
        if (!container || !container->currentContentViewController())
            return nullptr;
        return qobject_cast<Screen *>(container->currentContentViewController());
    }

    // Moves the virtual clock on (the permission screens ask again on each tick) until done.
    bool advanceUntil(const std::function<bool()> &done)
    {
        return waitUntil([&] {
            if (done())
                return true;
            core->clock->advance(1s);
            return done();
        });
    }

    // The permission screen shown is granted after a while and validated.
    void validatePermissionStep(Lumora::PermissionsViewController *shown)
    {
        const QPointer<Lumora::PermissionsViewController> step(shown);
        auto *validate = step->findChild<QPushButton *>(QStringLiteral("primaryButton"));
        ASSERT_NE(validate, nullptr);
        // Missing first (the warning), granted a while after it was asked for (done).
        ASSERT_TRUE(advanceUntil([&] { return !validate->isEnabled(); }));
        ASSERT_TRUE(advanceUntil([&] { return validate->isEnabled(); }));
        validate->click();
        ASSERT_TRUE(waitUntil([&] { return step.isNull(); }));
    }

    // A permission step or the sign-in is shown.
    bool permissionOrSignInShown()
    {
        return waitUntil(
            [&] { return shownStep<Lumora::PermissionsViewController>() || shownStep<Lumora::LoginViewController>(); });
    }

    // The advanced settings of the drive selection: a folder with a file in it is refused (the
    // location tip turns to a warning, the drive keeps its folder), an empty one is kept; confirming
    // closes the sheet and the drive selection holds that folder for the creation.
    void chooseFoldersInTheAdvancedSettings(Lumora::DriveSelectionViewController *driveSelection,
                                            const QString &occupied, const QString &empty)
    {
        auto *advanced = driveSelection->findChild<QPushButton *>(QStringLiteral("secondaryButton"));
        ASSERT_NE(advanced, nullptr);
        ASSERT_TRUE(waitUntil([&] { return advanced->isVisible() && advanced->isEnabled(); }));
        advanced->click();
        QPointer<Lumora::SynchroConfigurationFlowViewController> sheet;
        ASSERT_TRUE(waitUntil([&] {
            sheet = driveSelection->presentedSheet();
            return sheet && sheet->isVisible() && sheet->flowView()->screen();
        }));
        QWidget *form = sheet->flowView()->screen();
        ASSERT_EQ(form->objectName(), QStringLiteral("SynchroConfigurationView"));
        auto *section = form->findChild<Lumora::SynchroFolderSelectionSection *>();
        ASSERT_NE(section, nullptr);
        auto *path = section->findChild<QWidget *>(QStringLiteral("synchroLocationPath"));
        auto *tip = section->findChild<QLabel *>(QStringLiteral("locationTip"));
        ASSERT_TRUE(waitUntil([&] { return !path->toolTip().isEmpty(); }));
        const QString defaultFolder = path->toolTip();
        const auto tipShows = [tip](Lumora::ColorToken token) {
            return tip->palette().color(QPalette::WindowText) ==
                   Lumora::asColor(token).resolved(Lumora::PaletteAppearanceProvider::appearanceOf(tip->palette()));
        };
        const auto localFolder = [&sheet] {
            return sheet->flowView()->viewModel().configurations().values().front().localFolder;
        };
        EXPECT_TRUE(tipShows(Lumora::ColorToken::textTertiary));
        const auto choose = [section](const QString &folder) {
            section->findChild<QPushButton *>(QStringLiteral("buttonChangeFolder"))->click();
            ASSERT_NE(section->folderPicker(), nullptr);
            TestSupport::acceptFolder(*section->folderPicker(), folder);
        };

        const qsizetype checksBefore = requestCount(Lumora::RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC);
        choose(occupied);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return tipShows(Lumora::ColorToken::statusStrongWarning); }));
        EXPECT_EQ(requestCount(Lumora::RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC), checksBefore + 1);
        EXPECT_EQ(path->toolTip(), defaultFolder);
        EXPECT_NE(localFolder().url, QUrl::fromLocalFile(occupied));

        choose(empty);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitUntil([&] { return path->toolTip() == empty; }));
        EXPECT_TRUE(tipShows(Lumora::ColorToken::textTertiary));
        EXPECT_EQ(localFolder(), (Lumora::SynchroConfiguration::LocalFolder{QUrl::fromLocalFile(empty), false}));

        form->findChild<QPushButton *>(QStringLiteral("buttonValidate"))->click();
        ASSERT_TRUE(waitUntil([&] { return sheet.isNull() || !sheet->isVisible(); }));
        const QList<Lumora::SynchroConfiguration> kept = driveSelection->viewModel()->selectedSynchroConfigurations();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.constFirst().localFolder.url, QUrl::fromLocalFile(empty));
    }

    std::unique_ptr<Lumora::MainWindowController> mainWindow;
};

TEST_F(OnboardingAppEndToEnd,
       AFirstRunGrantsPermissionsSignsInAfterARefusalCreatesADriveThenTheAddAccountWindowSignsInAgain)
{
    // The engine refuses the first code it is given.
    const QString signInPage = temporary.filePath(QStringLiteral("sign-in-page"));
    startStandin(R"({"requests": {"1": {"code": 4, "cause": 3, "times": 1}}})",
                 {QStringLiteral("--world"), onboardingWorld(), QStringLiteral("--sign-in-page"), signInPage});
    QFile written(signInPage);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    signInThroughTheTestBrowser(QUrl(QString::fromUtf8(written.readAll()).trimmed(), QUrl::StrictMode));
    core->startTransport();
    ASSERT_TRUE(core->waitForConnection());

    mainWindow = std::make_unique<Lumora::MainWindowController>(*container(), nullptr);
    mainWindow->showWindow();
    ASSERT_TRUE(waitUntil([&] {
        return qobject_cast<Lumora::OnboardingViewController *>(mainWindow->window()->centralWidget()) != nullptr;
    }));
    // Each permission still missing when its step comes is validated once granted; one granted
    // meanwhile is not asked for.
    int validated = 0;
    ASSERT_TRUE(permissionOrSignInShown());
    while (auto *permission = shownStep<Lumora::PermissionsViewController>()) {
        validatePermissionStep(permission);
        ASSERT_FALSE(HasFatalFailure());
        ++validated;
        ASSERT_TRUE(permissionOrSignInShown());
    }
    EXPECT_GE(validated, 1);

    Lumora::LoginViewController *login = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (login = shownStep<Lumora::LoginViewController>()) != nullptr; }));
    login->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
    QMessageBox *alert = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (alert = login->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"))); }));
    EXPECT_EQ(alert->text(), QStringLiteral("Sign-in error"));
    alert->button(QMessageBox::Ok)->click();
    TestSupport::drainEvents();

    login->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
    Lumora::DrivesListView *drives = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        drives = mainWindow->window()->findChild<Lumora::DrivesListView *>(QStringLiteral("drivesListView"));
        return drives && drives->isVisible();
    }));
    EXPECT_EQ(requestCount(Lumora::RequestNum::LOGIN_REQUESTTOKEN), 2);

    // A drive ticked, Continue: it is created, the closing page's button opens the main content.
    QWidget *cell = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const QList<QWidget *> cells =
            drives->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^DriveCellView_")));
        cell = cells.isEmpty() ? nullptr : cells.constFirst();
        return cell && cell->isVisible();
    }));
    QTest::mouseClick(cell, Qt::LeftButton);
    auto *driveSelection = shownStep<Lumora::DriveSelectionViewController>();
    ASSERT_NE(driveSelection, nullptr);
    const QString occupied = temporary.filePath(QStringLiteral("Occupied"));
    const QString empty = temporary.filePath(QStringLiteral("Empty"));
    ASSERT_TRUE(QDir().mkpath(occupied) && QDir().mkpath(empty));
    QFile inside(occupied + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.close();
    chooseFoldersInTheAdvancedSettings(driveSelection, occupied, empty);
    ASSERT_FALSE(HasFatalFailure());
    auto *continueButton = driveSelection->findChild<QPushButton *>(QStringLiteral("primaryButton"));
    ASSERT_TRUE(waitUntil([&] { return continueButton->isEnabled(); }));
    continueButton->click();
    Lumora::AppReadyViewController *ready = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (ready = shownStep<Lumora::AppReadyViewController>()) != nullptr; }));
    const Lumora::SynchroContexts created = Lumora::UsersObservation::allSynchros(core->mirror);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(QDir::cleanPath(created.at(0).synchro->localPath), empty);
    ready->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
    ASSERT_TRUE(waitUntil(
        [&] { return qobject_cast<Lumora::MainViewController *>(mainWindow->window()->centralWidget()) != nullptr; }));

    // The add-account window signs the same user in again and, its onboarding over, closes itself;
    // the main window stays on its content.
    Lumora::OnboardingWindowController addAccount(*container(), nullptr);
    int closes = 0;
    addAccount.onClose = [&closes] { ++closes; };
    addAccount.show();
    const auto windowStep = [&addAccount]() -> Lumora::OnboardingStepViewController * {
        return addAccount.contentViewController()->currentContentViewController();
    };
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<Lumora::LoginViewController *>(windowStep()) != nullptr; }));
    windowStep()->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
    ASSERT_TRUE(
        waitUntil([&] { return qobject_cast<Lumora::DriveSelectionViewController *>(windowStep()) != nullptr; }));
    EXPECT_EQ(requestCount(Lumora::RequestNum::LOGIN_REQUESTTOKEN), 3);
    QPushButton *windowContinue = windowStep()->findChild<QPushButton *>(QStringLiteral("primaryButton"));
    ASSERT_TRUE(waitUntil([&] { return windowContinue->isVisible() && windowContinue->isEnabled(); }));
    windowContinue->click();
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<Lumora::AppReadyViewController *>(windowStep()) != nullptr; }));
    windowStep()->findChild<QPushButton *>(QStringLiteral("primaryButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return closes == 1; }));
    EXPECT_FALSE(addAccount.isVisible());
    EXPECT_NE(qobject_cast<Lumora::MainViewController *>(mainWindow->window()->centralWidget()), nullptr);
}

} // namespace
