/*
 * Pictures the General preferences page, the distribution channel sheet and the installer error
 * alert. Each builder sets up a GeneralPaneWorld, puts the fake updater or the stored settings in
 * the wanted state, builds the real widget on the stack and returns a label holding a grabbed
 * image of it. The label keeps no link to the widget, so widget and services can be destroyed when
 * the builder returns. State has to be set before the widget is built, and events drained before
 * the picture is taken.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementModel.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"
#include "tools/Gallery/PictureFacts.h"

#include <QLabel>
#include <QMessageBox>

#include <functional>

namespace Gallery {

namespace {

constexpr qint32 kGalleryStateAvailable = 2;

// What a picture of the General pane is taken in: the preferences window's fakes in the
// gallery's appearance, the mirror read from the stored settings given.
struct GeneralPaneWorld {
    explicit GeneralPaneWorld(WidgetDemoServices &services, Lumora::UIParametersInfo stored = {})
    {
        // The settings are stored before the refresh, and the refresh is awaited, so the
        // repository already reflects them when a builder creates its widget.
        world.appearance->setOverride(services.appearance.appearance());
        world.settingsCache->store(stored.copyToParametersInfo({}, world.container()));
        TestSupport::await(repository.refreshData());
    }

    // The widget drawn once it has shown, then put away with every request it sent answered, so
    // that nothing outlives the world.
    static QLabel *picture(QWidget &widget, QSize size)
    {
        widget.resize(size);
        widget.show();
        // Pending events run between showing and grabbing, so that layout and queued updates are
        // in the image.
        Platform::VirtualClock::drainEvents();
        auto *picture = new QLabel;
        picture->setPixmap(widget.grab());
        // The facts are read from the live widget, since the label that replaces it holds nothing
        // but pixels.
        setReportedFacts(picture, factsUnder(&widget));
        widget.hide();
        return picture;
    }
    void answerEverything()
    {
        // Each version fetch made so far gets the same answer, then the other requests are
        // released. The drain comes last so that the continuations waiting on those answers run
        // while the page still exists.
        for (qsizetype index = 0; index < world.updater->versionFetches.size(); ++index)
            world.updater->answerVersion(index, QStringLiteral("3.8.0"));
        world.updater->releaseRequests();
        Platform::VirtualClock::drainEvents();
    }

    // Declared first because the two members below are built from its container. Members are
    // destroyed in reverse order, so the services also outlive both of them.
    LumoraTest::PreferencesWindowServices world;
    Lumora::PreferencesRepository repository{world.container()};
    Lumora::PreferencesViewModel viewModel{world.container()};
};

QWidget *generalPage(WidgetDemoServices &services, bool updateAvailable, QSize size)
{
    GeneralPaneWorld pane(services);
    // Set before the page is constructed, so the page finds the update state from its first read.
    if (updateAvailable)
        pane.world.updater->state = LMC::UpdateState(kGalleryStateAvailable);
    Lumora::GeneralPreferencesView page(pane.repository, pane.viewModel, pane.world.container(), nullptr);
    page.resize(size);
    page.show();
    Platform::VirtualClock::drainEvents();
    // The requests sent on first show are answered before the picture, so the image shows the page
    // with its version fetched.
    pane.answerEverything();
    QLabel *picture = GeneralPaneWorld::picture(page, size);
    return picture;
}

QWidget *distributionChannelSheet(WidgetDemoServices &services, bool staff, QSize size)
{
    // The lambda is called on the spot to make settings that differ from the defaults only in the
    // beta channel, which the sheet then reads back through the repository.
    GeneralPaneWorld pane(services, [] {
        Lumora::UIParametersInfo stored;
        stored.distributionChannel = Lumora::UIDistributionChannel::beta;
        return stored;
    }());
    const Lumora::LumoraLocalizable texts(*pane.world.container().resolve<Lumora::LocalizedTextLookup>());
    Lumora::DistributionChannelView sheet(
        Lumora::BetaOption::fromChannel(pane.repository.parametersInfo().distributionChannel), staff, texts, {},
        nullptr);
    // The sheet is a local object, so Qt must not delete it on close; that would free stack memory
    // and destroy it a second time at the end of the scope.
    sheet.setAttribute(Qt::WA_DeleteOnClose, false);
    return GeneralPaneWorld::picture(sheet, size);
}

QWidget *installerAlert(WidgetDemoServices &services, QSize size)
{
    GeneralPaneWorld pane(services);
    const Lumora::LumoraLocalizable texts(*pane.world.container().resolve<Lumora::LocalizedTextLookup>());
    Lumora::VersionManagementView row(pane.world.updater, pane.repository, texts, pane.world.container(), nullptr);
    // The update is started first so that there is a request to fail. The drain then delivers the
    // failure to the row, which raises the alert looked up below.
    row.model().updateApp();
    pane.world.updater->failRequests();
    Platform::VirtualClock::drainEvents();
    QMessageBox *alert = row.errorAlert()->alert();
    // Without an alert the entry still yields a picture, and its text tells what went wrong.
    if (!alert)
        return new QLabel(QStringLiteral("no alert"));
    // Done before picture() shows the box, because a modality change takes effect only when a
    // window is next shown.
    alert->setWindowModality(Qt::NonModal);
    return GeneralPaneWorld::picture(*alert, size);
}

} // namespace

void addGeneralPaneEntries(GalleryRegistry &registry)
{
    // Each size is used twice, as the size registered for the entry and as the size the widget is
    // resized to before grabbing, so the two cannot drift apart.
    const QSize page(600, 560);
    registry.add({QStringLiteral("general-preferences"), QStringLiteral("up-to-date"), page,
                  [page](WidgetDemoServices &services) { return generalPage(services, false, page); }});
    registry.add({QStringLiteral("general-preferences"), QStringLiteral("update-available"), page,
                  [page](WidgetDemoServices &services) { return generalPage(services, true, page); }});
    const QSize sheet(440, 240);
    registry.add({QStringLiteral("distribution-channel"), QStringLiteral("staff"), sheet,
                  [sheet](WidgetDemoServices &services) { return distributionChannelSheet(services, true, sheet); }});
    registry.add({QStringLiteral("distribution-channel"), QStringLiteral("not-staff"), sheet,
                  [sheet](WidgetDemoServices &services) { return distributionChannelSheet(services, false, sheet); }});
    const QSize alert(360, 160);
    registry.add({QStringLiteral("version-management"), QStringLiteral("installer-alert"), alert,
                  [alert](WidgetDemoServices &services) { return installerAlert(services, alert); }});
}

} // namespace Gallery
